#pragma once
// A skill run from frame 0 under a seed: the random draws of a stretch of frames and the named calls of
// the last of them, for tests that write a frame's expected calls from draws they assert first.
#include <cstdint>

#include "support/enemy_skill_rig.h"

// Draws of frames `from` to `to` of skill `id` (in order, all frames' together), and the calls of frame
// `to`, two copies run under `seed` from frame 0.
SeededFrame SeededFramesOf(EnemySkillRig& r, int id, int from, int to, uint32_t seed);
