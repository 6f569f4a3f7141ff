/*
 * Synthesises the seven match sounds and writes them as WAV files. Each recipe layers whistles,
 * crowd noise and groans on a timeline with MixAt, and WriteSounds scales each result to the same
 * peak before writing it. All recipes draw from one shared generator in the order of kSounds, so
 * reordering the table changes the sounds a given seed produces.
 */
#include "sounds.h"

#include <string_view>

#include "synth.h"

namespace tornelio::gendb {
namespace {

// Staying below 1.0 leaves headroom, so no sample reaches the clamp in WriteWav.
constexpr float kPeak = 0.85f;

Samples GoalForHome(Rng& rng) {
  Samples sound = Crowd(3.5, 0.3, 1.2, 0.9, rng);
  MixAt(sound, Crowd(2.5, 0.1, 1.0, 1.0, rng), 0.2, 0.6f);
  return sound;
}

Samples GoalForVisitors(Rng& rng) {
  Samples sound = Groan(2.2, rng);
  MixAt(sound, Crowd(2.5, 0.2, 1.5, 0.2, rng), 0.0, 0.5f);
  return sound;
}

Samples FinalWhistle(Rng&) {
  Samples sound;
  // Three blasts at 0, 0.4 and 0.8 seconds, the last one long; this recipe and HalfTime ignore the
  // generator.
  MixAt(sound, Whistle(0.25), 0.0, 1.0f);
  MixAt(sound, Whistle(0.25), 0.4, 1.0f);
  MixAt(sound, Whistle(1.0), 0.8, 1.0f);
  return sound;
}

Samples PenaltyWhistle(Rng& rng) {
  Samples sound = Whistle(0.8);
  MixAt(sound, Crowd(1.6, 0.3, 0.8, 0.4, rng), 0.6, 0.6f);
  return sound;
}

Samples Injury(Rng& rng) {
  Samples sound;
  MixAt(sound, Whistle(0.2), 0.0, 1.0f);
  MixAt(sound, Whistle(0.2), 0.3, 1.0f);
  MixAt(sound, Groan(1.2, rng), 0.5, 0.7f);
  return sound;
}

Samples HalfTime(Rng&) {
  Samples sound;
  MixAt(sound, Whistle(0.3), 0.0, 1.0f);
  MixAt(sound, Whistle(0.8), 0.5, 1.0f);
  return sound;
}

Samples SendingOff(Rng& rng) {
  Samples sound = Whistle(0.6);
  MixAt(sound, Groan(2.0, rng), 0.5, 0.8f);
  MixAt(sound, Crowd(2.0, 0.3, 1.0, 0.3, rng), 0.5, 0.5f);
  return sound;
}

struct SoundRecipe {
  std::string_view file;
  Samples (*make)(Rng&);
};

constexpr SoundRecipe kSounds[] = {
    {"gol1.wav", GoalForHome},       {"goladv.wav", GoalForVisitors}, {"fimjogo.wav", FinalWhistle},
    {"penalty.wav", PenaltyWhistle}, {"contusao.wav", Injury},        {"intervalo.wav", HalfTime},
    {"expulsao.wav", SendingOff},
};

}  // namespace

void WriteSounds(const DataFolder& folder, Rng& rng) {
  for (const SoundRecipe& recipe : kSounds) {
    // Each sound is normalised on its own, so quiet and loud recipes end up at the same peak.
    Samples samples = recipe.make(rng);
    Normalise(samples, kPeak);
    WriteWav(folder.Sound(recipe.file), samples);
  }
}

}  // namespace tornelio::gendb
