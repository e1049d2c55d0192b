// The puzzle rules of the Sunken Streets, checked on the shipped maps: the colour gates of floors
// 11 and 12 form a puzzle that needs both fathoms and traps nobody; only crystal code 77 leads to
// floor 13's stairs down, the workers' notes point to it, and the codes they name for chests lead
// to chests; floor 15's stairs down need no sealed circle. Every failure names the rule.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "events/content/floor_stories.h"
#include "events/frame/event_catalogue.h"
#include "events/frame/event_list.h"
#include "support/world_route.h"

namespace {

using Key = std::tuple<int, int, int, std::uint32_t>;
Key KeyOf(const RouteSpot& s) {
    return {s.floor, s.x, s.y, s.flags};
}

// The event states of a company that has just come down to floor 11: the gates, switches, stairs and
// warps of floors 11 to 15 armed (as the tenth fathom's arrival leaves them), the colours and crystals
// all off. Scenes, chests and terminals play and let the party walk on, so they are left off here.
std::unique_ptr<CEventList> ArrivedList() {
    auto list = std::make_unique<CEventList>();
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        const int f = e.id / 100;
        list->eventState[e.id] =
            (f >= 11 && f <= 15 && RouteModels(e.id)) ? EventState::armed : EventState::off;
    }
    return list;
}

struct Search {
    std::set<Key> seen;
    std::map<Key, std::vector<Key>> edges;
};

// Every spot reached from `starts` under the route rules; `keep` may refuse spots.
template <class Keep>
Search Explore(const CEventList& list, const std::vector<RouteSpot>& starts, Keep keep,
               bool teleporter = true) {
    Search s;
    std::deque<RouteSpot> queue;
    for (const RouteSpot& r : starts) {
        if (s.seen.insert(KeyOf(r)).second) queue.push_back(r);
    }
    while (!queue.empty()) {
        const RouteSpot r = queue.front();
        queue.pop_front();
        for (const RouteSpot& n : RouteMoves(list, r, teleporter)) {
            if (!keep(n)) continue;
            s.edges[KeyOf(r)].push_back(KeyOf(n));
            if (s.seen.insert(KeyOf(n)).second) queue.push_back(n);
        }
    }
    return s;
}

bool CellSeen(const Search& s, int floor, int x, int y) {
    return std::any_of(s.seen.begin(), s.seen.end(), [&](const Key& k) {
        return std::get<0>(k) == floor && std::get<1>(k) == x && std::get<2>(k) == y;
    });
}

bool EventSeen(const Search& s, int id) {
    const EventCatalogueEntry* e = FindEventEntry(id);
    return e != nullptr && CellSeen(s, EventPosFloor(e->pos), EventPosX(e->pos), EventPosY(e->pos));
}

// Where the party comes down onto floor 11 from floor 10.
std::vector<RouteSpot> FloorElevenEntrances() {
    std::vector<RouteSpot> out;
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if (e.dest >= 0 && EventPosFloor(e.pos) == 10 && EventPosFloor(e.dest) == 11)
            out.push_back({11, EventPosX(e.dest), EventPosY(e.dest), 0});
    }
    return out;
}

bool OnColourFloors(const RouteSpot& s) {
    return s.floor == 11 || s.floor == 12;
}

TEST(WorldRules, TheColourGatesNeedBothFathomsAndLeadToEverything) {
    auto list = ArrivedList();
    for (int lock : {1121, 1222, 1223, 1017}) list->eventState[lock] = EventState::done;  // the door opens
    const Search all = Explore(*list, FloorElevenEntrances(), OnColourFloors);
    for (int id : {1121, 1222, 1223, 1112, 1209, 1212, 1218, 1229, 1125}) {
        EXPECT_TRUE(EventSeen(all, id)) << "rule 'colour reach': event " << id << " cannot be reached";
    }
    for (const EventCatalogueEntry& e : EventCatalogue()) {
        if ((e.id >= 1126 && e.id <= 1141) || (e.id >= 1233 && e.id <= 1240)) {
            EXPECT_TRUE(EventSeen(all, e.id))
                << "rule 'colour reach': chest " << e.id << " cannot be reached";
        }
    }

    // A puzzle: with the colours as a new game has them the terminal stays shut, and floor 11's own
    // red switch is not enough either: a switch of floor 12 must be thrown first.
    const Search frozen = Explore(*list, FloorElevenEntrances(),
                                  [](const RouteSpot& s) { return OnColourFloors(s) && s.flags == 0; });
    EXPECT_FALSE(EventSeen(frozen, 1121)) << "rule 'colour puzzle': the terminal is open without any switch";
    const Search alone =
        Explore(*list, FloorElevenEntrances(), [](const RouteSpot& s) { return s.floor == 11; });
    EXPECT_FALSE(EventSeen(alone, 1121)) << "rule 'colour puzzle': floor 11 alone opens its terminal";
}

