/*
 * Holds constant data only: a table that ties an enemy id to the picture file its design is
 * painted into and to that picture's size in pixels. A row carries what is needed to size a
 * canvas, pick the design and name the output. The path is also the key that EnemyHeadroom in
 * enemy_assets.h compares, so a picture and its headroom entry are joined by the text of the path
 * alone. No include is needed, since the types used are int and const char*.
 */
#pragma once
// The enemy pictures painted from the designs of painter_enemies_deep.cpp, one row each: the enemy id
// whose design paints it, the file and its size as the battle screen shows it (see enemy_assets.h for
// how sizes are chosen). 108 and 109 are the colossus's two forms; 109 rises to the top of the field.
namespace assetgen {

// Rows are filled by position, so their values must stand in the order of these fields. Swapping
// the two sizes still compiles: 109 written as 190, 320 would ask for a tall, narrow picture
// instead of one 320 wide and 190 high. A value left off the end silently becomes 0. Reordering
// the fields, or inserting one, therefore means rewriting the rows to match.
struct DeepEnemyPicture {
    // Each id has one row at most, and the numbers have gaps. An enemy that borrows a picture has
    // no row of its own: 213 uses the picture of 179, and 210, 276 and 279 use that of 211, so a
    // search for those ids finds nothing here and has to go through the id that owns the picture.
    // A new row needs an id not yet in the table and a design to go with it.
    int id;
    // Points at a string literal, which lives as long as the program, so a row owns nothing and
    // copying it copies just the pointer. Compare it as text, the way EnemyHeadroom does, not by
    // address. It cannot be worked out from the id: 160 names 20F between 159 and 161, which name
    // 19F. A renamed path must be renamed in kEnemyHeadroom too, or the lookup falls back to 0;
    // for 109 that would drop the 51 rows kept clear.
    const char* path;
    // Comes before the height, as in the Canvas constructor. The rows run from 90 (id 242) to 320
    // (ids 109 and 278). It must be above zero, because a PNG cannot have an empty side.
    int width;
    // Includes the rows at the top that kEnemyHeadroom keeps clear, so the space left for the
    // creature is the difference. For 109 that is 190 - 51 = 139 rows, and for 216 it is 140 - 49
    // = 91. Raising a headroom without raising the height squeezes the creature, and the height
    // has to stay above the headroom. The heights here run from 90 to 310, the largest being that
    // of 278.
    int height;
};

// The rows are grouped by place and not sorted by id: 278 comes before 217, and 209 follows 270. A
// lookup by id must therefore scan the rows, as a binary search could miss. The length comes from
// the rows themselves and there is no end marker, so walk it with a range-for. Headings with no
// rows beneath them add nothing to the array. Keep each path in a single row, since a second one
// would name the same output file again. Being inline, the table is one shared object however many
// sources include it.
inline constexpr DeepEnemyPicture kDeepEnemyPictures[] = {
    // Knights, spirits and constructs of the upper fathoms.
    {8, "img/Enemy_BOSS_AbyssWarden.png", 220, 260},
    {27, "img/Enemy_BOSS_DrownedGuard.png", 130, 170},
    {59, "img/Enemy_7F_GateWarden.png", 120, 150},
    {62, "img/Enemy_8F_CourtSentry.png", 110, 150},
    {69, "img/Enemy_9F_GateKnight.png", 110, 150},
    {80, "img/Enemy_BOSS_LanternGuard.png", 110, 150},
    {81, "img/Enemy_BOSS_LanternSeer.png", 110, 150},
    {82, "img/Enemy_BOSS_RestlessCourtier.png", 180, 220},
    {85, "img/Enemy_BOSS_BrassWarden1.png", 230, 260},
    {91, "img/Enemy_10F_PrismKnight.png", 110, 150},
    // The Sunken Streets, fathoms 11 to 15.
    {92, "img/Enemy_11F_StreetWarden.png", 110, 160},
    {93, "img/Enemy_11F_CircleScribe.png", 120, 150},
    {94, "img/Enemy_11F_LamplighterGhost.png", 120, 140},
    {95, "img/Enemy_11F_CobbleGolem.png", 140, 150},
    {96, "img/Enemy_11F_DrownedCarthorse.png", 160, 130},
    {97, "img/Enemy_11F_GutterLurker.png", 140, 120},
    {98, "img/Enemy_12F_CourtAstrologer.png", 120, 150},
    {99, "img/Enemy_12F_WeathervaneHarpy.png", 150, 140},
    {100, "img/Enemy_12F_RimeHound.png", 150, 120},
    {101, "img/Enemy_12F_ShieldSentry.png", 120, 160},
    {102, "img/Enemy_12F_AlleyStalker.png", 140, 110},
    {103, "img/Enemy_12F_BelltowerGolem.png", 150, 170},
    {104, "img/Enemy_BOSS_FountainGuard.png", 200, 230},
    {105, "img/Enemy_BOSS_FountainMaiden.png", 140, 190},
    {106, "img/Enemy_BOSS_FountainGargoyle.png", 200, 210},
    {108, "img/Enemy_BOSS_SunkenColossus1.png", 300, 280},
    {109, "img/Enemy_BOSS_SunkenColossus2.png", 320, 190},
    {112, "img/Enemy_13F_VineStrangler.png", 140, 150},
    {113, "img/Enemy_13F_RustedSentinel.png", 110, 150},
    {114, "img/Enemy_13F_GloomRay.png", 150, 90},
    {115, "img/Enemy_13F_GembackToad.png", 130, 110},
    {116, "img/Enemy_13F_ThornCrawler.png", 130, 110},
    {117, "img/Enemy_13F_BloomWitch.png", 120, 150},
    {118, "img/Enemy_14F_FrostBrute.png", 150, 150},
    {119, "img/Enemy_14F_BellChoirGhost.png", 120, 140},
    {120, "img/Enemy_14F_BulwarkTortoise.png", 150, 110},
    {121, "img/Enemy_14F_DrownedOgre.png", 150, 160},
    {122, "img/Enemy_14F_MirrorWraith.png", 120, 150},
    {123, "img/Enemy_14F_SigilKnight.png", 110, 150},
    {124, "img/Enemy_BOSS_ArchivistOfCircles.png", 220, 250},
    {125, "img/Enemy_BOSS_StormRegent.png", 260, 230},
    {126, "img/Enemy_BOSS_WeepingBinding.png", 260, 260},
    {127, "img/Enemy_BOSS_BorrowedFace.png", 170, 200},
    {128, "img/Enemy_BOSS_BindingUnmasked.png", 280, 270},
    {130, "img/Enemy_15F_PlazaGuardian.png", 130, 160},
    {131, "img/Enemy_15F_FountainSpirit.png", 120, 150},
    {132, "img/Enemy_15F_DrownedDuelist.png", 110, 150},
    {133, "img/Enemy_15F_ReliquaryShell.png", 130, 100},
    {134, "img/Enemy_15F_BannerWraith.png", 120, 160},
    {135, "img/Enemy_15F_StoneIdol.png", 110, 130},
    // The Palace Deep, fathoms 16 to 20.
    {136, "img/Enemy_16F_PalaceChamberlain.png", 120, 160},
    {137, "img/Enemy_16F_StarMoth.png", 150, 130},
    {138, "img/Enemy_16F_BarrierEye.png", 120, 120},
    {139, "img/Enemy_16F_ThroneHound.png", 160, 130},
    {140, "img/Enemy_16F_MirrorSentinel.png", 130, 160},
    {141, "img/Enemy_16F_CoralDancer.png", 120, 160},
    {142, "img/Enemy_16F_PalaceBrute.png", 170, 170},
    {143, "img/Enemy_17F_StarstoneGolem.png", 120, 120},
    {144, "img/Enemy_17F_SilverKnight.png", 110, 160},
    {145, "img/Enemy_17F_GateWeaver.png", 120, 160},
    {146, "img/Enemy_17F_CourtPriestess.png", 120, 170},
    {147, "img/Enemy_17F_LanceKnight.png", 110, 170},
    {149, "img/Enemy_17F_VeilWraith.png", 120, 150},
    {150, "img/Enemy_18F_AstralMage.png", 120, 160},
    {151, "img/Enemy_18F_PalaceJuggernaut.png", 160, 170},
    {152, "img/Enemy_18F_TwinStarSentinel.png", 150, 130},
    {153, "img/Enemy_18F_CometSprite.png", 120, 120},
    {154, "img/Enemy_18F_DeepBehemoth.png", 190, 150},
    {155, "img/Enemy_18F_ThornDancer.png", 120, 160},
    {156, "img/Enemy_19F_StormLancer.png", 110, 150},
    {157, "img/Enemy_19F_StarOracle.png", 110, 140},
    {158, "img/Enemy_19F_RimeGiant.png", 180, 190},
    {159, "img/Enemy_19F_SealKeeper.png", 140, 160},
    {160, "img/Enemy_20F_RoyalExecutioner.png", 220, 250},
    {161, "img/Enemy_19F_GardenTyrant.png", 170, 180},
    {162, "img/Enemy_19F_ThroneSentinel.png", 150, 200},
    {163, "img/Enemy_19F_GaleKnight.png", 120, 160},
    {164, "img/Enemy_20F_BastionDragon.png", 290, 250},
    {165, "img/Enemy_20F_SovereignsBlade.png", 200, 250},
    {166, "img/Enemy_20F_IronColossus.png", 270, 270},
    {167, "img/Enemy_20F_TempestRegent.png", 250, 220},
    {168, "img/Enemy_20F_ThroneCaptain.png", 210, 260},
    {169, "img/Enemy_20F_AbyssalWyrm.png", 300, 260},
    // ---- memory-pool bosses (170 to 182, 213) ----
    // The sigil guardians of fathoms 15 and 19, Ragna's test, the Drowned Sovereign (whose picture its
    // full-strength fight 213 shares) and the three attendants it calls up beside and above it.
    {170, "img/Enemy_BOSS_CircleWardKeeper.png", 220, 250},
    {172, "img/Enemy_BOSS_StairlockGiant.png", 260, 250},
    {173, "img/Enemy_BOSS_Ragna.png", 200, 240},
    {175, "img/Enemy_BOSS_TideSigilGuard.png", 230, 260},
    {176, "img/Enemy_BOSS_EmberSigilGuard.png", 220, 250},
    {177, "img/Enemy_BOSS_FrostSigilGuard.png", 220, 250},
    {178, "img/Enemy_BOSS_StarSigilGuard.png", 260, 270},
    {179, "img/Enemy_BOSS_DrownedSovereign.png", 280, 290},
    {180, "img/Enemy_BOSS_SovereignsChampion.png", 170, 200},
    {181, "img/Enemy_BOSS_SovereignsMagus.png", 150, 190},
    {182, "img/Enemy_BOSS_SovereignsHerald.png", 160, 130},
    //
    // ---- the Tide-Heart (278) ----
    {278, "img2/Enemy_BOSS_TideHeart.png", 320, 310},
    //
    // ---- the Abyssal Roots (217 to 244) ----
    {217, "img2/Enemy_21F_BlackwaterEel.png", 140, 120},
    {218, "img2/Enemy_21F_RootshellCrab.png", 120, 100},
    {219, "img2/Enemy_21F_RootstoneGolem.png", 130, 150},
    {220, "img2/Enemy_21F_RootboundWitch.png", 120, 160},
    {221, "img2/Enemy_21F_BoneWraith.png", 130, 150},
    {222, "img2/Enemy_21F_ReefOgre.png", 160, 160},
    {223, "img2/Enemy_22F_ReefHarpy.png", 140, 140},
    {224, "img2/Enemy_22F_MarrowPriest.png", 110, 150},
    {225, "img2/Enemy_22F_OssuaryKnight.png", 120, 160},
    {226, "img2/Enemy_22F_BoneDancer.png", 110, 150},
    {227, "img2/Enemy_22F_BoneHound.png", 150, 120},
    {228, "img2/Enemy_22F_MarrowImp.png", 110, 110},
    {229, "img2/Enemy_23F_CurrentRay.png", 150, 100},
    {230, "img2/Enemy_23F_UndertowMage.png", 120, 150},
    {231, "img2/Enemy_23F_WarpEye.png", 140, 140},
    {232, "img2/Enemy_23F_UndertowKnight.png", 120, 160},
    {233, "img2/Enemy_23F_GateJelly.png", 130, 150},
    {234, "img2/Enemy_24F_PaleBloom.png", 100, 140},
    {235, "img2/Enemy_24F_RootBehemoth.png", 170, 150},
    {236, "img2/Enemy_24F_BlightDruid.png", 120, 160},
    {237, "img2/Enemy_24F_ThornbackTortoise.png", 110, 90},
    {238, "img2/Enemy_24F_BlightToad.png", 150, 120},
    {239, "img2/Enemy_25F_AshMoth.png", 130, 110},
    {240, "img2/Enemy_25F_VentOracle.png", 130, 160},
    {241, "img2/Enemy_25F_AshKnight.png", 120, 160},
    {242, "img2/Enemy_25F_EmberSprite.png", 90, 90},
    {243, "img2/Enemy_25F_EmberOgre.png", 150, 170},
    {244, "img2/Enemy_25F_SlagGolem.png", 140, 160},
    //
    // ---- the Cradle (245 to 270) ----
    {245, "img2/Enemy_26F_DreamMedusa.png", 130, 150},
    {246, "img2/Enemy_26F_SlumberHound.png", 130, 110},
    {247, "img2/Enemy_26F_DreamHarpy.png", 120, 170},
    {248, "img2/Enemy_26F_SleepWeaver.png", 120, 160},
    {249, "img2/Enemy_26F_ReverieKnight.png", 115, 150},
    {250, "img2/Enemy_27F_StarTortoise.png", 130, 110},
    {251, "img2/Enemy_27F_NebulaEye.png", 125, 125},
    {252, "img2/Enemy_27F_StarNymph.png", 100, 150},
    {253, "img2/Enemy_27F_StarWarden.png", 120, 160},
    {254, "img2/Enemy_27F_NebulaGolem.png", 115, 130},
    {255, "img2/Enemy_28F_GlassSorcerer.png", 115, 160},
    {256, "img2/Enemy_28F_GlassSprite.png", 100, 100},
    {257, "img2/Enemy_28F_GlassMoth.png", 110, 120},
    {258, "img2/Enemy_28F_GlassEye.png", 130, 130},
    {259, "img2/Enemy_28F_GlassBehemoth.png", 140, 115},
    {260, "img2/Enemy_28F_PrismGolem.png", 115, 120},
    {261, "img2/Enemy_29F_GlassSerpent.png", 120, 130},
    {262, "img2/Enemy_29F_DreamSiren.png", 110, 140},
    {263, "img2/Enemy_29F_MirrorBrute.png", 140, 150},
    {264, "img2/Enemy_29F_StarBishop.png", 125, 160},
    {265, "img2/Enemy_29F_DreamPaladin.png", 130, 160},
    {266, "img2/Enemy_29F_StarWyrm.png", 140, 130},
    {267, "img2/Enemy_30F_DreamSentinel.png", 260, 280},
    {268, "img2/Enemy_30F_StarSentinel.png", 260, 280},
    {269, "img2/Enemy_30F_SolarSentinel.png", 270, 290},
    {270, "img2/Enemy_30F_CradleSentinel.png", 300, 300},
    //
    // ---- echoes 191 to 199 (292 to 300) ----
    //
    // ---- echoes 200 to 207 (301 to 308) ----
    //
    // ---- the hidden kings (209 to 216, 276 to 280) ----
    //
    // 211's picture serves 210, 276 and 279 too; 212's serves 277; 209's serves 280.
    {209, "img2/Enemy_BOSS_VortexWarden.png", 290, 280},
    {211, "img2/Enemy_BOSS_CrimsonKing.png", 240, 290},
    {212, "img2/Enemy_BOSS_UmbralKing.png", 240, 290},
    {214, "img2/Enemy_BOSS_RetinueLancer.png", 160, 200},
    {215, "img2/Enemy_BOSS_RetinueOracle.png", 160, 200},
    {216, "img2/Enemy_BOSS_RetinueBulwark.png", 170, 140},
    // ---- bosses of the Roots and the Cradle (271 to 275, 281 to 283) ----
    {271, "img2/Enemy_BlightMother.png", 300, 270},
    {272, "img2/Enemy_PaleWatcher.png", 240, 270},
    {273, "img2/Enemy_CinderLeviathan.png", 250, 190},
    {274, "img2/Enemy_30F_StarShepherd.png", 240, 260},
    {275, "img2/Enemy_CradleKeeper.png", 290, 290},
    //
};

}  // namespace assetgen
