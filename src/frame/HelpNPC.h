#pragma once
// The general help window: one step-by-step page per editor under a title, opened by each
// editor's "?" button through showGeneralHelp.

#include "platform/Window.h"

class HelpNPC : public Window {
    Q_OBJECT
public:
    HelpNPC();
};

enum class HelpPage { Creature, Items, Quest, GameObject };

// Shows the window (as it is, if open) with the editor's page alone under the editor's title.
void showGeneralHelp(HelpPage page);
