#include "NPC.h"

#include "Clicks.h"
#include "Main.h"

NPC::NPC() : Window(u"NPC"_qs)
{
    onClick(*this, u"EasyButton12", [this] { returnToMainMenu(*this); });
}
