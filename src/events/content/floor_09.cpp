// The table of floor 9's events (ids 900..999) and the rows of its recurring events and story
// scenes; it includes the recurring families of floors 6 to 20.
#include "events/content/templates.h"
#include "events/frame/event_templates.h"
#include "events/frame/floor_rows.h"
#include "events/frame/story_scenes.h"

namespace {

// clang-format off
constexpr ChestRow kChests[] = {
    {.id = 909, .item = 64},
    {.id = 910, .item = 51},
    {.id = 911, .item = 67},
    {.id = 912, .item = 45},
    {.id = 913, .skillPoints = 3600},
    {.id = 914, .skillPoints = 4000},
};
// Neither row sets raiseDeepestTo, so both keep that field's default. Floor 10's stairs 1002 to
// 1006 use the same row type and do set it, so a new stair here needs a decision on that field.
constexpr StairsRow kStairs[] = {
    {.id = 901},
    {.id = 915},
};
// Each relay is paired with a marker event numbered one above it, 902 with 903 and 904 with 905.
// The markers get no row of their own in these tables, so the pair has to be renumbered together.
// The startPoint values 8 and 9 tell the two relays apart.
constexpr RelayRow kRelays[] = {
    {.id = 902, .marker = 903, .startPoint = 8},
    {.id = 904, .marker = 905, .startPoint = 9},
};
// The link between the two warps runs one way: 921 names 922 in its arms field, while 922 names
// nothing. If 922 is renumbered, the arms value of 921 has to follow.
constexpr WarpRow kWarps[] = {
    {.id = 921, .arms = 922},
    {.id = 922},
};
// Apart from its id, this row equals floor 10's row 1020: battle 24, midBossA and the butterfly
// scene. The id 916 also stands in floor 10's kButterflies and kChallengeArms, so Juno's scene
// 1019 waits for this battle. Renumbering it here alone would leave those lists pointing at the
// wrong event.
constexpr BattleRow kBattles[] = {
    {.id = 916, .battleId = 24, .role = BattleRole::midBossA, .scene = &kButterflyScene},
};

// The Lantern Court's arrival: the cards, then Arden 3, Mirelle 4, Gorrick 5, Oriel 6, Vesper 7.
constexpr GraphLoad kArrivalGraphs[] = {{.path = "img/Event_EV900_Graph1.png"}, {.path = "img/Event_EV900_Graph2.png"},
                                        {.roster = 0}, {.roster = 1}, {.roster = 2}, {.roster = 4}, {.roster = 10}};
// A picture's number is its place in kArrivalGraphs, counted from 1. The two cards take 1 and 2,
// so roster 0 becomes 3 and roster 10, the seventh entry, becomes 7. Adding or moving a graph
// shifts every number after it, and these constants must follow.
constexpr int aA = 3, aM = 4, aG = 5, aO = 6, aV = 7;
// A page holds its own step, the left and right pictures (0 leaves a side empty), the side that
// speaks, the text, the next step and a flag. Pages are linked by step: page 10 names 20 as its
// next, and 110 ends the scene with kFinish. Page 80 is kKept because page 90 goes on with the
// same two pictures and the same speaker.
constexpr TalkPage kArrivalPages[] = {
    {10, aM, 0, kSpeakLeft, {"Lanterns! Hundreds of them!"}, 20, false},
    {20, aM, aG, kSpeakRight, {"Court lanterns. Still lit."}, 30, false},
    {30, aA, aG, kSpeakLeft, {"Who keeps them burning?", "After all these years?"}, 40, false},
    {40, aA, aM, kSpeakRight, {"Someone of the Court, still here?"}, 50, false},
    {50, aG, aM, kSpeakLeft, {"Or whatever ate them."}, 60, false},
    {60, aG, aO, kSpeakRight, {"Gorrick! Honestly."}, 70, false},
    {70, aV, aO, kSpeakLeft, {"He has a point, scholar.", "Fire needs a hand to feed it."}, 80, false},
    {80, aV, aM, kSpeakRight, {"Then let's find the hand.", "And ask it nicely."}, 90, kKept},
    {90, aV, aM, kSpeakRight, {"Nicely, Vesper.", "No hexes. No withering.", "No setting anything on fire", "before we've said hello."}, 100, false},
    {100, aV, aM, kSpeakLeft, {"You take all the fun out", "of a drowned ruin, Mirelle."}, 110, false},
    {110, aV, aO, kSpeakRight, {"The Lantern Court. If I read", "it right, the Court's archive."}, kFinish, false},
};
// lastGraph has to match the length of kArrivalGraphs: two cards and five roster pictures make 7.
// cardA and cardB are the numbers of the two image files, and firstPage must be the step of a real
// page, here 10, the first row of kArrivalPages.
constexpr ArrivalRow kArrivals[] = {
    {.id = 900, .graphs = kArrivalGraphs, .lastGraph = 7, .cardA = 1, .cardB = 2,
     .pages = kArrivalPages, .firstPage = 10, .armIfOff = kMazeChestIds},
};

// Hollis's last test: his shield against the company, then he joins. Arden 1, Mirelle 2, Hollis 3.
constexpr GraphLoad kHollisGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 19}};
// There are no cards in this scene, so the roster pictures start at 1. Hollis is picture 3 but
// roster number 19. The pages use the picture number, while the join row further down uses the
// roster number.
constexpr int hA = 1, hM = 2, hH = 3;
// The steps without a page belong to the other tables of row 906. Page 100 leads to 110, where the
// fight takes over, and the talk picks up at 130, which no page names as its next. Page 200 leads
// to 210, the join step. A page placed on one of those steps would collide with the fight or the
// join. Page 0 shows no picture, so Hollis is heard before he is seen.
constexpr TalkPage kHollisPages[] = {
    {0, 0, 0, kSpeakLeft, {"You came. Good.", "Now, the last test."}, 10, false},
    {10, hH, 0, kSpeakLeft, {"I will not follow you", "on faith alone."}, 20, false},
    {20, hH, hM, kSpeakRight, {"Another test? Everyone down", "here loves a test."}, 30, false},
    {30, hH, hM, kSpeakLeft, {"Tests are honest.", "Words are not."}, 40, kKept},
    {40, hH, hM, kSpeakLeft, {"Strike my shield. All of you.", "If you break my guard, I", "follow you. If you cannot,", "go home."}, 50, false},
    {50, hH, hM, kSpeakRight, {"Break your guard? That thing", "is as big as a door!"}, 60, false},
    {60, hH, hM, kSpeakLeft, {"A door of the Court.", "I carried it here myself.", "It has never broken."}, 70, kKept},
    {70, hH, hM, kSpeakLeft, {"The prince needs companions", "who can break what has", "never broken."}, 80, false},
    {80, hH, hM, kSpeakRight, {"Fine. Arden, everyone!", "Let's break a door."}, 90, false},
    {90, hH, hM, kSpeakLeft, {"Good. Do not hold back.", "I will not.", "And do not aim for my head.", "That is rude."}, 100, kKept},
    {100, hH, hM, kSpeakLeft, {"Ready?", "Then come.", "Show me."}, 110, kKept},
    {130, hM, 0, kSpeakLeft, {"Did we... did we do it?", "Is it broken?"}, 140, false},
    {140, hM, hH, kSpeakRight, {"Cracked.", "The first time in a", "hundred years. Cracked."}, 150, kKept},
    {150, hM, hH, kSpeakRight, {"That is enough.", "More than enough."}, 160, false},
    {160, hA, hH, kSpeakLeft, {"A hundred years?", "You've been guarding that", "long?"}, 170, false},
    {170, hA, hH, kSpeakRight, {"My oath is long.", "So is my watch."}, 180, false},
    {180, hM, hH, kSpeakLeft, {"And now? Will you join us?"}, 190, false},
    {190, hM, hA, kSpeakRight, {"We'd be glad of your shield,", "Hollis. Cracked or not."}, 200, false},
    {200, hH, hA, kSpeakLeft, {"Then I come.", "I guard you now. And the", "prince, as I swore."}, 210, false},
};

