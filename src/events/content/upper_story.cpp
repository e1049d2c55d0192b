/*
 * Changes tp or sp for whoever stands in the formation, and holds the table of opening event ids.
 * Both changes hand a small function to one shared walk, which alone decides who counts as
 * present, so altering its skip rule alters both.
 */
#include "events/content/upper_story.h"

#include "party/chara.h"
#include "party/party.h"

namespace upper {

// A roster index found in two slots gets apply twice, since the walk keeps no record of whom it
// has visited.
void ForEachFormationMember(CParty* party, void (*apply)(CChara& member)) {
    if (party == nullptr) return;
    for (int slot = 0; slot < kFormationSize; ++slot) {
        const int k = party->formation[slot];
        // The range tests must come first: they keep chara[k] from being read outside the roster.
        if (k < 0 || k >= kRosterSize || party->chara[k] == nullptr) continue;  // 255 = nobody there
        apply(*party->chara[k]);
    }
}

void DrainTethers(CParty* party) {
    // Testing before subtracting stops at zero: 5 becomes 3, while 2 and 1 both become 0.
    ForEachFormationMember(party, [](CChara& c) { c.tp = c.tp > 2 ? c.tp - 2 : 0; });
}

void RefillSp(CParty* party) {
    // Assigns rather than adds, so a repeated call changes nothing more.
    ForEachFormationMember(party, [](CChara& c) { c.sp = c.maxSp; });
}

// clang-format off
const int kOpeningArmingList[kOpeningListSize] = {
        111, 114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 131, 132,
        200, 201, 202, 203, 204, 205, 213, 214, 216, 217, 218, 219, 220, 222, 223, 226,
        300, 301, 302, 304, 305, 306, 307, 309, 310, 311, 315, 316, 317, 318, 319, 320, 321, 323, 324,
        400, 401, 402, 403, 404, 406, 414, 417, 418, 419, 420, 421, 422, 423, 424, 425, 427,
        500, 501, 502, 504, 505, 506, 507, 508, 509, 510, 512, 513, 514, 515, 516, 517, 518, 519, 520,
        521, 526,
        600, 601, 602, 603, 604, 605, 606, 607, 608, 609, 610, 611, 612, 613, 615, 616, 618,
        700, 701, 702, 704, 705, 706, 707, 708, 709, 710, 711, 712, 713, 714, 715, 716, 717, 718, 719,
        720, 721, 722, 723, 724, 725, 726, 727, 728, 729, 730, 731, 732, 733, 734, 735, 736, 737, 738,
        739, 740, 741, 742, 743, 744, 745, 746, 747, 748, 749, 750, 751, 752, 753, 754, 755, 756, 757,
        758, 759, 760, 762, 763, 765, 766, 767, 768, 769, 770, 771, 773, 774,
        800, 801, 802, 807, 808, 809, 812, 813, 814,
        900, 901, 902, 904, 907, 908, 909, 910, 911, 912, 913, 914, 915, 917,
        1000, 1001,
};
// clang-format on

}  // namespace upper
