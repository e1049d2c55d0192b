#pragma once
// The blood seals of the first fathom: the seal that asks to be broken before its fight (127), and
// the seal of the four seals, which fights only once all four are broken (128).
#include "events/frame/event.h"

class CEvent127 : public CEvent {
  public:
    explicit CEvent127(CEventList* list);
    int Update() override;

  private:
    void DrawSeal(int x) const;
};

class CEvent128 : public CEvent {
  public:
    explicit CEvent128(CEventList* list);
    int Update() override;
};
