#pragma once
// Declares an enemy skill class: its constructor (parameters and resources) and its timeline.
#include "battle/spell.h"

#define DECLARE_ENEMY_SPELL(N, LAST)            \
    class CSpell##N : public CSpell {           \
      public:                                   \
        static constexpr int kLastFrame = LAST; \
        explicit CSpell##N(CBattle* battle);    \
        int Update(int frame) override;         \
    }
