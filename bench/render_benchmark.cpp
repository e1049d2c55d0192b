// Fixed scenes drawn by our renderer and by SDL2's software renderer from the same draw list.
// After the usual benchmark table it prints each scene's CPU time per frame for both and their ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// The operation decides how DrawOurs and DrawSdl read the numbers of a Draw. Blend takes mode and
// strength in a and b, Tint takes red, green and blue in a to c, At and Text take a top left
// corner in a and b, Rotated takes a centre there, and Stretched takes two opposite corners in a
// to d.
enum class Op { Blend, Tint, At, Rotated, Stretched, Text, BeginLayer, EndLayer };

struct Draw {
    // Not explicit, so that a braced list in push_back becomes a Draw. The picture comes second
    // even where none is used: {Op::Blend, 0, 1, 170} means mode 1 at strength 170, and leaving
    // out the 0 would shift every number by one place.
    Draw(Op o, int pic = 0, int a0 = 0, int b0 = 0, int c0 = 0, int d0 = 0)
        : op(o), picture(pic), a(a0), b(b0), c(c0), d(d0) {}
    Op op;
    int picture;  // index into the scene's pictures
    int a, b, c, d;
    // The angle is in radians; DrawSdl converts it to degrees for SDL.
    double scale = 1, angle = 0;
    // With 0, a draw under blend mode 0 is a plain copy that ignores the picture's alpha.
    int transparent = 1;
    std::string text;
};

struct Picture {
    int width, height;
    // Row by row without padding, so the size must be width times height: TextureOf passes width *
    // 4 as the row length.
    std::vector<uint32_t> pixels;  // straight ARGB
};

// Blend and tint stay in force from one draw to the next. DrawOurs sets no starting state, so a
// scene that changes either one puts it back at its end, or the next frame would begin with what
// is left over.
struct Scene {
    std::string name;
    std::vector<Picture> pictures;
    std::vector<Draw> draws;
};

// A soft oval, bright in the middle and clear at its rim and corners, like most effect art.
Picture Glow(int w, int h, uint32_t rgb) {
    Picture p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Samples at pixel centres and maps the picture to -1..1 on both axes, so one formula
            // serves round and oval shapes.
            double dx = (x + 0.5) / w * 2 - 1, dy = (y + 0.5) / h * 2 - 1;
            double r = std::sqrt(dx * dx + dy * dy);
            // Alpha falls with the square of the distance to the rim: halfway out it is 255 * 0.5
            // * 0.5, cut to 63. The test for r >= 1 is needed because squaring loses the sign, and
            // the corners would brighten again. The rgb argument must have its top byte clear,
            // since the alpha is merged in with an or.
            uint32_t a = r >= 1 ? 0 : static_cast<uint32_t>(255 * (1 - r) * (1 - r));
            p.pixels[static_cast<size_t>(y) * w + x] = (a << 24) | rgb;
        }
    return p;
}

Picture Glow(int size, uint32_t rgb) {
    return Glow(size, size, rgb);
}

// Unlike Glow, this takes the alpha as part of the colour; without 0xFF in the top byte the
// picture would not be opaque.
Picture Solid(int w, int h, uint32_t argb) {
    return Picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, argb)};
}

Picture Noise(int w, int h, uint32_t seed, bool holes) {
    Picture p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    std::mt19937 rng(seed);
    for (auto& px : p.pixels) {
        uint32_t v = rng();
        // One random number serves for both the hole and the colour. With holes, a pixel whose two
        // lowest bits are 0 becomes clear, about one in four; the others are opaque.
        px = (holes && (v & 3) == 0 ? 0u : 0xFF000000u) | (v & 0xFFFFFFu);
    }
    return p;
}

// The heaviest skill frame: a veil and about 1,900 additive, turned and scaled sprites.
Scene HeavySkill() {
    Scene s{"heavy skill frame", {Glow(32, 0xFFC060), Solid(640, 480, 0xFF000000u), Glow(32, 0x60A0FF)}, {}};
    s.draws.push_back({Op::Blend, 0, 1, 170});
    s.draws.push_back({Op::At, 1, 0, 0});
    s.draws.push_back({Op::Blend, 0, 2, 200});
    std::mt19937 rng(4);
    for (int i = 0; i < 1900; ++i) {
        // Picks picture 0 or 2, the two glows, and steps over the black veil at index 1.
        Draw d{Op::Rotated, int(rng() % 2) * 2};
        d.a = static_cast<int>(rng() % 700) - 30;
        d.b = static_cast<int>(rng() % 540) - 30;
        d.scale = 0.6 + (rng() % 1000) / 1000.0;
        d.angle = (rng() % 6283) / 1000.0;
        // The additive strength changes once every 50 sprites, 38 times in all. It draws from the
        // same generator as the sprites, so moving or removing it changes every sprite after it.
        if (i % 50 == 0) s.draws.push_back({Op::Blend, 0, 2, static_cast<int>(rng() % 256)});
        s.draws.push_back(d);
    }
    s.draws.push_back({Op::Blend, 0, 0, 0});
    return s;
}

