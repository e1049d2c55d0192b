/*
 * Runs enemy skills in a prepared battle and turns what a frame does into text that can be
 * compared with expected text. SpellFrame records one Update and names its image and sound
 * handles, while the builders write the same format by hand, so both sides must spell a call
 * identically. The Expect functions check a skill's parameters, handles, closing state and ending
 * on top of this. Update changes the skill's own state, so frames that depend on earlier ones are
 * run in order on one copy.
 */
#include "support/enemy_skill_rig.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "battle/enemy_spell_frame.h"
#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "party/chara.h"
#include "party/party.h"

namespace {

// Operations missing from this list never appear in SpellFrame's result. PickRandom is left out on
// purpose: DrawsOf records it separately.
const std::vector<std::string> kDrawOps = {"SetBlendMode",     "SetDrawTint",           "DrawGraphAt",
                                           "DrawGraphRotated", "DrawGraphRotatedAbout", "DrawGraphStretched",
                                           "DrawGraphWarped",  "PlaySoundHandle",       "DrawLineSegment"};

// The three screens are matched before the skill's own slots, and the lowest slot wins if two hold
// the same handle. An unknown handle keeps its number, so 57 would read "?57" in a failure
// message.
std::string GraphName(const CSpell& s, double handle) {
    if (handle == EnemySkillRig::kBlack) return "black";
    if (handle == EnemySkillRig::kWhite) return "white";
    if (handle == EnemySkillRig::kGray) return "gray";
    for (int i = 0; i <= s.lastGraph; ++i) {
        if (s.graph[i] == handle) return "g" + std::to_string(i);
    }
    return "?" + Num(handle);
}

std::string SoundName(const CSpell& s, double handle) {
    for (int j = 0; j <= s.lastSound; ++j) {
        if (s.sound[j] == handle) return "s" + std::to_string(j);
    }
    return "?";
}

// Position of the image handle among the call's arguments, counted from 0: a rotated draw has x,
// y, scale and angle first, hence 4, and a warped one has eight coordinates first, hence 8. The -1
// for other operations matches no index in Named, so their arguments are printed as numbers.
int GraphArgument(const std::string& op) {
    if (op == "DrawGraphAt") return 2;
    if (op == "DrawGraphRotated" || op == "DrawGraphStretched") return 4;
    if (op == "DrawGraphRotatedAbout") return 6;
    if (op == "DrawGraphWarped") return 8;
    return -1;
}

std::string Named(const CSpell& s, const RecordedCall& c) {
    const int graphArg = GraphArgument(c.op);
    std::string out = c.op + "(";
    for (size_t i = 0; i < c.args.size(); ++i) {
        if (i > 0) out += ", ";
        if (static_cast<int>(i) == graphArg) {
            out += GraphName(s, c.args[i]);
        } else if (c.op == "PlaySoundHandle" && i == 0) {
            out += SoundName(s, c.args[i]);
        } else {
            out += Num(c.args[i]);
        }
    }
    return out + ")";
}

}  // namespace

// The working directory belongs to the whole process, so the old one is stored before it is
// changed and the destructor puts it back.
EnemySkillRig::EnemySkillRig() : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(GAME_DATA_DIR);
    system = std::make_unique<CSystem>();
    // These replace whatever handles the constructor set, so GraphName can recognise the screens.
    system->blackScreenImage = kBlack;
    system->whiteScreenImage = kWhite;
    system->grayScreenImage = kGray;
    rig.battle.system = system.get();
    rig.battle.actorSide = BattleSide::enemy;
    rig.battle.actorSlot = 2;
    rig.battle.targetSlot = 1;
    rig.battle.enemyPos[0] = {120, 160};
    rig.battle.enemyPos[1] = {250, 150};
    rig.battle.enemyPos[2] = {380, 140};
    rig.battle.enemyPos[3] = {510, 170};
}

EnemySkillRig::~EnemySkillRig() {
    // system is declared after rig and therefore destroyed first; clearing the pointer keeps the
    // battle from holding a dead one while rig is torn down.
    rig.battle.system = nullptr;
    std::filesystem::current_path(previous);
}

std::unique_ptr<CSpell> EnemySkillRig::Make(int id) {
    return std::unique_ptr<CSpell>(MakeSpell(id, &rig.battle));
}

std::vector<std::string> SpellFrame(CSpell& s, int f) {
    std::vector<std::string> out;
    for (const RecordedCall& c : RecordCalls([&] { s.Update(f); }, kDrawOps)) out.push_back(Named(s, c));
    return out;
}

