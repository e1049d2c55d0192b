#pragma once
// Angles as the skills turn them. The skills take pi as 3.14, so one degree is 3.14 / 180 rad and a
// quarter turn 1.57: worked once and written down here, so that no test borrows the game's own constant
// (a change to it must show in the tests).
inline constexpr double kOneDegree = 0.017444444444444446;      // 3.14 / 180
inline constexpr double kEighthTurn = 0.7850000000000001;       // 45 degrees
inline constexpr double kQuarterTurn = 1.5700000000000003;      // 90 degrees
inline constexpr double kHalfTurn = 3.1400000000000006;         // 180 degrees
inline constexpr double kThreeQuarterTurn = 4.710000000000001;  // 270 degrees
inline constexpr double kFullTurn = 6.280000000000001;          // 360 degrees
