#pragma once
// What every screen shares: the game mode, the screen transition in progress, the shared images and
// sounds, and a scratch array.
#include <cstdint>

enum FadeMode : int {
    kFadeNone = 0,
    kFadeIn = 1,    // the wipe uncovers the new screen, counter 36 down to 0
    kFadeOut = 2,   // the wipe covers the screen, counter 0 up to 36
    kFadeWarp = 3,  // the battle entry: the last frame spins, zooms and darkens, counter 0 up to 60
};

enum GameMode : int {
    kGameModeTitle = 0,  // the frame loop runs the title screen
    kGameModeGame = 1,   // the frame loop runs the active screen or the current event
};

inline constexpr int kSystemWorkSize = 10000;

class CSystem {
  public:
    int32_t fadeCounter = 36;
    int32_t fadeMode = kFadeIn;
    int32_t gameMode = kGameModeTitle;
    int32_t sFigureImages[10] = {};
    int32_t sSlashImage = -1;
    int32_t mFigureImages[10] = {};
    int32_t mSlashImage = -1;
    int32_t wallPaperImage = -1;
    int32_t fadeBlockImage = -1;
    int32_t blackScreenImage = -1;
    int32_t grayScreenImage = -1;
    int32_t whiteScreenImage = -1;
    int32_t warpScreenImage = -1;
    int32_t charaInfoFrameImage = -1;
    int32_t choicesImage = -1;
    int32_t lChoicesImage = -1;
    int32_t llChoicesImage = -1;
    int32_t lllChoicesImage = -1;
    int32_t messageBoxImage = -1;
    int32_t speechBubbleImage = -1;
    int32_t decisionSound = -1;
    int32_t cancelSound = -1;
    int32_t errorSound = -1;
    int32_t selectSound = -1;
    int32_t warpSound = -1;
    int32_t restSound = -1;
    int32_t work[kSystemWorkSize] = {};

    // Loads the shared images and sounds; needs a started library.
    CSystem();
    // One step of the transition in progress, drawn over the frame; 1 on the single call on which a
    // fade-out or a warp completes.
    int Fade();
};

// Byte 0 of the settings file (255 without it). Only PlaySoundAtVolume reads it.
extern int settingVolume;
void PlaySoundAtVolume(int sound, int playType);
