// Key frames of the skills of members 3 to 5 (16 to 27): every call of a frame, in order, written from
// each skill's timeline. Where random draws shape a frame, the draws are read back in the order they
// happened and each one's bound is checked, so the tables also pin the order of the draws.
// The target is enemy slot 1 at (300, 200); the caster stands in front slot 2, card anchor (470, 406).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "battle/factories.h"
#include "battle/spell_frame.h"
#include "platform/platform.h"
#include "support/open_places.h"
#include "support/skill_angles.h"
#include "support/skill_frames.h"
#include "support/worked_numbers.h"

namespace {

constexpr int kCardX = 114 * 2 + 242;
constexpr int kCardY = 406;

class KeyFrames3To5 : public SkillKeyFrames {
  protected:
    KeyFrames3To5() : SkillKeyFrames(2) {}
};

// The random draws of some frames, handed out in the order they happened; each hand-out checks the
// bound the timeline gives for that draw.
class Dice {
  public:
    void Add(const std::vector<RecordedCall>& calls) {
        for (const RecordedCall& c : calls) {
            if (c.op == "PickRandom") draws_.push_back({int(c.args[0]), c.result});
        }
    }
    int Roll(int max) {
        if (at_ >= draws_.size()) {
            ADD_FAILURE() << "draw " << at_ << " (bound " << max << ") never happened";
            return 0;
        }
        EXPECT_EQ(draws_[at_].first, max) << "bound of draw " << at_;
        return draws_[at_++].second;
    }
    // A magnitude drawn with `max`, then a sign drawn as PickRandom(1) = 1 meaning negative.
    int Signed(int max, int plus = 0) {
        const int v = Roll(max) + plus;
        return Roll(1) == 1 ? -v : v;
    }
    bool Spent() const { return at_ == draws_.size(); }

