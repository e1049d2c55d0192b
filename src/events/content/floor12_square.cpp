// The fountain square of floor 12: the double join on (25, 16) with its fight, Nerys and Valka,
// the two joins that follow it on the same cell, and the talk about Ragna's trail.
#include "events/content/floor12_square.h"

#include "app/system.h"
#include "dungeon/dungeon.h"
#include "events/frame/event_list.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"
#include "events/frame/templates_common.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

namespace square {
// Portrait slots for the square's pages. Each number is a one-based place in kSquareGraphs, so
// slot 3 is its third entry, roster 20. A page gives its step, left slot, right slot, speaking
// side, lines and next step: page 10 has Oriel on the left and Caspian speaking on the right, then
// leads to 20. A side given as 0 names no portrait. The talk follows the next numbers, so 571 fits
// between 570 and 580 without renumbering the rest.
constexpr int sArden = 1, sMirelle = 2, sCaspian = 3, sOriel = 4, sGorrick = 5;
// Nerys is first named on page 500 and Valka on page 840. That is also the first step at which
// SquareOverFrame draws the flash, so Valka's picture comes up under it. Moving her entrance means
// moving that window and the page in kValkaFlash too.
constexpr int sLioren = 6, sHalvard = 7, sWren = 8, sNerys = 9, sValka = 10;
// clang-format off
constexpr TalkPage kSquarePages[] = {
    {0, sOriel, 0, kSpeakLeft, {"The square. People live here!"}, 10, false},
    {10, sOriel, sCaspian, kSpeakRight, {"Exiles of the Court. My people."}, 20, false},
    {20, sArden, sCaspian, kSpeakLeft, {"Halvard! Wren! You got here", "ahead of us. And who is that", "with you, in the teal robe?"}, 30, false},
    {30, sArden, sLioren, kSpeakRight, {"The delvers Halvard promised me!", "I am Lioren, court enchanter.", "They have talked of nothing", "else. I expected you taller."}, 40, false},
    {40, sHalvard, sLioren, kSpeakLeft, {"Well met again, friends. We came", "ahead, as the prince asked. Sit.", "The stones here are warm."}, 50, false},
    {50, sHalvard, sMirelle, kSpeakRight, {"Thank you. It's been a long", "walk down."}, 60, false},
    {60, sGorrick, sMirelle, kSpeakLeft, {"Warm stones, a quiet square...", "Something's wrong. It's too", "quiet. Even the fish left.", "I don't like it."}, 70, kKept},
    {70, sGorrick, sMirelle, kSpeakLeft, {"Stay sharp, everyone.", "Weapons out."}, 80, false},
    {80, sGorrick, sArden, kSpeakRight, {"Gorrick's right. I feel it too.", "Something is watching."}, 90, false},
    {90, sMirelle, sArden, kSpeakLeft, {"From where? The fountain?", "The rooftops?", "Everywhere?"}, 100, false},
    {100, sMirelle, sLioren, kSpeakRight, {"The fountain. A guard of the", "Sovereign sleeps under it.", "It wakes for strangers."}, 110, false},
    {110, sGorrick, sLioren, kSpeakLeft, {"And you didn't think to", "warn us?"}, 120, false},
    {120, sGorrick, sWren, kSpeakRight, {"He forgot! He always forgets.", "Oh no. It's waking up.", "Everyone, back!"}, 130, false},
    {130, sLioren, sWren, kSpeakLeft, {"Wren, your bombs, quickly!", "No, not that one. Not that one", "either. The red one!"}, 140, kKept},
    {140, sLioren, sWren, kSpeakLeft, {"The red one, Wren!", "Not the purple one!", "The purple one is soup!", "Why do you carry soup?"}, 150, false},
    {150, sLioren, sWren, kSpeakRight, {"Soup is important! It's lunch!", "Here, the red one. Oh dear,", "the fuse is wet.", "This could be a problem."}, 160, false},
    {160, sCaspian, sWren, kSpeakLeft, {"Stand aside."}, 170, false},
    {170, sCaspian, sMirelle, kSpeakRight, {"Caspian? What are you", "doing?"}, 180, false},
    {180, sArden, sMirelle, kSpeakLeft, {"He's facing it alone.", "No. Not alone.", "Everyone, with him!", "We fight together."}, 190, false},
    {190, sArden, sMirelle, kSpeakRight, {"Together!"}, 200, false},
    {200, sHalvard, sMirelle, kSpeakLeft, {"The old guard is strong. Strike", "its joints. Its armour is", "weakest at the knees."}, 210, false},
    {210, sHalvard, sLioren, kSpeakRight, {"I shall enchant your blades.", "Hold still. A little glow", "for luck. And style.", "Mostly style."}, 220, false},
    {220, sWren, sLioren, kSpeakLeft, {"And I'll throw soup at it!"}, 230, false},
    {230, sWren, sHalvard, kSpeakRight, {"Wren, please.", "Throw the red one."}, 240, false},
    {240, sLioren, sHalvard, kSpeakLeft, {"Here it comes, and the", "fountain's carvings with it!", "Ready yourselves!"}, 250, kKept},
    {250, sLioren, sHalvard, kSpeakLeft, {"All three wake!", "Fight!"}, 260, kKept},
    {280, sWren, 0, kSpeakLeft, {"It's down. It's really down.", "We did it!"}, 290, false},
    {290, sWren, sLioren, kSpeakRight, {"You did it. I mostly watched.", "Elegantly, mind you."}, 300, false},
    {300, sHalvard, sLioren, kSpeakLeft, {"Well fought, all of you.", "The guard sleeps again."}, 310, false},
    {310, sHalvard, sMirelle, kSpeakRight, {"Is everyone all right? Gorrick,", "your arm. Caspian, your hands.", "Arden, your... everything.", "Hold still, I'll look."}, 320, false},
    {320, sWren, sMirelle, kSpeakLeft, {"You fight even better than", "on the ninth. Better than the", "guards who used to come.", "They always ran away."}, 330, false},
    {330, sWren, sArden, kSpeakRight, {"Thanks, Wren. You were", "pretty good yourself. That soup", "bomb was something else.", "It smelled amazing."}, 340, false},
    {340, sWren, sArden, kSpeakLeft, {"It was lunch.", "Now it's gone."}, 350, false},
    {350, sWren, sHalvard, kSpeakRight, {"There will be other lunches."}, 360, kKept},
    {360, sWren, sHalvard, kSpeakRight, {"Now. Tell Lioren what you told", "us in the Lantern Court.", "He has heard it only from me,", "and I tell it badly."}, 370, false},
    {370, sArden, sHalvard, kSpeakLeft, {"We're going to the palace.", "To stop the Sovereign."}, 380, false},
    {380, sArden, sHalvard, kSpeakRight, {"They mean it, Lioren. They are", "braver than they look. Or more", "foolish. Often it is the same.", "Let them tell you the rest."}, 390, false},
    {390, sLioren, sHalvard, kSpeakLeft, {"Stop the Sovereign? Oh, how", "thrilling. How mad."}, 400, kKept},
    {400, sLioren, sHalvard, kSpeakLeft, {"I was his court enchanter, you", "know. I dressed his halls in", "light. Such parties we had."}, 410, false},
    {410, sLioren, sHalvard, kSpeakRight, {"Before he let the sea in.", "Before the doors closed.", "Before the silence.", "Yes, Lioren. We remember."}, 420, false},
    {420, sArden, sHalvard, kSpeakLeft, {"Then help us. Tell us how to", "get in. How to get through", "the doors."}, 430, false},
    {430, sArden, sMirelle, kSpeakRight, {"We'll need everyone we can get.", "The palace is big, and it", "doesn't want visitors."}, 440, false},
    {440, sWren, sMirelle, kSpeakLeft, {"I'll help! I know a hundred", "recipes for exploding things.", "Well, ninety. Some are soups.", "Not all are finished."}, 450, false},
    {450, sWren, sCaspian, kSpeakRight, {"You would all be welcome.", "I owe this square a great deal.", "It kept my people safe."}, 460, false},
    {460, sLioren, sCaspian, kSpeakLeft, {"Hush. Listen."}, 470, false},
    {470, sLioren, 0, kSpeakRight, {"The music stopped.", "Something's coming."}, 480, false},
    {480, sHalvard, 0, kSpeakLeft, {"A voice. A girl's voice."}, 490, false},
    {490, sHalvard, sWren, kSpeakRight, {"It's cold all of a sudden."}, 500, false},
    {500, sNerys, sWren, kSpeakLeft, {"Hello again, lantern-bearer."}, 510, false},
    {510, sNerys, sArden, kSpeakRight, {"Nerys! Lioren, Halvard, Wren:", "this is Nerys. She called us down."}, 520, false},
    {520, sGorrick, sArden, kSpeakLeft, {"Nerys? This deep? Last time", "we saw you, you were up in", "the town square."}, 530, false},
    {530, sGorrick, sWren, kSpeakRight, {"A real ghost! She's glowing!", "Hello, ghost!"}, 540, false},
    {540, sHalvard, sWren, kSpeakLeft, {"A daughter of the Court. I knew", "your father, child. A kind man.", "A good man."}, 550, false},
    {550, sHalvard, sArden, kSpeakRight, {"You knew her father?", "Halvard, you never said."}, 560, false},
    {560, sMirelle, sArden, kSpeakLeft, {"Halvard doesn't say much.", "But every word counts."}, 570, false},
    {570, sMirelle, sNerys, kSpeakRight, {"I came to warn you. The palace", "knows you are coming.", "It is waking early."}, 571, kKept},
    {571, sMirelle, sNerys, kSpeakRight, {"Its guards are stirring.", "Its halls have started moving.", "It is getting ready."}, 580, kKept},
    {580, sMirelle, sNerys, kSpeakRight, {"The Sovereign dreams of you now.", "Of your light. Of your warmth.", "He wants it. He wants to", "rise into it."}, 590, false},
    {590, sArden, sNerys, kSpeakLeft, {"Then we'd better hurry.", "How long do we have?", "Days? Weeks?"}, 600, false},
    {600, sArden, sNerys, kSpeakRight, {"Not long. The water rises", "faster now. Lowmere has only", "a season left. Perhaps less."}, 610, kKept},
    {610, sArden, sNerys, kSpeakRight, {"But there is hope. The Court", "had defenders. Some still", "wander the deep. They will", "help, if you find them."}, 620, kKept},
    {620, sArden, sNerys, kSpeakRight, {"A guard of the Court, a captain,", "walks these streets now. She", "hunts for the Sovereign's", "enemies. Or so she thinks."}, 630, kKept},
    {630, sArden, sNerys, kSpeakRight, {"She is strong, and proud, and", "very alone. If you meet her,", "be gentle. She has lost", "everything."}, 640, false},
    {640, sOriel, sNerys, kSpeakLeft, {"A guard of the Court...", "Caspian, do you know her?", "Is she dangerous?", "Should we worry?"}, 650, false},
    {650, sOriel, sNerys, kSpeakRight, {"She is dangerous only to the", "Sovereign's enemies. And to", "those she thinks are his", "enemies. Which may be you."}, 660, false},
    {660, sGorrick, sNerys, kSpeakLeft, {"Wonderful. Another fight.", "Just what my knees", "wanted."}, 670, false},
    {670, sGorrick, sNerys, kSpeakRight, {"Maybe not a fight. Maybe a", "friend. She needs one.", "Try to be one."}, 680, false},
    {680, sOriel, sNerys, kSpeakLeft, {"We'll try, Nerys. We always try.", "That's what we do.", "It's gotten us this far.", "Mostly."}, 690, false},
    {690, sOriel, sNerys, kSpeakRight, {"I know. That is why I chose", "you. Now listen, all of you.", "She is close. Very close.", "She is here."}, 700, false},
    {700, sLioren, sNerys, kSpeakLeft, {"Here? Where? I see no one.", "Only the fountain and", "those lovely carvings.", "Which need dusting."}, 710, false},
    {710, sLioren, sHalvard, kSpeakRight, {"Lioren. Hush.", "Something moves on the rooftops.", "Look up."}, 720, false},
    {720, sMirelle, sHalvard, kSpeakLeft, {"A shadow! There, on the roof!", "Someone's watching us!", "Up there!"}, 730, false},
    {730, sMirelle, sArden, kSpeakRight, {"Who's there? Come down!"}, 740, false},
    {740, sNerys, sArden, kSpeakLeft, {"It is her. The captain of the", "guard. She has come to see", "who you are."}, 750, kKept},
    {750, sNerys, sArden, kSpeakLeft, {"Be brave, lantern-bearer. And", "be kind. I will be near.", "I am always near.", "I must go now."}, 760, false},
    {760, sNerys, sLioren, kSpeakRight, {"Farewell, daughter of the Court."}, 770, false},
    {770, sNerys, sLioren, kSpeakLeft, {"Farewell, enchanter. Dust", "the carvings. They were my", "father's work."}, 780, kKept},
    {780, sNerys, sLioren, kSpeakLeft, {"Remember that.", "And remember him.", "Goodbye."}, 790, false},
    {790, sNerys, sWren, kSpeakRight, {"She's fading! Wait!", "Come back!"}, 800, false},
    {800, sMirelle, sWren, kSpeakLeft, {"She's gone. But she said", "someone's coming. Someone", "on the roof."}, 810, false},
    {810, sMirelle, sOriel, kSpeakRight, {"Look! The light on the roof!", "Someone's jumping down!", "Right at us!"}, 820, false},
    {820, sLioren, sOriel, kSpeakLeft, {"A guard of the Court, in full", "armour. I know that crest.", "The captain's crest."}, 830, false},
    {830, sLioren, sNerys, kSpeakRight, {"Be gentle with her.", "Please."}, 840, false},
    {840, sLioren, sValka, kSpeakLeft, {"Tides preserve us. It's her."}, 850, false},
    {850, sLioren, sMirelle, kSpeakRight, {"Um. Hello?"}, 860, false},
    {860, sCaspian, sMirelle, kSpeakLeft, {"Valka. She kept my father's", "doors. It's been a long time."}, 870, false},
    {870, sCaspian, sValka, kSpeakRight, {"Prince Caspian."}, 880, kKept},
    {880, sCaspian, sValka, kSpeakRight, {"So you came back. After the", "doors closed, after the water.", "You left us. You left me", "to guard an empty palace."}, 890, false},
    {890, sMirelle, sValka, kSpeakLeft, {"Hey! He's not the enemy!", "He came back to help", "us stop the Sovereign!"}, 900, false},
    {900, sMirelle, sArden, kSpeakRight, {"Mirelle, careful.", "She's armed."}, 910, false},
    {910, sValka, sArden, kSpeakLeft, {"Stop the Sovereign? Stop him?", "He is my lord. My duty.", "Everything I swore to", "protect."}, 920, false},
    {920, sValka, sCaspian, kSpeakRight, {"He is drowning the world, Valka.", "He is not the lord we served."}, 930, false},
    {930, sValka, sCaspian, kSpeakLeft, {"...I know."}, 940, kKept},
    {940, sValka, sCaspian, kSpeakLeft, {"I have known for years. I knocked", "at his door, and he never", "answered. I have been so alone."}, 950, false},
    {950, sValka, sCaspian, kSpeakRight, {"Then come with us. Help us stop", "him. Help us end this."}, 960, false},
    {960, sValka, sCaspian, kSpeakLeft, {"I cannot. Not yet. I must", "think. I must see your company", "fight. I must see your hearts.", "I will find you again."}, 970, kKept},
    {970, sValka, sCaspian, kSpeakLeft, {"When I am ready.", "Not before.", "Farewell, prince."}, 980, false},
    {980, sValka, sMirelle, kSpeakRight, {"She's leaving. Just like that.", "She's fast!"}, 990, false},
    {990, sArden, sMirelle, kSpeakLeft, {"She'll be back."}, 1000, kKept},
    {1020, sArden, 0, kSpeakLeft, {"The square's quiet again.", "Wren, Halvard, are you", "all right?"}, 1030, false},
    {1030, sArden, sMirelle, kSpeakRight, {"That was a lot. Ghosts,", "guards, old friends.", "I need to sit down.", "Right here is fine."}, 1040, false},
    {1040, sCaspian, sMirelle, kSpeakLeft, {"Valka was my friend, once.", "Before everything. I hope", "she comes back."}, 1050, false},
    {1050, sCaspian, sMirelle, kSpeakRight, {"She will. I saw her face.", "She wants to believe you.", "She just needs time."}, 1060, false},
    {1060, sArden, sMirelle, kSpeakLeft, {"Everyone needs time.", "We have a little."}, 1070, false},
    {1070, sArden, sLioren, kSpeakRight, {"A little. Not a lot.", "The water is rising,", "my dears."}, 1080, false},
    {1080, sHalvard, sLioren, kSpeakLeft, {"Then we should go. All of us.", "Lioren, Wren, I think it is", "time we left this square.", "Don't you?"}, 1090, false},
    {1090, sHalvard, sWren, kSpeakRight, {"Leave? Really? To go with them?", "To the palace? With the bombs?", "And the soup?", "All of it?"}, 1100, false},
    {1100, sArden, sWren, kSpeakLeft, {"All of it. We'd love to", "have you, Wren.", "Really."}, 1110, false},
    {1110, sArden, sWren, kSpeakRight, {"Oh, yes please! Take me along!", "I've always wanted to see the", "palace. And blow things up."}, 1120, kKept},
    {1130, sHalvard, sWren, kSpeakLeft, {"Will you take an old man too?", "Someone must mind her soup."}, 1140, kKept},
    {1150, sHalvard, sLioren, kSpeakRight, {"And I shall stay. I'll keep the", "square till the palace stirs,", "and wait for my old friend Aud."}, 1160, false},
    {1160, sHalvard, sLioren, kSpeakLeft, {"You will be alone, old friend.", "Are you sure?"}, 1170, false},
    {1170, sHalvard, sLioren, kSpeakRight, {"I have been alone before.", "I am rather good at it."}, 1180, false},
    {1180, sArden, sLioren, kSpeakLeft, {"We'll come back for you."}, 1190, false},
    {1190, sArden, sHalvard, kSpeakRight, {"He'll be fine."}, 1200, false},
    {1200, sLioren, sHalvard, kSpeakLeft, {"Go. Both of you. Go with them", "and be useful. Halvard, keep", "Wren away from my carvings.", "And from my hair."}, 1210, false},
    {1210, sLioren, sHalvard, kSpeakRight, {"I will do my best.", "No promises, though.", "She is very quick."}, 1220, false},
    {1220, sLioren, sHalvard, kSpeakLeft, {"Quick and clever. Much like", "someone else I knew. Go on.", "Go on, before I change", "my mind."}, 1230, false},
    {1230, sLioren, sHalvard, kSpeakRight, {"We'll see you again, Lioren.", "I promise."}, 1240, false},
    {1240, sLioren, sHalvard, kSpeakLeft, {"I know."}, 1250, false},
    {1250, sLioren, sHalvard, kSpeakRight, {"Come, then. The palace", "waits, and so does the sea.", "Let's not keep either waiting."}, 1260, false},
    {1260, sLioren, sHalvard, kSpeakLeft, {"Farewell, then.", "Be brave."}, 1270, false},
    {1270, sLioren, sArden, kSpeakRight, {"Thank you, Lioren. For", "everything. For the glow on", "our blades, too."}, 1280, false},
    {1280, sMirelle, sArden, kSpeakLeft, {"And for the warm stones.", "That was nice.", "Very nice."}, 1290, false},
    {1290, sMirelle, sHalvard, kSpeakRight, {"Lioren will keep the stones", "warm for you. He has promised", "me that much."}, 1300, kKept},
    {1300, sMirelle, sHalvard, kSpeakRight, {"And I shall see you through", "the palace, lantern-bearer.", "Now, find the door."}, 1310, false},
    {1310, sLioren, sHalvard, kSpeakLeft, {"Break the door's lock-seals first.", "Four of them."}, 1320, false},
    {1320, sLioren, sArden, kSpeakRight, {"Four seals. Right.", "We'll find every one."}, 1330, false},
    {1330, sHalvard, sArden, kSpeakLeft, {"And the crystals below.", "Seven lamps in a ring. Read", "the notes well. Not all of", "them are honest."}, 1340, false},
    {1340, sHalvard, sLioren, kSpeakRight, {"Ha! Listen to him. The old", "man's a riddle himself."}, 1350, false},
    {1350, sCaspian, sLioren, kSpeakLeft, {"We'll manage. We always do.", "Keep the square for me,", "Lioren. Until I come home."}, 1360, false},
    {1360, sCaspian, sLioren, kSpeakRight, {"Go. Go!"}, 1370, false},
    {1370, sCaspian, sLioren, kSpeakLeft, {"As you wish, enchanter."}, 1380, false},
    {1380, sCaspian, sOriel, kSpeakRight, {"Wren, Halvard, welcome to the", "company. We're a bit of a mess."}, 1390, false},
    {1390, sMirelle, sOriel, kSpeakLeft, {"A lovely mess.", "Welcome, both of you!"}, 1400, false},
    {1400, sMirelle, sLioren, kSpeakRight, {"A lovely mess indeed.", "The loveliest."}, 1410, kKept},
    {1410, sMirelle, sLioren, kSpeakRight, {"Off you go now,", "all of you.", "Mind the fountain."}, 1420, false},
    {1420, sHalvard, sLioren, kSpeakLeft, {"Farewell, old friend.", "Until the sea falls.", "Until the sun."}, 1430, false},
    {1430, sHalvard, sLioren, kSpeakRight, {"Until the sun.", "Now go."}, 1440, false},
    {1440, sArden, sLioren, kSpeakLeft, {"Let's go, everyone.", "To the door."}, kFinish, false},
};
// clang-format on
}  // namespace square

