#pragma once
// Shared steps of the event and road tests: an event made where the party stands, frames run through
// it, and the replay road's start (the title's menus down to a floor) with new-game states set.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/shell/replay.h"
#include "events/frame/event.h"
#include "support/town_fixture.h"

// Puts the party on a floor cell and makes the event of that id through the factory.
std::unique_ptr<CEvent> MakeEventOn(TownWorld& world, int floor, int id, int x = 0, int y = 0);
// The same for a scene of the catalogue: armed first, on the floor its id names.
std::unique_ptr<CEvent> MakeArmedEvent(TownWorld& world, int id, int x = 0, int y = 0);
// Frames with nothing pressed until the event ends or n frames ran; the frames run.
int IdleEvent(TownWorld& world, CEvent& ev, int n);

// Title, new game (the opening scenes marked seen), the Well Gate, then `downs` steps down its list of
// floors before entering.
std::string GateScript(int downs);
// Sets new-game states of the prepared game directory (a floor's 100 states, then 4 filler bytes).
bool SetStates(const std::string& gameDir, const std::vector<std::pair<int, int>>& states);

// With EVENT_SHOTS_DIR set, plays a replay road again from the same new-game states and saves the
// frames named in `shots` into that folder; `reset` first puts the steering's own records back to
// their start. True when no shots are asked for or the second run played.
bool ReplayForShots(const ReplayOptions& options, const std::vector<std::pair<int, int>>& states,
                    const std::vector<std::pair<int64_t, std::string>>& shots, const std::function<void()>& reset);