  private:
    std::vector<std::pair<int, int>> draws_;
    size_t at_ = 0;
};

// One recorded frame: its animation calls, and its random draws fed to `dice`; `returned` takes what
// Update gave back.
std::vector<RecordedCall> Record(CSpell& s, int frame, Dice& dice, int* returned = nullptr) {
    int result = 0;
    const std::vector<RecordedCall> all = RecordCalls([&] { result = s.Update(frame); });
    if (returned != nullptr) *returned = result;
    dice.Add(all);
    std::vector<RecordedCall> drawn;
    for (const RecordedCall& c : all) {
        for (const std::string& op : AnimationOps()) {
            if (c.op == op) drawn.push_back(c);
        }
    }
    return drawn;
}

// Runs frames from..to, feeding their random draws to `dice`.
void RunRolled(CSpell& s, int from, int to, Dice& dice) {
    dice.Add(RecordCalls([&] { RunFrames(s, from, to); }, {"PickRandom"}));
}

Want Warped(float a, float sx, float sy, float x, float y, float h, double g) {
    return WarpedSquare(g, h, x, y, a, sx, sy);
}

void Append(std::vector<Want>& to, const std::vector<Want>& more) {
    to.insert(to.end(), more.begin(), more.end());
}

// ---- 16: a burst of blades around the caster ----

struct Blade16 {
    int x, y, ang, speed, spin;
};

Blade16 StartBlade16(Dice& dice) {
    Blade16 b{kCardX, kCardY, 0, 0, 0};
    b.ang = dice.Roll(360);
    b.speed = dice.Roll(16) + 16;
    b.spin = dice.Signed(2);
    return b;
}

std::vector<Want> Halo16(int f) {
    const int g = f - 60;
    const double a = 0.2 * f;
    return {Add(255 - 8 * g), Spin(kCardX, kCardY, 0.5 + 0.02 * g, a, G(3)),
            Add(255 - 6 * g), Spin(kCardX, kCardY, 0.5 + 0.04 * g, a, G(3)),
            Add(255 - 4 * g), Spin(kCardX, kCardY, 0.5 + 0.07 * g, a, G(3)),
            Add(255),         Spin(kCardX, kCardY, 0.5 + 0.1 * g, a, G(3)),
            Add(255),         Spin(kCardX, kCardY, 0.5 + 0.14 * g, a, G(3))};
}

// The sparks of frame 60, each drawn at a fade of 24 x (life - age) and age steps of its speed (1 to 9
// px on each axis) from the caster's card. Every one lies within five steps of the card at a fade of
// whole 24ths from 24 x (12 - 5) to 24 x 32; two are worked by hand.
void ExpectSparks16(const CSpell& s, const std::vector<RecordedCall>& got,
                    const std::vector<std::vector<int>>& draws) {
    std::vector<std::pair<double, const RecordedCall*>> sparks;  // fade, draw
    for (size_t i = 1; i < got.size(); ++i) {
        if (got[i].op == "DrawGraphAt" && got[i].args[2] == s.graph[1])
            sparks.push_back({got[i - 1].args[1], &got[i]});
    }
    ASSERT_EQ(sparks.size(), 40u);
    for (size_t i = 0; i < 40; ++i) {
        const double fade = sparks[i].first;
        const RecordedCall& at = *sparks[i].second;
        EXPECT_TRUE(std::abs(at.args[0] - kCardX) <= 45 && std::abs(at.args[1] - kCardY) <= 45) << i;
        EXPECT_TRUE(fade >= 168 && fade <= 768 && int(fade) % 24 == 0) << i;
    }
    // Spark 0 draws age 1, x speed 5 + 1 = 6 kept, y speed 5 + 1 = 6 turned negative, life 13 + 12: fade
    // 24 x (25 - 1) = 576 at (470 + 6, 406 - 6) = (476, 400). Spark 1 draws age 5, 5 1, 0 0, life 6 + 12:
    // fade 24 x 13 = 312 at (470 - 5 x 6, 406 + 5 x 1) = (440, 411).
    EXPECT_EQ(draws[0], (std::vector<int>{1, 5, 0, 5, 1, 13}));
    EXPECT_EQ(draws[1], (std::vector<int>{5, 5, 1, 0, 0, 6}));
    EXPECT_EQ((std::vector<double>{sparks[0].first, sparks[0].second->args[0], sparks[0].second->args[1]}),
              (std::vector<double>{576, 476, 400}));
    EXPECT_EQ((std::vector<double>{sparks[1].first, sparks[1].second->args[0], sparks[1].second->args[1]}),
              (std::vector<double>{312, 440, 411}));
}

TEST_F(KeyFrames3To5, FlashBurstGathersItsHaloThenBurstsOnSixtyAndEndsWithTheLastBlades) {
    CSpell& s = Make(16);
    Dice dice;
    RunFrames(s, 0, 29);
    ExpectCalls(
        s, 30, Record(s, 30, dice),
        {Alpha(17), Screen(kBlack, 1), None(), Add(8), Spin(kCardX, kCardY, 0.7, 6, G(3)), Play(0), None()});
    RunFrames(s, 31, 49);
    ExpectCalls(s, 50, Record(s, 50, dice),
                Join(VeilCalls(170), {Add(168), Spin(kCardX, kCardY, 0.5, 10, G(3)), None()}));
    RunFrames(s, 51, 59);

    const std::vector<RecordedCall> f60 = Record(s, 60, dice);
    std::vector<Want> want = VeilCalls(170);
    Append(want, {Add(255), Spin(kCardX, kCardY, 1, 0, G(0)), None()});
    Append(want, Halo16(60));
    // The forty sparks' fades and places are left open, pinned below.
    std::vector<std::vector<int>> sparkDraws;
    for (int i = 0; i < 40; ++i) {
        sparkDraws.emplace_back();
        for (int bound : {5, 8, 1, 8, 1, 20}) sparkDraws.back().push_back(dice.Roll(bound));
        Append(want, {Add(kOpen), {"DrawGraphAt", {kOpen, kOpen, G(1), 1}}, None()});
    }
    std::vector<Blade16> blades;
    for (int i = 0; i < 8; ++i) blades.push_back(StartBlade16(dice));
    for (const Blade16& b : blades) Append(want, {Add(255), Spin(b.x, b.y, 1, b.ang * kOneDegree, G(2))});
    Append(want, {Add(200), Screen(kWhite, 1), Play(1), Play(2), Play(3), Play(4), None()});
    ExpectCallsFilled(s, 60, f60, want);
    EXPECT_TRUE(dice.Spent());
    ExpectSparks16(s, f60, sparkDraws);

    // Frames 61 to 89 start eight blades each; on 124 only those of 85 to 89 (records 200 to 239) are
    // young enough to draw, at ages 40 down to 36.
    RunRolled(s, 61, 89, dice);
    for (int f = 61; f <= 89; ++f) {
        for (int i = 0; i < 8; ++i) blades.push_back(StartBlade16(dice));
    }
    EXPECT_TRUE(dice.Spent());
    RunFrames(s, 90, 123);
    want = VeilCalls(0);
    Append(want, Halo16(124));
    // Those blades as they started (angle, speed, spin, drawn under the fixture's seed) and where they
    // stand on 124 with their angle: moved after each draw by the truncated (cos, sin) x speed from the
    // card (470, 406), then turned by the spin; worked once in a scratch program. E.g. the first, 39
    // steps of 18 along 147 degrees then 148 ...: (-173, 559) at 186 degrees.
    const int drawn124[40][6] = {
        {147, 18, 1, -173, 559, 186},  {104, 18, 0, 314, 1069, 104},  {197, 23, -1, -383, 437, 158},
        {252, 18, 2, 681, -181, 330},  {122, 26, 2, -388, 719, 200},  {142, 28, 0, -388, 1069, 142},
        {349, 18, 2, 1026, 686, 427},  {273, 28, -1, 189, -598, 234}, {68, 27, -1, 1106, 1153, 30},
        {246, 18, -1, 34, -70, 208},   {51, 26, 1, 792, 1293, 89},    {175, 24, 0, -404, 482, 175},
        {331, 17, -1, 876, -45, 293},  {71, 30, -2, 1325, 979, -5},   {289, 17, 0, 660, -202, 289},
        {139, 19, 2, -174, 453, 215},  {355, 19, -1, 1085, 153, 318}, {287, 20, -2, 253, -225, 213},
        {217, 21, 0, -122, -38, 217},  {240, 18, 0, 137, -149, 240},  {283, 25, 1, 916, -358, 320},
        {328, 21, -1, 941, -163, 291}, {248, 22, 1, 418, -366, 285},  {240, 32, -2, -518, -25, 166},
        {23, 22, 2, 846, 1013, 95},    {318, 19, -2, 607, -197, 246}, {141, 27, 0, -250, 1018, 141},
        {207, 20, 1, -17, -72, 243},   {37, 17, 0, 938, 766, 37},     {321, 24, -2, 684, -351, 249},
        {164, 18, 2, -81, 218, 236},   {303, 31, -2, 430, -616, 231}, {99, 28, 0, 330, 1351, 99},
        {90, 18, 0, 470, 1001, 90},    {127, 26, -2, 428, 1238, 57},  {262, 30, -1, 49, -511, 227},
        {18, 24, 1, 1129, 862, 53},    {98, 25, 1, 124, 1169, 133},   {354, 16, -2, 852, 85, 284},
        {24, 21, 2, 820, 971, 94}};
    for (int i = 200; i < 240; ++i) {
        const Blade16& started = blades[size_t(i)];
        const int* b = drawn124[i - 200];
        EXPECT_EQ(started.ang, b[0]) << i;
        EXPECT_EQ(started.speed, b[1]) << i;
        EXPECT_EQ(started.spin, b[2]) << i;
        Append(want, {Add(255), Spin(b[3], b[4], 1, b[5] * kOneDegree, G(2))});
    }
    want.push_back(None());
    int last = 0;
    ExpectCalls(s, 124, Record(s, 124, dice, &last), want);
    EXPECT_EQ(last, 1);
    EXPECT_EQ(s.Update(125), 0);
}

// ---- 17: a volley of knives at one foe ----

struct Knife17 {
    int x, y, vx, vy, ang;
};

TEST_F(KeyFrames3To5, KnifeStormThrowsOnThirtyAimsOnEightyNineAndFliesOnNinety) {
    CSpell& s = Make(17);
    Dice dice;
    RunFrames(s, 0, 29);
    const std::vector<RecordedCall> f30 = Record(s, 30, dice);
    std::vector<Knife17> knives;
    for (int i = 0; i < 150; ++i) {
        Knife17 k{kCardX, kCardY, 0, 0, 0};
        k.vx = dice.Signed(20);
        k.vy = -dice.Roll(35) - 6;
        k.ang = dice.Roll(360);
        knives.push_back(k);
    }
    EXPECT_TRUE(dice.Spent());
    std::vector<Want> want = VeilCalls(17);
    Append(want, {Add(255), Spin(300, 200, 1, 0, G(1)), Spin(300, 200, 1, 0, G(1)), None()});
    Append(want, {Add(0), Spin(300, 200, 0.5, 0.12 * 30, G(2)), None()});
    for (const Knife17& k : knives) {
        const double turn = k.vx >= 0 ? 0.38 : -0.38;
        Append(want, {Add(255), Spin(k.x, k.y, 1, k.ang * kOneDegree + turn, G(0))});
    }
    Append(want, {Add(200), Screen(kWhite, 1), Play(0), Play(1), None()});
    ExpectCalls(s, 30, f30, want);

    // Ages 1 to 39 rise and fall, 40 to 59 hang; age 60 (frame 89) aims at the target and flies. Each
    // knife's throw (vx, vy, drawn under the fixture's seed), where it hangs after 39 steps that add vx
    // and vy and then 1 to vy, (470 + 39 vx, 406 + 39 vy + 0 + 1 + ... + 38), then its aim at (300, 200)
    // from there, in truncated degrees of pi 3.14, and its flight step of 40 along it, truncated; worked
    // once in a scratch program. E.g. the first, thrown (-7, -6), hangs at (470 - 273, 406 - 234 + 741) =
    // (197, 913): atan2(-713, 103) is -81.8 degrees, -81, and (cos, sin) x 40 = (6.3, -39.5).
    const int aims[150][7] = {{-7, -6, 197, 913, -81, 6, -39},      {-10, -17, 80, 484, -52, 24, -31},
                              {14, -26, 1016, 133, 174, -39, 4},    {-19, -19, -271, 406, -19, 37, -13},
                              {-6, -8, 236, 835, -84, 4, -39},      {-3, -32, 353, -101, 100, -6, 39},
                              {9, -40, 821, -413, 130, -25, 30},    {17, -20, 1133, 367, -168, -39, -8},
                              {-9, -31, 119, -62, 55, 22, 32},      {11, -26, 899, 133, 173, -39, 4},
                              {-3, -11, 353, 718, -95, -3, -39},    {-3, -24, 353, 211, -168, -39, -8},
                              {20, -18, 1250, 445, -165, -38, -10}, {16, -15, 1094, 562, -155, -36, -16},
                              {11, -27, 899, 94, 170, -39, 7},      {-10, -9, 80, 796, -69, 14, -37},
                              {-9, -31, 119, -62, 55, 22, 32},      {7, -19, 743, 406, -155, -36, -16},
                              {5, -22, 665, 289, -166, -38, -9},    {-5, -23, 275, 250, -63, 18, -35},
                              {15, -14, 1055, 601, -152, -35, -18}, {19, -13, 1211, 640, -154, -35, -17},
                              {-10, -38, 80, -335, 67, 15, 36},     {-19, -33, -271, -140, 30, 34, 19},
                              {-6, -26, 236, 133, 46, 27, 28},      {-20, -21, -310, 328, -11, 39, -7},
                              {19, -16, 1211, 523, -160, -37, -13}, {-18, -25, -232, 172, 3, 39, 2},
                              {-20, -25, -310, 172, 2, 39, 1},      {15, -20, 1055, 367, -167, -38, -9},
                              {-4, -17, 314, 484, -92, -1, -39},    {-5, -13, 275, 640, -86, 2, -39},
                              {-19, -39, -271, -374, 45, 28, 28},   {-12, -16, 2, 523, -47, 27, -29},
                              {-9, -39, 119, -374, 72, 12, 38},     {-18, -38, -232, -335, 45, 28, 28},
                              {-9, -6, 119, 913, -75, 10, -38},     {-15, -33, -115, -140, 39, 31, 25},
                              {-9, -10, 119, 757, -72, 12, -38},    {4, -31, 626, -62, 141, -31, 25},
                              {4, -23, 626, 250, -171, -39, -6},    {11, -12, 899, 679, -141, -31, -25},
                              {16, -34, 1094, -179, 154, -35, 17},  {8, -27, 782, 94, 167, -38, 9},
                              {-9, -23, 119, 250, -15, 38, -10},    {4, -9, 626, 796, -118, -18, -35},
                              {16, -6, 1094, 913, -138, -29, -26},  {8, -32, 782, -101, 148, -33, 21},
                              {-6, -38, 236, -335, 83, 4, 39},      {-6, -23, 236, 250, -38, 31, -24},
                              {1, -18, 509, 445, -130, -25, -30},   {-13, -31, -37, -62, 37, 31, 24},
                              {-3, -34, 353, -179, 98, -5, 39},     {-17, -15, -193, 562, -36, 32, -23},
                              {-20, -37, -310, -296, 39, 31, 25},   {-8, -15, 158, 562, -68, 15, -37},
                              {-18, -6, -232, 913, -53, 24, -31},   {3, -35, 587, -218, 124, -22, 33},
                              {-19, -10, -271, 757, -44, 28, -27},  {16, -17, 1094, 484, -160, -37, -13},
                              {8, -27, 782, 94, 167, -38, 9},       {19, -35, 1211, -218, 155, -36, 16},
                              {-8, -13, 158, 640, -72, 12, -38},    {1, -27, 509, 94, 153, -35, 18},
                              {10, -24, 860, 211, -178, -39, -1},   {15, -16, 1055, 523, -156, -36, -16},
                              {2, -19, 548, 406, -140, -30, -25},   {-10, -23, 80, 250, -12, 39, -8},
                              {10, -22, 860, 289, -171, -39, -6},   {12, -26, 938, 133, 174, -39, 4},
                              {-2, -32, 392, -101, 107, -11, 38},   {19, -28, 1211, 55, 171, -39, 6},
                              {-16, -22, -154, 289, -11, 39, -7},   {-6, -12, 236, 679, -82, 5, -39},
                              {4, -6, 626, 913, -114, -16, -36},    {-10, -12, 80, 679, -65, 16, -36},
                              {-2, -20, 392, 367, -118, -18, -35},  {0, -21, 470, 328, -143, -31, -24},
                              {-9, -40, 119, -413, 73, 11, 38},     {-19, -9, -271, 796, -46, 27, -28},
                              {-16, -20, -154, 367, -20, 37, -13},  {10, -21, 860, 328, -167, -38, -9},
                              {-3, -35, 353, -218, 97, -4, 39},     {-16, -17, -154, 484, -32, 33, -21},
                              {-13, -7, -37, 874, -63, 18, -35},    {19, -28, 1211, 55, 171, -39, 6},
                              {18, -36, 1172, -257, 152, -35, 18},  {10, -14, 860, 601, -144, -32, -23},
                              {-12, -21, 2, 328, -23, 36, -15},     {8, -8, 782, 835, -127, -24, -31},
                              {2, -19, 548, 406, -140, -30, -25},   {3, -26, 587, 133, 166, -38, 9},
                              {20, -22, 1250, 289, -174, -39, -4},  {16, -36, 1094, -257, 150, -34, 20},
                              {-16, -15, -154, 562, -38, 31, -24},  {-7, -21, 197, 328, -51, 25, -31},
                              {17, -17, 1133, 484, -161, -37, -13}, {-20, -28, -310, 55, 13, 38, 8},
                              {13, -6, 977, 913, -133, -27, -29},   {4, -17, 626, 484, -139, -30, -26},
                              {17, -19, 1133, 406, -166, -38, -9},  {-20, -38, -310, -335, 41, 30, 26},
                              {-18, -20, -232, 367, -17, 38, -11},  {7, -27, 743, 94, 166, -38, 9},
                              {8, -18, 782, 445, -153, -35, -18},   {-19, -32, -271, -101, 27, 35, 18},
                              {-11, -37, 41, -296, 62, 18, 35},     {2, -32, 548, -101, 129, -25, 31},
                              {5, -23, 665, 250, -172, -39, -5},    {-12, -9, 2, 796, -63, 18, -35},
                              {0, -19, 470, 406, -129, -25, -31},   {-12, -13, 2, 640, -55, 22, -32},
                              {-1, -40, 431, -413, 102, -8, 39},    {16, -20, 1094, 367, -168, -39, -8},
                              {5, -16, 665, 523, -138, -29, -26},   {4, -10, 626, 757, -120, -19, -34},
                              {-10, -9, 80, 796, -69, 14, -37},     {11, -39, 899, -374, 136, -28, 27},
                              {3, -36, 587, -257, 122, -21, 33},    {-12, -24, 2, 211, -2, 39, -1},
                              {-16, -35, -154, -218, 42, 29, 26},   {-9, -28, 119, 55, 38, 31, 24},
                              {11, -8, 899, 835, -133, -27, -29},   {-5, -34, 275, -179, 86, 2, 39},
                              {0, -41, 470, -452, 104, -9, 38},     {-14, -41, -76, -452, 60, 20, 34},
                              {11, -39, 899, -374, 136, -28, 27},   {-18, -36, -232, -257, 40, 30, 25},
                              {20, -30, 1250, -23, 166, -38, 9},    {-8, -15, 158, 562, -68, 15, -37},
                              {8, -26, 782, 133, 172, -39, 5},      {13, -33, 977, -140, 153, -35, 18},
                              {14, -39, 1016, -374, 141, -31, 25},  {-6, -31, 236, -62, 76, 9, 38},
                              {3, -24, 587, 211, -177, -39, -2},    {1, -16, 509, 523, -122, -21, -33},
                              {20, -25, 1250, 172, 178, -39, 1},    {-18, -35, -232, -218, 38, 31, 24},
                              {16, -29, 1094, 16, 167, -38, 9},     {4, -20, 626, 367, -152, -35, -18},
                              {-12, -41, 2, -452, 65, 16, 36},      {2, -32, 548, -101, 129, -25, 31},
                              {11, -28, 899, 55, 166, -38, 9},      {-15, -8, -115, 835, -56, 22, -33},
                              {-13, -6, -37, 913, -64, 17, -35},    {5, -20, 665, 367, -155, -36, -16},
                              {11, -20, 899, 367, -164, -38, -11},  {6, -33, 704, -140, 139, -30, 26},
                              {-16, -29, -154, 16, 22, 37, 14},     {4, -32, 626, -101, 137, -29, 27}};
    for (size_t i = 0; i < knives.size(); ++i) {
        Knife17& k = knives[i];
        const int* aim = aims[i];
        EXPECT_EQ(k.vx, aim[0]) << i;
        EXPECT_EQ(k.vy, aim[1]) << i;
        k.x = aim[2];
        k.y = aim[3];
        k.ang = aim[4];
        k.vx = aim[5];
        k.vy = aim[6];
    }
    RunFrames(s, 31, 88);
    want = VeilCalls(170);
    Append(want, {Add(472), Spin(300, 200, 0.5 + 0.005 * 59, 0.12 * 89, G(2)), None()});
    for (const Knife17& k : knives) Append(want, {Add(255), Spin(k.x, k.y, 1, k.ang * kOneDegree, G(0))});
    want.push_back(None());
    ExpectCalls(s, 89, Record(s, 89, dice), want);

    want = VeilCalls(170);
    Append(want,
           {Add(255), Spin(300, 200, 0.8, 0.12 * 90, G(2)), Spin(300, 200, 0.8, 0.12 * 90, G(2)), None()});
    for (const Knife17& k : knives) {
        Append(want, {Add(255), Spin(k.x + k.vx, k.y + k.vy, 1, k.ang * kOneDegree, G(0))});
    }
    Append(want, {Add(200), Screen(kWhite, 1), Play(2), Play(4), None()});
    ExpectCalls(s, 90, Record(s, 90, dice), want);
    EXPECT_TRUE(dice.Spent());
}

// ---- 18: blows from everywhere ----

// A blow's five draws at age a, its place and its two turns that follow the drawn angle left open.
std::vector<Want> BlowDraws(int a) {
    return {Add(600 - 40 * a),  Spin(kOpen, kOpen, 0.5 + 0.07 * a, 0.066 * a, G(1)),
            Add(600 - 60 * a),  Spin(kOpen, kOpen, 0.4 + 0.1 * a, -0.066 * a, G(1)),
            Add(255 - 20 * a),  Spin(kOpen, kOpen, 0.2 + 0.2 * a, kOpen, G(0)),
            Add(1000 - 80 * a), Spin(kOpen, kOpen, 2 - 0.1 * a, kOpen, G(0)),
            Add(500 - 60 * a),  Spin(kOpen, kOpen, 0.2 + 0.13 * a, 0, G(2))};
}

// The rotated draws of a frame, in order.
std::vector<const RecordedCall*> Rotated(const std::vector<RecordedCall>& got) {
    std::vector<const RecordedCall*> out;
    for (const RecordedCall& c : got) {
        if (c.op == "DrawGraphRotated") out.push_back(&c);
    }
    return out;
}

// Each blow's five draws share one place on the screen; its fourth draw turns by a whole number of
// degrees up to 360, its third by that number taken as radians plus 0.785. Returns each blow's place and
// those two turns.
std::vector<std::vector<double>> Blows18(const std::vector<RecordedCall>& got, size_t count) {
    const std::vector<const RecordedCall*> r = Rotated(got);
    std::vector<std::vector<double>> out;
    if (r.size() != 5 * count) {
        ADD_FAILURE() << r.size() << " rotated draws for " << count << " blows";
        return out;
    }
    for (size_t i = 0; i < count; ++i) {
        const RecordedCall* const* b = &r[5 * i];
        const double x = b[0]->args[0];
        const double y = b[0]->args[1];
        const double deg = b[3]->args[3] / kOneDegree;
        EXPECT_TRUE(x >= 0 && x <= 640 && y >= 0 && y <= 480) << i;
        for (size_t k = 1; k < 5; ++k) EXPECT_TRUE(b[k]->args[0] == x && b[k]->args[1] == y) << i << " " << k;
        EXPECT_TRUE(deg > -1e-6 && deg < 360 + 1e-6 && std::abs(deg - std::round(deg)) < 1e-6) << i;
        EXPECT_NEAR(b[2]->args[3], std::round(deg) + 0.785, 1e-9) << i;
        out.push_back({x, y, b[2]->args[3], b[3]->args[3]});
    }
    return out;
}

TEST_F(KeyFrames3To5, HundredCutsStrikesEveryOtherFrameAndEachBlowFadesInSixteen) {
    CSpell& s = Make(18);
    Dice dice;
    RunFrames(s, 0, 29);
    const std::vector<RecordedCall> f30 = Record(s, 30, dice);
    std::vector<std::vector<int>> draws;  // x, y, angle of each blow
    auto start = [&] { draws.push_back({dice.Roll(640), dice.Roll(480), dice.Roll(360)}); };
    start();
    ExpectCallsFilled(s, 30, f30,
                      Join(Join(VeilCalls(17), BlowDraws(1)),
                           {Add(255), Screen(kWhite, 0), Play(0), Play(1), Play(2), Play(3), None()}));
    const std::vector<std::vector<double>> at30 = Blows18(f30, 1);
    RunRolled(s, 31, 45, dice);
    const std::vector<RecordedCall> f46 = Record(s, 46, dice);
    for (int f = 32; f <= 46; f += 2) start();
    EXPECT_TRUE(dice.Spent());
    // Blow 0 (age 17) is done; blows 2 to 16 are drawn at ages 15 down to 1.
    std::vector<Want> want = VeilCalls(170);
    for (int r = 2; r <= 16; r += 2) Append(want, BlowDraws(17 - r));
    Append(want, {Add(127), Screen(kWhite, 0), Play(2), Play(3), None()});
    ExpectCallsFilled(s, 46, f46, want);
    const std::vector<std::vector<double>> at46 = Blows18(f46, 8);
    // Blow 0 draws (184, 191) and angle 124: drawn there, its third draw turned 124 + 0.785 = 124.785
    // and its fourth 124 x 3.14 / 180 = 389.36 / 180 = 2.163111. On 46 the blow of record 2 leads at age
    // 15: (125, 162), 324.785 and 1017.36 / 180 = 5.652; the blow of record 16 closes at age 1: (208,
    // 457), 266.785 and 835.24 / 180 = 4.640222.
    EXPECT_EQ(draws[0], (std::vector<int>{184, 191, 124}));
    EXPECT_EQ(draws[1], (std::vector<int>{125, 162, 324}));
    EXPECT_EQ(draws[8], (std::vector<int>{208, 457, 266}));
    ASSERT_EQ(at30.size(), 1u);
    ASSERT_EQ(at46.size(), 8u);
    ExpectNear(at30[0], {184, 191, 124.785, 2.1631111111111}, "blow 0");
    ExpectNear(at46[0], {125, 162, 324.785, 5.652}, "blow of record 2");
    ExpectNear(at46[7], {208, 457, 266.785, 4.6402222222222}, "blow of record 16");
    RunFrames(s, 47, 119);
    int last = 0;
    ExpectCalls(s, 120, Record(s, 120, dice, &last), Join(VeilCalls(0), {None()}));
    EXPECT_EQ(last, 1);
}

// ---- 19: a clock face ----

struct Numeral19 {
    int px, py, vx, vy;
};
constexpr Numeral19 kNumerals[12] = {{320, 100, 0, 8},  {368, 110, -4, 7},  {408, 150, -7, 4},
                                     {422, 200, -8, 0}, {408, 250, -7, -4}, {370, 290, -4, -7},
                                     {320, 304, 0, -8}, {270, 290, 4, -7},  {232, 250, 7, -4},
                                     {220, 200, 8, 0},  {232, 152, 7, 4},   {268, 116, 4, 7}};

std::vector<Want> Numerals19(int f) {
    std::vector<Want> out;
    for (int k = 0; k < 12; ++k) {
        const Numeral19& n = kNumerals[k];
        const int from = 50 + 4 * k;
        const int release = 103 + 2 * k;
        const double g = G(k == 0 ? 12 : k);
        if (f < from) continue;
        if (f <= release) {
            Append(out, {Add(20 * (f - from)), Spin(n.px, n.py, 1, 0, g), None()});
        } else {
            const int d = f - release;
            Append(out, {Add(225 - 20 * (d - 1)), Spin(n.px + n.vx * d, n.py + n.vy * d, 1, 0, g), None()});
        }
    }
    return out;
}

TEST_F(KeyFrames3To5, QuickclockGrowsItsDialGathersTwelveNumeralsAndCollapses) {
    CSpell& s = Make(19);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30,
                {Alpha(13), Screen(kBlack, 1), None(), Add(255), Spin(320, 200, 0.05, 0, G(13)), None(),
                 Play(0), Play(2)});
    RunFrames(s, 31, 43);
    ExpectFrame(s, 44,
                {Alpha(128), Screen(kBlack, 1), None(), Add(255), Spin(320, 200, 0.05 * 15, 0, G(13)), None(),
                 Add(0), Spin(320, 200, 1, 0, G(0)), None(), Play(4)});
    RunFrames(s, 45, 103);
    // Numeral 0 has left its place; 1 to 11 still come in.
    ExpectFrame(s, 104,
                Join(Join({Alpha(128), Screen(kBlack, 1), None(), Add(255),
                           Spin(320, 200, 1 - 0.03 * 5, 0.06 * 104, G(13)), None(), Add(200 - 25 * 5),
                           Spin(320, 200, 1 + 0.08 * 5, 0, G(13)), None(), Add(20 * 60),
                           Spin(320, 200, 1, 0, G(0)), None()},
                          Numerals19(104)),
                     {}));
    RunFrames(s, 105, 133);
    ExpectFrame(
        s, 134,
        Join(Join({Alpha(128), Screen(kBlack, 1), None(), Add(255),
                   Spin(320, 200, 1 - 0.03 * 35, 0.06 * 134, G(13)), None(), Add(200 - 25 * 35),
                   Spin(320, 200, 1 + 0.08 * 35, 0, G(13)), None(), Add(20 * 90), Spin(320, 200, 1, 0, G(0)),
                   None(), Add(255), Spin(320, 200, 1.2, 0, G(0)), None()},
                  Numerals19(134)),
             {Add(14), Screen(kWhite, 0), None(), Play(3)}));
    RunFrames(s, 135, 153);
    EXPECT_EQ(s.Update(154), 1);
}

