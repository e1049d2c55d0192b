// The pages of the Palace Deep's scenes (fathoms 16 to 20): one table of slots and one of pages per
// scene, the slots in the order each scene loads them. Texts follow docs/world.md; a talk line fits
// 40 characters.
#include <iterator>

#include "events/content/deep_scenes.h"
#include "events/frame/floor_rows.h"

// Holds the portraits, talk pages, fight lists and event rows of one palace's scenes as constant
// data; its few functions only look a table up or build a row. A scene lists its pictures in load
// order and its pages refer to them by position: 1 is the first load, and 0 leaves that side
// empty. Pages form a chain through their next step, not through their order in the table. Steps
// with no page leave room for a fight, a fade or a new member. The rows near the end tie the
// tables to event ids and to those steps.
const char* const kGuestPortrait = "img/Chara_Nerys_Stand.png";
const char* const kSovereignPortrait = "img/Chara_SovereignA_Stand.png";
const char* const kValkaGuestPortrait = "img/Chara_Valka_Stand.png";
// The join notices have to be constexpr, not merely const, because the constexpr join tables
// further down copy the pointer's value while they are built at compile time.
constexpr const char* const kNoticeJoin30 = "Quill joined the company!";
constexpr const char* const kNoticeJoin31 = "Valka joined the company!";
const char* const kNoticeItem99 = "Received the Crown of the Deep!";

// Each track is a pair of paths that are kept together. The fight lists store the address of these
// objects rather than a copy, so a change here reaches every fight that points to the track, and
// the objects must keep static storage for those constexpr tables to compile.
const BattleTrack kTrackMidA = {"bgm3/戦闘03.OGG", "bgm/戦闘03.OGG"};
// The two paths of a track need not carry the same number: this one pairs 04 with 03. The second
// path can't be worked out from the first, so write both in full when adding a track.
const BattleTrack kTrackMidB = {"bgm3/戦闘04.OGG", "bgm/戦闘03.OGG"};
const BattleTrack kTrackBoss1 = {"bgm3/戦闘05.OGG", "bgm/戦闘05.OGG"};
const BattleTrack kTrackBoss2 = {"bgm3/戦闘06.OGG", "bgm/戦闘06.OGG"};
const BattleTrack kTrackBoss3 = {"bgm3/戦闘07.OGG", "bgm/戦闘07.OGG"};
// Used by the last fight of the 2037 list, battle 46 at step 1480. Its pair is also uneven, 08
// with 03, and its second path is the same file that kTrackMidA and kTrackMidB name second.
const BattleTrack kTrackThroneRefight = {"bgm3/戦闘08.OGG", "bgm/戦闘03.OGG"};

