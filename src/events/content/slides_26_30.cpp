// The slide tiles of the Glass Tides and the Lower Tides (fathoms 28 and 29), one table per floor
// (index 0 = fathom 26). Each tile carries the party one more cell the way it walked on, through any
// wall; the fields they make are laid out in the wall maps.
#include "events/content/fathoms26_30.h"

namespace {

// clang-format off
// --- Fathom 28: forty-six tiles; 2822 and 2823 share a cell, where the lower id always answers -----
constexpr SlideRow kSlides28[] = {
    {.id = 2803}, {.id = 2804}, {.id = 2805}, {.id = 2806}, {.id = 2807}, {.id = 2808}, {.id = 2809},
    {.id = 2810}, {.id = 2811}, {.id = 2812}, {.id = 2813}, {.id = 2814}, {.id = 2815}, {.id = 2816},
    {.id = 2817}, {.id = 2818}, {.id = 2819}, {.id = 2820}, {.id = 2821}, {.id = 2822}, {.id = 2823},
    {.id = 2824}, {.id = 2825}, {.id = 2826}, {.id = 2827}, {.id = 2828}, {.id = 2829}, {.id = 2830},
    {.id = 2831}, {.id = 2832}, {.id = 2833}, {.id = 2834}, {.id = 2835}, {.id = 2836}, {.id = 2837},
    {.id = 2838}, {.id = 2839}, {.id = 2840}, {.id = 2841}, {.id = 2842}, {.id = 2843}, {.id = 2844},
    {.id = 2845}, {.id = 2846}, {.id = 2847}, {.id = 2848},
};

// --- Fathom 29: twenty-one tiles between the warp pairs ------------------------------------------
constexpr SlideRow kSlides29[] = {
    {.id = 2917}, {.id = 2918}, {.id = 2919}, {.id = 2920}, {.id = 2921}, {.id = 2922}, {.id = 2923},
    {.id = 2924}, {.id = 2925}, {.id = 2926}, {.id = 2927}, {.id = 2928}, {.id = 2929}, {.id = 2930},
    {.id = 2931}, {.id = 2932}, {.id = 2933}, {.id = 2934}, {.id = 2935}, {.id = 2936}, {.id = 2937},
};
// clang-format on

}  // namespace

const FloorRows kSlideRows26[5] = {
    {}, {}, {.slides = kSlides28}, {.slides = kSlides29}, {},
};
