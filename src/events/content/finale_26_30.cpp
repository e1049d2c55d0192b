// The finale of fathoms 26 to 30, one table per floor (index 0 = fathom 26): the Star Shepherd of the
// Star Nursery (2729), the Cradle Heart's three guards with their re-fights (the Cradle Keeper 3010 and
// 3014, the two hidden kings 3011 and 3015, the Tide-Heart 3012 and 3016), and the Cradle Heart's three
// gates (3004 to 3009), rows of the star-gate family with a question of their own. Texts follow
// docs/world.md; a talk line fits 40 characters.
#include "events/content/finale_26_30.h"

#include <algorithm>

#include "dungeon/event_list.h"
#include "events/content/fathoms26_30.h"
#include "events/content/templates.h"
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
    {0, 1, 0, kSpeakLeft, {"Something is herding the little stars.", "Like a shepherd with a flock."}, 10, false},
    {10, 1, 2, kSpeakRight, {"A shepherd with a very big crook."}, 20, false},
    {20, 1, 2, kSpeakLeft, {"The Star Shepherd. It keeps the", "nursery where the stars are born,", "and it won't let us by. Get ready!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"The stars are scattering! Look,", "they're flying up the Well!"}, 140, false},
    {140, 2, 1, kSpeakRight, {"Let them go. Up in Lowmere, someone", "will see new stars tonight."}, kFinish, false},
};

// ---- 3010, 3014: the Cradle Keeper ---------------------------------------------------------------
constexpr TalkPage kPagesKeeper[] = {
    {0, 4, 0, kSpeakLeft, {"This is the Cradle Keeper's hall."}, 10, false},
    {10, 4, 1, kSpeakRight, {"Keeper? Of the Tide-Heart?"}, 20, false},
    {20, 4, 1, kSpeakLeft, {"Of its sleep. The first king set it", "here to keep watch, and it has never", "let anyone walk past it."}, 30, false},
    {30, 4, 2, kSpeakRight, {"Well, now it meets forty of us.", "That has to count for something."}, 60, false},
    {60, 4, 1, kSpeakLeft, {"It counted you at the gate. Now it", "wants to know if you are enough."}, 70, kKept},
    {90, 4, 0, kSpeakLeft, {"It's kneeling..."}, 100, kKept},
    {100, 4, 0, kSpeakLeft, {"It lets you pass. It never did that,", "not once in all the ages of the Court.", "It knows you mean the heart no harm."}, 110, false},
    {110, 4, 3, kSpeakRight, {"One of the heart's three guards.", "The carvings name two more: the kings", "the Court remembered, to the west."}, 120, false},
    {120, 4, 3, kSpeakLeft, {"The hidden kings. The heart dreams", "them back whole. Be careful."}, 130, false},
    {130, 4, 2, kSpeakRight, {"We always are. Mostly."}, 140, false},
    {140, 4, 2, kSpeakLeft, {"When both guards have knelt, the", "last gate to the south will open."}, kFinish, false},
};

// ---- 3011, 3015: the two hidden kings ------------------------------------------------------------
// Every page is shared but page 90, whose third line only the first fight has.
constexpr TalkPage kPagesKings[] = {
    {0, 1, 0, kSpeakLeft, {"Two thrones, and a king on each.", "They look like the ones we fought."}, 10, false},
    {10, 1, 2, kSpeakRight, {"The Crimson King and the Umbral King?", "We beat them in the palace."}, 20, kKept},
    {20, 1, 2, kSpeakRight, {"...Didn't we?"}, 60, false},
    {60, 1, 2, kSpeakLeft, {"The heart dreams them back. Ready!"}, 70, kKept},
    {100, 2, 1, kSpeakRight, {"The blood seals kept them asleep.", "Breaking them woke these two."}, 110, false},
    {110, 2, 1, kSpeakLeft, {"So this one is our fault. Lovely."}, 120, false},
    {120, 2, 1, kSpeakRight, {"Then it's ours to put right."}, 130, false},
    {130, 2, 1, kSpeakLeft, {"You'd say that about anything."}, 140, false},
    {140, 2, 1, kSpeakRight, {"I would. Come on, the south gate."}, kFinish, false},
};
constexpr const char* kKingsFade = "They're fading, both of them.";
constexpr const char* kKingsDream = "Dreams, after all. Old ones.";
constexpr TalkPage kPages3011[] = {
    {90, 2, 0, kSpeakLeft, {kKingsFade, kKingsDream, "The heart remembers everything."}, 100, false}};
constexpr TalkPage kPages3015[] = {
    {90, 2, 0, kSpeakLeft, {kKingsFade, kKingsDream, ""}, 100, false}};

// ---- 3012, 3016: the Tide-Heart ------------------------------------------------------------------
// Its words come up through the water, one at a time; Mirelle hears them.
constexpr TalkPage kPagesTideHeart[] = {
    {0, 2, 0, kSpeakLeft, {"Arden... the heartbeat. It's here."}, 10, false},
    {10, 2, 1, kSpeakRight, {"The Tide-Heart. It's waking again.", "Listen. It's saying something."}, 20, false},
    {20, 2, 1, kSpeakLeft, {"\"Sleep.\" \"Again.\" \"Deeper.\" ...That's all."}, 60, false},
    {60, 2, 3, kSpeakRight, {"Then we sing it back to sleep. Now!"}, 70, kKept},
    {90, 2, 0, kSpeakLeft, {"It's going quiet. The beat's slowing...", "slower... slower...", "It's asleep. For now, anyway."}, 100, false},
    {100, 2, 3, kSpeakRight, {"It will wake again, and stronger.", "Penn will want it written down:", "every lull, counted in the records.", "The Well will keep on breathing..."}, 110, kKept},
    {110, 2, 3, kSpeakRight, {"...but while it sleeps, the sea stays", "where it is, and Lowmere stays dry.", "That's the bargain now. Ours,", "not the first king's."}, 120, false},
    {120, 2, 3, kSpeakLeft, {"Nerys? You came down here too?"}, 130, false},
    {130, 2, 4, kSpeakRight, {"I wanted to hear it fall asleep.", "It sang to me when I was small."}, 140, false},
    {140, 2, 4, kSpeakLeft, {"Will you rest now, Nerys?"}, 150, false},
    {150, 2, 1, kSpeakRight, {"We'll come back whenever it stirs.", "As many times as it takes."}, 160, false},
    {160, 4, 1, kSpeakLeft, {"Then I'll rest too. Thank you, all forty."}, kFinish, false},
};

// ---- The gates' notices --------------------------------------------------------------------------
constexpr const char* kFortyLines[] = {"Forty names are carved on this gate.", "It opens only to a company of forty."};
constexpr const char* kSealLines[] = {"Four red sigils glow on this gate.", "They answer to the four blood seals", "at the crown of the Root Gate."};
constexpr const char* kGuardLines[] = {"The last gate waits on two guards:", "the Cradle Keeper and the two kings."};

// clang-format on

// ---- The fights ------------------------------------------------------------------------------------

// Each guardian hands over on the decide of its battle page, waits on 70 and 80 and goes on at 90.
constexpr SceneFight GuardFight(int page, int battleId, const BattleTrack& track) {
    return {.handOffStep = page, .battleId = battleId, .track = &track, .waitStep = 70, .afterStep = 80, .resumeStep = 90};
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
    Guardian(3010, kGraphsCradle, kPagesKeeper, kFightKeeper),
    Kings(3011, kPages3011),
    TideHeart(3012),
    Guardian(3014, kGraphsCradle, kPagesKeeper, kFightKeeper),
    Kings(3015, kPages3015),
    TideHeart(3016),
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
    {},
    {.stories = kStories27},
    {},
    {},
    {.stories = kStories30, .families = kGateFamily30},
};
