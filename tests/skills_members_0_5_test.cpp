// Skills 1 to 29 (roster members 0 to 5): parameter rows, resources, key frames of every timeline,
// the draws under a seed, the state they change and the cut-short path.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/system.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "support/content_fixture.h"
#include "support/enemy_skill_rig.h"
#include "support/skill_angles.h"

namespace {

// The screens carry the enemy skill rig's handles, so that SpellFrame names them.
constexpr int kBlack = EnemySkillRig::kBlack;
constexpr int kWhite = EnemySkillRig::kWhite;
constexpr int kGray = EnemySkillRig::kGray;

// A battle whose target enemy stands at (300, 150) in slot 1, with recognisable screen images, run
// in the game directory so that every skill finds its pictures and sounds.
struct SkillRig {
    // The old directory is stored in the initialiser, before the body switches to GAME_DATA_DIR,
    // so the destructor can put it back. Members are built before the body runs, so `rig` is made
    // in the old directory, while CSystem and every skill made later are created in the game
    // directory.
    SkillRig() : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(GAME_DATA_DIR);
        system = std::make_unique<CSystem>();
        system->blackScreenImage = kBlack;
        system->whiteScreenImage = kWhite;
        system->grayScreenImage = kGray;
        rig.battle.system = system.get();
        rig.battle.actorSide = BattleSide::party;
        rig.battle.actorSlot = 0;
        rig.battle.targetSlot = 1;
        // The index must match targetSlot above. Many expected coordinates below are worked from
        // this point: the satellite at (300, 70), for instance, is 80 pixels above it.
        rig.battle.enemyPos[1] = {300, 150};
    }
    ~SkillRig() {
        // The battle holds a plain pointer to the system. Members are destroyed in reverse order
        // of declaration, so `system` goes before `rig`; clearing the pointer first means the
        // battle never holds a dead one while it is torn down.
        rig.battle.system = nullptr;
        std::filesystem::current_path(previous);
    }
    // The caller owns the skill, but the skill was given the address of this rig's battle, so it
    // must not outlive the rig. Tests declare the rig first for that reason. Several skills read
    // the party or the slots while being built, so a test changes those before calling Make.
    std::unique_ptr<CSpell> Make(int id) { return std::unique_ptr<CSpell>(MakeSpell(id, &rig.battle)); }
    // The skill with its pictures and sounds given back and replaced by numbers no handle ever has:
    // for long runs that look at state and call order, not at pixels.
    std::unique_ptr<CSpell> MakeUndrawn(int id) {
        std::unique_ptr<CSpell> s = Make(id);
        // Resources are released while the real handles are still in the tables; overwriting them
        // first would lose the handles. lastGraph and lastSound are last indexes, not counts,
        // hence the inclusive loops: picture 3 becomes -1003 and sound 2 becomes -2002.
        ReleaseSpellResources(*s);
        for (int i = 0; i <= s->lastGraph; ++i) s->graph[i] = -1000 - i;
        for (int i = 0; i <= s->lastSound; ++i) s->sound[i] = -2000 - i;
        return s;
    }

    std::filesystem::path previous;
    ContentRig rig;
    std::unique_ptr<CSystem> system;
};

// The veil's three calls at alpha `alpha`.
std::vector<std::string> Veil(int alpha) {
    // The screen is drawn here with 1 as its second argument. Skill 5 draws its own veil with 0
    // there, which is why FloorCircles spells its calls out instead of using this helper.
    return {Blend(1, alpha), Screen("black", 1), None()};
}

// ---- Rows ----

struct Row {
    // The rows below are filled by position and every field is an int, so reordering the fields
    // would shift values without a compile error. Between `id` and `last` lie the thirteen values
    // that are compared by index.
    int id, targetSide, scope, spCost, atkRate, magRate, defRate, mndRate, attackScale, damageScale, hitValue,
        hasAfterEffects, element, gaugeAfter, last;
};
// Skill 9 has no row because its spCost and damageScale depend on the caster's sp;
// AllOrNothingSpendsEverySp covers it.
constexpr Row kRows[] = {
    {1, 1, 1, 20, 150, 150, 50, 50, 100, 175, 120, 0, 6, 4500, 220},
    {2, 1, 2, 40, 150, 150, 50, 50, 100, 200, 140, 1, 6, 3800, 150},
    {3, 1, 3, 60, 200, 200, 50, 50, 100, 200, 160, 0, 6, 3000, 270},
    {4, 0, 3, 72, 0, -66, 0, 0, 100, 100, 99999, 0, 0, 0, 200},
    {5, 0, 3, 88, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 3000, 120},
    {6, 1, 1, 16, 0, 180, 0, 50, 100, 200, 94, 0, 5, 5000, 130},
    {7, 1, 2, 32, 0, 200, 0, 50, 100, 200, 84, 0, 5, 5000, 200},
    {8, 1, 3, 56, 0, 250, 0, 50, 100, 150, 180, 0, 5, 2500, 180},
    {10, 0, 0, 72, 0, 0, 0, 0, 0, 0, 99999999, 1, 0, 7000, 60},
    {11, 1, 1, 24, 200, 0, 50, 0, 100, 160, 130, 0, 0, 5000, 196},
    {12, 0, 0, 66, 0, 0, 0, 0, 0, 0, 99999, 1, 0, 5000, 180},
    {16, 1, 3, 24, 150, 50, 50, 25, 100, 125, 100, 0, 0, 4000, 124},
    {17, 1, 1, 48, 100, 0, 50, 0, 100, 550, 135, 0, 0, 4800, 130},
    {18, 1, 3, 68, 200, 50, 50, 0, 100, 165, 99999, 0, 0, 2500, 120},
    {19, 0, 3, 122, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 0, 154},
    {20, 0, 0, 100, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 8000, 170},
    {21, 1, 3, 52, 0, 225, 0, 50, 100, 225, 9999, 0, 1, 1500, 180},
    {22, 1, 3, 30, 0, 250, 0, 50, 100, 100, 140, 0, 2, 2500, 130},
    {23, 1, 3, 30, 0, 100, 0, 50, 100, 450, 180, 0, 3, 2500, 120},
    {24, 1, 3, 30, 0, 180, 0, 50, 100, 180, 150, 0, 4, 2500, 150},
    {25, 1, 1, 52, 0, 250, 0, 25, 100, 200, 120, 0, 0, 4000, 100},
    {26, 1, 1, 18, 200, 0, 50, 0, 100, 125, 100, 0, 0, 8500, 90},
    {27, 1, 2, 24, 165, 0, 25, 0, 100, 200, 125, 0, 0, 6500, 110},
    {28, 0, 0, 24, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 6600, 130},
    {29, 0, 0, 48, 0, 0, 0, 0, 0, 0, 9999, 1, 0, 9999, 70},
};

// Compares each built skill with its row and then asks Update directly about the frames around the
// end, without playing those before them.
TEST(SkillsOfMembers0To2, RowsNamesAndLastFrames) {
    SkillRig r;
    for (const Row& row : kRows) {
        auto s = r.Make(row.id);
        ASSERT_NE(s, nullptr);
        EXPECT_FALSE(IsStandInSpell(s.get())) << row.id;
        // `got` and `want` must list the same fields in the same order, since a failure names just
        // the column number: column 0 is targetSide and column 12 is gaugeAfter.
        const int got[] = {s->targetSide,      s->scope,   s->spCost,      s->atkRate,     s->magRate,
                           s->defRate,         s->mndRate, s->attackScale, s->damageScale, s->hitValue,
                           s->hasAfterEffects, s->element, s->gaugeAfter};
        const int want[] = {row.targetSide,      row.scope,   row.spCost,      row.atkRate,     row.magRate,
                            row.defRate,         row.mndRate, row.attackScale, row.damageScale, row.hitValue,
                            row.hasAfterEffects, row.element, row.gaugeAfter};
        for (int i = 0; i < 13; ++i) EXPECT_EQ(got[i], want[i]) << "skill " << row.id << " column " << i;
        EXPECT_STREQ(s->name, RosterSkillName(row.id)) << row.id;
        // The end is one exact frame, not a threshold. Skill 1 answers 0 at 219, 0 at 221 and 1 at
        // 220, so a caller that skipped frame 220 would not be told that the skill had ended.
        // Asking for the later frame before the last one also shows that no end is remembered.
        EXPECT_EQ(s->Update(row.last - 1), 0);
        EXPECT_EQ(s->Update(row.last + 1), 0);
        EXPECT_EQ(s->Update(row.last), 1) << row.id;
    }
}