namespace sabine {
// These slots count through kSabineGraphs, so a name shared with the square has another number
// here: sHalvard is 3, not 7. The namespace keeps the two sets apart. The table holds two roads,
// chosen by SabineRoad: pages 1 to 20 end in kFinishStay without a join, and pages from 300 on
// lead to the fight and the join. Sabine speaks on page 340 from a side given as 0, and her slot
// is first used on page 360.
constexpr int sArden = 1, sMirelle = 2, sHalvard = 3, sLioren = 4, sSabine = 5;
// clang-format off
constexpr TalkPage kSabinePages[] = {
    {1, sHalvard, 0, kSpeakLeft, {"Our storm-fire mage, Sabine, is", "still out in the deep, I fear."}, 10, false},
    {10, sHalvard, sLioren, kSpeakRight, {"She comes back when the deep", "fathoms have been walked. Not", "before. She is stubborn."}, 20, false},
    {20, sMirelle, sLioren, kSpeakLeft, {"Then we'll walk them first.", "Save her a seat, Lioren."}, kFinishStay, false},
    {300, 0, 0, kSpeakLeft, {"Crackle... a storm, indoors?"}, 310, false},
    {310, 0, sArden, kSpeakRight, {"Lightning! Over the fountain!", "Everyone, get down!"}, 320, false},
    {320, sHalvard, sArden, kSpeakLeft, {"Peace, lantern-bearer. It is", "only Sabine. She is back."}, 330, kKept},
    {330, sHalvard, sArden, kSpeakLeft, {"She has been to the fourteenth", "fathom. She smells of its salt."}, 340, false},
    {340, sHalvard, 0, kSpeakRight, {"Did somebody say my name?"}, 350, kKept},
    {350, sHalvard, sLioren, kSpeakRight, {"Must she always arrive with", "thunder? My hair, Halvard.", "My beautiful hair."}, 360, false},
    {360, sSabine, sLioren, kSpeakLeft, {"Oh, hush, Lioren. Your hair's", "fine. It's always fine."}, 370, kKept},
    {370, sSabine, sLioren, kSpeakLeft, {"I went down to the fourteenth", "fathom. Alone. I saw the", "workshop, the witch's hall,", "and the haunted lanes."}, 380, false},
    {380, sSabine, sLioren, kSpeakRight, {"Alone? Sabine, that was", "reckless, even for you."}, 390, false},
    {390, sSabine, sLioren, kSpeakLeft, {"Reckless, fast, and useful.", "I've mapped half of it.", "You can thank me later."}, 400, false},
    {400, sSabine, sLioren, kSpeakRight, {"Thank you. Now, please stop", "setting fire to my sleeves."}, 410, false},
    {410, sSabine, sLioren, kSpeakLeft, {"They were only smoking a little.", "Barely at all."}, 420, false},
    {420, sSabine, sLioren, kSpeakRight, {"Hmph."}, 430, false},
    {430, sHalvard, sLioren, kSpeakLeft, {"Enough, both of you."}, 440, false},
    {440, sHalvard, sArden, kSpeakRight, {"So you're Halvard's Sabine."}, 450, kKept},
    {450, sHalvard, sArden, kSpeakRight, {"Lightning and fire, all at once."}, 460, false},
    {460, sSabine, sArden, kSpeakLeft, {"Storm-fire, yes. And I don't", "waste time."}, 470, false},
    {470, sSabine, sArden, kSpeakRight, {"Then straight to it. We're", "bound for the palace, and", "we need a guide who knows", "the deep fathoms."}, 480, false},
    {480, sSabine, sArden, kSpeakLeft, {"I know them. Better than anyone.", "Every street, every hall.", "Every monster, too.", "Well, most of them."}, 490, kKept},
    {490, sSabine, sArden, kSpeakLeft, {"But I don't walk with just", "anybody. The deep kills the", "slow and the careless."}, 500, kKept},
    {500, sSabine, sArden, kSpeakLeft, {"So I'll test you. One fight.", "Me against all of you. If", "you can stand my storm,", "I'll come along."}, 510, kKept},
    {510, sSabine, sArden, kSpeakLeft, {"Fair? Of course it's fair.", "I'm being very generous.", "Halvard, tell them."}, 520, false},
    {520, sSabine, sLioren, kSpeakRight, {"She is. By her standards.", "It's practically a hug."}, 530, false},
    {530, sHalvard, sLioren, kSpeakLeft, {"It is her way. She tests", "everyone. She tested me."}, 540, false},
    {540, sHalvard, sSabine, kSpeakRight, {"And you passed, old man.", "Barely. You froze my boots", "to the floor. Took me an hour", "to get them loose."}, 550, false},
    {550, sArden, sSabine, kSpeakLeft, {"All right, Sabine. One fight.", "We'll stand your storm. We've", "stood worse. The fountain's", "guard, and Wren's soup bomb."}, 560, false},
    {560, sArden, sMirelle, kSpeakRight, {"Arden, don't tell her about", "the soup. It's not a story", "that makes us look good."}, 570, false},
    {570, sSabine, sMirelle, kSpeakLeft, {"Soup! Ha! I like you", "already. Both of you.", "All of you."}, 580, kKept},
    {580, sSabine, sMirelle, kSpeakLeft, {"But liking isn't enough.", "Ready yourselves.", "Here comes the storm."}, 590, false},
    {590, sSabine, sArden, kSpeakRight, {"Everyone, get ready!", "Here she comes!"}, 600, false},
    {600, sSabine, sArden, kSpeakLeft, {"Storm and fire!", "Let's see what you're", "made of, delvers!", "Come on!"}, 610, kKept},
    {630, sSabine, 0, kSpeakLeft, {"Ha... ha... Not bad. Not bad", "at all. You stood the storm.", "I'm impressed."}, 640, false},
    {640, sSabine, sMirelle, kSpeakRight, {"You're not bad yourself.", "My hair's standing on end.", "Look at it."}, 650, false},
    {650, sArden, sMirelle, kSpeakLeft, {"Are you all right, Sabine?"}, 660, false},
    {660, sArden, sMirelle, kSpeakRight, {"She's grinning from ear to", "ear. She's fine."}, 670, false},
    {670, sSabine, sMirelle, kSpeakLeft, {"I'm more than all right.", "A promise is a promise.", "I'm coming with you."}, 680, kKept},
};
// clang-format on
}  // namespace sabine

