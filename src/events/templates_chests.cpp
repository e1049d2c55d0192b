// Treasure chests: Arden spots it, Mirelle asks whether to open it, and the reward is taken once.
#include <cstdio>

#include "events/event_scene.h"
#include "events/templates.h"
#include "events/templates_common.h"
#include "party/equip.h"
#include "platform/platform.h"

namespace {

constexpr int kArden = 1;  // graph slots in loading order
constexpr int kMirelle = 2;
// The box is loaded third, after the two portraits, so this number depends on the order of the
// calls in the constructor.
constexpr int kChestPicture = 3;

// clang-format off
constexpr const char* kSpotted[1] = {"Hey, what's that over there?"};
constexpr const char* kItsAChest[2] = {"A treasure chest, by the look of it.", "Shall we open it?"};
constexpr const char* kHesitate[1] = {"Hmm... could it be a trap?"};
constexpr const char* kOpening[1] = {"Only one way to find out. Here goes!"};
constexpr const char* kLeaving[1] = {"Better leave it alone for now."};
constexpr const char* kOpen = "Open it (Z)";
constexpr const char* kLeave = "Leave it (X)";

// These are the plain pages only. Steps 1, 4, 5, 11 and 20 need a sliding box, a choice, a reward
// or an ending, so Update handles them in branches of their own.
constexpr TalkPage kPages[] = {
    {.step = 0, .left = kArden, .right = 0, .side = kSpeakLeft, .lines = {kSpotted[0]}, .next = 1, .keepTick = false},
    {.step = 2, .left = kArden, .right = kMirelle, .side = kSpeakRight, .lines = {kItsAChest[0], kItsAChest[1]}, .next = 3, .keepTick = false},
    {.step = 3, .left = kArden, .right = kMirelle, .side = kSpeakLeft, .lines = {kHesitate[0]}, .next = 4, .keepTick = false},
    {.step = 10, .left = kArden, .right = kMirelle, .side = kSpeakLeft, .lines = {kOpening[0]}, .next = 11, .keepTick = false},
};
// clang-format on

}  // namespace

CChestEvent::CChestEvent(CEventList* list, const ChestRow& r) : CEvent(list), row(r) {
    AddStandGraph(0);
    AddStandGraph(1);
    AddImage("img/Event_TresureBox.png");
    lastGraph = 4;  // the slot after the box stays empty; releasing it does nothing
}

// Builds the text only and changes nothing, so it can run on every frame of step 11 while
// TakeReward runs once.
void CChestEvent::RewardLine(char* out, int size) const {
    if (row.item < 0) {
        std::snprintf(out, size, "Got %d skill points!", row.points);
        return;
    }
    const CEquip* catalogue = tpl::Party(*this)->catalogue;
    // The catalogue and the index are both checked before the name is read. If either check fails,
    // or the name itself is null, the line says "something".
    const char* name =
        catalogue != nullptr && row.item < kItemCount ? catalogue->itemName[row.item] : nullptr;
    std::snprintf(out, size, "Got %s!", name != nullptr ? name : "something");
}

void CChestEvent::TakeReward() {
    CParty* party = tpl::Party(*this);
    if (row.item < 0) {
        party->skillPoints += row.points;
        return;
    }
    // An index past the last item would write outside the party's arrays.
    if (row.item >= kItemCount) return;
    // The obtained mark is set even when the stock is already full. The stock itself stops at 255:
    // 254 becomes 255, and 255 stays.
    party->itemObtained[row.item] = 1;
    if (party->itemStock[row.item] < 255) ++party->itemStock[row.item];
}

// The talk runs from 0 to 5, where the choice is read. Opening goes through 10 to 11, which gives
// the reward; leaving goes to 20. Only 11 and 20 end the event, and both return before the footer
// is drawn.
int CChestEvent::Update() {
    CSystem* system = tpl::System(*this);
    scene::DungeonBackdrop(*this);
    const int chestAtRest = graphs[kChestPicture];
    if (const TalkPage* page = scene::FindPage(kPages, std::size(kPages), step)) {
        // At step 0 the box has not come in yet; step 1 slides it into place.
        if (step != 0) DrawGraphAt(220, 35, chestAtRest, 1);
        scene::TalkPageStep(*this, *page);
    } else if (step == 1) {
        scene::RiseTick(*this, 10);
        // At tick 10 this gives 620 - 400 = 220, the resting place used by the later steps, so the
        // box stops without a jump.
        DrawGraphAt(620 - 40 * tick, 35, chestAtRest, 1);
        scene::DrawTalkAtRest(*this, kArden, 0, kSpeakLeft, kSpotted, 1);
        if (tick == 10 && tpl::Decide(*this)) scene::GoTo(*this, 2);
    } else if (step == 4 || step == 5) {
        if (step == 4) scene::RiseTick(*this, 5);
        DrawGraphAt(220, 35, chestAtRest, 1);
        scene::DrawTalkAtRest(*this, kArden, kMirelle, kSpeakLeft, kHesitate, 1);
        scene::DrawChoice(system, kChestChoice, tick, kOpen, kLeave);
        if (step == 4) {
            // Step 4 brings the choice in and step 5 reads the keys. Keeping tick at 5 matters
            // because step 5 draws the choice with it but no longer raises it.
            if (tick == 5) scene::GoTo(*this, 5, kKept);
        } else if (const int answer = scene::ReadChoice(eventList->keyInput); answer != 0) {
            scene::GoTo(*this, answer == 1 ? 10 : 20);
            tick = 4;  // the pages after the prompt stand at rest at once
        }
    } else if (step == 11) {
        scene::RiseTick(*this, 10);
        SetBlendMode(kBlendAlpha, 255 - 26 * tick);
        DrawGraphAt(220, 35, chestAtRest, 1);
        // Without this reset the talk and the banner would fade out together with the box.
        SetBlendMode(kBlendNone, 0);
        scene::DrawTalkAtRest(*this, kArden, kMirelle, kSpeakLeft, kOpening, 1);
        char line[64];
        RewardLine(line, sizeof line);
        scene::BannerBox(system, kBannerQuestion, line);
        if (tick == 10 && tpl::Decide(*this)) {
            // The reward is given on the same frame that ends the event and marks it done, so
            // waiting on the banner cannot give it twice.
            TakeReward();
            return scene::EventEnd(*this, row.id, EventState::done, false);
        }
    } else if (step == 20) {
        DrawGraphAt(220, 35, chestAtRest, 1);
        const TalkPage leave = {.step = 20,
                                .left = kArden,
                                .right = kMirelle,
                                .side = kSpeakLeft,
                                .lines = {kLeaving[0]},
                                .next = 20,
                                .keepTick = true};
        // No id or state is passed, so a chest left alone is not marked done as an opened one is.
        if (scene::TalkPageStep(*this, leave) == 1) return scene::EventEnd(*this, -1, -1, false);
    }
    scene::StatusFooter(*this, true);
    return 0;
}
