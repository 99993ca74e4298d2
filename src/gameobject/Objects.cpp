#include "Objects.h"

#include "Clicks.h"
#include "Main.h"

Objects::Objects() : Window(u"Objects"_qs)
{
    onClick(*this, u"EasyButton4", [this] { returnToMainMenu(*this); });
}
