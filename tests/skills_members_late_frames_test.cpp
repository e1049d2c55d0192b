// Key frames of skills 62, 72, 79 and 83: every call of a frame in order, written as each timeline
// reads. Their particles start from random draws, so each test plays the skill from frame 0 under a
// seed and takes the draws one by one, with the bound the timeline gives, into a small account of the
// particle records; the frame's table is then the fixed rows with the particles' rows between them.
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

class LateKeyFrames : public SkillKeyFrames {
  protected:
    CSpell& Make(int id, uint32_t seed) {
        SetRandomSeed(seed);
        return SkillKeyFrames::Make(id);
    }
};

// The random draws of a run in the order they were made. The account of a timeline takes them one at a
// time with the bound its text gives, so a draw made out of order or with another bound fails.
class Tape {
  public:
    void Add(const std::vector<RecordedCall>& calls) {
        for (const RecordedCall& c : calls) {
            if (c.op == "PickRandom") draws_.push_back(c);
        }
    }
    int Next(int bound) {
        if (at_ >= draws_.size()) {
            ADD_FAILURE() << "no draw made for PickRandom(" << bound << ")";
            return 0;
        }
        const RecordedCall& c = draws_[at_++];
        EXPECT_EQ(c.args[0], bound) << "draw " << at_ - 1;
        return c.result;
    }
    size_t Left() const { return draws_.size() - at_; }

  private:
    std::vector<RecordedCall> draws_;
    size_t at_ = 0;
};

// One frame of the skill: its animation calls, with the frame's draws added to the tape and what
// Update returned in `result`.
std::vector<RecordedCall> PlayFrame(CSpell& s, int frame, Tape& tape, int& result) {
    std::vector<std::string> ops = AnimationOps();
    ops.push_back("PickRandom");
    std::vector<RecordedCall> calls = RecordCalls([&] { result = s.Update(frame); }, ops);
    tape.Add(calls);
    std::erase_if(calls, [](const RecordedCall& c) { return c.op == "PickRandom"; });
    return calls;
}

// Plays frames 0 .. last. Each frame's draws go on the tape; Update returns 1 on `last` alone; `check`
// takes the frame's animation calls and reads the frame's draws off the tape, all of them; frame
// last + 1 returns 0 again.
template <class Check>
void PlayThrough(CSpell& s, int last, Tape& tape, Check check) {
    for (int f = 0; f <= last; ++f) {
        int result = 0;
        const std::vector<RecordedCall> got = PlayFrame(s, f, tape, result);
        ASSERT_EQ(result, f == last ? 1 : 0) << "frame " << f;
        check(f, got);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(tape.Left(), 0u) << "frame " << f;
    }
    EXPECT_EQ(s.Update(last + 1), 0);
}

// ---- Steady flights ----

// Each step of a flight at `speed` px: its (cos, sin) x speed truncated loses under 1 px on each axis,
// and the angle turns by the same whole number of degrees, 2 to 7 either way, every step.
void ExpectSteadyFlight(const std::vector<Place>& path, int speed, const std::string& who) {
    for (size_t i = 1; i < path.size(); ++i) {
        const double d = std::hypot(path[i].x - path[i - 1].x, path[i].y - path[i - 1].y);
        EXPECT_TRUE(d > speed - 1.5 && d <= speed + 1e-9) << who << " step " << i << ": " << d;
        const double turn = (path[i].angle - path[i - 1].angle) / kOneDegree;
        const double first = (path[1].angle - path[0].angle) / kOneDegree;
        EXPECT_NEAR(turn, first, 1e-6) << who << " step " << i;
        EXPECT_NEAR(turn, std::round(turn), 1e-6) << who << " step " << i;
        EXPECT_TRUE(std::abs(turn) > 1.5 && std::abs(turn) < 7.5) << who << " step " << i << ": " << turn;
    }
}

// ---- 62: a vortex, sixty wandering motes that burst, a flash ----

struct Mote62 {
    int age, speed, life, size;
    std::vector<int> draws;            // x, y, heading, speed - 5, turn - 2, its sign, size - 3
    std::vector<Place> flight, burst;  // where each visit drew it
};

// Mote record k starts on frame 30 + k; each visit draws its flight while age < life, then, in the same
// visit, its burst while life <= age < life + 15. Its place and heading are left open.
class Motes62 {
  public:
    std::vector<Want> Frame(int f, Tape& tape) {
        if (f >= 30 && f <= 89) Spawn(f, tape);
        flew_.clear();
        burst_.clear();
        std::vector<Want> out;
        for (size_t k = 0; k < motes_.size(); ++k) Visit(k, out);
        return out;
    }
    // Takes this frame's places from its recorded calls: the flights are picture 0, the bursts' last
    // draws picture 2, both in record order.
    void Observe(const CSpell& s, const std::vector<RecordedCall>& got) {
        const std::vector<Place> flights = PlacesOf(s, got, 0);
        const std::vector<Place> bursts = PlacesOf(s, got, 2);
        const std::vector<Place> rings = PlacesOf(s, got, 1);
        ASSERT_EQ(flights.size(), flew_.size());
        ASSERT_EQ(bursts.size(), burst_.size());
        ASSERT_EQ(rings.size(), 2 * burst_.size());
        for (size_t i = 0; i < rings.size(); ++i) {  // a burst's three draws share its place
            EXPECT_EQ(rings[i].x, bursts[i / 2].x) << i;
            EXPECT_EQ(rings[i].y, bursts[i / 2].y) << i;
        }
        for (size_t i = 0; i < flew_.size(); ++i) motes_[flew_[i]].flight.push_back(flights[i]);
        for (size_t i = 0; i < burst_.size(); ++i) motes_[burst_[i]].burst.push_back(bursts[i]);
    }
    const std::vector<Mote62>& motes() const { return motes_; }

