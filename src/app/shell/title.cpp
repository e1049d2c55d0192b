// The title screen: a three-second opening, the menu and the load screen.
#include "app/shell/title.h"

#include <cmath>
#include <cstdio>

#include "app/key_input.h"
#include "app/system.h"
#include "events/frame/event_list.h"
#include "party/party.h"
#include "platform/platform.h"
#include "town/town_slot.h"

namespace {

// Runs the title screen one frame per Update call: input and mode changes come first, then the
// picture for the resulting state is drawn from back to front. A frame counter that stops at 180
// times the opening, and the menu takes input once it has stopped. A new game or a chosen slot
// then waits 60 frames under a darkening veil before the data is loaded and system->gameMode hands
// control to the game. The sparks live in system->work, so keyInput, party and system must be set
// before the first Update.
constexpr int kOpeningEnd = 180;
// Slots are ten integers wide and the end values are exclusive, so the two pools together take
// work[0] to work[4999]. The ranges must not overlap, because each pool is moved and drawn by its
// own loop under its own rules.
constexpr int kSmallSparkFirst = 0;
constexpr int kSmallSparkEnd = 200;
constexpr int kLargeSparkFirst = 200;
constexpr int kLargeSparkEnd = 500;

// Particle fields inside a ten-integer slot of the shared work array.
enum SparkField { kAge = 0, kX100, kY100, kDirection, kSpeed, kScale100, kGrowth, kStrength };

// Positions are hundredths of a pixel, speed is hundredths of a pixel per frame, and the factor
// turns degrees into radians. Direction 60 at speed 500 adds 250 to x and 433 to y: 2.5 pixels
// right and 4.33 down. The casts drop the fraction.
void MoveSpark(int* s) {
    s[kAge] += 1;
    s[kScale100] += s[kGrowth];
    s[kX100] += static_cast<int>(std::cos(s[kDirection] * 0.01745329) * s[kSpeed]);
    s[kY100] += static_cast<int>(std::sin(s[kDirection] * 0.01745329) * s[kSpeed]);
}

}  // namespace

SlotDetails DecodeSlotDetails(const unsigned char* b) {
    SlotDetails d;
    d.floor = ReadField(b + 0, 2);
    d.member = ReadField(b + 2, 2);
    d.level = ReadField(b + 4, 2);
    d.battles = ReadField(b + 6, 4);
    d.seconds = ReadField(b + 10, 4);
    return d;
}

// The range test matters beyond 0xFFFF: DrawLoad uses a member that passes here as an index into
// party->chara.
bool IsSlotEmpty(int member) {
    return member == kTitleEmptySlot || member < 0 || member >= kRosterSize;
}

SlotDetails ReadSlotDetailsFile(int slot) {
    SlotDetails d;
    const slotfiles::SlotSummary s = slotfiles::CheckSlot(slot);
    // An absent slot keeps the defaults, whose member is kTitleEmptySlot, so IsSlotEmpty holds for
    // it.
    if (!s.present) return d;
    d.floor = s.deepestFloor;
    d.member = s.topMember;
    d.level = s.topLevel;
    d.battles = s.battles;
    d.seconds = s.seconds;
    return d;
}

CTitle::CTitle() {
    // The opening's first two seconds show only its logo: the rest is decoded in their spare time.
    imgBack = LoadImageGraphAhead("img/Title_TitleBack.png");
    // Drawn from frame 1 on, so it is loaded directly instead of ahead.
    imgOpeningLogo = LoadImageGraph("img/Title_CicleLogo.png", 0);
    imgTitleLogo = LoadImageGraphAhead("img/Title_TitleLogo.png");
    imgLoadPanel = LoadImageGraphAhead("img/System_DataLoad1.png");
    imgSlotButton = LoadImageGraphAhead("img/System_DataLoad2.png");
    imgRing = LoadImageGraphAhead("img/Spell_Spell8_Graph0.png");
    imgSmallSpark = LoadImageGraphAhead("img/Spell_Spell3_Graph4.png");
    imgSpark = LoadImageGraphAhead("img/Spell_Spell16_Graph1.png");
    imgOrnament1 = LoadImageGraphAhead("img/Title_Circle1.png");
    imgOrnament2 = LoadImageGraphAhead("img/Title_Circle2.png");
    imgRelief1 = LoadImageGraphAhead("img/Title_Relief1.png");
    imgRelief2 = LoadImageGraphAhead("img/Title_Relief2.png");
    imgColor = LoadImageGraphAhead("img/Title_Color.png");
    LoadImageGraphGrid("img/Title_Moji.png", 3, 1, 3, 165, 32, imgMenuWords, 0);
    titleBgm = LoadSoundFile("bgm/Title.ogg", 3, -1);
}

