#pragma once
// The rows of the flag tables that the quest flag dialogs print beside their check boxes, as
// plain data: the drawing program draws the pictures from them, and tests read them.

#include <vector>

namespace flagtables {

struct FlagRow {
    const char* value;
    const char* name;
    const char* comment = "";
};

// A table: its picture, the x of each column edge (the last one is the right frame's pixel),
// the headings (none: no heading row) and the rows, one per box. The first column holds the
// flag value, right-aligned; the last column of a table with comments wraps them.
struct FlagTable {
    const char* file;
    std::vector<int> edges;
    std::vector<const char*> headings;
    std::vector<FlagRow> rows;
};

// Every table, one per picture.
inline const std::vector<FlagTable>& tables()
{
    static const std::vector<FlagTable> all{
        {"questflags.png",
         {0, 48, 274, 699},
         {"Bit", "Name", "Comments"},
         {
             {"0", "QUEST_FLAGS_NONE", "No flags, so no groups assigned to this quest."},
             {"1", "QUEST_FLAGS_STAY_ALIVE", "If the player dies, the quest is failed."},
             {"2", "QUEST_FLAGS_EVENT", "Escort quests or any other event-driven quests."},
             {"4", "QUEST_FLAGS_EXPLORATION", "Involves the activation of an areatrigger."},
             {"8", "QUEST_FLAGS_SHARABLE", "Allows the quest to be shared with other players."},
             // "?\?" is "??" without the compiler taking it for the start of a trigraph
             {"32", "QUEST_FLAGS_EPIC", "Epic class quests (hunter) (?\?)"},
             {"64", "QUEST_FLAGS_RAID", "Raid or similiar player group needed for quest."},
             {"128", "QUEST_FLAGS_TBC", "Added with or after TBC."},
             {"512", "QUEST_FLAGS_HIDDEN_REWARDS",
              "Item and monetary rewards are hidden in the initial quest details page and in the quest "
              "log but will appear once ready to be rewarded."},
             {"2048", "QUEST_FLAGS_TBC_RACES", "Blood elf/draenei starting zone quests."},
             {"4096", "QUEST_FLAGS_DAILY",
              "Daily repeatable quests (only flag that the core applies specific behavior for)"},
         }},
        {"races.png",
         {0, 64, 249},
         {"Value", "Name"},
         {
             {"1", "Human"},
             {"2", "Orc"},
             {"4", "Dwarf"},
             {"8", "Night Elf"},
             {"16", "Undead"},
             {"32", "Tauren"},
             {"64", "Gnome"},
             {"128", "Troll"},
             {"512", "Blood Elf"},
             {"1024", "Draenei"},
         }},
        {"classes.png",
         {0, 64, 249},
         {"Value", "Name"},
         {
             {"0", "None"},
             {"1", "Warrior"},
             {"2", "Paladin"},
             {"4", "Hunter"},
             {"8", "Rogue"},
             {"16", "Priest"},
             {"64", "Shaman"},
             {"128", "Mage"},
             {"256", "Warlock"},
             {"1024", "Druid"},
         }},
        // The special flags' categories stand under the quest flags, in columns as wide as theirs.
        {"categories.png",
         {0, 48, 274},
         {},
         {
             {"1", "Deliver"},
             {"2", "Exploration"},
             {"4", "Speak"},
             {"8", "Kill or Cast"},
             {"16", "Time"},
             {"64", "Reputation"},
         }},
    };
    return all;
}

} // namespace flagtables
