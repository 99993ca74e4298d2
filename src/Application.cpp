#include "Application.h"

#include "EasyButton.h"
#include "ITEMS.h"
#include "NPC.h"
#include "Objects.h"
#include "Quest.h"
#include "Wel.h"
#include "WindowRegistry.h"

namespace application {

void prepare()
{
    registerEasyButton();
    WindowRegistry& registry = WindowRegistry::instance();
    registry.define<NPC>(u"NPC"_qs);
    registry.define<ITEMS>(u"ITEMS"_qs);
    registry.define<Objects>(u"Objects"_qs);
    registry.define<Quest>(u"Quest"_qs);
}

void start()
{
    prepare();
    WindowRegistry::instance().show<Wel>();
}

} // namespace application
