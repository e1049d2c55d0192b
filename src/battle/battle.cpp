/*
 * Runs a battle frame by frame and looks after what it owns: up to four enemies, the current
 * skill, and the image and sound handles. Update places the formation once, hands the frame to the
 * handler of the current phase unless a fade is running, then draws and advances the fade.
 * ResetBattleState returns the object to its starting values and clears formationDone, which makes
 * the next Update place a new formation. Resources have a separate life: LoadResources may be
 * called repeatedly, and the two music tracks stay loaded until ReleaseResources clears their
 * flags.
 */
#include "battle/battle.h"

#include "app/system.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/formations.h"
#include "battle/spell.h"
#include "dungeon/dungeon.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

// Battle music by the floor the party entered the dungeon on.
const char* BattleTrack(int floor, int bgmSet) {
    if (floor < 12) return bgmSet == 0 ? "bgm3/戦闘00.OGG" : "bgm/戦闘00.OGG";
    // Floor 20 is left out on purpose of the ranges: 19 and 21 get this track, while 20 falls
    // through to the next one together with 24 to 29.
    if (floor <= 19 || (floor >= 21 && floor <= 23))
        return bgmSet == 0 ? "bgm3/戦闘01.OGG" : "bgm/戦闘01.OGG";
    // With a nonzero bgmSet this track comes from bgm2, unlike the others, which come from bgm.
    if (floor < 30) return bgmSet == 0 ? "bgm3/戦闘02.OGG" : "bgm2/戦闘02.OGG";
    return bgmSet == 0 ? "bgm3/戦闘04.OGG" : "bgm/戦闘04.OGG";
}

}  // namespace

const char* BattleMusicPath(int floor, int bgmSet) {
    return BattleTrack(floor, bgmSet);
}

CBattle::CBattle()
    : keyInput(nullptr),
      system(nullptr),
      town(nullptr),
      party(nullptr),
      dungeon(nullptr),
      eventList(nullptr) {
    active = 0;
    phase = BattlePhase::fillGauges;
    // The slots must be null before ResetBattleState below, because it ends by releasing whatever
    // enemy and currentSpell point to.
    for (CEnemy*& e : enemy) e = nullptr;
    for (BattlePos& p : enemyPos) p = {0, 0};
    currentSpell = nullptr;
    ResetBattleState();
    // The game-over fields, like phase, active and battleId, are not covered by ResetBattleState,
    // so they are set here.
    gameOverState = 0;
    gameOverFrame = 0;
    victoryBgmLoaded = 0;
    bgmLoaded = 0;
    showAnimation = 1;
    battleId = 0;
    actorSide = BattleSide::party;
    actorSlot = 0;
    targetSlot = 0;
    backgroundImage = -1;
    panoramaImage = -1;
    // LoadResources passes the handles to the release calls before its first load, so they need a
    // defined value from the start.
    for (int32_t& h : battleEndImage) h = -1;
    gameOverImage = -1;
    bgm = -1;
    victoryBgm = -1;
    eventBgm = -1;
    escapeSound = -1;
    enemyDeadSound = -1;
}

CBattle::~CBattle() {
    DeleteBattleObjects();
}

// Shared by the destructor and ResetBattleState. Emptying each slot after its release keeps a
// later call from releasing the same object twice.
void CBattle::DeleteBattleObjects() {
    for (CEnemy*& e : enemy) {
        ReleaseEnemy(e);
        e = nullptr;
    }
    ReleaseSpell(currentSpell);
    currentSpell = nullptr;
}

