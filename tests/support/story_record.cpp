/*
 * Plays the scenes of the event catalogue in story order and keeps the pages each one shows,
 * together with the pages of its alternate roads. Scenes are driven by button presses and read
 * back from the recorded platform calls: image loads tell which picture a handle stands for, and
 * draws tell what is on screen. A copy of the world is taken around each scene, so that alternate
 * roads are tried without moving the story. The whole play happens once, at the first request, and
 * its result is shared by later callers.
 */
#include "support/story_record.h"

#include <algorithm>
#include <cstdlib>
#include <array>
#include <cctype>
#include <iterator>
#include <map>
#include <memory>
#include <set>

#include "app/system.h"
#include "battle/battle.h"
#include "dungeon/dungeon.h"
#include "events/frame/event.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "events/frame/event_scene.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"
#include "support/road_steer.h"
#include "support/talk_pages.h"
#include "support/talk_scene.h"
#include "support/text_fit.h"
#include "support/town_fixture.h"

std::string StoryPage::Text() const {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : " ") + line;
    return text;
}

// Cuts at a stop mark only when a space or the end of the text follows. "Wait... what?" gives
// "Wait..." and "what?", while the point in "3.5" cuts nothing. A text without a final mark still
// yields its last piece, and a piece without letters, such as a lone "...", is dropped.
std::vector<std::string> StoryPage::Sentences() const {
    const std::string text = Text();
    std::vector<std::string> out;
    std::string current;
    for (std::size_t i = 0; i < text.size(); ++i) {
        current += text[i];
        const bool stop = text[i] == '.' || text[i] == '!' || text[i] == '?';
        if ((stop && (i + 1 == text.size() || text[i + 1] == ' ')) || i + 1 == text.size()) {
            const std::size_t start = current.find_first_not_of(' ');
            const bool letters = std::any_of(current.begin(), current.end(),
                                             [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; });
            if (start != std::string::npos && letters) out.push_back(current.substr(start));
            current.clear();
        }
    }
    return out;
}

// The table is built once, from the fixed pictures and then the standing picture of each roster
// member, which replaces a fixed entry of the same path. A path that is not in the table comes
// back unchanged, so an unknown picture shows up by its file name.
std::string PersonOfPicture(const std::string& path) {
    static const std::map<std::string, std::string> people = [] {
        std::map<std::string, std::string> m = {
            {"img/Chara_Nerys_Stand.png", "Nerys"},
            {"img/Chara_Valka_Stand.png", "Valka"},
            {"img/Chara_SovereignA_Stand.png", "the Sovereign"},
            {"img/Town_OstravelShrine_Emmerith.png", "Elder Maud"},
            {"img/Town_WendryHouse_Wendry.png", "Archivist Penn"},
        };
        CChara member;
        for (int k = 0; k < kRosterSize; ++k) {
            member.Setup(k);
            m[StandPath(k)] = member.name;
        }
        return m;
    }();
    const auto found = people.find(path);
    return found != people.end() ? found->second : path;
}