  private:
    void Spawn(int f, Tape& tape) {
        Mote62 m{};
        m.age = 1;
        for (int bound : {640, 400, 360, 5, 5, 1, 6}) m.draws.push_back(tape.Next(bound));
        m.speed = m.draws[3] + 5;
        m.life = (90 - f) / 2 + 30;
        m.size = m.draws[6] + 3;
        motes_.push_back(m);
    }
    void Visit(size_t k, std::vector<Want>& out) {
        Mote62& m = motes_[k];
        if (m.age < m.life) {
            out.push_back(Add(7 * m.age));
            out.push_back(Spin(kOpen, kOpen, m.size / 10.0, kOpen, G(0)));
            flew_.push_back(k);
            m.age += 1;
        }
        if (m.age >= m.life && m.age < m.life + 15) {
            const int b = m.age - m.life;
            out.insert(out.end(),
                       {Add(600 - 40 * b), Spin(kOpen, kOpen, (0.06 * b * m.size) / 3 + 0.2, 0.1 * b, G(1)),
                        Add(600 - 50 * b), Spin(kOpen, kOpen, (0.08 * b * m.size) / 3 + 0.15, -0.1 * b, G(1)),
                        Add(200 - 12 * b), Spin(kOpen, kOpen, (0.08 * b * m.size) / 3 + 0.15, 0, G(2))});
            burst_.push_back(k);
            m.age += 1;
        }
    }
    std::vector<Mote62> motes_;
    std::vector<size_t> flew_, burst_;
};

// Frame 30 opens the vortex and the first mote; 88 ends the first mote's flight (drawn twice, flight and
// burst) under the vortex's last-but-one frame; 90 brings the flash and the first pair of shots with
// every mote out; 131 shows the last two bursts alone; 140 ends.
TEST_F(LateKeyFrames, VenomVolleyOpensBurstsItsFirstMoteAndEndsWithTheLastTwo) {
    CSpell& s = Make(62, 62);
    Tape tape;
    Motes62 motes;
    const int last = 140;
    PlayThrough(s, last, tape, [&](int f, const std::vector<RecordedCall>& got) {
        const std::vector<Want> mote = motes.Frame(f, tape);
        motes.Observe(s, got);
        switch (f) {
            case 30:
                ExpectCallsFilled(
                    s, f, got,
                    Join({VeilCalls(17),
                          {Add(0), Spin(320, 180, 4.8, 3.0, G(3)), Spin(320, 180, 9.6, -3.0, G(3))},
                          mote,
                          {Play(0), Play(1), None()}}));
                ASSERT_EQ(mote.size(), 2u);
                break;
            case 88:
                ExpectCallsFilled(s, f, got,
                                  Join({VeilCalls(170),
                                        {Add(174), Spin(320, 180, 4.8 - 0.08 * 58, 8.8, G(3)),
                                         Spin(320, 180, 9.6 - 0.16 * 58, -8.8, G(3))},
                                        mote,
                                        {None()}}));
                // The first mote: its last flight image and its first burst, age 59 to 61.
                ASSERT_GE(mote.size(), 8u);
                EXPECT_EQ(mote[0].args[1], 59 * 7);
                EXPECT_EQ(mote[2].args[1], 600);
                EXPECT_EQ(mote[6].args[1], 200);
                break;
            case 90:
                ExpectCallsFilled(
                    s, f, got, Join({VeilCalls(170), mote, {Add(255), White(), Play(2), Play(3), None()}}));
                break;
            case 131:
                // Motes 58 and 59 at burst 14; every other mote is done.
                ExpectCallsFilled(s, f, got, Join({VeilCalls(153), mote, {None()}}));
                ASSERT_EQ(mote.size(), 12u);
                EXPECT_EQ(mote[0].args[1], 600 - 40 * 14);
                break;
            case 132:
                ExpectCallsFilled(s, f, got, Join({VeilCalls(136), {None()}}));
                break;
            default:
                break;
        }
    });
    // Every mote flies steadily at its own speed for life - 1 visits, then bursts 15 times one step on
    // from its last flight image and 8 px lower.
    ASSERT_EQ(motes.motes().size(), 60u);
    for (size_t k = 0; k < 60; ++k) {
        const Mote62& m = motes.motes()[k];
        const std::string who = "mote " + std::to_string(k);
        ASSERT_EQ(m.flight.size(), size_t(m.life - 1)) << who;
        ASSERT_EQ(m.burst.size(), 15u) << who;
        ExpectSteadyFlight(m.flight, m.speed, who);
        for (const Place& b : m.burst) {
            EXPECT_EQ(b.x, m.burst[0].x) << who;
            EXPECT_EQ(b.y, m.burst[0].y) << who;
        }
        const double d = std::hypot(m.burst[0].x - m.flight.back().x, m.burst[0].y - 8 - m.flight.back().y);
        EXPECT_TRUE(d > m.speed - 1.5 && d <= m.speed + 1e-9) << who << ": " << d;
    }
    // Mote 0 draws (408, 33), heading 238, speed 5 + 5 = 10, turn 3 + 2 = 5 made negative, size 1 + 3.
    // Step 1 along 238 degrees: (cos, sin) x 10 = (-5.317, -8.469), truncated (-5, -8): (403, 25) at
    // 233; step 2: (-6.035, -7.974) to (-6, -7): (397, 18) at 228. Its 59th and last flight image stands
    // after 58 steps at (396, 154) at 238 - 5 x 58 = -52 degrees; the 59th step takes it to (402, 147),
    // so its bursts are drawn at (402, 155). The 58 and 59 steps were summed in a scratch calculation,
    // in doubles, each step truncated.
    const Mote62& m0 = motes.motes()[0];
    EXPECT_EQ(m0.draws, (std::vector<int>{408, 33, 238, 5, 3, 1, 1}));
    const struct {
        size_t visit;
        double x, y;
        int heading;
    } pins0[] = {{0, 408, 33, 238}, {1, 403, 25, 233}, {2, 397, 18, 228}, {58, 396, 154, -52}};
    for (const auto& p : pins0) {
        EXPECT_EQ(m0.flight[p.visit].x, p.x) << p.visit;
        EXPECT_EQ(m0.flight[p.visit].y, p.y) << p.visit;
        EXPECT_NEAR(m0.flight[p.visit].angle, p.heading * kOneDegree, 1e-9) << p.visit;
    }
    EXPECT_EQ(m0.burst[0].x, 402);
    EXPECT_EQ(m0.burst[0].y, 155);
    // Mote 3 draws (115, 230), heading 76, speed 1 + 5 = 6, turn 4 + 2 = 6 kept: (1.455, 5.821) to (1, 5),
    // (116, 235) at 82; (0.839, 5.941) to (0, 5), (116, 240) at 88.
    const Mote62& m3 = motes.motes()[3];
    EXPECT_EQ(m3.draws, (std::vector<int>{115, 230, 76, 1, 4, 0, 3}));
    EXPECT_EQ((std::vector<double>{m3.flight[1].x, m3.flight[1].y, m3.flight[2].x, m3.flight[2].y}),
              (std::vector<double>{116, 235, 116, 240}));
    EXPECT_NEAR(m3.flight[1].angle, 82 * kOneDegree, 1e-9);
    EXPECT_NEAR(m3.flight[2].angle, 88 * kOneDegree, 1e-9);
}

