/*
 * Synthesizes mono music loops and sound effects as float samples and writes them out as WAV or
 * Ogg Vorbis. Tone and Noise are the two sound sources. Both add into a buffer the caller has
 * already sized, so layers mix by simple addition and Normalize sets the final level once all of
 * them are in. A tune is a table row expanded into pad, bass, lead and drums bar by bar, while an
 * effect is a short fixed recipe chosen by voice. All randomness comes from seeded generators
 * local to the call, with no state shared between calls, so the same arguments give the same
 * samples.
 */
#include "audio.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace assetgen {
namespace {

constexpr float kPi = 3.14159265358979f;

// A small deterministic generator so that every build writes the same files.
struct Lcg {
    uint32_t state;
    // The multiplier spreads neighbouring seeds far apart, so tables and loops can simply count
    // seeds 1, 2, 3. Arithmetic wraps modulo 2^32, which is well defined for unsigned values.
    explicit Lcg(uint32_t seed) : state(seed * 2654435761u + 12345u) {}
    uint32_t Next() {
        state = state * 1664525u + 1013904223u;
        // The low bits of a power-of-two generator repeat after very short cycles, so the lowest
        // eight are dropped. Callers that take a small remainder, such as % 3, depend on this.
        return state >> 8;
    }
    // Both ends are reachable: 0xFFFF / 65535 is exactly 1, so a value derived from this must
    // tolerate 1 as well as 0.
    float Unit() { return (Next() & 0xFFFF) / 65535.0f; }  // 0..1
    float Signed() { return Unit() * 2 - 1; }
};

enum class Wave { kSine, kTriangle, kSquare, kSaw, kPulse };

// Phase counts cycles, not radians, and only its fraction matters, so a caller may let it grow
// without bound. The square, saw and pulse shapes are held to 0.6 because their strong overtones
// sound louder than a sine or triangle of the same height.
float Osc(Wave w, float phase) {
    float p = phase - std::floor(phase);
    switch (w) {
        case Wave::kSine: return std::sin(2 * kPi * p);
        // Starts at its peak: p = 0 gives 1, p = 0.25 gives 0, p = 0.5 gives -1.
        case Wave::kTriangle: return 4 * std::fabs(p - 0.5f) - 1;
        case Wave::kSquare: return p < 0.5f ? 0.6f : -0.6f;
        case Wave::kSaw: return (2 * p - 1) * 0.6f;
        case Wave::kPulse: return p < 0.25f ? 0.6f : -0.6f;
    }
    return 0;
}

// Equal temperament around A = 440 Hz at note 69. Twelve notes double the frequency, so 81 gives
// 880 and 57 gives 220.
float MidiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69) / 12.0f); }

// Adds a tone with a linear attack and exponential decay, frequency gliding from f0 to f1.
void Tone(std::vector<float>& out, int rate, float start, float length, float f0, float f1, Wave w, float gain,
          float attack = 0.005f, float decay = 0.0f, bool wrap = false) {
    // Start and length are in seconds and are truncated to whole samples. A length shorter than
    // one sample gives n = 0, and the loop, with its division by n, never runs.
    int n0 = static_cast<int>(start * rate);
    int n = static_cast<int>(length * rate);
    float phase = 0;
    // The decay is a running product: one exp per tone, not per sample.
    const float fall = decay > 0 ? std::exp(-1.0f / (decay * rate)) : 1.0f;
    float tail = 1.0f;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / rate;
        float f = f0 + (f1 - f0) * (static_cast<float>(i) / n);
        // Phase is accumulated rather than computed as f * t, because with a gliding frequency the
        // product would sweep at the wrong rate and end on the wrong pitch.
        phase += f / rate;
        // The decay runs from the first sample, under the attack, so a long attack with a short
        // decay never reaches full gain. The lower bound on attack avoids dividing by zero.
        float env = std::min(1.0f, t / std::max(attack, 1e-4f)) * tail;
        tail *= fall;
        // A linear fade over the last 10 ms brings the tone to silence, since stopping mid-cycle
        // would click. Tones shorter than 10 ms start already reduced.
        float release = std::min(1.0f, (length - t) / 0.01f);
        float v = Osc(w, phase) * env * release * gain;
        int idx = n0 + i;
        // With wrap, samples past the end land at the beginning, so a loop's overrun is heard when
        // it repeats: in a buffer of 1000, index 1003 becomes 3. The buffer must not be empty
        // here. Without wrap, the bounds test below drops such samples.
        if (wrap) idx %= static_cast<int>(out.size());
        if (idx >= 0 && idx < static_cast<int>(out.size())) out[idx] += v;
    }
}