// Age 0 marks a free record. Finding one does not claim it: the caller must set kAge, or the next
// search returns the same record.
int* CTitle::FreeSparkRecord(int first, int end) {
    for (int slot = first; slot < end; ++slot)
        if (system->work[10 * slot + kAge] == 0) return &system->work[10 * slot];
    return nullptr;
}

void CTitle::SpawnLargeSpark(int f) {
    int* s = FreeSparkRecord(kLargeSparkFirst, kLargeSparkEnd);
    if (s == nullptr) return;
    s[kAge] = 1;
    int jitter = PickRandom(40);
    // The spawn column moves right by 64 pixels a frame: around x = 0 at frame 120, x = 640 at
    // frame 130, and beyond the right edge after that.
    s[kX100] = (64 * (f - 120) + jitter - 20) * 100;
    s[kY100] = PickRandom(480) * 100;
    // Separate statements fix the order of the two random draws, which one sum would leave open.
    // The resulting angle may lie below 0 or above 359; cos and sin take it as it is.
    int direction = PickRandom(359);
    int spread = PickRandom(60);
    s[kDirection] = direction + spread - 30;
    s[kSpeed] = PickRandom(400) + 400;
    s[kScale100] = PickRandom(200) + 200;
    s[kGrowth] = PickRandom(6);
    s[kStrength] = PickRandom(150) + 100;
}

void CTitle::SpawnSmallSpark(int f) {
    int* s = FreeSparkRecord(kSmallSparkFirst, kSmallSparkEnd);
    if (s == nullptr) return;
    s[kAge] = 1;
    int jitter = PickRandom(40);
    s[kX100] = (48 * (f - 120) + jitter - 20) * 100;
    // Small sparks start in a band around the logo's height, from y = 80 to about 120. Their
    // kStrength stays unset because Update works out their opacity from the age.
    s[kY100] = (PickRandom(40) + 80) * 100;
    int direction = PickRandom(359);
    int spread = PickRandom(60);
    s[kDirection] = direction + spread - 30;
    s[kSpeed] = PickRandom(400) + 400;
    s[kScale100] = PickRandom(12) + 6;
    s[kGrowth] = PickRandom(1);
}

