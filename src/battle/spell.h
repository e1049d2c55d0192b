#pragma once
// Base of every skill class (CSpell0 .. CSpell461) and the skill protocol with the battle.
//
// Protocol: CBattle::CreateSpell constructs the class of an id; CBattle::DrawAction calls Update with
// frame 0, 1, 2, ... (CBattle::actionFrame) once per frame until it returns 1 on the skill's last
// frame; the battle then applies damage and after-effects from the parameters, gives the caster
// gaugeAfter and deletes the skill through the base. With the animation option off the battle releases
// the skill's handles right after frame 30 and then calls Update(30), Update(31), ... within one frame
// (DriveSpellFrame in battle/spell_frame.h), so an Update must reach its last frame from the frame
// numbers alone, and drawing or playing a released handle does nothing.
#include <cstdint>

class CBattle;

// Which side a skill aims at, seen from the caster.
namespace SpellSide {
enum Value : int32_t {
    ownSide = 0,
    opponents = 1,
};
}

// How many of that side it hits.
namespace SpellScope {
enum Value : int32_t {
    self = 0,            // the caster
    single = 1,          // CBattle::targetSlot
    allWithFalloff = 2,  // every occupied slot, later slots taking less damage
    all = 3,             // every occupied slot
};
}

class CSpell {
  public:
    static constexpr int kMaxGraphs = 32;
    static constexpr int kMaxSounds = 32;
    static constexpr int kWorkSize = 10000;

    CSpell();
    // Skills are deleted through the base; releases graph[0..lastGraph] and sound[0..lastSound].
    virtual ~CSpell();
    CSpell(const CSpell&) = delete;
    CSpell& operator=(const CSpell&) = delete;

    // Draws and plays frame `frame`; 1 on the last frame, 0 on every other (also after the last).
    virtual int Update(int frame);

    int32_t id = -1;        // its skill id, written by the factory (a stand-in carries the id it plays)
    int32_t lastFrame = 0;  // the frame on which Update returns 1, from the skill's row
    CBattle* battle = nullptr;
    const char* name = "";
    int32_t targetSide = 0;   // SpellSide
    int32_t scope = 0;        // SpellScope
    int32_t spCost = 0;       // SP of a party caster, MP of an enemy caster
    int32_t atkRate = 0;      // percent of the caster's ATK; negative heals
    int32_t magRate = 0;      // percent of the caster's MAG; negative heals
    int32_t defRate = 0;      // percent of the target's DEF
    int32_t mndRate = 0;      // percent of the target's MND
    int32_t attackScale = 0;  // 0 = no damage step
    int32_t damageScale = 0;
    int32_t hitValue = 0;         // stored only
    int32_t hasAfterEffects = 0;  // 1 = ailments, death roll and modifiers follow the damage
    int32_t ailment[3] = {};      // poison, paralysis, silence: > 0 inflicts, -1 cures
    int32_t deathChance = 0;
    int32_t reserved = 0;
    int32_t statMod[12] = {};  // percent by BuffIndex
    int32_t element = 0;       // Element: resistance used and banner colour
    int32_t gaugeAfter = 0;    // the caster's active gauge when the action ends
    int32_t work[kWorkSize] = {};
    int graph[kMaxGraphs];
    int32_t lastGraph = -1;  // index of the last filled entry, not a count
    int sound[kMaxSounds];
    int32_t lastSound = -1;
};

// One row of a skill parameter table, columns in the order the skill tables use. Rows are written with
// designated initializers and name only their non-zero cells:
//   constexpr SpellParams kRow = {.targetSide = SpellSide::opponents, .scope = SpellScope::single, ...};
struct SpellParams {
    int32_t targetSide = 0;
    int32_t scope = 0;
    int32_t spCost = 0;
    int32_t atkRate = 0;
    int32_t magRate = 0;
    int32_t defRate = 0;
    int32_t mndRate = 0;
    int32_t attackScale = 0;
    int32_t damageScale = 0;
    int32_t hitValue = 0;
    int32_t hasAfterEffects = 0;
    int32_t poison = 0;
    int32_t paralysis = 0;
    int32_t silence = 0;
    int32_t deathChance = 0;
    int32_t statMod[12] = {};
    int32_t element = 0;
    int32_t gaugeAfter = 0;
};

// Writes a parameter row (the ailment block and modifiers are cleared first, as every constructor does).
void ApplySpellParams(CSpell& spell, const SpellParams& params);

// Resource loading in index order. Each call fills the next entry and moves lastGraph / lastSound
// onto it; a failed load stores -1 and loading goes on. Past the 32nd entry nothing is loaded and
// -1 is returned. The result is the handle stored. A null sound path fills its entry with -1 unloaded.
int AddSpellGraph(CSpell& spell, const char* path);
int AddSpellSubGraph(CSpell& spell, int sourceIndex, int x, int y, int width, int height);
int AddSpellBlankGraph(CSpell& spell, int width, int height);
int AddSpellSound(CSpell& spell, const char* path);

// Releases graph[0..lastGraph] and sound[0..lastSound]. The stored handle values stay, and releasing
// again does nothing, so the battle's skip path and the destructor can both call it.
void ReleaseSpellResources(CSpell& spell);