// ---- 72: bursts, wheels and swirls about the centre ----

// A record of skill 72: its start frame, its draws, and what each frame drew of it: scale and turn in
// degrees, and for a swirl first its pivot.
struct Record72 {
    int start;
    std::vector<int> draws;
    std::vector<std::vector<double>> seen = {};
};

// Every record of skill 72 stands still about the centre; its scale, turn and pivot are left open in the
// rows and read back from each frame's calls.
class Pools72 {
  public:
    std::vector<Want> bursts, wheels, swirls;
    void Frame(int f, Tape& tape) {
        if (f >= 30 && f <= 167 && f % 3 == 0) Spawn(burst_, f, tape, {6, 359});
        if (f >= 30 && f <= 149 && (f - 30) % 3 == 0) Spawn(wheel_, f, tape, {359, 16, 15});
        if (f >= 30 && f <= 119 && (f - 30) % 2 == 0) Spawn(swirl_, f, tape, {359, 6, 4, 1});
        bursts.clear();
        wheels.clear();
        swirls.clear();
        for (const Record72& b : burst_) {
            const int a = f - b.start + 1;
            if (a <= 32) bursts = Join(bursts, {Add(24 * a), Spin(320, 240, kOpen, kOpen, G(2))});
        }
        for (const Record72& w : wheel_) {
            const int a = f - w.start + 1;
            if (a <= 32)
                wheels = Join(
                    wheels, {Add(a < 20 ? 12 * a : 240 - 20 * (a - 20)), Spin(320, 240, kOpen, kOpen, G(3))});
        }
        for (const Record72& w : swirl_) {
            swirls = Join(swirls,
                          {Add(20 * (f - w.start + 1)), Pivot(320, 180, kOpen, kOpen, kOpen, kOpen, G(1))});
        }
    }
    // Takes this frame's scales, turns and pivots from its recorded calls, in record order.
    void Observe(const CSpell& s, int f, const std::vector<RecordedCall>& got) {
        std::vector<std::vector<double>> b, w, sw;
        for (const RecordedCall& c : got) {
            if (c.op == "DrawGraphRotated" && c.args[4] == s.graph[2])
                b.push_back({c.args[2], c.args[3] / kOneDegree});
            if (c.op == "DrawGraphRotated" && c.args[4] == s.graph[3])
                w.push_back({c.args[2], c.args[3] / kOneDegree});
            if (c.op == "DrawGraphRotatedAbout" && c.args[6] == s.graph[1])
                sw.push_back({c.args[2], c.args[3], c.args[4], c.args[5] / kOneDegree});
        }
        Note(burst_, f, b, true);
        Note(wheel_, f, w, true);
        Note(swirl_, f, sw, false);
    }
    const std::vector<Record72>& burstRecords() const { return burst_; }
    const std::vector<Record72>& wheelRecords() const { return wheel_; }
    const std::vector<Record72>& swirlRecords() const { return swirl_; }

  private:
    static void Spawn(std::vector<Record72>& pool, int f, Tape& tape, std::initializer_list<int> bounds) {
        pool.push_back({f, {}});
        for (int bound : bounds) pool.back().draws.push_back(tape.Next(bound));
    }
    // Hands the frame's draws to the records shown, in record order: those aged up to 32, or all.
    static void Note(std::vector<Record72>& pool, int f, const std::vector<std::vector<double>>& drawn,
                     bool limited) {
        std::vector<Record72*> shown;
        for (Record72& r : pool) {
            if (!limited || f - r.start + 1 <= 32) shown.push_back(&r);
        }
        if (shown.size() != drawn.size()) {
            ADD_FAILURE() << "frame " << f << ": " << drawn.size() << " drawn of " << shown.size();
            return;
        }
        for (size_t i = 0; i < shown.size(); ++i) shown[i]->seen.push_back(drawn[i]);
    }
    std::vector<Record72> burst_, wheel_, swirl_;
};

// The steps of a record's draws from frame to frame: value `index` changes by the same step each frame.
double SteadyStep(const Record72& r, size_t index, const std::string& who) {
    if (r.seen.size() < 2) {
        ADD_FAILURE() << who << " drawn " << r.seen.size() << " times";
        return 0;
    }
    const double step = r.seen[1][index] - r.seen[0][index];
    for (size_t i = 2; i < r.seen.size(); ++i)
        EXPECT_NEAR(r.seen[i][index] - r.seen[i - 1][index], step, 1e-6) << who << " frame " << r.start + i;
    return step;
}

bool WholeIn(double v, double low, double high) {
    return std::abs(v - std::round(v)) < 1e-6 && v > low - 1e-6 && v < high + 1e-6;
}