// A town page: backdrop, six full-screen alpha veils and a page of text.
Scene Veils() {
    Scene s{"six veils with text", {Noise(640, 480, 1, false), Solid(640, 480, 0xFF102040u)}, {}};
    s.draws.push_back({Op::At, 0, 0, 0});
    for (int i = 0; i < 6; ++i) {
        // The veils grow stronger from 40 to 140 in steps of 20, so none of them is a plain copy.
        s.draws.push_back({Op::Blend, 0, 1, 40 + 20 * i});
        s.draws.push_back({Op::At, 1, 0, 0});
    }
    s.draws.push_back({Op::Blend, 0, 0, 0});
    for (int i = 0; i < 12; ++i) {
        Draw d{Op::Text};
        d.a = 40;
        d.b = 40 + 30 * i;
        // All twelve lines hold the same string, so PrepareSdl makes a single picture for them.
        d.text = "Lv 12  HP 345/400  SP 120/130  ＤＡＴＡ 45.5％";
        s.draws.push_back(d);
    }
    return s;
}

// The dungeon: backdrop, floor cells, event symbols, the leader, the frame and the party cards.
Scene Dungeon() {
    Scene s{"dungeon view",
            {Noise(640, 480, 2, false), Noise(48, 24, 3, true), Noise(32, 32, 4, true),
             Noise(640, 480, 5, true), Noise(110, 120, 6, false)},
            {}};
    s.draws.push_back({Op::At, 0, 0, 0});
    for (int row = 0; row < 15; ++row)
        for (int col = 0; col < 15; ++col) {
            // Cells lie in a diamond grid: one column more moves 24 right and 12 down, one row
            // more 24 left and 12 down. The last 24 is half the cell's width, which centres cell
            // (0, 0) on x = 320.
            s.draws.push_back({Op::At, 1, 320 + (col - row) * 24 - 24, 60 + (col + row) * 12});
            // Symbols are drawn within the cell loop, so cells that come later can cover them. The
            // offset of 16 is half their width, and they start 16 pixels above their cell's top.
            if ((row * 7 + col) % 9 == 0)
                s.draws.push_back({Op::At, 2, 320 + (col - row) * 24 - 16, 44 + (col + row) * 12});
        }
    // Only the leader is drawn darkened; the tint must be back at 255 before the frame and the
    // cards.
    s.draws.push_back({Op::Tint, 0, 170, 170, 170});
    s.draws.push_back({Op::At, 2, 304, 200});
    s.draws.push_back({Op::Tint, 0, 255, 255, 255});
    s.draws.push_back({Op::At, 3, 0, 0});
    // Cards of 110 pixels at steps of 114 leave gaps of 4, and the last ends at 526 + 110 = 636,
    // inside the 640 of the backdrop.
    for (int i = 0; i < 4; ++i) s.draws.push_back({Op::At, 4, 184 + 114 * i, 356});
    Draw t{Op::Text};
    t.a = 74;
    t.b = 360;
    t.text = "23.5％";
    s.draws.push_back(t);
    return s;
}

// ---- Fill-bound frames: large magnified effect art, a blend and often a tint per draw ----
//
// The skill scenes replay the draw lists of the skills' animations up to one late frame and keep that
// frame's draws. The art is stand-in: soft ovals of the sizes noted at each scene.

constexpr double kDeg = 0.017444444444444446;

// Mode 0 is no blending, 1 blends by alpha, 2 adds and 3 subtracts. The strength may leave 0..255,
// as several scenes compute it from an age; DrawSdl clamps it.
void Blend(Scene& s, int mode, int param) {
    s.draws.push_back({Op::Blend, 0, mode, param});
}

void Tint(Scene& s, int r, int g, int b) {
    s.draws.push_back({Op::Tint, 0, r, g, b});
}

void At(Scene& s, int picture, int x, int y, int transparent = 1) {
    Draw d{Op::At, picture, x, y};
    d.transparent = transparent;
    s.draws.push_back(d);
}

// x and y give the centre of the sprite, not its corner, and the angle is in radians.
void Rotated(Scene& s, int picture, int x, int y, double scale, double angle, int transparent = 1) {
    Draw d{Op::Rotated, picture, x, y};
    d.scale = scale;
    d.angle = angle;
    d.transparent = transparent;
    s.draws.push_back(d);
}

// The game's random draw: 0..n inclusive.
struct Picker {
    std::mt19937 rng;
    // For n of 0 or less it returns 0 without using up a random number. The standard fixes the
    // output of mt19937, so a seed gives the same sequence everywhere.
    int operator()(int n) { return n <= 0 ? 0 : static_cast<int>(rng() % static_cast<uint32_t>(n + 1)); }
};

