#pragma once
// Synthesized sound effects (16-bit PCM WAV) and looping music (Ogg Vorbis).
#include <string>
#include <vector>

#include "asset_table.h"

namespace assetgen {

inline constexpr int kEffectRate = 22050;
inline constexpr int kMusicRate = 22050;

// Mono samples in -1..1.
std::vector<float> SynthesizeEffect(Voice voice, int variant = 0);
std::vector<float> SynthesizeTune(int tune);

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate);
// serial: the Ogg stream serial number, fixed per file so that every build writes the same bytes.
bool WriteOgg(const std::string& path, const std::vector<float>& samples, int rate, int serial);

}  // namespace assetgen
