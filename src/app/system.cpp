// Shared screen resources and the screen transitions.
#include "app/system.h"

#include "platform/platform.h"

int settingVolume = 255;

void PlaySoundAtVolume(int sound, int playType) {
    SetSoundVolume(sound, settingVolume);
    PlaySoundHandle(sound, playType, 1);
}

// The shared pictures are first drawn well after the title's opening has begun: read now, they are
// decoded in its spare time. The digit sheets are small and cut into cells at once.
CSystem::CSystem() {
    fadeCounter = 36;
    fadeMode = kFadeIn;
    gameMode = kGameModeTitle;
    LoadImageGraphGrid("img/System_SFigure.png", 10, 10, 1, 8, 12, sFigureImages, 0);
    sSlashImage = LoadImageGraphAhead("img/System_SSlash.png");
    LoadImageGraphGrid("img/System_MFigure.png", 10, 10, 1, 10, 15, mFigureImages, 0);
    mSlashImage = LoadImageGraphAhead("img/System_MSlash.png");
    wallPaperImage = LoadImageGraphAhead("img/System_WallPaper1.png");
    fadeBlockImage = LoadImageGraphAhead("img/System_FadeBlock.png");
    blackScreenImage = LoadImageGraphAhead("img/System_BlackScreen.png");
    grayScreenImage = LoadImageGraphAhead("img/System_GrayScreen.png");
    whiteScreenImage = LoadImageGraphAhead("img/System_WhiteScreen.png");
    // A load of its own: the warp writes the screen into it, and the black screen stays black. Its
    // pixels are decoded as its own, not first copied in the frame a warp begins.
    warpScreenImage = LoadImageGraphAhead("img/System_BlackScreen.png");
    MakeGraphWritable(warpScreenImage);
    charaInfoFrameImage = LoadImageGraphAhead("img/System_CharaInfoFrameSelect.png");
    choicesImage = LoadImageGraphAhead("img/System_Choices.png");
    lChoicesImage = LoadImageGraphAhead("img/System_LChoices.png");
    llChoicesImage = LoadImageGraphAhead("img/System_LLChoices.png");
    lllChoicesImage = LoadImageGraphAhead("img/System_LLLChoices.png");
    messageBoxImage = LoadImageGraphAhead("img/System_MessageBox.png");
    speechBubbleImage = LoadImageGraphAhead("img/System_Fukidashi1.png");
    decisionSound = LoadSoundFile("wav/System_Decision.wav", 3, -1);
    cancelSound = LoadSoundFile("wav/System_Cancel.wav", 3, -1);
    selectSound = LoadSoundFile("wav/System_Select.wav", 3, -1);
    errorSound = LoadSoundFile("wav/System_Error.wav", 3, -1);
    warpSound = LoadSoundFile("wav/System_Warp.wav", 3, -1);
    restSound = LoadSoundFile("wav/System_Rest.wav", 3, -1);
    for (int& w : work) w = 0;
}

int CSystem::Fade() {
    int& c = fadeCounter;
    int& m = fadeMode;
    if (m == kFadeIn) {
        if (c > 0)
            --c;
        else
            m = kFadeNone;
    } else if (m == kFadeOut) {
        if (c < 36)
            ++c;
        else
            m = kFadeIn;
    } else if (m == kFadeWarp) {
        if (c < 60) {
            ++c;
        } else {
            m = kFadeIn;
            c = 36;
        }
    }

    if (m == kFadeIn || m == kFadeOut) {
        // Up to 300 tiles, the large ones overlapping many times over: draw each pixel once.
        BeginOpaqueLayer();
        for (int i = 0; i < 20; ++i) {
            for (int j = 0; j < 15; ++j) {
                int d = i + j;
                if (d < c && c <= d + 30) {
                    DrawGraphRotated(32 * i + 16, 32 * j + 16, (c - d) * 0.33, (c - d) * 12.0, fadeBlockImage,
                                     0);
                } else if (c > d + 30) {
                    DrawGraphAt(32 * i, 32 * j, fadeBlockImage, 0);
                }
            }
        }
        EndOpaqueLayer();
    } else if (m == kFadeWarp) {
        if (c == 1) CopyScreenToGraph(0, 0, 640, 480, warpScreenImage);
        double scale = 1 + 0.05 * c;
        double angle = c * 4 * 0.017444444444444446;
        DrawGraphRotated(360, 240, scale, angle, warpScreenImage, 0);
        if (c > 45) {
            SetBlendMode(kBlendSubtract, (c - 45) * 18);
            DrawGraphRotated(360, 240, scale, angle, warpScreenImage, 0);
            SetBlendMode(kBlendNone, 128);
        }
    }
    return (m == kFadeOut && c == 36) || (m == kFadeWarp && c == 60) ? 1 : 0;
}
