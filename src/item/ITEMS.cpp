#include "item/ITEMS.h"

#include "frame/Clicks.h"
#include "frame/Main.h"

using namespace Qt::Literals::StringLiterals;

ITEMS::ITEMS() : Window(u"ITEMS"_s)
{
    onClick(*this, u"EasyButton18", [this] { returnToMainMenu(*this); });
}