namespace {

// The same paths as the portrait constants at the top, repeated as constexpr. The pointer value of
// a plain const variable can't be read in a constant expression, and the graph tables below are
// constexpr, so they need these copies. When a picture is renamed, both places have to change
// together.
constexpr const char* kGuest = "img/Chara_Nerys_Stand.png";
constexpr const char* kSovereign = "img/Chara_SovereignA_Stand.png";
constexpr const char* kValkaGuest = "img/Chara_Valka_Stand.png";

// clang-format off
constexpr GraphLoad kGraphs1600[] = {{.path = "img/Event_EV1600_Graph1.png"}, {.path = "img/Event_EV1600_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 21}, {.roster = 2}, {.roster = 22}, {.roster = 10}};

// A page reads as step, left slot, right slot, who speaks, lines, next step. Page 90 has slots 4
// and 8 and speaks from the right, so its words belong to slot 8, the last load, roster 10. The
// first two pages have 0 on the right, which leaves Mirelle alone until Arden joins her on page
// 30. The chain runs from 10 to 120 in tens, and the last page ends it with kFinish.
constexpr TalkPage kPages1600[] = {
    {10, 4, 0, kSpeakLeft, {"White marble stairs... this far down?"}, 20, kKept},
    {20, 4, 0, kSpeakLeft, {"This isn't a cave any more.", "It's a palace, sunk whole."}, 30, false},
    {30, 4, 3, kSpeakRight, {"The Sovereign's own halls.", "Stay close, everyone."}, 40, false},
    {40, 4, 3, kSpeakLeft, {"Look near the middle of the floor.", "Four pale lights, humming.", "They push back anyone who comes near."}, 50, false},
    {50, 4, 5, kSpeakRight, {"Wards! Fed by orbs, I'd bet.", "Find the orbs and the wards fail."}, 60, false},
    {60, 7, 5, kSpeakLeft, {"Patience, child. Each orb has its", "own key. Old words open one."}, 70, false},
    {70, 7, 6, kSpeakRight, {"Then talk to them, old man.", "I'll keep the things with teeth off."}, 80, false},
    {80, 4, 6, kSpeakLeft, {"And no one stabs an orb, Gorrick.", "Not even you."}, 90, false},
    {90, 4, 8, kSpeakRight, {"Pity. Orbs never hit back.", "Still, the air here is thick,", "as if someone were watching."}, 100, false},
    {100, 4, 8, kSpeakLeft, {"Watching... from the throne?"}, 110, false},
    {110, 4, 3, kSpeakRight, {"Four fathoms to the throne.", "We take them one at a time."}, 120, false},
    {120, 5, 3, kSpeakLeft, {"And we open every chest on the way.", "For study, of course."}, kFinish, false},
};

// The first two loads are the pictures that the arrival row names as cardA and cardB, so the
// speakers start at slot 3. A portrait put in before the end of this list shifts the slots after
// it, and the pages and the row's lastGraph then have to be renumbered by hand.
constexpr GraphLoad kGraphs1700[] = {{.path = "img/Event_EV1700_Graph1.png"}, {.path = "img/Event_EV1700_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 10}};

// At most one side changes from a page to the next, and the side that changes is the one that
// speaks: page 30 shows 3 and 4, page 40 shows 3 and 5 with the right speaking, page 50 shows 4
// and 5 with the left speaking. Keep to this when adding a page, so that the player can see who
// has just come in.
constexpr TalkPage kPages1700[] = {
    {10, 3, 0, kSpeakLeft, {"The floor is full of glowing tiles.", "Every one of them hums."}, 20, false},
    {20, 3, 4, kSpeakRight, {"Warp tiles. Step on one and you", "come out somewhere else."}, 30, false},
    {30, 3, 4, kSpeakLeft, {"Somewhere... or anywhere?", "Then this fathom is a maze", "with its walls moved into the air."}, 40, false},
    {40, 3, 5, kSpeakRight, {"I hate mazes.", "I hate magic mazes", "twice as much.", "Tell me which tile and I'll jump."}, 50, false},
    {50, 4, 5, kSpeakLeft, {"Some tiles send you back again.", "Some only go one way.", "We should mark where each one leads."}, 60, false},
    {60, 4, 6, kSpeakRight, {"Or we step on every one until", "the stairs find us.", "Mapping is for people with time.", "We have Gorrick."}, 70, false},
    {70, 4, 6, kSpeakLeft, {"That is the worst plan I have", "ever heard, Vesper.", "Arden, tell her."}, 80, false},
    {80, 4, 3, kSpeakRight, {"It's not a good plan.", "But it might be the fastest.", "The palace moved these tiles", "to keep people like us out."}, 90, false},
    {90, 4, 3, kSpeakLeft, {"Then I keep the map.", "I'll mark every tile we try."}, 100, false},
    {100, 4, 3, kSpeakRight, {"Agreed. Mirelle keeps the map.", "Everyone else keeps her safe."}, 110, false},
    {110, 4, 3, kSpeakLeft, {"Look north. The stairs are there,", "just past a wall.", "No path. Only tiles."}, 120, false},
    {120, 4, 3, kSpeakRight, {"Then the tiles are the path.", "One hop at a time.", "Shall we?"}, 130, false},
    {130, 6, 3, kSpeakLeft, {"I'll count the tiles.", "If we pass one twice,", "someone buys the drinks at home.", "Gorrick, probably."}, 140, false},
    {140, 6, 5, kSpeakRight, {"Why me?", "...Fine. Move."}, kFinish, false},
};

// Seven loads: two cards, then rosters 0, 1, 20, 22 and 30 in slots 3 to 7. Slot numbers mean
// nothing outside their own scene: roster 20 is slot 5 here but slot 6 in the next arrival, so
// pages can't be copied between scenes without renumbering.
constexpr GraphLoad kGraphs1800[] = {{.path = "img/Event_EV1800_Graph1.png"}, {.path = "img/Event_EV1800_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 20}, {.roster = 22}, {.roster = 30}};

// A speaker may stand on either side, but must leave one before taking the other. Slot 6 is on the
// right on pages 30 and 40; page 50 puts slot 7 there, and only then does page 60 bring slot 6 in
// on the left. Without a page like 50 in between, the same portrait would stand on both sides at
// once.
constexpr TalkPage kPages1800[] = {
    {10, 4, 0, kSpeakLeft, {"The air is colder here.", "And the walls... they're singing."}, 20, kKept},
    {20, 4, 0, kSpeakLeft, {"Is it the water above us?", "Or the palace itself?"}, 30, false},
    {30, 4, 6, kSpeakRight, {"Both, child. This fathom was a", "hall of ice-song, long ago."}, 40, false},
    {40, 5, 6, kSpeakLeft, {"My father's winter court.", "I walked these halls as a boy.", "They were warm then."}, 50, false},
    {50, 5, 7, kSpeakRight, {"And Valka will be here somewhere.", "This is her ice. She guards it.", "She'll be waiting for us."}, 60, false},
    {60, 6, 7, kSpeakLeft, {"Then we go carefully.", "Anger is loud in halls like these.", "Caution is quiet."}, 70, false},
    {70, 6, 3, kSpeakRight, {"If she blocks the way again,", "we talk first."}, 80, false},
    {80, 6, 3, kSpeakLeft, {"Talk, yes. But keep your hand", "near your sword, boy.", "Guards of the Court rarely listen."}, 90, false},
    {90, 6, 4, kSpeakRight, {"Arden listens for two.", "It evens out."}, 100, false},
    {100, 3, 4, kSpeakLeft, {"The stairs are south, past a long", "hall. There are warps here too,", "but few. We keep to the stone", "where we can. Mirelle, the map."}, 110, false},
    {110, 3, 4, kSpeakRight, {"Already drawing."}, 120, false},
    {120, 6, 4, kSpeakLeft, {"Good. The cold will slow the", "creatures. Not us."}, 130, false},
    {130, 6, 3, kSpeakRight, {"Let's move before it slows us too.", "Caspian?"}, 140, false},
    {140, 5, 3, kSpeakLeft, {"Lead on. I know the way", "to the lower stair.", "Trust me on this fathom, at least."}, kFinish, false},
};

// Slot 9 is loaded by path instead of by roster number, as Nerys is a guest here. To the pages it
// makes no difference, since they count loads of both kinds alike; that is why roster 4, listed
// after her, becomes slot 10.
constexpr GraphLoad kGraphs1900[] = {{.path = "img/Event_EV1900_Graph1.png"}, {.path = "img/Event_EV1900_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 32}, {.roster = 20}, {.roster = 21}, {.roster = 30}, {.path = kGuest}, {.roster = 4}};

// The talk turns on page 130, where slot 9 first appears, in answer to the name called out on page
// 120. She speaks from the left up to page 200 and beyond, leaves on page 220, and comes back on
// the right on page 230, so her slot number stays the same while her side changes. The pages
// promise four guards, a sealed stair and a tile behind each guard, which the tables for 1903 to
// 1906 and the sealed circles have to bear out.
constexpr TalkPage kPages1900[] = {
    {10, 3, 0, kSpeakLeft, {"The nineteenth fathom."}, 20, false},
    {20, 3, 4, kSpeakRight, {"One more below this one.", "The throne is so close now."}, 30, false},
    {30, 3, 4, kSpeakLeft, {"And the stairs down are sealed.", "Look: four sigils on the door.", "Each burns with its own light.", "Four locks."}, 40, false},
    {40, 3, 5, kSpeakRight, {"Four keys, four guards, four fights!", "Hello again! Did Pip startle you?", "Pip does that."}, 50, false},
    {50, 6, 5, kSpeakLeft, {"Careful, little one. This is", "still my father's hall, and", "his clock still calls for you.", "Do not stray from us."}, 60, false},
    {60, 6, 8, kSpeakRight, {"Stray? This one? It has slipped", "every case I ever built for it.", "Haven't you, you little rascal?"}, 70, false},
    {70, 6, 8, kSpeakLeft, {"Then you keep it close, tinkerer.", "And be careful what you say."}, 80, false},
    {80, 6, 8, kSpeakRight, {"Careful? Me? Always."}, 90, false},
    {90, 6, 8, kSpeakLeft, {"Never, you mean."}, 100, false},
    {100, 6, 3, kSpeakRight, {"Enough. Pip, where are the guards?"}, 110, false},
    {110, 4, 3, kSpeakLeft, {"Arden, look. The light by the stair.", "Someone is standing in it."}, 120, false},
    {120, 4, 6, kSpeakRight, {"...Nerys?"}, 130, false},
    {130, 9, 6, kSpeakLeft, {"You came so far down, delvers.", "Farther than anyone in an age.", "The water remembers every step.", "And so do I."}, 140, kKept},
    {140, 9, 6, kSpeakLeft, {"The four guards hold the sigils,", "each in a far corner of this fathom."}, 150, false},
    {150, 9, 10, kSpeakRight, {"She knows this palace better than Quill."}, 160, false},
    {160, 9, 10, kSpeakLeft, {"I had a hundred years to learn it."}, 170, false},
    {170, 9, 8, kSpeakRight, {"Wait. Nerys? Little Nerys, who", "sang in the halls? The tin birds?"}, 180, false},
    {180, 9, 8, kSpeakLeft, {"I wound every one of them, Quill."}, 190, false},
    {190, 9, 8, kSpeakRight, {"...You remember."}, 200, false},
    {200, 9, 8, kSpeakLeft, {"Past each guard there is a tile", "that brings you back here.", "Rest, then go out again."}, 210, false},
    {210, 9, 3, kSpeakRight, {"Thank you, Nerys."}, 220, false},
    {220, 4, 3, kSpeakLeft, {"Nerys... how did the sea get in?"}, 230, false},
    {230, 4, 9, kSpeakRight, {"It did not come in by chance.", "The Sovereign let the sea in on us", "to keep his throne."}, 240, false},
    {240, 10, 9, kSpeakLeft, {"Then the Court fell by its own hand.", "The books say the sea rose.", "They never say who let it in."}, 250, false},
    {250, 10, 8, kSpeakRight, {"Books are written by the ones", "left standing."}, 260, false},
    {260, 9, 8, kSpeakLeft, {"Break the four sigils.", "I will wait for you below."}, 270, false},
    {270, 9, 3, kSpeakRight, {"We'll be there."}, 280, false},
    {280, 4, 3, kSpeakLeft, {"Four guards. Let's go."}, kFinish, false},
};

// With eleven loads this is the longest of the five arrival lists. The guest portrait sits in slot
// 9, as it does on the floor above, but the slots after it differ: 10 is roster 2 and 11 is roster
// 9.
constexpr GraphLoad kGraphs2000[] = {{.path = "img/Event_EV2000_Graph1.png"}, {.path = "img/Event_EV2000_Graph2.png"}, {.roster = 0}, {.roster = 1}, {.roster = 32}, {.roster = 20}, {.roster = 10}, {.roster = 30}, {.path = kGuest}, {.roster = 2}, {.roster = 9}};

// Reaching the end of this talk does more than close it: its arrival row also names OpenThroneHall
// to be called on finish. Page 160 must therefore stay the page that leads to kFinish. Pages 110
// and 120 set out the choice that the four switch scenes, 2042 to 2045, play out later, so their
// wording has to agree: barriers up hem the king in, barriers down let him fight with all he has.
constexpr TalkPage kPages2000[] = {
    {10, 3, 0, kSpeakLeft, {"The twentieth fathom.", "The throne is north of here."}, 20, false},
    {20, 3, 8, kSpeakRight, {"And between us and it, ghosts."}, 30, false},
    {30, 9, 8, kSpeakLeft, {"Welcome, delvers. I said I'd wait.", "This is the Sovereign's last hall."}, 40, kKept},
    {40, 9, 8, kSpeakLeft, {"His throne lies past the circles", "your four fights have opened."}, 50, false},
    {50, 9, 5, kSpeakRight, {"And past four barriers he keeps!", "Pip knows. Pip always knows."}, 60, false},
    {60, 8, 5, kSpeakLeft, {"Barriers. Oh, those. Mine, I fear.", "Pip, you ball of springs, must you", "tell everyone everything?"}, 70, false},
    {70, 8, 7, kSpeakRight, {"Let the sprite talk, tinkerer.", "I want to hear this."}, 80, false},
    {80, 11, 7, kSpeakLeft, {"Ha! The sprite's off again!"}, 90, false},
    {90, 11, 3, kSpeakRight, {"Barriers of what, Pip?", "Do they stop us reaching him?"}, 100, false},
    {100, 10, 3, kSpeakLeft, {"If they don't stop us, who cares?", "We hit the king.", "We go home."}, 110, false},
    {110, 10, 9, kSpeakRight, {"They do not stop you. They hem", "him in, and feed on what he holds.", "Four switches south hold them up."}, 120, false},
    {120, 4, 9, kSpeakLeft, {"So we fight him as he is...", "or bring the barriers down first.", "Which is harder?", "No. Don't answer that."}, 130, false},
    {130, 4, 3, kSpeakRight, {"Nerys, is it a trick?", "...No. She'd tell us.", "Let's see the switches,", "then choose at the throne."}, 140, false},
    {140, 6, 3, kSpeakLeft, {"He is my father.", "Whatever we choose,", "I will stand in front of him."}, 150, false},
    {150, 6, 3, kSpeakRight, {"Then we stand with you.", "All of us.", "Let this be the last hall."}, 160, kKept},
    {160, 6, 3, kSpeakRight, {"Rest while you can, everyone.", "When we go north,", "we don't come back the same."}, kFinish, false},
};

// No card pictures come first here, so the speakers begin at slot 1: Arden, Mirelle, then Oriel.
// The four guards share this list, and their short tables below use the same three slots; a change
// of order touches all of them.
constexpr GraphLoad kGraphsGuard[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}};

// The jump from 20 to 50 is the fight. Page 20 leads to step 30, where kSigilGuardScene waits; 40
// follows the battle and 50 is where the talk resumes. Pages 10 and 60 speak of a sigil without
// naming it, and each guard has its own wording for exactly these two steps. A new page between 20
// and 50 would land on steps the battle needs.
constexpr TalkPage kPagesGuard[] = {
    {0, 1, 0, kSpeakLeft, {"Something waits in the dark here.", "It's guarding a sigil."}, 10, false},
    {10, 1, 3, kSpeakRight, {"The guard of a sigil,", "bound to the seal of the stair.", "Beat it and the seal loosens."}, 20, false},
    {20, 2, 3, kSpeakLeft, {"Then let's loosen it.", "Everyone, ready!"}, 30, kKept},
    {50, 2, 0, kSpeakLeft, {"It's down.", "The sigil went dark."}, 60, false},
    {60, 2, 3, kSpeakRight, {"That sigil is broken.", "One seal fewer on the stair."}, 70, false},
    {70, 1, 3, kSpeakLeft, {"And the tile nearby leads back?", "Good. We'll use it."}, 80, false},
    {80, 1, 3, kSpeakRight, {"Onward. The stair is waiting,", "and so is the throne."}, kFinish, false},
};

// The orb scenes keep Arden and Mirelle in slots 1 and 2 and give slot 3 to whoever opens the orb;
// here that is Dorran, roster 9.
constexpr GraphLoad kGraphs1608[] = {{.roster = 0}, {.roster = 1}, {.roster = 9}};

// Page 20 leads to step 30, which has no page, and the talk picks up again at page 50. Steps 30
// and 40 belong to the breaking of the orb, so no page may be put there. The pages before the gap
// describe an orb still in place and those after it one that is gone; a line moved across the gap
// would speak of the wrong state.
constexpr TalkPage kPages1608[] = {
    {0, 2, 0, kSpeakLeft, {"A pale orb, floating in the dark."}, 10, false},
    {10, 2, 1, kSpeakRight, {"One of the four.", "It feeds a ward near the middle."}, 20, false},
    {20, 3, 1, kSpeakLeft, {"Leave it to Dorran!", "I'll give it a mighty shout!"}, 30, kKept},
    {50, 3, 1, kSpeakRight, {"You shouted at it, and it...", "popped?"}, 60, false},
    {60, 3, 1, kSpeakLeft, {"Ha! Orbs fear Dorran!", "Everything fears Dorran!"}, 70, false},
    {70, 3, 2, kSpeakRight, {"The nearest ward just went out.", "I felt it from here.", "One fewer of the four."}, kFinish, false},
};

// Just two loads, as Mirelle deals with this orb herself. The pages can name slots 1 and 2 and no
// others; giving a third person a line here needs a load first.
constexpr GraphLoad kGraphs1609[] = {{.roster = 0}, {.roster = 1}};

// The same shape as the other orbs, with the gap between 20 and 50, but a longer tail that runs to
// page 90. The length of the tail is free, because the end is found through kFinish and not
// through a fixed last step.
constexpr TalkPage kPages1609[] = {
    {0, 2, 0, kSpeakLeft, {"An orb, caught in the far hall."}, 10, false},
    {10, 2, 1, kSpeakRight, {"It's humming a note.", "Same as the ward in the middle."}, 20, false},
    {20, 2, 1, kSpeakLeft, {"If I match the note", "with my own spell...", "Stand back, everyone."}, 30, kKept},
    {50, 2, 1, kSpeakRight, {"Mirelle! Are you all right?", "That flash was blinding!"}, 60, false},
    {60, 2, 1, kSpeakLeft, {"I'm fine. The orb just...", "sang back and broke."}, 70, false},
    {70, 2, 1, kSpeakRight, {"Your hair is standing up.", "All of it."}, 80, false},
    {80, 2, 1, kSpeakLeft, {"Don't look at it!", "Just walk.", "One ward fewer."}, 90, false},
    {90, 2, 1, kSpeakRight, {"Walking."}, kFinish, false},
};

// Slot 3 is roster 7, Sigrun, whose oath opens this orb. Page 10 calls her by name before she is
// shown, so the order is question first, portrait second.
constexpr GraphLoad kGraphs1610[] = {{.roster = 0}, {.roster = 1}, {.roster = 7}};

// Sigrun stands on the left from page 20 to page 70, across the gap, so the same pair is on show
// when the talk resumes at 50. Page 80 then puts slot 1 in her place and the last two pages belong
// to Arden and Mirelle.
constexpr TalkPage kPages1610[] = {
    {0, 2, 0, kSpeakLeft, {"An orb, glowing by the old wall."}, 10, false},
    {10, 2, 1, kSpeakRight, {"Sigrun, the Gate watch has", "words for sealed things?"}, 20, false},
    {20, 3, 1, kSpeakLeft, {"We have an oath.", "\"By the Gate, be opened.\"", "Watch."}, 30, kKept},
    {50, 3, 1, kSpeakRight, {"Opened.", "And gone."}, 60, false},
    {60, 3, 1, kSpeakLeft, {"The Court's old seals know it.", "Some of them, at least."}, 70, false},
    {70, 3, 2, kSpeakRight, {"That's useful!"}, 80, false},
    {80, 1, 2, kSpeakLeft, {"Then the wards by the middle", "should be thinning."}, 90, false},
    {90, 1, 2, kSpeakRight, {"Let's check on the way.", "I want to see", "what they were guarding.", "Something big, I bet."}, kFinish, false},
};

// Slot 3 is roster 22, Halvard. The same roster number sits in slot 7 of the first arrival and in
// slot 6 of scene 1612, so check the list of the scene at hand before reusing a page.
constexpr GraphLoad kGraphs1611[] = {{.roster = 0}, {.roster = 1}, {.roster = 22}};

// The spoken words on page 20 are what opens the orb, so they must remain the last page before the
// gap: it leads to step 30, and page 50 already says that the orb is gone. The tail ends on page
// 70.
constexpr TalkPage kPages1611[] = {
    {0, 2, 0, kSpeakLeft, {"An orb. This one is cold."}, 10, false},
    {10, 2, 1, kSpeakRight, {"Halvard, you said old words", "would open one of them."}, 20, false},
    {20, 3, 1, kSpeakLeft, {"Old words, yes. Let me see.", "\"Sleep, little light;", "the Court no longer needs you.\""}, 30, kKept},
    {50, 3, 1, kSpeakRight, {"It's gone. Just like that.", "Like it was waiting."}, 60, false},
    {60, 3, 1, kSpeakLeft, {"It was. A hundred years,", "waiting for leave to rest.", "Most things down here are."}, 70, false},
    {70, 3, 2, kSpeakRight, {"A ward by the middle is down.", "I felt it go.", "Let's go look."}, kFinish, false},
};

// Six loads without cards: Arden, Mirelle, Caspian, Quill, Valka and Halvard in slots 1 to 6.
// Quill is roster 30, the same number that the join at step 800 takes as its member.
constexpr GraphLoad kGraphs1612[] = {{.roster = 0}, {.roster = 1}, {.roster = 20}, {.roster = 30}, {.roster = 31}, {.roster = 22}};

// The chain breaks in three places, and kStoryRows covers each. Page 10 leads to steps 20 and 30,
// the darkening and clearing screen, and the talk goes on at 40. Page 560 starts the fight, whose
// waits are 570 and 580, and the talk resumes at 590. Page 790 leads to 800, where Quill joins.
// Pages 641, 721 and 722 were fitted between the tens, which works because each page names its own
// successor; such a page needs the one before it to point to it.
constexpr TalkPage kPages1612[] = {
    {0, 1, 0, kSpeakLeft, {"Wait. Do you hear that ticking?", "It's coming from the walls."}, 10, false},
    {10, 1, 2, kSpeakRight, {"The lamps! Arden, the lamps", "are going out, all of them!"}, 20, kKept},
    {40, 4, 0, kSpeakLeft, {"Hush now, little lamps. Sleep.", "Nobody here but us gears."}, 50, false},
    {50, 4, 5, kSpeakRight, {"Nobody but you, tinkerer.", "Did you think the dark would hide you?", "I can hear your clocks from the stair."}, 60, false},
    {60, 4, 5, kSpeakLeft, {"Valka. Of course it's you."}, 70, kKept},
    {70, 4, 5, kSpeakLeft, {"The Sovereign's hound, sniffing", "after one small runaway."}, 80, kKept},
    {80, 4, 5, kSpeakLeft, {"I built half the locks in this palace.", "I know the way in. I took it.", "That's all my crime is,", "and you know it."}, 90, false},
    {90, 4, 5, kSpeakRight, {"You promised to wait.", "And the throne has spoken:", "no one enters its halls."}, 100, false},
    {100, 4, 5, kSpeakLeft, {"The throne speaks now? After", "a hundred years of silence?"}, 110, false},
    {110, 4, 5, kSpeakRight, {"Enough. You come back with me."}, 120, false},
    {120, 3, 5, kSpeakLeft, {"Stop. Both of you."}, 130, false},
    {130, 3, 2, kSpeakRight, {"Quill? And Valka too!", "What are you two doing down here?"}, 140, false},
    {140, 4, 2, kSpeakLeft, {"Hello again! I told Valka we'd", "follow you down one day."}, 150, false},
    {150, 4, 5, kSpeakRight, {"Still walking with surface folk,", "highness? You have fallen far."}, 160, false},
    {160, 4, 5, kSpeakLeft, {"Far? Look how deep we all are!", "Valka, these people came down", "from the sun. The real sun.", "Doesn't that mean anything to you?"}, 170, kKept},
    {170, 4, 5, kSpeakLeft, {"It means the Well is open again.", "It means we could see the sun,", "you and I. Think of it, Valka.", "No more lamps to carry."}, 180, false},
    {180, 4, 5, kSpeakRight, {"Then I'll make it simple.", "The tinkerer comes with me.", "The rest of you turn back", "while the stairs still let you."}, 190, kKept},
    {190, 4, 5, kSpeakRight, {"I have orders.", "The doors answered me at last.", "That is what a guard waits for."}, 200, kKept},
    {200, 4, 5, kSpeakRight, {"And these orders say:", "no one leaves, no one enters,", "and no one laughs in the halls.", "You broke all three."}, 210, false},
    {210, 6, 5, kSpeakLeft, {"The girl means what she says.", "Her kind never bends.", "They only break."}, 220, false},
    {220, 6, 1, kSpeakRight, {"Halvard, that's not helping.", "Valka, we came to stop the Well", "from rising. We don't want", "a fight with you."}, 230, false},
    {230, 4, 1, kSpeakLeft, {"You see? Polite people.", "Nobody shouts at me but you."}, 240, kKept},
    {240, 4, 1, kSpeakLeft, {"Arden, listen. I know a way", "to the throne your maps don't.", "Take me with you and I'll show it.", "Leave me, and she drags me home."}, 250, false},
    {250, 4, 5, kSpeakRight, {"Enough talk. The palace will", "decide this. I wound the Brass", "Warden myself before I came down.", "It is already awake."}, 260, kKept},
    {260, 4, 5, kSpeakRight, {"It will not stop until", "the tinkerer is in its arms.", "Stand aside, surface folk,", "or stand in its way."}, 270, kKept},
    {270, 4, 5, kSpeakRight, {"Your choice. I do not care", "which you make.", "I only care that it is made."}, 280, kKept},
    {280, 4, 5, kSpeakRight, {"Brass Warden! Take what", "is the Court's. Bring the", "tinkerer home to me."}, 290, false},
    {290, 4, 5, kSpeakLeft, {"Oh. Oh, that is a big one."}, 300, false},
    {300, 4, 2, kSpeakRight, {"Did you build that too?"}, 310, false},
    {310, 4, 2, kSpeakLeft, {"Only the feet. And the arms.", "And the part that crushes.", "In my defence,", "it was a very long winter."}, 320, false},
    {320, 4, 1, kSpeakRight, {"Quill!"}, 330, false},
    {330, 3, 1, kSpeakLeft, {"It's coming through the wall.", "Take positions!"}, 340, kKept},
    {340, 3, 1, kSpeakLeft, {"Shields to the front, mages back.", "Quill, stay behind us."}, 350, false},
    {350, 3, 4, kSpeakRight, {"Behind you. Yes. Good plan."}, 360, false},
    {360, 3, 4, kSpeakLeft, {"And tell us its weak spot!"}, 370, false},
    {370, 3, 4, kSpeakRight, {"The left knee squeaks.", "I never oiled it."}, 380, kKept},
    {380, 3, 4, kSpeakRight, {"Hit the left knee, then.", "Hard. Many times.", "Then hit it again.", "That is my whole plan."}, 390, false},
    {390, 1, 4, kSpeakLeft, {"It's a good plan.", "Everyone, the left knee!"}, 400, kKept},
    {400, 1, 4, kSpeakLeft, {"Valka, call it off.", "We don't have to do this.", "Nobody has to."}, 410, false},
    {410, 1, 4, kSpeakRight, {"She won't. She never has."}, 420, false},
    {420, 1, 4, kSpeakLeft, {"Then we stop it ourselves."}, 430, kKept},
    {430, 1, 4, kSpeakLeft, {"Mirelle, light it up.", "Blades on the knee.", "Quill, hold on to something.", "Here it comes!"}, 440, false},
    {440, 1, 4, kSpeakRight, {"Holding on!"}, 450, false},
    {450, 2, 4, kSpeakLeft, {"If we live through this,", "you owe us a very long story,", "tinkerer.", "Every word of it."}, 460, false},
    {460, 2, 4, kSpeakRight, {"Deal! Every word,", "and a few I'll make up.", "Just...", "mind the arms."}, 470, kKept},
    {470, 2, 4, kSpeakRight, {"And the chest. It opens.", "There are more arms in there.", "I was bored a lot.", "A very long winter, as I said."}, 480, kKept},
    {480, 2, 4, kSpeakRight, {"Oh, it's looking at me.", "That's its hungry look.", "Duck, everyone! Duck!"}, 490, kKept},
    {490, 2, 4, kSpeakRight, {"Ducking!", "Ducking now!", "Good luck!"}, 500, false},
    {500, 3, 4, kSpeakLeft, {"Now!"}, 510, false},
    {510, 3, 4, kSpeakRight, {"It's repeating her order.", "'Take the tinkerer. Harm no", "one who stands aside.'"}, 520, kKept},
    {520, 3, 4, kSpeakRight, {"You're not standing aside.", "So it will harm you.", "I gave it very good logic."}, 530, kKept},
    {530, 3, 4, kSpeakRight, {"Sorry.", "It's very literal."}, 540, false},
    {540, 2, 4, kSpeakLeft, {"Then we're very in the way.", "Here we go!"}, 550, false},
    {550, 2, 4, kSpeakRight, {"Left knee!", "On my mark!"}, 560, kKept},
    {560, 2, 4, kSpeakRight, {"Three... two...", "one...", "Now!"}, 570, kKept},
    {590, 4, 0, kSpeakLeft, {"Well. That's my best work, scrap."}, 600, kKept},
    {600, 4, 0, kSpeakLeft, {"I'll miss it a little.", "It used to hum when it was happy."}, 610, false},
    {610, 4, 1, kSpeakRight, {"It hummed while it tried to crush us."}, 620, false},
    {620, 4, 1, kSpeakLeft, {"It hummed at everyone.", "It was a happy old thing.", "Mostly."}, 630, false},
    {630, 4, 3, kSpeakRight, {"Valka is gone."}, 640, false},
    {640, 2, 3, kSpeakLeft, {"She ran once the Brass Warden fell.", "Guards like her always come back."}, 641, kKept},
    {641, 2, 3, kSpeakLeft, {"And next time", "she'll bring something bigger.", "Quill, what else did you build?"}, 650, kKept},
    {650, 2, 3, kSpeakLeft, {"No, don't answer.", "Tell me later, not now.", "Are you hurt?", "Can you walk?"}, 660, false},
    {660, 2, 3, kSpeakRight, {"Let him catch his breath,", "Mirelle. He has earned it."}, 670, false},
    {670, 4, 3, kSpeakLeft, {"Walk? I can run. I've been", "dodging her for twenty years."}, 680, kKept},
    {680, 4, 3, kSpeakLeft, {"And the way to the throne? I know", "it. The warp halls, the ice-song", "hall, the throne at the bottom.", "I made locks for all of them."}, 690, kKept},
    {690, 4, 3, kSpeakLeft, {"Locks I made,", "I can open.", "Mostly."}, 700, false},
    {700, 4, 1, kSpeakRight, {"Then come with us, Quill.", "We need someone who knows", "the palace from the inside.", "And you need friends."}, 710, kKept},
    {710, 4, 1, kSpeakRight, {"If you'll have us, that is."}, 720, false},
    {720, 4, 1, kSpeakLeft, {"I'd like that."}, 721, kKept},
    {721, 4, 1, kSpeakLeft, {"Very much,", "actually."}, 722, false},
    {722, 4, 1, kSpeakRight, {"Then it's settled.", "Welcome, Quill."}, 730, false},
    {730, 4, 1, kSpeakLeft, {"One thing, before we go.", "Valka isn't cruel. She's loyal.", "There's a difference.", "Try to remember that."}, 740, false},
    {740, 4, 3, kSpeakRight, {"We'll remember."}, 750, false},
    {750, 2, 3, kSpeakLeft, {"Quill, do you snore?"}, 760, false},
    {760, 2, 4, kSpeakRight, {"Like a clockwork bear.", "Is that a problem?"}, 770, kKept},
    {770, 2, 4, kSpeakRight, {"The ticking is worse."}, 780, false},
    {780, 1, 4, kSpeakLeft, {"Snoring and all, you're welcome."}, 790, false},
    {790, 1, 4, kSpeakRight, {"Thank you. Truly.", "I haven't had a company", "in a very long time.", "Let's go find that throne."}, 800, false},
};

// Ten loads. Slot 3 is Valka, loaded by path here although scene 1612 shows her through roster 31.
// She joins as member 31 at the end of this scene.
constexpr GraphLoad kGraphs1816[] = {{.roster = 0}, {.roster = 1}, {.path = kValkaGuest}, {.roster = 30}, {.roster = 32}, {.roster = 20}, {.roster = 2}, {.roster = 22}, {.roster = 10}, {.roster = 9}};

// One fight and one join interrupt this chain. Page 230 is the last before the battle; 240 and 250
// are its waits, and page 260 opens the talk after the win. Page 1050 leads to 1060, which is the
// join step and not a page. Pages 261, 511, 512 and 541 stand between the tens: 510 goes to 511,
// then 512, then 520. Removing one of them means pointing the page before it to the page after it,
// or the chain would stop on a step without a page.
constexpr TalkPage kPages1816[] = {
    {0, 3, 0, kSpeakLeft, {"Halt."}, 10, kKept},
    {10, 3, 0, kSpeakLeft, {"So. The tinkerer's new friends.", "I have waited a long time."}, 20, false},
    {20, 3, 1, kSpeakRight, {"Valka."}, 30, false},
    {30, 2, 1, kSpeakLeft, {"She's alone this time.", "No brass giant.", "Just her."}, 40, false},
    {40, 2, 1, kSpeakRight, {"Let me talk to her.", "Stay behind me."}, 50, false},
    {50, 3, 1, kSpeakLeft, {"Talk, then. I'm listening.", "It's more than the Court ever did.", "I might enjoy it."}, 60, kKept},
    {60, 3, 1, kSpeakLeft, {"You broke my Brass Warden.", "You won. That changes nothing."}, 70, false},
    {70, 3, 4, kSpeakRight, {"It changes a little."}, 80, kKept},
    {80, 3, 4, kSpeakRight, {"Well. Quite a lot, actually."}, 90, false},
    {90, 1, 4, kSpeakLeft, {"What do you want, Valka?"}, 100, false},
    {100, 1, 2, kSpeakRight, {"Careful, Arden."}, 110, false},
    {110, 3, 2, kSpeakLeft, {"What I want does not matter.", "It never has."}, 120, kKept},
    {120, 3, 2, kSpeakLeft, {"The Sovereign sent me to stop you.", "If I fail again, I am nothing.", "So I will not fail."}, 130, false},
    {130, 3, 4, kSpeakRight, {"Valka, listen..."}, 140, false},
    {140, 3, 4, kSpeakLeft, {"No. I listened to you for twenty", "years in that workshop. Enough."}, 150, kKept},
    {150, 3, 4, kSpeakLeft, {"I have served the throne since", "I was a child. My mother served.", "Her mother too."}, 160, kKept},
    {160, 3, 4, kSpeakLeft, {"Every guard of the Court has", "stood where I stand. None ever", "stepped aside.", "I will not be the first."}, 170, false},
    {170, 3, 7, kSpeakRight, {"Quill was the first.", "He stepped aside.", "He's still alive."}, 180, false},
    {180, 8, 7, kSpeakLeft, {"Gorrick is right, for once.", "Loyalty is a fine thing.", "But to what?"}, 190, kKept},
    {190, 8, 7, kSpeakLeft, {"To a drowned king?"}, 200, false},
    {200, 8, 4, kSpeakRight, {"He's not wrong.", "Not even a little."}, 210, false},
    {210, 3, 4, kSpeakLeft, {"A drowned king is still a king.", "The Court endures", "because we endure."}, 220, kKept},
    {220, 3, 4, kSpeakLeft, {"Enough words.", "I came to fight, not debate.", "Draw, all of you."}, 230, kKept},
    {230, 3, 4, kSpeakLeft, {"I will stop you here,", "on the ice I have guarded", "all my life.", "Come!"}, 240, kKept},
    {260, 3, 0, kSpeakLeft, {"...Enough.", "You have beaten me."}, 261, kKept},
    {261, 3, 0, kSpeakLeft, {"Twice now.", "The Brass Warden, and now me."}, 270, false},
    {270, 3, 4, kSpeakRight, {"You're hurt.", "Sit down. Let us mend that."}, 280, kKept},
    {280, 3, 4, kSpeakRight, {"No? Fine. I'll just stand", "here, being helpful nearby."}, 290, false},
    {290, 6, 4, kSpeakLeft, {"Let them help you, Valka."}, 300, false},
    {300, 6, 7, kSpeakRight, {"Listen to the prince."}, 310, false},
    {310, 3, 7, kSpeakLeft, {"The prince.", "The one who left."}, 320, kKept},
    {320, 3, 7, kSpeakLeft, {"And I stayed. I knocked at his", "doors, and no one answered.", "They opened only to send me here."}, 330, false},
    {330, 3, 4, kSpeakRight, {"She's thinking.", "I can see the gears turning."}, 340, kKept},
    {340, 3, 4, kSpeakRight, {"That's my job, not yours,", "Valka. But you're close."}, 350, kKept},
    {350, 3, 4, kSpeakRight, {"Keep thinking.", "It looks good on you."}, 360, false},
    {360, 3, 4, kSpeakLeft, {"Be quiet."}, 370, kKept},
    {370, 3, 4, kSpeakLeft, {"When the Court sank, the guard", "sank with it. We kept watch", "over water and bones."}, 380, kKept},
    {380, 3, 4, kSpeakLeft, {"Over nothing.", "For nothing."}, 390, false},
    {390, 3, 5, kSpeakRight, {"Not for nothing! For Pip!"}, 400, false},
    {400, 1, 5, kSpeakLeft, {"Who said that?", "Something small is glowing there."}, 410, kKept},
    {410, 1, 5, kSpeakLeft, {"It's been behind us since the tiles."}, 420, false},
    {420, 1, 2, kSpeakRight, {"I think it tugged us the right", "way when the tiles had us lost."}, 430, kKept},
    {430, 1, 2, kSpeakRight, {"And look at Quill's face.", "He knows it. A spring, Quill?", "Out of some great clock?"}, 440, false},
    {440, 9, 2, kSpeakLeft, {"The throne's clock, by the look", "of him. If its spring is loose,", "the king's time is running out.", "That's why he sent you, Valka."}, 450, false},
    {450, 9, 4, kSpeakRight, {"Exactly so. That's Pip."}, 460, false},
    {460, 5, 4, kSpeakLeft, {"The clock! The big clock!", "It's running down!"}, 470, false},
    {470, 5, 3, kSpeakRight, {"Then the sprite is the spring.", "The throne holds back the sea", "with stolen time. With its spring", "loose, the clock fails."}, 480, false},
    {480, 6, 3, kSpeakLeft, {"And the town above", "drowns with it."}, 490, false},
    {490, 6, 7, kSpeakRight, {"Unless we end it first.", "Before the clock does."}, 500, false},
    {500, 5, 7, kSpeakLeft, {"Pip wants to help!", "Pip's tired of being a spring."}, 510, false},
    {510, 5, 3, kSpeakRight, {"The sprite speaks true.", "I heard the throne room", "ticking slower each night."}, 511, false},
    {511, 8, 3, kSpeakLeft, {"Then you knew."}, 512, false},
    {512, 8, 4, kSpeakRight, {"She knew."}, 520, false},
    {520, 1, 4, kSpeakLeft, {"Valka, come with us.", "Not as a prisoner.", "As one of us."}, 530, false},
    {530, 1, 5, kSpeakRight, {"Yes! Yes!", "Valka comes too!", "Pip says so!"}, 540, kKept},
    {540, 1, 5, kSpeakRight, {"But Valka chooses.", "Pip knows that. Pip waits."}, 541, kKept},
    {541, 1, 5, kSpeakRight, {"Sorry.", "Pip is excited.", "Pip is always excited.", "It's the springs."}, 550, false},
    {550, 10, 5, kSpeakLeft, {"Ha! I like this sprite.", "It talks more than I do."}, 560, false},
    {560, 10, 5, kSpeakRight, {"Pip talks more than anyone!", "Pip has stored up", "a hundred years of talk!", "Ask anything!"}, 570, kKept},
    {570, 10, 5, kSpeakRight, {"Not now, though.", "Now is for Valka.", "Ask Pip later."}, 580, kKept},
    {580, 10, 5, kSpeakRight, {"Later, then.", "Pip will hold you to it.", "Pip holds everyone", "to everything."}, 590, false},
    {590, 6, 5, kSpeakLeft, {"Valka. I know what the guard", "means to you. It meant that", "to me once too."}, 600, false},
    {600, 6, 8, kSpeakRight, {"The guard was never the Court.", "The Court was the people.", "They sleep in the water now,", "while he sits dry on his throne."}, 610, false},
    {610, 3, 8, kSpeakLeft, {"You speak of the Court", "as if you were there,", "old man."}, 620, kKept},
    {620, 3, 8, kSpeakLeft, {"...Were you?"}, 630, false},
    {630, 3, 5, kSpeakRight, {"Halvard is old!", "Older than Pip's gears!", "Pip remembers his hair", "when it was brown!"}, 640, kKept},
    {640, 3, 5, kSpeakRight, {"Pip remembers everything.", "That is what springs do.", "They hold."}, 650, kKept},
    {650, 3, 5, kSpeakRight, {"And Pip remembers Valka too.", "A little girl with a big spear", "who said she'd guard the throne", "forever."}, 660, kKept},
    {660, 3, 5, kSpeakRight, {"Forever is a long time.", "Even for a spring.", "Even for a guard.", "Let it end, Valka."}, 670, kKept},
    {670, 3, 5, kSpeakRight, {"Pip wants it to end.", "Pip wants to see", "the sun."}, 680, false},
    {680, 3, 5, kSpeakLeft, {"...So do I.", "I never told anyone.", "I have never seen it.", "Not once."}, 690, false},
    {690, 3, 9, kSpeakRight, {"Then come and see it.", "The light is terrible.", "You'll hate it."}, 700, false},
    {700, 3, 9, kSpeakLeft, {"Terrible? You have never", "lived without the sun. I have", "lived without it all my life."}, 710, kKept},
    {710, 3, 9, kSpeakLeft, {"Hate it... perhaps."}, 720, kKept},
    {720, 3, 9, kSpeakLeft, {"...Ha.", "Maybe I will.", "But I should like to see it,", "once, before I decide."}, 730, kKept},
    {730, 3, 9, kSpeakLeft, {"Very well.", "I stand down.", "The Court has no more", "claim on me."}, 740, false},
    {740, 3, 4, kSpeakRight, {"Welcome home. Sort of."}, 750, false},
    {750, 2, 4, kSpeakLeft, {"Then we're one more.", "And one less enemy", "on the road to the throne."}, 760, false},
    {760, 2, 4, kSpeakRight, {"And one small friend besides!"}, 770, false},
    {770, 3, 4, kSpeakLeft, {"The sprite does not fight.", "It only talks."}, 780, false},
    {780, 3, 2, kSpeakRight, {"Pip could fight,", "if Pip wanted."}, 790, kKept},
    {790, 3, 2, kSpeakRight, {"But Pip doesn't want to.", "Pip likes watching.", "Watching is safer.", "Pip is very old."}, 800, kKept},
    {800, 3, 2, kSpeakRight, {"Very old and very small.", "And very sure of itself.", "Like a certain tinkerer", "I know."}, 810, false},
    {810, 8, 2, kSpeakLeft, {"Hm."}, 820, false},
    {820, 8, 4, kSpeakRight, {"Don't look at me like that."}, 830, false},
    {830, 3, 4, kSpeakLeft, {"I will walk with you", "to the throne."}, 840, kKept},
    {840, 3, 4, kSpeakLeft, {"But know this: I will not", "strike the Sovereign. I swore.", "I will guard your backs.", "That is all I can give."}, 850, false},
    {850, 3, 1, kSpeakRight, {"It's enough.", "It's more than enough."}, 860, false},
    {860, 3, 1, kSpeakLeft, {"Good."}, 870, false},
    {870, 3, 2, kSpeakRight, {"Then welcome, Valka.", "Mind Quill's clocks."}, 880, false},
    {880, 1, 2, kSpeakLeft, {"Stairs down are just south.", "Nineteen, then twenty.", "Then the throne.", "Then home."}, 890, false},
    {890, 1, 3, kSpeakRight, {"Home.", "Your town.", "Under the sun.", "It must be strange."}, 900, false},
    {900, 1, 3, kSpeakLeft, {"It's loud."}, 910, false},
    {910, 1, 2, kSpeakRight, {"It's wonderful."}, 920, false},
    {920, 3, 2, kSpeakLeft, {"Then I will see it", "with my own eyes."}, 930, false},
    {930, 3, 1, kSpeakRight, {"You will.", "I promise.", "All of us."}, 940, false},
    {940, 2, 1, kSpeakLeft, {"Arden doesn't promise lightly.", "When he does, he keeps it."}, 950, false},
    {950, 2, 3, kSpeakRight, {"I believe you.", "Strangely.", "I believe all of you."}, 960, false},
    {960, 6, 3, kSpeakLeft, {"Then we go.", "To my father."}, 970, false},
    {970, 6, 10, kSpeakRight, {"To the king!", "Ha!", "To the old drowned king!"}, 980, false},
    {980, 5, 10, kSpeakLeft, {"Pip leads!", "Follow Pip!"}, 990, false},
    {990, 5, 7, kSpeakRight, {"Nobody follow Pip.", "Pip walks into walls."}, 1000, false},
    {1000, 4, 7, kSpeakLeft, {"I'll lead.", "I know these stairs."}, 1010, kKept},
    {1010, 4, 7, kSpeakLeft, {"Valka, one thing.", "The Brass Warden's left knee.", "You knew, didn't you?"}, 1020, false},
    {1020, 4, 3, kSpeakRight, {"I knew."}, 1030, kKept},
    {1030, 4, 3, kSpeakRight, {"I knew, and I did not tell", "it to turn aside.", "I think I wanted you to win."}, 1040, kKept},
    {1040, 4, 3, kSpeakRight, {"Do not read too much into it.", "I was tired of that knee", "squeaking. That is all.", "...Mostly."}, 1050, kKept},
    {1050, 4, 3, kSpeakRight, {"And stop smiling, tinkerer.", "It does not suit you.", "Let's go."}, 1060, false},
};

// Twenty-one loads, and the numbers in the last four file names match their slots, 18 to 21. The
// portraits fill 1 to 17, with the Sovereign in 5, Nerys in 6 and Thorne in 17. One load added
// among the portraits would shift those pictures off the numbers in their names, along with the
// slots in the pages below.
constexpr GraphLoad kGraphs2019[] = {{.roster = 0}, {.roster = 1}, {.roster = 30}, {.roster = 32}, {.path = kSovereign}, {.path = kGuest}, {.roster = 4}, {.roster = 22}, {.roster = 10}, {.roster = 20}, {.roster = 7}, {.roster = 9}, {.roster = 21}, {.roster = 5}, {.roster = 2}, {.roster = 3}, {.roster = 33}, {.path = "img/Event_EV2019_Graph18.png"}, {.path = "img/Event_EV2019_Graph19.png"}, {.path = "img/Event_EV2019_Graph20.png"}, {.path = "img/Event_EV2019_Graph21.png"}};

// The talk breaks after page 390 and resumes at 420, leaving 400 and 410 for the fight with the
// king. Later links also skip steps: page 900 goes to 920 and page 950 to 1010, so don't take the
// next step to be ten higher. Page 1040 repeats the words of 1030 with slot 0 on the left: the
// text stays while Pip's portrait goes, and page 1050 then says that it went into the clock. Those
// two pages must be edited together or the text would change as Pip leaves.
constexpr TalkPage kPages2019[] = {
    {0, 3, 0, kSpeakLeft, {"This is it. The throne room."}, 10, false},
    {10, 3, 7, kSpeakRight, {"The water is standing still", "above us, like a held breath."}, 20, false},
    {20, 6, 7, kSpeakLeft, {"He holds it there.", "Every drop of the old sea,", "held up by stolen time."}, 30, false},
    {30, 6, 8, kSpeakRight, {"I feel it in my bones.", "The cold of a hundred years,", "waiting to fall."}, 40, false},
    {40, 1, 8, kSpeakLeft, {"Where is he?"}, 50, false},
    {50, 1, 9, kSpeakRight, {"There. On the throne.", "He hasn't moved.", "I don't think he can."}, 60, false},
    {60, 3, 9, kSpeakLeft, {"He's listening.", "He's been listening all along."}, 70, false},
    {70, 3, 5, kSpeakRight, {"You have come far, little lights."}, 80, false},
    {80, 4, 5, kSpeakLeft, {"Pip is not afraid of you, old king!"}, 90, false},
    {90, 4, 2, kSpeakRight, {"Pip, get behind me.", "Now.", "Please."}, 100, false},
    {100, 10, 2, kSpeakLeft, {"Father."}, 110, kKept},
    {110, 10, 2, kSpeakLeft, {"I see the Court in your face.", "I see my mother's eyes", "drowned in yours. Stop this."}, 120, false},
    {120, 10, 3, kSpeakRight, {"Listen to your son."}, 130, false},
    {130, 5, 3, kSpeakLeft, {"My son left the Court.", "He has no voice here."}, 140, false},
    {140, 5, 4, kSpeakRight, {"Pip ran away! Pip is", "not your spring any more!"}, 150, false},
    {150, 5, 4, kSpeakLeft, {"The clock winds down.", "I need my spring wound tight.", "Come home, and all is well."}, 160, kKept},
    {160, 5, 4, kSpeakLeft, {"The Court will rise again.", "The water will fall on the town", "and the sun will be ours."}, 170, false},
    {170, 5, 4, kSpeakRight, {"Pip doesn't want to be wound!", "Pip wants the sky up there!", "Pip wants to stay with them!"}, 180, false},
    {180, 3, 4, kSpeakLeft, {"You built a clock out of a", "living thing. You held up a sea", "with it. That's not a kingdom."}, 190, false},
    {190, 3, 4, kSpeakRight, {"It's a prison.", "And Pip is breaking out!"}, 200, false},
    {200, 1, 4, kSpeakLeft, {"Pip, stay close to Quill.", "Whatever happens."}, 210, false},
    {210, 1, 2, kSpeakRight, {"We came down thirty...", "no, twenty fathoms for this.", "Let's finish it."}, 220, false},
    {220, 6, 2, kSpeakLeft, {"Sovereign.", "Do you remember me?"}, 230, kKept},
    {230, 6, 2, kSpeakLeft, {"I was a girl of your Court.", "You drowned me with the rest."}, 240, false},
    {240, 6, 3, kSpeakRight, {"He may not remember, Nerys.", "I do. Every song you", "ever sang in these halls."}, 250, false},
    {250, 11, 3, kSpeakLeft, {"The Gate watch stands with them.", "By the Gate, and by my shield,", "you will not pass us."}, 260, false},
    {260, 11, 14, kSpeakRight, {"And Kestrel. I don't talk much.", "I don't need to.", "My blade talks."}, 270, false},
    {270, 12, 14, kSpeakLeft, {"Ha! And Dorran the Unbroken!", "Save some king for me!"}, 280, false},
    {280, 12, 13, kSpeakRight, {"Wren! Alchemist! I brought", "everything that explodes,", "and a few things that might.", "Don't ask which."}, 290, false},
    {290, 9, 13, kSpeakLeft, {"The hexes are ready.", "Say the word, Arden.", "I've waited all the way down."}, 300, false},
    {300, 9, 8, kSpeakRight, {"I've seen this throne before.", "In the frost, long ago.", "It was empty then.", "I liked it better."}, 310, false},
    {310, 15, 8, kSpeakLeft, {"My curse got heavier on the", "way down. Good. I'll need it.", "Let's see how a king", "likes a spear."}, 320, false},
    {320, 15, 16, kSpeakRight, {"And I've a clock charm too!", "Let's see whose time", "runs out first,", "Your Drowned Majesty."}, 330, false},
    {330, 7, 16, kSpeakLeft, {"Every book I ever read", "ended with a king.", "Let's write a better one."}, 340, false},
    {340, 7, 6, kSpeakRight, {"Then write it, scholar.", "I'll watch.", "I always have."}, 350, false},
    {350, 3, 6, kSpeakLeft, {"I know every lock in this", "room. The doors are open.", "Nobody runs. Nobody hides."}, 360, kKept},
    {360, 3, 6, kSpeakLeft, {"Well. Nobody but me.", "But I'll stay this time."}, 370, false},
    {370, 3, 2, kSpeakRight, {"Arden.", "Whatever happens now,", "I'm glad it was you.", "Let's go."}, 380, false},
    {380, 1, 2, kSpeakLeft, {"Everyone, together!", "This ends today!"}, 390, false},
    {390, 1, 5, kSpeakRight, {"Come then, little lights.", "Drown with my Court."}, 400, kKept},
    {420, 1, 0, kSpeakLeft, {"It's over. He's gone."}, 430, false},
    {430, 1, 6, kSpeakRight, {"The sea still stands.", "The clock is not yet stopped."}, 440, false},
    {440, 4, 6, kSpeakLeft, {"Pip feels it."}, 450, false},
    {450, 4, 17, kSpeakRight, {"The clock runs without him now."}, 460, false},
    {460, 4, 17, kSpeakLeft, {"You! Pip knows you.", "Tell them who you are."}, 470, false},
    {470, 4, 17, kSpeakRight, {"Thorne. His blade."}, 480, kKept},
    {480, 4, 17, kSpeakRight, {"I served him for a hundred", "years. I never once said no."}, 490, kKept},
    {490, 4, 17, kSpeakRight, {"I should have."}, 500, false},
    {500, 4, 17, kSpeakLeft, {"Pip remembers your hands."}, 510, kKept},
    {510, 4, 17, kSpeakLeft, {"You were the one who wound Pip.", "Every night."}, 520, kKept},
    {520, 4, 17, kSpeakLeft, {"Every night, and Pip cried.", "And every night you said sorry.", "Pip heard."}, 530, false},
    {530, 4, 17, kSpeakRight, {"I said sorry to a spring.", "And then I wound it tighter.", "That is what I was."}, 540, kKept},
    {540, 4, 17, kSpeakRight, {"The clock will fail now.", "The sea will fall."}, 550, kKept},
    {550, 4, 17, kSpeakRight, {"The palace goes first,", "then the streets above,", "then the town under the sun."}, 560, kKept},
    {560, 4, 17, kSpeakRight, {"Unless someone holds it.", "One spring. One clock.", "One last winding.", "Pip knows."}, 570, false},
    {570, 3, 17, kSpeakLeft, {"No. No, no, no.", "Pip, don't you dare.", "I forbid it."}, 580, false},
    {580, 3, 17, kSpeakRight, {"You can't forbid a clock,", "tinkerer."}, 590, kKept},
    {590, 3, 17, kSpeakRight, {"You of all men know that.", "You built half of them."}, 600, false},
    {600, 4, 17, kSpeakLeft, {"Quill! Don't be sad!", "Pip is only a spring.", "Springs unwind."}, 610, false},
    {610, 4, 3, kSpeakRight, {"That's not what a spring is", "for! Springs are for making", "things go! For going!"}, 620, false},
    {620, 17, 3, kSpeakLeft, {"Listen."}, 630, false},
    {630, 17, 3, kSpeakRight, {"I can hold the clock a while.", "Long enough for you to run."}, 640, kKept},
    {640, 17, 3, kSpeakRight, {"I built half its gears.", "I know its teeth.", "Let me be the one."}, 650, false},
    {650, 17, 3, kSpeakLeft, {"You'd stay?", "In the dark?"}, 660, false},
    {660, 17, 3, kSpeakRight, {"I've been in the dark a long", "time. It's familiar."}, 670, kKept},
    {670, 17, 3, kSpeakRight, {"Take the sprite.", "Go up the stairs.", "Show it the sun.", "Let one thing go right."}, 680, kKept},
    {680, 17, 3, kSpeakRight, {"Go."}, 690, false},
    {690, 17, 3, kSpeakLeft, {"You'll drown down here.", "Alone, in the dark."}, 700, false},
    {700, 17, 3, kSpeakRight, {"Maybe."}, 710, false},
    {710, 17, 3, kSpeakLeft, {"That's not good enough!", "Not after everything."}, 720, false},
    {720, 17, 3, kSpeakRight, {"It's what I have."}, 730, kKept},
    {730, 17, 3, kSpeakRight, {"Go, Thorne.", "Take the sprite and go."}, 740, false},
    {740, 17, 3, kSpeakLeft, {"Pip can't leave the clock", "if nobody holds it."}, 750, kKept},
    {750, 17, 3, kSpeakLeft, {"Then we hold it together.", "All three of us."}, 760, false},
    {760, 17, 3, kSpeakRight, {"You're as stubborn as he was,", "you know that?"}, 770, false},
    {770, 17, 3, kSpeakLeft, {"Worse."}, 780, kKept},
    {780, 17, 3, kSpeakLeft, {"Much worse."}, 790, false},
    {790, 17, 4, kSpeakRight, {"Pip has an idea!"}, 800, kKept},
    {800, 17, 4, kSpeakRight, {"A good one!", "A very good one!"}, 810, false},
    {810, 3, 4, kSpeakLeft, {"Pip, wait!"}, 820, kKept},
    {820, 3, 4, kSpeakLeft, {"Pip!"}, 830, false},
    {830, 3, 4, kSpeakRight, {"Pip is fine!", "Pip only borrowed a minute."}, 840, false},
    {840, 3, 4, kSpeakLeft, {"A minute?", "Of what?"}, 850, kKept},
    {850, 3, 4, kSpeakLeft, {"Wait. The clock's time?", "Everyone's time? You stopped", "the sea for one whole minute", "so we could talk?"}, 860, false},
    {860, 3, 4, kSpeakRight, {"Yes! One whole minute!", "Pip borrowed it."}, 870, kKept},
    {870, 3, 4, kSpeakRight, {"Now Pip gives the rest back.", "A little at a time.", "Slowly, so nothing falls."}, 880, kKept},
    {880, 3, 4, kSpeakRight, {"Pip is smart."}, 890, false},
    {890, 3, 4, kSpeakLeft, {"Pip's the smartest spring", "I ever met."}, 900, false},
    {900, 3, 4, kSpeakRight, {"Pip knows.", "Pip always knows."}, 920, false},
    {920, 1, 4, kSpeakLeft, {"Pip, will you come with us?", "When the sea is down?"}, 930, false},
    {930, 1, 2, kSpeakRight, {"Pip, please.", "Come up to the town.", "There's so much sun."}, 940, false},
    {940, 4, 2, kSpeakLeft, {"Pip will try."}, 950, false},
    {950, 4, 2, kSpeakRight, {"Promise me, Pip."}, 1010, false},
    {1010, 4, 2, kSpeakLeft, {"Mirelle. Listen.", "Pip has to go inside the clock", "for a while."}, 1020, kKept},
    {1020, 4, 2, kSpeakLeft, {"To let the sea down gently.", "If Pip rushes, the town drowns.", "If Pip is slow, everyone lives.", "Pip will be slow."}, 1030, kKept},
    {1030, 4, 2, kSpeakLeft, {"Pip will find you after.", "If the clock lets Pip.", "Don't cry, Mirelle.", "Pip hates it when you cry."}, 1040, kKept},
    {1040, 0, 2, kSpeakLeft, {"Pip will find you after.", "If the clock lets Pip.", "Don't cry, Mirelle.", "Pip hates it when you cry."}, 1050, false},
    {1050, 0, 3, kSpeakRight, {"It's gone into the clock."}, 1060, false},
    {1060, 2, 3, kSpeakLeft, {"Pip..."}, 1070, false},
    {1070, 2, 6, kSpeakRight, {"The water is sinking.", "Slowly. So slowly.", "The sprite kept its word."}, 1080, false},
    {1080, 7, 6, kSpeakLeft, {"The old sea is going back", "to where it came from.", "The Court is truly over."}, 1090, false},
    {1090, 7, 15, kSpeakRight, {"So that's it?", "We won?", "No trumpets?", "No gold?"}, 1100, false},
    {1100, 1, 15, kSpeakLeft, {"We're alive.", "The town's alive.", "That's the gold."}, 1110, false},
    {1110, 1, 2, kSpeakRight, {"Arden...", "Will we ever see Pip again?"}, 1120, false},
    {1120, 1, 2, kSpeakLeft, {"I hope so.", "I miss Pip already."}, 1130, false},
    {1130, 1, 15, kSpeakRight, {"Sentimental lot.", "The pair of you."}, 1140, false},
    {1140, 1, 15, kSpeakLeft, {"Gorrick, you're crying.", "Your face is all wet.", "Don't deny it."}, 1150, false},
    {1150, 1, 15, kSpeakRight, {"It's the dust.", "Old palaces are dusty.", "Very dusty.", "Shut up."}, 1160, false},
    {1160, 6, 15, kSpeakLeft, {"Thank you."}, 1170, kKept},
    {1170, 6, 15, kSpeakLeft, {"I waited a hundred years.", "For someone to come down.", "For someone to end it."}, 1180, kKept},
    {1180, 6, 15, kSpeakLeft, {"You did. All of you.", "The Court can sleep now.", "So can I."}, 1190, false},
    {1190, 6, 3, kSpeakRight, {"Nerys, don't go yet."}, 1200, false},
    {1200, 6, 3, kSpeakLeft, {"Quill. You made the locks.", "And you opened them again."}, 1210, kKept},
    {1210, 6, 3, kSpeakLeft, {"That is a rare thing.", "Most people only build.", "Most only break.", "You did both. Be proud."}, 1220, kKept},
    {1220, 6, 3, kSpeakLeft, {"Look after Quill for me,", "Mirelle.", "He'll need it."}, 1230, false},
    {1230, 6, 3, kSpeakRight, {"I'll manage.", "I always do.", "Somehow."}, 1240, false},
    {1240, 6, 3, kSpeakLeft, {"The stairs up are open.", "Every one, all the way", "to the sun."}, 1250, false},
    {1250, 6, 2, kSpeakRight, {"Come with us, Nerys.", "Just to the top of the stairs.", "Just to see the sun."}, 1260, false},
    {1260, 1, 2, kSpeakLeft, {"She can't, Mirelle.", "This was always her home."}, 1270, false},
    {1270, 1, 10, kSpeakRight, {"Farewell, Father.", "And farewell, Court."}, 1280, false},
    {1280, 15, 10, kSpeakLeft, {"Come on, prince.", "Let's go see the sun."}, 1290, false},
    {1290, 15, 16, kSpeakRight, {"Last one to the town", "buys the drinks!"}, 1300, false},
    {1300, 3, 16, kSpeakLeft, {"Hah! That's Gorrick.", "It's always Gorrick."}, 1310, false},
    {1310, 3, 6, kSpeakRight, {"Goodbye, lantern-bearer. Goodbye,", "all of you. I will sleep well now."}, 1320, kKept},
    {1320, 3, 6, kSpeakRight, {"One last thing: the Court", "did not begin with the king."}, 1330, false},
    {1330, 2, 6, kSpeakLeft, {"Arden, look.", "The water.", "It's catching the light."}, 1340, false},
    {1340, 2, 6, kSpeakRight, {"The light from above.", "The real sun."}, 1350, false},
    {1350, 2, 6, kSpeakLeft, {"Arden.", "Let's go home."}, 1360, false},
    {1360, 2, 1, kSpeakRight, {"Let's go home.", "Together."}, 1370, kKept},
};

// Seventeen loads, since many of the members comment on the one fight they were part of. The order
// roughly follows their first line: Oriel is slot 3, the guest portrait slot 13 and Quill, who
// speaks late, slot 17.
constexpr GraphLoad kGraphs2037[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}, {.roster = 5}, {.roster = 7}, {.roster = 9}, {.roster = 11}, {.roster = 10}, {.roster = 17}, {.roster = 19}, {.roster = 23}, {.roster = 22}, {.path = kGuest}, {.roster = 29}, {.roster = 26}, {.roster = 25}, {.roster = 30}};

// Short talks lie between the fights of kFights2037. A talk's last page is the step a fight hangs
// on: page 70 starts the first one and leads to 80, which has no page, and the next talk opens at
// 100. The talk for a fight must come before that fight's step, or the party would speak of the
// wrong foe. After the last fight, at 1480, the pages go on at 1510. Page 1540 finds the crown and
// leads to 1550, again without a page, and the talk closes from 1580 to 1610.
constexpr TalkPage kPages2037[] = {
    {0, 2, 0, kSpeakLeft, {"Arden, the floor here glows.", "It's a mirror of some kind."}, 10, false},
    {10, 2, 1, kSpeakRight, {"A memory pool."}, 20, false},
    {20, 3, 1, kSpeakLeft, {"The Court kept its battles here,", "caught in the water.", "Every fight ever fought below."}, 30, kKept},
    {30, 3, 1, kSpeakLeft, {"Step in, and the pool", "plays them back."}, 40, false},
    {40, 3, 1, kSpeakRight, {"Every fight?", "Ours too?"}, 50, false},
    {50, 2, 1, kSpeakLeft, {"Ours most of all.", "We gave it plenty."}, 60, false},
    {60, 2, 3, kSpeakRight, {"Look, the first one rises.", "The Well Witch, by the old lift,", "where we met Hale.", "One at a time. Ready?"}, 70, false},
    {70, 1, 3, kSpeakLeft, {"Ready. This time she feeds", "on no one."}, 80, kKept},
    {100, 2, 0, kSpeakLeft, {"A shell like a wall... the", "Rockclaw Matriarch!"}, 110, false},
    {110, 2, 1, kSpeakRight, {"Kestrel's crab mother.", "Mind the shell; it turns spears.", "Strike where it joins."}, 120, false},
    {120, 3, 1, kSpeakLeft, {"The pool stirs again.", "Here she comes."}, 130, kKept},
    {150, 2, 0, kSpeakLeft, {"It's coiling out of a shaft...", "The Shaft Wyrm of the Drift!"}, 160, false},
    {160, 2, 4, kSpeakRight, {"I remember. The blight woke it.", "Sigrun stood guard over its shaft."}, 170, false},
    {170, 1, 4, kSpeakLeft, {"Then keep it off the shaft!"}, 180, false},
    {180, 1, 2, kSpeakRight, {"Watch the tail, Kestrel."}, 190, false},
    {190, 4, 2, kSpeakLeft, {"I always do.", "Let's go, then."}, 200, kKept},
    {220, 1, 0, kSpeakLeft, {"The Quarry Golem, and the", "Tide Priest riding its palm!"}, 230, false},
    {230, 1, 5, kSpeakRight, {"The pair that pinned Dorran", "beneath the rubble. Form up,", "shields to the front."}, 240, false},
    {240, 2, 5, kSpeakLeft, {"Knock the priest off its perch!"}, 250, kKept},
    {270, 1, 0, kSpeakLeft, {"A bell, tolling under water...", "The Bell Wraith of the chapel!"}, 280, false},
    {280, 1, 2, kSpeakRight, {"Every ring raises more. Hurry!"}, 290, false},
    {290, 6, 2, kSpeakLeft, {"Ha! Let it ring! I'm loud", "enough to drown it out!"}, 300, kKept},
    {320, 7, 0, kSpeakLeft, {"Stars keep us. Such heat...", "The Kiln Salamander wakes."}, 330, false},
    {330, 7, 2, kSpeakRight, {"The fourth fathom's sigil keeper.", "Mind your eyebrows, everyone!"}, 340, false},
    {340, 1, 2, kSpeakLeft, {"Here it comes."}, 350, kKept},
    {370, 2, 0, kSpeakLeft, {"Singing... it's the drowned crew!", "Captain, chanter, mender, guard."}, 380, false},
    {380, 2, 1, kSpeakRight, {"All four at once, like before."}, 390, kKept},
    {410, 1, 0, kSpeakLeft, {"That song... the second Moonwell", "Siren, with her coral sentinels."}, 420, false},
    {420, 1, 2, kSpeakRight, {"The sister from the sixth fathom.", "She sang the whole fight.", "I still hum it sometimes.", "Don't tell Tess."}, 430, false},
    {430, 8, 2, kSpeakLeft, {"Good. I never liked the tune."}, 440, kKept},
    {460, 2, 0, kSpeakLeft, {"The coral floor is rising!", "Bram's Colossus, back for more."}, 470, kKept},
    {490, 3, 0, kSpeakLeft, {"A spellblade, come for her", "seven shards. Tamsin, the", "day she tested us."}, 500, false},
    {500, 3, 1, kSpeakRight, {"Then we win them again."}, 510, kKept},
    {530, 9, 0, kSpeakLeft, {"Well, well. That shield, that", "silence. It's Hollis,", "before he was ours."}, 540, false},
    {540, 9, 5, kSpeakRight, {"His test. Break his guard."}, 550, false},
    {550, 9, 5, kSpeakLeft, {"We only cracked it last time."}, 560, false},
    {560, 9, 5, kSpeakRight, {"The first crack in a hundred years."}, 570, false},
    {570, 9, 5, kSpeakLeft, {"Then let's make it two."}, 580, kKept},
    {600, 2, 0, kSpeakLeft, {"That sword... it's Caspian!", "The Court's custom, once more.", "Halfway there, I think.", "Everyone still standing?"}, 610, false},
    {610, 2, 10, kSpeakRight, {"Strike. He would want it."}, 620, kKept},
    {640, 2, 0, kSpeakLeft, {"Fists up! It's Juno!"}, 650, false},
    {650, 2, 1, kSpeakRight, {"All of us at once, she said."}, 660, false},
    {660, 2, 1, kSpeakLeft, {"And she loved every minute.", "Let's give her another."}, 670, kKept},
    {690, 11, 0, kSpeakLeft, {"A fountain? Oh, with a guard!", "And the carvings are moving!"}, 700, false},
    {700, 11, 2, kSpeakRight, {"The old guard of the square,", "with its maiden and gargoyle."}, 710, false},
    {710, 1, 2, kSpeakLeft, {"Strike the joints, Halvard said.", "The knees are weakest."}, 720, false},
    {720, 1, 2, kSpeakRight, {"And keep Wren's soup away", "from the fountain."}, 730, false},
    {730, 11, 2, kSpeakLeft, {"Knees! Got it!"}, 740, kKept},
    {760, 12, 0, kSpeakLeft, {"The Archivist of Circles.", "It kept a sigil in the west", "of the fourteenth fathom.", "Patient, like all old keepers."}, 770, false},
    {770, 12, 13, kSpeakRight, {"The pool keeps my voice, as it", "keeps your fights: a memory only."}, 780, false},
    {780, 1, 13, kSpeakLeft, {"A memory, then, like the rest.", "Let's close the Archivist's book."}, 790, kKept},
    {810, 2, 0, kSpeakLeft, {"Thunder! The Storm Regent!"}, 820, false},
    {820, 2, 1, kSpeakRight, {"The eastern sigil's keeper.", "Stay low, and strike together."}, 830, kKept},
    {850, 2, 0, kSpeakLeft, {"Chains of light, and faces...", "The binding that held Seraphine."}, 860, false},
    {860, 2, 3, kSpeakRight, {"Don't look at the faces.", "Look at the chains."}, 870, kKept},
    {890, 14, 0, kSpeakLeft, {"Thunder over a fountain.", "Sabine, the storm-fire mage,", "testing all who come.", "Impatient as a summer storm."}, 900, false},
    {900, 14, 1, kSpeakRight, {"We stood her storm once.", "We'll stand it again."}, 910, kKept},
    {930, 2, 0, kSpeakLeft, {"No more borrowed faces now.", "The binding itself, unmasked."}, 940, false},
    {940, 2, 3, kSpeakRight, {"The thing that hid in Osric.", "It's bigger in memory."}, 950, false},
    {950, 1, 3, kSpeakLeft, {"Memory lies.", "It makes old foes bigger", "and old friends smaller.", "Let's prove it wrong."}, 960, kKept},
    {1000, 1, 0, kSpeakLeft, {"The guardian of the fifteenth", "fathom's sigil. The Circle", "Ward's own keeper."}, 1010, false},
    {1010, 1, 15, kSpeakRight, {"Forgive us. We must pass."}, 1020, kKept},
    {1040, 2, 0, kSpeakLeft, {"The other guardian of fifteen.", "Its sigil sealed sixteen's circles."}, 1050, false},
    {1050, 2, 1, kSpeakRight, {"We broke that sigil once already."}, 1060, kKept},
    {1080, 2, 0, kSpeakLeft, {"Heavy footsteps, pacing...", "It's Ragna, in the west hall,", "laughing before the first blow!"}, 1090, false},
    {1090, 2, 13, kSpeakRight, {"She sought a sister in the deep,", "and found you instead.", "Answer her once more."}, 1100, kKept},
    {1120, 16, 0, kSpeakLeft, {"Ha! A brass giant, ticking!", "The Brass Warden! Look at", "the size of it!"}, 1130, false},
    {1130, 16, 2, kSpeakRight, {"Quill's own work. Aim for", "the left knee, Ragna.", "It squeaks.", "And don't set the pool on fire."}, 1140, kKept},
    {1160, 17, 0, kSpeakLeft, {"Oh dear. Valka, on her ice.", "The day she stood alone", "against all of us.", "She hits harder in memory."}, 1170, false},
    {1170, 17, 3, kSpeakRight, {"She's one of us now.", "This is only her memory.", "Don't hold back."}, 1180, kKept},
    {1200, 1, 0, kSpeakLeft, {"The four guards of the stair.", "The sigils of the nineteenth."}, 1210, false},
    {1210, 1, 2, kSpeakRight, {"Tides, embers, frost and stars.", "Each held a corner of nineteen.", "One at a time, then.", "Stay together."}, 1220, false},
    {1220, 13, 2, kSpeakLeft, {"The guard of tides rises.", "I watched you win them all."}, 1230, kKept},
    {1250, 17, 0, kSpeakLeft, {"Tides done. Now the ember", "guard. Hot, hot, hot."}, 1260, false},
    {1260, 17, 2, kSpeakRight, {"It singed my sleeve last time.", "I'm keeping my distance."}, 1270, false},
    {1270, 1, 2, kSpeakLeft, {"Keep moving, everyone.", "Don't let it corner you."}, 1280, kKept},
    {1300, 1, 0, kSpeakLeft, {"The frost guard next.", "Stay warm, everyone."}, 1310, false},
    {1310, 1, 2, kSpeakRight, {"Frost. I remember the", "sound its ice made."}, 1320, kKept},
    {1320, 1, 2, kSpeakRight, {"Like glass breaking.", "Over and over."}, 1330, false},
    {1330, 1, 2, kSpeakLeft, {"Break it first."}, 1340, kKept},
    {1360, 1, 0, kSpeakLeft, {"And the stars last.", "The hardest of the four."}, 1370, false},
    {1370, 1, 2, kSpeakRight, {"The star guard. The last", "sigil on the stair.", "Then only one is left."}, 1380, false},
    {1380, 13, 2, kSpeakLeft, {"It held out longest of the four.", "It fell all the same."}, 1390, false},
    {1390, 13, 2, kSpeakRight, {"Here it comes!"}, 1400, kKept},
    {1420, 13, 0, kSpeakLeft, {"The pool keeps one thing deepest.", "The king who drowned us all."}, 1430, false},
    {1430, 13, 1, kSpeakRight, {"Only his memory.", "Still. Be careful."}, 1440, false},
    {1440, 2, 1, kSpeakLeft, {"Even his memory is cold.", "I can feel it from here."}, 1450, false},
    {1450, 2, 3, kSpeakRight, {"Then we beat him a second time.", "He fell once. He can fall again."}, 1460, false},
    {1460, 1, 3, kSpeakLeft, {"For the Court.", "For Pip.", "For Nerys."}, 1470, false},
    {1470, 1, 3, kSpeakRight, {"For all of them.", "Ready."}, 1480, kKept},
    {1480, 1, 3, kSpeakRight, {"Here he comes.", "Again."}, 1490, kKept},
    {1510, 1, 0, kSpeakLeft, {"It's over.", "The pool is still."}, 1520, false},
    {1520, 1, 3, kSpeakRight, {"Something shines at the bottom."}, 1530, false},
    {1530, 2, 3, kSpeakLeft, {"Arden, look.", "A gift from the pool."}, 1540, false},
    {1540, 2, 1, kSpeakRight, {"The Crown of the Deep!"}, 1550, kKept},
    {1580, 2, 1, kSpeakLeft, {"It's warm."}, 1590, false},
    {1590, 2, 1, kSpeakRight, {"The pool gave up the Court's crown.", "It's done keeping old fights."}, 1600, false},
    {1600, 2, 1, kSpeakLeft, {"Or it's started", "keeping new ones."}, 1610, false},
    {1610, 2, 1, kSpeakRight, {"Look. The water stirs again.", "Other foes this time.", "The ones that waited apart.", "Another day."}, kFinish, false},
};

// The same three portraits in the same order as the guards' list, yet a table of its own, so that
// either scene can gain a speaker without shifting the other's slots.
constexpr GraphLoad kGraphs2040[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}};

// Unlike the first pool scene, this one has no talk between its fights, as page 40 tells the
// player. Page 70 starts the first battle; steps 80 to 430 have no page at all, and the talk
// returns at 440, thirty steps after the last fight at 410. A gift follows page 470, which leads
// to step 480, and the closing pages start at 510.
constexpr TalkPage kPages2040[] = {
    {0, 2, 0, kSpeakLeft, {"The pool stirs again.", "Something new is rising."}, 10, false},
    {10, 2, 1, kSpeakRight, {"New memories."}, 20, false},
    {20, 3, 1, kSpeakLeft, {"Not our old road this time.", "These never stood in our way.", "We sought them out, each", "in its own hall."}, 30, kKept},
    {30, 3, 1, kSpeakLeft, {"The lone beasts of the far halls.", "Every one.", "Back to back."}, 40, false},
    {40, 3, 1, kSpeakRight, {"No talk between.", "No rest.", "Just fighting."}, 50, false},
    {50, 2, 1, kSpeakLeft, {"Ready?"}, 60, false},
    {60, 2, 3, kSpeakRight, {"Ready as ever.", "Let's go.", "All of them."}, 70, false},
    {70, 1, 3, kSpeakLeft, {"Here they come!", "All of them, back to back!"}, 80, kKept},
    {440, 1, 0, kSpeakLeft, {"That was...", "all of them?"}, 450, false},
    {450, 1, 3, kSpeakRight, {"All of them."}, 460, false},
    {460, 2, 3, kSpeakLeft, {"The pool has gone quiet.", "For now, at least."}, 470, false},
    {470, 2, 1, kSpeakRight, {"Something else at the bottom."}, 480, kKept},
    {510, 2, 1, kSpeakLeft, {"A second crown! Or the same one?"}, 520, false},
    {520, 2, 1, kSpeakRight, {"Two gifts from one pool.", "We've earned them."}, 530, false},
    {530, 2, 1, kSpeakLeft, {"Let's go home.", "For real this time."}, 540, false},
    {540, 2, 1, kSpeakRight, {"Home.", "And a very long bath.", "I mean it."}, kFinish, false},
};

// Slot 3 is Quill in each of the four switch scenes, and slot 4 is the one who works this switch:
// Dorran here. Keeping that layout lets the four page tables share the same slots on the same
// steps.
constexpr GraphLoad kGraphs2042[] = {{.roster = 0}, {.roster = 1}, {.roster = 30}, {.roster = 9}};

// Two talks in one table. Steps 0 to 70 lower the barrier and 200 to 220 raise it again; both end
// in kFinish, so nothing runs from the first talk into the second, and step 200 has to be entered
// from outside the chain. Page 70 is the moment of pressing, spoken by slot 4, and the other
// switches keep the same steps so that one pair of ends and one decide handler can serve all four.
constexpr TalkPage kPages2042[] = {
    {0, 2, 0, kSpeakLeft, {"A switch, glowing in the floor."}, 10, false},
    {10, 2, 1, kSpeakRight, {"One of the barrier switches."}, 20, false},
    {20, 3, 1, kSpeakLeft, {"Court work. My work, in fact.", "Press it and one barrier", "around the throne falls.", "I made them to be pressed."}, 30, false},
    {30, 3, 2, kSpeakRight, {"Press it, then?"}, 40, false},
    {40, 1, 2, kSpeakLeft, {"Wait. With the barriers up,", "the king is weaker. Down,", "he fights with all he has.", "Why would we want that?"}, 50, false},
    {50, 1, 3, kSpeakRight, {"Because the barriers feed on", "whatever he holds. Pip, maybe."}, 60, false},
    {60, 2, 3, kSpeakLeft, {"Then we lower them."}, 70, false},
    {70, 2, 4, kSpeakRight, {"Ha! I'll stamp on it!", "There. Down it goes!"}, kFinish, false},
    {200, 4, 1, kSpeakLeft, {"Put the barrier back up?"}, 210, false},
    {210, 4, 1, kSpeakRight, {"Yes. Up again.", "For now."}, 220, false},
    {220, 2, 1, kSpeakLeft, {"Raised again. We can come back."}, kFinish, false},
};

// Slot 4 is Vesper, roster 10. Page 60 calls for her by name, and page 70 then puts slot 4 on the
// right.
constexpr GraphLoad kGraphs2043[] = {{.roster = 0}, {.roster = 1}, {.roster = 30}, {.roster = 10}};

// Same steps, slots and links as 2042; only the words differ. When a page is added to one switch,
// its steps must still end on 70 and 220 as in the others, since the ends of all four are set in
// one place, kBarrierEnds.
constexpr TalkPage kPages2043[] = {
    {0, 2, 0, kSpeakLeft, {"A switch, humming under the floor."}, 10, false},
    {10, 2, 1, kSpeakRight, {"A barrier of Quill's making."}, 20, false},
    {20, 3, 1, kSpeakLeft, {"This one drinks from him too,", "and from what he keeps.", "Take it away, and more of", "his strength comes back."}, 30, false},
    {30, 3, 2, kSpeakRight, {"He won't thank us for that."}, 40, false},
    {40, 1, 2, kSpeakLeft, {"Then he'll be stronger.", "But if it frees", "what he's holding...", "then it's worth it."}, 50, false},
    {50, 1, 3, kSpeakRight, {"It frees a little.", "Every switch frees a little."}, 60, false},
    {60, 2, 3, kSpeakLeft, {"Vesper?"}, 70, false},
    {70, 2, 4, kSpeakRight, {"Allow me.", "A small hex on the lock,", "and...", "there. Gone."}, kFinish, false},
    {200, 4, 1, kSpeakLeft, {"Changed your mind?", "How very like you."}, 210, false},
    {210, 4, 1, kSpeakRight, {"Bring it back up.", "Just this once."}, 220, false},
    {220, 2, 1, kSpeakLeft, {"Raised again."}, kFinish, false},
};

// Slot 4 is Caspian, roster 20, because the switch stands over his mother's grave and the choice
// is his.
constexpr GraphLoad kGraphs2044[] = {{.roster = 0}, {.roster = 1}, {.roster = 30}, {.roster = 20}};

// Pages 40 to 60 leave the choice to Caspian, but there is no branch here: page 60 leads to 70,
// where he lowers the barrier. Leaving it up is not a path through this table; putting it back is
// the second talk, from 200 on.
constexpr TalkPage kPages2044[] = {
    {0, 2, 0, kSpeakLeft, {"A switch, set over a stone slab."}, 10, false},
    {10, 2, 1, kSpeakRight, {"Caspian, you know these."}, 20, false},
    {20, 3, 1, kSpeakLeft, {"The prince knows this one better", "than I do. His father had me", "build it first, over his", "mother's grave."}, 30, false},
    {30, 3, 2, kSpeakRight, {"Oh."}, 40, false},
    {40, 1, 2, kSpeakLeft, {"Caspian, you don't", "have to. We can do it.", "Or leave it up.", "Your choice."}, 50, false},
    {50, 1, 3, kSpeakRight, {"Let him choose.", "It's his family."}, 60, false},
    {60, 2, 3, kSpeakLeft, {"Caspian?"}, 70, false},
    {70, 2, 4, kSpeakRight, {"I choose.", "Down.", "Let her rest at last."}, kFinish, false},
    {200, 4, 1, kSpeakLeft, {"You want it back?", "I understand."}, 210, false},
    {210, 4, 1, kSpeakRight, {"Only for now.", "We'll come back."}, 220, false},
    {220, 2, 1, kSpeakLeft, {"Raised again."}, kFinish, false},
};

// Slot 4 is Oriel, roster 4. In the guards' list the same portrait is slot 3, so lines moved from
// there need a new slot number.
constexpr GraphLoad kGraphs2045[] = {{.roster = 0}, {.roster = 1}, {.roster = 30}, {.roster = 4}};

// The pages warn that with all four barriers down the king fights at full strength. This is said
// at this switch whatever state the other three are in, so the wording speaks of all four together
// and does not claim that they are down already.
constexpr TalkPage kPages2045[] = {
    {0, 2, 0, kSpeakLeft, {"The brightest switch of the row."}, 10, false},
    {10, 2, 1, kSpeakRight, {"The strongest barrier, then."}, 20, false},
    {20, 3, 1, kSpeakLeft, {"This one is the heart of it.", "With all four down, the king", "meets you at full strength,", "and holds nothing back."}, 30, false},
    {30, 3, 2, kSpeakRight, {"So this is the real choice."}, 40, false},
    {40, 1, 2, kSpeakLeft, {"A harder fight for us, then.", "But Pip... and the others", "he holds... go free.", "If we win."}, 50, false},
    {50, 1, 3, kSpeakRight, {"That's the trade.", "It always was."}, 60, false},
    {60, 2, 3, kSpeakLeft, {"Oriel, please."}, 70, false},
    {70, 2, 4, kSpeakRight, {"Done. A simple lock, really.", "The books were right about it."}, kFinish, false},
    {200, 4, 1, kSpeakLeft, {"Raise it again?"}, 210, false},
    {210, 4, 1, kSpeakRight, {"Very well.", "Up it goes."}, 220, false},
    {220, 2, 1, kSpeakLeft, {"Raised again."}, kFinish, false},
};

// Two loads, and slot 2 is Oriel, not Mirelle as in the other scenes without card pictures. A line
// for Mirelle would need a third load after these.
constexpr GraphLoad kGraphs1527Seal[] = {{.roster = 0}, {.roster = 4}};

// Pages start at 100 instead of 0, and the two of them are the whole talk. The name comes from the
// guardian's event, while the lookup table files these pages under the circle's own id, 1625;
// search by that number, not by 1527.
constexpr TalkPage kPages1527Seal[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The magic circle is broken."}, 110, false},
    {110, 1, 2, kSpeakRight, {"A guardian's sigil on the fifteenth", "fathom keeps this circle sealed."}, kFinish, false},
};

// Each sealed circle has its own copy of the load list, so that a table entry can pair graphs and
// pages by the same name.
constexpr GraphLoad kGraphs1903Seal[] = {{.roster = 0}, {.roster = 4}};

// Shown at circle 2002. Page 100 is the same for all sealed circles, and page 110 names what holds
// the seal; here that is the sigil of tides, whose guard is event 1903.
constexpr TalkPage kPages1903Seal[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The magic circle is broken."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of tides", "keeps this circle sealed."}, kFinish, false},
};

// Same loads as for the circle of tides: Arden in slot 1, Oriel in slot 2, which is the order that
// page 110 counts on when it speaks from the right.
constexpr GraphLoad kGraphs1904Seal[] = {{.roster = 0}, {.roster = 4}};

// The sigil of embers belongs to guard 1904, but its circle is 2006, not 2004. The circles' ids
// don't follow the order of the guards, so adding two for the next guard gives the wrong pages.
constexpr TalkPage kPages1904Seal[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The magic circle is broken."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of embers", "keeps this circle sealed."}, kFinish, false},
};

// Kept apart from the list for embers although the loads are equal, because kDeepSeal1905 and the
// lookup table each refer to it by its guard's number.
constexpr GraphLoad kGraphs1905Seal[] = {{.roster = 0}, {.roster = 4}};

// Frost is guard 1905 and circle 2004. Together with embers this is the crossed pair: 2004 takes
// the pages of 1905 and 2006 those of 1904, and swapping them would tell the player to seek out
// the wrong guard.
constexpr TalkPage kPages1905Seal[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The magic circle is broken."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of frost", "keeps this circle sealed."}, kFinish, false},
};

