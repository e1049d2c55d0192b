// The table of floor 14's events (ids 1400..1499), the rows of its recurring events and its
// stories: Quill and Valka's workshop, Seraphine freed from her binding, Osric chased through the
// craft quarter and freed in six fights, Moss the ranger, and Ragna's trail. It includes the
// recurring families of floors 6 to 20.
#include <iterator>

#include "events/content/templates.h"
#include "events/frame/event_list.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 1414, .item = 40},
    {.id = 1415, .skillPoints = 20000},
    {.id = 1416, .item = 43},
    {.id = 1417, .skillPoints = 20000},
    {.id = 1418, .item = 83},
    {.id = 1419, .item = 82},
};
// Both rows give only the id, so the other fields of StairsRow take their defaults. The ids sit
// between the arrival's 1400 and the workshop's 1403. The tables of this file share one run of
// numbers, 1400 to 1421, with each number standing for one event, so a new row must not take a
// number that another table already holds.
constexpr StairsRow kStairs[] = {
    {.id = 1401},
    {.id = 1402},
};
// One relay takes two numbers out of the floor's run: 1404 for the row itself and 1405 for its
// marker. 1405 has no row of its own in any table here, which makes it look free when it is not.
// The startPoint is a separate number and does not follow from the ids.
constexpr RelayRow kRelays[] = {
    {.id = 1404, .marker = 1405, .startPoint = 12},
};
// The two sigil guardians are named as they are met; both seal circles of the fathom below.
constexpr TalkPage kArchivistPages[] = {
    {10, 1, 3, kSpeakRight, {"The Archivist of Circles! The", "Court bound it to a magic circle", "on the fifteenth fathom."}, 20, false},
    {70, 1, 3, kSpeakLeft, {"So the magic circles on the", "fifteenth fathom work now?"}, 80, false},
};
// Built like the Archivist's pages: the same steps 10 and 70, the same portrait numbers 1 and 3,
// and the same next steps 20 and 80. Only the announcement on page 10 differs, while page 70 is
// word for word the same. A change to the reply about the fifteenth fathom therefore has to be
// made in both arrays.
constexpr TalkPage kRegentPages[] = {
    {10, 1, 3, kSpeakRight, {"The Storm Regent! The Court", "bound it to a magic circle", "on the fifteenth fathom."}, 20, false},
    {70, 1, 3, kSpeakLeft, {"So the magic circles on the", "fifteenth fathom work now?"}, 80, false},
};
// Both fights play the shared kGuardianScene and differ in id, battle and the two pages they
// override. An override stands in for the scene's page of the same step, so steps 10 and 70 must
// exist there, and so must 20 and 80, to which the overrides lead on. The rows name no graphs, so
// the portrait numbers in the overrides follow the scene's own list. An edit to kGuardianScene
// reaches both guardians at once.
constexpr BattleRow kBattles[] = {
    {.id = 1420, .battleId = 37, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kArchivistPages},
    {.id = 1421, .battleId = 38, .role = BattleRole::midBossA, .scene = &kGuardianScene, .pageOverrides = kRegentPages},
};
// clang-format on