namespace lioren {
// Slots into kLiorenGraphs. The table is split like Sabine's: LiorenRoad starts it at 1 for the
// short waiting talk, which closes with kFinishStay, or at 300 for the talk that leads to his
// fight. No next number on the waiting road leads into the other, so the choice made at the start
// holds for the whole run.
constexpr int sArden = 1, sMirelle = 2, sHalvard = 3, sLioren = 4;
// clang-format off
constexpr TalkPage kLiorenPages[] = {
    {1, sHalvard, 0, kSpeakLeft, {"Lioren is still by the fountain,", "waiting for someone."}, 10, false},
    {10, sHalvard, sLioren, kSpeakRight, {"For Aud, a friend of old, and", "for the palace to stir. And", "for a company worthy of me."}, 20, false},
    {20, sMirelle, sLioren, kSpeakLeft, {"Then we'll come back.", "Don't go anywhere, Lioren."}, kFinishStay, false},
    {300, sMirelle, 0, kSpeakLeft, {"Lioren!"}, 310, kKept},
    {310, sMirelle, 0, kSpeakLeft, {"You're still here, by the", "fountain. Waiting."}, 320, false},
    {320, sMirelle, sArden, kSpeakRight, {"Aud is with us now, Lioren.", "The palace is stirring too."}, 330, false},
    {330, sMirelle, sArden, kSpeakLeft, {"And your old friends have seen", "a thousand fights with us."}, 340, false},
    {340, sMirelle, sArden, kSpeakRight, {"So it's your turn."}, 350, kKept},
    {350, sMirelle, sArden, kSpeakRight, {"The Court's custom, then? One", "fight, and then you come?"}, 360, false},
    {360, sMirelle, sArden, kSpeakLeft, {"He bows. I think he accepts.", "Ready, everyone?"}, 370, kKept},
    {390, sMirelle, 0, kSpeakLeft, {"We did it! He's down!", "Sort of. Kneeling."}, 400, false},
    {400, sMirelle, sLioren, kSpeakRight, {"Kneeling gracefully, I'll", "have you know. Very gracefully."}, 410, false},
    {410, sArden, sLioren, kSpeakLeft, {"Are you all right?"}, 420, false},
    {420, sArden, sMirelle, kSpeakRight, {"He's fine. Look at him,", "fixing his hair.", "After a battle.", "Honestly."}, 430, false},
    {430, sLioren, sMirelle, kSpeakLeft, {"One's hair is one's crown,", "young lady. Even in defeat.", "Especially in defeat.", "Remember that."}, 440, kKept},
    {440, sLioren, sMirelle, kSpeakLeft, {"But you won. Fairly, and with", "style. I'm almost flattered.", "Almost."}, 450, false},
    {450, sLioren, sArden, kSpeakRight, {"So you'll come?", "With us, to the palace?"}, 460, false},
    {460, sHalvard, sArden, kSpeakLeft, {"He will, Arden. I know him.", "He's wanted to for years."}, 470, false},
    {470, sHalvard, sLioren, kSpeakRight, {"Halvard! Must you spoil every", "surprise?"}, 480, kKept},
    {480, sHalvard, sLioren, kSpeakRight, {"Very well. Yes. I'll come.", "The palace was my home once.", "I'd like to see it again,", "before the end."}, 490, false},
    {490, sHalvard, sLioren, kSpeakLeft, {"Then welcome, old friend.", "It is good to walk together."}, 500, false},
    {500, sHalvard, sLioren, kSpeakRight, {"It is. And do try not to", "freeze anything important.", "Like me."}, 510, false},
    {510, sHalvard, sLioren, kSpeakLeft, {"No promises, court enchanter.", "None at all.", "Now, come."}, 520, false},
    {520, sHalvard, sLioren, kSpeakRight, {"Hmph. Lead on, then.", "But slowly, please.", "I have just had my hair done."}, 530, false},
    {530, sHalvard, sLioren, kSpeakLeft, {"Welcome to the company,", "Lioren."}, 540, kKept},
};
// clang-format on
}  // namespace lioren

