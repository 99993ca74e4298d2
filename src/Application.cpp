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
    Editor::define<NPC>();
    Editor::define<ITEMS>();
    Editor::define<Objects>();
    Editor::define<Quest>();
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
