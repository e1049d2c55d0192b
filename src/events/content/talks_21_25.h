#pragma once
// The dialogues and fixed battles of fathoms 21 to 25: their page tables (for the scenes and the text
// checks) and the seen-count page of Sorrel's four trail marks.
#include <span>

#include "events/content/deep_scenes.h"
#include "events/content/seen_count.h"

// One entry per event id that shows pages; the pages a family shares are listed with each member.
std::span<const DeepPageTable> FathomTalkTables();

// Sorrel's four trail marks, one on each of fathoms 21 to 24: the page that counts them.
extern const SeenCountPage kTrailMarkCount;