// Bursts hold their turn, a whole number of degrees, and grow 0.3 to 0.9 a frame from that step; wheels
// turn 10 to 26 whole degrees a frame and grow 0.1 from 0.1 to 1.6; swirls turn 6 to 12 whole degrees a
// frame, back with their scale shrinking 0.1 a frame or on with it shrinking 0.05, pivoting 2 to 6 px
// further out every frame. Bursts and wheels show for 32 frames, swirls to the end.
void ExpectPools72(const Pools72& pools, int last) {
    for (const Record72& b : pools.burstRecords()) {
        const std::string who = "burst of " + std::to_string(b.start);
        ASSERT_EQ(b.seen.size(), size_t(std::min(32, last - b.start + 1))) << who;
        EXPECT_NEAR(SteadyStep(b, 1, who), 0, 1e-9) << who;
        EXPECT_TRUE(WholeIn(b.seen[0][1], 0, 359)) << who;
        EXPECT_NEAR(SteadyStep(b, 0, who), b.seen[0][0], 1e-9) << who;
        EXPECT_TRUE(WholeIn(10 * b.seen[0][0], 3, 9)) << who;
    }
    for (const Record72& w : pools.wheelRecords()) {
        const std::string who = "wheel of " + std::to_string(w.start);
        ASSERT_EQ(w.seen.size(), 32u) << who;
        EXPECT_TRUE(WholeIn(SteadyStep(w, 1, who), 10, 26)) << who;
        EXPECT_NEAR(SteadyStep(w, 0, who), 0.1, 1e-9) << who;
        EXPECT_TRUE(WholeIn(10 * w.seen[0][0], 1, 16)) << who;
    }
    for (const Record72& w : pools.swirlRecords()) {
        const std::string who = "swirl of " + std::to_string(w.start);
        ASSERT_EQ(w.seen.size(), size_t(last - w.start + 1)) << who;
        const double turn = SteadyStep(w, 3, who);
        EXPECT_TRUE(WholeIn(std::abs(turn), 6, 12)) << who;
        EXPECT_NEAR(SteadyStep(w, 2, who), turn < 0 ? -0.1 : -0.05, 1e-9) << who;
        EXPECT_TRUE(WholeIn(SteadyStep(w, 0, who), 2, 6)) << who;
        EXPECT_NEAR(SteadyStep(w, 1, who), w.seen[1][0] - w.seen[0][0], 1e-9) << who;
    }
}

// 30 starts one of each and the flash; 60 has eleven bursts and wheels (the first at age 31), sixteen
// swirls and the shots of every fifth frame; 180 keeps the bursts of 150 to 165 and all 45 swirls, whose
// scales have long turned negative, and ends.
TEST_F(LateKeyFrames, CycloneStepSpawnsBurstsWheelsAndSwirlsAndEndsWithSwirlsAlone) {
    CSpell& s = Make(72, 72);
    Tape tape;
    Pools72 pools;
    const int last = 180;
    PlayThrough(s, last, tape, [&](int f, const std::vector<RecordedCall>& got) {
        pools.Frame(f, tape);
        pools.Observe(s, f, got);
        const std::vector<Want> body = Join({pools.bursts, pools.wheels, pools.swirls});
        if (f == 30) {
            ASSERT_EQ(body.size(), 6u);
            ExpectCallsFilled(s, f, got, Join({VeilCalls(17), body, {Add(240), White(), Play(0), None()}}));
        }
        if (f == 60) {
            ASSERT_EQ(pools.bursts.size(), 22u);
            ASSERT_EQ(pools.wheels.size(), 22u);
            ASSERT_EQ(pools.swirls.size(), 32u);
            EXPECT_EQ(pools.bursts[0].args[1], 24 * 31);
            EXPECT_EQ(pools.wheels[0].args[1], 240 - 20 * 11);
            ExpectCallsFilled(s, f, got, Join({VeilCalls(170), body, {Play(2), Play(3), None()}}));
        }
        if (f == 180) {
            ASSERT_EQ(pools.bursts.size(), 12u);  // records 40 .. 45, ages 31 .. 16
            ASSERT_TRUE(pools.wheels.empty());
            ASSERT_EQ(pools.swirls.size(), 90u);
            EXPECT_EQ(pools.swirls[0].args[1], 20 * 151);
            ExpectCallsFilled(s, f, got, Join({VeilCalls(0), body, {None()}}));
        }
    });
    ExpectPools72(pools, last);
    // Under seed 72 the first burst draws size 3 + 3 = 6 and 43 degrees: at age 31 on 60 it is scaled
    // 0.1 x 6 x 31 = 18.6, still at 43. The first wheel draws 230, spin 10 + 1 = 11, bonus 5: 0.1 + 0.5 =
    // 0.6 at 230 on 30, 3.1 + 0.5 = 3.6 at 230 + 30 x 11 = 560 on 60. The first swirl draws 262, spin 6 +
    // 0, step 2 + 4, turned back: on 60, age 31, pivot 31 x 6 = 186, scale 1.5 - 3.1 = -1.6, turn -(262 +
    // 30 x 6) = -442; on 180, age 151, 906, 1.5 - 15.1 = -13.6 and -(262 + 900) = -1162. The last swirl, of
    // 118, draws 317, 6 + 6, 2 + 2, turned on: on 180, age 63, 252, 1.5 - 0.05 x 63 = -1.65, 317 + 62 x 12
    // = 1061.
    const Record72& b0 = pools.burstRecords()[0];
    const Record72& w0 = pools.wheelRecords()[0];
    const Record72& s0 = pools.swirlRecords()[0];
    const Record72& s44 = pools.swirlRecords().back();
    EXPECT_EQ(b0.draws, (std::vector<int>{3, 43}));
    EXPECT_EQ(w0.draws, (std::vector<int>{230, 1, 5}));
    EXPECT_EQ(s0.draws, (std::vector<int>{262, 0, 4, 0}));
    EXPECT_EQ(s44.draws, (std::vector<int>{317, 6, 2, 1}));
    ExpectNear(b0.seen[30], {18.6, 43}, "burst of 30 on 60");
    ExpectNear(w0.seen[0], {0.6, 230}, "wheel of 30 on 30");
    ExpectNear(w0.seen[30], {3.6, 560}, "wheel of 30 on 60");
    ExpectNear(s0.seen[30], {186, 186, -1.6, -442}, "swirl of 30 on 60");
    ExpectNear(s0.seen[150], {906, 906, -13.6, -1162}, "swirl of 30 on 180");
    ExpectNear(s44.seen.back(), {252, 252, -1.65, 1061}, "swirl of 118 on 180");
}