// The list for the last of the four sigils on the nineteenth fathom, with the same two portraits
// in the same slots.
constexpr GraphLoad kGraphs1906Seal[] = {{.roster = 0}, {.roster = 4}};

// Stars are guard 1906 and circle 2008. Page 110 ends the talk and nothing in the pages changes
// any state, so they can be shown as often as the party steps up to a closed circle.
constexpr TalkPage kPages1906Seal[] = {
    {100, 1, 0, kSpeakLeft, {"...", "The magic circle is broken."}, 110, false},
    {110, 1, 2, kSpeakRight, {"The sigil of stars", "keeps this circle sealed."}, kFinish, false},
};

// Not a talk of its own: pages 20 and 70, which these two lead to, exist in kPagesGuard and not
// here. Step, slots, speaker and next step must equal those of pages 10 and 60 there, so that the
// named page fits in place of the plain one.
constexpr TalkPage kGuard1903Pages[] = {
    {10, 1, 3, kSpeakRight, {"The guard of the sigil of tides,", "bound to the seal of the stair.", "Beat it and the seal loosens."}, 20, false},
    {60, 2, 3, kSpeakRight, {"The sigil of tides is broken.", "One seal fewer on the stair."}, 70, false},
};

// Embers. The first page is read before the fight and the second after it, so both need the
// sigil's name; the rest of the guard's talk does not mention it and stays shared.
constexpr TalkPage kGuard1904Pages[] = {
    {10, 1, 3, kSpeakRight, {"The guard of the sigil of embers,", "bound to the seal of the stair.", "Beat it and the seal loosens."}, 20, false},
    {60, 2, 3, kSpeakRight, {"The sigil of embers is broken.", "One seal fewer on the stair."}, 70, false},
};

