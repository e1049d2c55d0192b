#pragma once
// The company of the encounter-odds benchmark between its fights: what the Shrine and the Training
// Yard sell it, and the company a floor starts with.
class CBattle;
class CParty;

inline constexpr int kCompanySize = 5;  // roster members 0..4 join in the first scene

// The Shrine: every level each member's EXP pays for.
void SpendExp(CParty& party);
// The Training Yard: the cheapest raise among each member's HP, DEF, MND and attack lines while the
// pool pays for it.
void SpendSkillPoints(CParty& party);
// The company on `floor` (the new-game company in `party`): each floor above has paid the mean
// rewards of `fights` won fights, and the Shrine and the Yard have sold their levels after each.
void GrowFor(CParty& party, CBattle& battle, int floor, int fights);
