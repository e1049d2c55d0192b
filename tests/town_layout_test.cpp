// What the player sees on the town and camp screens: texts measured with the game's own font fit
// the pictures drawn around them, nothing readable lies half under a box, and a highlight shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../tools/assetgen/asset_table.h"
#include "app/shell/game.h"
#include "dungeon/dungeon_texts.h"
#include "platform/platform.h"
#include "support/party_preset.h"
#include "support/platform_harness.h"
#include "support/picture_bounds.h"
#include "support/town_fixture.h"
#include "town/town.h"

namespace {

struct Rect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // x1, y1 exclusive
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    bool Meets(const Rect& o) const {
        return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    bool Inside(const Rect& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
    Rect Moved(int dx, int dy) const { return {x0 + dx, y0 + dy, x1 + dx, y1 + dy}; }
};

std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "(" << r.x0 << "," << r.y0 << ")-(" << r.x1 << "," << r.y1 << ")";
}

// The ink of one line of text drawn at (0, 0) in the game's default font.
Rect TextInk(const std::string& text) {
    static std::map<std::string, Rect> cache;
    if (auto it = cache.find(text); it != cache.end()) return it->second;
    ApplyLibrarySettings();
    FillScreen(0x808080);  // grey, so that the dark edge of the glyphs counts as ink too
    const uint32_t* before = GetScreenPixels();
    std::vector<uint32_t> blank(before, before + kScreenWidth * kScreenHeight);
    DrawFormattedText(0, 0, 0xFFFFFF, "%s", text.c_str());
    const uint32_t* after = GetScreenPixels();
    Rect r{kScreenWidth, kScreenHeight, 0, 0};
    for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) {
            const size_t i = static_cast<size_t>(y) * kScreenWidth + x;
            if (after[i] == blank[i]) continue;
            r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x + 1), std::max(r.y1, y + 1)};
        }
    }
    if (r.Empty()) r = {};
    cache[text] = r;
    return r;
}

// The rectangle of a picture's visible pixels.
Rect PictureInk(int graph) {
    int width = 0, height = 0, pitch = 0;
    const uint32_t* pixels = GetGraphPixels(graph, &width, &height, &pitch);
    if (pixels == nullptr) return {};
    Rect r{width, height, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if ((pixels[static_cast<size_t>(y) * pitch + x] >> 24) == 0) continue;
            r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x + 1), std::max(r.y1, y + 1)};
        }
    return r.Empty() ? Rect{} : r;
}

// One drawing call of a frame: a text with its ink, or a picture with its whole rectangle.
struct Drawn {
    bool text = false;
    std::string what;  // the text, or empty
    int graph = -1;
    int x = 0, y = 0;
    Rect rect;
};

std::vector<Drawn> CaptureFrame(const std::function<void()>& draw) {
    ClearRecordedCalls();
    draw();
    const std::vector<RecordedCall> calls = GetRecordedCalls();
    ClearRecordedCalls();
    std::vector<Drawn> frame;
    for (const RecordedCall& c : calls) {
        const int x = static_cast<int>(c.args.size() > 0 ? c.args[0] : 0);
        const int y = static_cast<int>(c.args.size() > 1 ? c.args[1] : 0);
        if (c.op == "DrawFormattedText") {
            frame.push_back(
                {.text = true, .what = c.text, .x = x, .y = y, .rect = TextInk(c.text).Moved(x, y)});
        } else if (c.op == "DrawGraphAt" || c.op == "DrawGraphMirrored") {
            const int graph = static_cast<int>(c.args[2]);
            frame.push_back(
                {.what = "", .graph = graph, .x = x, .y = y, .rect = PictureInk(graph).Moved(x, y)});
        }
    }
    ClearRecordedCalls();
    return frame;
}

std::vector<Drawn> Texts(const std::vector<Drawn>& frame) {
    std::vector<Drawn> out;
    std::copy_if(frame.begin(), frame.end(), std::back_inserter(out), [](const Drawn& d) { return d.text; });
    return out;
}

int Width(int graph) {
    int w = 0, h = 0;
    QueryGraphSize(graph, &w, &h);
    return w;
}

class LayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The screens' real pictures: the scratch game directory borrows the generated ones.
        for (const char* folder : {"img", "img2"}) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
            std::filesystem::create_directory_symlink(std::filesystem::path(GAME_DATA_DIR) / folder, folder,
                                                      ec);
        }
        *w.system = CSystem();
        w.system->fadeMode = kFadeNone;
        w.town->LoadResources();
        w.party->LoadResources();
        for (int k : {0, 1, 2, 3, 4}) w.Join(k);
        std::fill(w.party->formation, w.party->formation + 12, 255);
        for (int i = 0; i < 5; ++i) w.party->formation[i] = i;
    }
    void OpenMenu(MenuContext context, MenuScreen screen) {
        w.menu->SetActive(1);
        w.menu->context = static_cast<int>(context);
        w.menu->screen = static_cast<int>(screen);
    }
    TownWorld w;
};

// The rest and back-to-town questions and their answers stand left of the reserve cards (the
// leftmost card column starts at x 184).
TEST_F(LayoutTest, CampQuestionsStayLeftOfTheReserveCards) {
    struct Case {
        MenuScreen screen;
        int step;
        int choice;
    };
    const Case cases[] = {{MenuScreen::rest, 0, 0},
                          {MenuScreen::rest, 0, 1},
                          {MenuScreen::back, 0, 1},
                          {MenuScreen::back, 1, 0},
                          {MenuScreen::back, 1, 1}};
    for (const Case& c : cases) {
        OpenMenu(MenuContext::dungeon, c.screen);
        w.dungeon->floor = 3;
        w.menu->restStep = 0;
        w.menu->restChoice = c.choice;
        w.menu->backStep = c.step;
        w.menu->backChoice = c.choice;
        for (const Drawn& d : CaptureFrame([&] { w.menu->Draw(); })) {
            if (d.y < 270 || d.y > 330) continue;  // the question block
            if (!d.text && d.graph != w.system->llChoicesImage) continue;
            EXPECT_LE(d.rect.x1, CardX(4)) << (d.text ? d.what : "a choice box") << " at " << d.rect;
        }
    }
}