namespace arrival {
// These numbers are one-based positions in kArrivalGraphs, not roster numbers. Arden starts at 3
// because the first two graphs are the card pictures: position 3 loads roster 0, and position 6,
// Tess, loads roster 3. A 0 in a page leaves that side empty, as on page 10, where Mirelle stands
// alone. Inserting a graph ahead of the portraits would shift every speaker, so these constants
// have to move with the list.
constexpr int sArden = 3, sMirelle = 4, sCaspian = 5, sTess = 6;
// clang-format off
constexpr TalkPage kArrival14[] = {
    {10, sMirelle, 0, kSpeakLeft, {"Fourteen fathoms down."}, 20, false},
    {20, sMirelle, sArden, kSpeakRight, {"And still the streets go on.", "Whole districts, under the sea."}, 30, false},
    {30, sCaspian, sArden, kSpeakLeft, {"This was the craft quarter. Smiths,", "glassblowers, clockmakers."}, 40, false},
    {40, sCaspian, sMirelle, kSpeakRight, {"Clockmakers? Then there might be", "parts down here. Gears, springs.", "Tess could use some for her charm.", "She won't stop asking."}, 50, false},
    {50, sCaspian, sMirelle, kSpeakLeft, {"There may be more than parts.", "Some of the makers never left."}, 60, false},
    {60, sCaspian, sTess, kSpeakRight, {"Ghosts? Lovely. Just lovely.", "Do ghosts hold grudges?", "Please say no.", "Please say no, Caspian."}, 70, false},
    {70, sCaspian, sTess, kSpeakLeft, {"Only the ones you wrong, Tess.", "Be polite, and you'll be fine."}, kFinish, false},
};
// clang-format on
}  // namespace arrival
namespace workshop {
// Positions in kWorkshopGraphs, where the portraits come first and Arden is therefore 1, not 3 as
// in the arrival. A page reads as step, left portrait, right portrait, speaking side, text, next
// step and the kKept flag. Pages are joined by step number, not by spacing: 390 leads to 391, 392
// and then 400. To insert a page, give it an unused step and redirect the page before it. Page 10
// leads to step 20, which is no page but the first hold of kLampsOut, and the talk resumes at page
// 30.
constexpr int sArden = 1, sMirelle = 2, sCaspian = 3, sQuill = 4, sValka = 5, sOriel = 6;
// clang-format off
constexpr TalkPage kWorkshop[] = {
    {0, sArden, 0, kSpeakLeft, {"A workshop, still lit.", "Somebody's working down here."}, 10, false},
    {10, sArden, sCaspian, kSpeakRight, {"Careful. The lamps are flickering."}, 20, kKept},
    {30, sQuill, 0, kSpeakLeft, {"Oh! Oh, the lamps again. Sorry,", "sorry, my fault entirely."}, 40, kKept},
    {40, sQuill, 0, kSpeakLeft, {"You've walked into my workshop", "in the middle of a test.", "Mind the springs."}, 50, false},
    {50, sQuill, sValka, kSpeakRight, {"Quill! You've blown the lamps", "for the third time today.", "I can't see my own spear."}, 60, false},
    {60, sQuill, sValka, kSpeakLeft, {"Valka, my dear, you never need to", "see your spear. You just point it."}, 70, false},
    {70, sQuill, sValka, kSpeakRight, {"And what were you testing this", "time? Another clock that runs", "backwards?"}, 80, kKept},
    {80, sQuill, sValka, kSpeakRight, {"The last one made a whole street", "age a week in an hour.", "The fish were very confused.", "So was I."}, 90, false},
    {90, sQuill, sValka, kSpeakLeft, {"A lamp that never runs down.", "For the surface. For when we", "go home."}, 100, false},
    {100, sQuill, sValka, kSpeakRight, {"Home. You still believe in that."}, 110, false},
    {110, sQuill, sValka, kSpeakLeft, {"Of course. Don't you?"}, 120, false},
    {120, sQuill, sValka, kSpeakRight, {"I was captain of the palace guard.", "I watched the Court sink. I saw", "the Sovereign shut his doors", "and leave us all outside."}, 130, kKept},
    {130, sQuill, sValka, kSpeakRight, {"I don't believe in much now.", "Only in my spear, and in the", "people who stand next to me.", "Which today is you. Sadly."}, 140, false},
    {140, sQuill, sValka, kSpeakLeft, {"Sadly! She says sadly.", "You're all witnesses.", "She adores me, really."}, 150, false},
    {150, sQuill, sValka, kSpeakRight, {"And look who's here. The prince's", "surface folk, from the square.", "Still warm, I see."}, 160, kKept},
    {160, sQuill, sValka, kSpeakRight, {"Surface folk, twice in one", "season, after all that quiet.", "The living get everywhere", "these days."}, 170, kKept},
    {170, sQuill, sValka, kSpeakRight, {"Don't stare, Quill. It's rude.", "And I can see you staring.", "Even with the lamps out.", "Especially with the lamps out."}, 180, false},
    {180, sQuill, sValka, kSpeakLeft, {"I'm not staring. I'm measuring."}, 190, false},
    {190, sQuill, sValka, kSpeakRight, {"Measuring what?", "Their boots?"}, 200, false},
    {200, sQuill, sValka, kSpeakLeft, {"Their chances."}, 210, false},
    {210, sQuill, sValka, kSpeakRight, {"Their chances of what? Of reaching", "the palace? Of stopping the", "Sovereign? Quill, don't you dare", "egg them on."}, 220, kKept},
    {220, sQuill, sValka, kSpeakRight, {"You know what waits at the bottom.", "The halls that move. The guards", "that never sleep. The Sovereign", "himself, dreaming of the sun."}, 230, kKept},
    {230, sQuill, sValka, kSpeakRight, {"I have walked those halls. Do", "you know what answers you, down", "there? Nothing. Not a sound.", "The silence nearly drowned me."}, 240, kKept},
    {240, sQuill, sValka, kSpeakRight, {"So no, I don't believe in home.", "I believe in staying alive.", "That's all."}, 250, false},
    {250, sQuill, sValka, kSpeakLeft, {"And yet you're still here."}, 260, false},
    {260, sQuill, sValka, kSpeakRight, {"Because somebody has to make", "sure you don't blow yourself up.", "Somebody has to carry the lamps.", "Nothing more."}, 270, kKept},
    {270, sQuill, sValka, kSpeakRight, {"Stop smiling. It isn't meant", "kindly. It's simply the truth.", "I carry the lamps, and", "you break them."}, 280, false},
    {280, sQuill, sValka, kSpeakLeft, {"A fine arrangement. Twenty years", "and not a single complaint,", "not from me."}, 290, kKept},
    {290, sQuill, sValka, kSpeakLeft, {"And your complaints, my dear,", "fill a whole shelf of my", "notebooks. I keep them all."}, 300, false},
    {300, sQuill, sValka, kSpeakRight, {"You keep my complaints?", "In notebooks?", "Quill, that's mad.", "Even for you."}, 310, kKept},
    {310, sQuill, sValka, kSpeakRight, {"Show me. No, don't show me.", "I don't want to know.", "I really don't."}, 320, false},
    {320, sQuill, sValka, kSpeakLeft, {"Page one: 'The lamps are out.'", "Page two: 'The lamps are out", "again.' It goes on like that."}, 330, false},
    {330, sQuill, sValka, kSpeakRight, {"Fine. You win. You're mad and", "I'm stuck with you. Happy?", "But these people, Quill,", "these people are different."}, 340, kKept},
    {340, sQuill, sValka, kSpeakRight, {"They came from the surface.", "On purpose."}, 350, false},
    {350, sQuill, sValka, kSpeakLeft, {"They did. Which means the way up", "is still open."}, 360, false},
    {360, sQuill, sValka, kSpeakRight, {"Or the way down is.", "For them.", "Not for us."}, 370, kKept},
    {370, sQuill, sValka, kSpeakRight, {"You want to go with them.", "I can see it in your eyes.", "You've got that look again,", "the one before an explosion."}, 380, kKept},
    {380, sQuill, sValka, kSpeakRight, {"Don't. The palace eats people.", "It ate the Court. It ate my", "guards, one by one.", "It nearly ate me."}, 390, kKept},
    {390, sQuill, sValka, kSpeakRight, {"And I'd go after you, you know.", "That's the worst part.", "I'd follow you right into", "that silence again."}, 391, kKept},
    {391, sQuill, sValka, kSpeakRight, {"Because the lamps won't walk", "down by themselves.", "That's all.", "Truly, that's all."}, 392, kKept},
    {392, sQuill, sValka, kSpeakRight, {"So think carefully, Quill.", "For once in your life,", "think before you build", "something that explodes."}, 400, false},
    {400, sQuill, sValka, kSpeakLeft, {"I've thought. And I think they", "need a clockmaker. And a guard.", "Perhaps even both."}, 410, kKept},
    {410, sQuill, sValka, kSpeakLeft, {"Not today. Today I'll finish my", "lamp, and you'll grumble, and", "they will go on. But one day,", "we'll follow them down."}, 420, kKept},
    {420, sQuill, sValka, kSpeakLeft, {"Once the lamp is finished.", "When you're ready.", "When they've paved the way."}, 430, false},
    {430, sQuill, sValka, kSpeakRight, {"When pigs swim.", "Which they might, down here.", "I've seen stranger things.", "I've seen your cooking."}, 440, kKept},
    {440, sQuill, sValka, kSpeakRight, {"Fine. One day. When the lamp", "is ready. And not a day before.", "Promise me."}, 450, kKept},
    {450, sQuill, sValka, kSpeakRight, {"And put the lamps back on.", "I'm tired of the dark."}, 460, false},
    {460, sQuill, sValka, kSpeakLeft, {"Yes, yes. Lamps on.", "There we are."}, 470, kKept},
    {470, sQuill, sValka, kSpeakLeft, {"Now, where was I? Ah, yes.", "Our guests. Forgive us.", "We've been alone too long.", "We argue like an old couple."}, 480, false},
    {480, sQuill, sValka, kSpeakRight, {"We are not a couple.", "We are a clockmaker and a guard.", "Who share a workshop.", "Nothing else."}, 490, kKept},
    {490, sQuill, sValka, kSpeakRight, {"Go on, then, surface folk.", "The stairs are south-east.", "Mind the ghosts in the lanes.", "And don't touch the springs."}, 500, kKept},
    {500, sQuill, sValka, kSpeakRight, {"And you, highness. Don't die", "before we speak again.", "We are not finished."}, 510, false},
    {510, sQuill, 0, kSpeakLeft, {"Good luck, delvers!"}, 520, kKept},
    {520, sQuill, 0, kSpeakLeft, {"And if you find any clock", "springs on the way, bring them.", "I'll pay in lamps."}, 530, kKept},
    {530, sQuill, 0, kSpeakLeft, {"Very good lamps.", "Almost never explode."}, 540, false},
    {540, sQuill, sCaspian, kSpeakRight, {"We'll remember. Farewell,", "clockmaker."}, 550, false},
    {550, sMirelle, sCaspian, kSpeakLeft, {"What a pair. They'd never admit", "it, but they're friends."}, 560, false},
    {560, sMirelle, sCaspian, kSpeakRight, {"Old friends. The best kind."}, 570, false},
    {570, sArden, sCaspian, kSpeakLeft, {"Do you think they'll come after", "us one day? Down to the palace?", "Quill sounded like he meant it.", "Valka sounded scared."}, 580, kKept},
    {580, sArden, sCaspian, kSpeakLeft, {"I hope they do. We could use", "a clockmaker. And a guard.", "Even a grumpy one."}, 590, false},
    {590, sArden, sMirelle, kSpeakRight, {"Then let's pave the way for them.", "Like Quill said.", "Come on."}, 600, false},
    {600, sOriel, sMirelle, kSpeakLeft, {"And nobody touch the springs.", "I mean it. Not one of them.", "Mirelle? What's in your pocket?", "Put it back!"}, kFinish, false},
};
// clang-format on
}  // namespace workshop
namespace witch {
// Positions in kWitchGraphs; Seraphine is 4 here because her portrait, roster 29, is the fourth
// loaded. Two gaps in the steps are deliberate. Page 320 leads to 330, where the fight of
// kWitchBattle runs, and the pages resume at 350 with the binding broken. Page 400 leads to 410,
// which is the join step of kWitchJoin. A page given one of those steps would collide with the
// fight or the join.
constexpr int sArden = 1, sMirelle = 2, sDorran = 3, sSeraphine = 4, sOsric = 5;
// clang-format off
constexpr TalkPage kWitchPages[] = {
    {0, sArden, 0, kSpeakLeft, {"A sealed hall. And someone inside,", "standing very still."}, 10, false},
    {10, sArden, sDorran, kSpeakRight, {"That's her. The witch from the letters."}, 20, false},
    {20, sSeraphine, sDorran, kSpeakLeft, {"You read my letters. Both of them.", "Good."}, 30, kKept},
    {30, sSeraphine, sDorran, kSpeakLeft, {"I am Seraphine, witch of the", "Court. I sealed myself here when", "the palace closed its doors."}, 40, false},
    {40, sSeraphine, sDorran, kSpeakRight, {"Why? Hiding from the Sovereign?", "A witch like you? I don't", "believe it."}, 50, false},
    {50, sMirelle, sDorran, kSpeakLeft, {"Dorran, manners.", "She's been alone for ages."}, 60, false},
    {60, sMirelle, sSeraphine, kSpeakRight, {"I was not hiding. I was waiting.", "For someone strong enough to", "break what holds me."}, 70, false},
    {70, sMirelle, sSeraphine, kSpeakLeft, {"What holds you?", "Can we break it?"}, 80, false},
    {80, sMirelle, sArden, kSpeakRight, {"Look at the floor. Chains of", "light, all around her."}, 90, false},
    {90, sSeraphine, sArden, kSpeakLeft, {"A binding of the Sovereign's guard.", "It feeds on me and will not let go."}, 100, false},
    {100, sSeraphine, sArden, kSpeakRight, {"Then we fight it. That's what", "we're here for.", "Right, everyone?"}, 110, false},
    {110, sSeraphine, sArden, kSpeakLeft, {"Do not be so quick. The binding", "is not a beast you can stab.", "It wears the shapes of those", "I failed to save."}, 120, kKept},
    {120, sSeraphine, sArden, kSpeakLeft, {"Soldiers of the guard. Friends.", "My own students. It will show", "them to you, and it will make", "them fight."}, 130, kKept},
    {130, sSeraphine, sArden, kSpeakLeft, {"Can you strike a face that", "weeps? Can you? Because you", "will have to, if you want", "to free me."}, 140, false},
    {140, sSeraphine, sMirelle, kSpeakRight, {"We can. We will. For you."}, 150, false},
    {150, sArden, sMirelle, kSpeakLeft, {"She's right, Seraphine. We've", "come a long way. We'll go", "a little further."}, 160, false},
    {160, sArden, sSeraphine, kSpeakRight, {"Then prepare yourselves.", "The binding stirs."}, 170, kKept},
    {170, sArden, sSeraphine, kSpeakRight, {"When it breaks, I will be free.", "And I will owe you a debt.", "I pay my debts.", "Always."}, 180, false},
    {180, sDorran, sSeraphine, kSpeakLeft, {"Hah! I like her already.", "Cold as the deep sea,", "but honest."}, 190, false},
    {190, sDorran, sSeraphine, kSpeakRight, {"You are loud, swordsman.", "The binding hates loud things.", "It will come for you first.", "Be ready."}, 200, kKept},
    {200, sDorran, sSeraphine, kSpeakRight, {"And you, lantern-bearer.", "Your light is warm. It will", "hate that even more.", "Stand behind your friends."}, 210, kKept},
    {210, sDorran, sSeraphine, kSpeakRight, {"Now. Step into the circle.", "All of you, together.", "Keep hold of one another.", "That is the only rule."}, 220, false},
    {220, sMirelle, sSeraphine, kSpeakLeft, {"Together. We can do that."}, 230, false},
    {230, sMirelle, sArden, kSpeakRight, {"Everyone, into the circle!", "Mirelle, left. Dorran, right.", "The rest of you, the middle.", "I'll take the front."}, 240, false},
    {240, sSeraphine, sArden, kSpeakLeft, {"Good. You stand like soldiers.", "Now, hold steady."}, 250, kKept},
    {250, sSeraphine, sArden, kSpeakLeft, {"Here it comes. Do not look at", "the faces. Look at the chains.", "Break the chains."}, 260, false},
    {260, sSeraphine, sDorran, kSpeakRight, {"The chains! Right.", "Got it."}, 270, false},
    {270, sSeraphine, sDorran, kSpeakLeft, {"Now! Strike now, while it", "is still waking!", "Do not hesitate!"}, 280, false},
    {280, sSeraphine, sArden, kSpeakRight, {"Here it comes!", "Here we go!"}, 290, false},
    {290, sMirelle, sArden, kSpeakLeft, {"Hold on, everyone!", "Don't let go!"}, 300, false},
    {300, sMirelle, sSeraphine, kSpeakRight, {"It rises. The faces...", "They are weeping again.", "I'm sorry, my friends.", "I'm so sorry."}, 310, false},
    {310, sArden, sSeraphine, kSpeakLeft, {"Don't look at them.", "Look at us.", "We're here."}, 320, false},
    {320, sArden, sDorran, kSpeakRight, {"Chains, everyone!", "Go!"}, 330, kKept},
    {350, sSeraphine, 0, kSpeakLeft, {"It is broken. After all", "these years. I can move my hands.", "I can feel the water."}, 360, false},
    {360, sSeraphine, sArden, kSpeakRight, {"Are you hurt, Seraphine?", "Can you walk?"}, 370, false},
    {370, sDorran, sArden, kSpeakLeft, {"She's shaking. Give her a moment,", "Arden."}, 380, false},
    {380, sDorran, sSeraphine, kSpeakRight, {"I am not shaking. I am cold.", "It has been a long time."}, 390, false},
    {390, sDorran, sSeraphine, kSpeakLeft, {"Then come with us and get warm.", "There's a good fire at the Low Tide."}, 400, false},
    {400, sDorran, sArden, kSpeakRight, {"We'd be glad of you, Seraphine."}, 410, kKept},
};
// clang-format on
}  // namespace witch
namespace flash {
// Positions in kFlashGraphs. Osric is 4 here but 5 in the witch's story, which is why each story
// keeps its constants in a namespace of its own. Pages 80 and 90 carry the same text on purpose:
// page 90 only replaces Osric's portrait on the left with 0, so that he is gone when the white
// veil clears while his words still stand. If the text of one is edited, the other must be edited
// to match.
constexpr int sArden = 1, sMirelle = 2, sSeraphine = 3, sOsric = 4;
// clang-format off
constexpr TalkPage kFlashPages[] = {
    {0, sArden, 0, kSpeakLeft, {"There's someone in the doorway."}, 10, false},
    {10, sArden, sOsric, kSpeakRight, {"Forgive me. I did not mean to scare you."}, 20, kKept},
    {20, sArden, sOsric, kSpeakRight, {"My name is Osric. I speak with the", "drowned. Their voices brought me", "here, to find you, to warn you.", "Something follows your witch."}, 30, false},
    {30, sArden, sOsric, kSpeakLeft, {"Follows Seraphine? What is it?", "A beast? A ghost? Another", "binding? Tell me, please.", "We'll deal with it."}, 40, false},
    {40, sArden, sSeraphine, kSpeakRight, {"Let him speak, Arden.", "I know this voice."}, 50, false},
    {50, sOsric, sSeraphine, kSpeakLeft, {"You remember me, then, teacher.", "I was your student, once."}, 60, kKept},
    {60, sOsric, sSeraphine, kSpeakLeft, {"You sealed yourself away, and I", "kept listening for you, year", "after year, among the dead.", "I never stopped."}, 70, false},
    {70, sOsric, sSeraphine, kSpeakRight, {"Osric. You were a boy.", "A quiet boy with kind eyes.", "Why did you follow me", "so far down?"}, 80, false},
    {80, sOsric, sSeraphine, kSpeakLeft, {"Because the binding they broke", "did not die. It came to me.", "It's inside me now. Run.", "Please, run."}, 90, kKept},
    {90, 0, sSeraphine, kSpeakLeft, {"Because the binding they broke", "did not die. It came to me.", "It's inside me now. Run.", "Please, run."}, 100, false},
    {100, 0, sMirelle, kSpeakRight, {"He's gone! Where did he go?"}, 110, false},
    {110, sSeraphine, sMirelle, kSpeakLeft, {"The binding took him. Into the", "dark of this fathom."}, 120, false},
    {120, sSeraphine, sArden, kSpeakRight, {"Then we find him.", "And we take him back."}, kFinish, false},
};
// clang-format on
}  // namespace flash
namespace chase {
// One set of positions serves both chase stories, since both load kChaseGraphs. The two page
// tables also share a skeleton: pages 0, 10 and 20 lead into the fight at step 30, and page 50
// picks up after it. That common shape lets one battle array serve both, so moving the fight in
// one table would break its link with kChaseBattle.
constexpr int sArden = 1, sMirelle = 2, sSeraphine = 3, sOsric = 4, sKestrel = 5;
// clang-format off
constexpr TalkPage kChaseOnePages[] = {
    {0, sMirelle, 0, kSpeakLeft, {"Footprints, wet ones.", "Osric came this way."}, 10, false},
    {10, sMirelle, sOsric, kSpeakRight, {"Go back. Please. I can't hold", "it much longer. It wants", "to hurt you."}, 20, kKept},
    {20, sMirelle, sOsric, kSpeakRight, {"It wears my face now.", "It will fight you with my hands.", "I'm sorry."}, 30, kKept},
    {50, sMirelle, 0, kSpeakLeft, {"He ran again. But he's weaker.", "We're wearing it down."}, 60, false},
    {60, sMirelle, sSeraphine, kSpeakRight, {"The binding feeds on him now.", "Each fight breaks more of it.", "Follow him."}, 70, false},
    {70, sArden, sSeraphine, kSpeakLeft, {"We will. We're not leaving him", "behind. Not after everything.", "Not anyone."}, 80, false},
    {80, sArden, sKestrel, kSpeakRight, {"Then hurry."}, 90, false},
    {90, sMirelle, sKestrel, kSpeakLeft, {"Kestrel! You've found his trail?"}, 100, false},
    {100, sMirelle, sKestrel, kSpeakRight, {"Fresh. He's not far. This way."}, kFinish, false},
};
// clang-format on
// clang-format off
constexpr TalkPage kChaseTwoPages[] = {
    {0, sMirelle, 0, kSpeakLeft, {"Another trail. It's getting", "colder down here."}, 10, false},
    {10, sMirelle, sOsric, kSpeakRight, {"Still following me?", "You're stubborn. All of you.", "I should be angry. I'm not."}, 20, kKept},
    {20, sMirelle, sOsric, kSpeakRight, {"I can hear it laughing inside", "my head. It's getting stronger.", "Stop me, then. If you can.", "Please."}, 30, kKept},
    {50, sMirelle, 0, kSpeakLeft, {"He's gone again. East, this time.", "We're close now."}, 60, false},
    {60, sMirelle, sArden, kSpeakRight, {"He's tiring. So is the thing", "inside him.", "Almost done."}, 70, false},
    {70, sMirelle, sArden, kSpeakLeft, {"Then let's finish it.", "For him, and for Seraphine.", "Come on."}, 80, false},
    {80, sMirelle, sArden, kSpeakRight, {"To the east hall."}, kFinish, false},
};
// clang-format on
}  // namespace chase
namespace osric {
// Positions in kOsricGraphs, which keeps the order of the chase's list and adds Caspian as the
// sixth, so the first five numbers mean the same as there. The pages are cut into seven stretches
// by the six fights. Each stretch ends on a page whose next step has no page: 50 leads to 60, 90
// to 100, 130 to 140, 170 to 180, 210 to 220 and 330 to 340. The last stretch ends at 480, which
// leads to the join at 490.
constexpr int sArden = 1, sMirelle = 2, sSeraphine = 3, sOsric = 4, sKestrel = 5, sCaspian = 6;
// clang-format off
constexpr TalkPage kOsricPages[] = {
    {0, sMirelle, 0, kSpeakLeft, {"There he is. At the end", "of the hall."}, 10, false},
    {10, sMirelle, sOsric, kSpeakRight, {"You came. I told you not to.", "I told you to run.", "Why won't you listen?"}, 20, kKept},
    {20, sMirelle, sOsric, kSpeakRight, {"It's all of it now, all the", "binding, in one place.", "In me."}, 30, false},
    {30, sArden, sOsric, kSpeakLeft, {"Then we'll break all of it,", "in one place.", "Hold on, Osric."}, 40, false},
    {40, sArden, sOsric, kSpeakRight, {"It won't be one fight. It's", "many. It will wear many faces.", "Are you ready?"}, 50, kKept},
    {50, sArden, sOsric, kSpeakRight, {"Here it comes. The first", "face. A soldier of the guard.", "I'm sorry.", "I'm so sorry."}, 60, kKept},
    {80, sMirelle, 0, kSpeakLeft, {"One down. He's still standing.", "Osric, stay with us!", "Don't give in!"}, 90, false},
    {90, sMirelle, sOsric, kSpeakRight, {"I'm here. Still here.", "But it's coming again.", "Another face."}, 100, kKept},
    {120, sArden, 0, kSpeakLeft, {"Two. Keep going, everyone.", "We can do this.", "Breathe.", "Stay together."}, 130, false},
    {130, sArden, sOsric, kSpeakRight, {"Two faces now. Students.", "She was seven, he was nine.", "They liked sweets.", "Forgive me."}, 140, kKept},
    {160, sKestrel, 0, kSpeakLeft, {"Three. I'll take the next", "one."}, 170, false},
    {170, sKestrel, sOsric, kSpeakRight, {"Two again. An old captain", "and his mate. He was my friend.", "He taught me to fish.", "Don't hold back."}, 180, kKept},
    {200, sSeraphine, 0, kSpeakLeft, {"Four. The chains are cracking.", "I can see them breaking.", "He's coming back to us.", "Keep going!"}, 210, false},
    {210, sSeraphine, sOsric, kSpeakRight, {"Three at once. It's desperate.", "One of them wears my face.", "Don't stop. Please.", "Whatever it says."}, 220, kKept},
    {240, sArden, 0, kSpeakLeft, {"Five. One more. Just one more,", "Osric.", "Hold on.", "Don't let go."}, 250, false},
    {250, sArden, sOsric, kSpeakRight, {"I can feel it. The last of it.", "It's gathering. The biggest", "face of all. Its own.", "The binding itself."}, 260, false},
    {260, sMirelle, sOsric, kSpeakLeft, {"Then we break it for good.", "Everyone, together.", "No one lets go.", "Like we promised."}, 270, false},
    {270, sMirelle, sOsric, kSpeakRight, {"Like you promised.", "Yes."}, 280, kKept},
    {280, sMirelle, sOsric, kSpeakRight, {"I remember promises.", "I promised my teacher I'd find", "her. And I did.", "I did."}, 290, kKept},
    {290, sMirelle, sOsric, kSpeakRight, {"So let's keep this promise too.", "The last face.", "Come on.", "Together."}, 300, false},
    {300, sArden, sOsric, kSpeakLeft, {"Here it comes.", "Everyone, now!", "With everything we have!"}, 310, false},
    {310, sArden, sSeraphine, kSpeakRight, {"Together, then.", "I'm with you."}, 320, false},
    {320, sMirelle, sSeraphine, kSpeakLeft, {"Ready!"}, 330, false},
    {330, sMirelle, sOsric, kSpeakRight, {"Now! Break it!", "Break it for good!", "For all of them!", "For every face!"}, 340, kKept},
    {360, sArden, 0, kSpeakLeft, {"It's over."}, 370, false},
    {370, sArden, sOsric, kSpeakRight, {"It's gone. I can't hear it", "anymore. Just the drowned,", "singing. Like before."}, 380, false},
    {380, sMirelle, sOsric, kSpeakLeft, {"Are you all right? Can you", "stand? Here, take my hand.", "Slowly.", "There."}, 390, false},
    {390, sMirelle, sOsric, kSpeakRight, {"I'm fine. Thanks to you."}, 400, false},
    {400, sArden, sOsric, kSpeakLeft, {"You're free now, Osric. Your", "teacher's free. The binding", "is gone. All of it.", "For good."}, 410, false},
    {410, sArden, sOsric, kSpeakRight, {"Free. I don't know what to do", "with that."}, 420, false},
    {420, sMirelle, sOsric, kSpeakLeft, {"Come with us."}, 430, false},
    {430, sMirelle, sArden, kSpeakRight, {"The throne is where we're headed.", "Someone who hears the drowned", "would be welcome there."}, 440, false},
    {440, sMirelle, sArden, kSpeakLeft, {"He's thinking about it."}, 450, false},
    {450, sMirelle, sOsric, kSpeakRight, {"I am. Give me a moment.", "Just one."}, 460, false},
    {460, sMirelle, sOsric, kSpeakLeft, {"Take all the moments you", "need. We'll wait."}, 470, false},
    {470, sMirelle, sOsric, kSpeakRight, {"No. No more waiting.", "I've waited enough."}, 480, false},
    {480, sCaspian, sOsric, kSpeakLeft, {"Then welcome, Osric.", "The Court owes you much."}, 490, kKept},
};
// clang-format on
}  // namespace osric
namespace moss {
// Positions in kMossGraphs, with Moss at 4. Page 0 has 0 on both sides, so the first line is a
// voice with no portrait, and on page 10 Arden answers towards an empty left side; Moss herself is
// first shown on page 30. The pages promise exactly six talks, the number that the next story
// tests, so the wording and the list kLongTalks must change together.
constexpr int sArden = 1, sMirelle = 2, sCaspian = 3, sMoss = 4, sBram = 5;
// clang-format off
constexpr TalkPage kMossMeetPages[] = {
    {0, 0, 0, kSpeakLeft, {"Psst. Over here. Quietly."}, 10, false},
    {10, 0, sArden, kSpeakRight, {"Who's there? Show yourself!", "We won't hurt you."}, 20, false},
    {20, sMirelle, sArden, kSpeakLeft, {"A ranger, by the look of her.", "Reef ranger. Green hood."}, 30, false},
    {30, sMirelle, sMoss, kSpeakRight, {"Moss. Ranger. Don't shout."}, 40, false},
    {40, sArden, sMoss, kSpeakLeft, {"Sorry. What are you doing", "down here, Moss? This is", "a long way from any reef."}, 50, false},
    {50, sArden, sMoss, kSpeakRight, {"Watching. Waiting. Reefs down", "here too. Bad ones.", "Poisoned."}, 60, false},
    {60, sMirelle, sMoss, kSpeakLeft, {"Poisoned by what?"}, 70, false},
    {70, sMirelle, sMoss, kSpeakRight, {"Something old. It got loose.", "Might be the Sovereign.", "Might be worse."}, 80, false},
    {80, sArden, sMoss, kSpeakLeft, {"Can we help?", "We came down a long stair."}, 90, false},
    {90, sArden, sMoss, kSpeakRight, {"Maybe. Not yet. I don't know", "you. Don't trust strangers.", "Not down here."}, 100, kKept},
    {100, sArden, sMoss, kSpeakRight, {"Heard of you, though. Lantern", "boy. Company of delvers.", "Busy."}, 110, kKept},
    {110, sArden, sMoss, kSpeakRight, {"Know each other first. You two.", "Long talks. Quiet ones.", "Then come back."}, 120, false},
    {120, sMirelle, sMoss, kSpeakLeft, {"Talks? Arden and me?", "What about?", "We talk all the time."}, 130, false},
    {130, sMirelle, sMoss, kSpeakRight, {"Not chatter. Real talks, on", "the quiet stretches.", "Six of them."}, 140, kKept},
    {140, sMirelle, sMoss, kSpeakRight, {"Have all six.", "Then I'll know you."}, 150, false},
    {150, sArden, sMoss, kSpeakLeft, {"Six talks. We can do that."}, kFinish, false},
};
// clang-format on
}  // namespace moss
namespace mossJoin {
// Positions in kMossJoinGraphs; Moss is 3 here and 4 in the story before, because this list leaves
// out Caspian. The table holds two separate roads. Pages 10 and 20 send the party away and end in
// kFinishStay, the only use of that ending in this file, while pages 300 to 590 lead to the join
// at 600. Pages 10 and 300 have the same words, so both roads sound alike until page 310 turns.
// There is no page 0, so the story depends on MossRoad for its first step.
constexpr int sArden = 1, sMirelle = 2, sMoss = 3;
// clang-format off
constexpr TalkPage kMossJoinPages[] = {
    {10, sMoss, 0, kSpeakLeft, {"You again. Not done yet.", "Six talks. Six.", "Come back when you have."}, 20, false},
    {20, sMoss, sArden, kSpeakRight, {"All right. We'll be back."}, kFinishStay, false},
    {300, sMoss, 0, kSpeakLeft, {"You again. Not done yet.", "Six talks. Six.", "Come back when you have."}, 310, kKept},
    {310, sMoss, 0, kSpeakLeft, {"...Hm. Wait. You did it.", "All six."}, 320, false},
    {320, sMoss, sMirelle, kSpeakRight, {"We did talk. Properly,", "for once."}, 321, kKept},
    {321, sMoss, sMirelle, kSpeakRight, {"Arden's long talks with me,", "the quiet ones, on the way down.", "Six of them. Every one."}, 330, false},
    {330, sMoss, sMirelle, kSpeakLeft, {"Good. Then you know each other.", "Down here, that's what keeps", "you alive."}, 340, false},
    {340, sMoss, sArden, kSpeakRight, {"I think we do. All these years", "of knowing each other, and we", "still had things to say.", "Funny, that."}, 350, false},
    {350, sMoss, sArden, kSpeakLeft, {"Right."}, 360, false},
    {360, sMoss, sArden, kSpeakRight, {"So will you help us?"}, 370, false},
    {370, sMoss, sArden, kSpeakLeft, {"I go where the poison goes.", "Down."}, 380, false},
    {380, sMoss, sMirelle, kSpeakRight, {"Then we're going the same", "way. Walk with us?", "Deal?"}, 390, false},
    {390, sArden, sMirelle, kSpeakLeft, {"Deal, Moss?", "What do you say?"}, 400, false},
    {400, sArden, sMirelle, kSpeakRight, {"She's nodding. I'd call that", "a yes. Rangers don't say", "much.", "Do they?"}, 410, kKept},
    {410, sArden, sMirelle, kSpeakRight, {"Not a word.", "Moss? Is it yes?"}, 420, false},
    {420, sMoss, sMirelle, kSpeakLeft, {"Deal.", "Down, then. With you."}, 430, false},
    {430, sMoss, sMirelle, kSpeakRight, {"Then welcome, Moss.", "Welcome to the company."}, 440, false},
    {440, sArden, sMirelle, kSpeakLeft, {"You'll like us. We're loud, but", "we're kind. Mostly kind.", "Mostly loud."}, 450, false},
    {450, sArden, sMirelle, kSpeakRight, {"Very loud. It grows on you,", "like moss. Sorry.", "Couldn't help it.", "It took me years."}, 460, false},
    {460, sMoss, sMirelle, kSpeakLeft, {"Hm. I like quiet.", "Maybe I'll teach you.", "Maybe.", "Maybe not."}, 470, false},
    {470, sMoss, sArden, kSpeakRight, {"Ha.", "Good luck with that."}, 480, false},
    {480, sMoss, sArden, kSpeakLeft, {"Hm."}, 490, false},
    {490, sMoss, sMirelle, kSpeakRight, {"I think she likes us."}, 500, false},
    {500, sArden, sMirelle, kSpeakLeft, {"She does. I can tell.", "She hasn't walked off.", "From a ranger, that's a", "whole speech."}, 510, false},
    {510, sArden, sMirelle, kSpeakRight, {"Ha!", "Come on, then."}, 520, false},
    {520, sArden, sMirelle, kSpeakLeft, {"Moss, you'll need to meet", "everyone. There's Gorrick,", "Tess, Oriel, and lots more.", "Don't worry, they're nice."}, 530, kKept},
    {530, sArden, sMirelle, kSpeakLeft, {"Mostly nice.", "Gorrick grumbles.", "Tess steals."}, 540, false},
    {540, sArden, sMoss, kSpeakRight, {"Fine."}, 550, false},
    {550, sArden, sMoss, kSpeakLeft, {"Great. Let's go, then."}, 560, false},
    {560, sArden, sMoss, kSpeakRight, {"One thing. No shouting.", "In the reefs.", "It scares the fish."}, 570, kKept},
    {570, sArden, sMoss, kSpeakRight, {"And the fish are friends.", "Don't eat them.", "Mostly."}, 580, kKept},
    {580, sArden, sMoss, kSpeakRight, {"Joking.", "Eat them.", "They're delicious."}, 590, false},
    {590, sArden, sMoss, kSpeakLeft, {"Ha! Deal.", "No shouting in the reefs."}, 600, kKept},
};
// clang-format on
}  // namespace mossJoin
namespace trail {
// Positions in kTrailGraphs, which is not in roster order: the fourth graph is roster 4, Oriel,
// and the fifth is roster 3, Tess. The number to write in a page is the place in the list, so
// Ragna is 7 although her roster number is 25. Page 0 leaves both sides empty and lets her call
// out before page 10 shows her.
constexpr int sArden = 1, sMirelle = 2, sGorrick = 3, sOriel = 4, sTess = 5, sHale = 6, sRagna = 7;
// clang-format off
constexpr TalkPage kRagnaTrailPages[] = {
    {0, 0, 0, kSpeakLeft, {"Oi! Over here!", "By the west wall!"}, 10, false},
    {10, sRagna, 0, kSpeakLeft, {"Ha! Right where I said I'd be."}, 20, kKept},
    {20, sRagna, 0, kSpeakLeft, {"You came. Good. The trail goes", "on down from here."}, 30, kKept},
    {30, sRagna, 0, kSpeakLeft, {"To the fifteenth fathom.", "The same corner, the west.", "I'll wait for you there."}, 40, false},
    {40, sRagna, sGorrick, kSpeakRight, {"And the one you lost?"}, 50, false},
    {50, sMirelle, sGorrick, kSpeakLeft, {"Gorrick, let her be. She'll", "tell us when she's ready."}, 60, false},
    {60, sMirelle, sRagna, kSpeakRight, {"Thanks, girl. It's my sister.", "She went down years ago. Her", "trail ends on the fifteenth."}, 70, kKept},
    {70, sMirelle, sRagna, kSpeakRight, {"When I get to where it ends,", "I'll need a strong company", "beside me. Yours, maybe.", "If you're strong enough."}, 80, false},
    {80, sMirelle, sRagna, kSpeakLeft, {"We'll be strong enough."}, 90, false},
    {90, sMirelle, sGorrick, kSpeakRight, {"We'll see you on the fifteenth,", "Ragna. Don't start without us."}, 100, false},
    {100, sMirelle, sGorrick, kSpeakLeft, {"She's gone again."}, 110, false},
    {110, sMirelle, sGorrick, kSpeakRight, {"That woman walks faster than", "Tess runs."}, 120, kKept},
    {120, sMirelle, sGorrick, kSpeakRight, {"Come on. The fifteenth fathom,", "the west corner. We'll be there.", "Right behind her.", "Always."}, kFinish, false},
};
// clang-format on
}  // namespace trail