// Filtered noise burst; tone 0..1 is the brightness.
void Noise(std::vector<float>& out, int rate, float start, float length, float gain, float decay, float tone,
           uint32_t seed, bool wrap = false) {
    Lcg rng(seed);
    int n0 = static_cast<int>(start * rate);
    int n = static_cast<int>(length * rate);
    float lp = 0;
    // Unlike Tone, a decay of 0 does not mean hold: the burst would die after its first sample.
    // Callers pass a positive time.
    const float fall = std::exp(-1.0f / (decay * rate));
    float tail = 1.0f;
    for (int i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / rate;
        // A one-pole low-pass: each sample moves the output by the fraction tone towards fresh
        // noise. At 1 the noise passes unchanged, at 0.04 only slow movement survives as a dull
        // rumble, and at 0 nothing is heard.
        lp += (rng.Signed() - lp) * tone;
        float env = tail * std::min(1.0f, (length - t) / 0.01f);
        tail *= fall;
        int idx = n0 + i;
        if (wrap) idx %= static_cast<int>(out.size());
        if (idx >= 0 && idx < static_cast<int>(out.size())) out[idx] += lp * env * gain;
    }
}

// Scales up as well as down, so the gains used while mixing set only the balance between layers,
// not the final loudness. A silent or empty buffer is left alone, which also avoids dividing by
// zero.
void Normalize(std::vector<float>& s, float peak) {
    float m = 0;
    for (float v : s) m = std::max(m, std::fabs(v));
    if (m <= 0) return;
    for (float& v : s) v *= peak / m;
}

std::vector<float> Buffer(float seconds, int rate) { return std::vector<float>(static_cast<size_t>(seconds * rate), 0.0f); }

// ---- Music ----

struct Tune {
    float tempo;     // beats a minute
    // The bass plays an octave below this, the pad an octave above and the lead around two octaves
    // above. With root 48, a chord on the tonic has its root at 36, 60 and 72 in those parts.
    int root;        // MIDI note of the key's tonic (bass octave)
    bool minor;
    // Used as an index without a range check, so it must name an existing row. Rows hold eight
    // bars, and a tune of four bars reads only the first four columns.
    int progression; // row of kProgressions
    Wave lead;
    Wave pad;
    int drums;       // 0 none, 1 light, 2 driving, 3 heavy
    int bars;
    float leadDensity; // chance of a note on an eighth
    // Drives the motifs directly and, multiplied by different factors, the noise of the drums.
    // Changing it rewrites the melody but leaves chords and tempo alone.
    uint32_t seed;
};

// Scale degrees (0-based) of each bar's chord root.
constexpr int kProgressions[][8] = {
    {0, 4, 5, 3, 0, 4, 5, 3},  // I V vi IV
    {0, 3, 4, 0, 0, 3, 4, 4},  // I IV V I
    {0, 5, 3, 4, 0, 5, 3, 4},  // i VI iv v
    {0, 6, 5, 4, 0, 6, 5, 4},  // i VII VI v (descending)
    {0, 0, 5, 5, 3, 3, 4, 4},  // slow pairs
    {0, 2, 5, 4, 0, 2, 3, 4},
};

