#pragma once

#include <map>
#include <string>
#include <vector>
#include "Signal.h"

namespace ringside::sounds {

enum class Wave { Sine, Triangle, Saw, Square, Noise };

/// One oscillator with its envelope and filters. The head of assets/Audio/instruments.txt explains the settings.
struct Layer {
    Wave wave = Wave::Sine;
    double gain = 1;
    double ratio = 1;
    double hz = 0;
    double delay = 0;
    double attack = 0.002;
    double decay = 1;
    double sustain = 0;
    double release = 0;
    double bend = 0;
    double bendTime = 0.05;
    double vibrato = 0;
    double fm = 0;
    double fmRatio = 1;
    double fmTime = 1;
    double lowpass = 0;
    double highpass = 0;
    double sweep = 0;
    double sweepTime = 0.1;
    double resonance = 0.7;
};

using Instrument = std::vector<Layer>;
using Instruments = std::map<std::string, Instrument>;

Instruments ReadInstruments(const std::string& path);

/// One note, from its attack to the end of its release. Pitches count semitones, with middle C at 60.
Samples PlayNote(const Instrument& instrument, int pitch, double heldSeconds);

}  // namespace ringside::sounds
