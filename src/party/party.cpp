// The party object: construction, the preview snapshot and the status cards every screen draws.
#include "party/party.h"

#include "app/system.h"
#include "platform/platform.h"

// The system and catalogue pointers stay null until SetSystem and SetEquip are called.
CParty::CParty() {
    for (int k = 0; k < kRosterSize; ++k) {
        chara[k] = new CChara();
        chara[k]->Setup(k);
    }
    snapshot = new CChara();
    // Zero is a real roster index, so a zero-filled formation would put member 0 in every slot.
    for (int i = 0; i < kFormationSize; ++i) formation[i] = kEmptySlot;
}

// The party owns the roster records and the snapshot; the system and the catalogue are only
// borrowed and are not deleted.
CParty::~CParty() {
    for (CChara*& c : chara) {
        delete c;
        c = nullptr;
    }
    delete snapshot;
    snapshot = nullptr;
}

void CParty::LoadResources() {
    imgCardFrame = LoadImageGraph("img/Party_CharaInfoFrame.png", 0);
    imgCardBase1 = LoadImageGraph("img/Party_CharaInfoBase1.png", 0);
    imgCardBase2 = LoadImageGraph("img/Party_CharaInfoBase2.png", 0);
    imgEmptyFace = LoadImageGraph("img/Chara_Empty_LFace.png", 0);
    imgMiniCard = LoadImageGraph("img/Party_SCharaInfoBase.png", 0);
    imgStatusPanel = LoadImageGraph("img/Party_StatusInfoBase2.png", 0);
    // The K glyph has to land in entry 0 and the M glyph in entry 1, because DrawValueRow indexes
    // this array with unit - kUnitK.
    LoadImageGraphGrid("img/Party_CharaInfoUnits.png", 2, 2, 1, 10, 15, imgCardUnits, 0);
}

void CParty::PreparePortraits() const {
    for (int k = 0; k < kRosterSize; ++k) {
        if (joined[k] != 1) continue;
        DecodeGraphAhead(chara[k]->faceLarge);
        DecodeGraphAhead(chara[k]->faceSmall);
        DecodeGraphAhead(chara[k]->standImage);
    }
}

// Copies the whole record, so growth calls on kSnapshotIndex change the preview and leave the
// member alone.
void CParty::TakeSnapshot(int k) {
    if (k < 0 || k >= kRosterSize) return;
    *snapshot = *chara[k];
}

void CParty::DrawCardFrame(int x, int y) {
    SetBlendMode(kBlendMultiply, 0);
    DrawGraphAt(x, y, imgCardBase1, 1);
    // The multiply mode is meant for the first layer only and is switched off before the second is
    // drawn.
    SetBlendMode(kBlendNone, 0);
    DrawGraphAt(x, y - 4, imgCardBase2, 1);
}

