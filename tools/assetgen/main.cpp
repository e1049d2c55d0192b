// Writes every picture and sound of the game into a game directory.
//   assetgen <game dir> [stamp file]      generate everything, then touch the stamp
//   assetgen --sheet <out.png> <filter>   a contact sheet of the pictures whose path holds filter
//   assetgen --mock-dungeon <out.png>     tiles, symbols and the leader placed as the dungeon view does
// ASSETGEN_THREADS=n limits the worker threads; ASSETGEN_TIMING=1 prints what each file costs.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "asset_table.h"
#include "audio.h"
#include "painter.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Runs job(i) for i in 0..count-1 across the machine's cores; returns false if any job failed.
template <typename Job>
bool Parallel(size_t count, Job job) {
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    if (const char* threads = std::getenv("ASSETGEN_THREADS")) n = std::clamp(std::atoi(threads), 1, 64);
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < n; ++t) {
        workers.emplace_back([&] {
            for (size_t i = next++; i < count; i = next++) {
                if (!job(i)) ok = false;
            }
        });
    }
    for (std::thread& w : workers) w.join();
    return ok;
}

bool Generate(const fs::path& root) {
    for (const char* dir : {"img", "img2", "wav", "bgm", "bgm2", "bgm3", "CharaGraph"}) {
        fs::create_directories(root / dir);
    }
    std::vector<ImageAsset> images = ImageAssets();
    std::vector<SoundAsset> sounds = SoundAssets();
    size_t total = images.size() + sounds.size();
    const bool timing = std::getenv("ASSETGEN_TIMING") != nullptr;  // prints each file's cost
    auto produce = [&](size_t i) {
        if (i < images.size()) {
            const ImageAsset& a = images[i];
            Canvas canvas(a.width(), a.height());
            Paint(a, canvas);
            fs::path out = root / fs::u8path(a.path);
            if (!WritePng(out.string(), canvas)) {
                std::fprintf(stderr, "assetgen: cannot write %s\n", out.c_str());
                return false;
            }
            return true;
        }
        const SoundAsset& s = sounds[i - images.size()];
        fs::path out = root / fs::u8path(s.path);
        bool ok = s.music() ? WriteOgg(out.string(), SynthesizeTune(s.variant), kMusicRate, 1000 + s.variant)
                            : WriteWav(out.string(), SynthesizeEffect(s.voice, s.variant), kEffectRate);
        if (!ok) std::fprintf(stderr, "assetgen: cannot write %s\n", out.c_str());
        return ok;
    };
    return Parallel(total, [&](size_t i) {
        auto start = std::chrono::steady_clock::now();
        bool ok = produce(i);
        if (timing) {
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
            const std::string& path = i < images.size() ? images[i].path : sounds[i - images.size()].path;
            std::fprintf(stderr, "%6lld ms  %s\n", static_cast<long long>(ms.count()), path.c_str());
        }
        return ok;
    });
}

bool ContactSheet(const std::string& out, const std::string& filter) {
    std::vector<ImageAsset> picked;
    for (const ImageAsset& a : ImageAssets()) {
        if (a.path.find(filter) != std::string::npos) picked.push_back(a);
    }
    if (filter == "@creatures") {  // every body kind, for choosing one for a new enemy
        for (int body = 0; body < 8; ++body)
            picked.push_back({"kind/" + std::to_string(body), 160, 160, 1, 1, Look::kCreature, body * 100 + body});
    }
    if (filter == "@effects") {  // the skill art looks in their colours
        for (Look look : {Look::kImpact, Look::kSlashArc, Look::kOrb})
            for (int colour = 0; colour < 6; ++colour)
                picked.push_back({"effect/" + std::to_string(colour), 128, 128, 1, 1, look, colour});
        picked.push_back({"effect/beam", 256, 32, 1, 1, Look::kBeam, 2});
    }
    const int cell = 200, cols = 6;
    int rows = static_cast<int>((picked.size() + cols - 1) / cols);
    Canvas sheet(cols * cell, std::max(1, rows) * cell);
    sheet.Clear(Hex(0x404040));
    for (size_t i = 0; i < picked.size(); ++i) {
        const ImageAsset& a = picked[i];
        Canvas c(a.width(), a.height());
        Paint(a, c);
        float scale = std::min(1.0f, std::min((cell - 20.0f) / a.width(), (cell - 24.0f) / a.height()));
        int ox = static_cast<int>(i % cols) * cell, oy = static_cast<int>(i / cols) * cell;
        for (int y = 0; y < static_cast<int>(a.height() * scale); ++y)
            for (int x = 0; x < static_cast<int>(a.width() * scale); ++x)
                sheet.Blend(ox + 10 + x, oy + 4 + y, c.At(static_cast<int>(x / scale), static_cast<int>(y / scale)));
        TextStyle s;
        s.size = 10;
        s.bold = false;
        DrawText(sheet, a.path.substr(a.path.find('/') + 1), static_cast<float>(ox + 4), static_cast<float>(oy + cell - 6), s);
    }
    return WritePng(out, sheet);
}