// On the equipment screen the three slot boxes lie over the menu header: every header text they
// touch is hidden whole, on every floor and in the town.
TEST_F(LayoutTest, EquipmentSlotBoxesHideTheHeaderWhole) {
    const int box = w.system->lllChoicesImage;
    for (int floor = 0; floor <= kFloorCaptionCount; ++floor) {
        OpenMenu(floor == 0 ? MenuContext::town : MenuContext::dungeon, MenuScreen::equipment);
        w.dungeon->floor = floor;
        w.party->skillPoints = 2000000000;  // the cap
        w.party->playSeconds = 99 * 3600 + 59 * 60 + 59;
        w.menu->equipStep = 1;
        const std::vector<Drawn> frame = CaptureFrame([&] { w.menu->Draw(); });
        std::vector<Rect> slots;
        Rect boxes{kScreenWidth, kScreenHeight, 0, 0};
        for (const Drawn& d : frame) {
            if (d.graph != box || d.y > 84) continue;
            slots.push_back(d.rect);
            boxes = {std::min(boxes.x0, d.rect.x0), std::min(boxes.y0, d.rect.y0),
                     std::max(boxes.x1, d.rect.x1), std::max(boxes.y1, d.rect.y1)};
        }
        ASSERT_GE(slots.size(), 3u);  // the chosen slot is drawn twice
        // Covered row by row: no seam between two boxes lets a line of a text through.
        auto covered = [&](const Rect& r) {
            for (int y = r.y0; y < r.y1; ++y) {
                const bool row = std::any_of(slots.begin(), slots.end(), [&](const Rect& s) {
                    return y >= s.y0 && y < s.y1 && r.x0 >= s.x0 && r.x1 <= s.x1;
                });
                if (!row) return false;
            }
            return true;
        };
        for (const Drawn& d : Texts(frame)) {
            if (d.y > 84 || d.x < boxes.x0 || !d.rect.Meets(boxes)) continue;
            if (d.x >= 260 && d.x < 300) continue;  // the slots' own item names
            EXPECT_TRUE(covered(d.rect)) << "floor " << floor << ": \"" << d.what << "\" at " << d.rect
                                         << " shows beside or between the slot boxes " << boxes;
        }
    }
}

// On the status detail the fifteen skill-line boxes stand over the menu header, and they are only
// partly opaque: a header text they touch is left out whole, one they do not touch stays as on the
// list screen. On every floor and in the town, at the smallest and the largest values.
TEST_F(LayoutTest, StatusSkillLineBoxesHideTheHeaderWhole) {
    const int box = w.system->lChoicesImage;
    struct Values {
        int skillPoints;
        int playSeconds;
    };
    const Values values[] = {{0, 0}, {2000000000, 99 * 3600 + 59 * 60 + 59}};
    auto header = [&](const std::vector<Drawn>& frame) {
        std::vector<Drawn> texts;
        for (const Drawn& d : Texts(frame))
            if (d.y <= 68 && d.x >= 320) texts.push_back(d);  // the place, the points and the time
        return texts;
    };
    for (int floor = 0; floor <= kFloorCaptionCount; ++floor) {
        for (const Values& v : values) {
            OpenMenu(floor == 0 ? MenuContext::town : MenuContext::dungeon, MenuScreen::list);
            w.dungeon->floor = floor;
            w.party->skillPoints = v.skillPoints;
            w.party->playSeconds = v.playSeconds;
            const std::vector<Drawn> list = header(CaptureFrame([&] { w.menu->Draw(); }));
            ASSERT_GE(list.size(), 3u);
            OpenMenu(floor == 0 ? MenuContext::town : MenuContext::dungeon, MenuScreen::status);
            w.menu->statusStep = 1;
            const std::vector<Drawn> frame = CaptureFrame([&] { w.menu->Draw(); });
            std::vector<Rect> boxes;
            for (const Drawn& d : frame)
                if (d.graph == box && d.x == 512) boxes.push_back(d.rect);
            ASSERT_EQ(boxes.size(), 15u);
            auto touched = [&](const Rect& r) {
                return std::any_of(boxes.begin(), boxes.end(), [&](const Rect& b) { return b.Meets(r); });
            };
            const std::vector<Drawn> shown = header(frame);
            for (const Drawn& d : list) {
                const bool kept = std::any_of(shown.begin(), shown.end(),
                                              [&](const Drawn& s) { return s.what == d.what && s.x == d.x; });
                EXPECT_EQ(kept, !touched(d.rect))
                    << "floor " << floor << ": \"" << d.what << "\" at " << d.rect
                    << (kept ? " shows through the skill-line boxes" : " is hidden though no box touches it");
            }
        }
    }
}

// The texts of a frame that stay in sight: those that the plates and boxes drawn after them do
// not cover whole, row by row. A text they cover in part is reported: it would show cut.
// Texts dimmed under a later full-screen overlay are background there, and may be cut by the
// dialog laid over them.
std::vector<Drawn> VisibleTexts(const std::vector<Drawn>& frame, const std::vector<int>& opaque,
                                int overlay) {
    size_t lastOverlay = 0;
    for (size_t i = 0; i < frame.size(); ++i) lastOverlay = frame[i].graph == overlay ? i : lastOverlay;
    std::vector<Drawn> out;
    for (size_t i = 0; i < frame.size(); ++i) {
        if (!frame[i].text || frame[i].rect.Empty()) continue;
        const Rect& t = frame[i].rect;
        int rowsCovered = 0;
        bool touched = false;
        for (int y = t.y0; y < t.y1; ++y) {
            bool row = false;
            for (size_t j = i + 1; j < frame.size(); ++j) {
                if (std::find(opaque.begin(), opaque.end(), frame[j].graph) == opaque.end()) continue;
                const Rect& b = frame[j].rect;
                touched = touched || b.Meets(t);
                row = row || (y >= b.y0 && y < b.y1 && t.x0 >= b.x0 && t.x1 <= b.x1);
            }
            rowsCovered += row ? 1 : 0;
        }
        if (rowsCovered == t.y1 - t.y0) continue;
        EXPECT_FALSE(touched && i > lastOverlay)
            << "\"" << frame[i].what << "\" at " << t << " lies half under a box";
        out.push_back(frame[i]);
    }
    return out;
}

// Over the sell list, no text in sight runs into another (the house menu stays drawn under the
// dimming, and the plates and boxes are opaque).
TEST_F(LayoutTest, SellScreenTextsDoNotOverlap) {
    w.town->place = TownPlace::records;
    const std::vector<int> opaque = {w.town->loadImage2, w.system->choicesImage, w.system->llChoicesImage,
                                     w.system->lllChoicesImage};
    for (int phase : {10, 11, 12}) {
        w.town->housePhase = phase;
        const std::vector<Drawn> texts =
            VisibleTexts(CaptureFrame([&] { w.town->Draw(); }), opaque, w.system->blackScreenImage);
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].rect.Meets(texts[j].rect))
                    << "phase " << phase << ": \"" << texts[i].what << "\" " << texts[i].rect << " and \""
                    << texts[j].what << "\" " << texts[j].rect;
    }
}