// Tunes are selected by position, so inserting or moving a row renumbers those after it. As the
// table stands, the index is the seed minus one: the title tune has seed 33 and index 32.
constexpr Tune kTuneTable[] = {
    // Default set: town hub and places.
    {96, 48, false, 0, Wave::kTriangle, Wave::kSine, 1, 4, 0.5f, 1},
    {84, 53, false, 4, Wave::kSine, Wave::kTriangle, 0, 4, 0.4f, 2},
    {104, 50, false, 1, Wave::kPulse, Wave::kTriangle, 1, 4, 0.55f, 3},
    {112, 55, false, 0, Wave::kSquare, Wave::kTriangle, 1, 4, 0.6f, 4},
    {88, 45, true, 4, Wave::kTriangle, Wave::kSine, 0, 4, 0.45f, 5},
    // Default set: battles 00..10.
    {150, 45, true, 2, Wave::kSquare, Wave::kSaw, 2, 4, 0.7f, 6},
    {156, 47, true, 3, Wave::kSaw, Wave::kSaw, 2, 4, 0.7f, 7},
    {162, 44, true, 5, Wave::kSquare, Wave::kSaw, 3, 4, 0.75f, 8},
    {144, 43, true, 3, Wave::kSaw, Wave::kSquare, 3, 4, 0.7f, 9},
    {168, 41, true, 2, Wave::kSaw, Wave::kSaw, 3, 4, 0.8f, 10},
    {152, 46, true, 5, Wave::kPulse, Wave::kSaw, 2, 4, 0.7f, 11},
    {158, 42, true, 3, Wave::kSquare, Wave::kSaw, 3, 4, 0.75f, 12},
    {146, 48, true, 2, Wave::kSaw, Wave::kSquare, 2, 4, 0.7f, 13},
    {170, 40, true, 5, Wave::kSaw, Wave::kSaw, 3, 4, 0.8f, 14},
    {160, 44, true, 3, Wave::kSquare, Wave::kSaw, 3, 4, 0.8f, 15},
    {140, 39, true, 2, Wave::kSaw, Wave::kSaw, 3, 4, 0.85f, 16},
    // Arranged set: the same roles, other colours.
    {92, 50, false, 1, Wave::kSine, Wave::kTriangle, 1, 4, 0.5f, 17},
    {80, 55, false, 4, Wave::kTriangle, Wave::kSine, 0, 4, 0.4f, 18},
    {108, 52, false, 0, Wave::kTriangle, Wave::kTriangle, 1, 4, 0.5f, 19},
    {116, 53, false, 1, Wave::kPulse, Wave::kTriangle, 1, 4, 0.6f, 20},
    {84, 47, true, 4, Wave::kSine, Wave::kSine, 0, 4, 0.4f, 21},
    {148, 47, true, 3, Wave::kPulse, Wave::kSaw, 2, 4, 0.7f, 22},
    {154, 45, true, 2, Wave::kSquare, Wave::kSaw, 2, 4, 0.7f, 23},
    {164, 43, true, 3, Wave::kSaw, Wave::kSaw, 3, 4, 0.75f, 24},
    {142, 45, true, 5, Wave::kSquare, Wave::kSaw, 3, 4, 0.7f, 25},
    {170, 42, true, 3, Wave::kSaw, Wave::kSaw, 3, 4, 0.8f, 26},
    {150, 44, true, 2, Wave::kSquare, Wave::kSaw, 2, 4, 0.7f, 27},
    {156, 46, true, 5, Wave::kPulse, Wave::kSaw, 3, 4, 0.75f, 28},
    {148, 43, true, 3, Wave::kSquare, Wave::kSquare, 2, 4, 0.7f, 29},
    {172, 41, true, 2, Wave::kSaw, Wave::kSaw, 3, 4, 0.8f, 30},
    {162, 45, true, 5, Wave::kSquare, Wave::kSaw, 3, 4, 0.8f, 31},
    {138, 40, true, 3, Wave::kSaw, Wave::kSaw, 3, 4, 0.85f, 32},
    // Title, victory, game over, the prologue's tune.
    {76, 45, true, 4, Wave::kTriangle, Wave::kSaw, 0, 4, 0.45f, 33},
    {132, 48, false, 1, Wave::kSquare, Wave::kSaw, 2, 4, 0.8f, 34},
    {66, 45, true, 3, Wave::kSine, Wave::kTriangle, 0, 4, 0.35f, 35},
    {80, 50, true, 4, Wave::kTriangle, Wave::kSine, 0, 4, 0.4f, 36},
    // Floor tracks 1..11: the well's regions grow darker and stranger.
    {100, 50, true, 2, Wave::kTriangle, Wave::kSine, 1, 4, 0.45f, 37},
    {104, 48, true, 3, Wave::kTriangle, Wave::kSine, 1, 4, 0.45f, 38},
    {96, 47, true, 4, Wave::kPulse, Wave::kTriangle, 1, 4, 0.5f, 39},
    {110, 52, false, 5, Wave::kTriangle, Wave::kSine, 1, 4, 0.5f, 40},
    {108, 45, true, 2, Wave::kSine, Wave::kTriangle, 1, 4, 0.45f, 41},
    {98, 43, true, 3, Wave::kPulse, Wave::kSine, 1, 4, 0.5f, 42},
    {92, 46, true, 5, Wave::kTriangle, Wave::kTriangle, 1, 4, 0.4f, 43},
    {116, 44, true, 4, Wave::kSquare, Wave::kSine, 2, 4, 0.55f, 44},
    {88, 41, true, 3, Wave::kSine, Wave::kSaw, 1, 4, 0.4f, 45},
    {120, 42, true, 2, Wave::kSaw, Wave::kSine, 2, 4, 0.6f, 46},
    {72, 40, true, 4, Wave::kSine, Wave::kSaw, 0, 4, 0.35f, 47},
    // The ending: slow and warm, in a major key at last.
    {70, 48, false, 0, Wave::kTriangle, Wave::kSine, 0, 4, 0.4f, 48},
    // The fixed battles below the Court: low, fast and driving, twice as long as the others before
    // it loops, the descending minor line over heavy drums.
    {168, 38, true, 3, Wave::kPulse, Wave::kSaw, 3, 8, 0.8f, 49},
};

