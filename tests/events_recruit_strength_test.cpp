// A recruit can stand in the front row of its fathom once the Shrine has sold it the levels its
// starting EXP pays for: it joins the new-game company at level 1 with nine tenths of Arden's EXP,
// and its HP and attack (ATK, or MAG for a caster) then come within a fifth of those of Tess (Oriel
// for a caster) who earned all of Arden's EXP in the fights.
#include <gtest/gtest.h>

#include <cstdlib>
#include <span>

#include "events/frame/event_scene.h"
#include "party/chara.h"
#include "party/party.h"
#include "support/town_fixture.h"

namespace {

constexpr int kTess = 3;
constexpr int kOriel = 4;

struct Strength {
    int level, hp, attack;
};

struct RecruitCase {
    int member;
    int ardenExp;    // Arden's EXP at level 1 when the recruit joins
    int peer;        // the front-row member the recruit would stand in for
    Strength recruit;  // after the Shrine
    Strength peerNow;  // the peer with all of Arden's EXP spent at the Shrine
};

// Arden's EXP halfway through and at the end of ten fights of the recruit's fathom (a fight there pays
// 19, 76, 125, 182 and 224 on average). Worked from the templates: the recruit's EXP is trunc(0.9 x
// Arden's) (90, 171, 513, 855, 1440, 1980, 2790, 3600, 4590, 5580), its levels the most that EXP pays
// at its own EXP rate, each adding 3 to its HP rate and 2 to each stat rate.
constexpr RecruitCase kCases[] = {
    {5, 100, kTess, {2, 557, 343}, {2, 558, 343}},      // Kestrel
    {5, 190, kTess, {3, 619, 398}, {2, 558, 343}},
    {6, 100, kTess, {2, 557, 342}, {2, 558, 343}},      // Hale
    {6, 190, kTess, {2, 557, 342}, {2, 558, 343}},
    {8, 100, kOriel, {2, 217, 476}, {2, 217, 476}},     // Fenna
    {8, 190, kOriel, {2, 217, 476}, {2, 217, 476}},
    {37, 100, kTess, {2, 558, 342}, {2, 558, 343}},     // Yara
    {37, 190, kTess, {2, 558, 342}, {2, 558, 343}},
    {7, 570, kTess, {4, 694, 456}, {4, 694, 456}},      // Sigrun
    {7, 950, kTess, {5, 760, 512}, {5, 764, 514}},
    {9, 570, kTess, {4, 693, 456}, {4, 694, 456}},      // Dorran
    {9, 950, kTess, {4, 693, 456}, {5, 764, 514}},
    {12, 570, kTess, {4, 694, 455}, {4, 694, 456}},     // Rook
    {12, 950, kTess, {5, 763, 512}, {5, 764, 514}},
    {14, 570, kTess, {4, 694, 455}, {4, 694, 456}},     // Lark
    {14, 950, kTess, {4, 694, 455}, {5, 764, 514}},
    {11, 1600, kOriel, {6, 290, 717}, {5, 290, 718}},   // Ilse
    {11, 2200, kOriel, {7, 316, 789}, {6, 315, 800}},
    {10, 3100, kOriel, {7, 339, 881}, {7, 340, 882}},   // Vesper
    {10, 4000, kOriel, {8, 369, 963}, {8, 365, 966}},
    {13, 5100, kTess, {9, 1050, 745}, {9, 1052, 747}},  // Bram
    {13, 6200, kTess, {9, 1050, 745}, {10, 1126, 806}},
};

// Deeper recruits, each with Arden's EXP after ten fights on every fathom above its own and five on
// it, at the fathoms' mean rewards (rounded); the recruit's EXP is again trunc(0.9 x Arden's).
constexpr RecruitCase kDeeperCases[] = {
    {15, 7700, kOriel, {10, 418, 1134}, {10, 417, 1134}},      // Corvin, fathom 6
    {16, 11200, kTess, {11, 1278, 926}, {12, 1277, 927}},      // Nyx, fathom 7
    {18, 16100, kOriel, {14, 498, 1390}, {13, 498, 1391}},     // Aud, fathom 8
    {23, 29600, kTess, {17, 1751, 1297}, {18, 1752, 1298}},    // Juno, fathom 10
    {25, 99000, kTess, {24, 2523, 1887}, {27, 2524, 1885}},    // Ragna, fathom 15
    {31, 216000, kTess, {31, 3370, 2505}, {36, 3370, 2507}},   // Valka, fathom 18
    {38, 2399000, kTess, {78, 8827, 6244}, {82, 8831, 6244}},  // Dex, fathom 24
    {39, 4253000, kTess, {89, 11337, 7856}, {99, 11331, 7861}},  // Morrow, fathom 26
};

// Every level the member's EXP pays for, as the Shrine sells them.
void BuyLevels(CParty& party, int k) {
    while (party.chara[k]->exp >= party.ExpToNext(k)) party.LevelUp(k);
}

Strength StrengthOf(const CChara& c, bool caster) {
    return {c.level, c.maxHp, caster ? c.mag : c.atk};
}

bool WithinAFifth(int value, int of) {
    return std::abs(value - of) * 5 <= of;
}

// Each case on the new-game company: Arden's EXP set, the peer's levels bought with it, the recruit
// joined through its scene's join and its levels bought.
void ExpectRecruitsMatchTheirPeers(std::span<const RecruitCase> cases) {
    TownWorld world;
    CParty& party = *world.party;
    const CChara arden = *party.chara[0];
    const CChara tess = *party.chara[kTess];
    const CChara oriel = *party.chara[kOriel];
    for (const RecruitCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "member " << c.member << " at " << c.ardenExp << " EXP");
        *party.chara[0] = arden;
        *party.chara[kTess] = tess;
        *party.chara[kOriel] = oriel;
        party.chara[0]->exp = c.ardenExp;
        party.chara[c.peer]->exp = c.ardenExp;
        BuyLevels(party, c.peer);
        party.joined[c.member] = 0;
        ASSERT_TRUE(scene::JoinMember(&party, c.member, true));
        BuyLevels(party, c.member);
        const bool caster = c.peer == kOriel;
        const Strength r = StrengthOf(*party.chara[c.member], caster);
        const Strength p = StrengthOf(*party.chara[c.peer], caster);
        EXPECT_EQ(r.level, c.recruit.level);
        EXPECT_EQ(r.hp, c.recruit.hp);
        EXPECT_EQ(r.attack, c.recruit.attack);
        EXPECT_EQ(p.level, c.peerNow.level);
        EXPECT_EQ(p.hp, c.peerNow.hp);
        EXPECT_EQ(p.attack, c.peerNow.attack);
        EXPECT_TRUE(WithinAFifth(r.hp, p.hp)) << r.hp << " vs " << p.hp;
        EXPECT_TRUE(WithinAFifth(r.attack, p.attack)) << r.attack << " vs " << p.attack;
    }
}

TEST(RecruitStrength, EachRecruitOfTheFirstFiveFathomsMatchesItsPeerAfterTheShrine) {
    ExpectRecruitsMatchTheirPeers(kCases);
}

TEST(RecruitStrength, DeeperRecruitsMatchTheirPeersAfterTheShrine) {
    ExpectRecruitsMatchTheirPeers(kDeeperCases);
}

}  // namespace