// The blade-ward before the prince's hall: it throws the party back until Kestrel dances it open.
// Arden 1, Mirelle 2, Oriel 3, Kestrel 4.
constexpr GraphLoad kWardGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 4}, {.roster = 5}};
// These numbers hold for kWardGraphs only. Oriel is 3 here but 6 in the arrival scene and 8 in the
// prince's, because the lists differ, so pages can't be copied between scenes without changing the
// constants.
constexpr int wA = 1, wM = 2, wO = 3, wK = 4;
// Two separate conversations share the table. Steps 40 to 120 play when Kestrel has not joined and
// end with kFinishStay; steps 200 to 380 play when she has and end with kFinish. The first ending
// has to leave the scene open to a later visit, or the second half could not be reached once the
// party had been turned away. No page of one half leads into the other.
constexpr TalkPage kWardPages[] = {
    {40, wA, 0, kSpeakLeft, {"Ow! What threw us back?"}, 50, false},
    {50, wA, wM, kSpeakRight, {"A barrier. A strong one."}, 60, false},
    {60, wO, wM, kSpeakLeft, {"A blade-ward of the Court.", "It only opens for someone", "trained in the blade dance."}, 70, kKept},
    {70, wO, wM, kSpeakLeft, {"The Court's dancers wove", "these wards with their steps.", "A dancer's steps undo them."}, 80, false},
    {80, wO, wA, kSpeakRight, {"A blade dancer..."}, 90, kKept},
    {90, wO, wA, kSpeakRight, {"Kestrel! The dancer we met", "on the first fathom. She", "dances with her sword."}, 100, false},
    {100, wO, wA, kSpeakLeft, {"Then bring her here. She may", "hear the ward's rhythm."}, 110, false},
    {110, wO, wM, kSpeakRight, {"Then we find her and ask.", "Nicely. Kestrel doesn't", "like being told."}, 120, false},
    {120, wO, wM, kSpeakLeft, {"Bring her, and we'll pass.", "Until then, this way is shut."}, kFinishStay, false},
    {200, wK, 0, kSpeakLeft, {"Stand back. I know this ward."}, 210, false},
    {210, wK, wA, kSpeakRight, {"Can you open it, Kestrel?", "It looks like a dancer's ward."}, 220, false},
    {220, wK, wA, kSpeakLeft, {"I am a dancer."}, 230, false},
    {230, wK, wM, kSpeakRight, {"So you just... dance at it?", "That's the whole trick?"}, 240, false},
    {240, wK, wM, kSpeakLeft, {"Not 'just'. Every step must", "answer the ward's step.", "One slip, and it cuts."}, 250, kKept},
    {250, wK, wM, kSpeakLeft, {"My teacher learned it from", "the Court's last dancer.", "I learned it from her.", "Watch. Do not speak."}, 260, false},
    {260, wK, wM, kSpeakRight, {"Not speaking.", "Totally silent. Shh."}, 270, false},
    {270, wK, wM, kSpeakLeft, {"...One. Two. Turn.", "Three. Cut. Bow."}, 280, false},
    {280, wK, wM, kSpeakRight, {"It's fading!"}, 290, false},
    {290, wA, wM, kSpeakLeft, {"It's gone. The way is open.", "Kestrel, that was amazing."}, 300, false},
    {300, wA, wK, kSpeakRight, {"It was correct."}, 310, false},
    {310, wM, wK, kSpeakLeft, {"Are you ever just happy?"}, 320, false},
    {320, wM, wK, kSpeakRight, {"I am happy.", "This is what happy looks like.", "Do not tease."}, 330, kKept},
    {330, wM, wK, kSpeakRight, {"Beyond the ward is a hall.", "Someone lives there.", "I hear breathing."}, 340, false},
    {340, wM, wK, kSpeakLeft, {"Whoever keeps the lanterns?", "Then let's go!", "Carefully, I mean."}, 350, false},
    {350, wM, wK, kSpeakRight, {"Carefully."}, 360, false},
    {360, wA, wK, kSpeakLeft, {"Right. Stay together.", "And weapons down at first."}, 370, false},
    {370, wA, wM, kSpeakRight, {"Weapons down. Got it.", "Spears and knives too."}, 380, false},
    {380, wK, wM, kSpeakLeft, {"Follow me."}, kFinish, false},
};
// The steps run before the first page of the refusal: fade at 10, move to 18, 11 at 20, fade back
// at 30, then page 40. Row 907's failStep must equal the fadeStep, and thenStep must be a step of
// kWardPages. With Kestrel in the company the scene starts at 200, past all of these, so the party
// is not thrown back.
constexpr StoryMove kWardMove = {.move = {.fadeStep = 10, .moveStep = 20, .backStep = 30}, .x = 18, .y = 11, .thenStep = 40};