// Indexed by eighth within a bar. A length of 0 marks a rest and also an eighth still covered by
// an earlier, longer note, so the renderer skips both in the same way.
struct Motif {
    int step[8] = {};
    int length[8] = {};
};

// Turns a scale degree of any size into a MIDI note. Degree 9 in a major key is one octave plus
// degree 2, so root + 12 + 4.
int ScaleNote(int root, bool minor, int degree) {
    static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    // Integer division truncates towards zero, so negative degrees are rounded down by hand to
    // keep d within 0..6. Degree -1 gives octave -1 and d = 6, which in major is root - 12 + 11,
    // one semitone below the root.
    int octave = degree >= 0 ? degree / 7 : -((-degree + 6) / 7);
    int d = degree - octave * 7;
    return root + 12 * octave + (minor ? kMinor[d] : kMajor[d]);
}

}  // namespace

std::vector<float> SynthesizeTune(int index) {
    constexpr int kCount = sizeof(kTuneTable) / sizeof(kTuneTable[0]);
    // An index outside the table plays the first or last tune instead of failing.
    const Tune& t = kTuneTable[std::clamp(index, 0, kCount - 1)];
    const int rate = kMusicRate;
    float beat = 60.0f / t.tempo;
    float seconds = beat * 4 * t.bars;
    // The buffer is exactly as long as the bars, so playback can loop without a gap. At tempo 96 a
    // beat is 0.625 s, and four bars of four beats make 10 s.
    std::vector<float> out(static_cast<size_t>(std::lround(seconds * rate)), 0.0f);
    Lcg rng(t.seed);
    // The motif: per eighth a step above the chord's root (scale degrees) and a length in eighths
    // (0 = rest); strong eighths lean on chord tones, weak ones move by step.
    Motif motif[2];
    // Both motifs draw from one generator in sequence. Adding, removing or reordering a draw
    // changes the notes that follow it, and so the melody of the existing tunes.
    for (Motif& m : motif) {
        int step = 2 * static_cast<int>(rng.Next() % 3);
        for (int e = 0; e < 8;) {
            bool strong = e % 2 == 0;
            // The first eighth always sounds, and the short circuit means no number is drawn for
            // it. Elsewhere a rest falls with a chance of about 1 - leadDensity.
            if (e != 0 && rng.Unit() > t.leadDensity) {
                ++e;
                continue;
            }
            // Strong eighths pick step 0, 2 or 4, the root, third or fifth of the chord. Weak ones
            // move at most one degree from the previous note, and the clamp keeps the line near
            // the chord.
            step = strong ? 2 * static_cast<int>(rng.Next() % 3) : std::clamp(step + static_cast<int>(rng.Next() % 3) - 1, -2, 6);
            // Strong notes last one to three eighths and weak ones exactly one. The cap keeps a
            // note inside its bar: at e = 6 a drawn length of 3 becomes 2.
            int len = std::min(8 - e, 1 + static_cast<int>(rng.Next() % (strong ? 3 : 1)));
            m.step[e] = step;
            m.length[e] = len;
            e += len;
        }
    }
    for (int bar = 0; bar < t.bars; ++bar) {
        int degree = kProgressions[t.progression][bar % 8];
        float bar0 = bar * 4 * beat;
        // Pad: the chord's three tones, held for the bar with a soft swell.
        for (int k = 0; k < 3; ++k) {
            float f = MidiHz(static_cast<float>(ScaleNote(t.root + 12, t.minor, degree + 2 * k)));
            // The attack works out to one beat, a quarter of the bar.
            Tone(out, rate, bar0, 4 * beat, f, f, t.pad, 0.07f, 0.25f * beat * 4, 0, true);
        }
        // Bass: root on the beats (eighths when driving).
        int step = t.drums >= 2 ? 8 : 4;
        for (int i = 0; i < step; ++i) {
            float at = bar0 + i * 4 * beat / step;
            // In driving tunes the fourth and eighth notes of the bar jump to the chord's fifth,
            // four scale degrees up, to break the repeated root.
            int n = ScaleNote(t.root - 12, t.minor, degree + ((i % 4 == 3 && t.drums >= 2) ? 4 : 0));
            Tone(out, rate, at, 4 * beat / step * 0.9f, MidiHz(n), MidiHz(n), Wave::kTriangle, 0.35f, 0.004f,
                 beat * 0.8f, true);
        }
        // Lead: a two-bar motif laid over each pair of chords, so the loop sounds written rather than
        // drawn at random; the loop's last bar closes on the chord's root.
        const Motif& m = motif[bar % 2];
        bool last = bar == t.bars - 1;
        for (int e = 0; e < 8; ++e) {
            if (m.length[e] == 0) continue;
            // The motif stops halfway through the final bar, where the closing note below enters
            // on the third beat.
            if (last && e >= 4) break;
            // Seven degrees are one octave, which lifts the melody above the pad. With root 48,
            // degree 0 and step 2 give note 76.
            int d = degree + 7 + m.step[e];
            float f = MidiHz(static_cast<float>(ScaleNote(t.root + 12, t.minor, d)));
            Tone(out, rate, bar0 + e * beat / 2, m.length[e] * beat / 2 * 0.95f, f, f, t.lead, 0.16f, 0.01f, beat * 1.2f,
                 true);
        }
        if (last) {
            float f = MidiHz(static_cast<float>(ScaleNote(t.root + 12, t.minor, degree + 7)));
            Tone(out, rate, bar0 + 2 * beat, 2 * beat * 0.95f, f, f, t.lead, 0.16f, 0.01f, beat * 2.0f, true);
        }
        // Drums.
        if (t.drums > 0) {
            for (int b = 0; b < 4; ++b) {
                float at = bar0 + b * beat;
                // A sine dropping quickly from 120 to 45 Hz makes the kick. It falls on the first
                // and third beats, or on all four at level 3.
                if (b % 2 == 0 || t.drums >= 3) Tone(out, rate, at, 0.18f, 120, 45, Wave::kSine, 0.5f, 0.002f, 0.08f, true);
                // The backbeat, on the second and fourth beats. Its seed varies with bar and beat,
                // so hits differ within the tune yet come out the same on every run.
                if (b % 2 == 1 && t.drums >= 2) Noise(out, rate, at, 0.2f, 0.35f, 0.06f, 0.6f, t.seed * 31 + bar * 4 + b, true);
                if (t.drums >= 1) {
                    for (int h = 0; h < (t.drums >= 2 ? 2 : 1); ++h) {
                        // One tick a beat in light tunes, two in driving ones. b * 2 + h stays
                        // below 16, so no two ticks of a tune share a seed.
                        Noise(out, rate, at + h * beat / 2, 0.05f, t.drums >= 2 ? 0.12f : 0.06f, 0.015f, 0.95f,
                              t.seed * 97 + bar * 16 + b * 2 + h, true);
                    }
                }
            }
        }
    }
    Normalize(out, 0.8f);
    return out;
}

