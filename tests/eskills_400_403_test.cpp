// Enemy skills 400 to 403: rows, key frames under a seed, 400 playing the black gale and 403 the star duel
// with its extra sounds, the gauge 402 empties on its last frame (shown whole and cut short).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle.h"
#include "battle/enemy_spell_frame.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

std::string Sub(int p) {
    return Blend(3, p);
}

int LiveRecords(const CSpell& s, int base, int stride, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n += s.work[base + stride * i] > 0 ? 1 : 0;
    return n;
}

TEST(EnemySkills400To403, NeighboursHaveNamesOfTheirOwn) {
    for (int id : {400, 401, 402}) EXPECT_STRNE(EnemySkillName(id), EnemySkillName(id + 1)) << id;
}

// 400: the first burst gathers on its spawn frame; ten bursts, the last drawn for the last time at 175.
TEST(EnemySkills400To403, BlackGaleBursts) {
    EnemySkillRig r;
    auto s = r.Make(400);
    auto twin = r.Make(400);
    for (int f = 0; f < 30; ++f) twin->Update(f);
    SetRandomSeed(11);
    const Draws d = DrawsOf(*twin, 30);
    EXPECT_EQ(d.bounds, (std::vector<int>{160, 160, 100}));
    EXPECT_EQ(d.values, (std::vector<int>{60, 30, 47}));
    // Seed 11: the burst at (100 + 60, 160 + 30), heading 47 - 140 = -93 degrees, -93 x 3.14 / 180 =
    // -1.6223333333333336 rad.
    SetRandomSeed(11);
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(17),
                                        {Add(230), Rot(160, 190, 10 - 0.9, -1.6223333333333336, "g0"),
                                         Rot(160, 190, 10 - 0.9, -1.6223333333333336, "g0"), Play(0), Play(1),
                                         Play(2), Play(3), Play(4), None()}}));
    for (int f = 31; f < 175; ++f) s->Update(f);
    EXPECT_EQ(LiveRecords(*s, 0, 4, 10), 10);
    EXPECT_FALSE(Only(SpellFrame(*s, 175), "DrawGraphRotated").empty());
    EXPECT_TRUE(Only(SpellFrame(*s, 176), "DrawGraphRotated").empty());
}

// 401: the two flat rings and the glow at the middle of the field, then two sparks; a hundred in all.
TEST(EnemySkills400To403, VigourRingsAndSparks) {
    EnemySkillRig r;
    auto s = r.Make(401);
    // The rings' corners (+-140, +-140) turned by +-0.12f x 30, scaled by (1, 0.3f) and (1.5f, 0.5f),
    // centred on (320, 240) and truncated, worked once in a scratch program.
    // Seed 5 draws the first two spiral points at 251 and 165 degrees on the ellipse of radius 50, a
    // third as tall: (320 - 16.38, 240 - 15.75) and (320 - 48.28, 240 + 4.34). The first rises 7 and
    // spreads 9.
    std::vector<std::string> want =
        Join({Veil(17),
              {Add(0), Warped({383, 296, 132, 259, 256, 183, 507, 220}, "g0"), Add(0),
               Warped({601, 271, 224, 333, 38, 208, 415, 146}, "g0"), Add(0), Rot(320, 240, 1, 0, "g2")}});
    for (const auto& [x, y] : {std::pair{303, 224}, {271, 244}}) {
        want.push_back(Add(255 - 8));
        want.push_back(Rot(x, y, 0.8, 0, "g1"));
    }
    for (const std::string& c : {Play(0), Play(1), Play(2), Play(3), None()}) want.push_back(c);
    SetRandomSeed(5);
    EXPECT_EQ(SpellFrame(*s, 30), want);
    // Drawn, then moved out along the spiral: radius 50 + 2 spread, 2 rise higher; the angle turns by 5.
    EXPECT_EQ(s->work[1], 297);  // radius 50 + 2 * 9 = 68: 320 + cos(251 deg) * 68 = 320 - 22.28
    EXPECT_EQ(s->work[2], 204);  // 240 - 2 * 7 + sin(251 deg) * 68 / 3 = 226 - 21.42
    EXPECT_EQ(s->work[3], 251 + 5);
    for (int f = 31; f <= 120; ++f) s->Update(f);
    EXPECT_EQ(LiveRecords(*s, 0, 6, 500), 100);
    const std::vector<std::string> f100 = Only(SpellFrame(*s, 100), "SetBlendMode");
    EXPECT_EQ(f100[2], Add(255));
    EXPECT_EQ(f100[3], Add(255));
    EXPECT_EQ(f100[4], Add(255 - 8 * 20));
}

