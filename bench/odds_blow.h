#pragma once
// The command of a player who uses their best blow: among Attack and the skills the member can pay
// now, the one whose expected damage is highest on the target it would hurt most, worked out as the
// battle works damage out (attack value, defence value, damage scale, the target's element
// resistance, the later slots' falloff, the mean of the random spread, no more than the HP the
// target has) over every foe the command reaches. The foe a blow hurts most is the one that loses the
// largest part of its HP to it: a blow that fells a foe hurts it most. A member with a healing skill
// it can pay heals instead while a front-row member is at a quarter of its HP or under.
#include <span>

#include "battle/spell.h"

// What the choice needs of the acting member: its attack lines and their modifiers (percent).
struct BlowCaster {
    int atk = 0;
    int mag = 0;
    int atkBuff = 0;
    int magBuff = 0;
};

// What it needs of one slot of a side, an enemy or a front-row member.
struct BlowTarget {
    bool standing = false;
    int hp = 0;
    int maxHp = 0;
    int def = 0;
    int mnd = 0;
    int defBuff = 0;
    int mndBuff = 0;
    int elementResist[6] = {100, 100, 100, 100, 100, 100};  // by element 1..6
};

// A command the member may give: Attack (slot -1) or the skill in one of its five slots, with the
// skill's parameters as it would be cast now and the SP its slot asks.
struct BlowCommand {
    int slot = -1;
    int spCost = 0;
    SpellParams params;
};

struct Blow {
    int slot = -1;      // -1 Attack, else the skill slot
    int target = 0;     // the slot a single-target command aims at
    double amount = 0;  // expected damage over the slots it reaches (healing for a heal)
};

// Whether the command deals damage to the opponents, and whether it heals its own side.
bool DealsDamage(const SpellParams& p);
bool Heals(const SpellParams& p);

// The expected damage on `side` (the mean over the random spread of the HP it takes, summed over the
// slots the command reaches) when a single-target command aims at `target`; negative where it heals,
// by no more than the HP each slot lacks.
double ExpectedDamage(const BlowCaster& caster, const SpellParams& p, const BlowTarget (&side)[4],
                      int target);

// The damaging command of highest expected damage on `foes`, Attack among them, aimed where it hurts
// most (the largest part of a foe's HP, then the most HP, then the first foe); on a tie the cheaper
// command, then the earlier. `commands` holds Attack and the skills the member can pay now.
Blow BestBlow(const BlowCaster& caster, std::span<const BlowCommand> commands, const BlowTarget (&foes)[4]);

// The heal of most expected healing among `commands`, aimed at the front-row member with the least
// HP, when a front-row member stands at a quarter of its HP or under; false when none is needed or
// none of the commands heals.
bool HealWanted(const BlowCaster& caster, std::span<const BlowCommand> commands, const BlowTarget (&front)[4],
                Blow& heal);
