#pragma once
// The dungeon screen's own texts: floor captions and the party-leave lines.

inline constexpr int kFloorCaptionCount = 30;
inline constexpr int kFarewellCount = 40;

// nullptr for a floor outside 1..30.
const char* FloorCaptionText(int floor);
int FloorCaptionTextX(int floor);
// Line 0..2 of roster member k's farewell; nullptr when the member has fewer lines.
const char* FarewellLine(int rosterIndex, int line);

inline constexpr const char* kLeaveNotice = "TP exhausted!";
inline constexpr const char* kLeaveNameLine = "%s left.";  // fits its box with the longest name
inline constexpr const char* kAllGoneLines[2] = {
    "Everyone's worn out. We can't go on.",
    "Let's head back up to town.",
};
