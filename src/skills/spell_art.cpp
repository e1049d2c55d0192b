/*
 * Fills a spell with the images and sounds of one skill, so that several skill classes can share
 * the same set. Each image goes into the next free graph slot, counted from 0, and pieces cut from
 * an image take slots in the same sequence; sounds are numbered separately. Drawing and sound code
 * refers to these numbers, so the order of a list matters as much as its contents. The functions
 * expect a spell with no graphs loaded yet, and a second call would append another set.
 * skills/shared_art.h holds the same lists as constants, and editing one does not change the
 * other.
 */
#include "skills/spell_art.h"

#include "battle/spell_frame.h"

// The number in a file name is not the slot: Spell48_Graph0 is graph 2 here but graph 0 in
// LoadSpell48Graphs.
void LoadSpell26Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell26_Graph0.png", "img/Spell_Spell26_Graph1.png",
                            "img/Spell_Spell48_Graph0.png"});
}

void LoadSpell31Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell31_Graph0.png", "img/Spell_Spell31_Graph1.png",
                            "img/Spell_Spell31_Graph2.png", "img/Spell_Spell25_Graph1.png"});
    LoadSpellSounds(spell, {"wav/warp02.wav", "wav/tm2_laser002.wav", "wav/tm2_sonic004.wav"});
}

// Graph 4 is the first image of skill 33, so replacing that file changes both skills.
void LoadSpell32Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell32_Graph0.png", "img/Spell_Spell32_Graph1.png",
                            "img/Spell_Spell32_Graph2.png", "img/Spell_Spell32_Graph3.png",
                            "img/Spell_Spell33_Graph0.png"});
    LoadSpellSounds(spell, {"wav/hit_p09.wav", "wav/Kestrune-マジカル10.wav", "wav/Kestrune-マジカル14.wav",
                            "wav/crash05.wav", "wav/bom36.wav"});
}

void LoadSpell33Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell33_Graph0.png", "img/Spell_Spell33_Graph1.png",
                            "img/Spell_Spell33_Graph2.png", "img/Spell_Spell33_Graph3.png",
                            "img/Spell_Spell33_Graph4.png", "img/Spell_Spell33_Graph5.png"});
    LoadSpellSounds(
        spell, {"wav/Kestrune-マジカル10.wav", "wav/Kestrune-属性-水06.wav", "wav/warp01.wav", "wav/00.wav"});
}

// The load is split in two because the pieces must land between the images. With n pieces in
// kIceShardPieces, they take graphs 2 to n + 1 and Spell10_Graph0 becomes graph n + 2, so changing
// the number of pieces moves that last image.
void LoadSpell36Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell36_Graph0.png", "img/Spell_Spell36_Graph1.png"});
    // The 1 is the slot of Spell36_Graph1, which must already be loaded when it is cut.
    CutSpellPieces(spell, 1, kIceShardPieces);
    LoadSpellGraphs(spell, {"img/Spell_Spell10_Graph0.png"});
}

// Cuts the same sheet as skill 36, again from slot 1, but two whole images follow the pieces: with
// n pieces they are graphs n + 2 and n + 3.
void LoadSpell37Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell37_Graph0.png", "img/Spell_Spell36_Graph1.png"});
    CutSpellPieces(spell, 1, kIceShardPieces);
    LoadSpellGraphs(spell, {"img/Spell_Spell36_Graph0.png", "img/Spell_Spell10_Graph0.png"});
}

void LoadSpell38Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell38_Graph0.png", "img/Spell_Spell10_Graph0.png",
                            "img/Spell_Spell37_Graph0.png", "img/Spell_Spell36_Graph1.png"});
    // The sheet is the fourth image here, hence slot 3. Since the cut comes last, the whole images
    // keep graphs 0 to 3 whatever the number of pieces, and the pieces start at 4.
    CutSpellPieces(spell, 3, kIceShardPieces);
}

void LoadSpell46Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph1.png",
                            "img/Spell_Spell46_Graph2.png", "img/Spell_Spell10_Graph0.png"});
}

// Differs from the set of skill 46 only in graphs 1 and 3; graphs 0 and 2 are the same files.
void LoadSpell47Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell46_Graph0.png", "img/Spell_Spell47_Graph1.png",
                            "img/Spell_Spell46_Graph2.png", "img/Spell_Spell47_Graph3.png"});
}