// The exiled prince and his two companions: Caspian's test, then he joins. Arden 1, Mirelle 2,
// Kestrel 3, Caspian 4, Wren 5, Halvard 6, Gorrick 7, Oriel 8.
constexpr GraphLoad kPrinceGraphs[] = {{.roster = 0},  {.roster = 1},  {.roster = 5}, {.roster = 20},
                                       {.roster = 21}, {.roster = 22}, {.roster = 2}, {.roster = 4}};
// The numbering runs on across both lines of kPrinceGraphs, so Gorrick, roster 2, is picture 7 and
// Oriel, roster 4, is picture 8. The order of the list decides, not the size of the roster number.
constexpr int pA = 1, pM = 2, pK = 3, pC = 4, pW = 5, pH = 6, pG = 7, pO = 8;
// The talk is one chain without branches, but four of its links go through steps that have no
// page. 10 leads to the pause at 20 and 70 to the pause at 80, each followed by the page ten steps
// later. 380 leads to the fight at 390, after which the talk resumes at 410, and 810 leads to the
// join at 820. The pages before the fight and the join are kKept or lead straight into that step,
// so keep these next values as they are when editing the text.
constexpr TalkPage kPrincePages[] = {
    {0, pM, 0, kSpeakLeft, {"Voices ahead. Three of them.", "Arden, get down!"}, 10, false},
    {10, pM, pA, kSpeakRight, {"Shh. Let's listen first."}, 20, false},
    {30, pC, 0, kSpeakLeft, {"The seal still holds, Halvard.", "The Court's seal."}, 40, false},
    {40, pC, pW, kSpeakRight, {"Then we blow it up! I have", "just the powder for it."}, 50, false},
    {50, pH, pW, kSpeakLeft, {"Patience, Wren. Fire would", "wake the Court's old wards.", "Ice keeps them sleeping."}, 60, false},
    {60, pH, pW, kSpeakRight, {"Sleeping, waking... either", "way, it's a very big door."}, 70, false},
    {70, pC, pW, kSpeakLeft, {"Quiet. Someone is listening.", "Come out, whoever you are."}, 80, false},
    {90, pA, 0, kSpeakLeft, {"Sorry. We didn't mean to spy.", "We're delvers, from Lowmere."}, 100, false},
    {100, pA, pM, kSpeakRight, {"We followed the lanterns.", "They led us right to you."}, 110, false},
    {110, pA, pM, kSpeakLeft, {"You're of the Court, aren't you?"}, 120, false},
    {120, pA, pK, kSpeakRight, {"He is. That gold is the Court's."}, 130, false},
    {130, pC, pK, kSpeakLeft, {"Caspian, son of the last king,", "the one you call the Sovereign."}, 140, kKept},
    {140, pC, pK, kSpeakLeft, {"I stood against the drowning.", "He cast me out, struck my name."}, 150, false},
    {150, pC, pA, kSpeakRight, {"Then you know why the Well", "is rising. We're going down."}, 160, false},
    {160, pM, pA, kSpeakLeft, {"All the way down, if we", "have to. Twenty fathoms.", "Or thirty. We haven't decided.", "Arden hasn't, anyway."}, 170, false},
    {170, pM, pH, kSpeakRight, {"Brave children.", "Foolish, perhaps. But brave.", "We need both, I think."}, 180, false},
    {180, pA, pH, kSpeakLeft, {"And you, sir?", "You're with the prince?"}, 190, kKept},
    {190, pA, pH, kSpeakLeft, {"We could go together. The", "Sovereign is our enemy too.", "The town needs the Well", "to stop rising."}, 200, false},
    {200, pA, pH, kSpeakRight, {"Halvard, sage of frost.", "I taught the prince as a boy.", "I follow him still."}, 210, false},
    {210, pW, pH, kSpeakLeft, {"And I'm Wren! Alchemist.", "I make things go boom.", "Nice to meet you!"}, 220, false},
    {220, pW, pA, kSpeakRight, {"Nice to meet you too.", "Um. Small booms, I hope?", "We have a lot of people."}, 230, false},
    {230, pM, pA, kSpeakLeft, {"Arden, focus.", "Prince Caspian, will you", "come with us? We're strong,", "and getting stronger."}, 240, false},
    {240, pM, pW, kSpeakRight, {"Ooh, she's bold.", "I like her.", "Caspian, I like her."}, 250, false},
    {250, pH, pW, kSpeakLeft, {"The prince does not choose", "companions lightly. Nor", "should he. The Court keeps", "its customs."}, 260, false},
    {260, pH, pW, kSpeakRight, {"Customs! That means a fight.", "It always means a fight.", "Fight the prince, show him", "what you've got."}, 270, false},
    {270, pH, pW, kSpeakLeft, {"Wren...", "That is, in fact, the", "custom of the Court."}, 280, false},
    {280, pH, pC, kSpeakRight, {"It is."}, 290, kKept},
    {290, pH, pC, kSpeakRight, {"Face me, delvers. If your", "blades are true, I will", "walk beside you."}, 300, false},
    {300, pK, pC, kSpeakLeft, {"I will take the first cut."}, 310, false},
    {310, pK, pA, kSpeakRight, {"We fight together, Kestrel.", "Like always."}, 320, false},
    {320, pW, pA, kSpeakLeft, {"Oh, this is exciting!", "Halvard, sit down, watch!"}, 330, false},
    {330, pW, pG, kSpeakRight, {"You fight too, alchemist?", "Or only watch?", "The prince seems fond of", "both of you."}, 340, false},
    {340, pW, pG, kSpeakLeft, {"I watch. I take notes.", "Then I make a new powder", "just for you, big man.", "A sleepy one."}, 350, false},
    {350, pW, pG, kSpeakRight, {"Hmph. Try it.", "My curse eats sleep.", "And powders."}, 360, false},
    {360, pW, pG, kSpeakLeft, {"A curse that eats things?", "Oh, I need to study that.", "After the fight. Definitely", "after the fight."}, 370, false},
    {370, pW, pG, kSpeakRight, {"After the fight.", "Prince! We're ready."}, 380, false},
    {380, pW, pG, kSpeakLeft, {"Ooh, here he comes!", "Good luck, everyone!"}, 390, kKept},
    {410, pG, 0, kSpeakLeft, {"Hah... he's strong.", "Stronger than he looks."}, 420, false},
    {420, pG, pW, kSpeakRight, {"He held back, you know.", "A bit. Not a lot."}, 430, kKept},
    {430, pG, pW, kSpeakRight, {"You didn't, though.", "Very impressive!"}, 440, kKept},
    {440, pG, pW, kSpeakRight, {"I wrote it all down. Look,", "three pages already!", "I'll need more paper."}, 450, false},
    {450, pM, pW, kSpeakLeft, {"...Is she always like this?"}, 460, false},
    {460, pM, pA, kSpeakRight, {"I think so."}, 470, false},
    {470, pM, pA, kSpeakLeft, {"I like her."}, 480, kKept},
    {480, pM, pA, kSpeakLeft, {"Look, the prince. He's", "putting his sword away.", "That's a good sign, right?"}, 490, false},
    {490, pM, pA, kSpeakRight, {"I think it is.", "Prince Caspian?", "Did we pass?"}, 500, false},
    {500, pO, pA, kSpeakLeft, {"Of course we passed.", "I put our odds at better", "than half."}, 510, false},
    {510, pO, pM, kSpeakRight, {"Better than half, Oriel?", "That's not very comforting.", "Hush, he's speaking."}, 520, false},
    {520, pK, pM, kSpeakLeft, {"He bows. That is the custom.", "We won."}, 530, false},
    {530, pK, pC, kSpeakRight, {"You fight as one company.", "I have not seen that in years."}, 540, kKept},
    {540, pK, pC, kSpeakRight, {"The Court's knights fought", "alone, each for his own name.", "None stood with me at the end."}, 550, false},
    {550, pK, pC, kSpeakLeft, {"We fight for the town.", "For each other.", "Not for names."}, 560, false},
    {560, pK, pC, kSpeakRight, {"Then you are better than my", "father's knights were.", "I will walk with you,", "delvers. To his throne."}, 570, kKept},
    {570, pK, pC, kSpeakRight, {"And beyond, if need be."}, 580, false},
    {580, pK, pC, kSpeakLeft, {"Good."}, 590, false},
    {590, pK, pC, kSpeakRight, {"Wren, Halvard: go ahead of us,", "down to the Old Quay. Tell our", "exiles they have friends now."}, 600, false},
    {600, pA, pC, kSpeakLeft, {"The Low Tide is where our", "company musters, highness.", "Up in Lowmere."}, 610, false},
    {610, pA, pM, kSpeakRight, {"Hesper runs it. She'll want", "to feed you. And to put you", "on the tab."}, 620, false},
    {620, pC, pM, kSpeakLeft, {"A tab? What is a tab?", "I have much to learn", "about your town."}, 630, false},
    {630, pC, pA, kSpeakRight, {"You'll like it. It's small,", "and salty, and loud.", "And it's home."}, 640, false},
    {640, pO, pA, kSpeakLeft, {"Your Highness, may I ask", "about the seal? The Court's", "seal, behind us?"}, 650, false},
    {650, pO, pC, kSpeakRight, {"Ask. It guards the Court's", "archive. No one has opened", "it since the Court drowned."}, 660, kKept},
    {660, pO, pC, kSpeakRight, {"My father wants what lies", "inside. Maps of the deep.", "The ways down to the throne."}, 670, kKept},
    {670, pO, pC, kSpeakRight, {"So I stayed, to guard it.", "With Hollis and the others."}, 680, kKept},
    {680, pO, pC, kSpeakRight, {"But a guard who only waits", "grows old. Like Halvard.", "No offence, old friend."}, 690, kKept},
    {690, pO, pC, kSpeakRight, {"Now I choose to go down", "instead. If we strike first,", "the archive does not matter.", "Only the throne."}, 700, false},
    {700, pM, pC, kSpeakLeft, {"You make it sound easy.", "Just... go and win."}, 710, false},
    {710, pM, pC, kSpeakRight, {"Nothing is easy.", "But with a company like yours,", "it is possible."}, 720, kKept},
    {720, pM, pC, kSpeakRight, {"A big company, and a", "strange one. Delvers of a", "salt town, walking where", "the Court's knights would not."}, 730, kKept},
    {730, pM, pC, kSpeakRight, {"Strange friends, and good ones.", "The Court had none.", "It had servants, and fear.", "I prefer your way."}, 740, false},
    {740, pA, pC, kSpeakLeft, {"Then welcome to our way,", "Caspian. It's mostly walking,", "eating and arguing."}, 750, false},
    {750, pA, pC, kSpeakRight, {"I can learn to argue."}, 760, false},
    {760, pM, pC, kSpeakLeft, {"Oh, you'll learn fast.", "Gorrick will teach you.", "He argues with rocks.", "And loses."}, 770, false},
    {770, pM, pA, kSpeakRight, {"Mirelle.", "Let's get going."}, 780, false},
    {780, pM, pA, kSpeakLeft, {"Right, right.", "Onward! To the tenth fathom", "and the Gate of Tides."}, 790, false},
    {790, pM, pA, kSpeakRight, {"The stair is just east of here.", "Everyone stay close.", "Caspian, with us."}, 800, false},
    {800, pC, pA, kSpeakLeft, {"With you.", "Lead on, Arden.", "My blade is yours."}, 810, kKept},
    {810, pC, pA, kSpeakLeft, {"And my name, such as it is.", "Caspian of the Court.", "Caspian of Lowmere, now."}, 820, false},
};
// Both values are steps that a page names as its next but that no page holds: page 10 goes to 20
// and page 70 to 80, and the talk resumes at 30 and 90. A new pause needs both an entry here and a
// free step between two pages.
constexpr int kPausesOfThePrince[] = {20, 80};
// Row 908 hands this to armsOnDone, so it takes effect when the prince's scene is done. The id 7
// lies outside this floor's 900 to 999, so the event it names belongs to another floor's table.
constexpr int kArmsTownSeven[] = {7};