// The puzzle rule notices a hole: with the chamber's west gate gone, floor 11's terminal opens
// with the colours of a new game.
TEST(WorldRules, TheCheckerNoticesAGateLeftOpen) {
    auto list = ArrivedList();
    list->eventState[1114] = EventState::off;
    const Search frozen = Explore(*list, FloorElevenEntrances(),
                                  [](const RouteSpot& s) { return OnColourFloors(s) && s.flags == 0; });
    EXPECT_TRUE(EventSeen(frozen, 1121));
}

TEST(WorldRules, EveryColourGateBothStopsAndPasses) {
    auto list = ArrivedList();
    const Search all = Explore(*list, FloorElevenEntrances(), OnColourFloors);
    const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
    for (int id = 1113; id <= 1220; ++id) {
        const EventCatalogueEntry* e = FindEventEntry(id);
        if (e == nullptr || e->symbol < 7 || e->symbol > 12) continue;  // the colour gates' marks
        const int f = EventPosFloor(e->pos), x = EventPosX(e->pos), y = EventPosY(e->pos);
        EXPECT_TRUE(CellSeen(all, f, x, y))
            << "rule 'live gate': gate " << id << " never lets the party through";
        // Somewhere next to it the party stands with the gate's flag wrong: there it holds the party back.
        bool stops = false;
        for (const Key& k : all.seen) {
            for (int d = 0; d < 4 && !stops; ++d) {
                if (std::get<0>(k) != f || std::get<1>(k) + dx[d] != x || std::get<2>(k) + dy[d] != y)
                    continue;
                const RouteSpot from{f, std::get<1>(k), std::get<2>(k), std::get<3>(k)};
                const auto moves = RouteMoves(*list, from);
                stops = std::none_of(moves.begin(), moves.end(), [&](const RouteSpot& m) {
                    return m.floor == f && m.x == x && m.y == y;
                });
            }
        }
        EXPECT_TRUE(stops) << "rule 'live gate': gate " << id << " never stops anyone";
    }
}

TEST(WorldRules, NoColourStateTrapsTheParty) {
    auto list = ArrivedList();
    const Search all = Explore(*list, FloorElevenEntrances(), OnColourFloors);
    // Spots next to a staircase (to any floor) are ways out; walk the edges backwards from them.
    std::map<Key, std::vector<Key>> back;
    for (const auto& [from, tos] : all.edges)
        for (const Key& to : tos) back[to].push_back(from);
    std::set<Key> free;
    std::deque<Key> queue;
    for (const Key& k : all.seen) {
        const RouteSpot s{std::get<0>(k), std::get<1>(k), std::get<2>(k), std::get<3>(k)};
        const int dx[4] = {-1, 0, 1, 0}, dy[4] = {0, 1, 0, -1};
        for (int d = 0; d < 4; ++d) {
            for (const EventCatalogueEntry& e : EventCatalogue()) {
                if ((e.symbol == 2 || e.symbol == 3) &&
                    e.pos == EventPosCode(s.floor, s.x + dx[d], s.y + dy[d]) && free.insert(k).second)
                    queue.push_back(k);
            }
        }
    }
    while (!queue.empty()) {
        const Key k = queue.front();
        queue.pop_front();
        for (const Key& p : back[k])
            if (free.insert(p).second) queue.push_back(p);
    }
    int traps = 0;
    for (const Key& k : all.seen) {
        if (free.count(k) || ++traps > 5) continue;
        ADD_FAILURE() << "rule 'colour trap': floor " << std::get<0>(k) << " cell (" << std::get<1>(k) << ", "
                      << std::get<2>(k) << ") with colours " << std::get<3>(k) << " reaches no staircase";
    }
}