// ---- 20: a frozen scene ----

TEST_F(KeyFrames3To5, StopTheHandsTremblesItsFiguresThenFreezesTheScene) {
    CSpell& s = Make(20);
    Dice dice;
    struct Figure {
        int x, y, from;
    };
    const Figure figures[] = {{100, 80, 30}, {136, 220, 40}, {260, 160, 50}, {420, 200, 60}, {540, 160, 70}};
    // Each shown figure trembles about its place by a draw of 5 less a draw of 10, down first, then across:
    // it stands within 10 px before and 5 px after its place on each axis. Gives its draws and places.
    auto frame = [&](int f, const std::vector<Want>& tail) {
        const std::vector<RecordedCall> calls = Record(s, f, dice);
        std::vector<Want> want = VeilCalls(f < 38 ? 17 * (f - 29) : 170);
        Append(want, {Alpha(5 * (f - 29)), Spin(320, 240, 1, 0, G(0)), None()});
        std::vector<std::vector<int>> draws;
        for (const Figure& fig : figures) {
            if (f < fig.from) continue;
            draws.push_back({dice.Roll(5), dice.Roll(10), dice.Roll(5), dice.Roll(10)});
            want.push_back(Spin(kOpen, kOpen, 1, 0, G(1)));
        }
        ExpectCallsFilled(s, f, calls, Join(want, tail));
        const std::vector<Place> at = PlacesOf(s, calls, 1);
        EXPECT_EQ(at.size(), draws.size()) << f;
        for (size_t i = 0; i < at.size() && i < draws.size(); ++i) {
            EXPECT_TRUE(at[i].x >= figures[i].x - 10 && at[i].x <= figures[i].x + 5) << f << " " << i;
            EXPECT_TRUE(at[i].y >= figures[i].y - 10 && at[i].y <= figures[i].y + 5) << f << " " << i;
        }
        return std::pair{draws, at};
    };
    RunFrames(s, 0, 29);
    const auto [draws30, at30] = frame(30, {Play(0), Play(1)});
    RunFrames(s, 31, 69);
    const auto [draws70, at70] = frame(70, {Play(1)});
    EXPECT_TRUE(dice.Spent());
    // On 30 the first figure, at (100, 80), draws 1 3 0 0: down 1 - 3 = -2, across 0 - 0 = 0, so (100, 78).
    // On 70 it draws 2 10 1 6: -8 and -5, (95, 72); the last, at (540, 160) and shown from 70, draws
    // 5 7 0 9: -2 and -9, (531, 158).
    ASSERT_EQ(draws30.size(), 1u);
    ASSERT_EQ(draws70.size(), 5u);
    EXPECT_EQ(draws30[0], (std::vector<int>{1, 3, 0, 0}));
    EXPECT_EQ(draws70[0], (std::vector<int>{2, 10, 1, 6}));
    EXPECT_EQ(draws70[4], (std::vector<int>{5, 7, 0, 9}));
    EXPECT_EQ((std::pair{at30[0].x, at30[0].y}), (std::pair{100.0, 78.0}));
    EXPECT_EQ((std::pair{at70[0].x, at70[0].y}), (std::pair{95.0, 72.0}));
    EXPECT_EQ((std::pair{at70[4].x, at70[4].y}), (std::pair{531.0, 158.0}));
    RunFrames(s, 71, 109);
    ExpectFrame(s, 110,
                Join(VeilCalls(170), {Alpha(405), Spin(320, 240, 1, 0, G(0)), None(),
                                      Spin(320, 240, 1, 0, G(2)), Stretch(320, 140, 320, 378, G(3)), Add(255),
                                      Screen(kWhite, 0), None(), Play(2), Play(3)}));
    RunFrames(s, 111, 119);
    ExpectFrame(
        s, 120,
        Join(VeilCalls(170), {Alpha(455), Spin(320, 240, 1, 0, G(0)), None(), Spin(320, 240, 1, 0, G(2)),
                              Spin(320, 259, 1, 0, G(3)), Add(-45), Screen(kWhite, 0), None()}));
}

