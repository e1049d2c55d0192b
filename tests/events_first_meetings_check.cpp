// First meetings, read over the story as the player reads it (tests/support/story_record.h, every
// road of every scene in play order): each person the story names is introduced once, on the page
// tests/data/first_meetings.tsv gives, and no page before it says the name; and the first scene of
// each scene family met says no "another", "again" or "more of" of its kind, as if one had come
// before. Every finding names its event, step, road and text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "events/frame/floor_rows.h"
#include "party/chara.h"
#include "support/story_record.h"

namespace {

struct Meeting {
    std::string person;
    int id = 0;
    int step = 0;
    std::string how;
};

// The rows of tests/data/first_meetings.tsv: person, event, step, how, split by tabs.
std::vector<Meeting> ReadMeetings() {
    std::ifstream in(std::string(TESTDATA_DIR) + "/first_meetings.tsv");
    std::vector<Meeting> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> cells;
        std::istringstream split(line);
        for (std::string cell; std::getline(split, cell, '\t');) cells.push_back(cell);
        if (cells.size() < 3 || cells[1].empty() || !std::isdigit(static_cast<unsigned char>(cells[1][0])))
            continue;
        rows.push_back(
            {cells[0], std::stoi(cells[1]), std::stoi(cells[2]), cells.size() > 3 ? cells[3] : ""});
    }
    return rows;
}

// A person's name as a page says it: the row's person without the article and titles before it
// ("Warden Cole" is Cole, "the Drowned Sovereign" the Sovereign, "the Well Witch" the Well Witch).
// A person the story leaves unnamed (Vesper's sister, the first king) has no name: their row needs
// only its page.
struct Name {
    std::string name;                 // "" for a person the story leaves unnamed
    std::vector<std::string> titles;  // the titles that stood before it: a meeting may say only those
    std::string head;                 // the last word of a name of two or more: a meeting may say it alone
};

Name NameOf(const std::string& person) {
    static const std::set<std::string> articles = {"the", "The", "Drowned"};  // the Drowned Captain too
    static const std::set<std::string> titles = {"Elder", "Master", "Warden", "Archivist", "Foreman"};
    std::vector<std::string> words;
    std::istringstream in(person);
    for (std::string w; in >> w;) words.push_back(w);
    Name n;
    std::size_t k = 0;
    for (; k + 1 < words.size() && (articles.count(words[k]) != 0 || titles.count(words[k]) != 0); ++k)
        if (titles.count(words[k]) != 0) n.titles.push_back(words[k]);
    bool named = false;
    for (std::size_t i = k; i < words.size(); ++i) {
        const std::string& w = words[i];
        if (w.size() > 2 && w.compare(w.size() - 2, 2, "'s") == 0) return {};  // someone's kin
        named = named || std::isupper(static_cast<unsigned char>(w[0])) != 0;
        n.name += (i == k ? "" : " ") + w;
    }
    if (words.size() - k >= 2 && std::isupper(static_cast<unsigned char>(words.back()[0])) != 0)
        n.head = words.back();
    return named ? n : Name{};
}

bool Letter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

// Whether text says word as a whole word, capitalised as given: "Pip's" says Pip, "Larkspur" does
// not say Lark, and "a wren" or "hale and whole" say no one. Of the names that are also plain words
// (Pip, Moss, Wren, Rook, Lark, Briar, Sorrel, Morrow, Dex, Quill, Hale, Juno, Ashe, Aud, Nyx, Bram,
// Marsh, Cole, Penn), every capitalised one in the story is the person, the head of a sentence
// included (read by hand); a plain word that heads a sentence ("Moss grew over the door.") would
// be read as the name, and goes into kPlainUses below with its reason.
bool Says(const std::string& text, const std::string& word) {
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
        const bool before = at == 0 || !Letter(text[at - 1]);
        const bool after = at + word.size() == text.size() || !Letter(text[at + word.size()]);
        if (before && after) return true;
    }
    return false;
}

// Capitalised plain words that are not the person (event, step, word, why); none in today's story.
struct PlainUse {
    int id;
    int step;
    std::string word;
    std::string why;
};
const std::vector<PlainUse> kPlainUses = {};

// Whether a page says the name (or the word) as the person, not as a plain word.
bool Names(const StoryRoad& road, const StoryPage& page, const std::string& name) {
    if (name.empty() || !Says(page.Text(), name)) return false;
    return std::none_of(kPlainUses.begin(), kPlainUses.end(), [&](const PlainUse& u) {
        return u.id == road.id && u.step == page.step && u.word == name;
    });
}

// Whether the page of a meeting names the person: by name, by the title that stands for it (Tess
// speaks of "the Warden" before anyone says his name) or by the last word of the name ("Keeper.",
// to the Cradle Keeper). Before the meeting only the whole name counts: "the Warden" and "the King"
// are said of several.
bool Meets(const StoryRoad& road, const StoryPage& page, const Name& n) {
    return Names(road, page, n.name) || Names(road, page, n.head) ||
           std::any_of(n.titles.begin(), n.titles.end(),
                       [&](const std::string& t) { return Names(road, page, t); });
}