void LoadSpell48Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell48_Graph0.png", "img/Spell_Spell48_Graph1.png",
                            "img/Spell_Spell48_Graph2.png", "img/Spell_Spell33_Graph5.png",
                            "img/Spell_Spell23_Graph0.png"});
}

void LoadSpell49Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell49_Graph0.png", "img/Spell_Spell49_Graph1.png",
                            "img/Spell_Spell49_Graph2.png", "img/Spell_Spell49_Graph3.png"});
    // Cuts six 40 x 40 pieces from graph 3. Four images are loaded before it, so the pieces become
    // graphs 4 to 9 and the next three images 10, 11 and 12, which is why Graph11 and Graph12
    // carry those numbers. Another count of pieces would shift all three.
    CutSpellStrip(spell, 3, 0, 0, 40, 40, 6, 40, 0);
    LoadSpellGraphs(spell, {"img/Spell_Spell16_Graph0.png", "img/Spell_Spell49_Graph11.png",
                            "img/Spell_Spell49_Graph12.png"});
}

// Kept apart from the sounds so that a skill can take these images and load sounds of its own.
void LoadSpell51Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell51_Graph0.png", "img/Spell_Spell51_Graph1.png",
                            "img/Spell_Spell25_Graph1.png", "img/Spell_Spell22_Graph2.png",
                            "img/Spell_Spell9_Graph4.png"});
}

void LoadSpell51Art(CSpell& spell) {
    LoadSpell51Graphs(spell);
    LoadSpellSounds(spell, {"wav/warp02.wav", "wav/power36.wav", "wav/Kestrune-マジカル14.wav",
                            "wav/bom00.wav", "wav/Kestrune-属性-炎06.wav"});
}

// Graph 0 is Spell52_Graph1 and graph 1 belongs to skill 51; only graphs 3 to 5 sit in the slot
// their file name gives.
void LoadSpell52Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png",
                            "img/Spell_Spell10_Graph0.png", "img/Spell_Spell52_Graph3.png",
                            "img/Spell_Spell52_Graph4.png", "img/Spell_Spell52_Graph5.png"});
    LoadSpellSounds(spell, {"wav/Kestrune-マジカル24.wav", "wav/shoot08.wav", "wav/gun11_r.wav",
                            "wav/warp02.wav", "wav/power01_b.wav"});
}

// Built wholly from other skills' files: graphs 0 and 1 are the first two of skill 52's set, and
// graphs 2 to 4 are the three images that skill 46 has at 0 to 2.
void LoadSpell53Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell52_Graph1.png", "img/Spell_Spell51_Graph0.png",
                            "img/Spell_Spell46_Graph0.png", "img/Spell_Spell46_Graph1.png",
                            "img/Spell_Spell46_Graph2.png"});
    LoadSpellSounds(spell, {"wav/warp01.wav", "wav/tm2_sonic004.wav", "wav/hit34.wav", "wav/hit_s08_a.wav"});
}

void LoadSpell56Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell56_Graph0.png", "img/Spell_Spell56_Graph1.png",
                            "img/Spell_Spell54_Graph2.png", "img/Spell_Spell48_Graph0.png",
                            "img/Spell_Spell48_Graph2.png"});
    LoadSpellSounds(spell, {"wav/Kestrune-マジカル27.wav", "wav/tm2_laser000.wav", "wav/warp02.wav",
                            "wav/tm2_sonic004.wav"});
}

void LoadSpell57Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell48_Graph2.png", "img/Spell_Spell57_Graph1.png",
                            "img/Spell_Spell57_Graph2.png", "img/Spell_Spell19_Graph0.png",
                            "img/Spell_Spell23_Graph0.png"});
    LoadSpellSounds(spell, {"wav/Kestrune-マジカル27.wav", "wav/warp01.wav", "wav/hit_p09.wav",
                            "wav/Kestrune-属性-闇01.wav", "wav/freeze04_0.wav"});
}

void LoadSpell58Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell54_Graph2.png", "img/Spell_Spell7_Graph0.png"});
    LoadSpellSounds(spell, {"wav/Kestrune-マジカル12.wav", "wav/Kestrune-マジカル02.wav", "wav/warp02.wav",
                            "wav/warp01.wav"});
}