namespace trail {
// Slots into kTrailGraphs. On pages 20 and 30 the left side speaks with slot 0, so the voice has
// no portrait yet. Page 40 then puts Ragna on that same side, which shows whose voice it was. This
// table has a single road from step 0 to kFinish.
constexpr int sArden = 1, sMirelle = 2, sGorrick = 3, sTess = 4, sRagna = 5;
// clang-format off
constexpr TalkPage kTrailTalk[] = {
    {0, sArden, 0, kSpeakLeft, {"A broken fountain. This is the place."}, 10, false},
    {10, sArden, sMirelle, kSpeakRight, {"Ragna said her trail went on", "from here. There's a scorch mark", "on the stone. Fresh, too."}, 20, false},
    {20, 0, sMirelle, kSpeakLeft, {"Fresh as it gets. I made it!"}, 30, kKept},
    {30, 0, sMirelle, kSpeakLeft, {"Eel on a spit. Lunch.", "Want some?"}, 40, kKept},
    {40, sRagna, sMirelle, kSpeakLeft, {"Ha! Took you long enough.", "I've been sat here for ages.", "Well. Since lunch, anyway."}, 50, false},
    {50, sRagna, sMirelle, kSpeakRight, {"You cooked an eel on a fountain?"}, 60, false},
    {60, sArden, sMirelle, kSpeakLeft, {"Ragna, your trail. Did it go", "on from here? Any sign of", "the one you lost?"}, 70, false},
    {70, sArden, sGorrick, kSpeakRight, {"She's been past the sealed door,", "down to the thirteenth. I'd bet", "my spear on it."}, 80, false},
    {80, sRagna, sGorrick, kSpeakLeft, {"Sharp, for a big one. Look."}, 90, kKept},
    {90, sRagna, sGorrick, kSpeakLeft, {"I pulled this off a wall down", "there. A ring of seven lamps.", "Lit, dark, dark... then burnt."}, 100, false},
    {100, sRagna, sMirelle, kSpeakRight, {"Seven lamps, lit and dark? A code,", "maybe. For a door, or a way down?"}, 110, false},
    {110, sRagna, sMirelle, kSpeakLeft, {"Could be. The rest got burnt.", "My hands run hot. Sorry.", "Worth a look, though."}, 120, false},
    {120, sRagna, sGorrick, kSpeakRight, {"Half a code, and toasted."}, 130, false},
    {130, sMirelle, sGorrick, kSpeakLeft, {"We'll keep it, and see what", "else turns up down there."}, 140, false},
    {140, sMirelle, sRagna, kSpeakRight, {"You do the reading.", "I'll do the hitting."}, 150, kKept},
    {150, sMirelle, sRagna, kSpeakRight, {"My trail goes down there too.", "Clever and strong, that's what", "the deep wants. Ha!"}, 160, false},
    {160, sTess, sRagna, kSpeakLeft, {"Obviously. We're both."}, 170, false},
    {170, sTess, sGorrick, kSpeakRight, {"Let's get through that door,", "then."}, 180, false},
    {180, sMirelle, sGorrick, kSpeakLeft, {"Whatever opens it, we'll find", "it on this fathom, I'd bet.", "Let's look."}, 190, false},
    {190, sMirelle, sGorrick, kSpeakRight, {"Right."}, 200, kKept},
    {200, sMirelle, sGorrick, kSpeakRight, {"Off we go. The door first,", "then the crystals. Ragna,", "you coming?"}, 210, false},
    {210, sTess, sGorrick, kSpeakLeft, {"Too late. She's off again,", "like an eel on fire."}, kFinish, false},
};
// clang-format on
}  // namespace trail

