// The table of floor 13's events (ids 1300..1399), the rows of its recurring events and the crystal
// puzzle: seven black crystals around the centre, the warp stone they steer, and the workers' notes
// that tell the code (one of them wrongly). It includes the recurring families of floors 6 to 20.
#include <cstdio>
#include <initializer_list>
#include <iterator>

#include "events/content/floor_stories.h"
#include "events/content/templates.h"
#include "events/frame/event_list.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"
#include "events/frame/templates_common.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1334, .item = 44},
    {.id = 1335, .item = 23},
    {.id = 1336, .item = 15},
    {.id = 1337, .item = 7},
    {.id = 1338, .item = 3},
    {.id = 1339, .item = 81},
    {.id = 1340, .skillPoints = 10000},
    {.id = 1341, .skillPoints = 15000},
    {.id = 1342, .item = 6},
    {.id = 1343, .item = 80},
    {.id = 1344, .item = 77},
    {.id = 1345, .item = 45},
    {.id = 1346, .item = 78},
    {.id = 1347, .item = 79},
};
constexpr StairsRow kStairs[] = {
    {.id = 1301},
    {.id = 1332},
};
// The marker id follows the relay's own id, 1303 after 1302, the same pairing as 1227 and 1228 on
// floor 12.
constexpr RelayRow kRelays[] = {
    {.id = 1302, .marker = 1303, .startPoint = 11},
};
constexpr WarpRow kWarps[] = {
    {.id = 1319},
};
// clang-format on

constexpr int sArden = 1, sMirelle = 2;                           // the crystals and the notes
// The arrival's slots 1 and 2 hold its two card pictures, so its portraits start at 3. The
// constants for Arden and Mirelle above do not fit that list, which is why ShiftArdenMirelle
// exists.
constexpr int sCaspian = 5, sTess = 6, sVesper = 7, sDorran = 8;  // the arrival (Arden 3, Mirelle 4)
// Ragna's news loads its own five portraits.
constexpr int rArden = 1, rMirelle = 2, rGorrick = 3, rTess = 4, rRagna = 5;