// The slot button is the title plate of the sell screen and the slot buttons of the save and load
// screens: the texts those screens write on it keep clear of its emblem.
TEST_F(LayoutTest, TextsOnTheSlotButtonKeepClearOfItsEmblem) {
    w.town->place = TownPlace::records;
    const Rect emblem{assetgen::kSlotButtonEmblem.x, assetgen::kSlotButtonEmblem.y,
                      assetgen::kSlotButtonEmblem.x + assetgen::kSlotButtonEmblem.w,
                      assetgen::kSlotButtonEmblem.y + assetgen::kSlotButtonEmblem.h};
    int checked = 0;
    for (int phase : {1, 4, 10}) {
        w.town->housePhase = phase;
        const std::vector<Drawn> frame = CaptureFrame([&] { w.town->Draw(); });
        for (const Drawn& button : frame) {
            if (button.graph != w.town->loadImage2) continue;
            for (const Drawn& d : Texts(frame)) {
                if (!d.rect.Meets(button.rect)) continue;
                ++checked;
                EXPECT_FALSE(d.rect.Meets(emblem.Moved(button.x, button.y)))
                    << "phase " << phase << ": \"" << d.what << "\" at " << d.rect;
            }
        }
    }
    EXPECT_GE(checked, 4);
}

// The hub's bubble ends above the member cards, and its two prompt lines sit inside it.
TEST_F(LayoutTest, HubBubbleClearsTheCardsAndHoldsItsPrompt) {
    w.town->place = TownPlace::hub;
    const std::vector<Drawn> frame = CaptureFrame([&] { w.town->Draw(); });
    const auto bubble = std::find_if(frame.begin(), frame.end(),
                                     [&](const Drawn& d) { return d.graph == w.town->bubbleImage; });
    ASSERT_NE(bubble, frame.end());
    EXPECT_LE(bubble->rect.y1, CardY(0)) << bubble->rect;
    int inside = 0;
    for (const Drawn& d : Texts(frame)) {
        if (d.rect.Meets(bubble->rect) && d.rect.Inside(bubble->rect)) ++inside;
    }
    EXPECT_EQ(inside, 2);
}

// A highlight is the box drawn again over itself in additive blend; even the faintest one in use
// (the Well Gate's list, parameter 120 to 127) must lift the box visibly.
TEST_F(LayoutTest, ChoiceBoxHighlightsShow) {
    const int boxes[] = {w.system->choicesImage, w.system->lChoicesImage, w.system->llChoicesImage,
                         w.system->lllChoicesImage};
    for (int graph : boxes) {
        for (int parameter : {120, 127}) {
            auto meanLight = [&](bool highlighted) {
                FillScreen(0x101820);
                DrawGraphAt(0, 0, graph, 1);
                if (highlighted) {
                    SetBlendMode(kBlendAdd, parameter);
                    DrawGraphAt(0, 0, graph, 1);
                    SetBlendMode(kBlendNone, 0);
                }
                long sum = 0;
                const int width = std::min(Width(graph), kScreenWidth);
                for (int y = 4; y < 18; ++y)
                    for (int x = 4; x < width - 4; ++x) {
                        const uint32_t p = GetScreenPixel(x, y);
                        sum += ((p >> 16) & 255) + ((p >> 8) & 255) + (p & 255);
                    }
                return static_cast<double>(sum) / (3.0 * 14 * (width - 8));
            };
            const double plain = meanLight(false), lit = meanLight(true);
            EXPECT_GE(lit - plain, 36.0)
                << "box " << Width(graph) << " px, add " << parameter << ": " << plain << " -> " << lit;
        }
    }
    ClearRecordedCalls();
}

// Boxes hide what lies under them: every pixel is opaque but the rounded corners.
TEST_F(LayoutTest, ChoiceBoxesAreOpaque) {
    for (int graph : {w.system->choicesImage, w.system->lChoicesImage, w.system->llChoicesImage,
                      w.system->lllChoicesImage}) {
        int width = 0, height = 0, pitch = 0;
        const uint32_t* pixels = GetGraphPixels(graph, &width, &height, &pitch);
        ASSERT_NE(pixels, nullptr);
        int seeThrough = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 3; x < width - 3; ++x) seeThrough += (pixels[y * pitch + x] >> 24) != 255;
        EXPECT_EQ(seeThrough, 0) << "box " << width << " x " << height;
    }
}

// A text written on a box ends inside it, short of the box's arrow at its right end.
void ExpectTextsFitTheirBoxes(const std::vector<Drawn>& frame, const std::vector<int>& boxes,
                              const std::string& screen) {
    constexpr int kArrow = 10;
    for (size_t i = 0; i < frame.size(); ++i) {
        if (!frame[i].text || frame[i].rect.Empty()) continue;
        const Drawn& t = frame[i];
        for (size_t j = i; j-- > 0;) {
            const Drawn& b = frame[j];
            if (std::find(boxes.begin(), boxes.end(), b.graph) == boxes.end()) continue;
            if (t.x < b.rect.x0 || t.x >= b.rect.x1 || t.y < b.rect.y0 || t.y >= b.rect.y1) continue;
            EXPECT_LE(t.rect.x1, std::min(b.rect.x1 - kArrow, kScreenWidth))
                << screen << ": \"" << t.what << "\" at " << t.rect << " runs out of its box " << b.rect;
            break;
        }
    }
}

TEST_F(LayoutTest, TextsOnChoiceBoxesFitThem) {
    const std::vector<int> boxes = {w.system->choicesImage, w.system->lChoicesImage, w.system->llChoicesImage,
                                    w.system->lllChoicesImage};
    // The Well Gate with every start point open.
    for (const DungeonStartPoint& p : kStartPoints) w.events->eventState[p.unlockEvent] = 2;
    w.town->place = TownPlace::dungeonEntry;
    ExpectTextsFitTheirBoxes(CaptureFrame([&] { w.town->Draw(); }), boxes, "Well Gate");
    // The records house: its menu, the music set, and the sell screen with large numbers.
    w.town->place = TownPlace::records;
    w.party->skillPoints = 2000000000;
    w.town->sellCount = 254;
    w.town->sellPrice = 999999999;
    for (int phase : {0, 7, 11, 12}) {
        w.town->housePhase = phase;
        ExpectTextsFitTheirBoxes(CaptureFrame([&] { w.town->Draw(); }), boxes,
                                 "records " + std::to_string(phase));
    }
    // The level-up, skill-up and party-change places in each of their steps.
    w.town->housePhase = 0;
    for (TownPlace place : {TownPlace::levelUp, TownPlace::skillUp, TownPlace::partyChange}) {
        w.town->place = place;
        for (int phase = 0; phase <= 4; ++phase) {
            w.town->levelUpPhase = w.town->skillUpPhase = w.town->partyPhase = phase;
            ExpectTextsFitTheirBoxes(
                CaptureFrame([&] { w.town->Draw(); }), boxes,
                "place " + std::to_string(static_cast<int>(place)) + " step " + std::to_string(phase));
        }
        w.town->levelUpPhase = w.town->skillUpPhase = w.town->partyPhase = 0;
    }
    // The camp menu's list, and the rest and back questions.
    OpenMenu(MenuContext::dungeon, MenuScreen::list);
    w.dungeon->floor = 3;
    for (int cursor = 0; cursor < 5; ++cursor) {
        w.menu->cursor = cursor;
        ExpectTextsFitTheirBoxes(CaptureFrame([&] { w.menu->Draw(); }), boxes, "camp list");
    }
    for (MenuScreen screen : {MenuScreen::rest, MenuScreen::back}) {
        OpenMenu(MenuContext::dungeon, screen);
        for (int step : {0, 1}) {
            w.menu->restStep = 0;
            w.menu->backStep = step;
            ExpectTextsFitTheirBoxes(CaptureFrame([&] { w.menu->Draw(); }), boxes, "camp question");
        }
    }
    // The party-leave message of every roster member.
    OpenMenu(MenuContext::dungeon, MenuScreen::rest);
    w.menu->restStep = 2;
    w.menu->leavePhase = 1;
    w.menu->leaveFrame = 8;
    w.menu->leaveSlot = 0;
    for (int k = 0; k < 40; ++k) {
        w.party->joined[k] = 1;
        w.party->formation[0] = k;
        ExpectTextsFitTheirBoxes(CaptureFrame([&] { w.menu->Draw(); }), boxes,
                                 "leave of " + std::to_string(k));
    }
}