// ---- 79: glow, motes, bubbles, four waves of swimmers with their trail ----

struct Mote79 {
    int start, vx, vy, grow, fade;
};
struct Bubble79 {
    int start, fade, size, growth, angle;
};
struct Swimmer79 {
    int age, speed;
    std::vector<Place> path;  // where each of its draws stood
};
// A mark is left where swimmer `owner` stands after its draw `visit`, turned half round on a drawn 1.
struct Trail79 {
    int age, owner, visit, flip;
    std::vector<Place> seen;
};

class Pools79 {
  public:
    std::vector<Want> motes, bubbles, trail, swimmers;
    void Frame(int f, Tape& tape) {
        motes.clear();
        bubbles.clear();
        trail.clear();
        swimmers.clear();
        SpawnAndDrawMotes(f, tape);
        SpawnAndDrawBubbles(f, tape);
        StartWave(f);
        drawnMarks_.clear();
        for (auto& [k, t] : trail_) {
            if (t.age > 29) continue;
            trail.insert(trail.end(),
                         {Add(300 - 10 * t.age), Spin(kOpen, kOpen, 0.7, kOpen, G(3)),
                          Spin(kOpen, kOpen, 1.4, kOpen, G(4)), Spin(kOpen, kOpen, 1.4, 0, G(1))});
            drawnMarks_.push_back(k);
            t.age += 1;
        }
        swam_.clear();
        for (int i = 0; i < 16; ++i) Swim(i, tape);
    }
    // Takes this frame's places from its recorded calls: the swimmers are picture 2, the marks'
    // first draws picture 3, each in record order; a mark's second draw shares its place and angle.
    void Observe(const CSpell& s, const std::vector<RecordedCall>& got) {
        const std::vector<Place> swimmers = PlacesOf(s, got, 2);
        const std::vector<Place> marks = PlacesOf(s, got, 3);
        const std::vector<Place> halos = PlacesOf(s, got, 4);
        ASSERT_EQ(swimmers.size(), swam_.size());
        ASSERT_EQ(marks.size(), drawnMarks_.size());
        ASSERT_EQ(halos.size(), marks.size());
        for (size_t i = 0; i < swam_.size(); ++i) swimmer_[swam_[i]].path.push_back(swimmers[i]);
        for (size_t i = 0; i < marks.size(); ++i) {
            trail_[drawnMarks_[i]].seen.push_back(marks[i]);
            EXPECT_EQ(halos[i].x, marks[i].x) << i;
            EXPECT_EQ(halos[i].y, marks[i].y) << i;
            EXPECT_EQ(halos[i].angle, marks[i].angle) << i;
        }
    }
    const Swimmer79& swimmer(int i) const { return swimmer_[i]; }
    const std::map<int, Trail79>& marks() const { return trail_; }

  private:
    void SpawnAndDrawMotes(int f, Tape& tape) {
        if (f >= 30 && f <= 119) {
            Mote79 m{f, 0, 0, 0, 0};
            m.vx = -8 + tape.Next(16);
            m.vy = -8 + tape.Next(16);
            m.grow = 3 + tape.Next(7);
            m.fade = 15 + tape.Next(20);
            m.fade -= tape.Next(15);
            mote_.push_back(m);
        }
        for (const Mote79& m : mote_) {
            const int a = f - m.start + 1;
            motes.push_back(Add(500 - a * m.fade));
            motes.push_back(
                Spin(320 + (a - 1) * m.vx, 240 + (a - 1) * m.vy, (a * m.grow) / 100.0 + 0.15, 0, G(1)));
        }
    }
    // Every third frame into record (f - 30) / 4: every fourth spawn restarts a record.
    void SpawnAndDrawBubbles(int f, Tape& tape) {
        if (f >= 30 && f <= 119 && f % 3 == 0) {
            Bubble79 b{f, 0, 0, 0, 0};
            b.fade = 10 + tape.Next(15);
            b.size = 20 + tape.Next(20);
            b.growth = (f - 30) / 10 + 12 + tape.Next(5);
            b.angle = tape.Next(359);
            bubble_[(f - 30) / 4] = b;
        }
        for (const auto& [j, b] : bubble_) {
            const int a = f - b.start + 1;
            bubbles.push_back(Add(300 - b.fade * a));
            bubbles.push_back(
                Spin(320, 240, (b.size + (a - 1) * b.growth) / 100.0, b.angle * kOneDegree, G(0)));
        }
    }
    void StartWave(int f) {
        const struct {
            int frame, first, speed;
        } waves[] = {{30, 0, 16}, {50, 4, 24}, {70, 8, 16}, {90, 12, 20}};
        for (const auto& w : waves) {
            if (f != w.frame) continue;
            for (int i = w.first; i < w.first + 4; ++i) swimmer_[i] = {1, w.speed, {}};
        }
    }
    void Swim(int i, Tape& tape) {
        Swimmer79& m = swimmer_[i];
        if (m.age < 1 || m.age > 40) return;
        swimmers.push_back(Add(255));
        swimmers.push_back(Spin(kOpen, kOpen, 1.8, kOpen, G(2)));
        swam_.push_back(i);
        m.age += 1;
        if (m.age % 3 == 0) trail_[16 * (m.age / 3) + i] = {1, i, m.age - 1, tape.Next(1), {}};
    }
    std::vector<Mote79> mote_;
    std::map<int, Bubble79> bubble_;
    Swimmer79 swimmer_[16] = {};
    std::map<int, Trail79> trail_;
    std::vector<int> swam_, drawnMarks_;
};

