#pragma once
// What the scenes of the Sunken Streets (floors 11 to 15) decide by: the battle counts that open
// the veterans' scenes, the crystal code of the thirteenth fathom and where its teleporter leads.
#include <cstdint>

class CParty;

// Oriel's lectern and Kestrel's duelling ring answer a member with this many battles or more.
inline constexpr int kVeteranBattles = 201;
bool VeteranOf(const CParty& party, int member);

// Ragna tests the company on floor 15 once the battles of the first company (members 0 to 4 and
// Hale) add up to this many.
inline constexpr int kRagnaTrialBattles = 3000;
bool RagnaTrialMet(const CParty& party);

// The crystal flags of the thirteenth fathom: crystal k (1..7) is flag 1310 + k with the weight
// 2^(k-1); only a flag of exactly 1 counts as lit.
inline constexpr int kFirstCrystalFlag = 1311;
inline constexpr int kCrystalCount = 7;
int CrystalCode(const std::int32_t* eventStates);

// Where the teleporter on the centre cell sends the party for a code (exact codes before ranges).
struct TeleporterCell {
    int x;
    int y;
};
TeleporterCell TeleporterDestination(int code);
// The code that leads to the stairs down.
inline constexpr int kStairsCode = 77;

// What a worker's note on floor 13 says about the stairs code: crystals it names lit and dark
// (bit k-1 for crystal k), or the code itself (-1 when it gives none). The decoy's hint is false.
struct CrystalHint {
    int id;
    unsigned lit;
    unsigned dark;
    int code;
    bool decoy;
};
int CrystalHintCount();
const CrystalHint& CrystalHintAt(int k);