// The skills' darkening veil with its fade frame e, over the black picture.
void Veil(Scene& s, int f, int e, int black) {
    // The veil climbs by 17 a frame from 17 at frame 30 to 136 at frame 37, holds 170 until e,
    // then falls by 17 a frame. Skill308 draws it at f = 125 with e = 120, which gives 170 - 85 =
    // 85.
    int alpha = f <= 37 ? 17 * (f - 29) : f < e ? 170 : 170 - 17 * (f - e);
    Blend(s, 1, alpha);
    At(s, black, 0, 0);
    // Callers go on without blending, so each sprite that needs another mode sets it itself.
    Blend(s, 0, 0);
}

// Skill 68 on frame 119: 720 wind streaks (320 x 24) and 360 growing leaves (96 x 96), all added.
Scene Skill68() {
    const int last = 119;
    Scene s{"skill 68 leaves",
            {Glow(96, 0x60FF80), Glow(320, 24, 0xC0E0FF), Solid(640, 480, 0xFF000000u),
             Noise(640, 480, 7, false)},
            {}};
    At(s, 3, 0, 0);
    struct Leaf {
        int age = 0, x = 0, y = 0, vx = 0, vy = 0, ax = 0, rise = 0, size = 0;
    };
    struct Streak {
        int age = 0, x = 0, y = 0, speed = 0, side = 0;
    };
    // Four leaves and, below, eight streaks for each of the 90 frames from 30 to 119. The last
    // leaf slot is 4 * 89 + 3 = 359, so emitting beyond frame 119 would run past the end of both
    // vectors.
    std::vector<Leaf> leaves(360);
    std::vector<Streak> streaks(720);
    Picker pick{std::mt19937(68)};
    for (int f = 30; f <= last; ++f) {
        // All frames are simulated, but draws are kept only for the last one. The random picks
        // must therefore happen on every frame, whether or not it emits.
        const bool emit = f == last;
        if (emit) Veil(s, f, 150, 2);
        for (int i = 0; f <= 119 && i < 4; ++i) {
            Leaf& l = leaves[4 * (f - 30) + i];
            l.age = 1;
            l.y = -100;
            bool left = i % 2 == 0;
            // Even leaves start at the left, x from -200 to 100, and odd ones at the right, from
            // 540 to 840. Speed and acceleration carry matching signs, so both groups drift
            // inwards.
            l.x = left ? pick(300) - 200 : 840 - pick(300);
            l.vx = left ? pick(10) : -pick(10);
            l.vy = pick(15) + 25;
            l.ax = left ? pick(2) + 1 : -1 - pick(2);
            // The rise is subtracted from vy each frame. Left leaves have a negative one and fall
            // ever faster; right leaves lose 3 a frame, so one that starts at 30 stops falling
            // after ten frames and then climbs.
            l.rise = left ? -1 - pick(2) : 3;
            l.size = pick(5);
        }
        for (int j = 0; f <= 119 && j < 8; ++j) {
            Streak& r = streaks[8 * (f - 30) + j];
            r.age = 1;
            r.y = -100;
            r.x = j % 2 == 0 ? pick(800) - 500 : 1140 - pick(800);
            r.speed = pick(10) + 20;
            r.side = j % 2;
        }
        for (Streak& r : streaks) {
            if (r.age < 1) continue;
            if (emit) {
                Blend(s, 2, 255);
                // The streak's place is worked out from its age, with the same distance across and
                // down: age 10 at speed 25 is 250 pixels each way. Streaks are not retired, so
                // those already below the screen still count as draws.
                int dx = r.age * r.speed;
                // The two angles are about 135 and 45 degrees, so each streak lies along its path.
                Rotated(s, 1, r.side ? r.x - dx : r.x + dx, r.y + dx, 1, r.side ? 2.356125 : 0.785375);
            }
            ++r.age;
        }
        for (Leaf& l : leaves) {
            if (l.age < 1) continue;
            if (emit) {
                // Passes 255 from age 13 on, where 20 * 13 = 260.
                Blend(s, 2, 20 * l.age);
                // Dividing by 100.0 keeps the fraction. A leaf of size 5 reaches 0.05 * 90 + 0.5 =
                // 5 times at age 90, while one of size 0 stays at half size.
                Rotated(s, 0, l.x, l.y, (l.size / 100.0) * l.age + 0.5, 0);
            }
            ++l.age;
            l.x += l.vx;
            l.y += l.vy;
            l.vx += l.ax;
            l.vy -= l.rise;
        }
    }
    Blend(s, 0, 0);
    return s;
}