namespace {

// The world's story state, copied so that a road off the first visit leaves it as it was.
struct WorldCopy {
    std::array<int32_t, kRosterSize> joined{};
    std::array<int32_t, kFormationSize> formation{};
    int32_t skillPoints = 0, deepestFloor = 0, battleCount = 0;
    std::array<int32_t, 6> stars{};
    std::vector<int32_t> stock, obtained, sold;
    std::vector<CChara> chara;
    std::vector<int32_t> states, positions, symbols;
    std::vector<int32_t> work;
    int floor = 0, x = 0, y = 0, facing = 0;
};

// Take and Put must list the same fields. Any state a scene can change that is left out of either
// would leak from an alternate road into the story that follows.
WorldCopy Take(const TownWorld& w) {
    WorldCopy c;
    const CParty& p = *w.party;
    std::copy(std::begin(p.joined), std::end(p.joined), c.joined.begin());
    std::copy(std::begin(p.formation), std::end(p.formation), c.formation.begin());
    c.skillPoints = p.skillPoints;
    c.deepestFloor = p.deepestFloor;
    c.battleCount = p.battleCount;
    std::copy(std::begin(p.stars), std::end(p.stars), c.stars.begin());
    c.stock.assign(std::begin(p.itemStock), std::end(p.itemStock));
    c.obtained.assign(std::begin(p.itemObtained), std::end(p.itemObtained));
    c.sold.assign(std::begin(p.itemSold), std::end(p.itemSold));
    // A missing member gets a default CChara, which keeps the vector's index equal to the roster
    // number; Put skips the members that are missing.
    for (int k = 0; k < kRosterSize; ++k) c.chara.push_back(p.chara[k] != nullptr ? *p.chara[k] : CChara());
    c.states.assign(std::begin(w.events->eventState), std::end(w.events->eventState));
    c.positions.assign(std::begin(w.events->eventPos), std::end(w.events->eventPos));
    c.symbols.assign(std::begin(w.events->eventSymbol), std::end(w.events->eventSymbol));
    c.work.assign(std::begin(w.system->work), std::end(w.system->work));
    c.floor = w.dungeon->floor;
    c.x = w.dungeon->x;
    c.y = w.dungeon->y;
    c.facing = w.dungeon->facing;
    return c;
}

void Put(const WorldCopy& c, TownWorld& w) {
    CParty& p = *w.party;
    std::copy(c.joined.begin(), c.joined.end(), std::begin(p.joined));
    std::copy(c.formation.begin(), c.formation.end(), std::begin(p.formation));
    p.skillPoints = c.skillPoints;
    p.deepestFloor = c.deepestFloor;
    p.battleCount = c.battleCount;
    std::copy(c.stars.begin(), c.stars.end(), std::begin(p.stars));
    std::copy(c.stock.begin(), c.stock.end(), std::begin(p.itemStock));
    std::copy(c.obtained.begin(), c.obtained.end(), std::begin(p.itemObtained));
    std::copy(c.sold.begin(), c.sold.end(), std::begin(p.itemSold));
    for (int k = 0; k < kRosterSize; ++k)
        if (p.chara[k] != nullptr) *p.chara[k] = c.chara[k];
    std::copy(c.states.begin(), c.states.end(), std::begin(w.events->eventState));
    std::copy(c.positions.begin(), c.positions.end(), std::begin(w.events->eventPos));
    std::copy(c.symbols.begin(), c.symbols.end(), std::begin(w.events->eventSymbol));
    std::copy(c.work.begin(), c.work.end(), std::begin(w.system->work));
    w.dungeon->floor = c.floor;
    w.dungeon->x = c.x;
    w.dungeon->y = c.y;
    w.dungeon->facing = c.facing;
}

// One play of a scene: its pages and the steps on which it asked a question.
struct Played {
    std::vector<StoryPage> pages;
    std::vector<int> asked;
};

// The step numbers count as well as the words, so the same lines shown on other steps make a
// different road.
bool SamePages(const std::vector<StoryPage>& a, const std::vector<StoryPage>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const auto& p, const auto& q) {
               return p.step == q.step && p.lines == q.lines && p.left == q.left && p.right == q.right &&
                      p.side == q.side;
           });
}

// Holds one world through the whole story. PlayAll decides which scene comes next, Read tries the
// roads of that scene, Play drives a single run, and Keep stores what is new.
class StoryPlayer {
  public:
    StoryPlayer() {
        BorrowGeneratedPictures();
        *world_.system = CSystem();
        world_.system->fadeMode = kFadeNone;
        world_.dungeon->state = DungeonState::idle;
    }

    std::vector<StoryRoad> PlayAll();
    // The scenes in the order they were visited; a road's place is an index into it. An id occurs
    // again when Retry moves the story on through the same scene.
    std::vector<int> order;

  private:
    Played Play(int id, const std::set<int>& noAt);
    // The first visit and every other road of one scene.
    void Read(int id, const std::string& firstRoad);
    void Keep(int id, const std::string& road, bool moves, std::vector<StoryPage> pages);
    void Note();
    StoryPage PageOf(const TalkShown& shown, int step);
    bool AsksNow() const;
    void AddBattles(int n);
    void CatchUp(int floor);
    void Retry();
    bool ArmRareScene(int floor);

    TownWorld world_;
    std::map<int, std::string> pictures_;  // handle, file: handles are never given twice
    std::vector<StoryRoad> roads_;
    std::set<int> played_;
    std::vector<int> waiting_;  // played, and still armed: a scene that asks for more
};

// Has to run before the recorded calls are cleared, because the load call is the only link between
// a handle and its file. Loads with a result of 0 or less are left out.
void StoryPlayer::Note() {
    for (const RecordedCall& c : GetRecordedCalls())
        if (c.op == "LoadImageGraph" && c.result > 0) pictures_[c.result] = c.text;
}