// The header's skill points are not the members' SP: the label never reads as SP.
TEST_F(LayoutTest, SkillPointsAreNotCalledSp) {
    OpenMenu(MenuContext::town, MenuScreen::list);
    int found = 0;
    for (const Drawn& d : Texts(CaptureFrame([&] { w.menu->Draw(); }))) {
        if (d.x != 450 || d.y != 52) continue;
        ++found;
        EXPECT_EQ(d.what.find("SP"), std::string::npos) << d.what;
    }
    EXPECT_EQ(found, 1);
}

}  // namespace

namespace {

// The camp status detail: the status panel's lines (the recovery value last, at (160, 235)) stay in
// sight beside the skill boxes drawn after them, and no two texts in sight run into each other,
// for every roster member's skill names.
TEST_F(LayoutTest, CampStatusKeepsThePanelLinesInSight) {
    OpenMenu(MenuContext::dungeon, MenuScreen::status);
    w.dungeon->floor = 3;
    w.menu->statusStep = 1;
    w.menu->statusSlot = 0;
    for (int k = 0; k < 40; ++k) {
        w.party->joined[k] = 1;
        w.party->formation[0] = k;
        std::vector<Drawn> frame = CaptureFrame([&] { w.menu->Draw(); });
        const std::vector<int> opaque = {w.system->lllChoicesImage, w.system->lChoicesImage,
                                         w.system->messageBoxImage, w.menu->skillBoxBody,
                                         w.menu->skillBoxEnd};
        // The header and the skill lines on the right are another matter.
        std::erase_if(frame, [](const Drawn& d) { return d.x >= 400; });
        const std::vector<Drawn> texts = VisibleTexts(frame, opaque, -1);
        const bool recovery =
            std::any_of(texts.begin(), texts.end(), [](const Drawn& d) { return d.x == 160 && d.y == 235; });
        EXPECT_TRUE(recovery) << "member " << k << ": the recovery value is hidden";
        // Skill names end before the recovery value (the longest runs over the box's arrow end).
        for (const Drawn& d : texts) {
            if (d.x == 40 && d.y >= 236) {
                EXPECT_LE(d.rect.x1, 160) << "\"" << d.what << "\" runs into the panel's last line";
            }
        }
        for (size_t i = 0; i < texts.size(); ++i)
            for (size_t j = i + 1; j < texts.size(); ++j)
                EXPECT_FALSE(texts[i].rect.Meets(texts[j].rect))
                    << "member " << k << ": \"" << texts[i].what << "\" " << texts[i].rect << " and \""
                    << texts[j].what << "\" " << texts[j].rect;
    }
}

}  // namespace

