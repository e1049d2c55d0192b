#pragma once
// Party presets for replays that need a party able to win against the real enemies of a fathom.
class CParty;

// Raises each front member to `level` (each level bought with the EXP it costs) and refills HP and SP.
void RaiseFrontRow(CParty& party, int level);