// Ilse and the silent star shrine: it answers only a priestess of many battles. Arden 1, Mirelle 2,
// Ilse 3, Dorran 4.
constexpr GraphLoad kShrineGraphs[] = {{.roster = 0}, {.roster = 1}, {.roster = 11}, {.roster = 9}};
// Ilse comes before Dorran in kShrineGraphs although her roster number, 11, is higher than his 9,
// so she is picture 3 and he is 4. In floor 10's hero scene Dorran is picture 3 instead.
constexpr int sA = 1, sM = 2, sI = 3, sD = 4;
// Steps 10 to 130 are the silent shrine and end with kFinishStay, so Ilse can come back; steps 300
// to 420 are the answer and end with kFinish. Page 60 leads to the pause at 70, and page 370 to
// the flash at 375, which continues at 380. Page 330 says a hundred and fifty battles aloud, so a
// change of the threshold in row 918 needs a change of this text too.
constexpr TalkPage kShrinePages[] = {
    {10, sI, 0, kSpeakLeft, {"The stars are quiet here."}, 20, kKept},
    {20, sI, 0, kSpeakLeft, {"I came to pray at the old", "star shrine of the Court."}, 30, kKept},
    {30, sI, 0, kSpeakLeft, {"But the shrine is silent.", "It does not know me yet."}, 40, false},
    {40, sI, sM, kSpeakRight, {"Doesn't know you? Ilse,", "you've prayed at every shrine", "from here to the surface.", "How can it not know you?"}, 50, false},
    {50, sA, sM, kSpeakLeft, {"Maybe it wants to know her", "better first. Stars are slow", "to trust, I'd guess."}, 60, false},
    {60, sA, sI, kSpeakRight, {"Perhaps. Let us listen."}, 70, false},
    {80, sM, 0, kSpeakLeft, {"...Nothing.", "Not even an echo.", "It's really silent."}, 90, false},
    {90, sM, sA, kSpeakRight, {"Then we come back later,", "when Ilse has seen more", "of the deep."}, 100, false},
    {100, sD, sA, kSpeakLeft, {"More battles, you mean!", "She needs more battles!"}, 110, false},
    {110, sD, sA, kSpeakRight, {"Maybe. Ilse, do you want", "to fight up front more?", "It could help."}, 120, false},
    {120, sM, sA, kSpeakLeft, {"Don't push her, Arden."}, 130, false},
    {130, sM, sD, kSpeakRight, {"Push her? Never!", "I'll only fight beside her.", "Very, very loudly."}, kFinishStay, false},
    {300, sI, 0, kSpeakLeft, {"Listen. It is singing."}, 310, false},
    {310, sI, sA, kSpeakRight, {"The shrine? I hear it too."}, 320, false},
    {320, sM, sA, kSpeakLeft, {"It knows you, Ilse!", "All those battles!"}, 330, false},
    {330, sM, sA, kSpeakRight, {"A hundred and fifty at least."}, 340, false},
    {340, sM, sA, kSpeakLeft, {"Every one of them up front.", "No wonder the stars", "noticed."}, 350, false},
    {350, sM, sI, kSpeakRight, {"The stars notice everyone.", "They answer the patient."}, 360, false},
    {360, sA, sI, kSpeakLeft, {"What does it say, Ilse?", "Anything about the deep?", "About the Sovereign?", "Anything we should know?"}, 370, false},
    {370, sA, sI, kSpeakRight, {"It says... look up.", "Look up, and do not fear."}, 375, kKept},
    {380, sD, sI, kSpeakLeft, {"Whoa! Did the stars just flash?"}, 390, false},
    {390, sD, sA, kSpeakRight, {"I think they did."}, 400, kKept},
    {400, sD, sA, kSpeakRight, {"A blessing, maybe.", "The air feels lighter.", "The water feels further off.", "Home feels a little closer."}, 410, false},
    {410, sI, sA, kSpeakLeft, {"A blessing. Yes.", "The first of many, I hope."}, 420, false},
    {420, sI, sM, kSpeakRight, {"Then let's collect them all.", "Come on, Ilse.", "The deep is waiting."}, kFinish, false},
};
// The pause stands between page 60, where they fall silent to listen, and page 80, where nothing
// has answered. It belongs to the failed branch only; the passed branch starts at 300 and never
// comes through 70.
constexpr int kShrinePause[] = {70};
// The list holds 918 itself, so the scene that carries it counts among its own needs. Floor 10
// keeps a second copy for scene 1021. Each copy is local to its file and the compiler does not
// compare them, so both have to be changed together.
constexpr int kFourListeners[] = {918, 1021, 1123, 1124};
// The target that row 918 arms once its armNeeds are met. Floor 10's row 1021 names the same
// event, so the arming does not hang on which of the two scenes is finished last.
constexpr int kWitchScene[] = {1406};
// The fight hangs on page 100, whose next step is 110, and the talk goes on at 130. The prince's
// fight and Juno's leave the same gap of 30 between the page before the fight and the first page
// after it. The 20 is not Hollis's roster number, which is 19.
constexpr SceneFight kHollisFight[] = {FightOnPage(100, 20, BattleRole::midBossB)};
// step must be the next value of the page named in pageStep: page 200 leads to 210. The member is
// the roster number 19, as in kHollisGraphs, not the picture number 3 that the pages use.
constexpr StoryJoin kHollisJoin[] = {{.step = 210, .pageStep = 200, .member = 19, .notice = "Hollis joined the company!", .presets = true}};
// Page 380 leads to 390 and the talk resumes at 410, the same spacing as in Hollis's fight. Moving
// page 380 to another step means changing the first argument here as well.
constexpr SceneFight kPrinceFight[] = {FightOnPage(380, 21, BattleRole::midBossB)};
// Page 810 leads to 820, which no page holds, so the scene ends in the join and not in a kFinish
// page. Member 20 is Caspian's roster number; his picture number in this scene is 4.
constexpr StoryJoin kCaspianJoin[] = {{.step = 820, .pageStep = 810, .member = 20, .notice = "Caspian joined the company!", .presets = true}};

