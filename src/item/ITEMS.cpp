#include "ITEMS.h"

#include "Clicks.h"
#include "Main.h"

ITEMS::ITEMS() : Window(u"ITEMS"_qs)
{
    onClick(*this, u"EasyButton18", [this] { returnToMainMenu(*this); });
}
