#pragma once
// The building blocks of the stadium sounds: a referee's whistle, a crowd's
// roar and a groan, placed on a timeline and mixed.

#include "wav_file.h"
#include "world/random.h"

namespace tornelio::gendb {

// A pea whistle: a high tone with the trill of the pea.
Samples Whistle(double seconds);

// A crowd: filtered noise that swells in over `rise` seconds, holds, and
// fades out over `fall` seconds; `brightness` 0..1 opens the filter (a
// cheer is bright, a murmur dull).
Samples Crowd(double seconds, double rise, double fall, double brightness, Rng& rng);

// A crowd's "ooh": a low voiced tone sliding down, with breath noise.
Samples Groan(double seconds, Rng& rng);

// Adds `part` scaled by `gain` into `into` from `at` seconds on, growing
// `into` when needed.
void MixAt(Samples& into, const Samples& part, double at, float gain);

// Scales the whole sound so its loudest sample reaches `peak`.
void Normalise(Samples& samples, float peak);

}  // namespace tornelio::gendb
