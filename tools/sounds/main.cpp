/*
 * Renders each score of one file to a WAV file of its own with the instruments of another, and
 * returns 2 for a wrong call or 1 after a failure.
 */
#include <fmt/core.h>
#include <cstdio>
#include <exception>
#include "Performance.h"

int main(int argc, char** argv) {
    using namespace ringside::sounds;
    if (argc != 4) {
        fmt::print(stderr,
                   "usage: ringside-sounds INSTRUMENTS SCORE FOLDER\nWrites the score's sounds as WAV files.\n");
        return 2;
    }
    try {
        const Instruments instruments = ReadInstruments(argv[1]);
        // All scores are read before the first is performed, so a mistake in the notation stops
        // the run before any sound is written.
        for (const Score& score : ReadScores(argv[2], instruments)) {
            WriteWav(fmt::format("{}/{}.wav", argv[3], score.path), Perform(score, instruments));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
    return 0;
}