// Skill 82 on frame 100: fog puffs (192 x 192) drawn twice at full size and some 1,700 wisps of the
// same art at 0.35, added.
Scene Skill82() {
    const int last = 100;
    Scene s{
        "skill 82 fog", {Glow(192, 0xD0D8E8), Solid(640, 480, 0xFF000000u), Noise(640, 480, 8, false)}, {}};
    At(s, 2, 0, 0);
    struct Puff {
        int age = 0, x = 0, y = 0, vx = 0, vy = 0, curve = 0;
    };
    struct Wisp {
        int age = 0, x = 0, y = 0, rise = 0;
    };
    std::vector<Puff> puffs(90);
    std::vector<Wisp> wisps(2000);
    Picker pick{std::mt19937(82)};
    for (int f = 30; f <= last; ++f) {
        const bool emit = f == last;
        if (emit) Veil(s, f, 130, 1);
        if (f <= 119) {
            // One puff a frame, stored by frame number; the 90 slots cover frames 30 to 119.
            Puff& p = puffs[f - 30];
            p.age = 1;
            p.x = -20;
            p.y = pick(480);
            p.vx = 20 + pick(20);
            p.vy = -12 + pick(24);
            p.curve = -1 + pick(2);
        }
        for (Puff& p : puffs) {
            if (p.age < 1) continue;
            if (emit) {
                Blend(s, 2, 255);
                Rotated(s, 0, p.x, p.y, 1, 0);
                Rotated(s, 0, p.x, p.y, 1, 0);
            }
            ++p.age;
            p.x += p.vx;
            p.y += p.vy;
            p.vy += p.curve;
            // Every living puff leaves one wisp at its new place, in the first free slot, or none
            // if the pool is full. Frame 100 has the wisps of 19 frames, 53 + 54 + ... + 71 =
            // 1,178, so the 2,000 slots suffice. The pick is made only when a slot is found, so a
            // smaller pool could also change the random sequence.
            for (Wisp& w : wisps) {
                if (w.age != 0) continue;
                w = Wisp{1, p.x, p.y, 2 + pick(6)};
                break;
            }
        }
        for (Wisp& w : wisps) {
            if (w.age < 1 || w.age > 19) continue;
            if (emit) {
                // The strength reaches 0 at age 17 and is negative at 18 and 19, which DrawSdl
                // clamps to 0; these wisps still cost a draw.
                Blend(s, 2, 255 - 15 * w.age);
                Rotated(s, 0, w.x, w.y - w.age * w.rise, 0.35, 0);
            }
            // Age 0 marks a free slot, so resetting the wisp here is what lets a puff use it
            // again.
            if (++w.age == 20) w = Wisp{};
        }
    }
    Blend(s, 0, 0);
    return s;
}

// Skill 308 on frame 125: coloured rays (32 x 128) growing to some 15 times their size, drops
// (24 x 24) and a spinning light (256 x 256) at up to 8 times, each ray and drop under its own tint,
// then a white flash.
Scene Skill308() {
    const int last = 125;
    Scene s{"skill 308 rays",
            {Glow(32, 128, 0xFFFFFF), Glow(256, 0xFFF0C0), Glow(24, 0xFFFFFF), Solid(640, 480, 0xFF000000u),
             Solid(640, 480, 0xFFFFFFFFu), Noise(640, 480, 9, false)},
            {}};
    At(s, 5, 0, 0);
    static const int kColours[7][3] = {{255, 100, 100}, {255, 175, 100}, {255, 255, 100}, {175, 255, 100},
                                       {100, 255, 255}, {100, 100, 255}, {255, 100, 255}};
    struct Ray {
        int age = 0, x = 0, y = 0, angle = 0, speed = 0, colour = 0;
    };
    struct Drop {
        int age = 0, x = 0, y = 0, dx = 0, dy = 0, colour = 0;
    };
    std::vector<Ray> rays;
    std::vector<Drop> drops;
    Picker pick{std::mt19937(308)};
    auto drop = [&](int f) {
        // A braced list is evaluated from left to right, which fixes the order of the four picks.
        // Drops start within x 220..420 and y 10..110.
        drops.push_back({1, 420 - pick(200), 110 - pick(100), pick(12) - 6, pick(10) - 8, f % 7});
    };
    for (int f = 30; f <= last; ++f) {
        const bool emit = f == last;
        if (emit) Veil(s, f, 120, 3);
        // The index is the number of rays so far, so this first ray of a frame gets even numbers
        // and the second odd ones. Each ring therefore advances 12 degrees a frame, the inner one
        // of radius 60 in one direction and the outer one of radius 120 in the other.
        int i = static_cast<int>(rays.size());
        rays.push_back({1, static_cast<int>(std::cos(6 * i * kDeg) * 60 + 320),
                        static_cast<int>(std::sin(6 * i * kDeg) * 60 + 60), 6 * i - 60, 40, f % 7});
        drop(f);
        i = static_cast<int>(rays.size());
        rays.push_back({1, static_cast<int>(std::cos(-6 * i * kDeg) * 120 + 320),
                        static_cast<int>(std::sin(-6 * i * kDeg) * 120 + 60), 60 - 6 * i, 32, (f + 3) % 7});
        drop(f);
        for (Ray& r : rays) {
            if (emit) {
                Blend(s, 2, 255);
                Tint(s, kColours[r.colour][0], kColours[r.colour][1], kColours[r.colour][2]);
                // Rays are never removed: frame 125 draws 192 of them twice each, and the oldest,
                // at age 96, is 96 * 0.15 + 0.01 = 14.41 times its size.
                Rotated(s, 0, r.x, r.y, r.age * 0.15 + 0.01, r.angle * kDeg);
                Rotated(s, 0, r.x, r.y, r.age * 0.15 + 0.01, r.angle * kDeg);
            }
            ++r.age;
            // Each step is cut to whole pixels before it is added, so the path depends on the
            // rounding: 32 * cos(54 degrees) is 18.8 and moves the ray by 18.
            r.x += static_cast<int>(std::cos(r.angle * kDeg) * r.speed);
            r.y += static_cast<int>(std::sin(r.angle * kDeg) * r.speed);
        }
        for (Drop& d : drops) {
            if (emit) {
                Blend(s, 2, 255);
                Tint(s, kColours[d.colour][0], kColours[d.colour][1], kColours[d.colour][2]);
                Rotated(s, 2, d.x, d.y, 1, 0);
            }
            ++d.age;
            d.x += d.dx;
            d.y += d.dy;
            d.dy += 1;
        }
    }
    // The last drop's tint would otherwise colour the light and the flash.
    Tint(s, 255, 255, 255);
    // With f = 125, d is 15. The light is drawn at scales 0.87 and 1.25 with strength 190, then at
    // 6.3 and 9.3 with strength 120, each pair turned in opposite directions; the white flash
    // follows at strength 180.
    const int f = last, d = f - 110;
    Blend(s, 2, 2 * (f - 30));
    Rotated(s, 1, 320, 60, 0.006 * (f - 30) + 0.3, 0.1 * f);
    Rotated(s, 1, 320, 60, 0.01 * (f - 30) + 0.3, -0.1 * f);
    Blend(s, 2, 8 * d);
    Rotated(s, 1, 320, 60, 0.4 * d + 0.3, 0.1 * f);
    Rotated(s, 1, 320, 60, 0.6 * d + 0.3, -0.1 * f);
    Blend(s, 2, 12 * d);
    At(s, 4, 0, 0);
    Blend(s, 0, 255);
    return s;
}