// Clears gauges, ailments, modifiers, command input, action results and rewards, and drops the
// enemies and skill. Phase, active and battleId keep their values, so whoever starts or ends a
// battle has to set those separately.
void CBattle::ResetBattleState() {
    // Covers all twelve party slots, so reserve members also start with a fresh gauge and no
    // ailments or modifiers.
    for (int i = 0; i < 12; ++i) {
        partyGauge[i] = 5000;
        for (int32_t& a : partyAilment[i]) a = 0;
        for (int32_t& b : partyBuff[i]) b = 0;
    }
    for (int i = 0; i < 4; ++i) {
        enemyGauge[i] = 5000;
        for (int32_t& a : enemyAilment[i]) a = 0;
        for (int32_t& b : enemyBuff[i]) b = 0;
    }
    // Makes the next Update call SetupFormation again.
    formationDone = 0;
    commandFrame = 0;
    commandState = CommandState::menu;
    command = BattleCommand::attack;
    spellCursor = 0;
    focusFrame = 0;
    swapFront = 0;
    swapReserve = 4;
    messageFrame = 0;
    resolveStep = ResolveStep::animation;
    actionFrame = 0;
    for (int i = 0; i < 4; ++i) {
        targeted[i] = 0;
        hit[i] = 0;
        damage[i] = 0;
        knockedOut[i] = 0;
        for (int32_t& a : ailmentResult[i]) a = 0;
        for (int32_t& b : buffResult[i]) b = 0;
    }
    resultFrame = 0;
    rewardSkillPoints = 0;
    rewardExp = 0;
    for (int32_t& item : rewardItem) item = 255;
    // A skill left over from an interrupted action must not outlive the battle.
    DeleteBattleObjects();
}

namespace {

// Prefetching and loading share these paths, so what is decoded ahead is what gets loaded.
constexpr const char* kBackgroundPath = "img/Battle_BackGround.png";
constexpr const char* kBattleEndPaths[3] = {"img/Battle_BattleEnd1.png", "img/Battle_BattleEnd2.png",
                                            "img/Battle_BattleEnd3.png"};
constexpr const char* kGameOverPath = "img/Battle_GameOver.png";

}  // namespace

// The floor comes from the caller here, whereas LoadResources reads it from the dungeon. Both must
// give the same track, or the wrong music is decoded ahead.
void CBattle::PrefetchResources(int floor) {
    PrefetchImage(kBackgroundPath);
    for (const char* path : kBattleEndPaths) PrefetchImage(path);
    PrefetchImage(kGameOverPath);
    // The tracks LoadResources loads at the hand-over, each a whole decode.
    if (bgmLoaded == 0) PrefetchSound(BattleTrack(floor, party != nullptr ? party->bgmSet : 0));
    if (victoryBgmLoaded == 0) PrefetchSound(kBattleVictoryTrack);
}

void CBattle::LoadResources() {
    // Loaded again on every entry to the dungeon: whatever an earlier call left is let go first.
    ReleaseGraph(backgroundImage, 0);
    for (int32_t h : battleEndImage) ReleaseGraph(h, 0);
    ReleaseGraph(gameOverImage, 0);
    ReleaseSoundHandle(escapeSound, 0);
    ReleaseSoundHandle(enemyDeadSound, 0);
    backgroundImage = LoadImageGraph(kBackgroundPath, 0);
    for (int i = 0; i < 3; ++i) battleEndImage[i] = LoadImageGraph(kBattleEndPaths[i], 0);
    gameOverImage = LoadImageGraph(kGameOverPath, 0);
    // The battle track is chosen once and then kept: while the flag is 1, a different floor or
    // bgmSet changes nothing until ReleaseResources clears it.
    if (bgmLoaded == 0) {
        // With no dungeon or party linked, floor 1 and set 0 are assumed, which picks the first
        // track from bgm3.
        const int floor = dungeon != nullptr ? dungeon->floor : 1;
        const int bgmSet = party != nullptr ? party->bgmSet : 0;
        bgm = LoadSoundFile(BattleTrack(floor, bgmSet), 3, -1);
        bgmLoaded = 1;
    }
    if (victoryBgmLoaded == 0) {
        victoryBgm = LoadSoundFile(kBattleVictoryTrack, 3, -1);
        victoryBgmLoaded = 1;
    }
    escapeSound = LoadSoundFile("wav/Battle_Escape.wav", 3, -1);
    enemyDeadSound = LoadSoundFile("wav/Battle_EnemyDead.wav", 3, -1);
}