// Each case sizes its own buffer before adding layers, since Tone and Noise never grow it. Only
// the hit, slash, blast, magic and music voices look at variant; the others sound the same for any
// value.
std::vector<float> SynthesizeEffect(Voice voice, int variant) {
    const int r = kEffectRate;
    std::vector<float> s;
    switch (voice) {
        case Voice::kDecision:
            s = Buffer(0.16f, r);
            // The second beep starts at 0.05 s, just as the 10 ms release of the first begins, so
            // the two overlap without a gap. 880 to 1320 Hz is a rising fifth.
            Tone(s, r, 0.0f, 0.06f, 880, 880, Wave::kSquare, 0.5f, 0.002f, 0.05f);
            Tone(s, r, 0.05f, 0.10f, 1320, 1320, Wave::kSquare, 0.5f, 0.002f, 0.05f);
            break;
        case Voice::kCancel:
            s = Buffer(0.14f, r);
            Tone(s, r, 0.0f, 0.13f, 700, 380, Wave::kSquare, 0.5f, 0.002f, 0.06f);
            break;
        case Voice::kError:
            s = Buffer(0.28f, r);
            Tone(s, r, 0.0f, 0.1f, 180, 170, Wave::kSaw, 0.7f, 0.002f, 0.2f);
            Tone(s, r, 0.13f, 0.13f, 160, 150, Wave::kSaw, 0.7f, 0.002f, 0.2f);
            break;
        case Voice::kSelect:
            s = Buffer(0.05f, r);
            Tone(s, r, 0.0f, 0.045f, 1500, 1400, Wave::kTriangle, 0.5f, 0.001f, 0.015f);
            break;
        case Voice::kWarp:
            s = Buffer(1.1f, r);
            // Both sweeps rise eightfold along the same line, so they stay a fifth apart (3:2)
            // from start to finish.
            Tone(s, r, 0.0f, 1.05f, 200, 1600, Wave::kSaw, 0.35f, 0.05f, 0.6f);
            Tone(s, r, 0.0f, 1.05f, 300, 2400, Wave::kSine, 0.3f, 0.05f, 0.6f);
            Noise(s, r, 0.0f, 1.05f, 0.35f, 0.5f, 0.3f, 7);
            break;
        case Voice::kRest: {
            s = Buffer(1.4f, r);
            const float notes[] = {72, 76, 79, 84};
            for (int i = 0; i < 4; ++i) {
                Tone(s, r, i * 0.18f, 0.9f, MidiHz(notes[i]), MidiHz(notes[i]), Wave::kSine, 0.4f, 0.005f, 0.35f);
                // A quieter layer an octave up that fades sooner, so each note starts bright and
                // then mellows.
                Tone(s, r, i * 0.18f, 0.9f, MidiHz(notes[i] + 12), MidiHz(notes[i] + 12), Wave::kSine, 0.12f, 0.005f, 0.2f);
            }
            break;
        }
        case Voice::kEscape:
            s = Buffer(0.6f, r);
            for (int i = 0; i < 4; ++i) Noise(s, r, i * 0.09f, 0.07f, 0.5f, 0.02f, 0.4f, 11 + i);
            Noise(s, r, 0.25f, 0.35f, 0.4f, 0.15f, 0.15f, 21);
            Tone(s, r, 0.25f, 0.35f, 900, 300, Wave::kSine, 0.25f, 0.01f, 0.15f);
            break;
        case Voice::kEnemyDead:
            s = Buffer(0.6f, r);
            Noise(s, r, 0.0f, 0.55f, 0.7f, 0.18f, 0.35f, 31);
            Tone(s, r, 0.0f, 0.5f, 400, 60, Wave::kSquare, 0.35f, 0.002f, 0.2f);
            break;
        case Voice::kSkillUp: {
            s = Buffer(0.7f, r);
            const float notes[] = {67, 71, 74, 79, 83};
            for (int i = 0; i < 5; ++i) {
                Tone(s, r, i * 0.07f, 0.35f, MidiHz(notes[i]), MidiHz(notes[i]), Wave::kTriangle, 0.35f, 0.003f, 0.15f);
            }
            break;
        }
        case Voice::kChime: {
            s = Buffer(1.6f, r);
            // Ratios that are not whole numbers keep the partials from fusing into one plain
            // pitch, which gives the metallic ring of a bell. Higher partials are weaker and die
            // sooner: their gains are 0.4, 0.2 and 0.13.
            const float partials[] = {1.0f, 2.76f, 5.4f};
            for (int i = 0; i < 3; ++i) {
                float f = 660 * partials[i];
                Tone(s, r, 0.0f, 1.55f, f, f, Wave::kSine, 0.4f / (i + 1), 0.002f, 0.6f / (i + 1));
            }
            break;
        }
        case Voice::kRumble:
            s = Buffer(1.6f, r);
            Noise(s, r, 0.0f, 1.55f, 0.9f, 0.8f, 0.04f, 41);
            Tone(s, r, 0.0f, 1.55f, 55, 40, Wave::kSine, 0.5f, 0.1f, 0.8f);
            break;
        case Voice::kHit:
            s = Buffer(0.3f, r);
            // Variant 0 is a short, bright blow; any other is longer and duller. Variants above 1
            // differ from each other only in the noise seed.
            Noise(s, r, 0.0f, 0.25f, 0.8f, variant == 0 ? 0.04f : 0.08f, variant == 0 ? 0.7f : 0.3f, 51 + variant);
            Tone(s, r, 0.0f, 0.2f, variant == 0 ? 320.0f : 180.0f, 60, Wave::kSine, 0.7f, 0.001f, 0.06f);
            break;
        case Voice::kSlash:
            s = Buffer(0.25f, r);
            // Brightness and pitch repeat every five variants while the seed does not, so variants
            // 0 and 5 share a pitch but not their noise.
            Noise(s, r, 0.0f, 0.22f, 0.8f, 0.06f, 0.5f + 0.08f * (variant % 5), 61 + variant);
            Tone(s, r, 0.0f, 0.18f, 1800.0f + 300 * (variant % 5), 600, Wave::kSine, 0.25f, 0.01f, 0.05f);
            break;
        case Voice::kBlast: {
            // The decay times and the length of the low tone scale with len, so the larger blast
            // keeps the shape of the small one.
            float len = variant == 0 ? 0.5f : 1.1f;
            s = Buffer(len + 0.05f, r);
            Noise(s, r, 0.0f, len, 1.0f, len * 0.35f, 0.12f, 71 + variant);
            Tone(s, r, 0.0f, len * 0.6f, 110, 40, Wave::kSine, 0.8f, 0.002f, len * 0.25f);
            break;
        }
        case Voice::kMagic: {
            s = Buffer(1.0f, r);
            int root = 76 - 3 * (variant % 6);
            const int steps[] = {0, 4, 7, 12, 16};
            for (int i = 0; i < 5; ++i) {
                // Variants 3 to 5 lower the second and fourth notes by a semitone for a darker
                // colour. Variant 3 has root 67 and plays 67, 70, 74, 78, 83 where the plain steps
                // would give 67, 71, 74, 79, 83.
                float f = MidiHz(static_cast<float>(root + steps[i] - ((variant % 6) >= 3 && i % 2 ? 1 : 0)));
                Tone(s, r, i * 0.06f, 0.8f, f, f * 1.01f, Wave::kSine, 0.3f, 0.01f, 0.3f);
                Tone(s, r, i * 0.06f, 0.5f, f * 2, f * 2, Wave::kTriangle, 0.08f, 0.01f, 0.15f);
            }
            Noise(s, r, 0.0f, 0.9f, 0.08f, 0.4f, 0.9f, 81 + variant);
            break;
        }
        case Voice::kMusic:
            // Returns early, so music keeps its peak of 0.8 and is sampled at kMusicRate. The
            // caller must write it with that rate, not kEffectRate.
            return SynthesizeTune(variant);
    }
    Normalize(s, 0.7f);
    return s;
}