StoryPage StoryPlayer::PageOf(const TalkShown& shown, int step) {
    StoryPage page;
    page.step = step;
    const auto who = [this](int handle) {
        // No picture, or a handle whose load was not noted, gives an empty name.
        const auto file = pictures_.find(handle);
        return handle <= 0 || file == pictures_.end() ? std::string() : PersonOfPicture(file->second);
    };
    page.left = who(shown.leftHandle);
    page.right = who(shown.rightHandle);
    page.side = shown.side;
    page.speaker = shown.side == kSpeakLeft ? page.left : page.right;
    for (const auto& [y, line] : shown.texts) page.lines.push_back(line);
    return page;
}

// A question is recognised by one of the four choice images being drawn in the last recorded
// frame.
bool StoryPlayer::AsksNow() const {
    const CSystem& s = *world_.system;
    for (const RecordedCall& c : GetRecordedCalls()) {
        if (c.op != "DrawGraphAt" || c.args.size() < 3) continue;
        const int handle = static_cast<int>(c.args[2]);
        // Handles of 0 or less are refused first, since otherwise a choice image that is not
        // loaded could match a draw without a valid handle.
        if (handle > 0 && (handle == s.choicesImage || handle == s.lChoicesImage || handle == s.llChoicesImage ||
                           handle == s.lllChoicesImage))
            return true;
    }
    return false;
}

// Plays one scene to its end (or 3000 frames, or 240 on one step): each page read on its first
// frame and turned at rest, its battles won at once, each question answered yes but on the steps
// of noAt.
Played StoryPlayer::Play(int id, const std::set<int>& noAt) {
    Played played;
    ClearRecordedCalls();
    std::unique_ptr<CEvent> ev = MakeArmedEvent(world_, id);
    // Noted at once, because the loop clears the calls before its first Update and the loads made
    // while building the scene would be lost.
    Note();
    if (ev == nullptr) return played;
    std::set<int> steps;
    int lastStep = -1;
    int still = 0;
    bool asked = false;
    for (int f = 0; f < 6000 && still < 600; ++f) {
        if (world_.battle->active != 0) {
            world_.battle->active = 0;
            world_.events->running = 1;
        }
        const int step = ev->step;
        const bool first = step != lastStep;
        // The first frame of a step is always unpressed, so its page can be read before it is
        // turned. After that a press comes at tick 4 and whenever `still` is 4, 9, 14 and so on;
        // the frames between release the button, which makes every press a new one.
        const bool press = !first && (ev->tick == 4 || still % 5 == 4);
        // `asked` still describes the frame before, the one this press answers.
        const int button = asked && noAt.count(step) != 0 ? kButtonCancel : kButtonDecide;
        // A question that takes several presses is listed once as long as its step stays the same.
        if (asked && press && (played.asked.empty() || played.asked.back() != step)) played.asked.push_back(step);
        // Cleared before every Update, so that what is read below belongs to this frame alone.
        ClearRecordedCalls();
        if (press) {
            world_.Press(button);
        } else {
            world_.Release();
        }
        const int ended = ev->Update();
        Note();
        asked = AsksNow();
        const TalkShown shown = first ? ReadTalkFrame(*ev, *world_.system) : TalkShown{};
        // A page is taken once per step: a scene that comes back to an earlier step does not list
        // it again.
        if (shown.side >= 0 && !shown.texts.empty() && steps.insert(step).second)
            played.pages.push_back(PageOf(shown, step));
        still = step == lastStep ? still + 1 : 0;
        lastStep = step;
        if (ended == 1) break;
    }
    // Leaves the shared world ready for the next scene, even when this one was cut off by the
    // frame limits in the middle of a battle.
    world_.dungeon->active = 0;
    world_.battle->active = 0;
    world_.events->running = 1;
    return played;
}

void StoryPlayer::Keep(int id, const std::string& road, bool moves, std::vector<StoryPage> pages) {
    if (pages.empty()) return;
    // The roads of one scene are stored next to each other, so it is enough to walk back from the
    // end until another id appears.
    for (auto r = roads_.rbegin(); r != roads_.rend() && r->id == id; ++r)
        if (SamePages(r->pages, pages)) return;
    // Read and Retry add the id to `order` before a road is stored, so size - 1 is the place of
    // the visit the road belongs to.
    roads_.push_back({id, static_cast<int>(order.size()) - 1, road, moves, std::move(pages)});
}