// ---- 21: heat, a burst, corona and rings ----

// A spark's draws: across up and down, down and up, size.
std::vector<int> StartSpark21(Dice& dice) {
    return {dice.Roll(30), dice.Roll(60), dice.Roll(60), dice.Roll(30), dice.Roll(6)};
}

// A spark in state s, its place and the first draw's scale, which grows with the drawn size, left open.
std::vector<Want> SparkDraws21(int s) {
    return {Add(s <= 20 ? 30 * s : 255 - 15 * (s - 20)), Spin(kOpen, kOpen, kOpen, 0, G(0)),
            Add(128 - 10 * s), Spin(kOpen, kOpen, 0.1 * s + 0.3, 0, G(1))};
}

// The sparks of a frame, in record order, each drawn about (centre, 240): within 60 px left and 30 px
// right, 60 px up and 30 px down, both draws at one place, the first scaled 0.1 s or, from size 10 on,
// 0.1 s + 1. Gives each spark's place and first scale.
std::vector<std::vector<double>> Sparks21(const CSpell& sp, const std::vector<RecordedCall>& got,
                                          const std::vector<std::pair<int, int>>& centreAndState) {
    const std::vector<const RecordedCall*> r = Rotated(got);
    std::vector<const RecordedCall*> first, second;
    for (const RecordedCall* c : r) {
        if (c->args[4] == sp.graph[0]) first.push_back(c);
        if (c->args[4] == sp.graph[1]) second.push_back(c);
    }
    std::vector<std::vector<double>> out;
    if (first.size() != centreAndState.size() || second.size() != centreAndState.size()) {
        ADD_FAILURE() << first.size() << " sparks for " << centreAndState.size();
        return out;
    }
    for (size_t i = 0; i < first.size(); ++i) {
        const auto [cx, st] = centreAndState[i];
        const double x = first[i]->args[0];
        const double y = first[i]->args[1];
        const double grown = first[i]->args[2] - 0.1 * st;
        EXPECT_TRUE(x >= cx - 60 && x <= cx + 30 && y >= 180 && y <= 270) << i;
        EXPECT_TRUE(second[i]->args[0] == x && second[i]->args[1] == y) << i;
        EXPECT_TRUE(std::abs(grown) < 1e-9 || std::abs(grown - 1) < 1e-9) << i;
        out.push_back({x, y, first[i]->args[2]});
    }
    return out;
}