namespace {

// Light, nearly opaque picture pixels: a baked label or a border line, not a panel's dark fill.
bool LightPixel(uint32_t p) {
    const int a = p >> 24, r = (p >> 16) & 255, g = (p >> 8) & 255, b = p & 255;
    return a >= 128 && (r * 299 + g * 587 + b * 114) / 1000 >= 140;
}

// The status and comparison panels at the largest values, wherever a screen draws them: every
// line stands on the panel and on screen, clear of the panel's labels and border and of the other
// lines.
TEST_F(LayoutTest, StatusPanelsReadAtTheLargestValues) {
    SetLargestValues(*w.party->chara[0]);
    const std::pair<int, int> places[] = {{134, 6}, {326, 194}, {330, 220}, {40, 84}, {4, 224}};
    int width = 0, height = 0, pitch = 0;
    const uint32_t* panel = GetGraphPixels(w.party->imgStatusPanel, &width, &height, &pitch);
    ASSERT_NE(panel, nullptr);
    for (const auto& [x, y] : places) {
        for (bool compare : {false, true}) {
            w.party->TakeSnapshot(0);
            w.party->snapshot->atk -= 1;  // one line coloured
            const std::vector<Drawn> texts = Texts(CaptureFrame([&, x = x, y = y] {
                if (compare) {
                    w.party->DrawStatusCompare(0, x, y);
                } else {
                    w.party->DrawStatus(0, x, y);
                }
            }));
            ASSERT_EQ(texts.size(), 20u);
            for (size_t i = 0; i < texts.size(); ++i) {
                const Rect& r = texts[i].rect;
                const std::string where = "\"" + texts[i].what + "\" at " + std::to_string(x) + "," +
                                          std::to_string(y) + (compare ? " (comparison)" : "");
                EXPECT_TRUE(r.x0 >= 0 && r.x1 <= kScreenWidth && r.y0 >= 0 && r.y1 <= kScreenHeight)
                    << where << " leaves the screen";
                int off = 0, light = 0;
                for (int sy = r.y0; sy < r.y1; ++sy)
                    for (int sx = r.x0; sx < r.x1; ++sx) {
                        const int px = sx - (x - 1), py = sy - (y - 1);
                        const uint32_t p = px >= 0 && py >= 0 && px < width && py < height
                                               ? panel[static_cast<size_t>(py) * pitch + px]
                                               : 0;
                        off += (p >> 24) < 200 ? 1 : 0;
                        light += LightPixel(p) ? 1 : 0;
                    }
                EXPECT_EQ(off, 0) << where << " runs off the panel";
                EXPECT_EQ(light, 0) << where << " lies over a label or the border";
                for (size_t j = i + 1; j < texts.size(); ++j)
                    EXPECT_FALSE(r.Meets(texts[j].rect)) << where << " meets \"" << texts[j].what << "\"";
            }
        }
    }
}

// The name plate baked into a standing portrait: from the plate's corner, as far right as its
// middle row stays opaque.
Rect NamePlate(int stand, int x, int y) {
    const assetgen::PictureBox& plate = assetgen::kStandNamePlate;
    int width = 0, height = 0, pitch = 0;
    const uint32_t* pixels = GetGraphPixels(stand, &width, &height, &pitch);
    const int row = plate.y + plate.h / 2;
    if (pixels == nullptr || !PointOnPicture(plate.x, row, width, height)) return {};
    int right = plate.x;
    while (right < width && (pixels[static_cast<size_t>(row) * pitch + right] >> 24) >= 128) ++right;
    return Rect{plate.x, plate.y, right, plate.y + plate.h}.Moved(x, y);
}

// Whether a drawn picture has a visible pixel inside r (its box alone says too much of a slanted or
// stepped shape).
bool PictureCovers(const Drawn& d, const Rect& r) {
    if (!d.rect.Meets(r)) return false;
    int width = 0, height = 0, pitch = 0;
    const uint32_t* pixels = GetGraphPixels(d.graph, &width, &height, &pitch);
    for (int y = std::max(r.y0, d.y); pixels != nullptr && y < std::min(r.y1, d.y + height); ++y)
        for (int x = std::max(r.x0, d.x); x < std::min(r.x1, d.x + width); ++x)
            if ((pixels[static_cast<size_t>(y - d.y) * pitch + (x - d.x)] >> 24) != 0) return true;
    return false;
}

// Wherever a screen shows a member's standing portrait with the member's details, nothing drawn
// after the portrait lies over its name plate: the shrine's panels, the library's lists, the camp
// status and equipment screens, at the largest values.
TEST_F(LayoutTest, NothingCoversTheStandingPortraitsNamePlate) {
    w.party->chara[0]->Setup(0);  // the portraits, from the generated pictures
    SetLargestValues(*w.party->chara[0]);
    w.party->skillPoints = 2000000000;
    w.party->playSeconds = 99 * 3600 + 59 * 60 + 59;
    const int stand = w.party->chara[0]->standImage;
    struct Screen {
        std::string name;
        std::function<void()> draw;
    };
    std::vector<Screen> screens;
    for (int phase : {1, 2, 3, 4})
        screens.push_back({"shrine step " + std::to_string(phase), [this, phase] {
                               w.town->place = TownPlace::levelUp;
                               w.town->levelUpPhase = phase;
                               w.town->Draw();
                           }});
    for (int phase : {1, 2, 3})
        screens.push_back({"library step " + std::to_string(phase), [this, phase] {
                               w.town->place = TownPlace::skillUp;
                               w.town->skillUpPhase = phase;
                               w.town->Draw();
                           }});
    for (MenuContext context : {MenuContext::town, MenuContext::dungeon}) {
        screens.push_back({"camp status", [this, context] {
                               OpenMenu(context, MenuScreen::status);
                               w.dungeon->floor = 16;
                               w.menu->statusStep = 1;
                               w.menu->Draw();
                           }});
        for (int step : {1, 2})
            screens.push_back({"equipment step " + std::to_string(step), [this, context, step] {
                                   OpenMenu(context, MenuScreen::equipment);
                                   w.dungeon->floor = 16;
                                   w.menu->equipStep = step;
                                   w.menu->Draw();
                               }});
    }
    for (const Screen& s : screens) {
        const std::vector<Drawn> frame = CaptureFrame(s.draw);
        const auto portrait =
            std::find_if(frame.begin(), frame.end(), [&](const Drawn& d) { return d.graph == stand; });
        ASSERT_NE(portrait, frame.end()) << s.name;
        const Rect plate = NamePlate(stand, portrait->x, portrait->y);
        ASSERT_GT(plate.x1 - plate.x0, 40) << s.name;
        for (auto d = portrait + 1; d != frame.end(); ++d)
            EXPECT_FALSE(d->text ? d->rect.Meets(plate) : PictureCovers(*d, plate))
                << s.name << ": " << (d->text ? "\"" + d->what + "\"" : "a picture") << " at " << d->rect
                << " lies over the name plate " << plate;
    }
}

}  // namespace

namespace {

// In a member's detail the skill-line boxes, only partly opaque, lie over none of the header's
// lines either: on every floor and in the town.
TEST_F(LayoutTest, StatusSkillLineBoxesLieOverNoHeaderLine) {
    const int box = w.system->lChoicesImage;
    for (int floor = 0; floor <= kFloorCaptionCount; ++floor) {
        OpenMenu(floor == 0 ? MenuContext::town : MenuContext::dungeon, MenuScreen::status);
        w.dungeon->floor = floor;
        w.menu->statusStep = 1;
        ClearRecordedCalls();
        w.menu->Draw();
        const std::vector<RecordedCall> lines = RecordedCallsOf("DrawLineSegment");
        const std::vector<Drawn> frame = CaptureFrame([&] { w.menu->Draw(); });
        ASSERT_EQ(lines.size(), 2u);
        for (const Drawn& d : frame) {
            if (d.graph != box) continue;
            for (const RecordedCall& l : lines) {
                const Rect line{static_cast<int>(std::min(l.args[0], l.args[2])), static_cast<int>(l.args[1]),
                                static_cast<int>(std::max(l.args[0], l.args[2])),
                                static_cast<int>(l.args[3]) + 1};
                EXPECT_FALSE(line.Meets(d.rect)) << "floor " << floor << ": the header line at y " << line.y0
                                                 << " runs under the box at " << d.rect;
            }
        }
    }
}

}  // namespace

namespace {

// The tavern writes each of its three commands over two lines in the place of two boxes: the
// command reads as one, with no edge or seam across it between its lines, and each command still
// lights up as a whole when chosen.
TEST_F(LayoutTest, TavernCommandsReadAsOneEach) {
    w.town->place = TownPlace::partyChange;
    for (int cursor : {0, -1, -2, -3}) {
        w.town->partyPhase = 0;
        w.town->formationCursor = cursor;
        const std::vector<Drawn> texts = Texts(CaptureFrame([&] { w.town->Draw(); }));
        FillScreen(0);
        w.town->Draw();
        ClearRecordedCalls();
        int commands = 0;
        for (const Drawn& first : texts) {
            if (first.x != 6) continue;
            const auto second = std::find_if(texts.begin(), texts.end(),
                                             [&](const Drawn& d) { return d.x == 6 && d.y == first.y + 22; });
            if (second == texts.end()) continue;
            ++commands;
            auto light = [](int x, int y) {
                const uint32_t p = GetScreenPixel(x, y);
                return (((p >> 16) & 255) * 299 + ((p >> 8) & 255) * 587 + (p & 255) * 114) / 1000;
            };
            // Row by row between the two lines, left of the text's end: the box changes gently.
            auto rowLight = [&](int y) {
                int sum = 0;
                for (int x = 2; x < 100; ++x) sum += light(x, y);
                return sum / 98;
            };
            for (int y = first.rect.y1 + 1; y < second->rect.y0; ++y) {
                EXPECT_LE(std::abs(rowLight(y) - rowLight(y - 1)), 12)
                    << "cursor " << cursor << ": an edge crosses the command \"" << first.what << " "
                    << second->what << "\" at y " << y;
            }
        }
        EXPECT_EQ(commands, 3) << "cursor " << cursor;
    }
}

// The tavern keeper's bubble ends above the top row of reserve cards and holds the three lines.
TEST_F(LayoutTest, TavernBubbleClearsTheReserveCards) {
    w.town->place = TownPlace::partyChange;
    for (int phase : {0, 3, 4}) {
        w.town->partyPhase = phase;
        w.town->formationCursor = phase == 4 ? -1 : 0;
        const std::vector<Drawn> frame = CaptureFrame([&] { w.town->Draw(); });
        const auto bubble = std::find_if(frame.begin(), frame.end(), [&](const Drawn& d) {
            return d.graph == w.town->mansionBubbleImage;
        });
        ASSERT_NE(bubble, frame.end());
        EXPECT_LE(bubble->rect.y1, CardY(8)) << "phase " << phase << ": " << bubble->rect;
        int inside = 0;
        for (const Drawn& d : Texts(frame)) inside += d.x == 224 && d.rect.Inside(bubble->rect) ? 1 : 0;
        EXPECT_EQ(inside, 3) << "phase " << phase;
    }
}

}  // namespace