// The order is the contract with the arrival namespace and with the card fields of the row below,
// for both count from one. An entry names either a picture file by path or a member's portrait by
// roster number. The two card pictures hold places 1 and 2, and the portraits follow from place 3.
constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV1400_Graph1.png"},
                                        {.path = "img/Event_EV1400_Graph2.png"},
                                        {.roster = 0},
                                        {.roster = 1},
                                        {.roster = 20},
                                        {.roster = 3},
                                        {.roster = 10},
                                        {.roster = 9}};
// cardA and cardB pick the two picture files at places 1 and 2 of the graph list. firstPage has to
// name a step that exists in kArrival14, and the lowest there is 10. From 10 each page leads to
// the next in tens, until page 70 ends the scene with kFinish.
constexpr ArrivalRow kArrivals[] = {
    {.id = 1400,
     .graphs = kArrivalGraphs,
     .cardA = 1,
     .cardB = 2,
     .pages = arrival::kArrival14,
     .firstPage = 10},
};

// The workshop's lamps go out: a black veil rises and falls.
constexpr GraphLoad kWorkshopGraphs[] = {{.roster = 0},  {.roster = 1},  {.roster = 20},
                                         {.roster = 30}, {.roster = 31}, {.roster = 4}};
// The two holds bridge the gap between pages 10 and 30. Step 20 keeps page 10 up while the counter
// runs to 60, then hands over to step 21, which names no page (-1) and runs the same counter back
// to 0 before page 30 begins. The row's black overlay reads this same counter, so the veil covers
// the change from Arden and Caspian to Quill. Ending at 0 matters, because any other target would
// leave part of the veil over the rest of the talk.
constexpr StoryHold kLampsOut[] = {
    {.step = 20, .pageStep = 10, .counter = kWorkSceneFade, .target = 60, .next = 21},
    {.step = 21, .pageStep = -1, .counter = kWorkSceneFade, .target = 0, .next = 30}};