TEST(SkillsOfMembers0To2, AilmentsAndModifiers) {
    SkillRig r;
    struct Case {
        int id;
        int ailment[3];
        int statMod[6];
    } cases[] = {
        {2, {0, 45, 0}, {0, 0, 0, 0, 0, 0}},   {5, {0, 0, 0}, {0, 50, 0, 50, 0, 0}},
        {10, {0, 0, 0}, {0, 0, 40, 0, 0, 0}},  {12, {36, 500, 0}, {60, 60, 60, 60, 0, 0}},
        {1, {0, 0, 0}, {0, 0, 0, 0, 0, 0}},    {19, {0, 0, 0}, {0, 0, 0, 0, 40, 0}},
        {20, {0, 0, 0}, {0, 0, 0, 0, 100, 0}},
    };
    // Skill 12 derives its poison from the caster's level, and the 36 expected for it above holds
    // at level 1. The level has to be set before the skills are built.
    r.rig.party->chara[0]->level = 1;
    for (const Case& c : cases) {
        auto s = r.Make(c.id);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(s->ailment[i], c.ailment[i]) << c.id;
        for (int i = 0; i < 6; ++i) EXPECT_EQ(s->statMod[i], c.statMod[i]) << c.id;
        // The cases list the first six modifiers; the upper six must stay 0 for all of these
        // skills.
        for (int i = 6; i < 12; ++i) EXPECT_EQ(s->statMod[i], 0);
        EXPECT_EQ(s->deathChance, 0);
    }
}

// The scale follows 84 + sp / 10 in whole numbers up to a ceiling of 200: 100 sp gives 94, 170
// gives 101, 1160 gives 200, and 1200 stays at 200 instead of 204. The step at 151 stands apart:
// 84 + 15 would be 99, but 100 is expected.
TEST(SkillsOfMembers0To2, AllOrNothingSpendsEverySp) {
    SkillRig r;
    struct Case {
        int sp, damageScale;
    } cases[] = {{0, 84}, {100, 94}, {150, 99}, {151, 100}, {169, 100}, {170, 101}, {1160, 200}, {1200, 200}};
    for (const Case& c : cases) {
        // The skill takes its cost from the sp at the moment it is built, so each case sets the sp
        // first and builds a new skill.
        r.rig.party->chara[0]->sp = c.sp;
        auto s = r.Make(9);
        EXPECT_EQ(s->spCost, c.sp);
        EXPECT_EQ(s->damageScale, c.damageScale) << c.sp;
    }
    r.rig.party->formation[0] = 255;  // nobody in the caster's slot: the roster is never indexed with 255
    auto s = r.Make(9);
    // Member 0 still has 1200 sp from the last case, so a cost of 0 shows that his value was not
    // used. An empty slot gives the same result as a caster with 0 sp.
    EXPECT_EQ(s->spCost, 0);
    EXPECT_EQ(s->damageScale, 84);
}

// The four values fit 35 * level * (1 + level / 33) with the fraction dropped. Level 33 gives 35 *
// 33 * 2 = 2310, and level 50 gives 4401.5, which becomes 4401.
TEST(SkillsOfMembers0To2, CursePoisonGrowsWithLevel) {
    SkillRig r;
    struct Case {
        int level, poison;
    } cases[] = {{1, 36}, {33, 2310}, {50, 4401}, {99, 13860}};
    for (const Case& c : cases) {
        r.rig.party->chara[0]->level = c.level;
        EXPECT_EQ(r.Make(12)->ailment[0], c.poison) << c.level;
    }
    r.rig.party->formation[0] = 255;
    // Member 0 is still at level 99 here, yet with nobody in the slot the poison is 0, not even
    // the 36 of level 1.
    EXPECT_EQ(r.Make(12)->ailment[0], 0);
}

// The loads are recorded while the skill is being built and the whole list is compared, so order
// and number both count: pictures first, then sounds, each in index order. Skill 7 lists one sound
// twice, which means two loads and two separate indexes.
TEST(SkillsOfMembers0To2, ResourcesLoadInIndexOrder) {
    SkillRig r;
    struct Case {
        int id;
        std::vector<std::string> paths;
    } cases[] = {
        {1,
         {"img/Spell_Spell1_Graph0.png", "img/Spell_Spell1_Graph1.png", "img/Spell_Spell5_Graph2.png",
          "img/Spell_Spell46_Graph0.png", "img/Spell_Spell10_Graph0.png", "img/Spell_Spell46_Graph2.png",
          "wav/00.wav", "wav/cursor24.wav", "wav/01.wav", "wav/tm2_death000.wav",
          "wav/Kestrune-マジカル13.wav"}},
        {7,
         {"img/Spell_Spell7_Graph3.png", "img/Spell_Spell7_Graph0.png", "img/Spell_Spell7_Graph4.png",
          "img/Spell_Spell7_Graph1.png", "img/Spell_Spell7_Graph2.png", "wav/warp01_a.wav", "wav/gun11_r.wav",
          "wav/warp01_a.wav"}},
        {10,
         {"img/Spell_Spell10_Graph0.png", "img/Spell_Spell10_Graph1.png", "wav/Kestrune-マジカル14.wav",
          "wav/warp02.wav", "wav/tm2_metalhit000.wav"}},
        {12,
         {"img/Spell_Spell12_Graph0.png", "img/Spell_Spell12_Graph1.png", "img/Spell_Spell12_Graph2.png",
          "img/Spell_Spell12_Graph3.png", "img/Spell_Spell11_Graph5.png", "img/Spell_Spell21_Graph0.png",
          "wav/Kestrune-マジカル02.wav", "wav/Kestrune-属性-闇02.wav", "wav/Kestrune-属性-氷01.wav"}},
    };
    for (const Case& c : cases) {
        std::unique_ptr<CSpell> s;
        auto calls = RecordCalls([&] { s = r.Make(c.id); }, {"LoadImageGraph", "LoadSoundFile"});
        std::vector<std::string> paths;
        for (const RecordedCall& call : calls) paths.push_back(call.text);
        EXPECT_EQ(paths, c.paths) << c.id;
    }
    // Each entry is the id, the last picture index and the last sound index. Skill 1 with 5 and 4
    // therefore has six pictures and five sounds, matching the eleven paths listed for it above.
    const int lasts[][3] = {{1, 5, 4}, {2, 2, 4}, {3, 14, 3}, {4, 6, 5},  {5, 3, 5},  {6, 3, 2},
                            {7, 4, 2}, {8, 2, 3}, {9, 8, 5},  {10, 1, 2}, {11, 5, 5}, {12, 5, 2}};
    for (const auto& l : lasts) {
        auto s = r.Make(l[0]);
        EXPECT_EQ(s->lastGraph, l[1]) << l[0];
        EXPECT_EQ(s->lastSound, l[2]) << l[0];
        // Every picture and sound is made by the asset generator.
        for (int i = 0; i <= s->lastGraph; ++i) EXPECT_NE(s->graph[i], -1) << l[0] << " graph " << i;
        for (int i = 0; i <= s->lastSound; ++i) EXPECT_NE(s->sound[i], -1) << l[0] << " sound " << i;
    }
}