namespace {

// Zero and negative values count as one digit. The limit is 64-bit because for a ten-digit value
// it reaches 10^10, past the range of int.
int DigitCount(int v) {
    int n = 1;
    long long limit = 10;
    while (v >= limit && n < 10) {
        ++n;
        limit *= 10;
    }
    return n;
}

// Position i counts from the units: Digit(347, 1) is 34 % 10 = 4. The value must not be negative,
// since the result indexes the figure images.
int Digit(int v, int i) {
    long long p = 1;
    for (int j = 0; j < i; ++j) p *= 10;
    return static_cast<int>((v / p) % 10);
}

// A row holds 13 glyphs on its 8 px pitch inside the card: "999999/999999". A longer row shows
// each value of seven digits or more in thousands ("1096K"), from nine digits in millions
// ("2147M"), so that no value takes more than six glyphs. Values below a million stay whole: a
// member's last few HP always read exactly.
constexpr int kRowGlyphs = 13;
constexpr int kUnitK = 10, kUnitM = 11;  // past the digits 0..9

struct CardValue {
    int shown;  // the number whose digits are drawn
    int unit;   // -1, kUnitK or kUnitM
};

// Values are cut, not rounded: 1999999 shows as 1999K. Millions start at nine digits because
// 100000K would need seven glyphs.
CardValue Compact(int v) {
    if (v < 1000000) return {v, -1};
    if (v < 100000000) return {v / 1000, kUnitK};
    return {v / 1000000, kUnitM};
}

int GlyphCount(const CardValue& v) {
    return DigitCount(v.shown) + (v.unit >= 0 ? 1 : 0);
}

// "current/maximum" right-aligned so that the last glyph stands at right, 8 pixels a glyph.
void DrawValueRow(const CParty& party, int right, int y, int current, int maximum) {
    // A negative value would give negative digits and index outside the figure images.
    if (current < 0) current = 0;
    if (maximum < 0) maximum = 0;
    // The maximum comes first because the row is drawn from right to left.
    CardValue values[2] = {{maximum, -1}, {current, -1}};
    // 12345/1000000 takes 5 + 1 + 7 = 13 glyphs and stays whole; 999999/1000000 takes 14 and
    // becomes 999999/1000K.
    if (GlyphCount(values[0]) + 1 + GlyphCount(values[1]) > kRowGlyphs) {
        values[0] = Compact(maximum);
        values[1] = Compact(current);
    }
    // Counts the glyphs already drawn, across both values and the slash. For 12/345 the 5 stands
    // at right, the slash at right - 24 and the 1 at right - 40.
    int pos = 0;
    for (int side = 0; side < 2; ++side) {
        if (side == 1) DrawGraphAt(right - 8 * pos++, y, party.system->mSlashImage, 1);
        const CardValue& v = values[side];
        // The unit is the rightmost glyph of its value, so it is drawn before the digits.
        if (v.unit >= 0) DrawGraphAt(right - 8 * pos++, y, party.imgCardUnits[v.unit - kUnitK], 1);
        const int n = DigitCount(v.shown);
        for (int i = 0; i < n; ++i, ++pos)
            DrawGraphAt(right - 8 * pos, y, party.system->mFigureImages[Digit(v.shown, i)], 1);
    }
}

}  // namespace

void CParty::DrawCard(int slot, int x, int y) {
    if (slot < 0 || slot >= kFormationSize) return;
    int m = formation[slot];
    // An empty slot's marker is no roster index, so it takes the placeholder branch and never
    // reaches chara.
    bool member = m >= 0 && m < kRosterSize;
    if (member) {
        DrawGraphAt(x + 2, y + 1, chara[m]->faceLarge, 1);
    } else {
        SetBlendMode(kBlendAlpha, 127);
        DrawGraphAt(x + 2, y + 1, imgEmptyFace, 1);
        SetBlendMode(kBlendNone, 0);
    }
    // Drawn after the face so that the frame lies over the portrait's edges.
    DrawGraphAt(x, y, imgCardFrame, 1);
    // The digit and slash images belong to the system object, so without it the card ends at the
    // portrait and frame.
    if (!member || system == nullptr) return;
    const CChara* c = chara[m];
    int tp = c->tp < 0 ? 0 : c->tp;
    DrawGraphAt(x + 94, y + 72, system->mFigureImages[Digit(tp, 0)], 1);
    // Higher digits appear only when the value reaches them, so 7 TP has no leading zeros. This
    // row has a 6 px pitch and room for three digits.
    if (tp >= 10) DrawGraphAt(x + 88, y + 72, system->mFigureImages[Digit(tp, 1)], 1);
    if (tp >= 100) DrawGraphAt(x + 82, y + 72, system->mFigureImages[Digit(tp, 2)], 1);
    DrawValueRow(*this, x + 94, y + 88, c->hp, c->maxHp);
    DrawValueRow(*this, x + 94, y + 102, c->sp, c->maxSp);
}