std::string Where(const StoryRoad& road, const StoryPage& page) {
    return "event " + std::to_string(road.id) + " step " + std::to_string(page.step) + " (" + road.road +
           "): \"" + page.Text() + "\"";
}

// The first visit and the scene met later are the roads a meeting may stand on: a no answered,
// a visit again and the other companies' roads stand beside them.
bool MeetingRoad(const StoryRoad& road) {
    return road.road == "first" || road.road == "later";
}

// The roads that come before a meeting without being the game's end: the seasoned company has met
// everyone, and a scene armed at the end is met after the whole story.
bool BeforeAll(const StoryRoad& road) {
    return road.road != "seasoned" && road.road != "armed at the end";
}

TEST(FirstMeetingsTest, EachPersonIsIntroducedOnceOnAPageThatNamesThemAndNamedOnNoPageBefore) {
    const std::vector<StoryRoad>& story = PlayedStory();
    const std::vector<Meeting> meetings = ReadMeetings();
    ASSERT_GE(meetings.size(), 40u);
    int findings = 0;

    // (a) One row a person, and one for every member of the roster.
    std::map<std::string, int> rows;
    for (const Meeting& m : meetings) ++rows[m.person];
    CChara member;
    for (int k = 0; k < kRosterSize; ++k) {
        member.Setup(k);
        if (rows.count(member.name) == 0) {
            ++findings;
            ADD_FAILURE() << "[no row] " << member.name << " (roster " << k << ") has no first meeting";
        }
    }
    for (const auto& [person, count] : rows) {
        if (count == 1) continue;
        ++findings;
        ADD_FAILURE() << "[rows] " << person << " has " << count << " first meetings";
    }

    for (const Meeting& m : meetings) {
        // (b) The page stands on the first visit or a later one and says the name.
        const Name n = NameOf(m.person);
        const StoryRoad* road = nullptr;
        std::size_t at = 0;
        for (const StoryRoad& r : story) {
            if (r.id != m.id || !MeetingRoad(r)) continue;
            for (std::size_t i = 0; i < r.pages.size(); ++i) {
                if (r.pages[i].step != m.step) continue;
                const bool better =
                    road == nullptr || (!Meets(*road, road->pages[at], n) && Meets(r, r.pages[i], n));
                if (better) {
                    road = &r;
                    at = i;
                }
            }
        }
        if (road == nullptr) {
            ++findings;
            ADD_FAILURE() << "[no page] " << m.person << ": event " << m.id << " shows no page at step "
                          << m.step << " on its first or a later visit";
            continue;
        }
        if (n.name.empty()) continue;  // unnamed: the page is all the meeting needs
        if (!Meets(*road, road->pages[at], n)) {
            ++findings;
            ADD_FAILURE() << "[unnamed] " << m.person << " is met at " << Where(*road, road->pages[at])
                          << ", which does not say the name";
        }

        // (c) No page before it says the name (a title is no name: "the Warden" is also the Brass
        // Warden): the scenes before in play order, on every road but the seasoned company's and the
        // end's, and the pages of its own road before it. A page that several roads of a scene share
        // is told once.
        std::set<std::tuple<int, int, std::string>> told;
        for (const StoryRoad& r : story) {
            if (r.order > road->order) break;
            if (!BeforeAll(r)) continue;
            // The other roads of the meeting's own visit are other ways through it, each meeting
            // the person in its own words: only the meeting's own road is read up to its page.
            const bool visit = r.order == road->order;
            if (visit && &r != road) continue;
            for (std::size_t i = 0; i < r.pages.size(); ++i) {
                const StoryPage& page = r.pages[i];
                if (visit && i >= at) continue;
                if (!Names(r, page, n.name) || !told.emplace(r.id, page.step, page.Text()).second) continue;
                ++findings;
                ADD_FAILURE() << "[before] " << m.person << " is named at " << Where(r, page)
                              << " before the first meeting at event " << m.id << " step " << m.step;
            }
        }
    }
    EXPECT_EQ(findings, 0);
}