// ---- Key frames ----

TEST(SpiritBlade, FrameHundredDrawsSatelliteSwirlsBurstAndFlash) {
    // Frame 100 is asked of a new skill without playing the earlier frames, which works because
    // this skill draws from the frame number alone. The products are left written out to show
    // ages: the first swirl is 20 frames old, so its scale is 2 - 0.05 * 20 = 1 and its angle
    // -2.8, while the second starts on this very frame with age 0.
    SkillRig r;
    auto s = r.Make(1);
    const std::vector<std::string> want = Join({
        Veil(170),
        {Add(980), Rot(300, 150, 1, 0, "g2")},
        {Add(255), Rot(300, 70, 0.6, 0, "g2")},  // north satellite, steady
        {Add(255), About(376, 130, 50, 50, 2 - 0.05 * 20, -0.14 * 20, "g0"),
         About(280, 226, 150, 150, 2 - 0.05 * 0, 0.14 * 0, "g0")},
        {Add(255), Rot(300, 70, 0.6, 0, "g2"), Rot(300, 70, 0.6, 0, "g2"), Add(600),
         Rot(300, 70, 0.4, 0.06 * 0, "g3"), Rot(300, 70, 0.3, -0.06 * 0, "g3")},
        {Add(200), Screen("white", 0), Play(1), Play(2), None()},
    });
    // The complete call list is compared, so an additional, missing or reordered call fails,
    // including the final blend reset.
    EXPECT_EQ(SpellFrame(*s, 100), want);
}

// Frame 160 belongs to neither phase. At 159 the satellite has its steady scale 0.6, at 161 the
// fading phase draws it at 0.6 + 0.1 = 0.7, and in between the steady draw must be absent.
TEST(SpiritBlade, SatellitesSkipOneFrameBetweenSteadyAndFading) {
    SkillRig r;
    auto s = r.Make(1);
    struct Case {
        int frame;
        std::string north;
    } cases[] = {
        {159, Rot(300, 70, 0.6, 0, "g2")},
        {161, Rot(300, 70, 0.6 + 0.1 * 1, 0, "g2")},
    };
    for (const Case& c : cases) {
        auto calls = SpellFrame(*s, c.frame);
        EXPECT_NE(std::find(calls.begin(), calls.end(), c.north), calls.end()) << c.frame;
    }
    auto gap = SpellFrame(*s, 160);
    EXPECT_EQ(std::count(gap.begin(), gap.end(), Rot(300, 70, 0.6, 0, "g2")), 0);
    // One frame before the skill's visible start the blend is set and put back, with no veil and
    // no picture between.
    EXPECT_EQ(SpellFrame(*s, 29), (std::vector<std::string>{Add(255), None()}));
}

TEST(SpiritCross, FrameFortyFiveFirstCrossSecondRingAndFlash) {
    SkillRig r;
    auto s = r.Make(2);
    // This is the square of the age, 15 * 15, divided by 4 in whole numbers: 56, not 56.25. At
    // frame 45 the first cross is 15 frames old and the second one has age 0, which is why the
    // same terms appear below once with 15 and once with 0. Its alpha 200 - 20 * 15 = -100 is
    // still passed on as it is.
    const int d15 = 225 / 4;
    const std::vector<std::string> want = Join({
        Veil(170),
        {Add(200 - 20 * 15), Rot(320, 240, 1 + 0.35 * 15, 0, "g0"), Add(200),
         Rot(320, 240, 1 + 0.35 * 0, 0, "g0")},
        {Add(255), Rot(320, 240 - d15, 4 + 0.75 * 15, 0, "g2"), Rot(320, 240 + d15, 4 + 0.75 * 15, 0, "g2"),
         Add(6 * 15), Rot(320, 240, 0.4 * 15, 0, "g1"), Rot(320, 240, 0.4 * 15, 3.14, "g1"),
         Rot(320, 240, 0.2 * 15, 0, "g1"), Rot(320, 240, 0.2 * 15, 3.14, "g1"), Add(255 - 150),
         Rot(320, 240, 0.1 * 15, 1.57, "g1"), Rot(320, 240, 0.1 * 15, 4.71, "g1")},
        {Add(255), Rot(320, 240, 4, 1.57, "g2"), Rot(320, 240, 4, 1.57, "g2"), Add(0),
         Rot(320, 240, 0, 0, "g1"), Rot(320, 240, 0, 3.14, "g1"), Rot(320, 240, 0, 0, "g1"),
         Rot(320, 240, 0, 3.14, "g1"), Add(255), Rot(320, 240, 0, 1.57, "g1"), Rot(320, 240, 0, 4.71, "g1")},
        {Add(150), Screen("white", 0), Play(1), Play(3), Play(4), None()},
    });
    EXPECT_EQ(SpellFrame(*s, 45), want);
}

TEST(SpiritOrbs, OrbsSpawnOnlyOnTheirFramesWithDrawsInOrder) {
    SkillRig r;
    // Seeding comes before the skill is built so that the run repeats exactly; the checks below
    // then use the recorded results and not fixed positions.
    SetRandomSeed(77);
    auto s = r.Make(3);
    auto calls = RecordCalls([&] { s->Update(30); }, {"PickRandom"});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].args[0], 440);
    EXPECT_EQ(calls[1].args[0], 240);
    EXPECT_EQ(calls[2].args[0], 1);
    EXPECT_EQ(s->work[0], 2);  // age 1, then drawn once
    // An orb record has five numbers. The picks are shifted by 100 and 80 to give the position,
    // and the third pick, 0 or 1, becomes a sign of -1 or 1.
    EXPECT_EQ(s->work[1], calls[0].result + 100);
    EXPECT_EQ(s->work[2], calls[1].result + 80);
    EXPECT_EQ(s->work[3], calls[2].result == 1 ? 1 : -1);
    // Orbs and bursts live in the work table, so the remaining frames are played one by one. Of
    // the ten orb records looked at, 6 to 9 must still be untouched at the end.
    for (int f = 31; f <= 270; ++f) s->Update(f);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(s->work[5 * i], 0) << "orb " << i;
    int bursts = 0;
    for (int j = 0; j < 500; ++j) bursts += s->work[1000 + 5 * j] > 0 ? 1 : 0;
    EXPECT_EQ(bursts, 180);  // six bursts of thirty fill records 0..179
    // Burst records start at 1000 and take five numbers each, so record 179 begins at 1895 and is
    // the last one in use, and record 180 at 1900 is still zero.
    EXPECT_GT(s->work[1000 + 5 * 179], 0);
    EXPECT_EQ(s->work[1000 + 5 * 180], 0);
}

TEST(HealingPanel, PanelTurnsToItsBackOnFrameThirtyFour) {
    SkillRig r;
    auto s = r.Make(4);
    // The width changes by -100, -98, -96 and -94, so the speed itself rises by 2 per frame. Width
    // and speed carry over from frame to frame, so frames 0 to 29 have to be played first.
    const int widths[] = {300, 200, 102, 6, -88};
    for (int f = 0; f < 30; ++f) s->Update(f);
    for (int f = 30; f <= 34; ++f) {
        const int w = widths[f - 30];
        auto stretched = Only(SpellFrame(*s, f), "DrawGraphStretched");
        ASSERT_FALSE(stretched.empty());
        // The panel is the first stretched picture of the frame. Dividing by 10 drops the fraction
        // towards zero: 102 gives 10, 6 gives 0 and -88 gives -8. In the last case the left edge
        // is 328 and the right edge 312, so the back is drawn mirrored, and the sign of the width
        // also selects the picture.
        EXPECT_EQ(stretched[0], Stretch(320 - w / 10, 386, 320 + w / 10, 454, w >= 0 ? "g0" : "g1")) << f;
    }
    for (int f = 35; f <= 90; ++f) s->Update(f);
    EXPECT_EQ(s->work[9998], 0);  // speed 2 f - 180 at 90
}