// clang-format off
constexpr TalkPage kCrystalPages[] = {
    {0, sArden, 0, kSpeakLeft, {"A black crystal on a stone stand.", "There's a ring of runes around it."}, 10, false},
    {10, sArden, sMirelle, kSpeakRight, {"~", "The ring binds it to the others", "around the centre. Seven of them,", "all bound to the warp stone."}, 20, kKept},
    {20, sArden, sMirelle, kSpeakRight, {"~"}, 30, false},
    {30, sArden, sMirelle, kSpeakLeft, {"Should I turn the ring of runes?"}, 100, kKept},
    {100, sArden, sMirelle, kSpeakLeft, {"All right. Turning it...", "There. Did anything change?"}, 110, false},
    {110, sArden, sMirelle, kSpeakRight, {"The crystal's light changed.", "The warp stone will feel it."}, kFinishStay, false},
    {200, sArden, sMirelle, kSpeakLeft, {"Better not. Not until we know", "what the code should be."}, kFinishStay, false},
};
// Written with sArden and sMirelle as 1 and 2, while the other speakers already have their arrival
// slots. It must not be used directly: kArrivalPages holds the corrected copy.
constexpr TalkPage kArrival13[] = {
    {10, sArden, 0, kSpeakLeft, {"The Sunken Streets go on forever.", "Houses, lamps, a whole city", "under the water. And there,", "crystals? Black ones."}, 20, false},
    {20, sArden, sVesper, kSpeakRight, {"Black crystals in a ring. I've read", "of these. A Court warp stone.", "It sends you wherever the lit", "crystals tell it to."}, 21, false},
    {21, sCaspian, sVesper, kSpeakLeft, {"It does. My father's builders", "set it to guard the stairs down.", "Only the right code leads there."}, 22, false},
    {22, sCaspian, sDorran, kSpeakRight, {"And the wrong code?"}, 30, false},
    {30, sTess, sDorran, kSpeakLeft, {"Sends you somewhere else. Somewhere", "dull, I'd bet. Or full of teeth.", "Probably teeth."}, 40, kKept},
    {40, sTess, sDorran, kSpeakLeft, {"People who worked here must have", "left notes about the code, right?", "Nobody remembers seven lamps.", "I can't even remember two."}, 50, false},
    {50, sTess, sCaspian, kSpeakRight, {"The workers did leave notes.", "Scraps of paper, all over the", "fathom. Halvard warned you well:", "some of them liked a joke."}, 60, false},
    {60, sMirelle, sCaspian, kSpeakLeft, {"So we read them all and believe", "the ones that agree.", "Simple enough."}, 70, false},
    {70, sMirelle, sDorran, kSpeakRight, {"Ha! Clever lass. I like it.", "Read everything, trust half,", "and hit whatever's left over.", "That's how I've won every fight."}, 80, false},
    {80, sCaspian, sDorran, kSpeakLeft, {"You won those by shouting,", "Dorran. Loudly."}, 90, false},
    {90, sCaspian, sVesper, kSpeakRight, {"Peace, both of you.", "The notes are the key. Every", "crystal has a weight; the code", "is their sum. Find the sum."}, 100, false},
    {100, sTess, sVesper, kSpeakLeft, {"Sums. She said sums.", "I came down here to get away", "from sums."}, 110, false},
    {110, sTess, sMirelle, kSpeakRight, {"We'll do the sums together.", "I'm good at them. You can", "count on your fingers."}, 120, false},
    {120, sDorran, sMirelle, kSpeakLeft, {"Ha! That's the spirit, lass.", "Come on, then."}, 130, false},
    {130, sDorran, sMirelle, kSpeakRight, {"Let's find those notes."}, 140, false},
    {140, sDorran, sMirelle, kSpeakLeft, {"Lead the way."}, kFinish, false},
};
// Shared by all the notes. Page 20 repeats the text of page 10 so that the talk appears to stand
// still while the notice is laid over it. Steps stop at 20 because each following table starts at
// 30.
constexpr TalkPage kNoteOpening[] = {
    {0, sArden, 0, kSpeakLeft, {"A scrap of paper, stuck to the wall."}, 10, false},
    {10, sArden, sMirelle, kSpeakRight, {"Let me see. It's a worker's note.", "About the crystals, I think."}, 20, kKept},
    {20, sArden, sMirelle, kSpeakRight, {"Let me see. It's a worker's note.", "About the crystals, I think."}, 30, false},
};
// The tables that follow the opening must start at step 30 and end in kFinish; CCrystalNoteEvent
// looks for that value to close the note.
constexpr TalkPage kNoteOrder[] = {
    {30, sArden, sMirelle, kSpeakLeft, {"Good. That's a piece of the puzzle."}, 40, false},
    {40, sArden, sMirelle, kSpeakRight, {"Keep it in mind. The other notes", "will tell us the rest, and", "a few of them may be lying."}, kFinish, false},
};
// Fits note 1321 alone, since Arden repeats its crystals three and seven.
constexpr TalkPage kNoteMarch[] = {
    {30, sArden, sMirelle, kSpeakLeft, {"Crystals three and seven, then."}, 40, false},
    {40, sArden, sMirelle, kSpeakRight, {"Remember it. One clue alone", "won't get us down."}, 50, false},
    {50, sArden, sMirelle, kSpeakLeft, {"Then let's find the others.", "There must be more notes."}, 60, false},
    {60, sArden, sMirelle, kSpeakRight, {"Yes. Enough of them should agree", "on the whole code."}, kFinish, false},
};
// Used by notes 1322, 1323 and 1324, so its wording must not name a crystal or a code.
constexpr TalkPage kNoteShort[] = {
    {30, sArden, sMirelle, kSpeakLeft, {"Good. That's a piece of the puzzle."}, 40, false},
    {40, sArden, sMirelle, kSpeakRight, {"Let's write it down."}, 50, false},
    {50, sArden, sMirelle, kSpeakLeft, {"Done. On to the next."}, kFinish, false},
};
// Follows seven notes, 1325 to 1331, and has to suit the decoy as well as the true ones.
constexpr TalkPage kNoteBrief[] = {
    {30, sArden, sMirelle, kSpeakLeft, {"I'll remember that one."}, kFinish, false},
};
// Both sides are empty on page 0, because the call comes from someone not yet in sight; Ragna's
// portrait appears at 20. The r constants apply here, as this scene loads its own list.
constexpr TalkPage kRagnaOnThirteen[] = {
    {0, 0, 0, kSpeakLeft, {"Hey! You lot!", "Over here!"}, 10, false},
    {10, 0, rArden, kSpeakRight, {"That voice... Ragna?", "You got down here first?"}, 20, false},
    {20, rRagna, rArden, kSpeakLeft, {"Who else? I found the trail.", "It goes down to the fourteenth."}, 30, kKept},
    {30, rRagna, rArden, kSpeakLeft, {"Plain as day, if you know how to look."}, 40, false},
    {40, rRagna, rGorrick, kSpeakRight, {"And the one you lost,", "are they down there too?"}, 50, false},
    {50, rRagna, rGorrick, kSpeakLeft, {"Maybe. I don't know.", "But I will."}, 60, kKept},
    {60, rRagna, rGorrick, kSpeakLeft, {"I'll wait for you on the", "fourteenth, in a hall by", "the west wall."}, 70, false},
    {70, rRagna, rTess, kSpeakRight, {"Wait for us? Why?"}, 80, false},
    {80, rMirelle, rTess, kSpeakLeft, {"She wants company, Tess.", "Even berserkers get lonely.", "Don't you, Ragna?"}, 90, false},
    {90, rMirelle, rGorrick, kSpeakRight, {"Hmph. And there she goes."}, 100, false},
    {100, rTess, rGorrick, kSpeakLeft, {"Rude!"}, 110, false},
    {110, rTess, rGorrick, kSpeakRight, {"She'll be at the hall.", "We'd better not keep her waiting."}, 120, false},
    {120, rMirelle, rGorrick, kSpeakLeft, {"The fourteenth fathom, then.", "Over by the west wall.", "I'll remember."}, kFinish, false},
};
// clang-format on

constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV1300_Graph1.png"},
                                        {.path = "img/Event_EV1300_Graph2.png"},
                                        {.roster = 0},
                                        {.roster = 1},
                                        {.roster = 20},
                                        {.roster = 3},
                                        {.roster = 10},
                                        {.roster = 9}};
// The arrival names its speakers by slot: Arden 3, Mirelle 4.
constexpr TalkPage ShiftArdenMirelle(TalkPage p) {
    // Maps 1 to 3 and 2 to 4 and leaves other slots alone, so 0 stays an empty side and 5 to 8
    // keep their speakers.
    auto shift = [](int slot) { return slot == 1 ? 3 : slot == 2 ? 4 : slot; };
    p.left = shift(p.left);
    p.right = shift(p.right);
    return p;
}
// Builds a shifted copy at compile time and leaves the source table as written. N is deduced from
// the array, so adding a page needs no change here.
template <std::size_t N>
struct Shifted {
    TalkPage pages[N];
    constexpr explicit Shifted(const TalkPage (&from)[N]) : pages{} {
        for (std::size_t i = 0; i < N; ++i) pages[i] = ShiftArdenMirelle(from[i]);
    }
};
// Lives at namespace scope because the arrival row refers to its pages.
constexpr Shifted kArrivalPages(kArrival13);

