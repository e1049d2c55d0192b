#pragma once
// The story scenes of the Upper Well (fathoms 1 to 5): talks that carry the story and open the next
// events as they end. A scene is a StoryRow (events/story_scenes.h): its portraits, its page table,
// the pages on which a speaker walks off, and its ends (the states each end writes); the few scenes
// with a behaviour of their own (title cards, a picture, the dark, tether-frost, the ice bridge, the
// rest points) derive from CStoryEvent and add only their own steps.
#include "events/frame/story_scenes.h"

class CChara;
struct FloorRows;
class CParty;
class CEventList;
class CSystem;

namespace upper {

using story::DrawBlackVeil;

// Each member standing in one of the 12 formation slots (empty slots, 255, are passed over).
void ForEachFormationMember(CParty* party, void (*apply)(CChara& member));
// The tether-frost of the second fathom: every member's TP down by 2, never below 0.
void DrainTethers(CParty* party);
// The springs of the fifth fathom: every member's SP back to its maximum.
void RefillSp(CParty* party);

// The story scenes of fathoms 1, 2 and 5 (story_floor1.cpp ...) and the talks that recur on all
// of the first five fathoms (story_floor3.cpp), included in the floors' tables.
extern const FloorRows kStoriesFloor1, kStoriesFloor2, kStoriesFloor5, kSharedTalks;

// The 199 ids the opening scenes arm on fathoms 1 to 10 (the landing scene arms 110 in front).
inline constexpr int kOpeningListSize = 199;
extern const int kOpeningArmingList[kOpeningListSize];

}  // namespace upper
