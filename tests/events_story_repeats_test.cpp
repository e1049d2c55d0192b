// The whole story read in play order, every talk page of every scene as the player sees it, looking
// for the same thing said twice: a sentence said again word for word or nearly (the same words with
// a high overlap), or a telling phrase of five words said again. Each scene is played once, a page
// turned at rest, its battles won at once and its prompts answered with the first choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/battle.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "support/road_steer.h"
#include "support/talk_scene.h"

namespace {

// A sentence as it was said: its words lower-cased, where it stands and what it read.
struct Said {
    std::vector<std::string> words;
    std::string where;
    std::string text;
};

// A talk page seen: its event, its step and its lines joined.
struct StoryPage {
    int id;
    int step;
    std::string text;
};

// The town's scenes in the order a new game plays them (the prologue, the square, the first visits
// of the places, the square's second scene after the first fathom), then every fathom's events.
std::vector<int> PlayOrder() {
    std::vector<int> order = {0, 6, 5, 3, 2, 1};
    bool second = false;
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.id < 100) continue;
        if (!second && e.id >= 200) {
            order.push_back(7);
            second = true;
        }
        order.push_back(e.id);
    }
    return order;
}

std::vector<std::string> Words(const std::string& text) {
    std::string clean;
    for (char c : text)
        clean += std::isalpha(static_cast<unsigned char>(c)) || c == '\'' ? static_cast<char>(std::tolower(c)) : ' ';
    std::istringstream in(clean);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// The sentences of a page: its lines joined, cut after each run of '.', '!' or '?'.
std::vector<std::string> Sentences(const std::string& page) {
    std::vector<std::string> out;
    std::string current;
    for (std::size_t i = 0; i < page.size(); ++i) {
        current += page[i];
        const bool stop = page[i] == '.' || page[i] == '!' || page[i] == '?';
        const bool last = i + 1 == page.size() || page[i + 1] == ' ';
        if ((stop && last) || i + 1 == page.size()) {
            if (!Words(current).empty()) out.push_back(current);
            current.clear();
        }
    }
    return out;
}

// Words that carry no telling of their own, for the phrase check.
bool Plain(const std::string& w) {
    static const std::set<std::string> plain = {
        "the", "a", "an", "and", "of", "to", "in", "on", "at", "is", "it", "it's", "we", "you", "i",
        "be", "for", "that", "this", "with", "me", "my", "our", "us", "your", "he", "she", "they",
        "them", "his", "her", "was", "are", "not", "no", "so", "but", "if", "all", "what", "will",
        "can", "do", "have", "there", "here", "up", "down", "out", "one", "just", "then", "from"};
    return plain.count(w) != 0;
}

// Nearly the same sentence: four words or more each, and at least four in five of all their words shared.
bool Near(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    if (a.size() < 4 || b.size() < 4) return a.size() >= 3 && a == b;
    const std::set<std::string> sa(a.begin(), a.end()), sb(b.begin(), b.end());
    std::vector<std::string> both;
    std::set_intersection(sa.begin(), sa.end(), sb.begin(), sb.end(), std::back_inserter(both));
    return 5 * both.size() >= 4 * (sa.size() + sb.size() - both.size());
}

// The telling five-word phrases of a sentence (three of the five words telling ones).
std::set<std::string> Phrases(const std::vector<std::string>& w) {
    std::set<std::string> out;
    for (std::size_t i = 0; i + 5 <= w.size(); ++i) {
        int telling = 0;
        std::string p;
        for (std::size_t k = i; k < i + 5; ++k) {
            telling += Plain(w[k]) ? 0 : 1;
            p += w[k] + " ";
        }
        if (telling >= 3) out.insert(p);
    }
    return out;
}

class StoryRepeatsTest : public TalkSceneTest {
  protected:
    // Plays one event to its end (or 3000 frames) and adds the text of each page seen.
    void Read(int id, std::vector<StoryPage>& pages) {
        std::unique_ptr<CEvent> ev = MakeArmedEvent(world, id);
        if (ev == nullptr) return;
        std::set<int> steps;
        int lastStep = -1;
        int still = 0;
        for (int f = 0; f < 3000 && still < 240; ++f) {
            if (world.battle->active != 0) WinBattle();
            const int step = ev->step;
            const bool first = step != lastStep;
            const int ended = Frame(*ev, !first && ev->tick == 4);
            const TalkShown shown = ReadTalkFrame(*ev, *world.system);
            if (first && shown.side >= 0 && !shown.texts.empty() && steps.insert(step).second) {
                std::string text;
                for (const auto& [y, line] : shown.texts) text += (text.empty() ? "" : " ") + line;
                pages.push_back({id, step, text});
            }
            still = step == lastStep ? still + 1 : 0;
            lastStep = step;
            if (ended == 1) break;
        }
        world.dungeon->active = 0;
        world.battle->active = 0;
        world.events->running = 1;
    }
};

// A page to check: not the page before it in the same scene drawn again on a step of its own, and
// not a page of a scene family (the same rows played by several events, a wasp nest or a ribbon on
// each fathom), which the first of the family already said.
bool Checked(const std::vector<StoryPage>& pages, std::size_t i, std::set<std::string>& family) {
    const StoryPage& p = pages[i];
    if (i > 0 && pages[i - 1].id == p.id && pages[i - 1].text == p.text) return false;
    const std::string key = std::to_string(p.step) + " " + p.text;
    return family.insert(key).second;
}

TEST_F(StoryRepeatsTest, NoSentenceOrPhraseOfTheStoryIsSaidTwice) {
    std::vector<StoryPage> pages;
    for (int id : PlayOrder()) Read(id, pages);
    ASSERT_GT(pages.size(), 3900u);
    std::vector<Said> said;
    std::map<std::string, std::string> phrases;  // phrase, where it was first said
    std::set<std::string> family;
    int repeats = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!Checked(pages, i, family)) continue;
        const std::string where = "event " + std::to_string(pages[i].id) + " step " + std::to_string(pages[i].step);
        for (const std::string& s : Sentences(pages[i].text)) {
            const std::vector<std::string> words = Words(s);
            for (const Said& earlier : said) {
                if (!Near(words, earlier.words)) continue;
                ++repeats;
                ADD_FAILURE() << where << " \"" << s << "\" repeats " << earlier.where << " \"" << earlier.text << "\"";
                break;
            }
            for (const std::string& p : Phrases(words)) {
                const auto first = phrases.emplace(p, where);
                if (first.second || first.first->second == where) continue;
                ++repeats;
                ADD_FAILURE() << where << " \"" << s << "\" says \"" << p << "\" again, first said at "
                              << first.first->second;
            }
            said.push_back({words, where, s});
        }
    }
    EXPECT_EQ(repeats, 0);
}

}  // namespace