// The places match the constants in the witch namespace: roster 9 is Dorran, 29 Seraphine and 26
// Osric. New portraits belong at the end, where they leave the existing numbers alone.
constexpr GraphLoad kWitchGraphs[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 9}, {.roster = 29}, {.roster = 26}};
// The first argument is the page the fight follows, not the step it runs on. Page 320 is the call
// to break the chains and leads to 330; the steps from there up to the next page, 350, belong to
// the fight. The battle number 29 is the same as Seraphine's roster number, but the two count
// different things. The role is midBossB, which on this floor also goes to the last of Osric's
// fights.
constexpr SceneFight kWitchBattle[] = {FightOnPage(320, 29, BattleRole::midBossB)};
// The join takes over at step 410, the next step of page 400, and pageStep keeps that page's
// picture under the notice. If page 400 were to lead elsewhere, the story would pass the join by
// and Seraphine would not be added. The member number 29 is the roster number of her portrait in
// kWitchGraphs. The join ends the story itself through kFinish, so no page follows it.
constexpr StoryJoin kWitchJoin[] = {{.step = 410,
                                     .pageStep = 400,
                                     .member = 29,
                                     .waitCap = false,
                                     .notice = "Seraphine joined the company!",
                                     .next = kFinish,
                                     .presets = true}};
