#pragma once
// The enemy pictures of fathoms 11 to 20, keyed by enemy id.
#include "canvas.h"

namespace assetgen {

// Paints the picture of enemy `id` (92..169) onto a canvas of its size; false for other ids.
bool PaintDeepEnemy(int id, Canvas& canvas);

}  // namespace assetgen