namespace {

// Under the sell screen nothing of the house menu stays in sight in scraps between the screen's
// own boxes (the load entry beside the page number): each box and label of the menu is hidden
// whole.
TEST_F(LayoutTest, SellScreenLeavesNoScrapOfTheHouseMenu) {
    w.town->place = TownPlace::records;
    const std::vector<int> opaque = {w.town->loadImage2, w.system->choicesImage, w.system->llChoicesImage,
                                     w.system->lllChoicesImage, w.system->messageBoxImage};
    for (int phase : {10, 11, 12}) {
        w.town->housePhase = phase;
        const std::vector<Drawn> frame = CaptureFrame([&] { w.town->Draw(); });
        const auto overlay = std::find_if(frame.begin(), frame.end(), [&](const Drawn& d) {
            return d.graph == w.system->blackScreenImage;
        });
        ASSERT_NE(overlay, frame.end());
        for (auto d = frame.begin(); d != overlay; ++d) {
            const bool menu = d->graph == w.system->llChoicesImage || (d->text && d->x == 454);
            if (!menu || d->rect.Empty()) continue;
            int covered = 0;
            for (int y = d->rect.y0; y < d->rect.y1; ++y) {
                bool row = false;
                for (auto b = overlay + 1; b != frame.end() && !row; ++b) {
                    if (b->text || std::find(opaque.begin(), opaque.end(), b->graph) == opaque.end())
                        continue;
                    row = y >= b->rect.y0 && y < b->rect.y1 && d->rect.x0 >= b->rect.x0 &&
                          d->rect.x1 <= b->rect.x1;
                }
                covered += row ? 1 : 0;
            }
            EXPECT_EQ(covered, d->rect.y1 - d->rect.y0)
                << "phase " << phase << ": " << (d->text ? "\"" + d->what + "\"" : "a menu box") << " at "
                << d->rect << " shows in part under the sell screen";
        }
    }
}

}  // namespace

namespace {

// The town's places and the camp screens with the party at its largest values: every text written
// on a box ends inside it, and every text stays on screen.
TEST_F(LayoutTest, ScreensReadAtTheLargestValues) {
    for (int k = 0; k < 5; ++k) SetLargestValues(*w.party->chara[k]);
    w.party->skillPoints = 2000000000;
    w.party->playSeconds = 99 * 3600 + 59 * 60 + 59;
    const std::vector<int> boxes = {w.system->choicesImage, w.system->lChoicesImage, w.system->llChoicesImage,
                                    w.system->lllChoicesImage};
    auto check = [&](const std::string& screen, const std::function<void()>& draw) {
        const std::vector<Drawn> frame = CaptureFrame(draw);
        ExpectTextsFitTheirBoxes(frame, boxes, screen);
        for (const Drawn& d : Texts(frame))
            EXPECT_TRUE(d.rect.x0 >= 0 && d.rect.x1 <= kScreenWidth && d.rect.y1 <= kScreenHeight)
                << screen << ": \"" << d.what << "\" at " << d.rect << " leaves the screen";
    };
    // The shrine with the most levels a purse can buy at once, and their bonus points placed.
    w.town->place = TownPlace::levelUp;
    w.town->levelUpCount = 1300;
    w.town->levelUpCost = 2147483647;
    for (int i = 0; i <= 100; ++i) w.system->work[i] = 1300;
    for (int phase = 0; phase <= 4; ++phase) {
        w.town->levelUpPhase = phase;
        check("shrine step " + std::to_string(phase), [&] { w.town->Draw(); });
    }
    w.town->place = TownPlace::skillUp;
    for (int phase = 0; phase <= 3; ++phase) {
        w.town->skillUpPhase = phase;
        for (int line = 0; line < 15; ++line) {
            w.town->skillLineCursor = line;
            check("library step " + std::to_string(phase), [&] { w.town->Draw(); });
        }
    }
    w.town->place = TownPlace::partyChange;
    for (int phase = 0; phase <= 4; ++phase) {
        w.town->partyPhase = phase;
        check("tavern step " + std::to_string(phase), [&] { w.town->Draw(); });
    }
    w.town->place = TownPlace::hub;
    check("hub", [&] { w.town->Draw(); });
    for (MenuScreen screen : {MenuScreen::list, MenuScreen::status, MenuScreen::equipment}) {
        for (int step : {0, 1, 2}) {
            OpenMenu(MenuContext::dungeon, screen);
            w.dungeon->floor = 16;
            w.menu->statusStep = std::min(step, 1);
            w.menu->equipStep = step;
            check("camp screen " + std::to_string(static_cast<int>(screen)) + " step " + std::to_string(step),
                  [&] { w.menu->Draw(); });
        }
    }
}

}  // namespace

namespace {

// Whether a picture drawn mirrored at (d.x, d.y) has a visible pixel inside r.
bool MirroredPictureCovers(const Drawn& d, const Rect& r) {
    int width = 0, height = 0, pitch = 0;
    const uint32_t* pixels = GetGraphPixels(d.graph, &width, &height, &pitch);
    for (int y = std::max(r.y0, d.y); pixels != nullptr && y < std::min(r.y1, d.y + height); ++y)
        for (int x = std::max(r.x0, d.x); x < std::min(r.x1, d.x + width); ++x)
            if ((pixels[static_cast<size_t>(y - d.y) * pitch + (width - 1 - (x - d.x))] >> 24) != 0)
                return true;
    return false;
}

// The hub's description of each place stands in the band between the last menu label and the
// ruled line at y 254, left of the leader's portrait: no line runs over the rule or into the bubble
// (the band's bottom row is 253: the rule is drawn first, and ink on its row would cross it).
TEST_F(LayoutTest, HubDescriptionOfEveryPlaceStaysInItsBand) {
    w.party->chara[0]->Setup(0);  // the portrait, from the generated pictures
    w.town->place = TownPlace::hub;
    constexpr int kRule = 254;
    for (int cursor = 0; cursor < 5; ++cursor) {
        w.town->hubCursor = cursor;
        const std::vector<Drawn> frame = CaptureFrame([&] { w.town->Draw(); });
        Rect band{0, 0, kScreenWidth, kRule};
        const Drawn* bubble = nullptr;
        for (const Drawn& d : frame) {
            if (std::find(std::begin(w.town->menuLabels), std::end(w.town->menuLabels), d.graph) !=
                std::end(w.town->menuLabels))
                band.y0 = std::max(band.y0, d.rect.y1);
            if (d.graph == w.town->bubbleImage) bubble = &d;
            if (d.graph == w.party->chara[0]->standImage) band.x1 = d.rect.x0;
        }
        ASSERT_NE(bubble, nullptr);
        ASSERT_GT(band.y0, 200);  // under the five labels (the last ends at 192 + 28)
        ASSERT_GT(band.x1, 400);  // the portrait stands at x 400
        int lines = 0;
        for (const Drawn& d : Texts(frame)) {
            if (d.x != 30) continue;  // the description's column
            ++lines;
            EXPECT_TRUE(d.rect.Inside(band)) << "place " << cursor + 1 << ": \"" << d.what << "\" at "
                                             << d.rect << " leaves its band " << band;
            EXPECT_FALSE(MirroredPictureCovers(*bubble, d.rect))
                << "place " << cursor + 1 << ": \"" << d.what << "\" at " << d.rect
                << " runs into the bubble";
        }
        EXPECT_EQ(lines, cursor == 1 || cursor == 4 ? 2 : 1) << "place " << cursor + 1;
    }
}

}  // namespace

