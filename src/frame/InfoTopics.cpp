#include "frame/InfoTopics.h"

#include <array>
#include <cassert>

namespace {

// clang-format off
constexpr std::array<InfoTopicLayout, kInfoTopicCount> layouts{{
    // box w, box h, window w, window h, GO left, GO top
    {2550, 1845, 2865, 3435, 1050, 2130}, // 1 display id
    {2565, 1845, 2865, 3405, 1080, 2145}, // 2 quality
    {5985, 3300, 6315, 4860, 2805, 3615}, // 3 item flags
    {4440, 3390, 4740, 4840, 1995, 3690}, // 4 inventory slots
    {1590, 2340, 1905, 3840, 570, 2610},  // 5 classes
    {1560, 2475, 1890, 3900, 570, 2670},  // 6 races
    {2085, 2865, 2385, 4305, 825, 3120},  // 7 item skills
    {6120, 5115, 6450, 6705, 2835, 5460}, // 8 factions
    {1560, 1965, 1860, 3510, 555, 2280},  // 9 reputation ranks
    {4620, 4305, 4905, 5865, 2100, 4620}, // 10 stat types
    {1905, 1710, 2220, 3195, 735, 2010},  // 11 damage types
    {2265, 1365, 2580, 2985, 915, 1725},  // 12 spell triggers
    {2580, 1095, 2880, 2670, 1065, 1500}, // 13 bonding
    {1860, 3135, 2175, 4755, 705, 3510},  // 14 languages
    {1575, 2205, 1875, 3630, 570, 2460},  // 15 page materials
    {6720, 2955, 7035, 4500, 3135, 3255}, // 16 lock ids
    {3885, 2355, 4200, 3960, 1710, 2730}, // 17 materials
    {6255, 1785, 6570, 3345, 2910, 2100}, // 18 sheath types
    {2655, 2550, 2955, 4050, 1110, 2820}, // 19 bag families
    {2850, 3450, 3165, 4875, 1200, 3690}, // 20 socket bonuses
    {1425, 1365, 1740, 2955, 495, 1680},  // 21 socket colours
    {2100, 3300, 2385, 4800, 825, 3615},  // 22 profession skills
    {4275, 3345, 4575, 4845, 1920, 3615}, // 23 zones
    {1860, 2445, 2160, 3900, 705, 2670},  // 24 quest types
    {3045, 2475, 3345, 4200, 1305, 2910}, // 25 quest categories
    {5055, 2640, 5355, 4335, 2295, 3015}, // 26 game object types
}};
// clang-format on

} // namespace

const InfoTopicLayout& infoTopicLayout(int topic)
{
    assert(topic >= 1 && topic <= kInfoTopicCount);
    return layouts[topic - 1];
}
