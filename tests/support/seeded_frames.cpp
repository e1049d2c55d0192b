/*
 * Runs two copies of one skill, one to collect its draws and one for its calls, so that observing
 * the first leaves the second undisturbed.
 */
#include "support/seeded_frames.h"

#include "platform/platform.h"

SeededFrame SeededFramesOf(EnemySkillRig& r, int id, int from, int to, uint32_t seed) {
    SeededFrame out;
    auto a = r.Make(id);
    auto b = r.Make(id);
    SetRandomSeed(seed);
    for (int k = 0; k < from; ++k) a->Update(k);
    for (int k = from; k <= to; ++k) {
        const Draws d = DrawsOf(*a, k);
        out.draws.bounds.insert(out.draws.bounds.end(), d.bounds.begin(), d.bounds.end());
        out.draws.values.insert(out.draws.values.end(), d.values.begin(), d.values.end());
    }
    // Starts the random sequence over, so that b runs from the same seed as a did.
    SetRandomSeed(seed);
    for (int k = 0; k < to; ++k) b->Update(k);
    out.calls = SpellFrame(*b, to);
    return out;
}