// ---- The double join ---------------------------------------------------------------------------

// Shared counters of the scene: the flash under Valka's arrival, the dim of the break, the track.
constexpr int kFlash = kWorkSceneFade, kDim = kWorkSecondFade, kTrack = kWorkSceneMusic;
// Both stretches of scene music use this one file: the first starts on page 500 and the second
// after the break, in SquareStep. It is loaded afresh each time because StopSceneTrack releases
// the handle in between.
constexpr const char* kSceneTrack = "bgm/Event.ogg";

// The order must match the slot constants of the square namespace: the first entry is slot 1 and
// the last is slot 10. An entry put in the middle would shift every later portrait, so that Wren's
// lines, for example, would appear beside another face. The ninth entry, for Nerys, is given by a
// picture path, while the others are given by roster number.
constexpr GraphLoad kSquareGraphs[] = {{.roster = 0},  {.roster = 1},  {.roster = 20},
                                       {.roster = 4},  {.roster = 2},  {.roster = 27},
                                       {.roster = 22}, {.roster = 21}, {.path = "img/Chara_Nerys_Stand.png"},
                                       {.roster = 31}};
// The fight hangs on page 250, whose next step is 260. The page table has nothing at 260 and takes
// up the talk again at 280 with the guard down. Keep that gap free of pages, and change the first
// argument along with the page if 250 is ever renumbered.
constexpr SceneFight kGuardFight[] = {FightOnPage(250, 22, BattleRole::boss1)};
// Page 830 loads the flash counter with 60, but SquareOverFrame starts to count it down only at
// step 840. The flash therefore keeps its full length however long the player stays on page 830.
constexpr StoryCounterSet kValkaFlash[] = {{.pageStep = 830, .counter = kFlash, .value = 60}};
// Page 990 leads to step 1000, which keeps that page while the dim counter goes to 60. Step 1001
// has no page and brings the counter back to 0, then hands over to 1010, the step SquareStep
// handles. The steps form one chain, 990, 1000, 1001, 1010, 1020, so a number changed in one place
// must be changed in its neighbours.
constexpr StoryHold kSceneBreak[] = {
    {.step = 1000, .pageStep = 990, .counter = kDim, .target = 60, .next = 1001},
    {.step = 1001, .pageStep = -1, .counter = kDim, .target = 0, .next = 1010}};
