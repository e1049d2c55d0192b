#pragma once
// The enemy groups behind MakeEnemy. Each group function returns a new object of the class (or row)
// of an id in its range, or null while that id is not written yet (the factory then makes a
// stand-in). A content file adds its rows and classes to its own group only.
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
std::unique_ptr<CEnemy> MakeEnemies170To179(int id, CBattle* battle);  // 170..179, enemies_170_179.cpp
std::unique_ptr<CEnemy> MakeEnemies180To189(int id, CBattle* battle);  // 180..189, enemies_180_189.cpp
std::unique_ptr<CEnemy> MakeEnemies190To199(int id, CBattle* battle);  // 190..199, enemies_190_199.cpp
std::unique_ptr<CEnemy> MakeEnemies200To209(int id, CBattle* battle);  // 200..209, enemies_200_209.cpp
std::unique_ptr<CEnemy> MakeEnemies210To219(int id, CBattle* battle);  // 210..219, enemies_210_219.cpp
std::unique_ptr<CEnemy> MakeEnemies220To229(int id, CBattle* battle);  // 220..229, enemies_220_229.cpp
std::unique_ptr<CEnemy> MakeEnemies230To239(int id, CBattle* battle);  // 230..239, enemies_230_239.cpp
std::unique_ptr<CEnemy> MakeEnemies240To249(int id, CBattle* battle);  // 240..249, enemies_240_249.cpp
std::unique_ptr<CEnemy> MakeEnemies250To259(int id, CBattle* battle);  // 250..259, enemies_250_259.cpp
std::unique_ptr<CEnemy> MakeEnemies260To269(int id, CBattle* battle);  // 260..269, enemies_260_269.cpp
std::unique_ptr<CEnemy> MakeEnemies270To279(int id, CBattle* battle);  // 270..279, enemies_270_279.cpp
std::unique_ptr<CEnemy> MakeEnemies280To289(int id, CBattle* battle);  // 280..289, enemies_280_289.cpp
std::unique_ptr<CEnemy> MakeEnemies290To299(int id, CBattle* battle);  // 290..299, enemies_290_299.cpp
std::unique_ptr<CEnemy> MakeEnemies300To309(int id, CBattle* battle);  // 300..309, enemies_300_309.cpp
std::unique_ptr<CEnemy> MakeEnemies310To312(int id, CBattle* battle);  // 310..312, enemies_310_312.cpp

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
    {170, 179, MakeEnemies170To179},     {180, 189, MakeEnemies180To189},
    {190, 199, MakeEnemies190To199},     {200, 209, MakeEnemies200To209},
    {210, 219, MakeEnemies210To219},     {220, 229, MakeEnemies220To229},
    {230, 239, MakeEnemies230To239},     {240, 249, MakeEnemies240To249},
    {250, 259, MakeEnemies250To259},     {260, 269, MakeEnemies260To269},
    {270, 279, MakeEnemies270To279},     {280, 289, MakeEnemies280To289},
    {290, 299, MakeEnemies290To299},     {300, 309, MakeEnemies300To309},
    {310, 312, MakeEnemies310To312},
};