// Frost. The three lines of page 10 differ between guards in one word, and the longest of them,
// with embers in it, still has to fit the width of a talk line.
constexpr TalkPage kGuard1905Pages[] = {
    {10, 1, 3, kSpeakRight, {"The guard of the sigil of frost,", "bound to the seal of the stair.", "Beat it and the seal loosens."}, 20, false},
    {60, 2, 3, kSpeakRight, {"The sigil of frost is broken.", "One seal fewer on the stair."}, 70, false},
};

// Stars, the last guard and the last entry of kSigilGuardPages. A fifth guard would need a table
// like this, a longer array there and an entry in the lookup table.
constexpr TalkPage kGuard1906Pages[] = {
    {10, 1, 3, kSpeakRight, {"The guard of the sigil of stars,", "bound to the seal of the stair.", "Beat it and the seal loosens."}, 20, false},
    {60, 2, 3, kSpeakRight, {"The sigil of stars is broken.", "One seal fewer on the stair."}, 70, false},
};

// Each step is also a page in kPages2037, the last one before that fight, so a page that is
// renumbered has to be renumbered here too. Order follows the steps and not the battle ids: battle
// 2 comes before battle 1. Most fights share one track; 22, 25, 41 and 46 have others. Battles 25
// and 41 are the same ids that scenes 1612 and 1816 fight, so the pool replays them with the
// battles themselves, not with copies.
constexpr GauntletFight kFights2037[] = {
    {.step = 70, .battleId = 2, .track = &kTrackMidA},
    {.step = 120, .battleId = 1, .track = &kTrackMidA},
    {.step = 190, .battleId = 4, .track = &kTrackMidA},
    {.step = 240, .battleId = 5, .track = &kTrackMidA},
    {.step = 290, .battleId = 13, .track = &kTrackMidA},
    {.step = 340, .battleId = 11, .track = &kTrackMidA},
    {.step = 380, .battleId = 10, .track = &kTrackMidA},
    {.step = 430, .battleId = 15, .track = &kTrackMidA},
    {.step = 460, .battleId = 16, .track = &kTrackMidA},
    {.step = 500, .battleId = 18, .track = &kTrackMidA},
    {.step = 570, .battleId = 20, .track = &kTrackMidA},
    {.step = 610, .battleId = 21, .track = &kTrackMidA},
    {.step = 660, .battleId = 23, .track = &kTrackMidA},
    {.step = 730, .battleId = 22, .track = &kTrackBoss1},
    {.step = 780, .battleId = 37, .track = &kTrackMidA},
    {.step = 820, .battleId = 38, .track = &kTrackMidA},
    {.step = 860, .battleId = 29, .track = &kTrackMidA},
    {.step = 900, .battleId = 34, .track = &kTrackMidA},
    {.step = 950, .battleId = 33, .track = &kTrackMidA},
    {.step = 1010, .battleId = 39, .track = &kTrackMidA},
    {.step = 1050, .battleId = 40, .track = &kTrackMidA},
    {.step = 1090, .battleId = 36, .track = &kTrackMidA},
    {.step = 1130, .battleId = 25, .track = &kTrackBoss2},
    {.step = 1170, .battleId = 41, .track = &kTrackBoss3},
    {.step = 1220, .battleId = 42, .track = &kTrackMidA},
    {.step = 1270, .battleId = 43, .track = &kTrackMidA},
    {.step = 1330, .battleId = 44, .track = &kTrackMidA},
    {.step = 1390, .battleId = 45, .track = &kTrackMidA},
    {.step = 1480, .battleId = 46, .track = &kTrackThroneRefight},
};

