#pragma once
// The catalogue of the 150 equippable items: names, descriptions, bonus columns and prices.
#include <cstdint>

inline constexpr int kItemCount = 150;

class CEquip {
  public:
    const char* itemName[kItemCount] = {};
    const char* itemText[4][kItemCount] = {};  // line j of item i is itemText[j][i]
    int32_t hpRate[kItemCount] = {};
    int32_t spRate[kItemCount] = {};
    int32_t maxTp[kItemCount] = {};
    int32_t statRate[6][kItemCount] = {};       // ATK, DEF, MAG, MND, SPD, EVA
    int32_t elementResist[6][kItemCount] = {};  // heat, cold, wind, nature, mystic, spirit
    int32_t ailmentResist[5][kItemCount] = {};  // poison, paralysis, silence, instant death, lowering
    int32_t recovery[kItemCount] = {};
    int32_t price[kItemCount] = {};

    CEquip();
};

// Skill points paid for one unit of an item of base price `price` when `soldBefore` units were sold
// before it: trunc(price x (soldBefore x 0.1 + 1)), every earlier sale adding a tenth of the base.
// Worked in double precision, the records house's rule: in single precision a 1000-point item sold
// 153 times before would pay 16299 instead of 16300. The one rule for every shown and paid price.
int64_t ItemSalePrice(int32_t price, int soldBefore);