TEST(HealingPanel, ColumnOpensUpsideDownAndParticlesStartAtNinety) {
    SkillRig r;
    auto s = r.Make(4);
    for (int f = 0; f < 85; ++f) s->Update(f);
    // SpellFrame plays the frame as well as recording it, so the loop after it continues at 86.
    // The column is upside down because its first y, 774, is larger than its second, 134.
    auto calls = SpellFrame(*s, 85);
    EXPECT_NE(std::find(calls.begin(), calls.end(), Stretch(316, 454 + 320, 324, 454 - 320, "g6")),
              calls.end());
    for (int f = 86; f < 90; ++f) s->Update(f);
    auto draws = RecordCalls([&] { s->Update(90); }, {"PickRandom"});
    ASSERT_EQ(draws.size(), 8u);  // two particles: vx, sign, vy, angle each
    const int order[] = {5, 1, 10, 360, 5, 1, 10, 360};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(draws[i].args[0], order[i]);
    // Particle records are six numbers apart. The two started on this frame already have age 2, as
    // they are aged once in the frame that starts them, and the third record is still free.
    EXPECT_EQ(s->work[0], 2);
    EXPECT_EQ(s->work[6], 2);
    EXPECT_EQ(s->work[12], 0);
}

TEST(FloorCircles, VeilFromFrameZeroAndColumnsFromSeventy) {
    SkillRig r;
    auto s = r.Make(5);
    // Its own veil from frame 0 (clamped to nothing), then the closing reset every Update ends with.
    EXPECT_EQ(SpellFrame(*s, 0),
              (std::vector<std::string>{Blend(1, -348), Screen("black", 0), None(), None()}));
    auto calls = SpellFrame(*s, 70);
    // Each column is 16 wide and 40 high at this frame and stands on its circle's point: the first
    // spans 422 to 438 around x = 430 and ends at y = 320.
    const std::vector<std::string> columns = {
        Stretch(422, 280, 438, 320, "g3"), Stretch(572, 350, 588, 390, "g3"),
        Stretch(364, 396, 380, 436, "g3"), Stretch(228, 314, 244, 354, "g3")};
    auto stretched = Only(calls, "DrawGraphStretched");
    EXPECT_EQ(stretched, columns);
    EXPECT_EQ(Only(calls, "PlaySoundHandle"), (std::vector<std::string>{Play(5)}));
    auto warped = Only(calls, "DrawGraphWarped");
    // Just the picture and the order of the warped draws are compared, by the end of each recorded
    // text; the corner coordinates are left unchecked.
    ASSERT_EQ(warped.size(), 6u);  // the big circle, the rising ring, four small circles
    const char* images[] = {", g0, 1)", ", g1, 1)", ", g2, 1)", ", g2, 1)", ", g2, 1)", ", g2, 1)"};
    for (int i = 0; i < 6; ++i) EXPECT_NE(warped[i].find(images[i]), std::string::npos) << warped[i];
    // The flash is 29 frames into its rise here, and 9 * 29 = 261 is expected as it stands, with
    // no limit at 255.
    auto flash = SpellFrame(*s, 118);
    EXPECT_NE(std::find(flash.begin(), flash.end(), Add(9 * 29)), flash.end());
}

TEST(StarBolts, SparksSpawnOnLandingAndDrawFromTheNextFrame) {
    SkillRig r;
    SetRandomSeed(3);
    auto s = r.Make(6);
    for (int f = 0; f < 50; ++f) s->Update(f);
    auto draws = RecordCalls([&] { s->Update(50); }, {"PickRandom"});
    // Thirty sparks take nine picks each, 270 in all. The picks of one spark must stay together
    // and in this order, or the same seed would give different sparks.
    ASSERT_EQ(draws.size(), 30u * 9u);  // vx 2, vy 3, scale, growth, spin, life
    const int order[] = {40, 1, 40, 1, 1, 10, 4, 1, 32};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(draws[i].args[0], order[i]) << i;
    // Positions are kept in tenths of a pixel: 10 * 280 = 2800 is drawn at x = 280.
    EXPECT_EQ(s->work[0], 10 * (300 - 20));
    EXPECT_EQ(s->work[2], 10 * (150 - 30));
    // These values are copied before the next frame because that frame draws the spark with them
    // and then changes them: the life falls by one and the scale grows by work[5].
    const int life = s->work[7];
    const int scale = s->work[4];
    const int spin = s->work[6];
    auto calls = SpellFrame(*s, 51);
    const std::vector<std::string> spark = {Add(6 * life),
                                            Rot(280, 120, scale / 100.0, spin * 3.14 / 36 * (51 - 80), "g1")};
    EXPECT_NE(std::search(calls.begin(), calls.end(), spark.begin(), spark.end()), calls.end());
    EXPECT_EQ(s->work[7], life - 1);
    EXPECT_EQ(s->work[4], scale + s->work[5]);
}

TEST(StarBolts, BoltsFlyInWithWholeStepScales) {
    SkillRig r;
    auto s = r.Make(6);
    // (f - 30) / 12 is a whole-number step: scale 2 up to frame 41, 1 from 42.
    auto at41 = SpellFrame(*s, 41);
    // The bolt closes in by 4 pixels across and 2 down per frame: 36 and 18 away at frame 41, 32
    // and 16 at frame 42. That brings it to its point at frame 50, the frame on which the sparks
    // are started.
    EXPECT_NE(std::find(at41.begin(), at41.end(), Rot(300 - 20 - 36, 150 - 30 - 18, 2, 0, "g0")), at41.end());
    auto at42 = SpellFrame(*s, 42);
    EXPECT_NE(std::find(at42.begin(), at42.end(), Rot(300 - 20 - 32, 150 - 30 - 16, 1, 0, "g0")), at42.end());
}

TEST(BeamEmitters, EmittersStartEveryTenFramesAtRandomPoints) {
    SkillRig r;
    SetRandomSeed(11);
    auto s = r.Make(7);
    for (int f = 0; f <= 100; ++f) s->Update(f);
    for (int b = 0; b < 8; ++b) {
        // Emitter b starts on frame 30 + 10 * b with age 1 and is aged in that same frame. After
        // frame 100 the first therefore stands at 72 and the eighth, started on frame 100, at 2.
        EXPECT_EQ(s->work[3 * b], 101 - (30 + 10 * b) + 1) << b;
        EXPECT_GE(s->work[3 * b + 1], 20);
        EXPECT_LE(s->work[3 * b + 1], 160);
    }
    // Starts from 30 to 100 in steps of ten make eight, so the ninth record must be untouched.
    EXPECT_EQ(s->work[3 * 8], 0);
    auto cues = Only(SpellFrame(*s, 150), "PlaySoundHandle");
    EXPECT_EQ(cues, (std::vector<std::string>{Play(0), Play(1), Play(2)}));
}

TEST(BeamEmitters, BeamOfAFirstEmitterAtAgeSixtyOne) {
    SkillRig r;
    auto s = r.Make(7);
    for (int f = 0; f < 90; ++f) s->Update(f);
    // The emitter's point is random, so it is read back from the record and no seed is needed. The
    // beam begins at age 60: one frame later the terms that grow with it are 0.3 * 1 for the scale
    // and 1 pixel of movement.
    const int x = s->work[1];
    const int y = s->work[2];
    auto calls = SpellFrame(*s, 90);  // emitter 0 has age 61
    EXPECT_NE(std::find(calls.begin(), calls.end(), Stretch(x, y - 28 + 0, x + 100, y + 28 - 0, "g4")),
              calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), Rot(x + 60 - 1, y, 0.3 * 1, 0, "g3")), calls.end());
}

