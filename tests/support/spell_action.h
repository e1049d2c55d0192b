#pragma once
// A spell's whole action through the battle's own loop: the current spell resolved frame by frame as the
// game plays it, until the battle picks its next actor.
class CBattle;

// Plays the battle's current spell (skill `id`, made and aimed by the caller) from its first frame, one
// Update and Draw a display frame, at most 1000 frames; the battle must be back to picking an actor.
void PlayCurrentSpell(CBattle& battle, int id);
