#pragma once
// Party presets: a party able to win against the real enemies of a fathom, and members at the
// largest values the screens must show.
class CParty;
class CChara;

// Raises each front member to `level` (each level bought with the EXP it costs) and refills HP and SP.
void RaiseFrontRow(CParty& party, int level);

// The largest values a member's screens must show. No rule caps the level (battles refill the EXP
// pool without end), so the values that grow with it are bounded only by what they are held in:
// HP, SP and the six stats are clamped at 2147483647, the level is two bytes of the character
// file. Play reaches seven-digit HP by level 700. Skill lines cost skill points by the cube of their
// level, so a line stays below ten thousand levels, and an element affinity (three a line level,
// two a bonus point) below ten thousand. Ailment resistances and recovery are a byte of the file;
// a TP of 999 is the most the card shows.
void SetLargestValues(CChara& c);