// Skill 342 on frame 66: five tinted bands (160 x 96 at about 4.5 times) across the screen, the
// comets (128 x 128 at 1.5) and their tinted sparks (32 x 32 at 2 and more).
Scene Skill342() {
    const int last = 66;
    Scene s{"skill 342 comets",
            {Glow(160, 96, 0xFFFFFF), Glow(128, 0xFFFFFF), Glow(32, 0xFFFFFF), Solid(640, 480, 0xFF000000u),
             Noise(640, 480, 10, false)},
            {}};
    At(s, 4, 0, 0);
    static const int kColours[5][3] = {
        {255, 100, 100}, {100, 255, 100}, {50, 50, 255}, {175, 100, 255}, {255, 255, 100}};
    struct Comet {
        int age = 0, x = 0, y = 0, step = 0, colour = 0;
    };
    struct Spark {
        int age = 0, x = 0, y = 0, angle = 0, speed = 0, colour = 0;
    };
    std::vector<Comet> comets(10);
    std::vector<Spark> sparks;
    Picker pick{std::mt19937(342)};
    for (int f = 30; f <= last; ++f) {
        const bool emit = f == last;
        if (emit) Veil(s, f, 100, 3);
        if (f <= 62 && (f - 30) % 8 == 0) {
            // Comets start at frames 30, 38, 46, 54 and 62, so n runs from 0 to 4. It also picks
            // the colour, and a sixth comet would need a sixth entry in kColours.
            int n = (f - 30) / 8;
            int x = pick(100) - 150;
            comets[n] = Comet{1, x, pick(320) + 80, 100, n};
        }
        for (Comet& c : comets) {
            if (c.age < 1) continue;
            if (emit) {
                Tint(s, kColours[c.colour][0], kColours[c.colour][1], kColours[c.colour][2]);
                Blend(s, 2, 255 - 5 * c.age);
                // The band shrinks as its comet ages: on frame 66 the ages are 37, 29, 21, 13 and
                // 5, so the scales run from 1.3 to 4.5.
                Rotated(s, 0, 320, c.y, 5 - 0.1 * c.age, 0);
                Blend(s, 2, 500 - 5 * c.age);
                Rotated(s, 1, c.x, c.y, 1.5, 0);
            }
            ++c.age;
            c.x += c.step;
            // Age has already gone up, so a comet sheds three sparks on each of its first eight
            // frames, 24 in all, at the place it has just moved to.
            for (int k = 0; c.age < 10 && k < 3; ++k) sparks.push_back({1, c.x, c.y, pick(359), 0, c.colour});
        }
        if (emit) Tint(s, 255, 255, 255);
        for (Spark& p : sparks) {
            if (emit) {
                Tint(s, kColours[p.colour][0], kColours[p.colour][1], kColours[p.colour][2]);
                Blend(s, 2, 255);
                Rotated(s, 2, p.x, p.y, 2 + 0.02 * p.age, p.angle * kDeg);
            }
            ++p.age;
            p.x += static_cast<int>(std::cos(p.angle * kDeg) * p.speed);
            p.y += static_cast<int>(std::sin(p.angle * kDeg) * p.speed);
            // Sparks start with speed 0, hang where they were shed until their age passes 8, and
            // then gain 1 a frame.
            if (p.age > 8) ++p.speed;
        }
    }
    Tint(s, 255, 255, 255);
    Blend(s, 0, 0);
    return s;
}

