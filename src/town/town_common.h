#pragma once
// Helpers shared by the town and camp menu sources.
#include <string>

#include "platform/platform.h"

namespace townui {

inline constexpr unsigned int kWhite = 0xFFFFFF;

inline void Play(int sound) {
    PlaySoundHandle(sound, kPlayBackground, 1);
}

// Names and texts of other objects may be stored as C strings or std::string.
inline const char* Txt(const char* s) {
    return s ? s : "";
}
inline const char* Txt(const std::string& s) {
    return s.c_str();
}

inline void DrawAdd(int x, int y, int graph, int parameter) {
    SetBlendMode(kBlendAdd, parameter);
    DrawGraphAt(x, y, graph, 1);
    SetBlendMode(kBlendNone, 0);
}

inline void DrawAlpha(int x, int y, int graph, int parameter, int transparent = 1) {
    SetBlendMode(kBlendAlpha, parameter);
    DrawGraphAt(x, y, graph, transparent);
    SetBlendMode(kBlendNone, 0);
}

// Play time as shown by the menu header and the slot overviews.
inline void SplitPlayTime(int seconds, int& h, int& m, int& s) {
    h = seconds / 3600;
    m = (seconds % 3600) / 60;
    s = seconds % 60;
}

// The fifteen skill lines, in the order of the character's skillLevel table.
inline constexpr const char* kSkillLineNames[15] = {
    "HP ",  "SP ",   "TP ",   "ATK ",  "DEF ",    "MAG ",    "MND ",    "SPD ",
    "EVA ", "Heat ", "Cold ", "Wind ", "Nature ", "Mystic ", "Spirit ",
};

}  // namespace townui