// Each join sits in a gap of the page table. Page 1110 names 1120 as its next step, the first join
// takes it with that page's number and goes on to 1130, where Halvard makes his offer; 1140 and
// 1150 work the same way for him. The member numbers 21 and 22 are also the roster numbers of the
// eighth and seventh portraits in kSquareGraphs, so the faces on these pages are those of the
// members who join.
constexpr StoryJoin kSquareJoins[] = {
    {.step = 1120,
     .pageStep = 1110,
     .member = 21,
     .waitCap = true,
     .notice = "Wren joined the company!",
     .next = 1130,
     .presets = true},
    {.step = 1140,
     .pageStep = 1130,
     .member = 22,
     .waitCap = true,
     .notice = "Halvard joined the company!",
     .next = 1150,
     .presets = true},
};
// Event 1225 is Sabine's row in kStories. Her row names 1231, Lioren's, in the same way, which
// gives the order 1224, 1225, 1231.
constexpr int kArms1225[] = {1225};

using scene::Work;

// Starts the scene's own music and keeps its handle in the event's work values. Each call loads
// anew and overwrites the stored handle, so a track still held must be released first. The scene
// keeps to this by pairing its calls: start on page 500, stop on page 990, start at step 1010,
// stop in SquareEnd.
void PlaySceneTrack(CEvent& ev) {
    // The handle has to outlive this call, because the stop comes many pages later from another
    // hook. The event's work value is the one place where StopSceneTrack looks for it.
    Work(ev, kTrack) = LoadSoundFile(kSceneTrack, 3, -1);
    // The track loops because the talk waits for the player on its pages, so the scene's length is
    // not known beforehand.
    PlaySoundHandle(Work(ev, kTrack), kPlayLoop, 1);
}