void CParty::DrawMiniCard(int k, int x, int y) {
    DrawGraphAt(x, y, imgMiniCard, 1);
    // The background is already drawn, so a member who has not joined shows as a blank card.
    if (k < 0 || k >= kRosterSize || joined[k] != 1) return;
    const CChara* c = chara[k];
    unsigned white = MakeColorCode(255, 255, 255);
    DrawGraphAt(x + 6, y + 4, c->faceSmall, 1);
    DrawFormattedText(x + 58, y + 16, white, "Lv %d", c->level);
    DrawFormattedText(x + 58, y + 34, white, "%s", c->name);
}

namespace {

// Each format takes exactly one int, and its position in the table must match the index
// StatusValues fills. The full-width percent sign is ordinary text to the formatter and needs no
// escaping.
struct StatusLine {
    int dx, dy;
    const char* format;
};

// The panel's 20 lines; the resistance columns follow the slant of the panel image.
constexpr StatusLine kStatusLines[20] = {
    {3, -1, "HP %d"},    {121, -1, "SP %d"}, {10, 17, "ATK %d"},  {128, 17, "DEF %d"}, {17, 35, "MAG %d"},
    {135, 35, "MND %d"}, {24, 53, "SPD %d"}, {142, 53, "EVA %d"}, {190, 88, "%d"},     {266, 88, "%d"},
    {195, 108, "%d"},    {271, 108, "%d"},   {200, 128, "%d"},    {276, 128, "%d"},    {52, 88, "%d"},
    {112, 88, "%d"},     {58, 108, "%d"},    {118, 108, "%d"},    {122, 128, "%d"},    {120, 151, "%d％"},
};

// The order is tied to kStatusLines: entries 8 to 13 are the elements, 14 to 18 the ailments and
// 19 the recovery. Moving one side alone would print values under the wrong labels.
void StatusValues(const CChara& c, int out[20]) {
    out[0] = c.maxHp;
    out[1] = c.maxSp;
    out[2] = c.atk;
    out[3] = c.def;
    out[4] = c.mag;
    out[5] = c.mnd;
    out[6] = c.spd;
    out[7] = c.eva;
    for (int i = 0; i < 6; ++i) out[8 + i] = c.elementResist[i];
    for (int i = 0; i < 5; ++i) out[14 + i] = c.ailmentResist[i];
    out[19] = c.recovery;
}

}  // namespace

void CParty::DrawStatus(int k, int x, int y) {
    // The snapshot index is allowed, so the preview can be shown on its own.
    if (k < 0 || k > kSnapshotIndex) return;
    DrawGraphAt(x - 1, y - 1, imgStatusPanel, 1);
    int v[20];
    StatusValues(*Record(k), v);
    unsigned white = MakeColorCode(255, 255, 255);
    for (int i = 0; i < 20; ++i)
        DrawFormattedText(x + kStatusLines[i].dx, y + kStatusLines[i].dy, white, kStatusLines[i].format,
                          v[i]);
}

// TakeSnapshot must have copied the same member earlier, or the colours compare two different
// characters.
void CParty::DrawStatusCompare(int k, int x, int y) {
    if (k < 0 || k >= kRosterSize) return;
    DrawGraphAt(x - 1, y - 1, imgStatusPanel, 1);
    int v[20];
    int w[20];
    StatusValues(*snapshot, v);
    StatusValues(*chara[k], w);
    unsigned white = MakeColorCode(255, 255, 255);
    unsigned up = MakeColorCode(40, 180, 255);
    unsigned down = MakeColorCode(255, 50, 50);
    for (int i = 0; i < 20; ++i) {
        // The number printed is the snapshot's, and the colour tells how it differs from the live
        // record: a previewed 120 against a current 100 uses the up colour, and equal values stay
        // white.
        unsigned colour = v[i] > w[i] ? up : (v[i] < w[i] ? down : white);
        DrawFormattedText(x + kStatusLines[i].dx, y + kStatusLines[i].dy, colour, kStatusLines[i].format,
                          v[i]);
    }
}
