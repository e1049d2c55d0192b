#pragma once
// AVX2 row loops; call only when Supported() says the processor has AVX2. Built on x86-64 only: on
// other processors Supported() is false and the entry points are the portable loops.
#include "platform/renderer_kernels.h"

namespace render::kernels::avx2 {

bool Supported();

BlitFn SelectBlit(const BlendContext& c, bool transparent, bool mirror);
// Needs a texture of at least 2 x 2 when bilinear, sizes and pitch up to 16384, and texel positions
// within +-32767.
SpanFn SelectSpan(const BlendContext& c, bool transparent, bool bilinear);
FillFn SelectFill(const BlendContext& c);
// As kernels::ScaleTexels; outPitch a multiple of 8.
void ScaleTexels(const SpanSource& src, uint32_t* out, int outPitch, const BlendContext& c);

}  // namespace render::kernels::avx2