// Clearing the two loaded flags makes the next LoadResources choose and load the music afresh.
// panoramaImage and eventBgm are left alone, since the dungeon and the events load those.
void CBattle::ReleaseResources() {
    ReleaseGraph(backgroundImage, 0);
    for (int32_t h : battleEndImage) ReleaseGraph(h, 0);
    ReleaseGraph(gameOverImage, 0);
    ReleaseSoundHandle(bgm, 0);
    bgmLoaded = 0;
    ReleaseSoundHandle(victoryBgm, 0);
    victoryBgmLoaded = 0;
    ReleaseSoundHandle(escapeSound, 0);
    ReleaseSoundHandle(enemyDeadSound, 0);
    // Released numbers are never handed out again, but keeping -1 makes the state plain.
    backgroundImage = -1;
    for (int32_t& h : battleEndImage) h = -1;
    gameOverImage = -1;
    bgm = -1;
    victoryBgm = -1;
    escapeSound = -1;
    enemyDeadSound = -1;
}

void CBattle::Update() {
    if (formationDone == 0) {
        SetupFormation();
        formationDone = 1;
    }
    // Outside the fade check, so the victory music starts, and restarts if it has stopped, even
    // while the screen is fading.
    if (phase == BattlePhase::victory && IsSoundPlaying(victoryBgm) == 0) {
        PlaySoundHandle(victoryBgm, kPlayLoop, 1);
    }
    // A running fade holds the phase handlers still, so no input or gauge moves on behind it. A
    // missing system counts as no fade.
    if (system == nullptr || system->fadeMode == 0) {
        switch (phase) {
            case BattlePhase::fillGauges:
                FillGauges();
                break;
            case BattlePhase::pickActor:
                PickActor();
                break;
            case BattlePhase::partyCommand:
                PartyCommand();
                break;
            case BattlePhase::enemyTurn:
                EnemyTurn();
                break;
            case BattlePhase::resolveSpell:
                ResolveSpell();
                break;
            case BattlePhase::victory:
                Victory();
                break;
            case BattlePhase::defeat:
                GameOver();
                break;
            default:
                break;
        }
    }
    // Drawing happens in every frame, including during a fade, and comes before Fade so that the
    // fade acts on the finished picture.
    Draw();
    // Tested again because a handler above may have just started a fade; it then takes its first
    // step in this same frame. OnFadeEnd runs only in the frame where Fade returns 1.
    if (system != nullptr && system->fadeMode != 0) {
        if (system->Fade() == 1) OnFadeEnd();
    }
}

void CBattle::SetupFormation() {
    PlaceBattleFormation(*this);
}

// A slot outside 0 to 3 or an id without a class is ignored without notice, and the slot keeps
// what it had.
void CBattle::CreateEnemy(int enemyId, int slot) {
    if (slot < 0 || slot > 3 || !EnemyIdHasClass(enemyId)) return;
    if (std::unique_ptr<CEnemy> e = MakeEnemy(enemyId, this)) {
        // An enemy still standing in the slot would be lost for good; callers empty the slot
        // first, so this only catches a slip.
        ReleaseEnemy(enemy[slot]);
        // The raw pointer now owns the enemy, and DeleteBattleObjects later releases it.
        enemy[slot] = e.release();
    }
}

// The new skill is built before the old one is released, so an unknown id or a failed MakeSpell
// leaves currentSpell as it was.
void CBattle::CreateSpell(int skillId) {
    if (!SkillIdHasClass(skillId)) return;
    if (std::unique_ptr<CSpell> s = MakeSpell(skillId, this)) {
        // Replacing a skill that is still held would leak it; the command phase
        // never does, but a turn logic calling twice must not.
        ReleaseSpell(currentSpell);
        currentSpell = s.release();
    }
}