TEST(Starburst, StarsAreTintedByColourAndTheTintIsPutBack) {
    SkillRig r;
    SetRandomSeed(21);
    auto s = r.Make(8);
    for (int f = 0; f < 63; ++f) s->Update(f);
    auto draws = RecordCalls([&] { s->Update(63); }, {"PickRandom"});
    const int order[] = {5, 80, 1, 80, 1, 16};
    // Six picks in this frame mean a single star. The first pick, up to 5, selects one of the six
    // tints below.
    ASSERT_EQ(draws.size(), 6u);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(draws[i].args[0], order[i]);
    const int tints[6][3] = {{255, 100, 100}, {0, 255, 0},     {0, 0, 255},
                             {255, 255, 0},   {255, 128, 255}, {0, 255, 255}};
    const int colour = s->work[1];
    const int vx = s->work[2];
    const int vy = s->work[3];
    const int growth = s->work[4];
    auto calls = SpellFrame(*s, 64);
    // The two offsets divide at different moments. With a speed of 15 and age 2, (15 / 10) * 2
    // gives 2 across, while (15 * 2) / 10 gives 3 down. Rewriting one in the form of the other
    // would move the stars.
    const std::vector<std::string> star = {
        Tint(tints[colour][0], tints[colour][1], tints[colour][2]),
        Rot(320 + (vx / 10) * 2, 190 + (vy * 2) / 10, (growth * 2) / 100.0 + 0.5, 0.08 * 2, "g1"),
        Tint(255, 255, 255)};
    auto it = std::search(calls.begin(), calls.end(), star.begin(), star.end());
    EXPECT_NE(it, calls.end());
    EXPECT_EQ(calls.back(), None());
    int stars = 0;
    for (int f = 65; f <= 180; ++f) s->Update(f);
    for (int i = 0; i < 200; ++i) stars += s->work[5 * i] > 0 ? 1 : 0;
    // One star for each frame from 63 to 180 makes 180 - 63 + 1 = 118, and none of their records
    // is cleared before the end.
    EXPECT_EQ(stars, 118);
}

TEST(AllOrNothing, EmbersAndShardsStopAtTheirTablesPastTheLastFrame) {
    SkillRig r;
    auto s = r.MakeUndrawn(9);
    for (int f = 0; f <= 2000; ++f) s->Update(f);  // far past the last frame: nothing outside the pools
    for (int i = 0; i < 200; ++i) EXPECT_GT(s->work[3 * i], 0);
    for (int l = 0; l < 80; ++l) EXPECT_GT(s->work[1000 + 4 * l], 0);
    // The embers fill 200 records of three numbers, 0 to 599, and the shards 80 records of four,
    // 1000 to 1319. The first number after each table has to stay zero even after 2001 frames.
    EXPECT_EQ(s->work[600], 0);
    EXPECT_EQ(s->work[1320], 0);
}

TEST(AllOrNothing, BlastFrameDrawsSevenSpinsThenTheCore) {
    SkillRig r;
    auto s = r.Make(9);
    for (int f = 0; f < 134; ++f) s->Update(f);
    auto calls = SpellFrame(*s, 134);
    // The blast counts its age from frame 118, so frame 134 is age 16. The first spin has alpha 80
    // + 12 * 16 = 272 and scale 0.5 + 0.36 * 16 = 6.26. The angles use the full frame number
    // instead of this age.
    const int m = 16;
    const std::vector<std::string> blast = {
        Add(80 + 12 * m),
        Rot(300, 150, 0.5 + 0.36 * m, 0.12 * 134, "g8"),
        Rot(300, 150, 0.5 + 0.24 * m, 0.06 * 134, "g8"),
        Rot(300, 150, 0.5 + 0.36 * m, -0.2 * 134, "g8"),
        Rot(300, 150, 0.5 + 0.4 * m, -0.06 * 134, "g8"),
        Rot(300, 150, 0.5 + 0.48 * m, 0.08 * 134, "g8"),
        Rot(300, 150, 0.5 + 0.12 * m, -0.1 * 134, "g8"),
        Rot(300, 150, 0.5 + 0.08 * m, 0.04 * 134, "g8"),
        Add(255),
        Rot(300, 150, 0.3, 0, "g7"),
    };
    EXPECT_NE(std::search(calls.begin(), calls.end(), blast.begin(), blast.end()), calls.end());
    EXPECT_EQ(Only(SpellFrame(*s, 135), "PlaySoundHandle"), (std::vector<std::string>{Play(3)}));
}

TEST(TripleSpear, ThirdSpearLandsWithTheAuraJump) {
    SkillRig r;
    auto s = r.Make(11);
    // The glows of the earlier spears are still issued long after they have faded: at ages 90 and
    // 62 the alphas are 255 - 1800 = -1545 and 255 - 1240 = -985. The tint covers just the glows
    // and is neutral again before the spears are drawn.
    const std::vector<std::string> glows = {Tint(255, 50, 20),
                                            Add(255),
                                            Rot(295, 150, 0.9 + 0.06 * 30, 0.3 * 124, "g4"),
                                            Add(255 - 20 * 90),
                                            Rot(295, 150, 0.36 + 0.12 * 90, 0, "g4"),
                                            Add(255 - 20 * 62),
                                            Rot(295, 150, 0.36 + 0.12 * 62, 0, "g4"),
                                            Tint(255, 255, 255),
                                            Add(255),
                                            Rot(300, 150, 1.4, 5.495, "g0"),
                                            Add(255),
                                            Rot(300, 150, 1.4, 0.785, "g0"),
                                            Add(255),
                                            Rot(300, 150, 2, 0, "g0")};
    auto calls = SpellFrame(*s, 124);
    EXPECT_NE(std::search(calls.begin(), calls.end(), glows.begin(), glows.end()), calls.end());
    auto plays = Only(calls, "PlaySoundHandle");
    EXPECT_EQ(plays, (std::vector<std::string>{Play(1), Play(2), Play(5)}));
    // Spears travel 80 pixels per frame. Three frames before landing at 124 the third is 240 above
    // the target; the first begins 320 away on both axes at frame 30, four frames from landing.
    auto flying = SpellFrame(*s, 121);
    EXPECT_NE(std::find(flying.begin(), flying.end(), Rot(300, 150 - 240, 2, 0, "g0")), flying.end());
    auto first = SpellFrame(*s, 30);
    EXPECT_NE(std::find(first.begin(), first.end(), Rot(300 - 320, 150 - 320, 1.4, 5.495, "g0")),
              first.end());
}

TEST(WakeTheCurse, OrbsFallOnTheCastersCardAndLeaveMist) {
    SkillRig r;
    r.rig.battle.targetSlot = 2;  // the caster's own slot during a self skill
    SetRandomSeed(9);
    auto s = r.Make(12);
    for (int f = 0; f <= 180; ++f) s->Update(f);
    // Cards are 114 pixels apart, so slot 2 adds 228 to each orb's own offset: 440, 476 and 500.
    // There are three orbs of three numbers each, and the fourth record stays empty.
    EXPECT_EQ(s->work[1], 114 * 2 + 212);
    EXPECT_EQ(s->work[4], 114 * 2 + 248);
    EXPECT_EQ(s->work[7], 114 * 2 + 272);
    EXPECT_EQ(s->work[9], 0);
    int mist = 0;
    for (int k = 0; k < 1000; ++k) mist += s->work[1000 + 5 * k] > 0 ? 1 : 0;
    EXPECT_EQ(mist, 120);
}