// 402 on its first ring frame: the sigil on the card of front slot 3 and the ring rising a pixel above
// its centre, bright and then dark.
TEST(EnemySkills400To403, StillingSigilOnTheTargetCard) {
    EnemySkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(402);
    for (int f = 0; f < 39; ++f) s->Update(f);
    // Seed 2 draws the ring's turn, 288 degrees: 288 x 3.14 / 180 = 5.0240000000000009 rad.
    const double a = 5.0240000000000009;
    auto twin = r.Make(402);
    for (int f = 0; f < 39; ++f) twin->Update(f);
    SetRandomSeed(2);
    EXPECT_EQ(DrawsOf(*twin, 39).values, (std::vector<int>{288}));
    SetRandomSeed(2);
    const int x = 242 + 114 * 3;
    EXPECT_EQ(SpellFrame(*s, 39), Join({Veil(170), {Add(135), Rot(x, 406, 1.5, 45 * kOneDegree, "g0"),
                                                    Add(135), Rot(x, 406, 1.5, -45 * kOneDegree, "g0"),
                                                    Sub(135), Rot(x, 406, 1, -45 * kOneDegree, "g0"),
                                                    Sub(135), Rot(x, 406, 1, 45 * kOneDegree, "g0"),
                                                    Add(270), Rot(x, 405, 1.4, 0, "g1"),
                                                    Add(360), Rot(x, 405, 1.0, a, "g2"),
                                                    Sub(270), Rot(x, 405, 1.4 * 0.7, 0, "g1"),
                                                    Sub(360), Rot(x, 405, 1.0 * 0.7, a, "g2"),
                                                    Play(1),  Play(2),
                                                    Play(3),  None()}}));
    EXPECT_EQ(s->work[4], 154);
    for (int f = 40; f <= 90; ++f) s->Update(f);
    EXPECT_EQ(LiveRecords(*s, 0, 6, 10), 6) << "rings on 39, 48, ..., 84";
}

// 402 empties the target's gauge on its last frame only, once, whether shown whole or cut short.
TEST(EnemySkills400To403, StillingSigilEmptiesTheTargetGauge) {
    const int before[12] = {9000, 8000, 7000, 6000, 500, 400, 300, 200, 100, 50, 20, 10};
    for (int target : {0, 2, 3}) {
        std::vector<int> ends[2];
        for (int show : {1, 0}) {
            EnemySkillRig r;
            r.rig.battle.targetSlot = target;
            for (int k = 0; k < 12; ++k) r.rig.battle.partyGauge[k] = before[k];
            auto s = r.Make(402);
            if (show == 1) {
                for (int f = 0; f < 90; ++f) s->Update(f);
                EXPECT_EQ(r.rig.battle.partyGauge[target], before[target]) << "before the end";
            }
            EXPECT_EQ(RunToEnd(*s, show), 90);
            ends[show].assign(r.rig.battle.partyGauge, r.rig.battle.partyGauge + 12);
            for (int k = 0; k < 12; ++k)
                EXPECT_EQ(r.rig.battle.partyGauge[k], k == target ? 0 : before[k]) << target << " slot " << k;
            r.rig.battle.partyGauge[target] = 77;
            s->Update(91);
            EXPECT_EQ(r.rig.battle.partyGauge[target], 77) << "past the end";
        }
        EXPECT_EQ(ends[0], ends[1]) << target;
    }
}

// 403 plays the star duel whole and adds four sounds, in their order, when the sky breaks; slot 10 is
// never played.
TEST(EnemySkills400To403, StarfallDuelSounds) {
    EnemySkillRig r;
    auto s = r.Make(403);
    std::vector<std::string> all;
    for (int f = 0; f <= 150; ++f) {
        const std::vector<std::string> plays = Only(SpellFrame(*s, f), "PlaySoundHandle");
        if (f == 30) {
            EXPECT_EQ(plays, (std::vector<std::string>{Play(0), Play(1), Play(3), Play(4), Play(5)}));
        }
        if (f == 66 || f == 76 || f == 86) {
            EXPECT_EQ(plays, (std::vector<std::string>{Play(0), Play(1), Play(5)})) << f;
        }
        if (f == 106) {
            EXPECT_EQ(plays, (std::vector<std::string>{Play(0), Play(1), Play(2), Play(5), Play(6), Play(7),
                                                       Play(11), Play(8), Play(9), Play(12)}));
        }
        all.insert(all.end(), plays.begin(), plays.end());
    }
    EXPECT_EQ(all.size(), 5u + 3 * 3 + 10);
    EXPECT_EQ(LiveRecords(*s, 0, 6, 12), 12);
    EXPECT_EQ(LiveRecords(*s, 1200, 12, 30), 30);
    // The centre crystal lands on 106.
    EXPECT_EQ(s->work[6 * 6 + 1], 320);
    EXPECT_EQ(s->work[6 * 6 + 3], 12);
}

}  // namespace