void LoadSpell66Art(CSpell& spell) {
    LoadSpellGraphs(
        spell, {"img/Spell_Spell6_Graph0.png", "img/Spell_Spell23_Graph0.png", "img/Spell_Spell9_Graph4.png",
                "img/Spell_Spell57_Graph1.png", "img/Spell_Spell57_Graph2.png"});
    LoadSpellSounds(spell,
                    {"wav/warp02.wav", "wav/warp01.wav", "wav/power04.wav", "wav/バン.wav", "wav/don14.wav"});
}

// Nine images give graphs 0 to 8, so Spell49_Graph11 is graph 5 here, not 11.
void LoadSpell69Art(CSpell& spell) {
    LoadSpellGraphs(
        spell,
        {"img/Spell_Spell69_Graph0.png", "img/Spell_Spell69_Graph1.png", "img/Spell_Spell69_Graph2.png",
         "img/Spell_Spell69_Graph3.png", "img/Spell_Spell3_Graph1.png", "img/Spell_Spell49_Graph11.png",
         "img/Spell_Spell21_Graph0.png", "img/Spell_Spell21_Graph1.png", "img/Spell_Spell9_Graph4.png"});
    LoadSpellSounds(spell, {"wav/tm2_gun002.wav", "wav/バン.wav", "wav/warp02.wav", "wav/crash21.wav",
                            "wav/gun13_a.wav"});
}

void LoadSpell87Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell177_Graph1.png", "img/Spell_Spell10_Graph1.png"});
    LoadSpellSounds(spell, {"wav/風01.wav", "wav/Kestrune-属性-水05.wav"});
}

// Spell34_Graph2 comes before Spell34_Graph0, as graphs 2 and 3; sorting the list by name would
// swap what is drawn.
void LoadSpell88Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell10_Graph1.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell34_Graph2.png", "img/Spell_Spell34_Graph0.png",
                            "img/Spell_Spell10_Graph0.png", "img/Spell_Spell3_Graph3.png"});
    LoadSpellSounds(spell, {"wav/Kestrune-マジカル08.wav", "wav/tm2_gun002.wav", "wav/hit_p09.wav"});
}

void LoadSpell89Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell185_Graph0.png", "img/Spell_Spell185_Graph1.png",
                            "img/Spell_Spell3_Graph3.png"});
    LoadSpellSounds(spell, {"wav/power16.wav", "wav/power32.wav", "wav/00.wav", "wav/Kestrune-属性-水05.wav",
                            "wav/warp02.wav", "wav/power33.wav"});
}

void LoadSpell96Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell22_Graph2.png", "img/Spell_Spell3_Graph13.png",
                            "img/Spell_Spell10_Graph1.png"});
    LoadSpellSounds(spell, {"wav/Kestrune-属性-水10.wav", "wav/風04.wav", "wav/Kestrune-属性-炎02.wav"});
}

void LoadSpell97Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell7_Graph0.png", "img/Spell_Spell46_Graph1.png"});
    LoadSpellSounds(spell, {"wav/tm2_laser000.wav", "wav/01.wav"});
}

// Eight images and five sounds give graphs 0 to 7 and sounds 0 to 4.
void LoadSpell99Art(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell164_Graph0.png", "img/Spell_Spell144_Graph1.png",
                            "img/Spell_Spell56_Graph0.png", "img/Spell_Spell48_Graph0.png",
                            "img/Spell_Spell130_Graph0.png", "img/Spell_Spell9_Graph5.png",
                            "img/Spell_Spell44_Graph1.png", "img/Spell_Spell48_Graph2.png"});
    LoadSpellSounds(spell, {"wav/tm2_power001.wav", "wav/tm2_power000.wav", "wav/warp01.wav", "wav/don06.wav",
                            "wav/hit_p09.wav"});
}

// Leaves out Spell46_Graph1, so skill 46's first image moves to graph 1 while its third stays at
// graph 2.
void LoadSpell111Graphs(CSpell& spell) {
    LoadSpellGraphs(spell, {"img/Spell_Spell111_Graph0.png", "img/Spell_Spell46_Graph0.png",
                            "img/Spell_Spell46_Graph2.png"});
}
