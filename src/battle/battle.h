#pragma once

#include <cstdint>

#include "party/chara.h"

class CKeyInput;
class CSystem;
class CTown;
class CParty;
class CDungeon;
class CEventList;
class CEnemy;
class CSpell;

// The battle's enumerations are plain integer constants in their own
// namespaces: the fields that hold them are int32 and other subsystems write
// them directly (battle->phase = BattlePhase::victory).
namespace BattlePhase {
enum Value : int32_t {
    fillGauges = 0,    // gauges grow, ailments tick; nobody is acting
    pickActor = 1,     // the fullest ready gauge is given its turn
    partyCommand = 2,  // a front member's portrait and command window are up
    enemyTurn = 3,     // an enemy's turn logic chooses its skill
    resolveSpell = 4,  // name banner, skill animation, numbers and effect popups
    victory = 5,       // the reward screen
    defeat = 6,        // the game-over sequence, then the load list
};
}

namespace BattleSide {
enum Value : int32_t {
    party = 0,
    enemy = 1,
};
}

namespace CommandState {
enum Value : int32_t {
    menu = 0,              // the five command boxes
    spellList = 1,         // the actor's five skills with costs and description
    target = 2,            // the target cursor over cards or enemies
    focus = 3,             // the Focus caption while SP is regained
    swapFront = 4,         // which front member leaves
    swapReserve = 5,       // the reserve grid: who comes in
    refuseEmptyFront = 6,  // message: the front row would be left empty
    refuseLowTp = 7,       // message: the member is too tired to leave
};
}

namespace BattleCommand {
enum Value : int32_t {
    attack = 0,
    spell = 1,
    focus = 2,
    swap = 3,
    escape = 4,
};
}

namespace ResolveStep {
enum Value : int32_t {
    animation = 0,     // name banner and the skill's own frames
    damage = 1,        // damage and healing numbers, fallen enemies darken
    afterEffects = 2,  // ailment, death and modifier texts
};
}

// Ailment (poison, paralysis, silence, death, and a fifth entry the battle
// never sets) is the roster's enumeration: kAilmentPoison .. kAilmentDeath.

namespace BuffIndex {
enum Value : int32_t {
    atk = 0,
    def = 1,
    mag = 2,
    mnd = 3,
    spd = 4,
    eva = 5,
    heat = 6,
    cold = 7,
    wind = 8,
    nature = 9,
    mystic = 10,
    spirit = 11,
};
}

// Pure rules of the battle, apart from the screen so they can be checked
// alone. Values that can pass 32 bits are worked out wide and clamped.
int PartyGaugeGain(int spd, int spdBuff);
int EnemyGaugeGain(int spd, int spdBuff);
int DecayModifier(int value);
int TpCostForHp(int hp, int maxHp);
int64_t AttackValue(int atk, int mag, int atkRate, int magRate, int atkBuff, int magBuff, int attackScale);
int64_t DefenceValue(int def, int mnd, int defRate, int mndRate, int defBuff, int mndBuff);
// Damage before the random factor; resist is the target's resistance to the
// element (unused for element 0); with falloff, every lower slot takes its
// share off according to how many lower slots are targeted.
int64_t DamageBeforeRandom(int64_t attack, int64_t defence, int damageScale, int element, int resist,
                           bool falloff, const int32_t targeted[4], int slot);
int ApplyRandomFactor(int64_t damage, int roll);
int ClampToInt(int64_t value);

// Music: the battle track by the floor of entry and the music set, and the two
// tracks that are the same in both sets.
const char* BattleMusicPath(int floor, int bgmSet);
inline constexpr const char* kBattleVictoryTrack = "bgm/勝利.OGG";
inline constexpr const char* kBattleGameOverTrack = "bgm/全滅.OGG";

struct BattlePos {
    int32_t x;
    int32_t y;
};

class CBattle {
  public:
    // Links, wired once at start-up; the battle owns none of them.
    CKeyInput* keyInput;
    CSystem* system;
    CTown* town;
    CParty* party;
    CDungeon* dungeon;
    CEventList* eventList;