// A small room laid out the way the dungeon view places tiles, symbols and the leader, to check
// that the pictures meet where the view puts them.
bool MockDungeon(const std::string& out) {
    auto find = [](const std::string& path) {
        for (const ImageAsset& a : ImageAssets())
            if (a.path == path) return a;
        return ImageAsset{};
    };
    auto paint = [&](const std::string& path) {
        ImageAsset a = find(path);
        Canvas c(a.width(), a.height());
        Paint(a, c);
        return std::make_pair(a, c);
    };
    Canvas screen(640, 480);
    screen.Paste(paint("img/System_WallPaper1.png").second, 0, 0);
    auto [tiles, tileSheet] = paint("img/Dungeon_MapGrid.png");
    const int px = 5, py = 5;
    auto anchor = [&](int i, int j) { return std::make_pair(280 + 48 * ((j - px) - (i - py)), 174 + 36 * (i - py)); };
    for (int i = 2; i <= 8; ++i)
        for (int j = 2; j <= 8; ++j) {
            int bits = 15;
            if (i == 2) bits &= ~8;
            if (i == 8) bits &= ~2;
            if (j == 2) bits &= ~1;
            if (j == 8) bits &= ~4;
            auto [sx, sy] = anchor(i, j);
            Canvas cell(96, 36);
            for (int y = 0; y < 36; ++y)
                for (int x = 0; x < 96; ++x) cell.Set(x, y, tileSheet.At(x, bits * 36 + y));
            screen.Paste(cell, sx, sy);
        }
    for (int s = 1; s <= 12; ++s) {
        int i = 3 + (s - 1) / 4 * 2, j = 3 + (s - 1) % 4 * 2 - (s > 8 ? 1 : 0);
        auto [sx, sy] = anchor(i, j);
        auto [a, pic] = paint("img/Event_Symbol" + std::to_string(s) + ".png");
        screen.Paste(pic, sx - a.width() / 2, sy - a.height() / 2);
    }
    auto [leader, sprites] = paint("img/Dungeon_CharaSymbol.png");
    Canvas one(50, 50);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 50; ++x) one.Set(x, y, sprites.At(x, 50 + y));
    screen.Paste(one, 300, 146);
    screen.Paste(paint("img/Dungeon_FloorGround_1.png").second, 0, 0);
    screen.Paste(paint("img/Dungeon_BackGround.png").second, 0, 0);
    return WritePng(out, screen);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == "--sheet") {
        return ContactSheet(argv[2], argc >= 4 ? argv[3] : "") ? 0 : 1;
    }
    if (argc >= 3 && std::string(argv[1]) == "--mock-dungeon") return MockDungeon(argv[2]) ? 0 : 1;
    // An option it does not know (--help among them) is never taken for a game folder to fill.
    if (argc < 2 || argv[1][0] == '-') {
        std::fprintf(stderr,
                     "usage: assetgen <game dir> [stamp file]\n"
                     "       assetgen --sheet <out.png> [name filter]\n"
                     "       assetgen --mock-dungeon <out.png>\n");
        return 2;
    }
    if (!Generate(fs::path(argv[1]))) return 1;
    if (argc >= 3) {
        FILE* stamp = std::fopen(argv[2], "w");
        if (!stamp) return 1;
        std::fclose(stamp);
    }
    return 0;
}