// cardA and cardB are slots in kArrivalGraphs, the two pictures at its head. firstPage has to
// match the first step of kArrival13, which is 10 and not 0.
constexpr ArrivalRow kArrivals[] = {
    {.id = 1300,
     .graphs = kArrivalGraphs,
     .cardA = 1,
     .cardB = 2,
     .pages = kArrivalPages.pages,
     .firstPage = 10},
};

// ---- Ragna's news ------------------------------------------------------------------------------

constexpr GraphLoad kRagnaGraphs[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 3}, {.roster = 25}};
// The id lies in the range of floor 14, where Ragna says she will wait.
constexpr int kRagnaArms[] = {1413};
constexpr StoryRow kStories[] = {
    {.id = 1333, .graphs = kRagnaGraphs, .pages = kRagnaOnThirteen, .arms = kRagnaArms}};

// ---- Crystal switches --------------------------------------------------------------------------

constexpr int kFirstCrystalSwitch = 1304;

// One class serves the seven crystals; the event id alone tells them apart. It gives the crystal's
// number, its flag among the event states and the text of pages 10 and 20. Turning the ring flips
// that flag, which CrystalCode later reads for the warp stone.
class CCrystalSwitchEvent : public CEvent {
  public:
    // The two graphs fill slots 1 and 2, the ones kCrystalPages uses for Arden and Mirelle. The
    // name can be printed here because the base class already has the id, which Crystal() reads.
    CCrystalSwitchEvent(CEventList* list, int eventId) : CEvent(list, eventId) {
        AddStandGraph(0);
        AddStandGraph(1);
        std::snprintf(name_, sizeof name_, "This is crystal number %d.", Crystal());
    }
    int Update() override;

  private:
    // Turns 1304 to 1310 into 1 to 7, so the switches' ids must stay consecutive.
    int Crystal() const { return id - kFirstCrystalSwitch + 1; }
    // Crystal 1 uses kFirstCrystalFlag itself, crystal 7 the flag six further on. CrystalCode
    // walks the same flags from the same base, so both must change together.
    int Flag() const { return kFirstCrystalFlag + Crystal() - 1; }
    TalkPage Shown(const TalkPage& page) const;
    char name_[40] = {};
};

// Four lines against the three of kPowered, which is why Shown limits k for the powered text.
constexpr const char* kUnpowered[4] = {"No light flows into it.", "It's dark, like a dead lamp.",
                                       "Turn the ring, and it will", "light up again."};
constexpr const char* kPowered[3] = {"Light is flowing into it now.", "Turn the ring, and it will",
                                     "go dark."};

// Fills in the "~" placeholders on a copy, since the page table is constant and shared by all
// seven crystals. The copy points at name_, so it must not outlive the event; Update uses it
// within one call.
TalkPage CCrystalSwitchEvent::Shown(const TalkPage& page) const {
    TalkPage shown = page;
    if (page.step == 10) shown.lines[0] = name_;
    if (page.step == 20) {
        const std::int32_t value = tpl::States(*this)[Flag()];
        for (int k = 0; k < 4; ++k) {
            // Each line is cleared first, so no placeholder is left over. Flag 0 fills four lines,
            // 1 fills three, and a value outside these leaves the page blank.
            shown.lines[k] = nullptr;
            if (value == 0) shown.lines[k] = kUnpowered[k];
            if (value == 1 && k < 3) shown.lines[k] = kPowered[k];
        }
    }
    return shown;
}