// First link of a chain in which each story names the next: 1406 arms 1407, 1407 arms 1408, 1408
// arms 1409 and 1409 arms 1410. The field takes a list, so even a single id needs an array. If one
// link is removed, this table no longer leads on to the stories after it, and Osric's rescue is
// cut off from the witch's.
constexpr int kArms1407[] = {1407};

// The binding takes Osric under a white flash.
constexpr GraphLoad kFlashGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 29}, {.roster = 26}};
// With page 80 the counter is put straight to 60 instead of climbing there, which makes the white
// veil a flash and not a slow fade. The lamps in the workshop do the opposite and climb to 60
// through a hold. The counter is kWorkSecondFade, and the set, the hold below and the row's
// overlay must all name the same one.
constexpr StoryCounterSet kFlashStart[] = {{.pageStep = 80, .counter = kWorkSecondFade, .value = 60}};
// The fade runs on step 90, which is also a page, so the words stay readable while the veil
// clears. Traced through: page 80 sets the counter to 60, step 90 brings it down to 0 with Osric's
// portrait already gone, and then the story goes on to 100, where Mirelle asks where he went. Page
// 90 and this hold both name 100 as the next step and should stay in agreement.
constexpr StoryHold kFlashFade[] = {
    {.step = 90, .pageStep = 90, .counter = kWorkSecondFade, .target = 0, .next = 100}};
