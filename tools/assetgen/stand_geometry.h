#pragma once
// Where a standing portrait's head sits on its 300 x 450 canvas. Screens draw the portrait at y 30,
// and the join notice's plate crosses screen rows 180 to 203: the whole face stays above it.

namespace assetgen {

struct StandHead {
    int x, y;    // centre of the face's oval on the portrait
    int rx, ry;  // its half width and half height
};
// The faces (large and small) are cut from the figure as drawn, with its head kStandLift rows lower;
// the standing portrait raises everything above its legs by kStandLift and lengthens the legs.
inline constexpr int kStandLift = 28;
inline constexpr StandHead kStandHead = {.x = 150, .y = 92, .rx = 44, .ry = 52};
// Rows from here down are the legs, stretched to make up the rows the figure was raised by.
inline constexpr int kStandKneeRow = 360;
// The dungeon writes its floor number and floor name down to screen row 47, over the top of a
// portrait drawn at y 30: the standing portrait's hair (a bun, a hood's peak, spikes) starts on
// this row of it or lower.
inline constexpr int kStandCrownRow = 20;

}  // namespace assetgen