int CCrystalSwitchEvent::Update() {
    scene::DungeonBackdrop(*this);
    // Remembers the step before TalkPageStep runs, because that call may change it and the test
    // for page 110 below needs the page that was shown.
    const int at = step;
    if (step == 40 || step == 50) {
        const TalkPage* frozen = scene::FindPage(kCrystalPages, std::size(kCrystalPages), 30);
        if (const int answer = scene::FrozenPromptStep(*this, frozen, 40, "Turn it (Z)", "Leave it (X)");
            answer != 0) {
            scene::GoTo(*this, answer == 1 ? 100 : 200);
            tick = 4;
        }
    } else if (const TalkPage* page = scene::FindPage(kCrystalPages, std::size(kCrystalPages), step)) {
        // Pages 110 and 200 both end in kFinishStay, so both arrive here and close the event.
        if (scene::TalkPageStep(*this, Shown(*page)) == 1 && page->next == kFinishStay) {
            std::int32_t& flag = tpl::States(*this)[Flag()];
            // Only the page after turning flips the flag: 0 becomes 1 and 1 becomes 0. Other
            // values stay untouched, since 1 - flag would make something senseless of them.
            if (at == 110 && (flag == 0 || flag == 1)) flag = 1 - flag;
            return scene::EventEnd(*this, -1, false);
        }
    }
    return scene::FloorFrameEnd(*this);
}

// ---- The warp stone ----------------------------------------------------------------------------

constexpr OverlayMove kTeleport = {};

// Carries the party to the cell that the crystals select. It keeps no destination of its own but
// works it out from the flags in each frame, so the switches need not tell it about a change.
class CCrystalTeleporterEvent : public CEvent {
  public:
    CCrystalTeleporterEvent(CEventList* list, int eventId) : CEvent(list, eventId) {}
    int Update() override {
        scene::DungeonBackdrop(*this);
        // With all crystals dark the code is 0 and the cell is (3, 48); with crystals 1, 3, 4 and
        // 7 lit it is 77 and the cell is (25, 6).
        const TeleporterCell to = TeleporterDestination(CrystalCode(tpl::States(*this)));
        if (scene::OverlayMoveStep(*this, kTeleport, to.x, to.y) == 1)
            return scene::EventEnd(*this, -1, false);
        // The footer comes before the veil, so that the veil covers it too.
        scene::StatusFooter(*this, true);
        scene::DrawMoveVeil(*this, kTeleport);
        return 0;
    }
};

// ---- The workers' notes ------------------------------------------------------------------------

// What a note says (the notice over its second page) and which talk follows it.
struct NoteRow {
    // Used both as the event's id and as the key by which the hints in kHints refer to a note.
    int id;
    std::span<const TalkPage> after;
    // Unused entries stay null, and NoticeLines works out the length from them.
    const char* notice[4];
};

// Packs crystal numbers into a mask with crystal k at bit k - 1, the same layout as the code. {3,
// 7} gives 4 + 64 = 68, and {1, 3, 4, 7} gives 77. Numbers start at 1; a 0 would shift by -1,
// which a constant expression rejects.
constexpr unsigned Crystals(std::initializer_list<int> ks) {
    unsigned m = 0;
    for (int k : ks) m |= 1u << (k - 1);
    return m;
}

// The notes' hints about the way down, as the notices word them.
constexpr CrystalHint kHints[] = {
    {.id = 1321, .lit = Crystals({3, 7}), .dark = 0, .code = -1, .decoy = false},
    {.id = 1324, .lit = 0, .dark = 0, .code = 77, .decoy = false},
    {.id = 1325, .lit = 0, .dark = Crystals({2, 5, 6}), .code = -1, .decoy = false},
    {.id = 1326, .lit = Crystals({1, 3, 4, 7}), .dark = Crystals({2, 5, 6}), .code = -1, .decoy = false},
    {.id = 1327, .lit = Crystals({1}), .dark = Crystals({5}), .code = -1, .decoy = false},
    {.id = 1328, .lit = Crystals({1, 3, 5, 7}), .dark = 0, .code = -1, .decoy = true},
    {.id = 1330, .lit = 0, .dark = Crystals({2, 6}), .code = -1, .decoy = false},
};

