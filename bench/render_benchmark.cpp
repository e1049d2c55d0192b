// Fixed scenes drawn by our renderer and by SDL2's software renderer from the same draw list.
// After the usual benchmark table it prints each scene's time per frame for both and their ratio.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

enum class Op { Blend, Tint, At, Rotated, Stretched, Text };

struct Draw {
    Draw(Op o, int pic = 0, int a0 = 0, int b0 = 0, int c0 = 0, int d0 = 0)
        : op(o), picture(pic), a(a0), b(b0), c(c0), d(d0) {}
    Op op;
    int picture;  // index into the scene's pictures
    int a, b, c, d;
    double scale = 1, angle = 0;
    std::string text;
};

struct Picture {
    int width, height;
    std::vector<uint32_t> pixels;  // straight ARGB
};

struct Scene {
    std::string name;
    std::vector<Picture> pictures;
    std::vector<Draw> draws;
};

Picture Glow(int size, uint32_t rgb) {
    Picture p{size, size, std::vector<uint32_t>(static_cast<size_t>(size) * size)};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double dx = (x + 0.5) / size * 2 - 1, dy = (y + 0.5) / size * 2 - 1;
            double r = std::sqrt(dx * dx + dy * dy);
            uint32_t a = r >= 1 ? 0 : static_cast<uint32_t>(255 * (1 - r) * (1 - r));
            p.pixels[static_cast<size_t>(y) * size + x] = (a << 24) | rgb;
        }
    return p;
}

Picture Solid(int w, int h, uint32_t argb) {
    return Picture{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h, argb)};
}

Picture Noise(int w, int h, uint32_t seed, bool holes) {
    Picture p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    std::mt19937 rng(seed);
    for (auto& px : p.pixels) {
        uint32_t v = rng();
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
        Draw d{Op::Rotated, int(rng() % 2) * 2};
        d.a = static_cast<int>(rng() % 700) - 30;
        d.b = static_cast<int>(rng() % 540) - 30;
        d.scale = 0.6 + (rng() % 1000) / 1000.0;
        d.angle = (rng() % 6283) / 1000.0;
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
        s.draws.push_back({Op::Blend, 0, 1, 40 + 20 * i});
        s.draws.push_back({Op::At, 1, 0, 0});
    }
    s.draws.push_back({Op::Blend, 0, 0, 0});
    for (int i = 0; i < 12; ++i) {
        Draw d{Op::Text};
        d.a = 40;
        d.b = 40 + 30 * i;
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
            s.draws.push_back({Op::At, 1, 320 + (col - row) * 24 - 24, 60 + (col + row) * 12});
            if ((row * 7 + col) % 9 == 0)
                s.draws.push_back({Op::At, 2, 320 + (col - row) * 24 - 16, 44 + (col + row) * 12});
        }
    s.draws.push_back({Op::Tint, 0, 170, 170, 170});
    s.draws.push_back({Op::At, 2, 304, 200});
    s.draws.push_back({Op::Tint, 0, 255, 255, 255});
    s.draws.push_back({Op::At, 3, 0, 0});
    for (int i = 0; i < 4; ++i) s.draws.push_back({Op::At, 4, 184 + 114 * i, 356});
    Draw t{Op::Text};
    t.a = 74;
    t.b = 360;
    t.text = "23.5％";
    s.draws.push_back(t);
    return s;
}

const std::vector<Scene>& Scenes() {
    static const std::vector<Scene> scenes = {HeavySkill(), Veils(), Dungeon()};
    return scenes;
}

// ---- Ours ----

struct OursScene {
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
                DrawGraphAt(d.a, d.b, o.graphs[d.picture], 1);
                break;
            case Op::Rotated:
                DrawGraphRotated(d.a, d.b, d.scale, d.angle, o.graphs[d.picture], 1, 0);
                break;
            case Op::Stretched:
                DrawGraphStretched(d.a, d.b, d.c, d.d, o.graphs[d.picture], 1);
                break;
            case Op::Text:
                DrawFormattedText(d.a, d.b, 0xFFFFFF, "%s", d.text.c_str());
                break;
        }
    }
}

// ---- SDL2's software renderer ----

struct SdlScene {
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    std::map<std::string, SDL_Texture*> texts;  // text drawn once by us, then copied like a sprite
    SDL_BlendMode subtract{};
};

SDL_Texture* TextureOf(SdlScene& sdl, const Picture& p) {
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(p.pixels.data()), p.width, p.height, 32, p.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl.renderer, surf);
    SDL_FreeSurface(surf);
    return t;
}