// A ring's draws: angle, spin up to 4 less one, its sign, kind.
std::vector<int> StartRing21(Dice& dice) {
    return {dice.Roll(359), dice.Roll(4), dice.Roll(1), dice.Roll(2)};
}

// A ring in state s, its turn and picture left open.
std::vector<Want> RingDraws21(int s) {
    return {Add(6 * s), Spin(320, 240, 1, kOpen, kOpen)};
}

// The rings of a frame, in record order: the turn in degrees and the picture, 8 to 10 by the drawn kind.
std::vector<std::pair<double, int>> Rings21(const CSpell& sp, const std::vector<RecordedCall>& got) {
    std::vector<std::pair<double, int>> out;
    for (const RecordedCall* c : Rotated(got)) {
        for (int g : {8, 9, 10}) {
            if (c->args[4] == sp.graph[g]) out.push_back({c->args[3] / kOneDegree, g});
        }
    }
    return out;
}

std::vector<Want> BurstAndCorona21(int f) {
    const double turn = 0.13955555555555557 * f;
    const double k = 0.075 * (f - 85);
    return {Add(255),
            Spin(320, 240, k, 0, G(5)),
            Spin(320, 240, k, turn, G(6)),
            Spin(320, 240, k, -turn, G(6)),
            Add(f <= 94 ? 12 * (f - 84) : 128),
            Spin(320, 240, 0.045 * (f - 85) + 0.2, 0.18 * f, G(7)),
            Spin(320, 240, 0.05 * (f - 85) + 0.3, -0.28 * f, G(7)),
            Spin(320, 240, 0.06 * (f - 85) + 0.8, 0.28 * f, G(7))};
}

TEST_F(KeyFrames3To5, SunflareGathersOnThirtyBurstsOnEightySixAndWhitensFromOneSixty) {
    CSpell& s = Make(21);
    Dice dice;
    RunFrames(s, 0, 29);
    const std::vector<RecordedCall> f30 = Record(s, 30, dice);
    std::vector<std::vector<int>> first = {StartSpark21(dice)};
    const double swirl = kFullTurn;  // 12 degrees a frame for 30 frames
    ExpectCallsFilled(s, 30, f30,
                      Join(Join({Alpha(13), Screen(kBlack, 1), Add(50),
                                 Spin(320, 240, 0.8, 22.90687841315553 /* 54^1.8 = 1313.13 degrees */, G(2)),
                                 Tint(255, 30, 0), Add(0), Spin(320, 240, 0.05 * 54, swirl, G(3)),
                                 Spin(320, 240, 0.055 * 54, swirl, G(3)),
                                 Spin(320, 240, 0.06 * 54, swirl, G(3)), Tint(255, 255, 255), None()},
                                SparkDraws21(1)),
                           {Play(0), Play(1), Play(2), None()}));
    const std::vector<std::vector<double>> sparks30 = Sparks21(s, f30, {{320, 1}});

    RunRolled(s, 31, 85, dice);
    for (int f = 36; f <= 72; f += 6) first.push_back(StartSpark21(dice));
    const std::vector<RecordedCall> f86 = Record(s, 86, dice);
    // The first pair of the second sparks (records 28, 29), then ring 3.
    const std::vector<int> right = StartSpark21(dice);
    const std::vector<int> left = StartSpark21(dice);
    std::vector<std::vector<int>> rings = {StartRing21(dice)};
    std::vector<Want> want = {Alpha(56),       Screen(kBlack, 1), Add(48),
                              Tint(255, 0, 0), Screen(kGray, 1),  Tint(255, 255, 255)};
    std::vector<std::pair<int, int>> shown;
    for (int k = 3; k < 8; ++k) {
        Append(want, SparkDraws21(86 - (30 + 6 * k) + 1));
        shown.push_back({320, 86 - (30 + 6 * k) + 1});
    }
    Append(want, SparkDraws21(1));
    Append(want, SparkDraws21(1));
    shown.insert(shown.end(), {{420, 1}, {220, 1}});
    Append(want, BurstAndCorona21(86));
    Append(want, RingDraws21(1));
    Append(want, {Add(238), Screen(kWhite, 0), Play(5), None()});
    ExpectCallsFilled(s, 86, f86, want);
    const std::vector<std::vector<double>> sparks86 = Sparks21(s, f86, shown);
    const std::vector<std::pair<double, int>> rings86 = Rings21(s, f86);

    RunRolled(s, 87, 158, dice);
    for (int f = 87; f <= 128; ++f) {
        if (f <= 115 && (f - 30) % 4 == 0) {
            StartSpark21(dice);
            StartSpark21(dice);
        }
        if (f % 2 == 0) rings.push_back(StartRing21(dice));
    }
    // Frame 159 is read for the rings' turn alone.
    const std::vector<std::pair<double, int>> rings159 = Rings21(s, Record(s, 159, dice));
    // Every spark has run out; the band is full width and the rings of 86 to 128 turn on.
    want = {Alpha(128 - 12 * 80),
            Screen(kBlack, 1),
            Add(640),
            Tint(255, 0, 0),
            Screen(kGray, 1),
            Tint(255, 255, 255),
            Add(0),
            Screen(kWhite, 1),
            Add(255),
            Stretch(0, 236 - 5 * 46, 640, 244 + 5 * 46, G(4))};
    Append(want, BurstAndCorona21(160));
    for (int r = 0; r < 22; ++r) Append(want, RingDraws21(160 - (86 + 2 * r) + 1));
    want.push_back(None());
    const std::vector<RecordedCall> f160 = Record(s, 160, dice);
    ExpectCallsFilled(s, 160, f160, want);
    EXPECT_TRUE(dice.Spent());
    const std::vector<std::vector<std::pair<double, int>>> late = {rings159, Rings21(s, f160)};
    // Each ring turns by the same whole 1 to 5 degrees either way every frame.
    ASSERT_EQ(late[0].size(), 22u);
    ASSERT_EQ(late[1].size(), 22u);
    for (size_t i = 0; i < 22; ++i) {
        const double spin = late[1][i].first - late[0][i].first;
        EXPECT_TRUE(std::abs(spin) > 1 - 1e-6 && std::abs(spin) < 5 + 1e-6) << i;
        EXPECT_NEAR(spin, std::round(spin), 1e-6) << i;
        EXPECT_EQ(late[1][i].second, late[0][i].second) << i;
    }
    // Spark 0 draws 10 15 1 14 3: (320 + 10 - 15, 240 - 1 + 14) = (315, 253), size 3 + 4 = 7, whole tenths
    // 0, so scaled 0.1 in state 1. The spark of 48 draws 3 43 10 22 1: on 86, state 39, at (280, 252)
    // scaled 3.9. The second pair's first draws 12 27 26 13 3 about 420: (405, 227); its other 21 48 11 3 2
    // about 220: (193, 232); both 0.1. Ring 0 draws 84, spin 0 + 1 kept, kind 0: 84 degrees on graph 8,
    // 84 + 74 = 158 on 160; the last ring, of 128, draws 325, 0 + 1 made negative, kind 0: 325 - 32 = 293.
    EXPECT_EQ(first[0], (std::vector<int>{10, 15, 1, 14, 3}));
    EXPECT_EQ(first[3], (std::vector<int>{3, 43, 10, 22, 1}));
    EXPECT_EQ(right, (std::vector<int>{12, 27, 26, 13, 3}));
    EXPECT_EQ(left, (std::vector<int>{21, 48, 11, 3, 2}));
    EXPECT_EQ(rings[0], (std::vector<int>{84, 0, 0, 0}));
    EXPECT_EQ(rings[21], (std::vector<int>{325, 0, 1, 0}));
    ASSERT_EQ(sparks30.size(), 1u);
    ASSERT_EQ(sparks86.size(), 7u);
    ExpectNear(sparks30[0], {315, 253, 0.1}, "spark 0");
    ExpectNear(sparks86[0], {280, 252, 3.9}, "spark of 48");
    ExpectNear(sparks86[5], {405, 227, 0.1}, "right spark");
    ExpectNear(sparks86[6], {193, 232, 0.1}, "left spark");
    ASSERT_EQ(rings86.size(), 1u);
    ExpectNear({rings86[0].first, double(rings86[0].second)}, {84, 8}, "ring 0 on 86");
    ExpectNear({late[1][0].first, double(late[1][0].second)}, {158, 8}, "ring 0 on 160");
    ExpectNear({late[1][21].first, double(late[1][21].second)}, {293, 8}, "ring of 128 on 160");
}

