#include "Application.h"

#include "creature/NPC.h"
#include "frame/button/EasyButton.h"
#include "frame/Wel.h"
#include "gameobject/Objects.h"
#include "item/ITEMS.h"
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
    // The welcome window's pictures are decoded while its controls are built, and the main
    // menu's while the welcome window is shown.
    Window::prepareAhead({u"Wel"_s, u"Main"_s});
    WindowRegistry::instance().show<Wel>();
}

} // namespace application