// Shadows cut out of a lit scene: thirty tinted subtractions of a 128 x 128 glow at 2 to 4 times.
Scene Subtraction() {
    Scene s{"subtraction", {Noise(640, 480, 11, false), Glow(128, 0xFFFFFF)}, {}};
    At(s, 0, 0, 0);
    std::mt19937 rng(12);
    for (int i = 0; i < 30; ++i) {
        Blend(s, 3, 60 + static_cast<int>(rng() % 196));
        Tint(s, 128 + static_cast<int>(rng() % 128), 128 + static_cast<int>(rng() % 128), 255);
        Rotated(s, 1, static_cast<int>(rng() % 640), static_cast<int>(rng() % 480), 2 + (rng() % 200) / 100.0,
                (rng() % 628) / 100.0);
    }
    Tint(s, 255, 255, 255);
    Blend(s, 0, 0);
    return s;
}

// The fade wipe at counter 36, its fullest frame: 300 opaque 32 x 32 tiles, most of them turned and
// up to 9.9 times their size, over a screen.
Scene Wipe() {
    const int c = 36;
    Scene s{"fade wipe", {Noise(640, 480, 13, false), Noise(32, 32, 14, false)}, {}};
    At(s, 0, 0, 0, 0);
    // DrawOurs wraps the tiles in an opaque layer, so the begin and end must stay paired; DrawSdl
    // skips both and just draws the tiles.
    s.draws.push_back({Op::BeginLayer});
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 15; ++j) {
            int d = i + j;
            // The sum d = i + j runs from 0 to 33. At c = 36, the 21 tiles with d below 6 have
            // come to rest and are copied flat. The other 279 are still turning, at scales from
            // 0.99 at d = 33 to 9.9 at d = 6.
            if (d < c && c <= d + 30)
                Rotated(s, 1, 32 * i + 16, 32 * j + 16, (c - d) * 0.33, (c - d) * 12.0, 0);
            else if (c > d + 30)
                At(s, 1, 32 * i, 32 * j, 0);
        }
    s.draws.push_back({Op::EndLayer});
    return s;
}

// The battle-entry warp on counter 50: the captured screen turned and zoomed, then subtracted from
// itself.
Scene Warp() {
    const int c = 50;
    Scene s{"battle warp", {Noise(640, 480, 15, false), Noise(640, 480, 16, false)}, {}};
    At(s, 0, 0, 0, 0);
    // The screen is drawn at 1 + 0.05 * 50 = 3.5 times, turned by 200 degrees. The same draw then
    // follows in subtract mode at strength 90, so it darkens the very pixels it has just put down.
    Rotated(s, 1, 360, 240, 1 + 0.05 * c, c * 4 * kDeg, 0);
    Blend(s, 3, (c - 45) * 18);
    Rotated(s, 1, 360, 240, 1 + 0.05 * c, c * 4 * kDeg, 0);
    Blend(s, 0, 128);
    return s;
}

const std::vector<Scene>& Scenes() {
    // Built on the first call and kept for the whole run. The benchmarks pick a scene by its place
    // in this list, so adding one means widening both DenseRange calls. Names must differ, as
    // Results is keyed by them.
    static const std::vector<Scene> scenes = {HeavySkill(), Veils(),    Dungeon(),     Skill68(), Skill82(),
                                              Skill308(),   Skill342(), Subtraction(), Wipe(),    Warp()};
    return scenes;
}

// ---- Ours ----

struct OursScene {
    // Handles in the order of the scene's pictures, so a Draw's picture index fits both.
    std::vector<int> graphs;
};

void DrawOurs(const Scene& s, const OursScene& o) {
    for (const Draw& d : s.draws) {
        switch (d.op) {
            case Op::Blend:
                SetBlendMode(d.a, d.b);
                break;
            case Op::Tint:
                SetDrawTint(d.a, d.b, d.c);
                break;
            case Op::At:
                DrawGraphAt(d.a, d.b, o.graphs[d.picture], d.transparent);
                break;
            case Op::Rotated:
                DrawGraphRotated(d.a, d.b, d.scale, d.angle, o.graphs[d.picture], d.transparent, 0);
                break;
            case Op::Stretched:
                DrawGraphStretched(d.a, d.b, d.c, d.d, o.graphs[d.picture], d.transparent);
                break;
            case Op::Text:
                // The text goes through "%s" so that a percent sign in it cannot be read as a
                // format.
                DrawFormattedText(d.a, d.b, 0xFFFFFF, "%s", d.text.c_str());
                break;
            case Op::BeginLayer:
                BeginOpaqueLayer();
                break;
            case Op::EndLayer:
                EndOpaqueLayer();
                break;
        }
    }
}