// Rows 906 and 908 have no test and start on their page 0. Rows 907 and 918 have no page 0, and
// their test picks the start. 907 goes to 200 if member 5, Kestrel, has joined, and to 10, the
// first step of kWardMove, if not. 918 goes to 300 once member 11, Ilse, has 150 battles, while
// 149 still lead to 10. In 918 the flash is entered from page 370, sits on step 375 and hands over
// to page 380, so all three numbers must agree with kShrinePages.
constexpr StoryRow kStories[] = {
    {.id = 906, .graphs = kHollisGraphs, .pages = kHollisPages,
     .battles = kHollisFight, .joins = kHollisJoin},
    {.id = 907, .graphs = kWardGraphs, .pages = kWardPages, .test = {.kind = SceneTestKind::memberJoined, .member = 5, .passStep = 200, .failStep = 10}, .move = &kWardMove},
    {.id = 908, .graphs = kPrinceGraphs, .pages = kPrincePages, .pauseSteps = kPausesOfThePrince,
     .battles = kPrinceFight, .joins = kCaspianJoin,
     .armsOnDone = kArmsTownSeven},
    {.id = 918, .graphs = kShrineGraphs, .pages = kShrinePages, .test = {.kind = SceneTestKind::memberBattlesAtLeast, .member = 11, .value = 150, .passStep = 300, .failStep = 10}, .pauseSteps = kShrinePause,
     .flash = {.kind = FlashKind::countdown, .step = 375, .from = 370, .next = 380},
     .arms = kWitchScene, .armNeeds = kFourListeners, .armsWhatever = true},
};
// clang-format on

constexpr const FloorRows* kIncludes[] = {&kRecurringRows};

}  // namespace

// clang-format off
const FloorRows kFloorRows09 = {.chests = kChests, .stairs = kStairs, .relays = kRelays, .warps = kWarps, .battles = kBattles, .arrivals = kArrivals, .stories = kStories, .includes = kIncludes};
// clang-format on