bool WriteWav(const std::string& path, const std::vector<float>& samples, int rate) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    // WAV fields are little-endian. Writing byte by byte with shifts gives the same file whatever
    // the host's byte order.
    auto u32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) std::fputc(static_cast<int>((v >> (8 * i)) & 255), f);
    };
    auto u16 = [&](uint16_t v) {
        std::fputc(v & 255, f);
        std::fputc(v >> 8, f);
    };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    std::fwrite("RIFF", 1, 4, f);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36, plus the samples.
    u32(36 + bytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, followed by bytes per frame and bits per sample. The three must agree with
    // mono 16-bit samples.
    u32(static_cast<uint32_t>(rate * 2));
    u16(2);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(bytes);
    for (float v : samples) {
        // Clamping first keeps values beyond full scale from wrapping round to the opposite sign
        // in 16 bits. The range is symmetric, -32767 to 32767.
        int q = static_cast<int>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        u16(static_cast<uint16_t>(static_cast<int16_t>(q)));
    }
    return std::fclose(f) == 0;
}

// Feeds the samples to the Vorbis encoder in chunks, packs the resulting packets into Ogg pages
// and writes each page as it fills. The serial number comes from the caller and nothing random is
// drawn here, so output stays repeatable.
bool WriteOgg(const std::string& path, const std::vector<float>& samples, int rate, int serial) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    // Variable bitrate, one channel, quality 0.3 on a scale that tops out at 1. If the encoder
    // rejects the settings, the file has already been created and stays behind empty.
    if (vorbis_encode_init_vbr(&vi, 1, rate, 0.3f) != 0) {
        vorbis_info_clear(&vi);
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, serial);
    ogg_packet header, comm, code;
    // Decoders need these three packets first and in this order: identification, comments, then
    // the codec setup.
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    bool ok = true;
    // Flushing forces out pages that are not yet full, so that audio data starts on a fresh page
    // as the format requires.
    while (ogg_stream_flush(&os, &og) != 0) {
        ok &= std::fwrite(og.header, 1, og.header_len, f) == static_cast<size_t>(og.header_len);
        ok &= std::fwrite(og.body, 1, og.body_len, f) == static_cast<size_t>(og.body_len);
    }
    const size_t chunk = 4096;
    size_t pos = 0;
    bool eos = false;
    while (!eos) {
        size_t n = std::min(chunk, samples.size() - pos);
        if (n == 0) {
            // A count of zero tells the encoder that the input has ended, so it finishes the
            // remaining blocks and marks the last packet. 10000 samples go in as 4096, 4096, 1808
            // and then 0; an empty input goes straight to 0.
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            std::copy(samples.begin() + pos, samples.begin() + pos + n, buffer[0]);
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        // The encoder needs overlapping windows, so a chunk may yield no block or several. Each
        // must be drained before more input is added.
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            // The packet argument is null because packets are collected from the bitrate manager
            // below.
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                // Unlike a flush, this returns a page only once enough data has gathered, or at
                // the end of the stream, which keeps page overhead low.
                while (!eos && ogg_stream_pageout(&os, &og) != 0) {
                    ok &= std::fwrite(og.header, 1, og.header_len, f) == static_cast<size_t>(og.header_len);
                    ok &= std::fwrite(og.body, 1, og.body_len, f) == static_cast<size_t>(og.body_len);
                    if (ogg_page_eos(&og)) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Everything is written; the last page carries the end-of-stream flag.
            while (ogg_stream_flush(&os, &og) != 0) {
                ok &= std::fwrite(og.header, 1, og.header_len, f) == static_cast<size_t>(og.header_len);
                ok &= std::fwrite(og.body, 1, og.body_len, f) == static_cast<size_t>(og.body_len);
            }
            eos = true;
        }
    }
    // Torn down in reverse order of setup. The encoder state refers to vi, so vi is cleared last.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // Closing flushes buffered data and can fail on a full disk, so its result counts along with
    // the page writes. It comes first in the expression so that the file is closed even when ok is
    // already false.
    return std::fclose(f) == 0 && ok;
}

}  // namespace assetgen
