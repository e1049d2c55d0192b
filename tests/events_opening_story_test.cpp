// The story a new player reads before the first fathom: the prologue and the scenes of the town,
// each page read off the screen as its event draws it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "support/talk_pages.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

constexpr const char* kNerys = "img/Chara_Nerys_Stand.png";

// The pages of these events as the table lists them, each with its lines and the picture of its
// speaker ("" for an unseen one).
struct SaidPage {
    int id;
    int step;
    std::string speaker;
    std::vector<std::string> said;
};

std::vector<SaidPage> ReadPages(TownWorld& world, const std::set<int>& ids) {
    std::vector<SaidPage> pages;
    std::unique_ptr<PageReader> reader;
    std::set<Line> shown;
    int current = -1;
    for (const Row& r : ReadTalkTable()) {
        if (ids.count(r.id) == 0) continue;
        if (r.id != current) {
            reader = std::make_unique<PageReader>(world, r.id);
            current = r.id;
        }
        const Page page = reader->Read(r.step, shown);
        const std::string& who = page.side == "L" ? page.left : page.right;
        pages.push_back({r.id, r.step, reader->PathOf(who), page.said});
    }
    return pages;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// The scenes of the opening: the prologue's six (its steps 0-9, 10-21, 22-32, 40-54, 60-99 and
// 110-195, each closed by a fade) and the square's scene that follows it.
std::string SceneOf(const SaidPage& p) {
    if (p.id != 0) return "scene " + std::to_string(p.id);
    const int firstSteps[] = {0, 10, 22, 40, 60, 110};
    int scene = 0;
    for (int k = 0; k < 6; ++k)
        if (p.step >= firstSteps[k]) scene = k + 1;
    return "prologue scene " + std::to_string(scene);
}

// Nerys explains the world once and then adds to it: the drowned Court, the rising water, the dream
// that lifts it and the fathom where the Sovereign waits are each told by her in one scene of the
// opening, whichever words a later scene uses for what it adds.
TEST(OpeningStoryTest, NerysTellsEachFactOfTheOpeningInOneSceneOnly) {
    TownWorld world;
    BorrowGeneratedPictures();
    const std::vector<SaidPage> pages = ReadPages(world, {0, 6});
    ASSERT_GT(pages.size(), 150u);  // the table holds 160 pages of these scenes
    struct Fact {
        const char* what;
        std::vector<std::string> words;
    };
    const Fact facts[] = {
        {"the drowned Court", {"sunken court", "drowned court", "kingdom"}},
        {"the rising water", {"rising", "climbs", "upward", "overflow", "lifts"}},
        {"the dream that lifts it", {"dream"}},
        {"the twentieth fathom", {"twentieth"}},
    };
    for (const Fact& fact : facts) {
        std::set<std::string> scenes;
        for (const SaidPage& p : pages) {
            if (p.speaker != kNerys) continue;
            for (const std::string& line : p.said)
                for (const std::string& word : fact.words)
                    if (Lower(line).find(word) != std::string::npos) scenes.insert(SceneOf(p));
        }
        std::string told;
        for (const std::string& s : scenes) told += " [" + s + "]";
        EXPECT_EQ(scenes.size(), 1u) << fact.what << " is told by Nerys in" << told;
    }
}

// Arden, Mirelle, Gorrick, Tess and Oriel go down together from the first scene, and the town's
// scenes play in any order: none of them meets another of the five as a stranger.
TEST(OpeningStoryTest, TheFiveNeverMeetAsStrangersInTheOpeningOrTheTown) {
    TownWorld world;
    BorrowGeneratedPictures();
    const std::vector<SaidPage> pages = ReadPages(world, {0, 1, 2, 3, 5, 6, 7});
    ASSERT_GT(pages.size(), 280u);  // the table holds 292 pages of these scenes
    std::vector<std::string> strangers = {"just met", "nice to meet", "pleased to meet", "you train here"};
    for (const char* name : {"arden", "mirelle", "gorrick", "tess", "oriel"})
        for (const char* intro : {"i'm ", "i am ", "my name is "})
            strangers.push_back(std::string(intro) + name);
    for (const SaidPage& p : pages)
        for (const std::string& line : p.said)
            for (const std::string& words : strangers)
                EXPECT_EQ(Lower(line).find(words), std::string::npos)
                    << "event " << p.id << " step " << p.step << ": \"" << line << "\"";
}

}  // namespace