// The scene families: scenes whose pages say the same lines at the same steps (two pages or more:
// one cry alike, as Juno's and Ragna's "Hey! You lot! Over here!", makes no family), and the fixed
// battles that play one scene with words of their own (the wasp nests, the dolls, the ghosts).
std::vector<std::vector<int>> Families(const std::vector<StoryRoad>& story) {
    std::map<int, int> parent;
    const std::function<int(int)> root = [&](int x) {
        const auto p = parent.find(x);
        return p == parent.end() || p->second == x ? x : root(p->second);
    };
    const auto join = [&](int a, int b) {
        const int ra = root(a), rb = root(b);
        if (ra != rb) parent[std::max(ra, rb)] = std::min(ra, rb);
    };
    std::map<std::pair<int, std::vector<std::string>>, std::set<int>> saying;  // step and lines, scenes
    for (const StoryRoad& r : story)
        if (MeetingRoad(r))
            for (const StoryPage& p : r.pages) saying[{p.step, p.lines}].insert(r.id);
    std::map<std::pair<int, int>, int> shared;
    for (const auto& [page, ids] : saying)
        for (auto a = ids.begin(); a != ids.end(); ++a)
            for (auto b = std::next(a); b != ids.end(); ++b) ++shared[{*a, *b}];
    for (const auto& [pair, count] : shared)
        if (count >= 2) join(pair.first, pair.second);

    std::map<const BattleScene*, std::set<int>> battles;
    const std::function<void(const FloorRows&)> gather = [&](const FloorRows& rows) {
        for (const BattleRow& b : rows.battles)
            if (b.scene != nullptr) battles[b.scene].insert(b.id);
        for (const FloorRows* included : rows.includes) gather(*included);
    };
    for (int f = 0; f <= 30; ++f) gather(FloorTemplateRows(f));
    std::set<int> played;
    for (const StoryRoad& r : story) played.insert(r.id);
    for (const auto& [scene, ids] : battles) {
        int first = -1;
        for (int id : ids) {
            if (played.count(id) == 0) continue;
            if (first >= 0) join(first, id);
            first = first < 0 ? id : first;
        }
    }

    std::map<int, std::vector<int>> members;
    for (int id : played) members[root(id)].push_back(id);
    std::vector<std::vector<int>> families;
    for (auto& [r, ids] : members)
        if (ids.size() >= 2) families.push_back(ids);
    return families;
}


// The word of a sentence that speaks of one more of a kind ("another", "again", "more of"), or "".
std::string OneMore(const std::string& sentence) {
    std::string lower;
    for (char c : sentence)
        lower += Letter(c) ? static_cast<char>(std::tolower(static_cast<unsigned char>(c))) : ' ';
    const std::string words = " " + lower + " ";
    for (const char* w : {" another ", " again ", " more of "})
        if (words.find(w) != std::string::npos) {
            const std::string found = w;
            return found.substr(1, found.size() - 2);
        }
    return "";
}

// Sentences of a family's first scene that say "another" or "again" and are right to: the kind was
// met before in a scene of words of its own, outside the family, or the word is said of something
// else.
struct NotOfItsKind {
    int id;
    std::string sentence;
    std::string why;
};
const std::vector<NotOfItsKind> kNotOfItsKind = {
    {510, "Another spring.",
     "the first warm spring (509) plays just before the hidden one, in words of its own"},
    {617, "Another blood seal, on the floor?",
     "the blood seals of the first fathom (127, 128) come before the lesser seals of fathoms 6, 9 and 20"},
    {1304, "Turn the ring, and it will light up again.",
     "said of the crystal's light, not of a second crystal"},
    {2426, "The roots closed up again behind us.", "said of the roots the company has just passed"},
    {2426, "They'll part again when we come back.", "said of the roots the company has just passed"},
};

TEST(FirstMeetingsTest, TheFirstSceneOfEachFamilySaysNoAnotherOrAgainOfItsKind) {
    const std::vector<StoryRoad>& story = PlayedStory();
    std::map<int, int> firstOrder;  // each scene's first visit in play order
    for (const StoryRoad& r : story) firstOrder.emplace(r.id, r.order);
    const std::vector<std::vector<int>> families = Families(story);
    ASSERT_GE(families.size(), 20u);
    int findings = 0;
    for (const std::vector<int>& family : families) {
        const int first = *std::min_element(family.begin(), family.end(),
                                            [&](int a, int b) { return firstOrder[a] < firstOrder[b]; });
        std::string members;
        for (int id : family) members += (members.empty() ? "" : ", ") + std::to_string(id);
        // Its first visit: yes or no answered and met by the first five alike; a visit again and the
        // seasoned company come after other scenes of the family.
        std::set<std::string> told;
        for (const StoryRoad& r : story) {
            if (r.id != first || r.order != firstOrder[first] || r.road == "again" || r.road == "seasoned")
                continue;
            for (const StoryPage& page : r.pages)
                for (const std::string& s : page.Sentences()) {
                    const std::string word = OneMore(s);
                    if (word.empty() || !told.insert(std::to_string(page.step) + s).second) continue;
                    const bool right =
                        std::any_of(kNotOfItsKind.begin(), kNotOfItsKind.end(),
                                    [&](const auto& n) { return n.id == first && n.sentence == s; });
                    if (right) continue;
                    ++findings;
                    ADD_FAILURE() << "[family] event " << first << " step " << page.step << " (" << r.road
                                  << "), the first met of the family " << members << ", says \"" << word
                                  << "\": \"" << s << "\"";
                }
        }
    }
    EXPECT_EQ(findings, 0);
}

}  // namespace