namespace {

// On the frames that bring the party back to the hub from each place, the top-left corner (the
// last the fade-in uncovers) shows the hub and the fade's tiles only: after the hub's own pictures
// nothing but the tile is drawn, and no pixel there is lighter, channel by channel, than both the
// settled hub's pixel and the tile's lightest (a tile's edge mixes the two).
TEST_F(LayoutTest, ReturningToTheHubShowsOnlyTheHubAndTheFadeTiles) {
    w.party->chara[0]->Setup(0);
    for (int id = 0; id < 100; ++id) w.events->eventState[id] = 2;  // no scene starts on the hub
    int width = 0, height = 0, pitch = 0;
    const uint32_t* tile = GetGraphPixels(w.system->fadeBlockImage, &width, &height, &pitch);
    ASSERT_NE(tile, nullptr);
    uint32_t tileMax[3] = {0, 0, 0};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                tileMax[c] = std::max(tileMax[c], (tile[y * pitch + x] >> (16 - 8 * c)) & 255);
    constexpr int kCornerW = 240, kCornerH = 160;
    auto corner = [] {
        const uint32_t* screen = GetScreenPixels();
        std::vector<uint32_t> out;
        for (int y = 0; y < kCornerH; ++y)
            out.insert(out.end(), screen + y * kScreenWidth, screen + y * kScreenWidth + kCornerW);
        return out;
    };
    for (TownPlace place : {TownPlace::levelUp, TownPlace::skillUp, TownPlace::partyChange,
                            TownPlace::dungeonEntry, TownPlace::records}) {
        const std::string name = "from place " + std::to_string(static_cast<int>(place));
        w.town->place = place;
        w.town->entryCursor = 0;
        w.town->active = true;
        w.system->fadeMode = kFadeOut;  // the place's cancel
        w.system->fadeCounter = 0;
        std::vector<std::vector<uint32_t>> returning;
        for (int frame = 0; frame < 200 && w.system->fadeMode != kFadeNone; ++frame) {
            const bool atHub = w.town->place == TownPlace::hub;  // drawn as the hub this frame
            w.Release();
            ClearRecordedCalls();
            w.town->Update();
            if (!atHub) continue;
            returning.push_back(corner());
            const std::vector<RecordedCall> calls = GetRecordedCalls();
            const auto bubble = std::find_if(calls.begin(), calls.end(), [](const RecordedCall& c) {
                return c.op == "DrawGraphMirrored";
            });
            ASSERT_NE(bubble, calls.end()) << name;  // the hub's last picture, its bubble
            for (auto c = bubble + 1; c != calls.end(); ++c) {
                if (c->op != "DrawGraphAt" && c->op != "DrawGraphRotated") continue;
                const int graph = static_cast<int>(c->args[c->op == "DrawGraphAt" ? 2 : 4]);
                EXPECT_EQ(graph, w.system->fadeBlockImage) << name << ": a picture over the hub";
            }
        }
        ASSERT_EQ(w.system->fadeMode, kFadeNone) << name;
        // The fade-out ends on its 36th step and the fade-in on the 74th: 74 - 36 frames of the hub.
        EXPECT_EQ(returning.size(), 38u) << name;
        w.Release();
        w.town->Update();
        const std::vector<uint32_t> hub = corner();
        for (size_t f = 0; f < returning.size(); ++f) {
            int lighter = 0;
            for (size_t i = 0; i < hub.size(); ++i)
                for (int c = 0; c < 3; ++c) {
                    const uint32_t shown = (returning[f][i] >> (16 - 8 * c)) & 255;
                    lighter += shown > std::max(tileMax[c], (hub[i] >> (16 - 8 * c)) & 255) ? 1 : 0;
                }
            EXPECT_EQ(lighter, 0) << name << ", returning frame " << f;
        }
    }
    ClearRecordedCalls();
}

}  // namespace

namespace {

// Whether the four corners of r lie on opaque pixels of a picture drawn at (d.x, d.y).
bool OnOpaquePixels(const Drawn& d, const Rect& r) {
    int width = 0, height = 0, pitch = 0;
    const uint32_t* pixels = GetGraphPixels(d.graph, &width, &height, &pitch);
    if (pixels == nullptr) return false;
    for (const auto& [x, y] :
         {std::pair{r.x0, r.y0}, {r.x1 - 1, r.y0}, {r.x0, r.y1 - 1}, {r.x1 - 1, r.y1 - 1}}) {
        const int px = x - d.x, py = y - d.y;
        if (px < 0 || py < 0 || px >= width || py >= height) return false;
        if ((pixels[static_cast<size_t>(py) * pitch + px] >> 24) < 128) return false;
    }
    return true;
}

// Every line a keeper or the leader says in a place stands on the body of the bubble drawn for it,
// in each step of each place, with every roster member's name where a line names one.
TEST_F(LayoutTest, KeepersLinesStandOnTheirBubbles) {
    for (int k = 0; k < 40; ++k) w.party->joined[k] = 1;
    struct Step {
        TownPlace place;
        int phase;
        bool named;  // a line names the selected member
    };
    std::vector<Step> steps;
    for (int phase = 0; phase <= 4; ++phase)
        steps.push_back({TownPlace::levelUp, phase, phase == 1 || phase == 2});
    for (int phase = 0; phase <= 3; ++phase) steps.push_back({TownPlace::skillUp, phase, phase == 2});
    for (int phase = 0; phase <= 4; ++phase) steps.push_back({TownPlace::partyChange, phase, phase == 2});
    steps.push_back({TownPlace::dungeonEntry, 0, false});
    steps.push_back({TownPlace::records, 0, false});
    int checked = 0;
    for (const Step& step : steps) {
        for (int k = 0; k < (step.named ? 40 : 1); ++k) {
            w.town->place = step.place;
            w.town->levelUpPhase = w.town->skillUpPhase = w.town->partyPhase = step.phase;
            w.town->levelUpPage = w.town->skillUpPage = w.town->rosterPage = k / 8;
            w.town->levelUpCursor = w.town->skillUpCursor = w.town->rosterCursor = k % 8;
            w.town->formationCursor = step.phase == 4 ? -1 : 0;
            w.party->chara[k]->exp = 0;  // the shrine's three-line answer, with the member's name
            w.town->levelUpCount = 1;
            const std::vector<Drawn> frame = CaptureFrame([&] { w.town->Draw(); });
            const Drawn* bubble = nullptr;
            for (const Drawn& d : frame) {
                if (d.graph == w.town->bubbleImage || d.graph == w.town->mansionBubbleImage) bubble = &d;
                if (!d.text || bubble == nullptr || !d.rect.Meets(bubble->rect)) continue;
                if (d.x != 88 && d.x != 224) continue;  // the bubbles' lines, not boxes over them
                ++checked;
                EXPECT_TRUE(OnOpaquePixels(*bubble, d.rect))
                    << "place " << static_cast<int>(step.place) << " step " << step.phase << ": \"" << d.what
                    << "\" at " << d.rect << " leaves its bubble " << bubble->rect;
            }
        }
    }
    EXPECT_GT(checked, 250);
    w.town->levelUpPhase = w.town->skillUpPhase = w.town->partyPhase = 0;
}

}  // namespace