// 30: the glow at nothing, the first mote and bubble, wave one and the first flash with all five
// sounds; 50: wave two starts over the trail of wave one and the flash starts again; 150: everything
// spent but the motes, bubbles and the last trail marks, and the end.
TEST_F(LateKeyFrames, EyeOfStormSendsFourWavesOfSwimmersWithTrailsAndEnds) {
    CSpell& s = Make(79, 79);
    Tape tape;
    Pools79 pools;
    const int last = 150;
    PlayThrough(s, last, tape, [&](int f, const std::vector<RecordedCall>& got) {
        pools.Frame(f, tape);
        pools.Observe(s, got);
        const std::vector<Want> body = Join({pools.motes, pools.bubbles, pools.trail, pools.swimmers});
        if (f == 30) {
            ASSERT_EQ(pools.motes.size() + pools.bubbles.size(), 4u);
            ASSERT_TRUE(pools.trail.empty());
            ExpectCalls(s, f, got,
                        Join({VeilCalls(17),
                              {Add(0), Spin(320, 240, 0.8, 0, G(1))},
                              pools.motes,
                              pools.bubbles,
                              {Add(255), Spin(320, 240, 1.8, 0, G(2)), Add(255),
                               Spin(320, 240, 1.8, kQuarterTurn, G(2)), Add(255),
                               Spin(320, 240, 1.8, kHalfTurn, G(2)), Add(255),
                               Spin(320, 240, 1.8, kThreeQuarterTurn, G(2))},
                              {Add(200), White(), Play(0), Play(1), Play(2), Play(3), Play(4), None()}}));
        }
        if (f == 50) {
            ASSERT_EQ(pools.motes.size(), 2u * 21);
            ASSERT_EQ(pools.bubbles.size(), 2u * 5);    // records 0 .. 4 (48 wrote record 4)
            ASSERT_EQ(pools.trail.size(), 4u * 4 * 7);  // seven marks from each swimmer of wave one
            ASSERT_EQ(pools.swimmers.size(), 2u * 8);
            ExpectCallsFilled(s, f, got,
                              Join({VeilCalls(170),
                                    {Add(200), Spin(320, 240, 1.8, 0, G(1))},
                                    body,
                                    {Add(200), White(), Play(1), Play(2), Play(3), Play(4), None()}}));
        }
        if (f == 150) {
            ASSERT_EQ(pools.motes.size(), 2u * 90);
            ASSERT_EQ(pools.bubbles.size(), 2u * 22);
            ASSERT_FALSE(pools.trail.empty());
            ASSERT_TRUE(pools.swimmers.empty());
            ExpectCallsFilled(s, f, got, Join({VeilCalls(0), body, {None()}}));
        }
    });
    // Every swimmer is drawn 40 times on a steady flight; every mark stands where its swimmer's next
    // draw does, on its angle or half a turn from it, and keeps its place while it shows.
    // The waves start from the centre a quarter turn apart (the last two turned 45 degrees on), at
    // 16, 24, 16 and 20 px a step, turning 3, -5, 4 and -5 degrees a step.
    const int speeds[4] = {16, 24, 16, 20};
    const int turns[4] = {3, -5, 4, -5};
    for (int i = 0; i < 16; ++i) {
        const Swimmer79& m = pools.swimmer(i);
        ASSERT_EQ(m.path.size(), 40u) << i;
        ExpectSteadyFlight(m.path, speeds[i / 4], "swimmer " + std::to_string(i));
        EXPECT_EQ(m.path[0].x, 320) << i;
        EXPECT_EQ(m.path[0].y, 240) << i;
        EXPECT_NEAR(m.path[0].angle, (90 * i + (i >= 8 ? 45 : 0)) * kOneDegree, 1e-9) << i;
        EXPECT_NEAR(m.path[1].angle - m.path[0].angle, turns[i / 4] * kOneDegree, 1e-9) << i;
    }
    ASSERT_EQ(pools.marks().size(), 16u * 13);
    for (const auto& [k, t] : pools.marks()) {
        ASSERT_FALSE(t.seen.empty()) << k;
        const Place& at = pools.swimmer(t.owner).path[size_t(t.visit)];
        for (const Place& p : t.seen) {
            EXPECT_EQ(p.x, at.x) << k;
            EXPECT_EQ(p.y, at.y) << k;
            EXPECT_NEAR(p.angle, at.angle + t.flip * kHalfTurn, 1e-9) << k;
        }
    }
    // Swimmer 0 starts at (320, 240) on 0 degrees, 16 px a step, turning 3: step 1 (16, 0), (336, 240) at
    // 3; step 2 (15.978, 0.837) truncated (15, 0), (351, 240) at 6; its 21st draw, on frame 50, after 20
    // steps at (577, 375) on 60 degrees; its 40th at (592, 653) on 117 (summed in a scratch calculation,
    // doubles, each step truncated). Its first mark is left at the third draw's place, (351, 240).
    const struct {
        int swimmer;
        size_t draw;
        double x, y;
        int degrees;
    } pins[] = {{0, 0, 320, 240, 0},   {0, 1, 336, 240, 3},    {0, 2, 351, 240, 6},
                {0, 20, 577, 375, 60}, {0, 39, 592, 653, 117}, {4, 1, 343, 240, 355},
                {4, 2, 366, 238, 350}, {4, 39, 272, -287, 165}};
    // Swimmer 4 starts on 360 degrees, 24 px, turning -5: with pi as 3.14 that is short of a whole turn,
    // (cos, sin) x 24 = (23.9999, -0.076), truncated (23, 0): (343, 240) at 355; then (23.902, -2.167)
    // to (23, -2): (366, 238) at 350; its 40th draw at (272, -287) on 165.
    for (const auto& p : pins) {
        const Place& got = pools.swimmer(p.swimmer).path[p.draw];
        EXPECT_EQ(got.x, p.x) << p.swimmer << " draw " << p.draw;
        EXPECT_EQ(got.y, p.y) << p.swimmer << " draw " << p.draw;
        EXPECT_NEAR(got.angle, p.degrees * kOneDegree, 1e-9) << p.swimmer << " draw " << p.draw;
    }
    const Trail79& first = pools.marks().at(16);
    EXPECT_EQ(first.visit, 2);
    EXPECT_EQ(first.seen[0].x, 351);
    EXPECT_EQ(first.seen[0].y, 240);
}

