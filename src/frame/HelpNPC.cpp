/*
 * Shows the general help window on one editor's page. A fixed table maps each HelpPage to its text
 * box and its title. showGeneralHelp walks that table to show that box alone and to set the title.
 */
#include "frame/HelpNPC.h"

#include "frame/Clicks.h"
#include "platform/SimpleControls.h"
#include "platform/TextBox.h"
#include "platform/WindowRegistry.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace {

struct PageEntry {
    HelpPage page;
    QStringView box;
    QStringView title;
};

// The lookup compares each entry's page field, so this order need not follow the enum's order.
constexpr std::array<PageEntry, 4> pages = {{
    {HelpPage::Creature, u"Text1", u"HELP (NPC-CREATURE)"},
    {HelpPage::Items, u"Text2", u"HELP (ITEMS)"},
    {HelpPage::GameObject, u"Text3", u"HELP (OBJECTS)"},
    {HelpPage::Quest, u"Text4", u"HELP (QUESTS)"},
}};

} // namespace

HelpNPC::HelpNPC() : Window(u"HelpNPC"_s)
{
    onClick(*this, u"EasyButton1", [this] { close(); });
    // Both buttons only close the window.
    onClick(*this, u"EasyButton3", [this] { close(); });
}

void showGeneralHelp(HelpPage page)
{
    HelpNPC& help = WindowRegistry::instance().show<HelpNPC>();
    // The pages share one rectangle: the others are hidden so that only this one is read.
    for (const PageEntry& entry : pages) {
        // Each call sets the visibility of every box, so a page shown by an earlier call is hidden
        // again.
        help.textBox(entry.box).setVisible(entry.page == page);
        if (entry.page == page)
            help.label(u"Label1").setCaption(entry.title.toString());
    }
}
