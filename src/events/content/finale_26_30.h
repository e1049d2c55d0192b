#pragma once
// The guardians, the final fights and the roster gates of fathoms 27 and 30: their page tables (for
// the scenes and the text checks), the gates' notices and the count of the Tide-Heart's lulls.
#include <span>

#include "events/content/deep_scenes.h"

class CEventList;

// One entry per event id that shows pages; the pages a pair shares are listed with each member.
std::span<const DeepPageTable> FinalePageTables();

// The notices of the Cradle Heart's three gates: the company of forty, the blood seals, the guards.
extern const std::span<const char* const> kFortyGateNotice;
extern const std::span<const char* const> kSealGateNotice;
extern const std::span<const char* const> kGuardGateNotice;

// The fights against the Tide-Heart and its lulls counted in the records; the counter stops at 255.
inline constexpr int kLullCap = 255;
// One more lull: the counter rises by one while below the cap (a value outside 0..255, which no save
// can hold, is brought back inside).
void CountLull(CEventList& list);
