#include "quest/Quest.h"

#include "frame/Clicks.h"
#include "frame/Main.h"

using namespace Qt::Literals::StringLiterals;

Quest::Quest() : Window(u"Quest"_s)
{
    onClick(*this, u"EasyButton19", [this] { returnToMainMenu(*this); });
}