TEST(WakeTheCurse, GlowAndSplashOfTheFirstOrb) {
    SkillRig r;
    r.rig.battle.targetSlot = 0;
    auto s = r.Make(12);
    for (int f = 0; f < 59; ++f) s->Update(f);
    const int x = s->work[1];
    const int y = s->work[2];
    auto calls = SpellFrame(*s, 59);  // orb 0 has age 30
    const std::vector<std::string> want = {Blend(3, 255),       Rot(x, y, 0.5, 0, "g4"), Blend(0, 255),
                                           Tint(255, 255, 255), Rot(x, y, 0.8, 0, "g2"), Tint(255, 255, 255)};
    EXPECT_NE(std::search(calls.begin(), calls.end(), want.begin(), want.end()), calls.end());
    // The fall is age squared over 5, starting 180 pixels above the end point. At age 11 that is
    // 121 / 5 = 24.2 pixels, with the fraction cut after adding; at age 30 it is 900 / 5 = 180,
    // which is exactly where the first orb makes its splash above.
    auto falling = SpellFrame(*s, 60);  // orb 2 starts at 50: age 11 falls
    const int y2 = s->work[8];
    EXPECT_NE(std::find(falling.begin(), falling.end(),
                        Rot(272, static_cast<int>(121 / 5.0 + (y2 - 180)), 0.8, 0, "g1")),
              falling.end());
}

TEST(FlashBurst, GlintsAndBladesDrawInTheirOrderOnFrameSixty) {
    SkillRig r;
    // The blades leave from the card of the acting member, so this test moves actorSlot and leaves
    // targetSlot on the enemy.
    r.rig.battle.actorSlot = 2;
    SetRandomSeed(16);
    auto s = r.Make(16);
    for (int f = 0; f < 60; ++f) s->Update(f);
    auto draws = RecordCalls([&] { s->Update(60); }, {"PickRandom"});
    // Forty glints with six picks come before eight blades with four, so the blades' picks begin
    // at index 240.
    ASSERT_EQ(draws.size(), 40u * 6u + 8u * 4u);
    const int glint[] = {5, 8, 1, 8, 1, 20};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(draws[i].args[0], glint[i]);
    const int blade[] = {360, 16, 2, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(draws[240 + i].args[0], blade[i]);
    // Blades start on the caster's card and move along their angle.
    EXPECT_EQ(s->work[200], 2);
    // Seed 16: blade 0 heads 2 - 1 = 1 degree at speed 27, so it moves cos(1 deg) * 27 = 26.996 px.
    ASSERT_EQ(s->work[203] - s->work[205], 1);
    ASSERT_EQ(s->work[204], 27);
    // Slot 2 puts the start at 228 + 242 = 470, and the step of 26.996 is cut to 26, giving 496.
    // The two assertions above guard this: a changed sequence of picks would give another heading
    // or speed, and this number would no longer apply.
    EXPECT_EQ(s->work[201], 114 * 2 + 242 + 26);
    EXPECT_EQ(s->work[200 + 6 * 8], 0);
}

TEST(KnifeStorm, KnivesAimAtTheTargetOnTheirSixtiethFrame) {
    SkillRig r;
    // The exact position asserted below depends on every pick made up to frame 88. Adding or
    // removing one in the skill changes it.
    SetRandomSeed(8);
    auto s = r.Make(17);
    for (int f = 0; f <= 88; ++f) s->Update(f);
    const int x = s->work[1];
    const int y = s->work[2];
    EXPECT_EQ(s->work[0], 60);
    s->Update(89);
    // Seed 8 leaves the knife at (827, 562): atan2(150 - 562, 300 - 827) = -142.05 degrees, and a step of
    // cos(-142 deg) * 40 = -31.49.
    ASSERT_EQ(x, 827);
    ASSERT_EQ(y, 562);
    // The angle is stored in whole degrees, and the step is worked out from that cut value and is
    // itself cut to -31. The knife then moves in the same frame, from 827 to 796.
    EXPECT_EQ(s->work[5], -142);
    EXPECT_EQ(s->work[3], -31);
    EXPECT_EQ(s->work[1], x + s->work[3]);
    // The knife table holds 150 records of six numbers; the number right after it must remain
    // zero.
    EXPECT_EQ(s->work[6 * 150], 0);
    auto cues = Only(SpellFrame(*s, 100), "PlaySoundHandle");
    EXPECT_EQ(cues, (std::vector<std::string>{Play(2), Play(3), Play(4)}));
}

TEST(HundredCuts, OnlyEvenBlowRecordsStartAndTheirAngleIsTakenAsRadians) {
    SkillRig r;
    auto s = r.Make(18);
    for (int f = 0; f <= 30; ++f) s->Update(f);
    // The position and angle of the first blow are random, so they are read from its record before
    // the next frame is compared with them.
    const int x = s->work[1];
    const int y = s->work[2];
    const int ang = s->work[3];
    auto calls = SpellFrame(*s, 31);  // blow 0 at age 2
    const std::vector<std::string> blow = {Add(600 - 80),   Rot(x, y, 0.5 + 0.14, 0.132, "g1"),
                                           Add(600 - 120),  Rot(x, y, 0.4 + 0.2, -0.132, "g1"),
                                           Add(255 - 40),   Rot(x, y, 0.2 + 0.4, ang + 0.785, "g0"),
                                           Add(1000 - 160), Rot(x, y, 2 - 0.2, ang * kOneDegree, "g0"),
                                           Add(500 - 120),  Rot(x, y, 0.2 + 0.26, 0, "g2")};
    EXPECT_NE(std::search(calls.begin(), calls.end(), blow.begin(), blow.end()), calls.end());
    for (int f = 32; f <= 120; ++f) s->Update(f);
    // After the last frame 36 records are in use, 0, 2, 4 and so on up to 70. Odd records and
    // those above 70 must still be zero.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(s->work[4 * i] > 0, i % 2 == 0 && i <= 70) << i;
}

TEST(Quickclock, NumeralsGatherThenFlyToTheCentre) {
    SkillRig r;
    auto s = r.Make(19);
    // This early frame consists of the sound alone, without a veil or even a blend reset.
    EXPECT_EQ(SpellFrame(*s, 25), (std::vector<std::string>{Play(1)}));
    auto held = SpellFrame(*s, 103);
    // The twelve fades in from frame 50 by 20 per frame, so at 103 its alpha is 20 * 53 = 1060 and
    // it stands still at y = 100. By frame 105 it has moved 16 pixels down towards the centre and
    // its alpha is 205, while the three, fading in since 62, is still in its place.
    const std::vector<std::string> twelve = {Add(20 * 53), Rot(320, 100, 1, 0, "g12"), None()};
    EXPECT_NE(std::search(held.begin(), held.end(), twelve.begin(), twelve.end()), held.end());
    auto flying = SpellFrame(*s, 105);
    const std::vector<std::string> moving = {Add(225 - 20), Rot(320, 116, 1, 0, "g12"), None()};
    EXPECT_NE(std::search(flying.begin(), flying.end(), moving.begin(), moving.end()), flying.end());
    const std::vector<std::string> three = {Add(20 * (105 - 62)), Rot(422, 200, 1, 0, "g3"), None()};
    EXPECT_NE(std::search(flying.begin(), flying.end(), three.begin(), three.end()), flying.end());
}

TEST(StopTheHands, FiguresTrembleWithTheYPairDrawnFirst) {
    SkillRig r;
    auto s = r.Make(20);
    // Picks and draws are recorded together, so their order relative to each other can be checked.
    // Index 0 is the backdrop, then come four picks and one draw for each figure.
    std::vector<RecordedCall> calls = RecordCalls([&] { s->Update(40); }, {"PickRandom", "DrawGraphRotated"});
    ASSERT_EQ(calls.size(), 2u * 5u + 1u);  // backdrop, then two figures of four draws each
    // The pair for y is picked before the pair for x. Swapping them would make the same seed give
    // other positions. Each offset is one pick minus the next, with bounds 5 and 10, so a figure
    // can move further up or left than down or right.
    const int yOut = calls[1].result, yIn = calls[2].result, xOut = calls[3].result, xIn = calls[4].result;
    EXPECT_EQ(calls[1].args[0], 5);
    EXPECT_EQ(calls[2].args[0], 10);
    EXPECT_EQ(calls[5].op, "DrawGraphRotated");
    EXPECT_EQ(calls[5].args[0], 100 + xOut - xIn);
    EXPECT_EQ(calls[5].args[1], 80 + yOut - yIn);
    auto late = SpellFrame(*s, 115);
    EXPECT_NE(std::find(late.begin(), late.end(), Stretch(320 - 125, 140, 320 + 125, 378, "g3")), late.end());
}

TEST(Sunflare, VeilFadesIntoARedGlowAndOnlyTheListedRecordsStart) {
    SkillRig r;
    auto s = r.Make(21);
    for (int f = 0; f < 85; ++f) s->Update(f);
    auto calls = SpellFrame(*s, 85);
    const std::vector<std::string> glow = {Blend(1, 68),    Screen("black", 1), Add(40),
                                           Tint(255, 0, 0), Screen("gray", 1),  Tint(255, 255, 255)};
    // Just the first six calls are compared: the black veil, the gray screen in red, and the
    // neutral tint that has to follow before anything else is drawn.
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 6), glow);
    for (int f = 86; f <= 180; ++f) s->Update(f);
    for (int i = 0; i < 200; ++i) {
        // Sparks 0 to 7 and 28 to 43 start, 24 in all, and the records between them stay empty.
        // Rings use records 3 to 24 of their own table at 2000, so its first three are empty too.
        const bool started = i < 8 || (i >= 28 && i <= 43);
        EXPECT_EQ(s->work[1000 + 4 * i] > 0, started) << "spark " << i;
    }
    for (int k = 0; k < 25; ++k) EXPECT_EQ(s->work[2000 + 4 * k] > 0, k >= 3) << "ring " << k;
}

