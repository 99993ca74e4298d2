#include "Quest.h"

#include "Clicks.h"
#include "Main.h"

Quest::Quest() : Window(u"Quest"_qs)
{
    onClick(*this, u"EasyButton19", [this] { returnToMainMenu(*this); });
}
