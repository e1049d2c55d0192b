#pragma once
// Every picture and sound the engine loads, one row each. The generator paints and synthesizes
// the rows; the asset test checks that each row's file exists with its size and cell grid.
//
// Adding a picture: append a row to ImageAssets() with its path, cell size and grid, and a Look
// (reuse one, or add one and its case in painter.cpp). Adding a sound: a row in SoundAssets().
#include <iterator>
#include <string>
#include <vector>

#include "enemy_assets.h"
#include "enemy_assets_deep.h"

namespace assetgen {

enum class Look {
    kDigits, kSlash, kWallPaper, kFadeBlock, kSolidScreen, kCardSelect, kChoiceBox, kMessageBox,
    kSpeechBubble, kDataPanel, kSlotButton,
    kCardFrame, kCardShadow, kCardPlate, kEmptyFace, kMiniCardPlate, kStatusPanel, kCardUnits,
    kFaceLarge, kFaceSmall, kStand,
    kTitleBack, kTitleColour, kRelief, kOrnament, kTitleLogo, kStudioLogo, kTitleWords, kRing,
    kSoftSpark, kSpark,
    kMapTiles, kMiniTiles, kLeaderSprite, kMiniParty, kMiniEvent, kDungeonFrame, kFloorGround,
    kPanorama, kEventSymbol, kTreasureBox,
    kBattleFrame, kBattleBanner, kRewardBar, kExpBadge, kGameOver, kMenuBackground,
    kTownBase, kTownPlace, kPlaceLabels, kTownBubble, kArrow, kLevelUpWord, kStar, kShockWave,
    kInPartyMark, kTriangleCursor,
    kTitleCard, kSealPicture, kEventPicture,
    // Skill art; variant = colour (0 white-gold, 1 coral, 2 aqua, 3 violet, 4 green, 5 shadow).
    kImpact,    // a hit flash
    kSlashArc,  // a blade's crescent
    kBeam,      // a horizontal ray, to be stretched
    kOrb,       // a glowing ball
    kCreature,  // an enemy: variant = body kind x 100 + colour (see EnemyVariant)
    kEnemy,     // an enemy of the roster: variant = its row in kEnemyArt (enemy_assets.h)
    kDeepEnemy,  // an enemy of fathoms 11 to 20: variant = the enemy id (enemy_assets_deep.h)
    kSkillArt,  // the skills' own pictures: variant = SkillArt(kind, colour), skill_assets.h
    kEnemySkillArt,  // shapes only the enemies' skills use: EnemySkillShape(kind, colour), enemy_skill_assets.h
};

// Body kinds of the creature painter.
enum class Body { kShade, kCrab, kEel, kSlime, kFish, kGolem, kBeast, kWisp };
inline constexpr int EnemyVariant(Body body, int colour) { return static_cast<int>(body) * 100 + colour; }

struct ImageAsset {
    std::string path;
    int cellWidth = 0;
    int cellHeight = 0;
    int across = 1;  // cells per row; the engine cuts the sheet row by row
    int down = 1;
    Look look = Look::kSolidScreen;
    int variant = 0;  // which member, floor, symbol or colour of the look

    int width() const { return cellWidth * across; }
    int height() const { return cellHeight * down; }
};

enum class Voice {
    kDecision, kCancel, kError, kSelect, kWarp, kRest, kEscape, kEnemyDead, kSkillUp, kChime, kRumble,
    kHit,    // a blow landing: variant 0 light, 1 heavy
    kSlash,  // a blade's swish: variant raises the pitch
    kBlast,  // an explosion or a crash: variant 0 short, 1 long
    kMagic,  // a spell's shimmer: variant picks the chord (0 bright .. 5 dark)
    kMusic,
};

struct SoundAsset {
    std::string path;
    Voice voice = Voice::kDecision;
    int variant = 0;  // music: the row of the tune table

    bool music() const { return voice == Voice::kMusic; }
};

}  // namespace assetgen

#include "skill_assets.h"
#include "enemy_skill_assets.h"