namespace {

// The header texts a frame draws before the member's standing portrait: the floor number and the
// floor's name, at the top right.
std::vector<Rect> HeaderInk(const std::vector<Drawn>& frame, int stand) {
    std::vector<Rect> header;
    for (const Drawn& d : frame) {
        if (d.graph == stand) break;
        if (d.text && d.y < 40) header.push_back(d.rect);
    }
    return header;
}

// Wherever the dungeon shows a member's standing portrait under its header, the figure stays below
// the floor number and the floor's name: a scene's two speakers (the right-hand one sliding between
// x 340 and 356), the camp's status detail and its equipment screen, on every floor, for every
// roster member.
TEST_F(LayoutTest, StandingPortraitsStayBelowTheDungeonHeader) {
    struct Place {
        std::string name;
        int floor, x, y;
        std::vector<Rect> header;
    };
    std::vector<Place> places;
    w.party->chara[0]->Setup(0);
    const int first = w.party->chara[0]->standImage;
    w.party->formation[0] = 0;
    for (int floor = 1; floor <= kFloorCaptionCount; ++floor) {
        w.dungeon->floor = floor;
        std::vector<Rect> title;
        for (const Drawn& d : Texts(CaptureFrame([&] { w.dungeon->DrawFloorTitle(); })))
            title.push_back(d.rect);
        ASSERT_EQ(title.size(), 2u) << "floor " << floor;
        for (int x : {340, 344, 348, 352, 356, -16, 0})
            places.push_back({"scene speaker at " + std::to_string(x), floor, x, 30, title});
        // The camp draws the portrait at a place of its own; which header texts it shows depends on
        // the screen and the floor, not on the member.
        for (MenuScreen screen : {MenuScreen::status, MenuScreen::equipment}) {
            OpenMenu(MenuContext::dungeon, screen);
            w.menu->statusStep = w.menu->equipStep = 1;
            w.menu->statusSlot = 0;
            const std::vector<Drawn> frame = CaptureFrame([&] { w.menu->Draw(); });
            const auto portrait =
                std::find_if(frame.begin(), frame.end(), [&](const Drawn& d) { return d.graph == first; });
            ASSERT_NE(portrait, frame.end()) << "camp screen " << static_cast<int>(screen);
            places.push_back({screen == MenuScreen::status ? "camp status" : "camp equipment", floor,
                              portrait->x, portrait->y, HeaderInk(frame, first)});
        }
    }
    int checked = 0;
    for (int k = 0; k < 40; ++k) {
        w.party->chara[k]->Setup(k);  // the portraits, from the generated pictures
        const int stand = w.party->chara[k]->standImage;
        for (const Place& p : places) {
            const Drawn portrait{
                .what = "", .graph = stand, .x = p.x, .y = p.y, .rect = PictureInk(stand).Moved(p.x, p.y)};
            checked += static_cast<int>(p.header.size());
            for (const Rect& r : p.header)
                EXPECT_FALSE(PictureCovers(portrait, r))
                    << assetgen::kPortraitWords[k] << " (" << p.name << ", floor " << p.floor
                    << ") lies over the header text at " << r;
        }
    }
    EXPECT_GT(checked, 7 * 30 * 2 * 40);  // the scenes' seven places alone, two texts each
}

}  // namespace

namespace {

// The shrine draws the member's status panel at (326, 194) over the keeper's first line and beside
// the bonus lines: on every step that shows it, with either answer of the level step and every
// roster member's name, no text but the panel's own reaches the panel.
TEST_F(LayoutTest, ShrineTextsStayClearOfTheStatusPanel) {
    constexpr size_t kPanelTexts = 20;  // the lines CParty::DrawStatus writes on its panel
    for (int k = 0; k < 40; ++k) w.party->joined[k] = 1;
    w.town->place = TownPlace::levelUp;
    int checked = 0;
    for (int phase = 1; phase <= 4; ++phase) {
        for (int k = 0; k < 40; ++k) {
            for (bool canPay : {true, false}) {
                w.town->levelUpPhase = phase;
                w.town->levelUpPage = k / 8;
                w.town->levelUpCursor = k % 8;
                w.party->chara[k]->exp = canPay ? 2000000000 : 0;
                const std::vector<Drawn> frame = CaptureFrame([&] { w.town->Draw(); });
                std::vector<Rect> panels;
                std::vector<const Drawn*> others;
                size_t panelTextsLeft = 0;
                for (const Drawn& d : frame) {
                    if (d.graph == w.party->imgStatusPanel) {
                        if (d.x == 325 && d.y == 193) panels.push_back(d.rect);
                        panelTextsLeft = kPanelTexts;
                    } else if (d.text && panelTextsLeft > 0) {
                        --panelTextsLeft;
                    } else if (d.text) {
                        others.push_back(&d);
                    }
                }
                ASSERT_EQ(panels.size(), 1u) << "step " << phase;
                for (const Drawn* d : others) {
                    ++checked;
                    EXPECT_FALSE(d->rect.Meets(panels[0]))
                        << "step " << phase << ", " << assetgen::kPortraitWords[k]
                        << (canPay ? "" : " (short)") << ": \"" << d->what << "\" at " << d->rect
                        << " runs under the panel " << panels[0];
                }
            }
        }
    }
    EXPECT_GT(checked, 40 * 2 * 4);
}

}  // namespace