    int32_t active;
    int32_t phase;     // BattlePhase
    int32_t battleId;  // 0 random encounter, 1..83 fixed battle
    CEnemy* enemy[4];  // owned; null = empty slot
    BattlePos enemyPos[4];
    CSpell* currentSpell;  // owned; null between actions
    int32_t partyGauge[12];
    int32_t enemyGauge[4];
    int32_t partyAilment[12][5];
    int32_t enemyAilment[4][5];
    int32_t partyBuff[12][12];
    int32_t enemyBuff[4][12];
    int32_t commandFrame;
    int32_t actorSide;  // BattleSide
    int32_t actorSlot;
    int32_t targetSlot;
    int32_t formationDone;
    int32_t commandState;  // CommandState
    int32_t command;       // BattleCommand
    int32_t spellCursor;
    int32_t focusFrame;
    int32_t swapFront;
    int32_t swapReserve;
    int32_t messageFrame;
    int32_t resolveStep;  // ResolveStep
    int32_t targeted[4];
    int32_t hit[4];  // mirrors targeted for the skills that read it
    int32_t damage[4];
    int32_t knockedOut[4];
    int32_t ailmentResult[4][5];
    int32_t buffResult[4][12];
    int32_t actionFrame;
    int32_t resultFrame;
    int32_t rewardExp;
    int32_t rewardSkillPoints;
    int32_t rewardItem[4];
    int32_t gameOverState;
    int32_t gameOverFrame;
    int32_t showAnimation;

    // Library handles; -1 = not loaded.
    int32_t backgroundImage;
    int32_t panoramaImage;  // the dungeon's, per floor
    int32_t battleEndImage[3];
    int32_t gameOverImage;
    int32_t bgm;
    int32_t bgmLoaded;
    int32_t victoryBgm;
    int32_t victoryBgmLoaded;
    int32_t eventBgm;  // loaded and started by the event of a fixed battle
    int32_t escapeSound;
    int32_t enemyDeadSound;

    CBattle();
    ~CBattle();
    CBattle(const CBattle&) = delete;
    CBattle& operator=(const CBattle&) = delete;

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetTown(CTown* p) { town = p; }
    void SetParty(CParty* p) { party = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetEventList(CEventList* p) { eventList = p; }
    int IsActive() const { return active; }
    void SetActive(int value) { active = value; }
    void SetBattleId(int id) { battleId = id; }

    void LoadResources();
    // Has the pictures of LoadResources decoded ahead, in the spare time of the frames before it.
    void PrefetchResources(int floor);
    void ReleaseResources();
    void Update();
    void OnFadeEnd();

    // Phase handlers.
    void SetupFormation();
    void FillGauges();
    void PickActor();
    void PartyCommand();
    void SwapMember(int front, int reserve);
    void EnemyTurn();
    void ResolveSpell();
    // The acting member's roster index (255 when the actor slot holds nobody) and the acting enemy
    // (null when none): a stray actor slot never indexes the formation or the enemy slots.
    int ActorRosterIndex() const;
    CEnemy* ActingEnemy() const;
    void ApplyAfterEffects();
    void Victory();
    void GameOver();
    void ApplyTpCost();

    // Factories: the object goes into enemy[slot] or currentSpell.
    void CreateEnemy(int enemyId, int slot);
    void CreateSpell(int skillId);

    // Drawing.
    void Draw();
    void DrawField();
    void DrawGauge(int side, int slot, int x, int y);
    void DrawCommand();
    void DrawAction();
    void DrawResult();
    void DrawGameOver();

    // The state every battle starts from; the end of a battle returns to it.
    void ResetBattleState();
    // Deletes the enemies and the current skill and empties their slots.
    void DeleteBattleObjects();

  private:
    void PlaceFormationEntry(int slot, int enemyId, int x, int y);
    void FinishAction();
    void RemoveEnemy(int slot);
    void GrantEnemyRewards(int slot);
    bool TargetsOnPartySide() const;
    void MarkTargets();
    void DealDamage();
    void DrawStatusColumn(int side, int slot);
    void DrawPartyStrip();
    void DrawEnemyLayer();
};