// Eighteen fights, twenty steps apart from 70 to 410, using each battle id from 47 to 64 once.
// Only the first hangs on a page, since the others follow one another without talk. The spacing
// leaves one free multiple of ten after each fight, for example 80 between 70 and 90. Adding a
// fight at 430 would run into page 440 unless the closing talk is moved as well.
constexpr GauntletFight kFights2040[] = {
    {.step = 70, .battleId = 48, .track = &kTrackMidB},
    {.step = 90, .battleId = 54, .track = &kTrackMidB},
    {.step = 110, .battleId = 58, .track = &kTrackMidB},
    {.step = 130, .battleId = 64, .track = &kTrackMidB},
    {.step = 150, .battleId = 59, .track = &kTrackMidB},
    {.step = 170, .battleId = 62, .track = &kTrackMidB},
    {.step = 190, .battleId = 63, .track = &kTrackMidB},
    {.step = 210, .battleId = 49, .track = &kTrackMidB},
    {.step = 230, .battleId = 60, .track = &kTrackMidB},
    {.step = 250, .battleId = 52, .track = &kTrackMidB},
    {.step = 270, .battleId = 61, .track = &kTrackMidB},
    {.step = 290, .battleId = 53, .track = &kTrackBoss1},
    {.step = 310, .battleId = 50, .track = &kTrackMidB},
    {.step = 330, .battleId = 47, .track = &kTrackMidB},
    {.step = 350, .battleId = 51, .track = &kTrackMidB},
    {.step = 370, .battleId = 57, .track = &kTrackMidB},
    {.step = 390, .battleId = 56, .track = &kTrackBoss2},
    {.step = 410, .battleId = 55, .track = &kTrackBoss3},
};

