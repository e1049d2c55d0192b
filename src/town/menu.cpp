// The camp menu object: its frame, the list screen, the shared header and the closing.
#include "town/menu.h"

#include <cstdarg>
#include <cstdio>

#include "app/key_input.h"
#include "app/system.h"
#include "dungeon/dungeon.h"
#include "dungeon/dungeon_texts.h"
#include "party/party.h"
#include "town/town.h"
#include "town/town_common.h"

using namespace townui;

namespace {

// The order must follow MenuScreen from status on, because UpdateList opens screen cursor + 1.
constexpr const char* kListLabels[5] = {"Status", "Formation", "Equipment", "Rest", "Back to Lowmere"};

// The header's floor caption starts further left for the longer names.
int FloorNameX(int floor) {
    // Floor 1 begins right of the default 410; the other listed floors begin left of it.
    switch (floor) {
        case 1:
            return 424;
        case 11:
            return 360;
        case 16:
            return 340;
        case 19:
            return 320;
        case 22:
        case 27:
            return 380;
        case 28:
        case 29:
            return 400;
        default:
            return 410;
    }
}

}  // namespace

CMenu::CMenu() {
    backgroundImage = LoadImageGraph("img/Menu_BackGround.png", 0);
}

CMenu::~CMenu() = default;

void CMenu::Update() {
    // Input is ignored during a fade, so a screen can't change while it is being faded out.
    if (system->fadeMode == 0) {
        switch (static_cast<MenuScreen>(screen)) {
            case MenuScreen::list:
                UpdateList();
                break;
            case MenuScreen::status:
                UpdateStatus();
                break;
            case MenuScreen::formation:
                UpdateFormation();
                break;
            case MenuScreen::equipment:
                UpdateEquipment();
                break;
            case MenuScreen::rest:
                UpdateRest();
                break;
            case MenuScreen::back:
                UpdateBack();
                break;
        }
    }
    Draw();
    // The fade advances after Draw so that it covers the finished picture, and it begins in the
    // same frame in which an update sets fadeMode. The closing work waits until Fade reports 1.
    if (system->fadeMode != 0 && system->Fade() == 1) OnFadeEnd();
}

void CMenu::UpdateList() {
    // The chain handles one key a frame, with 2 (next) ahead of 1 (previous), 5 (confirm) and 6
    // (cancel). The cursor wraps round between 0 and 4.
    if (keyInput->IsPressed(2)) {
        cursor = cursor >= 4 ? 0 : cursor + 1;
        Play(system->selectSound);
    } else if (keyInput->IsPressed(1)) {
        cursor = cursor <= 0 ? 4 : cursor - 1;
        Play(system->selectSound);
    } else if (keyInput->IsPressed(5)) {
        // From the town only entries 0 to 2 open; Rest and Back to Lowmere give the error sound.
        if (context == static_cast<int>(MenuContext::dungeon) || cursor <= 2) {
            screen = cursor + 1;
            Play(system->decisionSound);
        } else {
            Play(system->errorSound);
        }
    } else if (keyInput->IsPressed(6)) {
        // Cancelling only starts the fade. The menu stays active, on the list screen, until
        // OnFadeEnd closes it.
        system->fadeMode = 2;
        Play(system->cancelSound);
    }
}

void CMenu::OnFadeEnd() {
    // The screen tells which fade has ended: one from rest or back ends the expedition, one from
    // the list just closes the menu, and one from another screen changes nothing here.
    if (screen == static_cast<int>(MenuScreen::rest) || screen == static_cast<int>(MenuScreen::back)) {
        ReturnToTown();
        return;
    }
    if (screen != static_cast<int>(MenuScreen::list)) return;
    active = 0;
    // The next opening starts on the first entry again.
    cursor = 0;
    // Control goes back to whichever side opened the menu.
    if (context == static_cast<int>(MenuContext::town)) {
        town->active = true;
        town->openMenu = 0;
    } else {
        dungeon->SetActive(1);
    }
}

void CMenu::DrawCards(int count) {
    party->DrawCardFrame(0, 350);
    // Slots fill rows of four from the bottom up: slot 0 lies at (184, 356), slot 4 at (184, 226)
    // and slot 8 at (184, 108).
    for (int i = 0; i < count; ++i) party->DrawCard(i, CardX(i), CardY(i));
}

void CMenu::DrawHighlight(int slot) {
    SetBlendMode(kBlendAdd, 255);
    DrawGraphAt(CardX(slot) - 2, CardY(slot), system->charaInfoFrameImage, 1);
    // Blending is reset so that what follows isn't drawn additively.
    SetBlendMode(kBlendNone, 0);
}