// ---- 22: cold, three whirlpools ----

Want Whirl22(int u, float x, float y) {
    return Warped(float(double(0.22f) * u), float(double(0.02f) * u), float(double(0.0066f) * u), x, y, 143,
                  G(0));
}

// A droplet's draws: state, x up and down, y up and down, speed, its sign, rise.
struct Drop22 {
    std::vector<int> draws;
};

// The droplets' draws (alpha, place) on a frame, in record order.
struct Dropped22 {
    double alpha, x, y;
};
std::vector<Dropped22> Droplets22(const CSpell& s, const std::vector<RecordedCall>& got) {
    std::vector<Dropped22> out;
    for (size_t i = 1; i < got.size(); ++i) {
        if (got[i].op == "DrawGraphRotated" && got[i].args[4] == s.graph[3])
            out.push_back({got[i - 1].args[1], got[i].args[0], got[i].args[1]});
    }
    return out;
}

TEST_F(KeyFrames3To5, MaelstromTurnsItsFirstWhirlpoolThenRaisesAColumnAndDroplets) {
    CSpell& s = Make(22);
    Dice dice;
    RunFrames(s, 0, 29);
    ExpectCalls(s, 30, Record(s, 30, dice),
                Join(VeilCalls(13), {Add(255), Whirl22(1, 170, 280), None(), None()}));
    RunFrames(s, 31, 49);
    const std::vector<RecordedCall> f50 = Record(s, 50, dice);
    std::vector<Drop22> drops;
    for (int i = 0; i < 120; ++i) {
        Drop22 d;
        for (int bound : {20, 30, 60, 10, 10, 12, 1, 20}) d.draws.push_back(dice.Roll(bound));
        drops.push_back(d);
    }
    EXPECT_TRUE(dice.Spent());
    // Droplets of state 0 wait; the others are drawn, their fade and place left open.
    auto frame = [&](int f) {
        const int u = f - 50;
        std::vector<Want> want = VeilCalls(128);
        Append(want, {Add(255 - 15 * u), Spin(170, 288, 2 * 0.2 * u, 0, G(1)), None()});
        Append(want,
               {Add(255), Whirl22(f - 29, 170, 280), None(), Add(255), Whirl22(f - 49, 320, 240), None()});
        Append(want, {Add(255), Stretch(80, 280 - 60 * (f - 49), 260, 280, G(2)), None()});
        for (const Drop22& d : drops) {
            if (d.draws[0] >= 1) Append(want, {Add(kOpen), Spin(kOpen, kOpen, 1, 0, G(3))});
        }
        Append(want, {None(), Add(200 - 10 * u), Screen(kWhite, 0)});
        return want;
    };
    ExpectCallsFilled(s, 50, f50, Join(frame(50), {Play(0), Play(1), Play(2), Play(3), None()}));
    const std::vector<RecordedCall> f51 = Record(s, 51, dice);
    ExpectCallsFilled(s, 51, f51, Join(frame(51), {None()}));
    // Every droplet starts in the pool's band about (170, 280) at a fade of 255 - 4 x its state (1 to 20),
    // and one step on has faded by 4, moved 1 to 13 px sideways and risen 0 to 20 px.
    const std::vector<Dropped22> at50 = Droplets22(s, f50);
    const std::vector<Dropped22> at51 = Droplets22(s, f51);
    ASSERT_EQ(at50.size(), at51.size());
    for (size_t i = 0; i < at50.size(); ++i) {
        EXPECT_TRUE(at50[i].x >= 110 && at50[i].x <= 200 && at50[i].y >= 270 && at50[i].y <= 290) << i;
        EXPECT_TRUE(at50[i].alpha >= 175 && at50[i].alpha <= 251 && int(255 - at50[i].alpha) % 4 == 0) << i;
        EXPECT_EQ(at51[i].alpha, at50[i].alpha - 4) << i;
        const double dx = std::abs(at51[i].x - at50[i].x);
        const double rise = at50[i].y - at51[i].y;
        EXPECT_TRUE(dx >= 1 && dx <= 13 && rise >= 0 && rise <= 20) << i;
    }
    // Under the fixture's seed two of the 120 draw state 0. Droplet 0 draws 7, 25 1, 0 3, 1 1, 5: fade
    // 255 - 28 = 227 at (170 + 25 - 1, 280 + 0 - 3) = (194, 277), speed 1 + 1 turned negative, rise 5;
    // so on 51 at 223, (192, 272). Droplet 1 draws 14, 25 53, 1 4, 11 1, 12: 199 at (142, 277), then 195
    // at (142 - 12, 277 - 12) = (130, 265). Droplet 2 draws 6, 19 54, 8 1, 0 0, 13: 231 at (135, 287),
    // then 227 at (136, 274).
    EXPECT_EQ(at50.size(), 118u);
    EXPECT_EQ(drops[0].draws, (std::vector<int>{7, 25, 1, 0, 3, 1, 1, 5}));
    EXPECT_EQ(drops[1].draws, (std::vector<int>{14, 25, 53, 1, 4, 11, 1, 12}));
    EXPECT_EQ(drops[2].draws, (std::vector<int>{6, 19, 54, 8, 1, 0, 0, 13}));
    const double pins[3][6] = {
        {227, 194, 277, 223, 192, 272}, {199, 142, 277, 195, 130, 265}, {231, 135, 287, 227, 136, 274}};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(
            (std::vector<double>{at50[k].alpha, at50[k].x, at50[k].y, at51[k].alpha, at51[k].x, at51[k].y}),
            std::vector<double>(pins[k], pins[k] + 6))
            << k;
    }
}

// ---- 23: wind bands, streaks and three tornadoes ----

// The draws of the band and three streaks each frame starts, in the order the two skills of wind draw
// them: a band's height up, speed, length and height, then each streak's speed and height up.
struct Wind {
    std::vector<int> starts;
    std::vector<std::vector<int>> bands, streaks;
};

void StartWind(Dice& dice, int f, Wind& w) {
    w.starts.push_back(f);
    w.bands.push_back({dice.Roll(300), dice.Roll(8), dice.Roll(80), dice.Roll(24)});
    for (int p = 0; p < 3; ++p) w.streaks.push_back({dice.Roll(30), dice.Roll(300)});
}

// The frames of the winds shown on frame f, those of state 1..limit.
std::vector<int> Shown(const Wind& w, int f, int limit) {
    std::vector<int> out;
    for (int start : w.starts) {
        if (f - start + 1 >= 1 && f - start + 1 <= limit) out.push_back(start);
    }
    return out;
}

// Bands, then streaks, of frame f whose state is 1..limit, each after `blend` when one is given; their
// corners are left open.
std::vector<Want> WindDraws(const Wind& w, int f, int limit, const std::vector<Want>& blend) {
    std::vector<Want> out;
    const size_t shown = Shown(w, f, limit).size();
    for (size_t i = 0; i < 4 * shown; ++i) {
        Append(out, blend);
        out.push_back(Stretch(kOpen, kOpen, kOpen, kOpen, G(0)));
    }
    return out;
}

// The corners of the winds of frame f, bands then streaks, read from the first stretched draws of the
// frame. A band of state s sets off at -100 and moves 8 to 16 px a frame, is 40 s to 120 s long, 6 to 30
// high, from 50 to 350 down; a streak of state s starts 20 s to 50 s right of -140, is 160 long and 3 high.
std::vector<std::vector<double>> WindPlaces(const std::vector<RecordedCall>& got, const Wind& w, int f,
                                            int limit) {
    const std::vector<int> shown = Shown(w, f, limit);
    std::vector<std::vector<double>> out;
    for (const RecordedCall& c : got) {
        if (c.op == "DrawGraphStretched" && out.size() < 4 * shown.size())
            out.push_back({c.args[0], c.args[1], c.args[2], c.args[3]});
    }
    if (out.size() != 4 * shown.size()) {
        ADD_FAILURE() << out.size() << " stretched draws for " << shown.size() << " winds";
        return out;
    }
    for (size_t i = 0; i < out.size(); ++i) {
        const bool band = i < shown.size();
        const double s = f - shown[band ? i : (i - shown.size()) / 3] + 1;
        const double x1 = out[i][0], y1 = out[i][1], x2 = out[i][2], y2 = out[i][3];
        EXPECT_TRUE(y1 >= 50 && y1 <= 350) << f << " wind " << i;
        if (band) {
            EXPECT_TRUE(x1 >= -100 + 8 * (s - 1) && x1 <= -100 + 16 * (s - 1)) << f << " band " << i;
            EXPECT_TRUE(x2 - x1 >= 40 * s && x2 - x1 <= 120 * s) << f << " band " << i;
            EXPECT_TRUE(y2 - y1 >= 6 && y2 - y1 <= 30) << f << " band " << i;
        } else {
            EXPECT_TRUE(x1 + 140 >= 20 * s && x1 + 140 <= 50 * s) << f << " streak " << i;
            EXPECT_TRUE(x2 - x1 == 160 && y2 - y1 == 3) << f << " streak " << i;
        }
    }
    return out;
}