// clang-format on

constexpr DeepPageTable kTables[] = {
    {1600, kGraphs1600, kPages1600},         {1700, kGraphs1700, kPages1700},
    {1800, kGraphs1800, kPages1800},         {1900, kGraphs1900, kPages1900},
    {2000, kGraphs2000, kPages2000},         {1903, kGraphsGuard, kPagesGuard},
    {1608, kGraphs1608, kPages1608},         {1609, kGraphs1609, kPages1609},
    {1610, kGraphs1610, kPages1610},         {1611, kGraphs1611, kPages1611},
    {1612, kGraphs1612, kPages1612},         {1816, kGraphs1816, kPages1816},
    {2019, kGraphs2019, kPages2019},         {2037, kGraphs2037, kPages2037},
    {2040, kGraphs2040, kPages2040},         {2042, kGraphs2042, kPages2042},
    {2043, kGraphs2043, kPages2043},         {2044, kGraphs2044, kPages2044},
    {2045, kGraphs2045, kPages2045},         {1625, kGraphs1527Seal, kPages1527Seal},
    {2002, kGraphs1903Seal, kPages1903Seal}, {2004, kGraphs1905Seal, kPages1905Seal},
    {2006, kGraphs1904Seal, kPages1904Seal}, {2008, kGraphs1906Seal, kPages1906Seal},
    {1904, kGraphsGuard, kGuard1904Pages},   {1905, kGraphsGuard, kGuard1905Pages},
    {1906, kGraphsGuard, kGuard1906Pages},   {1903, kGraphsGuard, kGuard1903Pages},
};

}  // namespace

