#pragma once
// The scenes in which a member joins the company on the Upper Well, as rows of the recruitment
// routine (events/frame/recruitments.h): fathom 1's in recruit_scenes_floor1.cpp, fathoms 2 to 5's in
// recruit_scenes_floors2_5.cpp. The garden scene (125) adds its picture and its dark interlude.
#include <memory>
#include <span>

#include "events/frame/recruitments.h"

inline constexpr const char* kGardenInterludeLine = "The seed takes root in the dark.";

// The Tide Garden: the Heartseed slides in beside a page, then the screen goes dark for a night.
class CEvent125 : public CRecruitEvent {
  public:
    CEvent125(CEventList* list, const RecruitRow& row);

  private:
    bool OwnStep() override;
    void DrawUnderPage() override;
};

// Whether an id is a recruitment of floors 1 to 5 (the relic finds of fathom 5 included).
bool IsRecruitId(int id);
// The rows, by the file that holds their pages, as tables the floors' tables include; FindRecruitRow
// searches both.
struct FloorRows;
extern const FloorRows kRecruitsFloor1, kRecruitsFloors2To5;
std::span<const RecruitRow> RecruitRowsFloor1();
std::span<const RecruitRow> RecruitRowsFloors2To5();
const RecruitRow* FindRecruitRow(int id);
