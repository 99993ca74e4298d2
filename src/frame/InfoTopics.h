#pragma once
// The field-help window's topics and its fixed layout per topic: the topic box's size, the
// window's outer size and the place of its "GO" button, in twips. Topic n is shown in the box Text<n>.

// Every topic box stands at this place in the window.
inline constexpr int kInfoTopicLeft = 90;
inline constexpr int kInfoTopicTop = 120;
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

struct InfoTopicLayout {
    int boxWidth;
    int boxHeight;
    // The window's outer size, frame and title bar included.
    int windowWidth;
    int windowHeight;
    int goLeft;
    int goTop;
};

// The layout of topic number 1 to kInfoTopicCount; any other number is a programming error.
const InfoTopicLayout& infoTopicLayout(int topic);