// Leads from the flash to the first chase, so the footprints are not offered by this chain before
// the scene in which Osric disappears.
constexpr int kArms1408[] = {1408};

// The first four entries repeat the order of kFlashGraphs, and roster 5, Kestrel, comes fifth.
// Both chase stories load this list, so a reordering has to suit both page tables at once.
constexpr GraphLoad kChaseGraphs[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 29}, {.roster = 26}, {.roster = 5}};
// Used by both 1408 and 1409, which works because each of their tables leads from page 20 to step
// 30 and resumes at 50. Battle 30 returns as the first two of Osric's six fights, so a change to
// that battle is felt in four fights on this floor. To give the second chase a different enemy,
// make a second array and leave this one as it is.
constexpr SceneFight kChaseBattle[] = {FightOnPage(20, 30, BattleRole::midBossA)};
// The array is named after the event it arms, not after the story that owns it: this one belongs
// to row 1408. The same holds for the other arms arrays here.
constexpr int kArms1409[] = {1409};
// Last link of the chain, held by row 1409. Story 1410 has no arms of its own, since it ends with
// Osric in the company.
constexpr int kArms1410[] = {1410};

// Six portraits for the longest of the Osric stories. Caspian, roster 20, is last and speaks only
// on page 480, the welcome just before the join.
constexpr GraphLoad kOsricGraphs[] = {{.roster = 0},  {.roster = 1}, {.roster = 29},
                                      {.roster = 26}, {.roster = 5}, {.roster = 20}};
