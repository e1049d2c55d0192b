// The finale of fathoms 26 to 30, one table per floor (index 0 = fathom 26): the Star Shepherd of the
// Star Nursery (2729), the Cradle Heart's three guards with their re-fights (the Cradle Keeper 3010 and
// 3014, the two hidden kings 3011 and 3015, the Tide-Heart 3012 and 3016), and the Cradle Heart's three
// gates (3004 to 3009), rows of the star-gate family with a question of their own. Texts follow
// docs/world.md; a talk line fits 40 characters.
#include "events/content/finale_26_30.h"

#include <algorithm>

#include "events/content/fathoms26_30.h"
#include "events/content/templates.h"
#include "events/frame/event_list.h"
#include "party/chara.h"

namespace {

// The guards of the Cradle Heart play their own track in the default set.
constexpr BattleTrack kCradleGuardTrack = {"bgm3/戦闘09.OGG", kDeepArrangedBattleTrack};

// Slots: Arden 1, Mirelle 2, Oriel 3; the Cradle Heart's scenes add Nerys 4.
constexpr GraphLoad kGraphsGuardian[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}};
constexpr GraphLoad kGraphsCradle[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 4}, {.path = "img/Chara_Nerys_Stand.png"}};

// clang-format off

// ---- 2729: the Star Shepherd ---------------------------------------------------------------------
constexpr TalkPage kPages2729[] = {
    {0, 1, 0, kSpeakLeft, {"Shepherd, wait! We haven't come", "to steal your stars."}, 10, false},
    {10, 1, 2, kSpeakRight, {"We only want to pass! Honestly!"}, 20, false},
    {20, 1, 2, kSpeakLeft, {"He won't listen. The Court took his", "stars once, and he hasn't forgotten.", "All right, Shepherd. Have it your way!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"Your flock is safe. We won't touch", "a single star, I promise."}, 140, false},
    {140, 2, 1, kSpeakRight, {"He's lowering his crook. He'll let", "us go down now. Thank you, Shepherd."}, kFinish, false},
};

// ---- 3010, 3014: the Cradle Keeper ---------------------------------------------------------------
constexpr TalkPage kPagesKeeper[] = {
    {0, 4, 0, kSpeakLeft, {"Keeper. It's me, Nerys. Let them by."}, 10, false},
    {10, 4, 1, kSpeakRight, {"It isn't answering you."}, 20, false},
    {20, 4, 1, kSpeakLeft, {"It never heeded anyone but the", "first king. To all the rest of us", "its only answer is a fight."}, 30, false},
    {30, 4, 2, kSpeakRight, {"An ivory knight, with wings and a crown.", "It's beautiful. And it's coming!"}, 60, false},
    {60, 4, 1, kSpeakLeft, {"Then answer it the same way.", "Be careful. It fights for a king!"}, 70, kKept},
    {90, 4, 0, kSpeakLeft, {"It's down..."}, 100, kKept},
    {100, 4, 0, kSpeakLeft, {"It was the first king's champion.", "He left it here with Morrow, to keep", "the Heart's bed while the warden slept."}, 110, false},
    {110, 4, 3, kSpeakRight, {"Its halo holds all six elements:", "heat, cold, wind, nature, mystic", "and spirit. A king's whole magic."}, 120, false},
    {120, 4, 3, kSpeakLeft, {"Whatever the king had, he gave", "to keep the Heart asleep."}, 130, false},
    {130, 4, 2, kSpeakRight, {"Will it come back?"}, 140, false},
    {140, 4, 2, kSpeakLeft, {"Yes. The Heart dreams it again,", "every time it stirs."}, kFinish, false},
};

// ---- 3011, 3015: the two hidden kings ------------------------------------------------------------
// Every page is shared but page 90, whose third line only the first fight has.
constexpr TalkPage kPagesKings[] = {
    {0, 1, 0, kSpeakLeft, {"Two crowned kings in broken chains.", "I've seen those two carved before."}, 10, false},
    {10, 1, 2, kSpeakRight, {"The Crimson King and the Umbral King,", "of the great seal up on the first."}, 20, kKept},
    {20, 1, 2, kSpeakRight, {"...The pair that seal was made to hold."}, 60, false},
    {60, 1, 2, kSpeakLeft, {"They're only memories. Swords up!"}, 70, kKept},
    {100, 2, 1, kSpeakRight, {"The Heart dreams them as they were", "at first. Younger. Stronger."}, 110, false},
    {110, 2, 1, kSpeakLeft, {"And still not strong enough."}, 120, false},
    {120, 2, 1, kSpeakRight, {"Memories can always be beaten again."}, 130, false},
    {130, 2, 1, kSpeakLeft, {"Let's hope it forgets them one day."}, 140, false},
    {140, 2, 1, kSpeakRight, {"Come on. The Heart is waiting."}, kFinish, false},
};
constexpr const char* kKingsFade = "They're fading, both of them.";
constexpr const char* kKingsDream = "Dreams, after all. Old ones.";
constexpr TalkPage kPages3011[] = {
    {90, 2, 0, kSpeakLeft, {kKingsFade, kKingsDream, "The Heart remembers everything."}, 100, false}};
constexpr TalkPage kPages3015[] = {
    {90, 2, 0, kSpeakLeft, {kKingsFade, kKingsDream, ""}, 100, false}};

// ---- 3012, 3016: the Tide-Heart ------------------------------------------------------------------
// Its words come up through the water, one at a time, and Mirelle says them after it. The same words
// serve every fight.
constexpr TalkPage kPagesTideHeart[] = {
    {0, 2, 0, kSpeakLeft, {"Arden... the heartbeat. It's here."}, 10, false},
    {10, 2, 1, kSpeakRight, {"The Tide-Heart. It's waking.", "Mirelle, can you hear it speaking?"}, 20, false},
    {20, 2, 1, kSpeakLeft, {"\"Sleep.\" ...\"Again.\" ...\"Deeper.\""}, 60, false},
    {60, 2, 3, kSpeakRight, {"Then we lull it to sleep. Now!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"It's going quiet. The beat's slowing...", "slower... slower...", "It's asleep."}, 100, false},
    {100, 2, 3, kSpeakRight, {"It wakes again, a little worse", "each time. That's the old bargain.", "But every lull counts. Penn will", "write down every one of them."}, 110, kKept},
    {110, 2, 3, kSpeakRight, {"While it sleeps, the sea stays", "where it is, and Lowmere stays dry.", "That's our bargain now, not", "the first king's."}, 120, false},
    {120, 2, 3, kSpeakLeft, {"Nerys? What will you do now?"}, 130, false},
    {130, 2, 4, kSpeakRight, {"I'll stay here, at its side, and", "keep the watch Morrow kept."}, 140, false},
    {140, 2, 4, kSpeakLeft, {"All alone, down here?"}, 150, false},
    {150, 2, 1, kSpeakRight, {"Not alone. Call us when it stirs.", "We'll come back, every time."}, 160, false},
    {160, 4, 1, kSpeakLeft, {"I'll call. Thank you, all of you."}, kFinish, false},
};

// ---- The gates' notices, in the Cradle's own plain voice -----------------------------------------
constexpr const char* kFortyLines[] = {"Forty names were promised to the Cradle.", "The gate opens to all forty, or none."};
constexpr const char* kSealLines[] = {"Four red seals hold this gate shut:", "the seals of the Roots. It opens", "when all four of them are broken."};
constexpr const char* kGuardLines[] = {"The Heart's guards keep this gate:", "the Keeper, and the two kings."};

// clang-format on

// ---- The fights ------------------------------------------------------------------------------------

// Each guardian hands over on the decide of its battle page, waits on 70 and 80 and goes on at 90.
constexpr SceneFight GuardFight(int page, int battleId, const BattleTrack& track) {
    return {.handOffStep = page,
            .battleId = battleId,
            .track = &track,
            .waitStep = 70,
            .afterStep = 80,
            .resumeStep = 90};
}
constexpr SceneFight kFight2729[] = {GuardFight(20, 76, kDeepGuardianTrack)};
constexpr SceneFight kFightKeeper[] = {GuardFight(60, 77, kCradleGuardTrack)};
constexpr SceneFight kFightKings[] = {GuardFight(60, 78, kCradleGuardTrack)};
constexpr SceneFight kFightTideHeart[] = {GuardFight(60, 79, kCradleGuardTrack)};

// Every win over the Tide-Heart is one more lull in the records.
void TideHeartEnd(CEvent& ev) {
    if (ev.eventList != nullptr) CountLull(*ev.eventList);
}

// The battle's end leaves the dungeon its party-leave check, as after a random encounter.
constexpr StoryRow Guardian(int id, std::span<const GraphLoad> graphs, std::span<const TalkPage> pages,
                            std::span<const SceneFight> fight) {
    return {.id = id, .graphs = graphs, .pages = pages, .battles = fight, .partyLeave = true};
}
constexpr StoryRow Kings(int id, std::span<const TalkPage> ownPage) {
    StoryRow row = Guardian(id, kGraphsCradle, ownPage, kFightKings);
    row.sharedPages = kPagesKings;
    return row;
}
constexpr StoryRow TideHeart(int id) {
    StoryRow row = Guardian(id, kGraphsCradle, kPagesTideHeart, kFightTideHeart);
    row.onEnd = TideHeartEnd;
    return row;
}

constexpr StoryRow kStories27[] = {Guardian(2729, kGraphsGuardian, kPages2729, kFight2729)};
constexpr StoryRow kStories30[] = {
    Guardian(3010, kGraphsCradle, kPagesKeeper, kFightKeeper), Kings(3011, kPages3011), TideHeart(3012),
    Guardian(3014, kGraphsCradle, kPagesKeeper, kFightKeeper), Kings(3015, kPages3015), TideHeart(3016),
};

// ---- The gates -------------------------------------------------------------------------------------
// Each carries the party to the other cell of its pair once its question holds: the whole roster
// joined, the four blood seals of the Root Gate broken, the Cradle Keeper and the kings beaten (the
// Tide-Heart and the re-fights are not asked).

constexpr int kBloodSeals[] = {2126, 2127, 2128, 2129};
constexpr int kCradleGuards[] = {3010, 3011};
constexpr SceneTest kAllForty = {.kind = SceneTestKind::joinedAtLeast, .value = kRosterSize};
constexpr SceneTest kSealsBroken = {.kind = SceneTestKind::allDone, .ids = kBloodSeals};
constexpr SceneTest kGuardsKnelt = {.kind = SceneTestKind::allDone, .ids = kCradleGuards};

constexpr StarGateRow kGates30[] = {
    {.id = 3004, .notice = kFortyLines, .opens = kAllForty},
    {.id = 3005, .notice = kFortyLines, .opens = kAllForty},
    {.id = 3006, .notice = kSealLines, .opens = kSealsBroken},
    {.id = 3007, .notice = kSealLines, .opens = kSealsBroken},
    {.id = 3008, .notice = kGuardLines, .opens = kGuardsKnelt},
    {.id = 3009, .notice = kGuardLines, .opens = kGuardsKnelt},
};
constexpr RowFamily kGateFamily30[] = {FamilyOf<CStarGateEvent>(kGates30)};

// clang-format off
constexpr DeepPageTable kTables[] = {
    {2729, kGraphsGuardian, kPages2729},
    {3010, kGraphsCradle, kPagesKeeper}, {3014, kGraphsCradle, kPagesKeeper},
    {3011, kGraphsCradle, kPagesKings}, {3011, kGraphsCradle, kPages3011},
    {3015, kGraphsCradle, kPagesKings}, {3015, kGraphsCradle, kPages3015},
    {3012, kGraphsCradle, kPagesTideHeart}, {3016, kGraphsCradle, kPagesTideHeart},
};
// clang-format on

}  // namespace

const std::span<const char* const> kFortyGateNotice = kFortyLines;
const std::span<const char* const> kSealGateNotice = kSealLines;
const std::span<const char* const> kGuardGateNotice = kGuardLines;

std::span<const DeepPageTable> FinalePageTables() {
    return kTables;
}

void CountLull(CEventList& list) {
    std::int32_t& count = list.eventState[kCompletionCounter];
    count = std::clamp(count, 0, kLullCap - 1) + 1;
}

const FloorRows kFinaleRows26[5] = {
    {}, {.stories = kStories27}, {}, {}, {.stories = kStories30, .families = kGateFamily30},
};
