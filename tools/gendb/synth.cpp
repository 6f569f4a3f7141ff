/*
 * Generates the raw stadium sounds as float samples at kSampleRate. Each generator runs once per
 * sample, carrying oscillator phase or filter state in locals, and shapes its output with
 * Envelope; MixAt then lays parts on a timeline and Normalise rescales the mix.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tornelio::gendb {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

std::size_t SampleCount(double seconds) {
  return static_cast<std::size_t>(seconds * kSampleRate);
}

// Rises over `rise` seconds, falls over the last `fall` seconds.
double Envelope(double t, double length, double rise, double fall) {
  // With rise 0.02 s, t = 0.01 s gives 0.5; the lower ramp wins, so a sound shorter than rise plus
  // fall never reaches full level.
  const double in = rise > 0 ? std::min(1.0, t / rise) : 1.0;
  const double out = fall > 0 ? std::min(1.0, (length - t) / fall) : 1.0;
  return std::max(0.0, std::min(in, out));
}

// One-pole low-pass coefficient for a cut-off frequency.
double LowPassCoefficient(double hertz) {
  // Used as y += a * (x - y): a higher cut-off brings a closer to 1, so the filter follows its
  // input faster.
  return 1.0 - std::exp(-kTwoPi * hertz / kSampleRate);
}

double Noise(Rng& rng) {
  return rng.Unit() * 2.0 - 1.0;
}

}  // namespace

Samples Whistle(double seconds) {
  constexpr double kPitch = 2850.0;
  constexpr double kTrill = 32.0;
  Samples out(SampleCount(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double trill = 0.5 + 0.5 * std::sin(kTwoPi * kTrill * t);
    // Accumulating phase lets the pitch wander between 2850 and 2970 Hz without jumps in the wave.
    phase += kTwoPi * (kPitch + 120.0 * trill) / kSampleRate;
    const double tone = std::sin(phase) + 0.3 * std::sin(2 * phase);
    out[i] = static_cast<float>(tone * (0.6 + 0.4 * trill) * Envelope(t, seconds, 0.02, 0.05));
  }
  return out;
}

Samples Crowd(double seconds, double rise, double fall, double brightness, Rng& rng) {
  const double low = LowPassCoefficient(300.0 + 2500.0 * brightness);
  const double rumble = LowPassCoefficient(150.0);
  const double swell = LowPassCoefficient(2.0);
  Samples out(SampleCount(seconds));
  double band = 0, bass = 0, level = 0.7;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double noise = Noise(rng);
    band += low * (noise - band);
    bass += rumble * (noise - bass);
    // Two noise draws per sample; level is smoothed toward values from 0.4 to 1.0 and so stays in
    // that range.
    level += swell * (0.7 + 0.3 * Noise(rng) - level);  // the crowd's slow waves
    // Subtracting half the 150 Hz band thins the deepest rumble out of the brighter band.
    const double voice = band - bass * 0.5;
    out[i] = static_cast<float>(voice * level * Envelope(t, seconds, rise, fall));
  }
  return out;
}

Samples Groan(double seconds, Rng& rng) {
  const double breath = LowPassCoefficient(600.0);
  Samples out(SampleCount(seconds));
  double phase = 0, air = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    // Slides from 190 Hz to 130 Hz over the sound, with a 5 Hz wobble of 4 Hz either way.
    const double pitch = 190.0 - 60.0 * t / seconds + 4.0 * std::sin(kTwoPi * 5.0 * t);
    phase += kTwoPi * pitch / kSampleRate;
    air += breath * (Noise(rng) - air);
    const double voiced = std::sin(phase) + 0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase);
    out[i] =
        static_cast<float>((0.5 * voiced + 2.0 * air) * Envelope(t, seconds, 0.25, seconds * 0.6));
  }
  return out;
}

void MixAt(Samples& into, const Samples& part, double at, float gain) {
  const std::size_t start = SampleCount(at);
  // An empty target, as the whistle recipes pass, grows to hold the part; overlapping sums may
  // exceed 1 until Normalise.
  if (into.size() < start + part.size()) into.resize(start + part.size(), 0.0f);
  for (std::size_t i = 0; i < part.size(); ++i)
    into[start + i] += gain * part[i];
}

void Normalise(Samples& samples, float peak) {
  float loudest = 0;
  for (float sample : samples)
    loudest = std::max(loudest, std::abs(sample));
  // Silence is left as it is, avoiding a division by zero; with loudest 1.7 and peak 0.85 every
  // sample is halved.
  if (loudest <= 0) return;
  for (float& sample : samples)
    sample *= peak / loudest;
}

}  // namespace tornelio::gendb
