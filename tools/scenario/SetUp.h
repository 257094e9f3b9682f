#pragma once

#include "engine/core/BigInteger.h"
#include "scenario/Playthrough.h"
#include "scenario/Words.h"

/// The ways in which a scenario reaches past the screen, to set a case up or to read a figure.
namespace ringside::SetUp {

void Give(Playthrough& game, Words& words);
void Open(Playthrough& game, Words& words);
/// A wallet figure by name, in hundredths.
BigInteger Figure(std::string_view name);

/// Draws that the player has paid for, each of eight cards: a crew recruited over weeks of play.
void DrawCrew(int draws);

std::string Help();

}  // namespace ringside::SetUp