// Counterpart of PlaySceneTrack. It is called on page 990 and again from SquareEnd, once for each
// of the two loads.
void StopSceneTrack(CEvent& ev) {
    // The scene loaded this sound itself, so it releases it here. The floor's music is treated
    // differently: SquareDecide only stops it, since the dungeon holds that handle and SquareEnd
    // plays it again.
    ReleaseSoundHandle(Work(ev, kTrack), 0);
    // A released handle must not stay in the work value, where later code could take it for a live
    // one. Between page 990 and the second start the value is therefore 0.
    Work(ev, kTrack) = 0;
}

// Sound cues tied to single pages, given the step of the page the player has just decided on. The
// three tests exclude one another, and decisions on other pages change no sound here. The numbers
// are steps of kSquarePages and must move with them.
void SquareDecide(CEvent& ev, int pageStep) {
    // Page 460 is followed by Lioren's line that the music has stopped, so the floor's music has
    // to end on the decision that leaves 460. It is stopped and not released because SquareEnd
    // starts the same handle again. Without a dungeon there is no floor music to stop.
    if (pageStep == 460 && tpl::Dungeon(ev) != nullptr) StopSoundHandle(tpl::Dungeon(ev)->floorBgm);
    // The floor's music has been silent since page 460, so Nerys's greeting is read in silence and
    // the scene's track begins once the player moves on from it.
    if (pageStep == 500) PlaySceneTrack(ev);
    // The track ends here so that the break, steps 1000 and 1001, passes in silence. The release
    // also empties the work value before SquareStep loads the track a second time.
    if (pageStep == 990) StopSceneTrack(ev);
}

// After the break nothing shows until decide starts the second track.
int SquareStep(CEvent& ev) {
    // The result -1 says that this step is not handled here and leaves it to the row's tables of
    // pages, holds, joins and fights. Only 1010 is claimed. It has no entry in those tables, so
    // without this function the scene would have nothing to lead it from the break to page 1020.
    if (ev.step != 1010) return -1;
    // Tested afresh on each call while the step stays at 1010, so the scene waits here for as long
    // as the player likes.
    if (tpl::Decide(ev)) {
        // The music must start on the decision and not on arrival at 1010. Outside this test it
        // would load another copy on every call and lose the handle of the one before.
        PlaySceneTrack(ev);
        // Leaving 1010 at once makes sure the track above is started a single time, as the next
        // call fails the test on the step. Page 1020 is where the talk resumes.
        scene::GoTo(ev, 1020);
    }
    // Zero is returned whether or not a decision came, because the step was handled here in both
    // cases. Returning -1 while waiting would pass 1010 on to tables that know nothing of it.
    return 0;
}

// Gives the floor back as the scene found it: its own track released, both overlay counters at 0
// and the floor's music running. SquareDecide silenced that music on page 460, so without this
// hook the player would walk on in silence.
void SquareEnd(CEvent& ev) {
    // This comes before the floor's music is started, so the two loops never sound together. It
    // releases the track loaded at step 1010, as the first one was already released on page 990.
    StopSceneTrack(ev);
    // The flash can have a remainder. A player who passes pages 840 to 900 in fewer than 60 frames
    // leaves the drawing window with the counter above 0, and nothing counts it down after that.
    Work(ev, kFlash) = 0;
    // The second hold has already brought the dim to 0 on the normal way through the scene.
    // Setting it again makes the end state independent of how the break went.
    Work(ev, kDim) = 0;
    // The handle was only stopped on page 460, so it can be played again without loading. The test
    // for a dungeon matches the one in SquareDecide.
    if (tpl::Dungeon(ev) != nullptr) PlaySoundHandle(tpl::Dungeon(ev)->floorBgm, kPlayLoop, 1);
}

// Draws two full-screen effects from counters that are set elsewhere: the flash counter by
// kValkaFlash, the dim counter by kSceneBreak. The flash is counted down here, one per call, while
// the dim is only read. Both windows include step 900, where the dim is drawn over the flash.
void SquareOverFrame(CEvent& ev) {
    CSystem* system = tpl::System(ev);
    // The window opens one page after 830, where the counter was loaded, and covers the pages from
    // Valka's arrival to Arden's warning on 900. The flash is tied to frames and not to pages, so
    // it goes on across page changes inside this range.
    if (ev.step >= 840 && ev.step <= 900) {
        // The test stops the counter at 0. Without it the value would turn negative on the 61st
        // frame and so would the strength passed below.
        if (Work(ev, kFlash) > 0) --Work(ev, kFlash);
        // The counter falls before it is used, so from 60 the first frame draws with 4 * 59 = 236,
        // the next with 232, and the 60th with 0. After that the call goes on with strength 0
        // until the step leaves the window.
        scene::OverlayFade(system, 4 * Work(ev, kFlash), 1);
    }
    // Much wider than the break itself, which takes only steps 1000 and 1001. On the other steps
    // the dim counter is expected to be 0, which draws the black picture with no strength. A new
    // use of this counter between 900 and 1200 would therefore darken the talk.
    if (ev.step >= 900 && ev.step <= 1200) {
        // The strength grows by 6 with each count: a counter of 10 gives 60, and 30 gives 180. As
        // the second hold lowers the counter, the same line brings the picture back.
        SetBlendMode(kBlendAlpha, 6 * Work(ev, kDim));
        // The black picture is drawn from the top left corner after the flash, so the dim lies
        // over it on step 900.
        DrawGraphAt(0, 0, system->blackScreenImage, 0);
        // The blend mode stays in force until it is changed, so it is put back here. Otherwise
        // whatever is drawn next would be blended with the dim's strength too.
        SetBlendMode(kBlendNone, 0);
    }
}