std::vector<Want> Puffs23(int f) {
    struct Column {
        int x, y0, from;
    };
    const Column columns[] = {{150, 260, 50}, {400, 210, 60}, {500, 240, 70}};
    std::vector<Want> out;
    for (const Column& c : columns) {
        for (int i = 0; i < 13; ++i) {
            const int s = f - (c.from + 2 * i) + 1;
            if (s < 1) continue;
            const int growth = 4 + i / 2;
            Append(out, {Add(s <= 12 ? 30 * s : 255 - 12 * (s - 12)),
                         Warped(float(-0.5 * s), float(growth / 10.0 + s / 15.0),
                                float(growth / 30.0 + s / 45.0), float(c.x), float(c.y0 - 20 * i), 100, G(1)),
                         None()});
        }
    }
    return out;
}

TEST_F(KeyFrames3To5, GaleWallDrawsItsBandsAndStreaksUnblendedUnderThreeTornadoes) {
    CSpell& s = Make(23);
    Dice dice;
    Wind wind;
    RunFrames(s, 0, 29);
    const std::vector<RecordedCall> f30 = Record(s, 30, dice);
    StartWind(dice, 30, wind);
    ExpectCallsFilled(s, 30, f30, Join(Join(VeilCalls(13), WindDraws(wind, 30, 999, {})), {Play(0)}));
    const std::vector<std::vector<double>> at30 = WindPlaces(f30, wind, 30, 999);
    RunRolled(s, 31, 49, dice);
    const std::vector<RecordedCall> f50 = Record(s, 50, dice);
    for (int f = 31; f <= 50; ++f) StartWind(dice, f, wind);
    ExpectCallsFilled(
        s, 50, f50,
        Join(Join(Join(VeilCalls(128), WindDraws(wind, 50, 999, {})), Puffs23(50)), {Play(1), Play(2)}));
    const std::vector<std::vector<double>> at50 = WindPlaces(f50, wind, 50, 999);
    RunRolled(s, 51, 119, dice);
    int last = 0;
    const std::vector<RecordedCall> f120 = Record(s, 120, dice, &last);
    for (int f = 51; f <= 120; ++f) StartWind(dice, f, wind);
    EXPECT_TRUE(dice.Spent());
    ExpectCallsFilled(s, 120, f120, Join(Join(VeilCalls(128), WindDraws(wind, 120, 999, {})), Puffs23(120)));
    const std::vector<std::vector<double>> at120 = WindPlaces(f120, wind, 120, 999);
    EXPECT_EQ(last, 1);
    // Band 0 draws 161 5 72 18: 211 down, 13 px a frame, 112 long, 24 high. In state 1 on 30 it spans
    // (-100, 211) to (-100 + 112, 235) = (12, 235); in state 21 on 50 it has moved 13 x 20 = 260 to 160
    // and spans 112 x 21 = 2352 to 2512; in state 91 on 120, 13 x 90 = 1170 to 1070 and 112 x 91 = 10192
    // to 11262. Streak 0 draws 6 6: 26 px a frame, 56 down: (26 - 140, 56) to (26 + 20, 59) = (-114, 56)
    // to (46, 59) on 30, (2366 - 140, 56) = (2226, 56) to (2386, 59) on 120. The last band, of 120,
    // draws 70 1 45 5: (-100, 120) to (-100 + 85, 131); the last streak 23 130: (43 - 140, 180) to (63, 183).
    EXPECT_EQ(wind.bands[0], (std::vector<int>{161, 5, 72, 18}));
    EXPECT_EQ(wind.streaks[0], (std::vector<int>{6, 6}));
    EXPECT_EQ(wind.bands[90], (std::vector<int>{70, 1, 45, 5}));
    EXPECT_EQ(wind.streaks[272], (std::vector<int>{23, 130}));
    ASSERT_EQ(at30.size(), 4u);
    ASSERT_EQ(at120.size(), 4u * 91);
    EXPECT_EQ(at30[0], (std::vector<double>{-100, 211, 12, 235}));
    EXPECT_EQ(at30[1], (std::vector<double>{-114, 56, 46, 59}));
    EXPECT_EQ(at50.at(0), (std::vector<double>{160, 211, 2512, 235}));
    EXPECT_EQ(at120[0], (std::vector<double>{1070, 211, 11262, 235}));
    EXPECT_EQ(at120[90], (std::vector<double>{-100, 120, -15, 131}));
    EXPECT_EQ(at120[91], (std::vector<double>{2226, 56, 2386, 59}));
    EXPECT_EQ(at120.back(), (std::vector<double>{-97, 180, 63, 183}));
}

// ---- 24: nature, a stack of vortices ----

std::vector<Want> Vortices24(int f) {
    const int ys[] = {260, 250, 220, 200, 180, 150, 140, 132, 160};
    auto add = [](int s) { return Add(s <= 50 ? 12 * s : 255 - 12 * (s - 50)); };
    std::vector<Want> outer;
    std::vector<Want> inner;
    for (int k = 0; k < 9; ++k) {
        const int s = f - (50 + 5 * k) + 1;
        if (s < 1) continue;
        const float y = float(ys[k]);
        Append(outer,
               {add(s),
                Warped(float(double(-0.3f) * s), float((4 + s) / 10), float((4 + s) / 30), 320, y, 100, G(1)),
                None()});
        const int t = s + 1;
        Append(inner,
               {add(t),
                Warped(float(double(-0.3f) * t), float((4 + t) / 8), float((4 + t) / 24), 320, y, 100, G(0)),
                None()});
    }
    return Join(outer, inner);
}

TEST_F(KeyFrames3To5, GreenVortexStacksNineVorticesWhoseSizesAreWholeQuotients) {
    CSpell& s = Make(24);
    RunFrames(s, 0, 49);
    ExpectFrame(s, 50, Join(Join(VeilCalls(128), Vortices24(50)), {Play(0), Play(1), Play(2)}));
    RunFrames(s, 51, 89);
    ExpectFrame(s, 90, Join(Join(VeilCalls(128), Vortices24(90)), {Play(0), Play(3)}));
    RunFrames(s, 91, 99);
    ExpectFrame(s, 100, Join(VeilCalls(128), Vortices24(100)));
    RunFrames(s, 101, 149);
    EXPECT_EQ(s.Update(150), 1);
}

// ---- 25: a seal and light pillars around one foe ----

std::vector<Want> Pillar25(int x, int y, int s) {
    std::vector<Want> out;
    if (s <= 10) {
        Append(out, {Add(50 * s), Stretch(x - 5 * s - 50, y - 30 * s, x + 5 * s + 50, y, G(0)), None()});
    } else {
        Append(out, {Add(255 - 20 * (s - 10)), Stretch(x - 100, y + 15 * (s - 10) - 300, x + 100, y, G(0)),
                     None()});
    }
    if (s <= 16) Append(out, {Add(255 - 15 * s), Spin(x, y, 0.2 * s + 0.66, 0, G(1)), None()});
    return out;
}

std::vector<Want> Frame25(int f) {
    const int dx[21] = {0, -32, -45, -68, -90, -110, -102, -90, -68, -44, -20,
                        6, 32,  60,  82,  98,  102,  88,   68,  44,  22};
    const int dy[21] = {-26, -24, -20, -12, -4, 0, 14, 26,  34,  42, 42,
                        42,  40,  36,  26,  14, 2, -8, -16, -24, -24};
    std::vector<Want> want = VeilCalls(f < 38 ? 13 * (f - 29) : 128);
    Append(want,
           {Add(255), Warped(float(double(0.22f) * (f - 29)), 0.6f, 0.2f, 300, 200, 200, G(2)), None()});
    for (int first : {0, 11}) {
        for (int e = 0; 30 + 3 * e <= f; ++e) {
            const int c = (first + e) % 21;
            Append(want, Pillar25(300 + dx[c], 200 + dy[c], f - (30 + 3 * e) + 1));
        }
    }
    return want;
}

TEST_F(KeyFrames3To5, PureTheoryCirclesTwoPillarStreamsHalfATurnApart) {
    CSpell& s = Make(25);
    RunFrames(s, 0, 29);
    ExpectFrame(s, 30, Join(Frame25(30), {Play(0), Play(2), Play(3), Play(4), Play(5)}));
    RunFrames(s, 31, 59);
    ExpectFrame(s, 60, Frame25(60));
    RunFrames(s, 61, 98);
    // The streams have passed their first place again: records 21 and 821 stand where 0 and 800 did.
    ExpectFrame(s, 99, Frame25(99));
    EXPECT_EQ(s.Update(100), 1);
}

// ---- 26: eleven blades through one foe ----

// A blade as worked from its draws: where it strikes, (300 + ox, 200 + oy), and its turn, the drawn whole
// degrees x 3.14 / 180.
struct Blade26 {
    int start;
    double qx, qy, turn;
    // Where the blade flies in state s (1 to 12): 100 (s - 6) px along its turn from where it strikes,
    // truncated, worked once for the states a test looks at.
    std::map<int, std::pair<int, int>> flight = {};
};

