#pragma once

#include <optional>

/// What a sensible player would buy next in the current world. Nothing here changes the game.
namespace ringside::Bot {

enum class Goods { RoomLevel, ElevatorLevel, LabLevel, RoomHire, ElevatorHire, LabHire, Room, Research, Tier, World };

/// Something to buy. Prices are in the wallet's hundredths.
struct Purchase {
    Goods goods;
    double price = 0;
    /// The room's place in the tower, from 0.
    int room = 0;
};

/// Levels for the slowest stage, unless something bigger is worth saving for. It may be more than the wallet holds.
std::optional<Purchase> NextPurchase();
/// Whether one more of these levels, once the player is at its button, is affordable and still of use.
bool IsWorthAnother(const Purchase& level);
/// The level of the stage that holds the income back: RoomLevel, ElevatorLevel or LabLevel.
Goods Bottleneck();
/// Whether the wallet pays for any level at all.
bool CanBuyAnything();
/// Whether a day of the current world's income pays for that world's last room.
bool CanAffordFullTower(int world);

double Money();
/// The current world's money per second, without skills or boosts.
double Income();
/// Whether the first room, the elevator and the lab all have an employee.
bool IsStaffed();
int RoomCount();
bool AreAllWorldsOpen();

}  // namespace ringside::Bot
