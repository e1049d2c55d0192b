#pragma once
// The enemy groups behind MakeEnemy. Each group function returns a new object of the class (or row)
// of an id in its range, or null while that id is not written yet (the factory then makes a
// stand-in). A content file adds its rows and classes to its own group only; a group may serve
// several ranges.
#include <memory>

class CBattle;
class CEnemy;

using EnemyGroupFn = std::unique_ptr<CEnemy> (*)(int id, CBattle* battle);

std::unique_ptr<CEnemy> MakeEnemiesFloor01(int id, CBattle* battle);       // 0..9, enemies_floor01.cpp
std::unique_ptr<CEnemy> MakeEnemiesFloor02(int id, CBattle* battle);       // 10..29, enemies_floor02.cpp
std::unique_ptr<CEnemy> MakeEnemiesFloors03To05(int id, CBattle* battle);  // 30..48, enemies_floors03_05.cpp
std::unique_ptr<CEnemy> MakeEnemiesFloors06To08(int id, CBattle* battle);  // 49..68, enemies_floors06_08.cpp
std::unique_ptr<CEnemy> MakeEnemiesFloors09To10(int id, CBattle* battle);  // 69..91, enemies_floors09_10.cpp
std::unique_ptr<CEnemy> MakeEnemiesFloors11To12(int id, CBattle* battle);  // 92..111, enemies_floors11_12.cpp
std::unique_ptr<CEnemy> MakeEnemiesFloors13To15(int id,
                                                CBattle* battle);  // 112..135, enemies_floors13_15.cpp
std::unique_ptr<CEnemy> MakeEnemiesFloors16To20(int id,
                                                CBattle* battle);      // 136..169, enemies_floors16_20.cpp
std::unique_ptr<CEnemy> MakeDeepBosses(int id, CBattle* battle);           // enemies_deep_bosses.cpp
std::unique_ptr<CEnemy> MakeFormBosses(int id, CBattle* battle);           // enemies_form_boss.cpp
std::unique_ptr<CEnemy> MakeRefightsOne(int id, CBattle* battle);          // enemies_refights_1.cpp
std::unique_ptr<CEnemy> MakeRefightsTwo(int id, CBattle* battle);          // enemies_refights_2.cpp
std::unique_ptr<CEnemy> MakeRefightsThree(int id, CBattle* battle);        // enemies_refights_3.cpp
std::unique_ptr<CEnemy> MakeHiddenKings(int id, CBattle* battle);          // enemies_hidden_kings.cpp
std::unique_ptr<CEnemy> MakeEnemiesFloors21To25(int id, CBattle* battle);  // enemies_floors21_25.cpp
std::unique_ptr<CEnemy> MakeEnemiesFloors26To30(int id, CBattle* battle);  // enemies_floors26_30.cpp
std::unique_ptr<CEnemy> MakeLateBosses(int id, CBattle* battle);           // enemies_late_bosses.cpp
std::unique_ptr<CEnemy> MakeFinalBoss(int id, CBattle* battle);            // enemies_final_boss.cpp

struct EnemyGroup {
    int firstId;
    int lastId;
    EnemyGroupFn make;
};

inline constexpr EnemyGroup kEnemyGroups[] = {
    {0, 9, MakeEnemiesFloor01},          {10, 29, MakeEnemiesFloor02},
    {30, 48, MakeEnemiesFloors03To05},   {49, 68, MakeEnemiesFloors06To08},
    {69, 91, MakeEnemiesFloors09To10},   {92, 111, MakeEnemiesFloors11To12},
    {112, 135, MakeEnemiesFloors13To15}, {136, 169, MakeEnemiesFloors16To20},
    {170, 173, MakeDeepBosses},          {174, 174, MakeFormBosses},
    {175, 182, MakeDeepBosses},          {183, 190, MakeRefightsOne},
    {191, 199, MakeRefightsTwo},         {200, 207, MakeRefightsThree},
    {208, 208, MakeFormBosses},          {209, 212, MakeHiddenKings},
    {213, 213, MakeDeepBosses},          {214, 216, MakeHiddenKings},
    {217, 244, MakeEnemiesFloors21To25}, {245, 270, MakeEnemiesFloors26To30},
    {271, 275, MakeLateBosses},          {276, 277, MakeHiddenKings},
    {278, 278, MakeFinalBoss},           {279, 280, MakeHiddenKings},
    {281, 283, MakeLateBosses},          {284, 291, MakeRefightsOne},
    {292, 300, MakeRefightsTwo},         {301, 308, MakeRefightsThree},
    {309, 309, MakeFormBosses},          {310, 312, MakeLateBosses},
};
