#include "dungeon_fixture.h"

#include "platform/platform.h"

void StartHeadlessLibraryOnce() {
    // Starting is a no-op while the library runs; a replay in the same process may have ended it.
    SetHeadless(true);
    SetRandomSeed(1);
    StartLibrary();
}