// The full list, for callers that want to walk over the tables. Event 1903 appears in it twice,
// once with the shared guard talk and once with its two named pages, so an id is not a unique key
// here.
std::span<const DeepPageTable> DeepPageTables() {
    return kTables;
}

const DeepPageTable* FindDeepPages(int id) {
    // The first match wins, and that matters for 1903: the full guard talk stands before the
    // two-page table in the list, so the lookup gives the full one. For 1904, 1905 and 1906 there
    // is a single entry each, and the lookup gives just the pages at 10 and 60. Changing the order
    // of kTables would change the answer for 1903.
    for (const DeepPageTable& t : kTables) {
        // The pointer leads into the constant table, so it stays valid for the whole run and the
        // caller must not free it.
        if (t.id == id) return &t;
    }
    // Ids without a table are an ordinary case and give null, so the result has to be tested
    // before it is used.
    return nullptr;
}

// clang-format off
const ArrivalRow kDeepArrivals16[1] = {{.id = 1600, .graphs = kGraphs1600, .lastGraph = 8, .cardA = 1, .cardB = 2, .pages = kPages1600, .firstPage = 10}};
// lastGraph is written by hand and must equal the number of loads, here 6. firstPage is 10 because
// the page table has no step 0, and cards 1 and 2 are the first two loads.
const ArrivalRow kDeepArrivals17[1] = {{.id = 1700, .graphs = kGraphs1700, .lastGraph = 6, .cardA = 1, .cardB = 2, .pages = kPages1700, .firstPage = 10}};
// Seven loads, so lastGraph is 7: two cards and five portraits. The count differs from floor to
// floor while the other numbers stay the same, which makes it the one to check when a row is
// copied.
const ArrivalRow kDeepArrivals18[1] = {{.id = 1800, .graphs = kGraphs1800, .lastGraph = 7, .cardA = 1, .cardB = 2, .pages = kPages1800, .firstPage = 10}};
// The count of ten includes the portrait loaded by path. Leaving it out would give 9, and slot 10,
// which speaks on pages 160 and 240, would lie past the end.
const ArrivalRow kDeepArrivals19[1] = {{.id = 1900, .graphs = kGraphs1900, .lastGraph = 10, .cardA = 1, .cardB = 2, .pages = kPages1900, .firstPage = 10}};
// The one arrival here that sets onFinish. Its talk speaks of the throne to the north, and
// OpenThroneHall is tied to the end of that talk, so a copy of this row for another floor should
// not carry the handler along.
const ArrivalRow kDeepArrivals20[1] = {{.id = 2000, .graphs = kGraphs2000, .lastGraph = 11, .cardA = 1, .cardB = 2, .pages = kPages2000, .firstPage = 10, .onFinish = OpenThroneHall}};
// clang-format on

