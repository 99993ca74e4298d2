#pragma once
// The field-help window's topics. Topic n is shown in the box Text<n>, at the layout of the same
// name in the window's description.

inline constexpr int kInfoTopicCount = 26;

// The help topics, numbered as their boxes.
enum class InfoTopic {
    DisplayId = 1,
    Quality,
    ItemFlags,
    InventorySlots,
    Classes,
    Races,
    ItemSkills,
    Factions,
    ReputationRanks,
    StatTypes,
    DamageTypes,
    SpellTriggers,
    Bonding,
    Languages,
    PageMaterials,
    LockIds,
    Materials,
    SheathTypes,
    BagFamilies,
    SocketBonuses,
    SocketColours,
    ProfessionSkills,
    Zones,
    QuestTypes,
    QuestCategories,
    GameObjectTypes,
};
static_assert(int(InfoTopic::GameObjectTypes) == kInfoTopicCount);

// The topic's number, 1 to kInfoTopicCount: its box is Text<number>.
constexpr int topicNumber(InfoTopic topic)
{
    return static_cast<int>(topic);
}