void CMenu::DrawListEntries() {
    for (int i = 0; i < 5; ++i) {
        const int x = i == cursor ? 24 : 8;
        DrawGraphAt(x, 60 + 24 * i, system->llChoicesImage, 1);
        // The chosen entry is shifted 16 pixels right and drawn a second time additively, which
        // brightens it.
        if (i == cursor) DrawAdd(x, 60 + 24 * i, system->llChoicesImage, 200);
        DrawFormattedText(x + 20, 62 + 24 * i, kWhite, "%s", kListLabels[i]);
    }
}

void CMenu::DrawChoices(const char* first, const char* second, int choice) {
    // The same look as the list entries, for two answers at heights 300 and 322.
    const char* labels[2] = {first, second};
    for (int a = 0; a < 2; ++a) {
        const int x = a == choice ? 32 : 16;
        DrawGraphAt(x, 300 + 22 * a, system->llChoicesImage, 1);
        if (a == choice) DrawAdd(x, 300 + 22 * a, system->llChoicesImage, 200);
        DrawFormattedText(x + 20, 302 + 22 * a, kWhite, "%s", labels[a]);
    }
}

void CMenu::Draw() {
    DrawGraphAt(0, 0, system->wallPaperImage, 0);
    DrawGraphAt(0, 0, backgroundImage, 1);
    // The header goes down before the screen's own content, so the status detail's boxes cover it;
    // DrawHeaderText allows for that.
    DrawHeader();
    switch (static_cast<MenuScreen>(screen)) {
        case MenuScreen::list:
            DrawList();
            break;
        case MenuScreen::status:
            DrawStatus();
            break;
        case MenuScreen::formation:
            DrawFormation();
            break;
        case MenuScreen::equipment:
            DrawEquipment();
            break;
        case MenuScreen::rest:
            DrawRest();
            break;
        case MenuScreen::back:
            DrawBack();
            break;
    }
}

void CMenu::DrawHeader() {
    const unsigned int white = MakeColorCode(255, 255, 255);
    if (context == static_cast<int>(MenuContext::town)) {
        DrawHeaderText(512, 14, "%s", "Lowmere");
    } else {
        const int floor = dungeon->GetFloor();
        DrawHeaderText(512, 14, "%dF", floor);
        // A floor without a caption shows only its number.
        if (const char* name = FloorCaptionText(floor)) DrawHeaderText(FloorNameX(floor), 31, "%s", name);
    }
    // In a member's detail the skill-line boxes stand at the header's right end: its lines stop there.
    const bool detail =
        screen == static_cast<int>(MenuScreen::status) && statusStep == 1 && MemberAt(statusSlot) >= 0;
    const int lineEnd = detail ? kSkillLineX : 640;
    DrawLineSegment(0, 67, lineEnd, 67, white, 1);
    DrawHeaderText(450, 52, "Pts  %d", party->skillPoints);
    DrawLineSegment(0, 83, lineEnd, 83, white, 1);
    int h = 0, m = 0, s = 0;
    SplitPlayTime(party->playSeconds, h, m, s);
    DrawHeaderText(420, 68, "Time %4d:%2d:%2d", h, m, s);
}

void CMenu::DrawHeaderText(int x, int y, const char* format, ...) {
    char text[256];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 255 characters and stays terminated.
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The ink box is relative to the text's origin, so x and y are added before the test. If it
    // can't be measured, the text is drawn anyway.
    if (GetTextInkBox(text, &x0, &y0, &x1, &y1) == 0 && HeaderTextCovered(x + x0, y + y0, x + x1, y + y1))
        return;
    // The finished text is passed as an argument, so a percent sign in it isn't read as a format
    // again.
    DrawFormattedText(x, y, kWhite, "%s", text);
}

// The skill-line boxes are only partly opaque: a header text they would touch is left out whole
// rather than showing through them half covered.
bool CMenu::HeaderTextCovered(int x0, int y0, int x1, int y1) const {
    if (screen != static_cast<int>(MenuScreen::status) || statusStep != 1 || MemberAt(statusSlot) < 0)
        return false;
    int width = 0, height = 0;
    // Without the box size nothing counts as covered.
    if (QueryGraphSize(system->lChoicesImage, &width, &height) != 0) return false;
    // The last of the fifteen boxes starts at 18 + 22 x 14 = 326, and the column ends one box
    // height below that.
    const int bottom = kSkillLineY + kSkillLinePitch * (kSkillLines - 1) + height;
    // The comparisons are strict: text that only meets the column's edge is still drawn.
    return x0 < kSkillLineX + width && x1 > kSkillLineX && y0 < bottom && y1 > kSkillLineY;
}

void CMenu::DrawList() {
    DrawCards(12);
    DrawListEntries();
}