TEST(Maelstrom, ThreeWhirlpoolsFillTheDropletPool) {
    SkillRig r;
    SetRandomSeed(2);
    auto s = r.Make(22);
    for (int f = 0; f <= 90; ++f) s->Update(f);
    // The last 120 droplets belong to the whirlpool around x = 530. They start between 60 to its
    // left and 30 to its right, and the 13 on either side allows for the one move they have
    // already made.
    for (int i = 240; i < 360; ++i) {
        EXPECT_GE(s->work[5 * i + 1], 530 - 60 - 13) << i;  // started this frame, moved once
        EXPECT_LE(s->work[5 * i + 1], 530 + 30 + 13) << i;
    }
    for (int i = 0; i < 240; ++i) EXPECT_NE(s->work[5 * i + 4], 0) << i;  // earlier ones are falling
    auto calls = SpellFrame(*s, 91);
    const std::vector<std::string> columns = {Add(255), Stretch(440, 270 - 120, 620, 270, "g2"), None()};
    EXPECT_NE(std::search(calls.begin(), calls.end(), columns.begin(), columns.end()), calls.end());
}

TEST(GaleWall, BandsStreaksAndPuffsInUseByTheEnd) {
    SkillRig r;
    auto s = r.Make(23);
    for (int f = 0; f <= 120; ++f) s->Update(f);
    // Three tables share the work array: bands of six numbers from 0, streaks of three from 3000
    // and puffs of four from 8000. The 91 bands and 273 streaks fit one band and three streaks for
    // each frame from 30 to 120.
    for (int k = 0; k < 200; ++k) EXPECT_EQ(s->work[6 * k] > 0, k <= 90) << k;
    for (int j = 0; j < 600; ++j) EXPECT_EQ(s->work[3000 + 3 * j] > 0, j <= 272) << j;
    for (int p = 0; p < 100; ++p) EXPECT_EQ(s->work[8000 + 4 * p] > 0, p <= 38) << p;
    EXPECT_EQ(s->work[8000 + 4 * 12 + 2], 4 + 12 / 2);
    EXPECT_EQ(s->work[8000 + 4 * 13 + 3], 400);
}

TEST(GreenVortex, SizesAreWholeNumberQuotientsSoANewVortexIsAPoint) {
    SkillRig r;
    auto s = r.Make(24);
    for (int f = 0; f < 50; ++f) s->Update(f);
    auto warped = Only(SpellFrame(*s, 50), "DrawGraphWarped");
    ASSERT_EQ(warped.size(), 2u);
    // A vortex drawn on its first frame has size 0 because the quotient is still a whole-number
    // zero, so all four corners fall on (320, 260).
    EXPECT_EQ(warped[0], "DrawGraphWarped(320, 260, 320, 260, 320, 260, 320, 260, g1, 1)");
    for (int f = 51; f <= 150; ++f) s->Update(f);
    for (int k = 9; k < 20; ++k) EXPECT_EQ(s->work[4 * k], 0);
}

TEST(PureTheory, PillarStreamsCircleHalfATurnApart) {
    SkillRig r;
    auto s = r.Make(25);
    EXPECT_EQ(SpellFrame(*s, 20), (std::vector<std::string>{Play(1)}));
    for (int f = 21; f <= 30; ++f) s->Update(f);
    EXPECT_EQ(s->work[1], 300);
    EXPECT_EQ(s->work[2], 150 - 26);
    EXPECT_EQ(s->work[2400 + 1], 300 + 6);
    EXPECT_EQ(s->work[2400 + 2], 150 + 42);
    EXPECT_EQ(s->work[9999], 1);
    EXPECT_EQ(s->work[9998], 12);
    for (int f = 31; f <= 100; ++f) s->Update(f);
    // The counter wraps at 21. One step every third frame from 30 to 99 makes 24 steps, which
    // leaves 3.
    EXPECT_EQ(s->work[9999], 24 % 21);
}

TEST(ElevenBlades, OnlyTheFirstElevenBladeRecordsStart) {
    SkillRig r;
    auto s = r.Make(26);
    for (int f = 0; f <= 90; ++f) s->Update(f);
    // Records 0 to 10 are in use after the last frame; 11 to 19 must never have been started.
    for (int c = 0; c < 20; ++c) EXPECT_EQ(s->work[4 * c] > 0, c <= 10) << c;
}

TEST(FlameDance, GlowRisesThenFallsAndTwoFlamesAreUpsideDown) {
    SkillRig r;
    auto s = r.Make(27);
    auto at99 = SpellFrame(*s, 99);
    EXPECT_NE(std::find(at99.begin(), at99.end(), Add(138)), at99.end());
    auto at40 = SpellFrame(*s, 40);
    // The flame started at 36: y1 = 220 + 16 below y2 = 150 - 24.
    EXPECT_NE(std::find(at40.begin(), at40.end(), Stretch(4 * 40 - 244, 236, 110 + 40, 126, "g0")),
              at40.end());
    auto at110 = SpellFrame(*s, 110);
    // These are the last five calls of the frame. Comparing through reverse iterators lines both
    // lists up at their ends, whatever number of flames was drawn before. The glow, 138 at frame
    // 99, is down to 0 here.
    const std::vector<std::string> glow = {Add(0), Tint(255, 0, 0), Screen("gray", 0), Tint(255, 255, 255),
                                           None()};
    EXPECT_TRUE(std::equal(glow.rbegin(), glow.rend(), at110.rbegin()));
}

TEST(Featherstep, ArmsTurnAboutTheCastersCard) {
    SkillRig r;
    // Slot 3 places the centre at 3 * 114 + 242 = 584. The arm looked for is the second one, half
    // a turn (3.14) ahead of the first.
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(28);
    auto calls = SpellFrame(*s, 30);
    EXPECT_NE(std::find(calls.begin(), calls.end(), About(584, 406, 100, 100, 2, 0.157 * 30 + 3.14, "g0")),
              calls.end());
}