// Plays the first visit, then the variants, each from a restored world: a no to each question, a
// second visit if the scene is still armed, a small fresh party, and a full seasoned one. Roads
// that show the same pages as one already kept are dropped by Keep.
void StoryPlayer::Read(int id, const std::string& firstRoad) {
    order.push_back(id);
    played_.insert(id);
    const WorldCopy before = Take(world_);
    // Every other road first, each from the world as the first visit finds it.
    std::vector<std::set<int>> noRoads;
    Played first = Play(id, {});
    // The state the story continues from. It is put back at the very end, so only the first visit
    // has a lasting effect.
    const WorldCopy after = Take(world_);
    const bool stays = world_.events->eventState[id] == EventState::armed;
    Keep(id, firstRoad, true, first.pages);
    for (int asked : first.asked) noRoads.push_back({asked});
    // The list grows while it is walked. If the first visit asks at steps 3 and 7, it starts as
    // {3} and {7}; if the no at 3 leads to a new question at 9, {3, 9} is added at the end. The
    // limit of 12 bounds scenes whose answers keep opening further questions.
    for (std::size_t r = 0; r < noRoads.size() && r < 12; ++r) {
        Put(before, world_);
        const Played no = Play(id, noRoads[r]);
        // The road is named after the highest step in its set, so {3, 9} reads "no at step 9".
        Keep(id, "no at step " + std::to_string(*noRoads[r].rbegin()), false, no.pages);
        // A question only the no road asks gets its own no road as well.
        for (int asked : no.asked)
            if (std::find(first.asked.begin(), first.asked.end(), asked) == first.asked.end() &&
                noRoads[r].count(asked) == 0) {
                // A copy and not a reference: push_back may move the elements of noRoads.
                std::set<int> deeper = noRoads[r];
                deeper.insert(asked);
                noRoads.push_back(deeper);
            }
    }
    if (stays) {
        // A second visit starts from what the first one left behind, unlike the other variants,
        // which start from `before`.
        Put(after, world_);
        Keep(id, "again", false, Play(id, {}).pages);
        // Still armed after being played, so Retry tries it again after each fathom.
        if (!first.pages.empty()) waiting_.push_back(id);
    }
    Put(before, world_);
    // Roster places 5 and up are taken out, and all battle counts go to zero, to reach lines that
    // depend on a small or untried party.
    for (int k = 5; k < kRosterSize; ++k) world_.party->joined[k] = 0;
    for (int k = 0; k < kRosterSize; ++k)
        if (world_.party->chara[k] != nullptr) world_.party->chara[k]->battles = 0;
    world_.party->battleCount = 0;
    Keep(id, "five only", false, Play(id, {}).pages);
    Put(before, world_);
    for (int k = 0; k < kRosterSize; ++k) {
        world_.party->joined[k] = 1;
        if (world_.party->chara[k] != nullptr) world_.party->chara[k]->battles = 5000;
    }
    world_.party->battleCount = 50000;
    // Every other scene counts as done here, for lines that depend on what has already happened.
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (e.id != id) world_.events->eventState[e.id] = EventState::done;
    Keep(id, "seasoned", false, Play(id, {}).pages);
    Put(after, world_);
}

void StoryPlayer::AddBattles(int n) {
    world_.party->battleCount += n;
    // Only members who have joined gain battles. One who joins on fathom 10 gets 100 on each of
    // fathoms 11 to 30, 2000 in all.
    for (int k = 0; k < kRosterSize; ++k)
        if (world_.party->joined[k] == 1 && world_.party->chara[k] != nullptr) world_.party->chara[k]->battles += n;
}

// The scenes armed since they were passed over, in the town and on the fathoms above: the player
// walks back to them.
void StoryPlayer::CatchUp(int floor) {
    for (bool again = true; again;) {
        again = false;
        for (const EventCatalogueEntry& e : EventCatalogue()) {
            // The fathom is the id divided by 100, so 764 lies on 7 and ids below 100 are the
            // town's. Stopping here relies on the catalogue being in rising order of fathom.
            if (e.id / 100 >= floor) break;
            if (played_.count(e.id) != 0 || world_.events->eventState[e.id] != EventState::armed) continue;
            Read(e.id, "first");
            // The search starts over after each scene, because reading one can arm another that
            // stands earlier in the catalogue. It comes to an end because Read marks each id as
            // played.
            again = true;
            break;
        }
    }
}

