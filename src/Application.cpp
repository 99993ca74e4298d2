#include "Application.h"

#include "creature/NPC.h"
#include "frame/button/EasyButton.h"
#include "frame/Wel.h"
#include "gameobject/Objects.h"
#include "item/ITEMS.h"
#include "platform/Ahead.h"
#include "platform/Fonts.h"
#include "platform/WindowRegistry.h"
#include "quest/Quest.h"

using namespace Qt::Literals::StringLiterals;

namespace application {

void prepare()
{
    registerEasyButton();
    WindowRegistry& registry = WindowRegistry::instance();
    registry.define<NPC>(u"NPC"_s);
    registry.define<ITEMS>(u"ITEMS"_s);
    registry.define<Objects>(u"Objects"_s);
    registry.define<Quest>(u"Quest"_s);
}

void start()
{
    prepare();
    // While the welcome window is built and shown, the worker decodes its pictures, reads the
    // fonts its text needs when first painted, then decodes the main menu's pictures.
    Window::prepareAhead({u"Wel"_s});
    ahead::run(prepareFontDatabase);
    Window::prepareAhead({u"Main"_s});
    WindowRegistry::instance().show<Wel>();
}

} // namespace application
