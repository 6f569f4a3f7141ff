#pragma once
// Sound cues, registered by name at start and played without waiting. A
// missing, damaged or unplayable file or a missing audio device makes them
// silent.

#include <QString>

namespace tornelio::ui {

// Registers each cue file of "sons/" under `dataDir` that exists and is a
// playable wave (files/wave_file.h): "gol1.wav"
// as "gol", and "goladv", "fimjogo", "penalty", "contusao", "intervalo",
// "expulsao" under their own base names.
void RegisterSounds(const QString& dataDir = QStringLiteral("."));

bool IsSoundRegistered(const QString& name);

// Plays the sound registered as `name` from its start; unknown names are
// ignored. The caller checks the game's sound switch.
void PlaySound(const QString& name);

}  // namespace tornelio::ui