int CTitle::Update() {
    // The counter holds at 180, so frame 1 comes up once and the music is started once.
    if (frame < kOpeningEnd) ++frame;
    const int f = frame;
    if (f == 1) PlaySoundHandle(titleBgm, kPlayLoop, 1);

    // All modes share one else-if chain, so the key press that opens the load screen is not read a
    // second time by UpdateLoad in the same frame.
    if (mode == kTitleMenu && f == kOpeningEnd) {
        if (keyInput->IsPressed(kButtonUp)) {
            cursor = cursor == 0 ? 2 : cursor - 1;
        } else if (keyInput->IsPressed(kButtonDown)) {
            cursor = cursor == 2 ? 0 : cursor + 1;
        } else if (keyInput->IsPressed(kButtonDecide)) {
            if (cursor == 0) {
                mode = kTitleNewGame;
                startWait = 0;
            } else if (cursor == 1) {
                mode = kTitleLoad;
            } else {
                return 1;
            }
        } else if (keyInput->IsPressed(kButtonCancel)) {
            // Cancel does not quit by itself: it moves to the last entry, where a decide press
            // does.
            cursor = 2;
        }
    } else if (mode == kTitleNewGame) {
        // The counter stops at 60, so the start runs a single time even if Update is called again.
        if (startWait < 60 && ++startWait == 60) {
            StopSoundHandle(titleBgm);
            ReleaseSoundHandle(titleBgm);
            titleBgm = -1;
            system->gameMode = kGameModeGame;
            // 0 lies outside the slots 1 to 3 that the load screen passes to LoadSlot.
            party->Load(0);
            if (eventList != nullptr) eventList->LoadStates(0);
        }
    } else if (mode == kTitleLoad) {
        UpdateLoad();
    }

    if (f < 120) {
        // Opacity climbs by 10 a frame, 250 at frame 25, and after frame 70 falls by 10 a frame,
        // down to 5 at frame 95.
        SetBlendMode(kBlendAlpha, f <= 70 ? 10 * f : 255 - 10 * (f - 70));
        DrawGraphAt(400, 410, imgOpeningLogo, 1);
        SetBlendMode(kBlendNone, 0);
    } else {
        DrawGraphAt(0, 0, imgBack, 1);
        if (f >= 140) {
            SetBlendMode(kBlendAlpha, 12 * (f - 140));
            DrawGraphAt(0, 0, imgColor, 1);
            SetBlendMode(kBlendNone, 0);
        }
        // The two reliefs start together at the centre and part: at frame 130 they stand at x =
        // 370 and 270, and from frame 145 they rest at 450 and 190.
        int shift = f <= 144 ? 5 * (f - 120) : 130;
        DrawGraphRotated(320 + shift, 240, 1.0, 0.0, imgRelief1, 1);
        DrawGraphRotated(320 - shift, 240, 1.0, 0.0, imgRelief2, 1);
        DrawGraphRotated(320, 114, 1.0, 0.0, imgOrnament1, 1);
        DrawGraphRotated(320, 114, 1.0, 0.0, imgOrnament2, 1);
        // Twenty a frame over frames 120 to 136 ask for 340 records, more than the 300 slots.
        // Faded sparks give theirs back, and a spawn that finds none does nothing.
        if (f <= 136)
            for (int i = 0; i < 20; ++i) SpawnLargeSpark(f);
        for (int slot = kLargeSparkFirst; slot < kLargeSparkEnd; ++slot) {
            int* s = &system->work[10 * slot];
            if (s[kAge] < 1) continue;
            SetBlendMode(kBlendAdd, s[kStrength]);
            DrawGraphRotated(s[kX100] / 100, s[kY100] / 100, s[kScale100] / 100.0, 0.0, imgSpark, 1);
            DrawGraphRotated(s[kX100] / 100, s[kY100] / 100, s[kScale100] / 100.0, 0.0, imgSpark, 1);
            MoveSpark(s);
            s[kStrength] -= 10;
            // Freeing must come after MoveSpark, which raises the age: the other way round, the
            // freed record would return to age 1 and count as alive.
            if (s[kStrength] < 1) s[kAge] = 0;
        }
        SetBlendMode(kBlendNone, 0);
        DrawGraphRotated(324, 114, 1.0, 0.0, imgTitleLogo, 1);
        // Ten a frame over 17 frames make 170 records, which fit the 200 small slots without
        // reuse.
        if (f <= 136)
            for (int i = 0; i < 10; ++i) SpawnSmallSpark(f);
        for (int slot = kSmallSparkFirst; slot < kSmallSparkEnd; ++slot) {
            int* s = &system->work[10 * slot];
            if (s[kAge] < 1) continue;
            // Opacity falls by 8 with each step of age, from 247 at age 1 to 7 at age 31.
            int strength = 255 - 8 * s[kAge];
            double scale = s[kScale100] / 100.0;
            SetBlendMode(kBlendAlpha, strength);
            DrawGraphRotated(s[kX100] / 100, s[kY100] / 100, scale, 0.0, imgSmallSpark, 1);
            SetBlendMode(kBlendAdd, strength);
            DrawGraphRotated(s[kX100] / 100, s[kY100] / 100, scale, 0.0, imgSmallSpark, 1);
            DrawGraphRotated(s[kX100] / 100, s[kY100] / 100, scale, 0.0, imgSmallSpark, 1);
            MoveSpark(s);
        }
        SetBlendMode(kBlendNone, 0);
        // The ring fades as it grows: strength 240 at scale 1 on frame 120, strength 0 at scale
        // 4.6 on frame 180. As the counter holds there, it stays invisible behind the menu.
        int ring = 240 - 4 * (f - 120);
        double ringScale = 1 + 0.06 * (f - 120);
        SetBlendMode(kBlendAlpha, ring);
        DrawGraphRotated(320, 100, ringScale, 0.0, imgRing, 1);
        SetBlendMode(kBlendAdd, ring);
        DrawGraphRotated(320, 100, ringScale, 0.0, imgRing, 1);
        SetBlendMode(kBlendNone, 0);
        // The bar appears on the frame from which the menu takes input. It spans 16 pixels either
        // side of the word's centre at 350 + 40 * cursor.
        if (f == kOpeningEnd) {
            SetBlendMode(kBlendAlpha, 128);
            DrawRectangle(0, 334 + 40 * cursor, 640, 366 + 40 * cursor, MakeColorCode(0, 0, 0), 1);
            SetBlendMode(kBlendNone, 0);
            unsigned white = MakeColorCode(255, 255, 255);
            DrawLineSegment(0, 333 + 40 * cursor, 640, 333 + 40 * cursor, white, 1);
            DrawLineSegment(0, 367 + 40 * cursor, 640, 367 + 40 * cursor, white, 1);
        }
        for (int k = 0; k < 3; ++k) {
            // Each word shrinks from double size over ten frames, five frames after the one
            // before. The last starts at 170 and settles at 180, just as the menu opens to input.
            int start = 160 + 5 * k;
            if (f >= start && f <= start + 9) {
                SetBlendMode(kBlendAlpha, 25 * (f - start));
                DrawGraphRotated(320, 350 + 40 * k, 2 - 0.1 * (f - start), 0.0, imgMenuWords[k], 1);
                SetBlendMode(kBlendNone, 0);
            } else if (f >= start + 10) {
                DrawGraphRotated(320, 350 + 40 * k, 1.0, 0.0, imgMenuWords[k], 1);
                if (k == cursor) {
                    SetBlendMode(kBlendAdd, 255);
                    DrawGraphRotated(320, 350 + 40 * k, 1.0, 0.0, imgMenuWords[k], 1);
                    SetBlendMode(kBlendNone, 0);
                }
            }
        }
        // Drawn over everything else, the white starts at full strength on frame 120 and hides the
        // cut from the logo to the title picture; it is down to 27 at frame 139.
        if (f <= 139) {
            SetBlendMode(kBlendAlpha, 255 - 12 * (f - 120));
            DrawGraphAt(0, 0, system->whiteScreenImage, 1);
            SetBlendMode(kBlendNone, 0);
        }
    }

    if (mode == kTitleNewGame) {
        SetBlendMode(kBlendAlpha, 6 * startWait);
        DrawGraphAt(0, 0, system->blackScreenImage, 0);
        SetBlendMode(kBlendNone, 0);
    } else if (mode == kTitleLoad) {
        DrawLoad();
    }
    return 0;
}

