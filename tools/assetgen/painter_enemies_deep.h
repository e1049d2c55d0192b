#pragma once
// The enemy painters' shared entry points: the pictures of fathoms 11 to 20 keyed by enemy id, and the
// fitting both painters draw through.
#include <functional>

#include "canvas.h"

namespace assetgen {

// Paints the picture of enemy `id` onto a canvas of its size, its top `headroom` rows left clear; false
// when no design has that id.
bool PaintDeepEnemy(int id, Canvas& canvas, int headroom = 0);

// Paints `design` (drawn around the centre (cx, cy) in units of u, about 200 units across) so that its
// ink fills the canvas below its top `headroom` rows inside a clear border and stands on the canvas's
// bottom edge.
void PaintFitted(Canvas& canvas, const std::function<void(Canvas&, float cx, float cy, float u)>& design,
                 int headroom = 0);

}  // namespace assetgen