TEST(Featherstep, ArmsOpenShrinkAndGrowBackUnderThreeRings) {
    SkillRig r;
    r.rig.battle.targetSlot = 3;
    auto s = r.Make(28);
    // Before 30 only the blend is put back.
    for (int f = 0; f < 30; ++f) EXPECT_EQ(SpellFrame(*s, f), std::vector<std::string>{None()}) << f;
    // Both arms share the scale `w` and turn by 0.157 per frame, about 9 degrees, half a turn
    // apart. The blend is set once for the pair, so it appears once.
    auto arms = [](double w, int f) {
        return std::vector<std::string>{Add(255), About(584, 406, 100, 100, w, 0.157 * f, "g0"),
                                        About(584, 406, 100, 100, w, 0.157 * f + 3.14, "g0")};
    };
    auto ring = [](double k) { return std::vector<std::string>{Add(255), Rot(584, 406, k, 0, "g1")}; };
    EXPECT_EQ(SpellFrame(*s, 30), Join({Veil(13), arms(2, 30), {None(), Play(0)}}));
    for (int f = 31; f < 95; ++f) s->Update(f);
    // The arms shrink by 0.03 per frame from 2 down to 2 - 0.03 * 65 = 0.05 at frame 95. From 96
    // they grow again by 0.06 per frame, together with the first ring. At 130 the rings have ages
    // 35, 31 and 27, so they started four frames apart.
    EXPECT_EQ(SpellFrame(*s, 95), Join({Veil(128), arms(2 - 0.03 * 65, 95), {None()}}));
    EXPECT_EQ(SpellFrame(*s, 96),
              Join({Veil(128), ring(0.06 * 1), arms(0.06 * 1, 96), {None(), Play(1), Play(2)}}));
    for (int f = 97; f < 130; ++f) s->Update(f);
    EXPECT_EQ(
        SpellFrame(*s, 130),
        Join({Veil(128), ring(0.06 * 35), ring(0.06 * 31), ring(0.06 * 27), arms(0.06 * 35, 130), {None()}}));
    EXPECT_EQ(s->Update(131), 0);
}

TEST(RecklessEdge, TheCueWithoutASoundPlaysNothing) {
    SkillRig r;
    auto s = r.Make(29);
    auto banner = SpellFrame(*s, 20);  // the banner's frames draw nothing; sound 1 sounds under it
    EXPECT_EQ(Only(banner, "PlaySoundHandle"), (std::vector<std::string>{Play(1)}));
    EXPECT_TRUE(Only(banner, "DrawGraphRotated").empty());
    for (int f = 21; f < 30; ++f) s->Update(f);
    EXPECT_EQ(Only(SpellFrame(*s, 30), "PlaySoundHandle"), (std::vector<std::string>{Play(0)}));
    for (int f = 31; f <= 70; ++f) s->Update(f);
    // Spark records have six numbers each, so this is the first number of record 31.
    EXPECT_EQ(s->work[6 * 31], 0);  // sparks only in records 0..30
}

TEST(RecklessEdge, LastFrameDrawsSevenFadingRingsThenTheSparksOfTheirRecords) {
    SkillRig r;
    r.rig.battle.targetSlot = 3;
    SetRandomSeed(4);
    auto s = r.Make(29);
    for (int f = 0; f < 70; ++f) s->Update(f);
    std::vector<std::string> want = Join({Veil(128), {Tint(255, 180, 180)}});
    // Seven rings start on frames 30, 34 and so on to 54. On frame 70 their alphas run from 255 -
    // 20 * 40 = -545 to 255 - 20 * 16 = -65, and the draws are still expected with these values.
    for (int start = 30; start <= 54; start += 4) {
        want.push_back(Add(255 - 20 * (70 - start)));
        want.push_back(Rot(584, 406, 0.2 * (70 - start) + 0.5, 0, "g0"));
    }
    want.push_back(None());
    want.push_back(Tint(255, 255, 255));
    // Sparks as their records stand before the frame (x, y, rise, stretch, width after the state).
    for (int k = 0; k < 50; ++k) {
        // The records are read directly from the work table, so this loop has to run before frame
        // 70 is played, which would change them. A state below 1 marks a record not in use.
        const int32_t* p = &s->work[6 * k];
        if (p[0] < 1) continue;
        want.push_back(Add(255 - 15 * p[0]));
        want.push_back(Stretch(p[1], p[2] - p[4] * p[0], p[1] + p[5], p[2] - p[3] * p[0], "g1"));
    }
    want.push_back(None());
    EXPECT_EQ(SpellFrame(*s, 70), want);
}

// ---- Every skill: drawing state, cut-short path ----

constexpr int kIds[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 16,
                        17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29};

TEST(SkillsOfMembers0To2, EveryFrameLeavesBlendNoneAndNeutralTint) {
    SkillRig r;
    for (int id : kIds) {
        auto s = r.MakeUndrawn(id);
        // Frame 280 lies beyond the longest last frame in the rows, 270 for skill 3, so frames
        // after a skill's end are covered as well.
        for (int f = 0; f <= 280; ++f) {
            auto calls = RecordCalls([&] { s->Update(f); }, {"SetBlendMode", "SetDrawTint"});
            // A frame without any blend or tint call passes, since it leaves the state as the
            // frame before did. The last call of each kind decides, so a skill may change both
            // freely within a frame.
            std::string lastBlend = "none", lastTint = "neutral";
            for (const RecordedCall& c : calls) {
                if (c.op == "SetBlendMode") lastBlend = c.args[0] == 0 ? "none" : "set";
                if (c.op == "SetDrawTint")
                    lastTint =
                        (c.args[0] == 255 && c.args[1] == 255 && c.args[2] == 255) ? "neutral" : "tinted";
            }
            ASSERT_EQ(lastBlend, "none") << id << " frame " << f;
            ASSERT_EQ(lastTint, "neutral") << id << " frame " << f;
        }
    }
}

TEST(SkillsOfMembers0To2, CutShortPathReachesTheSameStateAndDraws) {
    for (int id : kIds) {
        // Each run has its own battle and party, so the buffs written by one cannot reach the
        // other. The rigs nest: the second remembers the game directory as its old one, and being
        // destroyed first, it returns there before the first restores the original.
        SkillRig played;
        SkillRig skipped;
        // Skill 9 takes its cost and damage scale from the sp, so both casters need the same
        // amount: 300 gives a cost of 300 and, by the rule checked above, a scale of 84 + 30 =
        // 114.
        played.rig.party->chara[0]->sp = 300;
        skipped.rig.party->chara[0]->sp = 300;
        SetRandomSeed(42);
        auto a = played.Make(id);
        // DriveSpellFrame can move this counter itself: in the cut-short run it carries it on to
        // the last frame within one call. That is why the counter is compared after the loop.
        int32_t frame = 0;
        while (!DriveSpellFrame(*a, frame, 1)) ++frame;
        const int playedEnd = frame;
        // Reseeding before the second skill is built gives both runs the same sequence of picks
        // from the start.
        SetRandomSeed(42);
        auto b = skipped.Make(id);
        frame = 0;
        while (!DriveSpellFrame(*b, frame, 0)) ++frame;
        EXPECT_EQ(frame, playedEnd) << id;
        // The whole buff table is compared byte by byte. The work tables are left out of the
        // comparison, because they may differ for the reason given below.
        EXPECT_EQ(std::memcmp(played.rig.battle.partyBuff, skipped.rig.battle.partyBuff,
                              sizeof played.rig.battle.partyBuff),
                  0);
        // Frame 30 runs twice when cut short; the records it starts a second time are the only difference.
        EXPECT_EQ(a->spCost, b->spCost);
        EXPECT_EQ(a->damageScale, b->damageScale);
    }
}

}  // namespace