namespace assetgen {

// Roster members' portrait words (the names of their image files), by roster index.
inline constexpr const char* kPortraitWords[40] = {
    "Arden", "Mirelle", "Gorrick", "Tess",   "Oriel",   "Kestrel", "Hale",      "Sigrun",
    "Fenna", "Dorran",  "Vesper",  "Ilse",   "Rook",    "Bram",    "Lark",      "Corvin",
    "Nyx",   "Tamsin",  "Aud",     "Hollis", "Caspian", "Wren",    "Halvard",   "Juno",
    "Sabine", "Ragna",  "Osric",   "Lioren", "Moss",    "Seraphine", "Quill",   "Valka",
    "Pip",   "Thorne",  "Ashe",    "Sorrel", "Briar",   "Yara",    "Dex",       "Morrow",
};

// Default portrait path of member k; kind is "LFace", "SFace" or "Stand".
inline std::string PortraitPath(int k, const char* kind) {
    std::string dir = k >= 34 ? "img2/" : "img/";
    std::string word = kPortraitWords[k];
    if (k == 31 || k == 33) word += "B";
    return dir + "Chara_" + word + "_" + kind + ".png";
}

// Non-roster figures drawn with the portrait painter (variants above the roster's 0..39).
inline constexpr int kStandGuide = 100;    // the drowned girl who guides the prologue
inline constexpr int kStandGoddess = 101;  // the shrine's figure
inline constexpr int kStandKeeper = 102;   // the records keeper
inline constexpr int kStandSovereign = 103;  // the Drowned Sovereign on his throne

// Where pictures keep what screens draw around them (the layout tests check these against the
// screens' draw positions).
inline constexpr int kNumberGlyphInk = 5;  // light columns of a card digit; the cards set digits 6 px apart
// The first light column of a card glyph in its 10 px cell. A card row of 13 glyphs starts 2 px
// left of the card and ends 104 px right of it: with its dark edge the row's ink keeps to x 1..103
// of the card's 112, inside the frame's border.
inline constexpr int kCardGlyphLeft = 4;
struct PictureBox {
    int x = 0, y = 0, w = 0, h = 0;
};
// The member card's frame (112 x 120) bakes in its labels. At their largest the HP and SP rows
// (y 88 and 102) run across the whole card, and the battle lays a gauge over the TP row's left
// (x 3..61, y 80..87): the HP and SP labels are a small key to the rows' colours above the gauge,
// and TP stands between the gauge and the TP digits (x 82 on).
inline constexpr PictureBox kCardLabels[3] = {
    {.x = 4, .y = 73, .w = 9, .h = 7},    // HP, in the HP row's green
    {.x = 16, .y = 73, .w = 9, .h = 7},   // SP, in the SP row's blue
    {.x = 63, .y = 75, .w = 18, .h = 11},  // TP
};
// The name plate of a roster member's standing portrait: high up, clear of the footer and the
// bubbles that the screens lay over the figure's lower half. Its width follows the name. It starts
// 56 px in: where the shrine and the library draw a member at x 340, the status panel's top rows
// end at x 394 and its lower part starts at y 81 (the plate stands at 396.., 55..78).
inline constexpr PictureBox kStandNamePlate = {.x = 56, .y = 25, .w = 0, .h = 24};
// The emblem of the slot button (210 x 44): at its right end, clear of the sell screen's title
// written from its left and of the slot names the save and load screens write from x 120.
inline constexpr PictureBox kSlotButtonEmblem = {.x = 194, .y = 14, .w = 14, .h = 16};

// Music: the default set under bgm3/, the arranged set under bgm/ (two tracks under bgm2/: its
// battle 02 and the fixed battles of fathoms 21 to 30), and the tracks only the arranged
// folder holds (title, floors, victory, game over, the prologue's tune).
struct TuneName {
    const char* path;
    int tune;  // row of the tune table in audio.cpp
};
inline constexpr TuneName kTunes[] = {
    {"bgm3/町00.OGG", 0},   {"bgm3/町01.OGG", 1},   {"bgm3/町02.OGG", 2},   {"bgm3/町03.OGG", 3},
    {"bgm3/町04.OGG", 4},   {"bgm3/戦闘00.OGG", 5}, {"bgm3/戦闘01.OGG", 6}, {"bgm3/戦闘02.OGG", 7},
    {"bgm3/戦闘03.OGG", 8}, {"bgm3/戦闘04.OGG", 9}, {"bgm3/戦闘05.OGG", 10}, {"bgm3/戦闘06.OGG", 11},
    {"bgm3/戦闘07.OGG", 12}, {"bgm3/戦闘08.OGG", 13}, {"bgm3/戦闘09.OGG", 14}, {"bgm3/戦闘10.OGG", 15},
    {"bgm/町00.OGG", 16},   {"bgm/町01.OGG", 17},   {"bgm/町02.OGG", 18},   {"bgm/町03.OGG", 19},
    {"bgm/町04.OGG", 20},   {"bgm/戦闘00.OGG", 21}, {"bgm/戦闘01.OGG", 22}, {"bgm2/戦闘02.OGG", 23},
    {"bgm/戦闘03.OGG", 24}, {"bgm/戦闘04.OGG", 25}, {"bgm/戦闘05.OGG", 26}, {"bgm/戦闘06.OGG", 27},
    {"bgm/戦闘07.OGG", 28}, {"bgm/戦闘08.OGG", 29}, {"bgm/戦闘09.OGG", 30}, {"bgm/戦闘10.OGG", 31},
    {"bgm/Title.ogg", 32},  {"bgm/勝利.OGG", 33},    {"bgm/全滅.OGG", 34}, {"bgm/Event.ogg", 35},
    {"bgm/Floor01.ogg", 36}, {"bgm/Floor02.ogg", 37}, {"bgm/Floor03.ogg", 38}, {"bgm/Floor04.ogg", 39},
    {"bgm/Floor05.ogg", 40}, {"bgm/Floor06.ogg", 41}, {"bgm/Floor07.ogg", 42}, {"bgm/Floor08.ogg", 43},
    {"bgm/Floor09.ogg", 44}, {"bgm/Floor10.ogg", 45}, {"bgm/Floor11.ogg", 46},
    {"bgm/Ending.ogg", 47}, {"bgm2/戦闘11.OGG", 48},
};

inline std::vector<ImageAsset> ImageAssets() {
    std::vector<ImageAsset> a;
    auto add = [&](std::string path, int w, int h, Look look, int variant = 0, int across = 1, int down = 1) {
        a.push_back({std::move(path), w, h, across, down, look, variant});
    };

    // Shared system pictures.
    add("img/System_SFigure.png", 8, 12, Look::kDigits, 0, 10, 1);
    add("img/System_SSlash.png", 8, 12, Look::kSlash, 0);
    add("img/System_MFigure.png", 10, 15, Look::kDigits, 1, 10, 1);
    add("img/System_MSlash.png", 10, 15, Look::kSlash, 1);
    add("img/System_WallPaper1.png", 640, 480, Look::kWallPaper);
    add("img/System_FadeBlock.png", 32, 32, Look::kFadeBlock);
    add("img/System_BlackScreen.png", 640, 480, Look::kSolidScreen, 0);
    add("img/System_GrayScreen.png", 640, 480, Look::kSolidScreen, 1);
    add("img/System_WhiteScreen.png", 640, 480, Look::kSolidScreen, 2);
    add("img/System_CharaInfoFrameSelect.png", 116, 120, Look::kCardSelect);
    add("img/System_Choices.png", 96, 22, Look::kChoiceBox, 0);
    add("img/System_LChoices.png", 128, 22, Look::kChoiceBox, 1);
    add("img/System_LLChoices.png", 152, 22, Look::kChoiceBox, 2);
    add("img/System_LLLChoices.png", 330, 23, Look::kChoiceBox, 3);
    add("img/System_MessageBox.png", 480, 120, Look::kMessageBox);
    add("img/System_Fukidashi1.png", 400, 110, Look::kSpeechBubble);
    add("img/System_DataLoad1.png", 640, 270, Look::kDataPanel, 0);
    add("img/System_DataSave1.png", 640, 270, Look::kDataPanel, 1);
    add("img/System_DataLoad2.png", 210, 44, Look::kSlotButton);

    // Party cards and panels.
    add("img/Party_CharaInfoFrame.png", 112, 120, Look::kCardFrame);
    add("img/Party_CharaInfoBase1.png", 640, 130, Look::kCardShadow);
    add("img/Party_CharaInfoBase2.png", 640, 134, Look::kCardPlate);
    add("img/Chara_Empty_LFace.png", 108, 70, Look::kEmptyFace);
    add("img/Party_SCharaInfoBase.png", 176, 58, Look::kMiniCardPlate);
    add("img/Party_StatusInfoBase2.png", 312, 170, Look::kStatusPanel);
    add("img/Party_CharaInfoUnits.png", 10, 15, Look::kCardUnits, 0, 2, 1);

    // The roster's portraits.
    for (int k = 0; k < 40; ++k) {
        add(PortraitPath(k, "LFace"), 108, 70, Look::kFaceLarge, k);
        add(PortraitPath(k, "SFace"), 48, 48, Look::kFaceSmall, k);
        add(PortraitPath(k, "Stand"), 300, 450, Look::kStand, k);
    }
    add("img/Chara_Nerys_Stand.png", 300, 450, Look::kStand, kStandGuide);
    add("img/Chara_SovereignA_Stand.png", 300, 450, Look::kStand, kStandSovereign);
    add("img/Chara_Valka_Stand.png", 300, 450, Look::kStand, 31);  // in the Court guard's colours

    // Title screen.
    add("img/Title_TitleBack.png", 640, 480, Look::kTitleBack);
    add("img/Title_Color.png", 640, 480, Look::kTitleColour);
    add("img/Title_Relief1.png", 220, 420, Look::kRelief, 0);
    add("img/Title_Relief2.png", 220, 420, Look::kRelief, 1);
    add("img/Title_Circle1.png", 300, 300, Look::kOrnament, 0);
    add("img/Title_Circle2.png", 220, 220, Look::kOrnament, 1);
    add("img/Title_TitleLogo.png", 600, 110, Look::kTitleLogo);
    add("img/Title_CicleLogo.png", 220, 56, Look::kStudioLogo);
    add("img/Title_Moji.png", 165, 32, Look::kTitleWords, 0, 1, 3);
    add("img/Spell_Spell8_Graph0.png", 128, 128, Look::kRing);
    add("img/Spell_Spell3_Graph4.png", 128, 128, Look::kSoftSpark);
    add("img/Spell_Spell16_Graph1.png", 24, 24, Look::kSpark);

    // Dungeon.
    add("img/Dungeon_MapGrid.png", 96, 36, Look::kMapTiles, 0, 1, 16);
    add("img/Dungeon_MiniGrid.png", 9, 9, Look::kMiniTiles, 0, 1, 16);
    add("img/Dungeon_CharaSymbol.png", 50, 50, Look::kLeaderSprite, 0, 3, 4);
    add("img/Dungeon_MiniCharaSymbol.png", 21, 19, Look::kMiniParty);
    add("img/Dungeon_MiniEventSymbol.png", 21, 19, Look::kMiniEvent);
    add("img/Dungeon_BackGround.png", 640, 480, Look::kDungeonFrame);
    for (int f = 1; f <= 30; ++f) {
        std::string dir = f <= 20 ? "img/" : "img2/";
        add(dir + "Dungeon_FloorGround_" + std::to_string(f) + ".png", 640, 480, Look::kFloorGround, f);
        add(dir + "Battle_Panorama_" + std::to_string(f) + "F.png", 600, 298, Look::kPanorama, f);
    }
    for (int s = 1; s <= 12; ++s) {
        add("img/Event_Symbol" + std::to_string(s) + ".png", 144, 96, Look::kEventSymbol, s);
    }
    add("img/Event_TresureBox.png", 200, 120, Look::kTreasureBox);

    // Battle and camp menu.
    add("img/Battle_BackGround.png", 640, 480, Look::kBattleFrame);
    add("img/Battle_BattleEnd1.png", 640, 84, Look::kBattleBanner);
    add("img/Battle_BattleEnd2.png", 640, 24, Look::kRewardBar);
    add("img/Battle_BattleEnd3.png", 112, 22, Look::kExpBadge);
    add("img/Battle_GameOver.png", 640, 480, Look::kGameOver);
    add("img/Enemy_Shade.png", 160, 160, Look::kCreature, EnemyVariant(Body::kShade, 0));
    for (size_t i = 0; i < std::size(kEnemyArt); ++i) {
        const EnemyArt& art = kEnemyArt[i];
        add(art.path, art.width, art.height, Look::kEnemy, static_cast<int>(i));
    }
    for (const DeepEnemyPicture& p : kDeepEnemyPictures) add(p.path, p.width, p.height, Look::kDeepEnemy, p.id);

    // Skill art (the plain attack's hit).
    add("img/Spell_Spell0_Graph0.png", 128, 128, Look::kImpact, 0);
    add("img/Menu_BackGround.png", 640, 480, Look::kMenuBackground);

    // Town: the base layer, the hub and the five places, their keepers and widgets.
    add("img/Town_BackGroundBase.png", 640, 480, Look::kTownBase);
    add("img/Town_BackGround_Tallowmere.png", 640, 480, Look::kTownPlace, 0);
    add("img/Town_BackGround_OstravelShrine.png", 640, 480, Look::kTownPlace, 1);
    add("img/Town_BackGround_PellicarLibrary.png", 640, 480, Look::kTownPlace, 2);
    add("img/Town_BackGround_DunraithMansion.png", 640, 480, Look::kTownPlace, 3);
    add("img/Town_BackGround_Dungeon.png", 640, 480, Look::kTownPlace, 4);
    add("img/Town_BackGround_WendryHouse.png", 640, 480, Look::kTownPlace, 5);
    add("img/Town_BackGround_WellMouth.png", 640, 480, Look::kTownPlace, 6);
    add("img/Town_Tallowmere_Contents.png", 208, 28, Look::kPlaceLabels, 0, 1, 5);
    add("img/Town_OstravelShrine_Fukidashi.png", 400, 110, Look::kTownBubble, 0);
    add("img/Town_DunraithMansion_Fukidashi.png", 400, 92, Look::kTownBubble, 1);
    add("img/Town_OstravelShrine_Emmerith.png", 300, 450, Look::kStand, kStandGoddess);
    add("img/Town_WendryHouse_Wendry.png", 300, 450, Look::kStand, kStandKeeper);
    add("img/Town_OstravelShrine_Yajirushi.png", 96, 64, Look::kArrow);
    add("img/Town_OstravelShrine_LevelUp.png", 40, 40, Look::kLevelUpWord, 0, 9, 1);
    add("img/Town_OstravelShrine_Star.png", 32, 32, Look::kStar);
    add("img/Town_OstravelShrine_ShockWave.png", 256, 256, Look::kShockWave);
    add("img/Town_DunraithMansion_SCharaLang.png", 48, 20, Look::kInPartyMark);
    add("img/Town_TriangleCursor.png", 24, 32, Look::kTriangleCursor);

    // Event pictures of the prologue, the town scenes and floors 1 to 5.
    add("img/Event_EV0_Graph6.png", 640, 496, Look::kEventPicture, 0);
    add("img/Event_EV117_Graph4.png", 120, 120, Look::kSealPicture);
    add("img/Event_EV205_Graph1.png", 444, 240, Look::kEventPicture, 1);
    add("img/Event_EV1221_Graph1.png", 640, 480, Look::kEventPicture, 2);  // the fail-safe terminal
    // The ending at the throne of fathom 20: the backdrop, then three pictures fading in over it.
    for (int g = 18; g <= 21; ++g)
        add("img/Event_EV2019_Graph" + std::to_string(g) + ".png", 640, 480, Look::kEventPicture, g - 15);
    // Title cards of the area introductions: the fathom's number above, its region below.
    for (int ev : {129, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1300, 1400, 1500, 1600, 1700, 1800, 1900,
                   2000, 2100, 2200, 2300, 2400, 2500, 2600, 2700, 2800, 2900, 3000}) {
        int first = ev == 200 ? 4 : 1;
        std::string base = (ev >= 2100 ? "img2/Event_EV" : "img/Event_EV") + std::to_string(ev) + "_Graph";
        add(base + std::to_string(first) + ".png", 640, 120, Look::kTitleCard, ev * 10);
        add(base + std::to_string(first + 1) + ".png", 640, 60, Look::kTitleCard, ev * 10 + 1);
    }
    AppendSkillImages(a);
    AppendEnemySkillImages(a);
    return a;
}

inline std::vector<SoundAsset> SoundAssets() {
    std::vector<SoundAsset> s = {
        {"wav/System_Decision.wav", Voice::kDecision, 0},
        {"wav/System_Cancel.wav", Voice::kCancel, 0},
        {"wav/System_Error.wav", Voice::kError, 0},
        {"wav/System_Select.wav", Voice::kSelect, 0},
        {"wav/System_Warp.wav", Voice::kWarp, 0},
        {"wav/System_Rest.wav", Voice::kRest, 0},
        {"wav/Battle_Escape.wav", Voice::kEscape, 0},
        {"wav/Battle_EnemyDead.wav", Voice::kEnemyDead, 0},
        {"wav/Town_PellicarLibrary_SkillUp.wav", Voice::kSkillUp, 0},
        {"wav/Event_EV0_0.wav", Voice::kChime, 0},
        {"wav/Event_EV0_1.wav", Voice::kRumble, 0},
        {"wav/hit_p00_b.wav", Voice::kHit, 0},
        {"wav/hit_p02_b.wav", Voice::kHit, 1},
    };
    for (const TuneName& t : kTunes) s.push_back({t.path, Voice::kMusic, t.tune});
    AppendSkillSounds(s);
    AppendEnemySkillSounds(s);
    return s;
}

}  // namespace assetgen