// ---- SDL2's software renderer ----

struct SdlScene {
    // The struct holds bare pointers and has no destructor: a copy shares them, and ReleaseSdl
    // must be called exactly once.
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    std::map<std::string, SDL_Texture*> texts;  // text drawn once by us, then copied like a sprite
    SDL_BlendMode subtract{};
};

SDL_Texture* TextureOf(SdlScene& sdl, const Picture& p) {
    // The surface only borrows the pixels, while the texture made from it holds its own copy. That
    // is why the surface can be freed at once and the caller may pass a picture that is about to
    // go out of scope.
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(p.pixels.data()), p.width, p.height, 32, p.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl.renderer, surf);
    SDL_FreeSurface(surf);
    return t;
}

SdlScene PrepareSdl(const Scene& s) {
    SdlScene sdl;
    // SDL reads this hint when a texture is created, so it has to be set before the first
    // TextureOf.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl.target = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl.renderer = SDL_CreateSoftwareRenderer(sdl.target);
    for (const Picture& p : s.pictures) sdl.textures.push_back(TextureOf(sdl, p));
    // Draws text with our own library, so a LibraryScope must be alive. Each distinct string is
    // drawn once.
    for (const Draw& d : s.draws) {
        if (d.op != Op::Text || sdl.texts.count(d.text)) continue;
        // Render the line once with our text code to get a picture of the same size.
        SetBlendMode(0, 0);
        // Without the clear, the previous line would still be in the pixels read back.
        ClearDrawTarget();
        DrawFormattedText(0, 0, 0xFFFFFF, "%s", d.text.c_str());
        Picture line{600, 20, std::vector<uint32_t>(600 * 20)};
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 600; ++x) {
                uint32_t v = GetScreenPixel(x, y) & 0xFFFFFFu;
                // Any pixel that is not black becomes fully opaque in its own colour and black
                // becomes clear, so a grey edge pixel 0x808080 is stored as 0xFF808080.
                line.pixels[static_cast<size_t>(y) * 600 + x] = v ? (0xFF000000u | v) : 0;
            }
        sdl.texts[d.text] = TextureOf(sdl, line);
    }
    return sdl;
}

void ReleaseSdl(SdlScene& sdl) {
    for (SDL_Texture* t : sdl.textures) SDL_DestroyTexture(t);
    for (auto& [text, t] : sdl.texts) SDL_DestroyTexture(t);
    // The textures go first because destroying the renderer also frees those it still owns, and
    // the surface goes last because the renderer draws into it.
    SDL_DestroyRenderer(sdl.renderer);
    SDL_FreeSurface(sdl.target);
}

// Starts each frame from mode 0, full alpha and no tint. Blend and Tint draws only change these
// variables; prepare applies them to a texture just before it is copied.
void DrawSdl(const Scene& s, SdlScene& sdl) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 alpha = 255, tr = 255, tg = 255, tb = 255;
    bool plain = true;  // blend none: a draw without transparency copies
    auto prepare = [&](SDL_Texture* t, int transparent) {
        SDL_SetTextureBlendMode(t, plain && transparent == 0 ? SDL_BLENDMODE_NONE : mode);
        SDL_SetTextureAlphaMod(t, alpha);
        SDL_SetTextureColorMod(t, tr, tg, tb);
    };
    for (const Draw& d : s.draws) {
        switch (d.op) {
            case Op::Blend:
                // SDL's software renderer knows no subtraction or additive strength; the nearest it has.
                mode = d.a == 2 || d.a == 3 ? SDL_BLENDMODE_ADD
                       : d.a == 4           ? SDL_BLENDMODE_MOD
                                            : SDL_BLENDMODE_BLEND;
                // Mode 0 ignores the strength. Otherwise the clamp must come before the cast:
                // Skill68 asks for up to 20 * 90 = 1800, which a bare cast to Uint8 would wrap to
                // 8.
                alpha = static_cast<Uint8>(d.a == 0 ? 255 : std::clamp(d.b, 0, 255));
                plain = d.a == 0;
                break;
            case Op::Tint:
                tr = static_cast<Uint8>(d.a), tg = static_cast<Uint8>(d.b), tb = static_cast<Uint8>(d.c);
                break;
            case Op::At: {
                SDL_Texture* t = sdl.textures[d.picture];
                const Picture& p = s.pictures[d.picture];
                SDL_Rect r{d.a, d.b, p.width, p.height};
                prepare(t, d.transparent);
                SDL_RenderCopy(sdl.renderer, t, nullptr, &r);
                break;
            }
            case Op::Rotated: {
                SDL_Texture* t = sdl.textures[d.picture];
                const Picture& p = s.pictures[d.picture];
                int w = static_cast<int>(p.width * d.scale), h = static_cast<int>(p.height * d.scale);
                // Moves the corner back by half the scaled size so that a and b are the centre.
                // The null centre in the call below makes SDL turn the sprite about that same
                // point.
                SDL_Rect r{d.a - w / 2, d.b - h / 2, w, h};
                prepare(t, d.transparent);
                SDL_RenderCopyEx(sdl.renderer, t, nullptr, &r, d.angle * 180 / M_PI, nullptr, SDL_FLIP_NONE);
                break;
            }
            case Op::Stretched: {
                SDL_Texture* t = sdl.textures[d.picture];
                // c and d are the far corner, while SDL wants a width and a height.
                SDL_Rect r{d.a, d.b, d.c - d.a, d.d - d.b};
                prepare(t, 1);
                SDL_RenderCopy(sdl.renderer, t, nullptr, &r);
                break;
            }
            case Op::Text: {
                SDL_Texture* t = sdl.texts[d.text];
                // Must match the 600 x 20 picture made in PrepareSdl, or the text would be scaled.
                SDL_Rect r{d.a, d.b, 600, 20};
                prepare(t, 1);
                SDL_RenderCopy(sdl.renderer, t, nullptr, &r);
                break;
            }
            case Op::BeginLayer:
            case Op::EndLayer:
                break;
        }
    }
    // SDL may queue draw calls, so the flush makes the drawing happen inside the timed frame.
    SDL_RenderFlush(sdl.renderer);
}

