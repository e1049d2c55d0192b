#pragma once
// The scenes several floors of the Upper Well share: the wasp nests, the butterfly, the dolls, the
// sigil guardians, the silent symbol battles and the sealed circles' pages.
#include <span>

#include "events/frame/event_templates.h"

extern const BattleScene kWaspNestScene;   // the four nests (130, 224, 312, 416)
extern const BattleScene kButterflyScene;  // the butterfly's visits (133, 227, 322, 426, 522)
extern const BattleScene kDollScene;       // the four dolls (308, 408, 409, 410)
extern const BattleScene kGuardianScene;   // the sigil guardians (415; 508 replaces two pages)
extern const BattleScene kSymbolScene;     // the symbol battles: no words at all
extern const TalkPage kButterflyLastPage227[1];
extern const TalkPage kGuardianPages508[2];
extern const TalkPage kWaspOwn224[9], kWaspOwn312[9], kWaspOwn416[9];  // the later nests' own words
extern const TalkPage kDollOwn408[5], kDollOwn409[5], kDollOwn410[5];  // the later dolls' own words

// The eighteen symbol battles of the Well; the last one won earns the star of the second tier.
extern const int kSymbolBattleIds[18];
inline constexpr int kSymbolStar = 3;

extern const SealedScene kSigilScene415;  // the circle of fathom 3
extern const SealedScene kSigilScene605;  // the circle of fathom 5 held by fathom 6's guardian
extern const SealedScene kSigilScene508;  // the circle of fathom 5 held by its own guardian
extern const SealedScene kDollSealScene;  // the circle that waits for the four dolls
extern const int kDollBattleIds[4];