void CTitle::ReadSlotDetails() {
    for (int s = 0; s < 3; ++s) {
        // Files are numbered from 1, the arrays from 0.
        SlotDetails d = ReadSlotDetailsFile(s + 1);
        slotFloor[s] = d.floor;
        slotMember[s] = d.member;
        slotLevel[s] = d.level;
        slotBattles[s] = d.battles;
        slotSeconds[s] = d.seconds;
    }
}

void CTitle::UpdateLoad() {
    // Leaving with cancel keeps slotsRead set, so coming back shows the list already read. A
    // failed load clears it and forces a new read.
    if (slotsRead == 0) {
        slotsRead = 1;
        ReadSlotDetails();
    }
    if (slotChosen == 0) {
        if (keyInput->IsPressed(kButtonUp)) {
            slotCursor = slotCursor == 0 ? 2 : slotCursor - 1;
        } else if (keyInput->IsPressed(kButtonDown)) {
            slotCursor = slotCursor == 2 ? 0 : slotCursor + 1;
        } else if (keyInput->IsPressed(kButtonDecide)) {
            if (IsSlotEmpty(slotMember[slotCursor])) {
                PlaySoundHandle(system->errorSound, kPlayBackground, 1);
            } else {
                slotChosen = 1;
            }
        } else if (keyInput->IsPressed(kButtonCancel)) {
            slotCursor = 0;
            mode = kTitleMenu;
        }
        // Returning here keeps the wait from starting in the frame of the choice; once slotChosen
        // is set, keys are no longer read.
        return;
    }
    if (loadWait < 60 && ++loadWait == 60) {
        if (!slotfiles::LoadSlot(slotCursor + 1, *party, eventList)) {
            // The slot went bad since the list was read: nothing was loaded; show the list again.
            PlaySoundHandle(system->errorSound, kPlayBackground, 1);
            slotChosen = 0;
            loadWait = 0;
            slotsRead = 0;
            return;
        }
        StopSoundHandle(titleBgm);
        ReleaseSoundHandle(titleBgm);
        titleBgm = -1;
        system->gameMode = kGameModeGame;
    }
}

