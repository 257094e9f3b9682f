#pragma once

#include <map>
#include <string>
#include <vector>
#include "Instrument.h"

namespace ringside::sounds {

/// One note of a part. Times count bars.
struct Note {
    int pitch = 0;
    double start = 0;
    double length = 0;
    bool soft = false;
};

/// What one instrument plays, and its place in the mix.
struct Part {
    std::vector<Note> notes;
    double level = 0;
    double pan = 0;
    double reverb = 0;
    double echo = 0;
    int lowest = 60;
};

/// A piece of music or an effect, written out note by note. docs/sound.md explains the notation and the settings.
struct Score {
    std::string path;
    bool loops = false;
    double barSeconds = 1;
    double swing = 0;
    double level = -20;
    double room = 0.5;
    int bars = 0;
    /// By the name of the instrument.
    std::map<std::string, Part> parts;
};

std::vector<Score> ReadScores(const std::string& path, const Instruments& instruments);

}  // namespace ringside::sounds
