// The whole story as the player reads it, every talk page of every road of every scene in play
// order (tests/support/story_record.h: the first visit, each question answered no, the visit again,
// the scene met later, by the first five alone and by a seasoned company), looking for the same
// thing said twice: a sentence said again word for word or nearly (the same words with a high
// overlap), or a telling phrase of five words said again. What another road of the same scene
// already said is no repeat: a branch shares its pages with the first visit, and a visit again
// says again what the first one said.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "support/story_record.h"

namespace {

// A sentence as it was said: its words lower-cased in order (words) and sorted without repeats
// (kinds), where it stands and what it read.
struct Said {
    std::vector<std::string> words;
    std::vector<std::string> kinds;
    int id;
    int step;
    const StoryRoad* road;
    std::string text;
};

std::string Where(const Said& s) {
    return "event " + std::to_string(s.id) + " step " + std::to_string(s.step) + " (" + s.road->road + ")";
}

std::vector<std::string> Words(const std::string& text) {
    std::string clean;
    for (char c : text)
        clean += std::isalpha(static_cast<unsigned char>(c)) || c == '\'' ? static_cast<char>(std::tolower(c))
                                                                          : ' ';
    std::istringstream in(clean);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}


// Words that carry no telling of their own, for the phrase check.
bool Plain(const std::string& w) {
    static const std::set<std::string> plain = {
        "the",   "a",    "an",   "and",  "of",  "to",   "in",   "on",   "at",   "is",  "it",
        "it's",  "we",   "you",  "i",    "be",  "for",  "that", "this", "with", "me",  "my",
        "our",   "us",   "your", "he",   "she", "they", "them", "his",  "her",  "was", "are",
        "not",   "no",   "so",   "but",  "if",  "all",  "what", "will", "can",  "do",  "have",
        "there", "here", "up",   "down", "out", "one",  "just", "then", "from"};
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

// A page to check: not the page before it on the same road drawn again on a step of its own.
bool Checked(const StoryRoad& road, std::size_t i) {
    return i == 0 || road.pages[i - 1].lines != road.pages[i].lines;
}

// Whether an earlier sentence may come again here: said on the same page, or on another road of the
// same scene (a branch that shares the first visit's pages, a visit again, the scene met later or by
// another company), or by a row of a scene family (the same rows played by several events, a wasp
// nest or a ribbon on each fathom, a crystal of a ring, a guardian of a sigil), which says its line
// again at the same step of another event.
bool MayComeAgain(const Said& earlier, const Said& now) {
    if (earlier.id == now.id) return earlier.step == now.step || earlier.road != now.road;
    return earlier.step == now.step;
}

TEST(StoryRepeatsTest, NoSentenceOrPhraseOfTheStoryIsSaidTwiceOnAnyRoad) {
    const std::vector<StoryRoad>& story = PlayedStory();
    ASSERT_GT(story.size(), 900u);
    std::size_t pages = 0;
    std::vector<Said> said;
    std::map<std::string, Said> phrases;  // phrase, where it was first said
    // Each fault once, on the first road that shows it: a page shared by several roads of its scene
    // repeats on each, and a pair of pages may meet in both orders (the one page on a road of the
    // seasoned company, the other on a first visit in between).
    std::set<std::tuple<int, int, int, int, std::string>> found;  // the two pages, "" or the phrase
    const auto once = [&found](const Said& a, const Said& b, const std::string& phrase) {
        // The list form hands back values, not references to the temporaries.
        const auto [lo, hi] = std::minmax({std::pair{a.id, a.step}, std::pair{b.id, b.step}});
        return found.emplace(lo.first, lo.second, hi.first, hi.second, phrase).second;
    };
    int repeats = 0;
    for (const StoryRoad& road : story) {
        for (std::size_t i = 0; i < road.pages.size(); ++i) {
            ++pages;
            if (!Checked(road, i)) continue;
            const StoryPage& page = road.pages[i];
            for (const std::string& s : page.Sentences()) {
                const std::vector<std::string> words = Words(s);
                const Said now = {words, Kinds(words), road.id, page.step, &road, s};
                const Said* repeated = nullptr;  // the sentence this one repeats
                for (const Said& earlier : said) {
                    if (!Near(now, earlier) || MayComeAgain(earlier, now)) continue;
                    repeated = &earlier;
                    if (once(now, earlier, "")) {
                        ++repeats;
                        ADD_FAILURE() << Where(now) << " \"" << s << "\" repeats " << Where(earlier) << " \""
                                      << earlier.text << "\"";
                    }
                    break;
                }
                for (const std::string& p : Phrases(now.words)) {
                    const auto first = phrases.emplace(p, now);
                    const Said& earlier = first.first->second;
                    if (first.second || MayComeAgain(earlier, now)) continue;
                    // A phrase of a sentence said again is that sentence's fault, told once.
                    if (repeated != nullptr && repeated->id == earlier.id && repeated->step == earlier.step)
                        continue;
                    if (once(now, earlier, p)) {
                        ++repeats;
                        ADD_FAILURE() << Where(now) << " \"" << s << "\" says \"" << p
                                      << "\" again, first said at " << Where(earlier);
                    }
                }
                said.push_back(now);
            }
        }
    }
    EXPECT_GT(pages, 9000u);
    EXPECT_EQ(repeats, 0);
}

}  // namespace