// Seventeen significant digits tell any two different doubles apart, so comparing text is as
// strict as comparing values. Whole numbers stay short (255 gives "255"), but 0.1 gives
// "0.10000000000000001", so expected text should come from here and not be typed by hand.
std::string Num(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17g", v);
    return buf;
}
std::string Blend(int mode, int p) {
    return "SetBlendMode(" + Num(mode) + ", " + Num(p) + ")";
}
std::string Add(int p) {
    return Blend(2, p);
}
std::string None() {
    return Blend(0, 0);
}
// The closing 1 and 0 are fixed, so a call that passes other values there will not match; About
// does the same.
std::string Rot(int x, int y, double k, double a, const std::string& g) {
    return "DrawGraphRotated(" + Num(x) + ", " + Num(y) + ", " + Num(k) + ", " + Num(a) + ", " + g +
           ", 1, 0)";
}
std::string About(int x, int y, int cx, int cy, double k, double a, const std::string& g) {
    return "DrawGraphRotatedAbout(" + Num(x) + ", " + Num(y) + ", " + Num(cx) + ", " + Num(cy) + ", " +
           Num(k) + ", " + Num(a) + ", " + g + ", 1, 0)";
}
std::string AtXY(int x, int y, const std::string& g, int transparent) {
    return "DrawGraphAt(" + Num(x) + ", " + Num(y) + ", " + g + ", " + Num(transparent) + ")";
}
std::string Screen(const std::string& g, int transparent) {
    return AtXY(0, 0, g, transparent);
}
std::string Stretch(int x1, int y1, int x2, int y2, const std::string& g) {
    return "DrawGraphStretched(" + Num(x1) + ", " + Num(y1) + ", " + Num(x2) + ", " + Num(y2) + ", " + g +
           ", 1)";
}
std::string Play(int i) {
    return "PlaySoundHandle(s" + std::to_string(i) + ", 1, 1)";
}
std::string Tint(int r, int g, int b) {
    return "SetDrawTint(" + Num(r) + ", " + Num(g) + ", " + Num(b) + ")";
}
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}
std::vector<std::string> Only(const std::vector<std::string>& calls, const std::string& op) {
    std::vector<std::string> out;
    for (const std::string& c : calls) {
        // The bracket is part of the prefix, so asking for DrawGraphRotated does not also return
        // DrawGraphRotatedAbout.
        if (c.rfind(op + "(", 0) == 0) out.push_back(c);
    }
    return out;
}

int RunToEnd(CSpell& s, int showAnimation) {
    for (int32_t f = 0; f < 1000; ++f) {
        // A copy is passed because DriveSpellFrame can move the frame on. The moved value is what
        // gets returned: a skill cut short at f = 30 reports the frame it jumped to, not 30.
        int32_t frame = f;
        if (DriveSpellFrame(s, frame, showAnimation)) return frame;
    }
    return -1;
}

// lastGraph and lastSound are last indices, so a count of 3 means 2 and a count of 0 means -1,
// apart from the sound exception below.
void ExpectHandles(const CSpell& s, int id, int graphs, int sounds) {
    EXPECT_EQ(s.lastGraph + 1, graphs) << id;
    // From 400 on, a skill that loads no sound still owns sound slot 0, left empty.
    EXPECT_EQ(s.lastSound, sounds == 0 && id >= 400 ? 0 : sounds - 1) << id;
    for (int i = 0; i <= s.lastGraph; ++i) EXPECT_GT(s.graph[i], 0) << id << " graph " << i;
    for (int i = 0; i < sounds; ++i) EXPECT_GT(s.sound[i], 0) << id << " sound " << i;
    // Has work to do only when slot 0 is owned but empty; otherwise lastSound is below sounds and
    // the loop is skipped.
    for (int i = sounds; i <= s.lastSound; ++i) EXPECT_EQ(s.sound[i], -1) << id << " sound " << i;
    for (int i = s.lastGraph + 1; i < CSpell::kMaxGraphs; ++i) EXPECT_EQ(s.graph[i], -1) << id;
    for (int i = s.lastSound + 1; i < CSpell::kMaxSounds; ++i) EXPECT_EQ(s.sound[i], -1) << id;
    // Fatal, so one dirty work area gives one failure and not one for each cell.
    for (int i = 0; i < CSpell::kWorkSize; ++i) ASSERT_EQ(s.work[i], 0) << id;
}

void ExpectEveryFrameLeavesReset(EnemySkillRig& r, int id, int last, const std::vector<std::string>& resets,
                                 const FrameCheck& also) {
    // One copy runs through all the frames in order, so each frame sees the state left by those
    // before it.
    auto s = r.Make(id);
    for (int f = 0; f <= last; ++f) {
        const std::vector<std::string> calls = SpellFrame(*s, f);
        const std::vector<std::string> blends = Only(calls, "SetBlendMode");
        const std::vector<std::string> tints = Only(calls, "SetDrawTint");
        // Only the last blend call counts, and a frame that sets no blend passes. The tint is
        // treated the same way.
        if (!blends.empty()) {
            const bool reset = std::find(resets.begin(), resets.end(), blends.back()) != resets.end();
            EXPECT_TRUE(reset) << id << " frame " << f << ": " << blends.back();
        }
        if (!tints.empty()) {
            EXPECT_EQ(tints.back(), Tint(255, 255, 255)) << id << " frame " << f;
        }
        // The default FrameCheck is empty and tests false; calling it would throw.
        if (also) also(f, calls);
    }
}

