// The talk of the town's scenes and of the first two fathoms against what the player sees and has
// already heard: a page names only what its picture shows or its floor holds, the square's scene
// does not say the tavern's lines again, and what the places are for and how the tether works are
// told once. Every page is read off the drawing of its step (the steps of tests/data/talk_pages.tsv).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/shell/game.h"
#include "app/system.h"
#include "battle/battle.h"
#include "events/frame/event.h"
#include "platform/platform.h"
#include "support/road_steer.h"
#include "support/talk_pages.h"
#include "support/talk_scene.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

namespace {

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The pages of an event as the player reads them, each page's lines joined, lower-cased.
std::vector<std::string> PagesOf(int id, int firstStep = 0, int lastStep = 1 << 20) {
    TownWorld world;
    BorrowGeneratedPictures();
    *world.system = CSystem();
    PageReader reader(world, id);
    std::vector<std::string> pages;
    std::set<Line> shown;
    for (const Row& r : ReadTalkTable()) {
        if (r.id != id || r.step < firstStep || r.step > lastStep) continue;
        std::string text;
        for (const std::string& line : reader.Read(r.step, shown).said) text += line + " ";
        pages.push_back(Lower(text));
    }
    ClearRecordedCalls();
    return pages;
}

bool Says(const std::vector<std::string>& pages, const std::string& words) {
    return std::any_of(pages.begin(), pages.end(), [&](const std::string& p) { return p.find(words) != std::string::npos; });
}

struct WordCase {
    const char* name;
    int id;
    int firstStep;
    int lastStep;
    const char* words;
    bool said;  // whether the pages must say the words (true) or must not (false)
};

// clang-format off
constexpr WordCase kWordCases[] = {
    // The Shrine's hall has a star window and lamps: no bell, no rope. The yard has posts and a
    // target, no dummies.
    {"YardHasNoDummies", 2, 0, 99, "dumm", false},
    {"ShrineRingsNoBell", 1, 0, 99, "bell", false},
    {"ShrineHangsNoRope", 1, 0, 99, "rope", false},
    // The relay point of the second fathom shows a crystal, not a circle on the floor.
    {"RelayPointIsACrystal", 202, 0, 0, "crystal", true},
    {"RelayPointIsNoCircle", 202, 0, 0, "circle", false},
    // Kestrel's portrait holds one sword.
    {"KestrelCarriesOneSword", 111, 0, 99, "swords", false},
    {"KestrelHuntsWithOneBlade", 113, 0, 99, "two blades", false},
    // "A race? Down here?" answers a page that spoke of a race.
    {"KestrelNamesTheRace", 111, 15, 15, "race", true},
    // The Heartseed's picture is the Court's arches over water, no rock.
    {"HeartseedPictureShowsNoRock", 205, 5, 11, "rock", false},
    {"HeartseedPictureShowsArches", 205, 5, 11, "arches", true},
    // No reef wasps live on the first fathom.
    {"RooksWaspsWereNotMetAbove", 223, 0, 99, "first fathom", false},
};
// clang-format on

// ctest lists a case by its printed parameter: its name.
void PrintTo(const WordCase& c, std::ostream* os) {
    *os << c.name;
}

class StoryWordsTest : public ::testing::TestWithParam<WordCase> {};

TEST_P(StoryWordsTest, PagesSayOnlyWhatIsShown) {
    const WordCase& c = GetParam();
    const std::vector<std::string> pages = PagesOf(c.id, c.firstStep, c.lastStep);
    ASSERT_FALSE(pages.empty());
    EXPECT_EQ(Says(pages, c.words), c.said) << "event " << c.id << ": \"" << c.words << "\"";
}

INSTANTIATE_TEST_SUITE_P(Scenes, StoryWordsTest, ::testing::ValuesIn(kWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

std::vector<std::string> SentenceWords(const std::string& sentence) {
    std::string clean;
    for (char c : sentence) clean += std::isalpha(static_cast<unsigned char>(c)) || c == '\'' ? c : ' ';
    std::istringstream in(clean);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

std::vector<std::vector<std::string>> Sentences(const std::vector<std::string>& pages) {
    std::vector<std::vector<std::string>> out;
    for (const std::string& p : pages) {
        std::string current;
        for (char c : p) {
            current += c;
            if (c != '.' && c != '!' && c != '?') continue;
            if (SentenceWords(current).size() >= 3) out.push_back(SentenceWords(current));
            current.clear();
        }
    }
    return out;
}

// The square's scene after the prologue: none of its sentences shares half of all their words with
// one of the prologue's ("Nerys, they can't hear you in here.", "Nerys again? I can't hear a
// thing.", "She cannot see me yet.").
TEST(StorySquareTest, SquareSceneSaysNothingThePrologueSaid) {
    const auto prologue = Sentences(PagesOf(0));
    const auto square = Sentences(PagesOf(6));
    ASSERT_GT(prologue.size(), 100u);
    ASSERT_GT(square.size(), 10u);
    for (const auto& s : square)
        for (const auto& p : prologue) {
            std::vector<std::string> both;
            std::set_intersection(s.begin(), s.end(), p.begin(), p.end(), std::back_inserter(both));
            EXPECT_LT(2 * both.size(), s.size() + p.size() - both.size())
                << testing::PrintToString(s) << " and " << testing::PrintToString(p);
        }
}

// What the Shrine gives is told by the Elder in her own scene: no other scene before the first
// fathom sums it up ("The Shrine makes us stronger").
TEST(StoryOnceTest, ShrineIsExplainedOnlyInItsOwnScene) {
    for (int id : {0, 6, 2, 3, 5}) {
        const auto pages = PagesOf(id);
        for (const std::string& p : pages)
            EXPECT_FALSE(p.find("shrine") != std::string::npos && p.find("stronger") != std::string::npos)
                << "event " << id << ": " << p;
    }
    EXPECT_FALSE(Says(PagesOf(1), "stronger")) << "the Shrine's own scene says it again";
}

// How the tether works is told once, at the tavern; the first talk below does not tell it again.
TEST(StoryOnceTest, TetherIsExplainedOnlyAtTheTavern) {
    EXPECT_TRUE(Says(PagesOf(3), "tether"));
    EXPECT_FALSE(Says(PagesOf(110), "tether"));
}

// The scenes a family plays more than once, each meeting in words of its own: no page of one
// meeting is a page of another. The long talks of Arden and Mirelle that Moss listens for (the
// third fathom's has always had its own), the four ghosts of the atrium met one after another,
// the four dolls of the third and fourth fathoms and the four wasp nests of the first four.
struct FamilyCase {
    const char* name;
    std::vector<int> ids;
    std::size_t pages;  // the pages of all of them in tests/data/talk_pages.tsv
};

void PrintTo(const FamilyCase& c, std::ostream* os) {
    *os << c.name;
}

class StoryFamilyTest : public ::testing::TestWithParam<FamilyCase> {};

TEST_P(StoryFamilyTest, EachMeetingHasWordsOfItsOwn) {
    std::set<std::string> said;
    std::size_t pages = 0;
    for (int id : GetParam().ids)
        for (const std::string& p : PagesOf(id)) {
            ++pages;
            EXPECT_TRUE(said.insert(p).second) << "event " << id << " says again: " << p;
        }
    EXPECT_EQ(pages, GetParam().pages);
}

INSTANTIATE_TEST_SUITE_P(Families, StoryFamilyTest,
                         ::testing::Values(FamilyCase{"LongTalks", {618, 774, 917, 1122, 1230}, 50},
                                           FamilyCase{"AtriumGhosts", {803, 804, 805, 806}, 40},
                                           FamilyCase{"CourtDolls", {308, 408, 409, 410}, 20},
                                           FamilyCase{"WaspNests", {130, 224, 312, 416}, 36}),
                         [](const auto& info) { return std::string(info.param.name); });

// Screens of the rewritten pages of the first two fathoms, to look at: Kestrel's race, the relay
// crystal, the Heartseed's mural, Rook's wasps and two of the long talks (STORY_SHOTS_DIR names the
// folder).
class StoryShotsTest : public TalkSceneTest {};

TEST_F(StoryShotsTest, PagesToLookAt) {
    const char* dir = std::getenv("STORY_SHOTS_DIR");
    if (dir == nullptr) GTEST_SKIP() << "STORY_SHOTS_DIR not set";
    ApplyLibrarySettings();
    struct Shot {
        int id;
        int step;
        const char* name;
    };
    const Shot shots[] = {{111, 15, "kestrel_111_15.png"}, {111, 16, "kestrel_111_16.png"},
                          {202, 0, "relay_202_0.png"},     {205, 6, "heartseed_205_6.png"},
                          {205, 8, "heartseed_205_8.png"}, {223, 30, "rook_223_30.png"},
                          {917, 80, "long_talk_917_80.png"}, {1122, 80, "long_talk_1122_80.png"}};
    for (const Shot& shot : shots) {
        world.system->fadeMode = kFadeNone;
        auto ev = MakeArmedEvent(world, shot.id);
        ASSERT_NE(ev, nullptr);
        for (int f = 0; f < 3000 && ev->step != shot.step; ++f) {
            if (world.battle->active != 0) WinBattle();
            Frame(*ev, f % 10 == 9);
        }
        for (int f = 0; f < 6; ++f) Frame(*ev, false);
        EXPECT_TRUE(SaveScreenPng((std::string(dir) + "/" + shot.name).c_str())) << shot.name;
    }
}

}  // namespace