// clang-format off
constexpr NoteRow kNotes[] = {
    {.id = 1320, .after = kNoteOrder, .notice = {"'The seven crystals choose where", "the warp stone in the middle", "sends you. Mind which are lit.'"}},
    {.id = 1321, .after = kNoteMarch, .notice = {"'For the stairs down, crystals", "three and seven must be lit.", "Don't forget again, Hobb.'"}},
    {.id = 1322, .after = kNoteShort, .notice = {"'The crystals steer the", "warp stone on the centre dais.'"}},
    {.id = 1323, .after = kNoteShort, .notice = {"'Codes 30 and 59 go to the", "store rooms. Keep them shut.'"}},
    {.id = 1324, .after = kNoteShort, .notice = {"'Code 77 takes you to the stairs", "down. Nothing else does.'"}},
    {.id = 1325, .after = kNoteBrief, .notice = {"'Crystals two, five and six", "stay dark. Always.'"}},
    {.id = 1326, .after = kNoteBrief, .notice = {"A row of seven marks, from", "crystal seven down to one:", "lit, dark, dark, lit, lit, dark, lit."}},
    {.id = 1327, .after = kNoteBrief, .notice = {"'To go down: crystal one lit,", "crystal five dark.'"}},
    {.id = 1328, .after = kNoteBrief, .notice = {"A note in a shaky hand:", "'Light crystals 1, 3, 5 and 7.'", "The ink has run. The 5 was", "written over something else."}},
    {.id = 1329, .after = kNoteBrief, .notice = {"'Codes 11 and 64 lead to", "the old treasure rooms.'"}},
    {.id = 1330, .after = kNoteBrief, .notice = {"'To go down, keep at least", "crystals two and six dark.'"}},
    {.id = 1331, .after = kNoteBrief, .notice = {"'Crystal one counts 1, two", "counts 2, three 4, four 8...", "Add up the lit ones: that", "is the code.'"}},
};
// clang-format on

int NoticeLines(const NoteRow& row) {
    // Takes the position of the last line that is set, not the number of set lines, so a gap in
    // the middle would still count. Note 1322 gives 2, note 1328 gives 4.
    int n = 0;
    for (int k = 0; k < 4; ++k) {
        if (row.notice[k] != nullptr) n = k + 1;
    }
    return n;
}

// Plays a note as two tables run one after the other: the shared opening, then the talk its row
// names. The notice on page 20 comes from the row too, so a new note needs a table entry and no
// new code.
class CCrystalNoteEvent : public CEvent {
  public:
    // Keeps a reference to the row, not a copy. That works because kNotes is a constant at
    // namespace scope; a temporary row would leave the reference dangling.
    CCrystalNoteEvent(CEventList* list, const NoteRow& r) : CEvent(list, r.id), row(r) {
        AddStandGraph(0);
        AddStandGraph(1);
    }
    int Update() override {
        scene::DungeonBackdrop(*this);
        // Steps 0 to 20 are found here, steps from 30 in the row's own table. The ranges do not
        // overlap, so a step has one page at most.
        const TalkPage* page = scene::FindPage(kNoteOpening, std::size(kNoteOpening), step);
        if (page == nullptr) page = scene::FindPage(row.after.data(), row.after.size(), step);
        // A step without a page closes the note instead of leaving the player in an event that
        // shows nothing.
        if (page == nullptr) return Finish();
        if (scene::TalkPageStep(*this, *page) == 1 && page->next == kFinish) return Finish();
        scene::StatusFooter(*this, true);
        // Tests the step after TalkPageStep, so the notice is not drawn in a frame where that call
        // has already moved on from page 20.
        if (step == 20) scene::FooterNotice(tpl::System(*this), row.notice, NoticeLines(row));
        return 0;
    }
    const NoteRow& row;

  private:
    // Notes stay armed; the notice counter is cleared so the next notice fades in again.
    int Finish() {
        if (CSystem* system = tpl::System(*this)) system->work[kWorkNotice] = 0;
        return scene::EventEnd(*this, -1, false);
    }
};