// The scenes that asked for more, visited again once a fathom is done: one that now plays pages
// of a road not read before moves the story on from here, and stops waiting once it is no longer
// armed; one that says what it said leaves the world as it was.
void StoryPlayer::Retry() {
    for (std::size_t w = 0; w < waiting_.size();) {
        const int id = waiting_[w];
        const WorldCopy before = Take(world_);
        Played later = Play(id, {});
        const bool known = std::any_of(roads_.begin(), roads_.end(), [&](const StoryRoad& r) {
            // Only roads that moved the story count as known. Pages met so far on a no road or a
            // repeat visit are still new to the story itself.
            return r.id == id && r.moves && SamePages(r.pages, later.pages);
        });
        if (known || later.pages.empty()) {
            // A visit without news must leave no trace, so the world is restored before the next
            // scene is tried.
            Put(before, world_);
            ++w;
            continue;
        }
        order.push_back(id);
        roads_.push_back({id, static_cast<int>(order.size()) - 1, "later", true, std::move(later.pages)});
        if (world_.events->eventState[id] == EventState::armed) {
            ++w;
        } else {
            // The following id slides into place w, so w is not advanced after an erase.
            waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(w));
        }
    }
}

// The rare encounters of the seventh and eighth fathoms (battle/formations.cpp) arm a scene of
// their own, the eighth's once the seventh's is done: a player who fights long enough on the
// fathom meets them before going down.
bool StoryPlayer::ArmRareScene(int floor) {
    constexpr int kSeventh = 764, kEighth = 811;
    int32_t* state = world_.events->eventState;
    // On fathom 8 with scene 764 at state 2 and 811 at 0, this picks 811. With 764 still at 0 it
    // picks nothing, since 764 is armed only on fathom 7. The other fathoms give -1 and change no
    // state.
    const int id = floor == 7 && state[kSeventh] == 0                           ? kSeventh
                   : floor == 8 && state[kSeventh] == 2 && state[kEighth] == 0 ? kEighth
                                                                               : -1;
    if (id < 0) return false;
    state[id] = EventState::armed;
    return true;
}

// Goes down fathom by fathom and returns to the earliest armed scene after each one read. Rare
// scenes are armed only once nothing else on the fathom is left, and waiting scenes are retried
// only after those.
std::vector<StoryRoad> StoryPlayer::PlayAll() {
    // The town's opening in the order a new game plays it: the prologue, the square, the first
    // visits of the places.
    for (int id : {0, 6, 5, 3, 2, 1}) Read(id, "first");
    for (int floor = 1; floor <= 30; ++floor) {
        AddBattles(100);
        for (bool more = true; more;) {
            CatchUp(floor);
            more = false;
            for (const EventCatalogueEntry& e : EventCatalogue()) {
                if (e.id / 100 != floor || played_.count(e.id) != 0 ||
                    world_.events->eventState[e.id] != EventState::armed)
                    continue;
                Read(e.id, "first");
                more = true;
                break;
            }
            if (!more && ArmRareScene(floor)) {
                // Goes round again, so that the scene just armed is read by the normal search.
                more = true;
                continue;
            }
            if (!more) {
                Retry();
                // A retried scene may have armed others, on this fathom as well as above it, hence
                // floor + 1.
                CatchUp(floor + 1);
                more = std::any_of(EventCatalogue().begin(), EventCatalogue().end(), [&](const EventCatalogueEntry& e) {
                    return e.id / 100 == floor && played_.count(e.id) == 0 &&
                           world_.events->eventState[e.id] == EventState::armed;
                });
            }
        }
    }
    CatchUp(31);
    // Scenes that no road armed are read last, from the final state of the world, so that every
    // catalogue entry is visited.
    for (const EventCatalogueEntry& e : EventCatalogue())
        if (played_.count(e.id) == 0) Read(e.id, "armed at the end");
    ClearRecordedCalls();
    // Hands the roads over and leaves the player without them, so PlayAll is meant to be called
    // once; `order` stays readable.
    return std::move(roads_);
}

struct Story {
    std::vector<StoryRoad> roads;
    std::vector<int> order;
};

const Story& TheStory() {
    // A local static is built by the first caller and lives until the program ends, which keeps
    // references to its roads valid.
    static const Story story = [] {
        // Only the calls are read: the pixels are left undrawn, in a fifth of the time.
        SetPixelsDrawn(getenv("STORY_PIXELS") != nullptr);
        StoryPlayer player;
        Story s;
        s.roads = player.PlayAll();
        s.order = player.order;
        // The switch is global, so it is turned on again for the tests that run after this one.
        SetPixelsDrawn(true);
        return s;
    }();
    return story;
}

}  // namespace

const std::vector<StoryRoad>& PlayedStory() {
    return TheStory().roads;
}

std::vector<int> StoryPlayOrder() {
    return TheStory().order;
}