SdlScene PrepareSdl(const Scene& s) {
    SdlScene sdl;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    sdl.target = SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kScreenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    sdl.renderer = SDL_CreateSoftwareRenderer(sdl.target);
    for (const Picture& p : s.pictures) sdl.textures.push_back(TextureOf(sdl, p));
    for (const Draw& d : s.draws) {
        if (d.op != Op::Text || sdl.texts.count(d.text)) continue;
        // Render the line once with our text code to get a picture of the same size.
        SetBlendMode(0, 0);
        ClearDrawTarget();
        DrawFormattedText(0, 0, 0xFFFFFF, "%s", d.text.c_str());
        Picture line{600, 20, std::vector<uint32_t>(600 * 20)};
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 600; ++x) {
                uint32_t v = GetScreenPixel(x, y) & 0xFFFFFFu;
                line.pixels[static_cast<size_t>(y) * 600 + x] = v ? (0xFF000000u | v) : 0;
            }
        sdl.texts[d.text] = TextureOf(sdl, line);
    }
    return sdl;
}

void ReleaseSdl(SdlScene& sdl) {
    for (SDL_Texture* t : sdl.textures) SDL_DestroyTexture(t);
    for (auto& [text, t] : sdl.texts) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(sdl.renderer);
    SDL_FreeSurface(sdl.target);
}

void DrawSdl(const Scene& s, SdlScene& sdl) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    Uint8 alpha = 255, tr = 255, tg = 255, tb = 255;
    auto prepare = [&](SDL_Texture* t) {
        SDL_SetTextureBlendMode(t, mode);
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
                alpha = static_cast<Uint8>(d.a == 0 ? 255 : d.b);
                break;
            case Op::Tint:
                tr = static_cast<Uint8>(d.a), tg = static_cast<Uint8>(d.b), tb = static_cast<Uint8>(d.c);
                break;
            case Op::At: {
                SDL_Texture* t = sdl.textures[d.picture];
                const Picture& p = s.pictures[d.picture];
                SDL_Rect r{d.a, d.b, p.width, p.height};
                prepare(t);
                SDL_RenderCopy(sdl.renderer, t, nullptr, &r);
                break;
            }
            case Op::Rotated: {
                SDL_Texture* t = sdl.textures[d.picture];
                const Picture& p = s.pictures[d.picture];
                int w = static_cast<int>(p.width * d.scale), h = static_cast<int>(p.height * d.scale);
                SDL_Rect r{d.a - w / 2, d.b - h / 2, w, h};
                prepare(t);
                SDL_RenderCopyEx(sdl.renderer, t, nullptr, &r, d.angle * 180 / M_PI, nullptr, SDL_FLIP_NONE);
                break;
            }
            case Op::Stretched: {
                SDL_Texture* t = sdl.textures[d.picture];
                SDL_Rect r{d.a, d.b, d.c - d.a, d.d - d.b};
                prepare(t);
                SDL_RenderCopy(sdl.renderer, t, nullptr, &r);
                break;
            }
            case Op::Text: {
                SDL_Texture* t = sdl.texts[d.text];
                SDL_Rect r{d.a, d.b, 600, 20};
                prepare(t);
                SDL_RenderCopy(sdl.renderer, t, nullptr, &r);
                break;
            }
        }
    }
    SDL_RenderFlush(sdl.renderer);
}

// Milliseconds per frame of the last run of each benchmark.
std::map<std::string, double>& Results() {
    static std::map<std::string, double> results;
    return results;
}

struct LibraryScope {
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
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        ClearDrawTarget();
        DrawOurs(scene, o);
        benchmark::DoNotOptimize(GetScreenPixels());
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Results()["ours/" + scene.name] = ms / static_cast<double>(state.iterations());
    state.SetLabel(scene.name);
}

void BM_Sdl(benchmark::State& state) {
    const Scene& scene = Scenes()[state.range(0)];
    LibraryScope lib;
    SdlScene sdl = PrepareSdl(scene);
    auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(sdl.renderer, 0, 0, 0, 255);
        SDL_RenderClear(sdl.renderer);
        DrawSdl(scene, sdl);
        benchmark::DoNotOptimize(sdl.target->pixels);
    }
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Results()["sdl/" + scene.name] = ms / static_cast<double>(state.iterations());
    ReleaseSdl(sdl);
    state.SetLabel(scene.name);
}

BENCHMARK(BM_Ours)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Sdl)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("\n%-22s %12s %12s %8s\n", "scene", "ours ms", "SDL2 ms", "ratio");
    for (const Scene& s : Scenes()) {
        auto ours = Results().find("ours/" + s.name), sdl = Results().find("sdl/" + s.name);
        if (ours == Results().end() || sdl == Results().end()) continue;
        std::printf("%-22s %12.3f %12.3f %8.3f\n", s.name.c_str(), ours->second, sdl->second,
                    ours->second / sdl->second);
    }
    return 0;
}