// ---- 83: two turning floor squares, two growing glows, six embers a frame ----

// An ember's draws: age, side, offset, height up, low and high rise, width, kind and, unless the kind
// draw was 0, the picture; and what each frame drew of it: fade, corners, picture.
struct Ember83 {
    int start;
    std::vector<int> draws;
    std::vector<std::vector<double>> seen = {};
};

// Six embers start each frame from 30 to 120; each whose drawn age is not 0 is drawn every frame to 139,
// its fade, corners and picture left open in the rows and read back from the calls.
class Embers83 {
  public:
    std::vector<Want> Frame(int f, Tape& tape) {
        if (f >= 30 && f <= 120) {
            for (int k = 0; k < 6; ++k) Spawn(f, tape);
        }
        std::vector<Want> out;
        if (f < 30 || f > 139) return out;
        for (const Ember83& e : embers_) {
            if (e.draws[0] >= 1) out = Join(out, {Add(kOpen), Stretch(kOpen, kOpen, kOpen, kOpen, kOpen)});
        }
        out.push_back(None());
        return out;
    }
    void Observe(const CSpell& s, int f, const std::vector<RecordedCall>& got) {
        std::vector<std::vector<double>> drawn;
        for (size_t i = 1; i < got.size(); ++i) {
            const RecordedCall& c = got[i];
            const RecordedCall& blend = got[i - 1];
            if (c.op != "DrawGraphStretched" || blend.op != "SetBlendMode" || blend.args.size() < 2) continue;
            const double picture = c.args[4] == s.graph[1] ? 1 : c.args[4] == s.graph[2] ? 2 : -1;
            drawn.push_back({blend.args[1], c.args[0], c.args[1], c.args[2], c.args[3], picture});
        }
        std::vector<Ember83*> shown;
        for (Ember83& e : embers_) {
            if (f >= 30 && f <= 139 && e.draws[0] >= 1) shown.push_back(&e);
        }
        ASSERT_EQ(drawn.size(), shown.size()) << "frame " << f;
        for (size_t i = 0; i < shown.size(); ++i) shown[i]->seen.push_back(drawn[i]);
    }
    const std::vector<Ember83>& embers() const { return embers_; }

  private:
    void Spawn(int f, Tape& tape) {
        Ember83 e{f, {}};
        for (int bound : {10, 1, 3 * f, 200, 8, 10, 4, 7}) e.draws.push_back(tape.Next(bound));
        if (e.draws[7] != 0) e.draws.push_back(tape.Next(1));
        embers_.push_back(e);
    }
    std::vector<Ember83> embers_;
};

// Every ember shown fades by 10 a frame from 255 less 10 to 100, stands still across, 4 to 8 px wide on
// picture 1 or 2, or 50 on picture 2, within 3 px a frame of start of the centre, and rises 8 to 16 px a
// frame at its foot and 17 to 27 at its head, the same every frame.
void ExpectEmbers83(const Embers83& embers) {
    for (const Ember83& e : embers.embers()) {
        if (e.draws[0] < 1) continue;
        const std::string who = "ember of " + std::to_string(e.start) + " " + std::to_string(e.draws[2]);
        ASSERT_EQ(e.seen.size(), size_t(139 - e.start + 1)) << who;
        const std::vector<double>& first = e.seen[0];
        EXPECT_TRUE(first[0] >= 155 && first[0] <= 245 && int(255 - first[0]) % 10 == 0) << who;
        EXPECT_LE(std::abs(first[1] - 320), 3 * e.start) << who;
        const double width = first[3] - first[1];
        EXPECT_TRUE((width >= 4 && width <= 8 && first[5] > 0) || (width == 50 && first[5] == 2)) << who;
        const double foot = e.seen.size() > 1 ? first[4] - e.seen[1][4] : 8;
        const double head = e.seen.size() > 1 ? first[2] - e.seen[1][2] : 17;
        EXPECT_TRUE(foot >= 8 && foot <= 16 && head >= 17 && head <= 27) << who;
        for (size_t i = 1; i < e.seen.size(); ++i) {
            const std::vector<double>& was = e.seen[i - 1];
            const std::vector<double>& is = e.seen[i];
            EXPECT_EQ(
                (std::vector<double>{is[0], is[1], is[2], is[3], is[4], is[5]}),
                (std::vector<double>{was[0] - 10, was[1], was[2] - head, was[3], was[4] - foot, was[5]}))
                << who << " step " << i;
        }
    }
}

// A square of half-size 200 turned by f x 0.18 (a float product), scaled by (k, k / 4) and moved to
// (320, 340), all in single precision with the library's matrices, corners truncated.
Want FloorSquare(int f, double k) {
    const float kf = static_cast<float>(k);
    Matrix m;
    Matrix step;
    MakeIdentityMatrix(&m);
    MakeRotationZMatrix(&step, static_cast<float>(f) * 0.18f);
    MultiplyMatrix(&m, &m, &step);
    MakeScaleMatrix(&step, kf, 0.25f * kf, 1.0f);
    MultiplyMatrix(&m, &m, &step);
    MakeTranslationMatrix(&step, 320.0f, 340.0f, 0.0f);
    MultiplyMatrix(&m, &m, &step);
    Want w{"DrawGraphWarped", {}};
    const float corners[4][2] = {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}};
    for (const auto& c : corners) {
        Vector3 v{c[0], c[1], 0.0f};
        TransformVector(&v, &v, &m);
        w.args.push_back(static_cast<int>(v.x));
        w.args.push_back(static_cast<int>(v.y));
    }
    w.args.push_back(G(3));
    w.args.push_back(1);
    return w;
}