std::vector<Want> BladeDraws26(const Blade26& b, int f) {
    const int s = f - b.start + 1;
    std::vector<Want> out;
    if (s < 1 || s > 20) return out;
    if (s <= 5) Append(out, {Add(150 - 30 * s), Screen(kWhite, 1)});
    if (s <= 12) {
        const auto spot = b.flight.find(s);
        if (spot == b.flight.end()) {
            ADD_FAILURE() << "no worked flight for the blade of " << b.start << " in state " << s;
            return out;
        }
        Append(out, {Add(255), Spin(spot->second.first, spot->second.second, 1, b.turn, G(0))});
    }
    if (s >= 4) {
        const int k = s - 4;
        Append(out, {Add(600 - 48 * k), Spin(b.qx, b.qy, 0.07 * k + 0.8, 0.1 * k, G(2)),
                     Spin(b.qx, b.qy, 0.1 * k + 0.6, -0.1 * k, G(2)), Add(255 - 20 * k),
                     Spin(b.qx, b.qy, 0.6 * k + 1, b.turn + 90, G(1))});
    }
    return out;
}

TEST_F(KeyFrames3To5, ElevenBladesFlashCrossAndStrikeInTurn) {
    CSpell& s = Make(26);
    Dice dice;
    std::vector<std::vector<int>> draws;  // ox, oy, degrees of each blade
    auto start = [&] { draws.push_back({dice.Signed(100), dice.Signed(100), dice.Roll(360)}); };
    // The blades drawn on the frames below, worked from their draws.
    std::vector<Blade26> blades;
    auto frame = [&](int f) {
        std::vector<Want> want = VeilCalls(f < 38 ? 13 * (f - 29) : 128);
        for (const Blade26& b : blades) Append(want, BladeDraws26(b, f));
        if (f <= 70 && (f - 30) % 4 == 0) Append(want, {Play(1), Play(2), Play(3), Play(4)});
        want.push_back(None());
        return want;
    };
    RunFrames(s, 0, 29);
    const std::vector<RecordedCall> f30 = Record(s, 30, dice);
    start();
    // The first three blades' draws (ox, oy, deg) under the fixture's seed and their flights, worked
    // once in a scratch program: 303 degrees (cos 0.54239, sin -0.84013) back 500 px from (277, 237)
    // in state 1 and on 300 px in state 9; 304 (0.55696, -0.83054) back 100 px from (205, 186) in state
    // 5; 294 (0.40436, -0.91460) back 500 px from (298, 193) in state 1. Their turns: 303 x 3.14 / 180 =
    // 951.42 / 180 = 5.285667, 954.56 / 180 = 5.303111 and 923.16 / 180 = 5.128667.
    EXPECT_EQ(draws[0], (std::vector<int>{-23, 37, 303}));
    blades.push_back({30, 277, 237, 5.2856666666666667, {{1, {6, 657}}, {9, {439, -15}}}});
    ExpectCalls(s, 30, f30, frame(30));
    RunRolled(s, 31, 37, dice);
    const std::vector<RecordedCall> f38 = Record(s, 38, dice);
    start();
    start();
    EXPECT_EQ(draws[1], (std::vector<int>{-95, -14, 304}));
    EXPECT_EQ(draws[2], (std::vector<int>{-2, -7, 294}));
    blades.push_back({34, 205, 186, 5.3031111111111111, {{5, {150, 269}}}});
    blades.push_back({38, 298, 193, 5.1286666666666667, {{1, {96, 650}}}});
    ExpectCalls(s, 38, f38, frame(38));
    RunRolled(s, 39, 88, dice);
    for (int f = 42; f <= 70; f += 4) start();
    EXPECT_TRUE(dice.Spent());
    // Every blade strikes within 100 px of the foe on each axis.
    ASSERT_EQ(draws.size(), 11u);
    for (size_t i = 0; i < draws.size(); ++i) {
        EXPECT_TRUE(std::abs(draws[i][0]) <= 100 && std::abs(draws[i][1]) <= 100) << i;
    }
    // Only the blade of 70 is left, at state 20: its impact alone. It draws -27 32 10: it strikes at
    // (300 - 27, 200 + 32) = (273, 232), turned 31.4 / 180 = 0.174444.
    EXPECT_EQ(draws[10], (std::vector<int>{-27, 32, 10}));
    blades = {{70, 273, 232, 0.17444444444444444}};
    ExpectCalls(s, 89, Record(s, 89, dice), frame(89));
    int last = 0;
    ExpectCalls(s, 90, Record(s, 90, dice, &last), frame(90));
    EXPECT_EQ(last, 1);
}

// ---- 27: wind and flame sweep the foes ----

std::vector<Want> Flames27(int f) {
    std::vector<Want> out = {Add(255)};
    auto u2 = [f](int from) { return (f - from) * (f - from); };
    if (f >= 30)
        out.push_back(Stretch(4 * f - 220, 210 - u2(30) / 3, 110 + int(2.5 * u2(30)), 2 * f + 220, G(0)));
    if (f >= 36)
        out.push_back(Stretch(4 * f - 244, 220 + u2(36), 110 + int(2.5 * u2(36)), 150 - 6 * (f - 36), G(0)));
    if (f >= 42) out.push_back(Stretch(4 * f - 368, 230 - u2(42), int(3.0 * u2(42)) - 10, 4 * f + 132, G(0)));
    if (f >= 48)
        out.push_back(
            Stretch(4 * f - 292, 310 + u2(48) / 3, 110 + int(2.7 * u2(48)), 240 - 2 * (f - 48), G(0)));
    if (f >= 54)
        out.push_back(Stretch(4 * f - 316, 210 - u2(54), 110 + int(3.5 * u2(54)), 280 + 6 * (f - 54), G(0)));
    return out;
}

std::vector<Want> Glow27(int f) {
    return {Add(f <= 99 ? 2 * f - 60 : 140 - 14 * (f - 100)), Tint(255, 0, 0), Screen(kGray, 0),
            Tint(255, 255, 255)};
}

TEST_F(KeyFrames3To5, FlameDanceSweepsFiveFlamesOverWindThatLastsTwentyFrames) {
    CSpell& s = Make(27);
    Dice dice;
    Wind wind;
    auto frame = [&](int f) {
        const int veil = f <= 37 ? 17 * (f - 29) : f <= 99 ? 170 : 170 - 17 * (f - 100);
        return Join(Join(Join(VeilCalls(veil), WindDraws(wind, f, 20, {Add(255)})), Flames27(f)), Glow27(f));
    };
    RunFrames(s, 0, 29);
    const std::vector<RecordedCall> f30 = Record(s, 30, dice);
    StartWind(dice, 30, wind);
    ExpectCallsFilled(s, 30, f30, Join(frame(30), {Play(0), Play(1), Play(2), None()}));
    const std::vector<std::vector<double>> at30 = WindPlaces(f30, wind, 30, 20);
    RunRolled(s, 31, 53, dice);
    const std::vector<RecordedCall> f54 = Record(s, 54, dice);
    for (int f = 31; f <= 54; ++f) StartWind(dice, f, wind);
    // The wind of 30 to 34 is spent; the fifth flame starts.
    ExpectCallsFilled(s, 54, f54, Join(frame(54), {None()}));
    const std::vector<std::vector<double>> at54 = WindPlaces(f54, wind, 54, 20);
    RunRolled(s, 55, 99, dice);
    for (int f = 55; f <= 79; ++f) StartWind(dice, f, wind);
    EXPECT_TRUE(dice.Spent());
    ExpectCalls(s, 100, Record(s, 100, dice), Join(frame(100), {None()}));
    RunFrames(s, 101, 109);
    int last = 0;
    ExpectCalls(s, 110, Record(s, 110, dice, &last), Join(frame(110), {None()}));
    EXPECT_EQ(last, 1);
    // The fixture's seed gives the first wind the draws of skill 23's: band 0 161 5 72 18 spans (-100,
    // 211) to (12, 235) on 30, streak 0 (6 6) (-114, 56) to (46, 59). On 54 the wind of 35 leads in state
    // 20: its band draws 127 3 40 20, 177 down, 11 a frame, 80 long, 26 high: -100 + 11 x 19 = 109 to
    // 109 + 80 x 20 = 1709; its first streak 5 175, 25 a frame: 25 x 20 - 140 = 360 to 520, 225 down.
    EXPECT_EQ(wind.bands[0], (std::vector<int>{161, 5, 72, 18}));
    EXPECT_EQ(wind.streaks[0], (std::vector<int>{6, 6}));
    EXPECT_EQ(wind.bands[5], (std::vector<int>{127, 3, 40, 20}));
    EXPECT_EQ(wind.streaks[15], (std::vector<int>{5, 175}));
    ASSERT_EQ(at30.size(), 4u);
    ASSERT_EQ(at54.size(), 4u * 20);
    EXPECT_EQ(at30[0], (std::vector<double>{-100, 211, 12, 235}));
    EXPECT_EQ(at30[1], (std::vector<double>{-114, 56, 46, 59}));
    EXPECT_EQ(at54[0], (std::vector<double>{109, 177, 1709, 203}));
    EXPECT_EQ(at54[20], (std::vector<double>{360, 225, 520, 228}));
}

}  // namespace