// ---- Sabine and Lioren ---------------------------------------------------------------------------

int SabineRoad(const CEventList& list) {
    // Only the state done opens the long road; every other state of event 1400 gives the waiting
    // talk. Both results must be steps of kSabinePages: 300 is the crackle of the storm, 1 is
    // Halvard's word that she is still away.
    return list.eventState[1400] == EventState::done ? 300 : 1;
}
// Must stay in the order of the sabine slots. The fifth entry, roster 24, is Sabine herself and
// carries the same number as the member in kSabineJoin.
constexpr GraphLoad kSabineGraphs[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 22}, {.roster = 27}, {.roster = 24}};
// Page 600 leads to 610, which has no page, and the talk resumes at 630 with Sabine out of breath.
// The square and Lioren's scene leave the same gap of 30 between the fight's page and the page
// after it.
constexpr SceneFight kSabineFight[] = {FightOnPage(600, 34, BattleRole::midBossB)};
// Page 670 leads to 680, where the join takes over. Its next step is kFinish, so the scene ends
// with the notice, unlike the square's joins, which return to the talk at 1130 and 1150. Pages
// added after the join would need a step number here instead.
constexpr StoryJoin kSabineJoin[] = {{.step = 680,
                                      .pageStep = 670,
                                      .member = 24,
                                      .waitCap = false,
                                      .notice = "Sabine joined the company!",
                                      .next = kFinish,
                                      .presets = true}};
// Lioren's event is named by Sabine's row. She is member 24, one of the four whose battles
// LiorenRoad counts, so her own scene stands before his in the chain.
constexpr int kArms1231[] = {1231};

// Lioren waits for the palace to stir, for Aud, and for a company seasoned by a thousand fights.
constexpr int kLiorenJudges[] = {18, 21, 22, 24};
// The limit is for the four members of kLiorenJudges together, not for each of them. Counts of
// 400, 300, 200 and 100 reach it, while a total of 999 does not. It does not matter how evenly the
// fights are shared out.
inline constexpr int kLiorenBattles = 1000;
int LiorenRoad(const CEventList& list) {
    // The order of the conditions matters. The test for a party stands before the two that read
    // through the pointer, and && stops at the first failure, so a list without a party gives
    // false and not a read through null. All four must hold; a seasoned company without member 18
    // still gets the waiting talk.
    const bool ready = list.eventState[1600] == EventState::done && list.party != nullptr &&
                       list.party->joined[18] == 1 &&
                       story::BattleSum(*list.party, kLiorenJudges) >= kLiorenBattles;
    // Both numbers are first steps in kLiorenPages. Page 300 opens the talk that ends in the fight
    // and the join, page 1 the one in which Lioren goes on waiting.
    return ready ? 300 : 1;
}
// Follows the order of the lioren slots, and is the start of kSabineGraphs in a different
// arrangement: the same four rosters 0, 1, 22 and 27 without the fifth. Roster 27 in fourth place
// is the member who joins in kLiorenJoin.
constexpr GraphLoad kLiorenGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 22}, {.roster = 27}};
// The fight belongs to page 360, which leads to 370. No page has that step, and the talk goes on
// at 390 with Lioren kneeling.
constexpr SceneFight kLiorenFight[] = {FightOnPage(360, 35, BattleRole::midBossA)};
// Page 530, the welcome, leads to the join at 540, and the scene is over with its notice. The join
// lies only on the road from 300, so the waiting talk cannot reach it.
constexpr StoryJoin kLiorenJoin[] = {{.step = 540,
                                      .pageStep = 530,
                                      .member = 27,
                                      .waitCap = false,
                                      .notice = "Lioren joined the company!",
                                      .next = kFinish,
                                      .presets = true}};

// ---- Ragna's trail -------------------------------------------------------------------------------

constexpr GraphLoad kTrailGraphs[] = {
    {.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 3}, {.roster = 25}};
// Named by the trail talk, event 1232. That row has neither a fight nor a join, so its pages and
// this entry are all it does.
constexpr int kArms1333[] = {1333};

// One row per event ties together the tables above; what a row does not name keeps its default.
// The square and the trail have no firstStep, and their tables begin at step 0, while Sabine and
// Lioren choose between 1 and 300. Only 1224 needs hooks of its own, for its sound cues, the wait
// at 1010 and the overlays. The designated names must keep the order in which StoryRow declares
// its fields, or the table does not compile.
constexpr StoryRow kStories[] = {
    {.id = 1224,
     .graphs = kSquareGraphs,
     .pages = square::kSquarePages,
     .battles = kGuardFight,
     .holds = kSceneBreak,
     .counterSets = kValkaFlash,
     .joins = kSquareJoins,
     .arms = kArms1225,
     .ownStep = SquareStep,
     .onDecide = SquareDecide,
     .onEnd = SquareEnd,
     .overFrame = SquareOverFrame},
    {.id = 1225,
     .graphs = kSabineGraphs,
     .pages = sabine::kSabinePages,
     .firstStep = SabineRoad,
     .battles = kSabineFight,
     .joins = kSabineJoin,
     .arms = kArms1231,
     .partyLeave = true},
    {.id = 1231,
     .graphs = kLiorenGraphs,
     .pages = lioren::kLiorenPages,
     .firstStep = LiorenRoad,
     .battles = kLiorenFight,
     .joins = kLiorenJoin,
     .partyLeave = true},
    {.id = 1232, .graphs = kTrailGraphs, .pages = trail::kTrailTalk, .arms = kArms1333},
};

}  // namespace

// The one name of this source outside the unnamed namespace, and so the only way in to the four
// events. A const at namespace scope is private to its source file unless it has been declared
// extern before, so the declaration in the included header must stay in step with this definition.
const FloorRows kSquareScenes = {.stories = kStories};
