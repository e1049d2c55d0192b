/*
 * Turns button presses into the acting member's choice for the turn. PartyCommand is a state
 * machine: commandState says which menu is open, command holds the highlighted row, and one call
 * handles at most one step of input or waiting. A chosen skill is kept in currentSpell with
 * targetSlot, and setting phase to resolveSpell passes both on for execution. Focus and swapping
 * create no skill; they change SP, formation and gauges directly and set phase to pickActor.
 * SwapMember carries out the exchange that the two swap menus prepare.
 */
#include <algorithm>

#include "app/key_input.h"
#include "app/system.h"
#include "battle/battle.h"
#include "battle/enemy.h"
#include "battle/factories.h"
#include "battle/spell.h"
#include "party/chara.h"
#include "party/party.h"
#include "platform/platform.h"

namespace {

enum Button { kUp = 1, kDown = 2, kLeft = 3, kRight = 4, kDecide = 5, kCancel = 6 };

void Play(int sound) {
    PlaySoundHandle(sound, kPlayBackground, 1);
}

}  // namespace

void CBattle::PartyCommand() {
    // 255 marks an empty slot, and an invalid actorSlot is treated the same way. Code further down
    // indexes chara, partyAilment and partyGauge with these two values without checking again, so
    // the early return below must stay first.
    const bool slotValid = actorSlot >= 0 && actorSlot < kFormationSize;
    const int rosterIndex = slotValid ? party->formation[actorSlot] : 255;
    if (rosterIndex < 0 || rosterIndex >= 40) {
        // The actor left the front row under a skill's hand; the turn is spent.
        commandState = CommandState::menu;
        if (slotValid) partyGauge[actorSlot] = 5000;
        phase = BattlePhase::pickActor;
        return;
    }
    CChara* actor = party->chara[rosterIndex];
    auto pressed = [this](int button) { return keyInput->IsPressed(button) != 0; };

    switch (commandState) {
        case CommandState::menu:
            if (pressed(kUp)) {
                // Both directions wrap: up from attack lands on escape, down from escape on
                // attack. Stepping by one relies on the BattleCommand values being consecutive in
                // menu order.
                command = command == BattleCommand::attack ? BattleCommand::escape : command - 1;
                Play(system->selectSound);
            } else if (pressed(kDown)) {
                command = command == BattleCommand::escape ? BattleCommand::attack : command + 1;
                Play(system->selectSound);
            } else if (pressed(kDecide)) {
                switch (command) {
                    case BattleCommand::attack:
                        // The plain attack is skill 0. It is created before a target is picked
                        // because the target state reads side and scope from currentSpell;
                        // cancelling there releases it again.
                        CreateSpell(0);
                        commandState = CommandState::target;
                        commandFrame = 0;
                        targetSlot = 0;
                        for (int i = 0; i < 4; ++i) {
                            if (enemy[i] != nullptr) {
                                targetSlot = i;
                                break;
                            }
                        }
                        Play(system->decisionSound);
                        break;
                    case BattleCommand::spell:
                        if (partyAilment[actorSlot][kAilmentSilence] == 0) {
                            commandState = CommandState::spellList;
                            spellCursor = 0;
                            Play(system->decisionSound);
                        } else {
                            Play(system->errorSound);
                        }
                        break;
                    case BattleCommand::focus:
                        commandState = CommandState::focus;
                        commandFrame = 0;
                        Play(system->decisionSound);
                        Play(system->restSound);
                        break;
                    case BattleCommand::swap:
                        commandState = CommandState::swapFront;
                        commandFrame = 0;
                        Play(system->decisionSound);
                        break;
                    case BattleCommand::escape:
                        // Escape responds only when battleId is 0. In other battles the press is
                        // ignored without a sound and the menu stays open.
                        if (battleId == 0) {
                            system->fadeMode = 2;
                            Play(escapeSound);
                        }
                        break;
                    default:
                        break;
                }
            }
            break;

        case CommandState::spellList:
            if (pressed(kUp)) {
                spellCursor = spellCursor == 0 ? 4 : spellCursor - 1;
                Play(system->selectSound);
            } else if (pressed(kDown)) {
                spellCursor = spellCursor == 4 ? 0 : spellCursor + 1;
                Play(system->selectSound);
            } else if (pressed(kDecide)) {
                const int id = actor->spellId[spellCursor];
                if (id != -1) {
                    // SP is compared here but not spent. ResolveSpell subtracts the cost when the
                    // skill starts, so backing out of target selection costs nothing.
                    if (actor->sp >= actor->spellSpCost[spellCursor]) {
                        Play(system->decisionSound);
                        // Success is judged by currentSpell having become a new, non-null object.
                        // The old pointer is only compared, not followed.
                        CSpell* before = currentSpell;
                        CreateSpell(id);
                        commandFrame = 0;
                        if (currentSpell == nullptr || currentSpell == before) {
                            // No skill object came of it: stay in the list.
                            break;
                        }
                        const int scope = currentSpell->scope;
                        // Skills that reach a whole side need no cursor and resolve at once. Menu
                        // state and attack row are restored here because this path bypasses the
                        // target state, which otherwise does it.
                        if (scope == SpellScope::allWithFalloff || scope == SpellScope::all) {
                            commandState = CommandState::menu;
                            command = BattleCommand::attack;
                            phase = BattlePhase::resolveSpell;
                        } else {
                            commandState = CommandState::target;
                            targetSlot = 0;
                            if (currentSpell->targetSide == SpellSide::ownSide) {
                                for (int i = 0; i < 4; ++i) {
                                    if (party->formation[i] != 255) {
                                        targetSlot = i;
                                        break;
                                    }
                                }
                            } else {
                                for (int i = 0; i < 4; ++i) {
                                    if (enemy[i] != nullptr) {
                                        targetSlot = i;
                                        break;
                                    }
                                }
                            }
                        }
                    } else {
                        Play(system->errorSound);
                    }
                }
            } else if (pressed(kCancel)) {
                Play(system->cancelSound);
                commandState = CommandState::menu;
                spellCursor = 0;
            }
            break;

        case CommandState::target: {
            // A plain attack enters this state without checking that its skill was created; a null
            // one returns to the menu.
            if (currentSpell == nullptr) {
                commandState = CommandState::menu;
                break;
            }
            if (targetSlot < 0 || targetSlot > 3) targetSlot = 0;
            const int side = currentSpell->targetSide;
            const int scope = currentSpell->scope;
            bool cursorPressed = false;
            // Pins the cursor to the caster on each call, overriding the first occupied slot that
            // the skill list had chosen.
            if (side == SpellSide::ownSide && scope == SpellScope::self) {
                targetSlot = actorSlot;
            } else if (scope == SpellScope::single) {
                auto occupied = [this, side](int i) {
                    return side == SpellSide::ownSide ? party->formation[i] < 100 : enemy[i] != nullptr;
                };
                if (pressed(kRight)) {
                    cursorPressed = true;
                    // Skips empty slots and stops at the edge without wrapping. With enemies in
                    // slots 0 and 3, right moves the cursor from 0 to 3; a second right finds
                    // nothing and stays silent.
                    for (int i = targetSlot + 1; i < 4; ++i) {
                        if (occupied(i)) {
                            targetSlot = i;
                            Play(system->selectSound);
                            break;
                        }
                    }
                } else if (pressed(kLeft)) {
                    cursorPressed = true;
                    for (int i = targetSlot - 1; i >= 0; --i) {
                        if (occupied(i)) {
                            targetSlot = i;
                            Play(system->selectSound);
                            break;
                        }
                    }
                }
            }
            // An arrow press uses up the call even when the cursor could not move, so decide
            // pressed with it does not confirm a target.
            if (cursorPressed) {
                break;
            } else if (pressed(kDecide)) {
                phase = BattlePhase::resolveSpell;
                commandState = CommandState::menu;
                command = BattleCommand::attack;
                commandFrame = 0;
                Play(system->decisionSound);
            } else if (pressed(kCancel)) {
                ReleaseSpell(currentSpell);
                currentSpell = nullptr;
                targetSlot = 0;
                commandFrame = 0;
                // command still holds the row that led here, which tells the skill list from the
                // plain attack. That is why it is reset on confirming and left alone on
                // cancelling.
                commandState = command == BattleCommand::spell ? CommandState::spellList : CommandState::menu;
                Play(system->cancelSound);
            }
            break;
        }

        case CommandState::focus:
            // Focus counts 90 calls before the SP arrives and reads no input meanwhile, so it
            // cannot be cancelled.
            if (focusFrame < 90) {
                ++focusFrame;
            } else {
                // Restores recovery percent of maxSp, capped at twice recovery. With recovery 20,
                // a maxSp of 150 gives 30, while 300 would give 60 and is cut to 40. Roster member
                // 9 doubles the result after the cap, and the sum with current SP stops at maxSp.
                int64_t t = static_cast<int64_t>(static_cast<double>(actor->maxSp) / 100.0 * actor->recovery);
                t = std::min<int64_t>(t, 2 * static_cast<int64_t>(actor->recovery));
                if (rosterIndex == 9) t *= 2;
                actor->sp = static_cast<int32_t>(
                    std::min<int64_t>(static_cast<int64_t>(actor->sp) + t, actor->maxSp));
                partyGauge[actorSlot] = 5000;
                phase = BattlePhase::pickActor;
            }
            break;

        case CommandState::swapFront:
            if (pressed(kLeft)) {
                if (swapFront != 0) {
                    --swapFront;
                    Play(system->selectSound);
                }
            } else if (pressed(kRight)) {
                if (swapFront != 3) {
                    ++swapFront;
                    Play(system->selectSound);
                }
            } else if (pressed(kDecide)) {
                const int k = party->formation[swapFront];
                // A member needs 3 TP to leave the front, though SwapMember takes just 1: going
                // from 3 to 2 bars the next retreat until TP rises. An empty slot passes the test,
                // so a reserve can fill a gap.
                if (k >= 0 && k < 40 && party->chara[k]->tp < 3) {
                    commandState = CommandState::refuseLowTp;
                    Play(system->errorSound);
                } else {
                    commandState = CommandState::swapReserve;
                    Play(system->decisionSound);
                }
            } else if (pressed(kCancel)) {
                commandState = CommandState::menu;
                commandFrame = 0;
                Play(system->cancelSound);
            }
            break;

        case CommandState::swapReserve:
            if (pressed(kUp)) {
                // Reserve slots form two rows of four, 4 to 7 below and 8 to 11 above, as the
                // window draws them. Up turns 5 into 9; the remainder by 4 is the column and keeps
                // left and right inside a row.
                if (swapReserve <= 7) {
                    swapReserve += 4;
                    Play(system->selectSound);
                }
            } else if (pressed(kDown)) {
                if (swapReserve >= 8) {
                    swapReserve -= 4;
                    Play(system->selectSound);
                }
            } else if (pressed(kLeft)) {
                if (swapReserve % 4 != 0) {
                    --swapReserve;
                    Play(system->selectSound);
                }
            } else if (pressed(kRight)) {
                if (swapReserve % 4 != 3) {
                    ++swapReserve;
                    Play(system->selectSound);
                }
            } else if (pressed(kDecide)) {
                // Refuses to trade the last front member for an empty slot. An empty front row
                // counts as defeat in ResolveSpell, even with members in reserve.
                int front = 0;
                for (int i = 0; i < 4; ++i) {
                    if (party->formation[i] != 255) ++front;
                }
                if (front == 1 && party->formation[swapFront] != 255 &&
                    party->formation[swapReserve] == 255) {
                    commandState = CommandState::refuseEmptyFront;
                    Play(system->errorSound);
                } else {
                    SwapMember(swapFront, swapReserve);
                    commandState = CommandState::menu;
                    phase = BattlePhase::pickActor;
                    // The reserve cursor goes back to 4, its lowest legal value, since SwapMember
                    // ignores anything outside 4 to 11.
                    swapFront = 0;
                    swapReserve = 4;
                    Play(system->decisionSound);
                }
            } else if (pressed(kCancel)) {
                commandState = CommandState::swapFront;
                swapReserve = 4;
                Play(system->cancelSound);
            }
            break;

        case CommandState::refuseEmptyFront:
        case CommandState::refuseLowTp:
            // Input is ignored while the message is up. Afterwards control returns to the menu
            // that raised the refusal, with its cursor unchanged.
            if (messageFrame < 60) {
                ++messageFrame;
            } else {
                messageFrame = 0;
                commandState = commandState == CommandState::refuseEmptyFront ? CommandState::swapReserve
                                                                              : CommandState::swapFront;
            }
            break;

        default:
            break;
    }
}

// Out-of-range slots change nothing. Buffs and ailments are stored by slot, so they must be
// exchanged along with the formation entries or they would stay behind and affect whoever steps
// in.
void CBattle::SwapMember(int front, int reserve) {
    if (front < 0 || front > 3 || reserve < 4 || reserve > 11) return;
    // Read before the exchange, so the member stepping back pays the TP and not the one stepping
    // in.
    const int k = party->formation[front];
    if (k >= 0 && k < 40) {
        CChara* c = party->chara[k];
        c->tp = std::max(0, c->tp - 1);
    }
    std::swap(party->formation[front], party->formation[reserve]);
    for (int j = 0; j < 12; ++j) std::swap(partyBuff[front][j], partyBuff[reserve][j]);
    for (int j = 0; j < 5; ++j) std::swap(partyAilment[front][j], partyAilment[reserve][j]);
    // Gauges are not exchanged but set per slot. The acting slot is written first; if the actor
    // swaps itself out, front is that same slot and ends at 7500 as well.
    partyGauge[actorSlot] = 7500;
    partyGauge[front] = 7500;
    partyGauge[reserve] = 5000;
}
