// The whole story read in play order, every talk page of every scene as the player sees it, looking
// for the same thing said twice: a sentence said again word for word or nearly (the same words with
// a high overlap), or a telling phrase of five words said again. Each scene is played once, a page
// turned at rest (a step that waits for decide at another moment gets it every fifth frame), its
// battles won at once and its prompts answered with the first choice.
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

// A sentence as it was said: its words lower-cased in order (words) and sorted without repeats
// (kinds), where it stands and what it read.
struct Said {
    std::vector<std::string> words;
    std::vector<std::string> kinds;
    int id;
    int step;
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

std::vector<std::string> Kinds(std::vector<std::string> words) {
    std::sort(words.begin(), words.end());
    words.erase(std::unique(words.begin(), words.end()), words.end());
    return words;
}

// The share of all the words of two sentences that both hold, in hundredths (each sorted, no repeats).
int Overlap(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::size_t both = 0;
    for (std::size_t i = 0, k = 0; i < a.size() && k < b.size();) {
        const int order = a[i].compare(b[k]);
        both += order == 0 ? 1 : 0;
        i += order <= 0 ? 1 : 0;
        k += order >= 0 ? 1 : 0;
    }
    const std::size_t all = a.size() + b.size() - both;
    return all == 0 ? 0 : static_cast<int>(100 * both / all);
}

// Nearly the same sentence: five words or more each (a short cry such as "Here they come!" may
// come again), and at least four in five of all their words shared (which two sentences whose
// counts of words differ by more than that cannot be).
bool Near(const Said& a, const Said& b) {
    if (a.words.size() < 5 || b.words.size() < 5) return false;
    // minmax of two temporaries would hand back references to them: take the counts by value.
    const std::size_t fewer = std::min(a.kinds.size(), b.kinds.size());
    const std::size_t more = std::max(a.kinds.size(), b.kinds.size());
    return 5 * fewer >= 4 * more && Overlap(a.kinds, b.kinds) >= 80;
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
    // Plays one event to its end (or 3000 frames, or 240 on one step) and adds the text of each page seen.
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
            const int ended = Frame(*ev, !first && (ev->tick == 4 || still % 5 == 4));
            const TalkShown shown = first ? ReadTalkFrame(*ev, *world.system) : TalkShown{};
            if (shown.side >= 0 && !shown.texts.empty() && steps.insert(step).second) {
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

// A page to check: not the page before it in the same scene drawn again on a step of its own.
bool Checked(const std::vector<StoryPage>& pages, std::size_t i) {
    return i == 0 || pages[i - 1].id != pages[i].id || pages[i - 1].text != pages[i].text;
}

// Whether an earlier sentence may come again here: a row of a scene family (the same rows played by
// several events, a wasp nest or a ribbon on each fathom, a crystal of a ring, a guardian of a
// sigil) says its line again at the same step of another event.
bool FamilyRow(const Said& earlier, const StoryPage& p) {
    return earlier.step == p.step && earlier.id != p.id;
}

TEST_F(StoryRepeatsTest, NoSentenceOrPhraseOfTheStoryIsSaidTwice) {
    std::vector<StoryPage> pages;
    for (int id : PlayOrder()) Read(id, pages);
    ASSERT_GT(pages.size(), 6000u);
    std::vector<Said> said;
    std::map<std::string, Said> phrases;  // phrase, where it was first said
    int repeats = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (!Checked(pages, i)) continue;
        const StoryPage& page = pages[i];
        const std::string where = "event " + std::to_string(page.id) + " step " + std::to_string(page.step);
        for (const std::string& s : Sentences(page.text)) {
            const std::vector<std::string> words = Words(s);
            const Said now = {words, Kinds(words), page.id, page.step, where, s};
            for (const Said& earlier : said) {
                if (!Near(now, earlier) || FamilyRow(earlier, page)) continue;
                ++repeats;
                ADD_FAILURE() << where << " \"" << s << "\" repeats " << earlier.where << " \"" << earlier.text << "\"";
                break;
            }
            for (const std::string& p : Phrases(now.words)) {
                const auto first = phrases.emplace(p, now);
                const Said& earlier = first.first->second;
                if (first.second || earlier.where == where || FamilyRow(earlier, page)) continue;
                ++repeats;
                ADD_FAILURE() << where << " \"" << s << "\" says \"" << p << "\" again, first said at " << earlier.where;
            }
            said.push_back(now);
        }
    }
    EXPECT_EQ(repeats, 0);
}

}  // namespace