// The teleporter's cells: exact codes first, then the ranges.
struct CodeCell {
    // Both ends are included; an exact code has first equal to last.
    int first;
    int last;
    TeleporterCell cell;
};
// The first match wins, so the exact codes have to stay ahead of the ranges. Code 30 gives (14,
// 17), although 22 to 32 would give (10, 38); 77 gives (25, 6), while 78 falls to the range and
// gives (31, 34). Together the entries cover 0 to 127 without a gap: 11 has no range and depends
// on its exact entry.
constexpr CodeCell kCodeCells[] = {
    {11, 11, {2, 30}},    {30, 30, {14, 17}},   {59, 59, {5, 10}},   {64, 64, {45, 10}},  {77, 77, {25, 6}},
    {101, 101, {48, 30}}, {121, 121, {36, 17}}, {0, 10, {3, 48}},    {12, 21, {47, 48}},  {22, 32, {10, 38}},
    {33, 43, {40, 38}},   {44, 54, {2, 31}},    {55, 65, {48, 31}},  {66, 76, {18, 34}},  {77, 87, {31, 34}},
    {88, 97, {16, 22}},   {98, 107, {34, 22}},  {108, 117, {14, 3}}, {118, 127, {36, 3}},
};

}  // namespace

// Together with CrystalHintAt this lets other files walk the hints while the table itself stays
// private to this one.
int CrystalHintCount() {
    return static_cast<int>(std::size(kHints));
}

// An index outside the table gives the first hint instead of reading past the end, so a caller
// must use CrystalHintCount to know where to stop. The reference stays valid, because the table is
// constant.
const CrystalHint& CrystalHintAt(int k) {
    return kHints[k >= 0 && k < CrystalHintCount() ? k : 0];
}

// Adds up the weights of the lit crystals: 1 for the first, 2, 4, 8 and so on to 64 for the
// seventh. Lit 1, 3, 4 and 7 make 1 + 4 + 8 + 64 = 77, the code note 1324 gives for the stairs.
// The decoy's 1, 3, 5 and 7 make 85 and lead elsewhere.
int CrystalCode(const std::int32_t* eventStates) {
    int code = 0;
    for (int k = 0; k < kCrystalCount; ++k) {
        // Only the value 1 counts as lit; another nonzero state adds nothing.
        if (eventStates[kFirstCrystalFlag + k] == 1) code += 1 << k;
    }
    return code;
}

// Scans the table in order and returns a copy of the first matching cell. The decoy's 85 matches
// 77 to 87 and gives (31, 34).
TeleporterCell TeleporterDestination(int code) {
    for (const CodeCell& c : kCodeCells) {
        if (code >= c.first && code <= c.last) return c.cell;
    }
    // Reached only by codes below 0 or above 127, which seven crystals cannot produce. They get
    // the last entry's cell, (36, 3), so the function has a result for any input.
    return kCodeCells[std::size(kCodeCells) - 1].cell;
}

namespace {

// The seven switches take 1304 to 1310 without a gap, as Crystal() requires. An eighth would also
// need a further flag, a larger kCrystalCount and code ranges above 127.
constexpr EventMaker kCrystals[] = {
    {1304, MakeOwn<CCrystalSwitchEvent>}, {1305, MakeOwn<CCrystalSwitchEvent>},
    {1306, MakeOwn<CCrystalSwitchEvent>}, {1307, MakeOwn<CCrystalSwitchEvent>},
    {1308, MakeOwn<CCrystalSwitchEvent>}, {1309, MakeOwn<CCrystalSwitchEvent>},
    {1310, MakeOwn<CCrystalSwitchEvent>}, {1318, MakeOwn<CCrystalTeleporterEvent>},
};
// Makes one note event for each row of kNotes, so a note added there needs no entry among the
// makers above.
constexpr RowFamily kLocal[] = {FamilyOf<CCrystalNoteEvent>(kNotes)};
constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows13 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .arrivals = kArrivals, .stories = kStories, .own = kCrystals, .families = kLocal, .includes = kIncludes};
// clang-format on
