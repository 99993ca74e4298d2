#pragma once
// The field-help window's fixed layout per help topic: the topic box's size, the window's outer
// size and the place of its "GO" button, in twips. Topic n is shown in the box Text<n>.

// Every topic box stands at this place in the window.
inline constexpr int kInfoTopicLeft = 90;
inline constexpr int kInfoTopicTop = 120;
inline constexpr int kInfoTopicCount = 26;

struct InfoTopicLayout {
    int boxWidth;
    int boxHeight;
    // The window's outer size, frame and title bar included.
    int windowWidth;
    int windowHeight;
    int goLeft;
    int goTop;
};

// The layout of topic 1 to kInfoTopicCount; any other number is a programming error.
const InfoTopicLayout& infoTopicLayout(int topic);