// CPU time of this thread in milliseconds: other work on the machine does not count.
double ThreadMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Milliseconds of CPU per frame of the last run of each benchmark.
std::map<std::string, double>& Results() {
    static std::map<std::string, double> results;
    return results;
}

struct LibraryScope {
    // Headless mode and the seed are set before the library starts, the text settings after it.
    // The destructor shuts it down, so every benchmark run begins with a fresh library.
    LibraryScope() {
        SetHeadless(true);
        SetRandomSeed(1);
        StartLibrary();
        SetSamplingMode(1);
        SetDefaultFontType(3);
        SetDefaultFontSize(15);
        SetDefaultFontFace("HG創英角ﾎﾟｯﾌﾟ体", -1);
    }
    ~LibraryScope() { EndLibrary(); }
};

void BM_Ours(benchmark::State& state) {
    const Scene& scene = Scenes()[state.range(0)];
    LibraryScope lib;
    OursScene o;
    for (const Picture& p : scene.pictures)
        o.graphs.push_back(CreateGraphFromPixels(p.width, p.height, p.pixels.data()));
    DrawOurs(scene, o);  // warm the glyph cache
    // Taken after the pictures are made and one frame is drawn, so setup stays out of the average.
    double start = ThreadMs();
    for (auto _ : state) {
        ClearDrawTarget();
        DrawOurs(scene, o);
        benchmark::DoNotOptimize(GetScreenPixels());
    }
    double ms = ThreadMs() - start;
    // The library may call this function several times with growing iteration counts; each call
    // overwrites the entry, so the last one stands.
    Results()["ours/" + scene.name] = ms / static_cast<double>(state.iterations());
    state.SetLabel(scene.name);
}

void BM_Sdl(benchmark::State& state) {
    const Scene& scene = Scenes()[state.range(0)];
    LibraryScope lib;
    SdlScene sdl = PrepareSdl(scene);
    double start = ThreadMs();
    for (auto _ : state) {
        // SDL_RenderClear fills with the current draw colour, so black is set for each frame.
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        DrawSdl(scene, sdl);
        benchmark::DoNotOptimize(sdl.target->pixels);
    }
    double ms = ThreadMs() - start;
    Results()["sdl/" + scene.name] = ms / static_cast<double>(state.iterations());
    ReleaseSdl(sdl);
    state.SetLabel(scene.name);
}

// DenseRange includes both ends, so 0 to 9 covers the ten scenes.
BENCHMARK(BM_Ours)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sdl)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-22s %14s %14s %8s\n", "scene", "ours CPU ms", "SDL2 CPU ms", "ratio");
    for (const Scene& s : Scenes()) {
        auto ours = Results().find("ours/" + s.name), sdl = Results().find("sdl/" + s.name);
        // A filter on the command line can leave out either half of a pair; such a scene gets no
        // row. Looking up with find, not [], keeps missing scenes from being added as zeros.
        if (ours == Results().end() || sdl == Results().end()) continue;
        // The ratio is our time over SDL's, so a value below 1 means our renderer used less CPU.
        std::printf("%-22s %14.3f %14.3f %8.3f\n", s.name.c_str(), ours->second, sdl->second,
                    ours->second / sdl->second);
    }
    return 0;
}
