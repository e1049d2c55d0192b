#pragma once
// The story as a player reads it, played once per process and shared by every check that reads it.
// Every scene is played where the game arms it: the town's opening, then each fathom's scenes
// lowest id first among those armed; a scene that another arms (the square's second scene on the
// ninth fathom, the Tide Garden after the Heartseed) plays right after the scene that armed it, and
// a scene nothing arms plays at the end, as the last of its kind a player may walk into. The
// company's battle count grows by a hundred a fathom, as a player's does.
//
// Each scene is read on every road it has: the first visit as the game plays it (every question
// answered yes), each question answered no in turn, the visit again while it stays armed, and the
// scene met by a company of only the first five and by a seasoned company of all forty (every
// other scene done); a road is kept when its pages differ from every road kept before it. Only the
// first visit moves the story on: the other roads are played from a copy of the world and leave it
// as it was.
#include <string>
#include <vector>

// A talk page as the screen shows it: who stands left and right, who speaks and the lines.
struct StoryPage {
    int step = 0;
    std::string left;     // the person standing on the left ("" nobody)
    std::string right;    // on the right
    int side = -1;        // kSpeakLeft or kSpeakRight
    std::string speaker;  // the person on the lit side ("" when that side is empty)
    std::vector<std::string> lines;

    // The lines joined with spaces.
    std::string Text() const;
    // The sentences of the page's text, each cut after a run of '.', '!' or '?' that ends a word,
    // without the space before it; those without a letter are left out.
    std::vector<std::string> Sentences() const;
};

// One way through one scene.
struct StoryRoad {
    int id = 0;
    int order = 0;      // the scene's place in the play order (0 = first)
    std::string road;   // "first", "no at step N", "again", "five only", "seasoned", "armed at the end"
    bool moves = true;  // whether this road moved the story on (the first visit, played in order)
    std::vector<StoryPage> pages;
};

// Every scene's roads in play order, the first visit of a scene before its other roads.
const std::vector<StoryRoad>& PlayedStory();

// The scene ids in play order.
std::vector<int> StoryPlayOrder();

// Who a standing picture shows: a member's name, Nerys, Valka, the Sovereign, Elder Maud, Archivist
// Penn, or the file itself for a picture of no person.
std::string PersonOfPicture(const std::string& path);