std::vector<Want> FloorSquares(int f) {
    const int g = f - 30;
    return {Add(8 * f - 240), FloorSquare(f, 5 - 0.1 * g), Add(8 * f - 240), FloorSquare(f, 0.3 + 0.04 * g)};
}

// 30: both squares at add 0, the glow at scale 0, the first six embers, the flash and three sounds; 80:
// the first square shrunk to a point, both glows, 306 embers; 139: the last frame of squares and embers
// (546, the highest far above the screen) under the rising flash; 140: the veil and the last flash only.
TEST_F(LateKeyFrames, LastRitesSigilShrinksThroughAPointAndItsEmbersRiseToTheEnd) {
    CSpell& s = Make(83, 83);
    Tape tape;
    Embers83 embers;
    const int last = 150;
    PlayThrough(s, last, tape, [&](int f, const std::vector<RecordedCall>& got) {
        const std::vector<Want> ember = embers.Frame(f, tape);
        embers.Observe(s, f, got);
        if (f == 30) {
            ExpectCallsFilled(s, f, got,
                              Join({VeilCalls(17),
                                    FloorSquares(30),
                                    {Add(128), Spin(320, 340, 0, 0, G(0))},
                                    ember,
                                    {Add(240), White(), Play(0), Play(1), Play(3), None()}}));
        }
        if (f == 80) {
            const std::vector<Want> squares = FloorSquares(80);
            for (int i = 0; i < 8; ++i) EXPECT_EQ(squares[1].args[i], i % 2 == 0 ? 320 : 340) << i;
            ASSERT_LE(ember.size(), 2u * 306 + 1);  // an ember whose age was drawn as 0 never shows
            ExpectCallsFilled(
                s, f, got,
                Join({VeilCalls(170),
                      squares,
                      {Add(128), Spin(320, 340, 30, 0, G(0)), Add(128), Spin(320, 340, 4, 0, G(0))},
                      ember,
                      {None()}}));
        }
        if (f == 139) {
            ASSERT_EQ(ember.size() % 2, 1u);
            ExpectCallsFilled(s, f, got,
                              Join({VeilCalls(170),
                                    FloorSquares(139),
                                    {Add(128), Spin(320, 340, 0.6 * 109, 0, G(0)), Add(128),
                                     Spin(320, 340, 0.2 * 79, 0, G(0))},
                                    ember,
                                    {Add(247), White(), None()}}));
        }
        if (f == 140) ExpectCalls(s, f, got, Join({VeilCalls(170), {Add(240), White(), None()}}));
    });
    ExpectEmbers83(embers);
    // Under seed 83 ember 0 draws age 9, right, 13, up 28, low 5 + 8, high 9 + 17, width 0 + 4, kind draw
    // 3, picture 1 + 0: on 30 at age 9 it fades 255 - 90 = 165 from (333, 452 - 26 x 9) = (333, 218) to
    // (337, 452 - 13 x 9) = (337, 335); on 139 at age 118, -925, (333, 452 - 3068) = (333, -2616) to (337,
    // 452 - 1534) = (337, -1082). Ember 27, of 34, draws 8, left, 7, up 35, 4 + 8, 4 + 17, 4 + 4, kind draw
    // 0 and so 50 wide on picture 2: on 34 at 175 from (313, 445 - 168) = (313, 277) to (363, 445 - 96) =
    // (363, 349).
    const std::vector<Ember83>& all = embers.embers();
    ASSERT_GT(all.size(), 27u);
    EXPECT_EQ(all[0].draws, (std::vector<int>{9, 1, 13, 28, 5, 9, 0, 3, 0}));
    EXPECT_EQ(all[0].seen.front(), (std::vector<double>{165, 333, 218, 337, 335, 1}));
    EXPECT_EQ(all[0].seen.back(), (std::vector<double>{-925, 333, -2616, 337, -1082, 1}));
    EXPECT_EQ(all[27].start, 34);
    EXPECT_EQ(all[27].draws, (std::vector<int>{8, 0, 7, 35, 4, 4, 4, 0}));
    EXPECT_EQ(all[27].seen.front(), (std::vector<double>{175, 313, 277, 363, 349, 2}));
}

// ---- What the four change besides the picture: nothing, also when the animation is cut short ----

struct BattleTables {
    std::vector<int32_t> words;
    explicit BattleTables(const CBattle& b) {
        auto keep = [&](const auto& table) {
            const auto* first = reinterpret_cast<const int32_t*>(&table);
            words.insert(words.end(), first, first + sizeof(table) / sizeof(int32_t));
        };
        keep(b.partyGauge);
        keep(b.enemyGauge);
        keep(b.partyAilment);
        keep(b.enemyAilment);
        keep(b.partyBuff);
        keep(b.enemyBuff);
    }
};

TEST_F(LateKeyFrames, CutShortTheyEndOnTheirLastFrameAndLeaveTheBattleAlone) {
    const struct { int id, last; } cases[] = {{62, 140}, {72, 180}, {79, 150}, {83, 150}};
    rig.battle().partyBuff[0][4] = 35;
    rig.battle().enemyAilment[1][0] = 7;
    for (const auto& c : cases) {
        for (int show : {1, 0}) {
            CSpell& s = Make(c.id, 5);
            const BattleTables before(rig.battle());
            int32_t frame = 0;
            while (!DriveSpellFrame(s, frame, show) && frame < 1000) ++frame;
            EXPECT_EQ(frame, c.last) << c.id << " shown " << show;
            EXPECT_EQ(BattleTables(rig.battle()).words, before.words) << c.id << " shown " << show;
        }
    }
}

}  // namespace