void CTitle::DrawLoad() {
    unsigned white = MakeColorCode(255, 255, 255);
    SetBlendMode(kBlendAlpha, 178);
    DrawGraphAt(0, 0, system->blackScreenImage, 0);
    SetBlendMode(kBlendNone, 0);
    DrawGraphAt(0, 210, imgLoadPanel, 1);
    DrawFormattedText(500, 342, white, "ＤＡＴＡ%d", slotCursor + 1);
    for (int s = 0; s < 3; ++s) {
        DrawGraphAt(430, 32 + 50 * s, imgSlotButton, 1);
        if (s == slotCursor) {
            SetBlendMode(kBlendAdd, 255);
            DrawGraphAt(430, 32 + 50 * s, imgSlotButton, 1);
            SetBlendMode(kBlendNone, 0);
        }
        DrawFormattedText(550, 48 + 50 * s, white, "ＤＡＴＡ%d", s + 1);
    }
    // On the frame that opens the load screen, DrawLoad runs before UpdateLoad has read the slots,
    // so the details wait for the next frame.
    if (slotsRead != 0) {
        int s = slotCursor;
        if (IsSlotEmpty(slotMember[s])) {
            DrawFormattedText(60, 220, white, "ＮＯ　ＤＡＴＡ");
        } else {
            DrawGraphAt(0, 0, party->chara[slotMember[s]]->standImage, 1);
            DrawFormattedText(416, 274, white, "Lv %d", slotLevel[s]);
            DrawFormattedText(440, 310, white, "%dF", slotFloor[s]);
            DrawFormattedText(310, 240, white, "Battles won %d", slotBattles[s]);
            // Negative times show as zero. 3725 seconds give 1 hour, 2 minutes and 5 seconds,
            // padded with spaces rather than zeros.
            int t = slotSeconds[s] < 0 ? 0 : slotSeconds[s];
            DrawFormattedText(310, 222, white, "Play time %4d:%2d:%2d", t / 3600, (t % 3600) / 60, t % 60);
        }
    }
    if (slotChosen != 0) {
        SetBlendMode(kBlendAlpha, 6 * loadWait);
        DrawGraphAt(0, 0, system->blackScreenImage, 0);
        SetBlendMode(kBlendNone, 0);
    }
}
