/*
 * Fills and empties one skill object. ApplySpellParams copies a table row into it, and the Add
 * functions append handles to graph and sound. lastGraph and lastSound hold the index of the last
 * filled entry, so -1 means an empty list and the next entry to fill is the one after.
 * ReleaseSpellResources walks the same two lists, and the destructor goes through it.
 */
#include "battle/spell.h"

#include "platform/platform.h"

CSpell::CSpell() {
    // Neither array has an initializer in the class, so without these loops an unfilled entry
    // would hold an indeterminate value instead of the -1 that means no handle.
    for (int& g : graph) g = -1;
    for (int& s : sound) s = -1;
}

CSpell::~CSpell() {
    ReleaseSpellResources(*this);
}

int CSpell::Update(int) {
    return 0;
}

void ApplySpellParams(CSpell& spell, const SpellParams& p) {
    spell.targetSide = p.targetSide;
    spell.scope = p.scope;
    spell.spCost = p.spCost;
    spell.atkRate = p.atkRate;
    spell.magRate = p.magRate;
    spell.defRate = p.defRate;
    spell.mndRate = p.mndRate;
    spell.attackScale = p.attackScale;
    spell.damageScale = p.damageScale;
    spell.hitValue = p.hitValue;
    spell.hasAfterEffects = p.hasAfterEffects;
    spell.ailment[0] = p.poison;
    spell.ailment[1] = p.paralysis;
    spell.ailment[2] = p.silence;
    spell.deathChance = p.deathChance;
    spell.reserved = 0;
    for (int i = 0; i < 12; ++i) spell.statMod[i] = p.statMod[i];
    spell.element = p.element;
    spell.gaugeAfter = p.gaugeAfter;
}

namespace {

int StoreGraph(CSpell& spell, int handle) {
    const int index = spell.lastGraph + 1;
    // The callers test for room before they load; this second test keeps the write inside the
    // array by itself and releases the handle, which would have no owner otherwise.
    if (index >= CSpell::kMaxGraphs) {
        ReleaseGraph(handle, 0);
        return -1;
    }
    spell.graph[index] = handle;
    spell.lastGraph = index;
    return handle;
}

}  // namespace

int AddSpellGraph(CSpell& spell, const char* path) {
    if (spell.lastGraph + 1 >= CSpell::kMaxGraphs) return -1;
    return StoreGraph(spell, LoadImageGraph(path, 0));
}

int AddSpellSubGraph(CSpell& spell, int sourceIndex, int x, int y, int width, int height) {
    if (spell.lastGraph + 1 >= CSpell::kMaxGraphs) return -1;
    // A source index outside the filled entries passes -1 on instead of returning, so the piece
    // still takes its entry and later pieces keep their indexes.
    int source = -1;
    if (sourceIndex >= 0 && sourceIndex <= spell.lastGraph) source = spell.graph[sourceIndex];
    return StoreGraph(spell, CreateSubGraph(x, y, width, height, source));
}

int AddSpellBlankGraph(CSpell& spell, int width, int height) {
    if (spell.lastGraph + 1 >= CSpell::kMaxGraphs) return -1;
    return StoreGraph(spell, CreateBlankGraph(width, height, 0));
}

int AddSpellSound(CSpell& spell, const char* path) {
    const int index = spell.lastSound + 1;
    if (index >= CSpell::kMaxSounds) return -1;
    const int handle = path != nullptr ? LoadSoundFile(path, 3, -1) : -1;
    spell.sound[index] = handle;
    spell.lastSound = index;
    return handle;
}

void ReleaseSpellResources(CSpell& spell) {
    // The index is a public field, so it is capped at the last entry before the walk. With -1 the
    // loop does not run.
    const int lastGraph = spell.lastGraph < CSpell::kMaxGraphs ? spell.lastGraph : CSpell::kMaxGraphs - 1;
    const int lastSound = spell.lastSound < CSpell::kMaxSounds ? spell.lastSound : CSpell::kMaxSounds - 1;
    for (int i = 0; i <= lastGraph; ++i) ReleaseGraph(spell.graph[i], 0);
    for (int i = 0; i <= lastSound; ++i) ReleaseSoundHandle(spell.sound[i], 0);
}