// The six fights stand in the order of the pages they follow. Each uses the same spacing: the page
// leads to the step ten higher, and the pages resume thirty higher, so page 50 leads to 60 and the
// talk returns at 80, while page 330 leads to 340 and returns at 360. The battles follow the
// story's words: 30 for a single face, twice, 31 for two faces, twice, 32 for three at once and 33
// for the binding itself. The last alone has the role midBossB. A page and its entry here must be
// moved together.
constexpr SceneFight kOsricBattles[] = {
    FightOnPage(50, 30, BattleRole::midBossA),  FightOnPage(90, 30, BattleRole::midBossA),
    FightOnPage(130, 31, BattleRole::midBossA), FightOnPage(170, 31, BattleRole::midBossA),
    FightOnPage(210, 32, BattleRole::midBossA), FightOnPage(330, 33, BattleRole::midBossB),
};
// Works like Seraphine's join: page 480 leads to step 490, that page stays up under the notice,
// and the story finishes from here. Member 26 is the roster number of Osric's portrait, so the
// figure who speaks is the one who is added. The join comes after all six fights because the pages
// reach 490 only by way of step 340.
constexpr StoryJoin kOsricJoin[] = {{.step = 490,
                                     .pageStep = 480,
                                     .member = 26,
                                     .waitCap = false,
                                     .notice = "Osric joined the company!",
                                     .next = kFinish,
                                     .presets = true}};