void ExpectCutShortEndsOn(EnemySkillRig& r, int id, int last) {
    auto s = r.Make(id);
    for (int32_t f = 0; f < 30; ++f) {
        int32_t frame = f;
        EXPECT_FALSE(DriveSpellFrame(*s, frame, 0)) << id;
    }
    int32_t frame = 30;
    EXPECT_TRUE(DriveSpellFrame(*s, frame, 0)) << id;
    EXPECT_EQ(frame, last) << id;
}

void ExpectEmptyTargetLeavesSp(int id, int showAnimation, int last) {
    EnemySkillRig r;
    // The 255 in the second place leaves front slot 1 empty, which is the slot targeted below. A
    // local rig is used because the front row and SP are changed.
    r.rig.SetFront(4, 255, 9, 12);
    r.rig.battle.targetSlot = 1;
    for (int k = 0; k < 40; ++k) r.rig.party->chara[k]->sp = 70;
    auto s = r.Make(id);
    EXPECT_EQ(RunToEnd(*s, showAnimation), last) << id;
    for (int k = 0; k < 40; ++k) EXPECT_EQ(r.rig.party->chara[k]->sp, 70) << id << " member " << k;
}

namespace {

// The two arrays are matched by position, so a new column must go into both at the same place and
// the count of 14 must grow. The fixed 0 is the SP cost, which a row does not carry.
void ExpectRowParameters(const CSpell& s, const EnemySkillRow& row) {
    const int got[] = {s.targetSide,      s.scope,       s.spCost,      s.atkRate,     s.magRate,
                       s.defRate,         s.mndRate,     s.attackScale, s.damageScale, s.hitValue,
                       s.hasAfterEffects, s.deathChance, s.element,     s.gaugeAfter};
    const int want[] = {row.targetSide, row.scope,           0,
                        row.atkRate,    row.magRate,         row.defRate,
                        row.mndRate,    row.attackScale,     row.damageScale,
                        row.hitValue,   row.hasAfterEffects, row.deathChance,
                        row.element,    row.gaugeAfter};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(got[i], want[i]) << "skill " << row.id << " column " << i;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(s.ailment[i], row.ailment[i]) << row.id;
    for (int i = 0; i < 12; ++i) EXPECT_EQ(s.statMod[i], i < 6 ? row.statMod[i] : 0) << row.id;
}

}  // namespace

void ExpectEnemySkillRow(EnemySkillRig& r, const EnemySkillRow& row, bool whole) {
    auto s = r.Make(row.id);
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(IsStandInSpell(s.get())) << row.id;
    ExpectRowParameters(*s, row);
    EXPECT_STREQ(s->name, EnemySkillName(row.id));
    EXPECT_STRNE(s->name, "") << row.id;
    // Handles are checked before the first Update, since running a frame may write to the work
    // area that must still be zero.
    if (whole) ExpectHandles(*s, row.id, row.graphs, row.sounds);
    // The neighbours on both sides must return 0, so a skill that ends on any frame from last
    // onwards fails at last + 1.
    EXPECT_EQ(s->Update(row.last - 1), 0) << row.id;
    EXPECT_EQ(s->Update(row.last + 1), 0) << row.id;
    EXPECT_EQ(s->Update(row.last), 1) << row.id;
}

std::vector<std::string> Veil(int alpha) {
    return {Blend(1, alpha), Screen("black", 1), None()};
}

// The length of xy is not checked; eight values are needed for the text to match a real call.
std::string Warped(const std::vector<int>& xy, const std::string& g) {
    std::string out = "DrawGraphWarped(";
    for (int v : xy) out += Num(v) + ", ";
    return out + g + ", 1)";
}

// The age is the first cell of each record: base 10, stride 4 and count 3 read cells 10, 14 and
// 18. The caller must keep these inside the work area.
int LiveCount(const CSpell& s, int base, int stride, int count) {
    int live = 0;
    for (int i = 0; i < count; ++i) live += s.work[base + stride * i] >= 1 ? 1 : 0;
    return live;
}

Draws DrawsOf(CSpell& s, int f) {
    Draws d;
    for (const RecordedCall& c : RecordCalls([&] { s.Update(f); }, {"PickRandom"})) {
        d.bounds.push_back(static_cast<int>(c.args[0]));
        d.values.push_back(c.result);
    }
    return d;
}

// Reading the draws and reading the calls each use up a run of frame f, so each gets its own copy.
// Both are made before seeding, so randomness used in making them cannot shift the sequence, and
// the seed is set again before the second run so that both see the same draws.
SeededFrame SeededFrameOf(EnemySkillRig& r, int id, int f, uint32_t seed) {
    SeededFrame out;
    auto a = r.Make(id);
    auto b = r.Make(id);
    SetRandomSeed(seed);
    for (int k = 0; k < f; ++k) a->Update(k);
    out.draws = DrawsOf(*a, f);
    SetRandomSeed(seed);
    for (int k = 0; k < f; ++k) b->Update(k);
    out.calls = SpellFrame(*b, f);
    return out;
}