const BattleScene kSigilGuardScene = {.graphs = kGraphsGuard,
                                      .pages = kPagesGuard,
                                      .handOffStep = 20,
                                      .waitStep = 30,
                                      .afterStep = 40,
                                      .resumeStep = 50};
// Four entries in the order of the guards' ids: index 0 is 1903 with tides, 1 is embers, 2 is
// frost and 3 is 1906 with stars. The scene above is common to all four, and this array holds what
// differs between them.
const std::span<const TalkPage> kSigilGuardPages[4] = {kGuard1903Pages, kGuard1904Pages, kGuard1905Pages,
                                                       kGuard1906Pages};
// The sealed scenes are named after the guardian's event that keeps the circle shut, not after the
// circle that shows the talk. This one serves circle 1625.
const SealedScene kDeepSeal1527 = {.graphs = kGraphs1527Seal, .pages = kPages1527Seal};
const SealedScene kDeepSeal1903 = {.graphs = kGraphs1903Seal, .pages = kPages1903Seal};
// Embers, for circle 2006. By name it follows 1903, but its circle does not follow 2002; the
// lookup table holds the right pairs.
const SealedScene kDeepSeal1904 = {.graphs = kGraphs1904Seal, .pages = kPages1904Seal};
const SealedScene kDeepSeal1905 = {.graphs = kGraphs1905Seal, .pages = kPages1905Seal};
const SealedScene kDeepSeal1906 = {.graphs = kGraphs1906Seal, .pages = kPages1906Seal};
// The fight lists themselves are private to this file, and these spans are how the pool scenes
// reach them. A span takes its length from the array, so a fight added above needs no count
// changed here.
const std::span<const GauntletFight> kDeepFights2037 = kFights2037;
const std::span<const GauntletFight> kDeepFights2040 = kFights2040;

namespace {

// A fixed battle handed over on the decide of the page of pageStep; its wait, the wait after a win
// and the page the talk goes on at follow ten steps apart.
// Quill's veil: the page of step 10 stays while the screen darkens, then the dungeon alone
// shows while it clears.
constexpr StoryHold kVeil1612[] = {
    {.step = 20, .pageStep = 10, .counter = kWorkSceneFade, .target = 60, .next = 30},
    {.step = 30, .pageStep = -1, .counter = kWorkSceneFade, .target = 0, .next = 40}};
// For page 560 the steps work out as 570 for the wait, 580 after a win and 590 for the next page,
// which matches the gap in kPages1612. The battle is 25 in the role boss2. If page 560 is
// renumbered, this number must follow, and page 590 must stay thirty above it.
constexpr SceneFight kBattle1612[] = {FightOnPage(560, 25, BattleRole::boss2)};
constexpr StoryJoin kJoin1612[] = {
    {.step = 800, .pageStep = 790, .member = 30, .notice = kNoticeJoin30, .presets = true}};
// Page 230 gives 240, 250 and 260, and page 260 is indeed the first after the fight. Battle 41 is
// the one the memory pool plays again at its step 1170.
constexpr SceneFight kBattle1816[] = {FightOnPage(230, 41, BattleRole::boss3)};
// The join has a step of its own, 1060, that no page uses. pageStep points back to 1050, so the
// last page of the talk is what goes with the notice, and page 1050 has to keep 1060 as its next
// step or the join would not be reached.
constexpr StoryJoin kJoin1816[] = {
    {.step = 1060, .pageStep = 1050, .member = 31, .notice = kNoticeJoin31, .presets = true}};

// The switches stay armed whichever way they were turned.
constexpr StoryEnd kBarrierEnds[] = {{.step = kBarrierRemoveLast, .ownState = -1},
                                     {.step = kBarrierRestoreLast, .ownState = -1}};
// Builds the row for one barrier switch, so that the four differ only in id, pictures and pages
// while the ends and the decide handler are shared. The spans are stored as given and not copied,
// so pass arrays that last as long as the rows do, like the tables above. Being constexpr, it can
// fill the constexpr row table.
constexpr StoryRow BarrierSwitch(int id, std::span<const GraphLoad> graphs, std::span<const TalkPage> pages) {
    return {
        .id = id, .graphs = graphs, .pages = pages, .ends = kBarrierEnds, .onDecide = BarrierSwitchDecide};
}

// The rows that put the pieces together by event id. Scene 1612 uses the most: a fight, two holds,
// a join and a black veil that reads kWorkSceneFade, the same counter that its holds raise to 60
// and bring back to 0; veil and holds must keep using one counter, or the screen would not follow
// them. Scene 1816 has a fight and a join but no veil, and the four switches have neither fights
// nor joins.
constexpr StoryRow kStoryRows[] = {
    {.id = 1612,
     .graphs = kGraphs1612,
     .pages = kPages1612,
     .battles = kBattle1612,
     .holds = kVeil1612,
     .joins = kJoin1612,
     .overlay = {.veil = StoryVeil::black, .counter = kWorkSceneFade, .factor = 6},
     .partyLeave = true},
    {.id = 1816, .graphs = kGraphs1816, .pages = kPages1816, .battles = kBattle1816, .joins = kJoin1816},
    BarrierSwitch(2042, kGraphs2042, kPages2042),
    BarrierSwitch(2043, kGraphs2043, kPages2043),
    BarrierSwitch(2044, kGraphs2044, kPages2044),
    BarrierSwitch(2045, kGraphs2045, kPages2045),
};

}  // namespace

// The rows are private to this file, so this is their way out. A new story scene for these floors
// only needs a row in the table above to be included here.
const FloorRows kDeepStories = {.stories = kStoryRows};