// Roster 28 is Moss, at place 4. The list keeps Arden and Mirelle at 1 and 2, as in all the
// stories of this floor, but the places after them differ from story to story.
constexpr GraphLoad kMossGraphs[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 20}, {.roster = 28}, {.roster = 13}};
// The meeting opens the way to the story in which Moss may join. Only the meeting is needed for
// this step; the six talks are not tested until 1412 starts and asks MossRoad.
constexpr int kArms1412[] = {1412};

// Moss joins once the six long talks of the Well have been heard.
constexpr int kLongTalks[] = {324, 618, 774, 917, 1122, 1230};
// Picks the page on which story 1412 starts. The list is asked whether every id in kLongTalks is
// done: with five of the six it returns 10, the short refusal, and with all six it returns 300,
// the road to the join. Both values must be steps of kMossJoinPages. The answer is worked out from
// the event list and nothing is stored here, so a later start can take the other road. The ids
// belong to other floors' events, so renumbering one there means changing it here as well.
int MossRoad(const CEventList& list) {
    return scene::AllDone(list, kLongTalks) ? 300 : 10;
}
// Only three portraits are needed, since Arden, Mirelle and Moss do all the talking; the others in
// the company are merely named in the text.
constexpr GraphLoad kMossJoinGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 28}};
// Reached only on the road that starts at 300, because pages 10 and 20 end before it. Page 590
// leads to step 600 and stays up under the notice. This is the only one of the floor's three joins
// with waitCap set; Seraphine's and Osric's leave it false, so the flag should not be lost when a
// join is copied from one of them.
constexpr StoryJoin kMossJoin[] = {{.step = 600,
                                    .pageStep = 590,
                                    .member = 28,
                                    .waitCap = true,
                                    .notice = "Moss joined the company!",
                                    .next = kFinish,
                                    .presets = true}};

// Seven portraits in the order of the trail namespace. Rosters 4 and 3 stand the other way round
// from their numbers, and sorting the list would make Oriel and Tess trade places.
constexpr GraphLoad kTrailGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 4},
                                      {.roster = 3}, {.roster = 6}, {.roster = 25}};
// The only arms list here that points beyond this floor's range of 1400 to 1499. It carries
// Ragna's trail to the fifteenth fathom, where she says on page 30 that she will wait, so the id
// must stay in step with floor 15's table.
constexpr int kArms1505[] = {1505};

// Each row ties a page table to the pieces that fill the gaps in its steps: holds, fights and
// joins. A field left out takes its default, which is why the short rows need no empty entries.
// The named fields must stand in the order StoryRow declares them, as C++ demands, so a field
// added to a row has to go in its proper place. The four rows with battles, 1406, 1408, 1409 and
// 1410, are also the four that set partyLeave. Only 1412 names a firstStep; the page tables of the
// other rows all begin at step 0.
constexpr StoryRow kStories[] = {
    {.id = 1403,
     .graphs = kWorkshopGraphs,
     .pages = workshop::kWorkshop,
     .holds = kLampsOut,
     .overlay = {.veil = StoryVeil::black, .counter = kWorkSceneFade, .factor = 6}},
    {.id = 1406,
     .graphs = kWitchGraphs,
     .pages = witch::kWitchPages,
     .battles = kWitchBattle,
     .joins = kWitchJoin,
     .arms = kArms1407,
     .partyLeave = true},
    {.id = 1407,
     .graphs = kFlashGraphs,
     .pages = flash::kFlashPages,
     .holds = kFlashFade,
     .counterSets = kFlashStart,
     .overlay = {.veil = StoryVeil::white, .counter = kWorkSecondFade, .factor = 6},
     .arms = kArms1408},
    {.id = 1408,
     .graphs = kChaseGraphs,
     .pages = chase::kChaseOnePages,
     .battles = kChaseBattle,
     .arms = kArms1409,
     .partyLeave = true},
    {.id = 1409,
     .graphs = kChaseGraphs,
     .pages = chase::kChaseTwoPages,
     .battles = kChaseBattle,
     .arms = kArms1410,
     .partyLeave = true},
    {.id = 1410,
     .graphs = kOsricGraphs,
     .pages = osric::kOsricPages,
     .battles = kOsricBattles,
     .joins = kOsricJoin,
     .partyLeave = true},
    {.id = 1411, .graphs = kMossGraphs, .pages = moss::kMossMeetPages, .arms = kArms1412},
    {.id = 1412,
     .graphs = kMossJoinGraphs,
     .pages = mossJoin::kMossJoinPages,
     .firstStep = MossRoad,
     .joins = kMossJoin},
    {.id = 1413, .graphs = kTrailGraphs, .pages = trail::kRagnaTrailPages, .arms = kArms1505},
};

// Holds the address of the shared table, not a copy of its rows, so an edit to kRecurringRows
// reaches this floor without a change here. Taking the address is a constant expression and reads
// nothing from the table, so the order in which source files are initialised does not matter at
// this point. It is an array so that further shared tables can be listed beside the first.
constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows14 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .battles = kBattles, .arrivals = kArrivals, .stories = kStories, .includes = kIncludes};
// clang-format on