std::uint32_t CrystalFlags(int code) {
    return static_cast<std::uint32_t>(code) << 3;
}

// Walks floor 13 from where a code lands, without the teleporter; the crystals are left alone.
Search WalkFromCode(int code) {
    auto list = ArrivedList();
    for (int id = 1304; id <= 1310; ++id) list->eventState[id] = EventState::off;
    const TeleporterCell c = TeleporterDestination(code);
    return Explore(
        *list, {{13, c.x, c.y, CrystalFlags(code)}},
        [](const RouteSpot& s) { return s.floor == 13 || s.floor == 14; }, false);
}

TEST(WorldRules, OnlyCodeSeventySevenReachesTheStairsDown) {
    const EventCatalogueEntry* stairs = FindEventEntry(1332);
    ASSERT_NE(stairs, nullptr);
    const int downX = EventPosX(stairs->dest), downY = EventPosY(stairs->dest);
    for (int code = 0; code < 128; ++code) {
        const TeleporterCell c = TeleporterDestination(code);
        const bool down = CellSeen(WalkFromCode(code), 14, downX, downY);
        EXPECT_EQ(down, code == kStairsCode)
            << "rule 'crystal code': code " << code << " lands on (" << c.x << ", " << c.y << ")";
    }
    // From the arrival with every crystal dark, the ring is in reach and the code can be set.
    auto list = ArrivedList();
    const Search all =
        Explore(*list, {{13, 25, 11, 0}}, [](const RouteSpot& s) { return s.floor == 13 || s.floor == 14; });
    for (int id = 1304; id <= 1310; ++id)
        EXPECT_TRUE(EventSeen(all, id)) << "rule 'crystal reach': crystal " << id;
    EXPECT_TRUE(CellSeen(all, 14, downX, downY)) << "rule 'crystal reach': the stairs down";
}

TEST(WorldRules, TheCodesTheNotesNameForChestsLeadToChests) {
    for (int code : {11, 30, 59, 64}) {
        const Search walk = WalkFromCode(code);
        bool chest = false;
        for (int id = 1334; id <= 1347; ++id) chest = chest || EventSeen(walk, id);
        EXPECT_TRUE(chest) << "rule 'chest code': code " << code << " reaches no chest";
    }
}

// The honest notes agree on one code, the code of the stairs; the decoy disagrees with them.
TEST(WorldRules, TheNotesTellTheCodeAndTheDecoyIsOutvoted) {
    std::vector<int> fitting;
    for (int code = 0; code < 128; ++code) {
        bool fits = true;
        for (int k = 0; k < CrystalHintCount(); ++k) {
            const CrystalHint& h = CrystalHintAt(k);
            if (h.decoy) continue;
            const unsigned c = static_cast<unsigned>(code);
            fits = fits && (c & h.lit) == h.lit && (c & h.dark) == 0 && (h.code < 0 || h.code == code);
        }
        if (fits) fitting.push_back(code);
    }
    EXPECT_EQ(fitting, std::vector<int>{kStairsCode});
    for (int k = 0; k < CrystalHintCount(); ++k) {
        const CrystalHint& h = CrystalHintAt(k);
        if (!h.decoy) continue;
        const unsigned stairs = kStairsCode;
        EXPECT_FALSE((stairs & h.lit) == h.lit && (stairs & h.dark) == 0)
            << "note " << h.id << " is no decoy";
    }
}

TEST(WorldRules, FloorFifteensStairsDownNeedNoSealedCircle) {
    auto list = ArrivedList();
    const Search walk =
        Explore(*list, {{15, 42, 46, 0}}, [](const RouteSpot& s) { return s.floor == 15 || s.floor == 16; });
    EXPECT_TRUE(CellSeen(walk, 16, 23, 21)) << "rule 'circle road': floor 15's stairs down are sealed off";
}

}  // namespace
