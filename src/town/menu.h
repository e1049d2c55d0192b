#pragma once
// The camp menu: opened from the town hub or from the dungeon; status, formation, equipment,
// rest and back to town.

class CKeyInput;
class CSystem;
class CParty;
class CTown;
class CDungeon;
class CBattle;

enum class MenuScreen : int {
    list = 0,       // the five-entry list over the twelve member cards
    status = 1,     // member cards, then one member's details and skills
    formation = 2,  // swap two of the twelve formation slots
    equipment = 3,  // member, equipment slot, item from the catalogue
    rest = 4,       // spend TP to recover (dungeon only)
    back = 5,       // return to town after two questions (dungeon only)
};

enum class MenuContext : int {
    town = 0,     // opened from the hub: only the first three entries work
    dungeon = 1,  // opened from the dungeon: every entry works
};

// Where member card i of the twelve formation slots is drawn (the front row is the bottom row).
inline constexpr int CardX(int slot) {
    return 184 + 114 * (slot % 4);
}
inline constexpr int CardY(int slot) {
    return slot < 4 ? 356 : 344 - 118 * (slot / 4);
}

class CMenu {
  public:
    CKeyInput* keyInput = nullptr;
    CSystem* system = nullptr;
    CParty* party = nullptr;
    CTown* town = nullptr;
    CDungeon* dungeon = nullptr;
    CBattle* battle = nullptr;

    int active = 0;
    int screen = 0;   // MenuScreen
    int context = 0;  // MenuContext, written by the opener
    int cursor = 0;

    int statusStep = 0;
    int statusSlot = 0;
    int statusSkill = 0;

    int formationStep = 0;
    int formationFirst = 0;
    int formationSecond = 0;

    int equipStep = 0;
    int equipMemberSlot = 0;
    int equipSlot = 0;
    int equipRow = 0;
    int equipPage = 0;

    int restStep = 0;
    int restChoice = 0;
    int restTimer = 0;

    int leaveSlot = 0;
    int leavePhase = 0;
    int leaveFrame = 0;

    int backStep = 0;
    int backChoice = 0;

    int backgroundImage = -1;
    int skillBoxBody = -1,
        skillBoxEnd = -1;  // the status screen's shortened skill box, cut from the wide one

    CMenu();
    ~CMenu();

    void SetKeyInput(CKeyInput* p) { keyInput = p; }
    void SetSystem(CSystem* p) { system = p; }
    void SetParty(CParty* p) { party = p; }
    void SetTown(CTown* p) { town = p; }
    void SetDungeon(CDungeon* p) { dungeon = p; }
    void SetBattle(CBattle* p) { battle = p; }
    void SetActive(int value) { active = value; }
    int IsActive() const { return active; }

    void Update();
    void UpdateList();
    void UpdateStatus();
    void UpdateFormation();
    void UpdateEquipment();
    void UpdateRest();
    void UpdatePartyLeave();
    void UpdateBack();
    void OnFadeEnd();

    void Draw();
    void DrawList();
    void DrawStatus();
    void DrawSkillBox(int y, bool chosen);
    void DrawFormation();
    void DrawEquipment();
    void DrawRest();
    void DrawBack();
    void DrawPartyLeave();

    // The equipment preview on the snapshot (roster index 40) for the highlighted row.
    void PreviewEquipment();
    // Writes the current floor's observed map to its file in save/data/; false when it failed.
    bool WriteObservedMap();

    // The end of an expedition: observed map written, floor released, town active, party restored.
    void ReturnToTown();
    // Roster index in formation slot `slot`, or -1 for an empty (or invalid) slot.
    int MemberAt(int slot) const;

  private:
    bool MoveCardCursor(int& c);  // true when a direction press moved it
    int SkipToMember(int& c);     // 0 no left/right press, 1 pressed but no member found, 2 moved
    void DrawCards(int count);
    void DrawHighlight(int slot);
    void DrawListEntries();
    void DrawChoices(const char* first, const char* second, int choice);

    // The status detail's fifteen skill-line boxes, a column over the header's right side.
    static constexpr int kSkillLineX = 512, kSkillLineY = 18, kSkillLinePitch = 22, kSkillLines = 15;
    void DrawHeader();
    void DrawHeaderText(int x, int y, const char* format, ...) __attribute__((format(printf, 4, 5)));
    bool HeaderTextCovered(int x0, int y0, int x1, int y1) const;
};
