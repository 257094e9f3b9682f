#pragma once

namespace ringside {

/// A room's id is its world's times this, plus its number in the tower.
inline constexpr int kRoomIdsPerWorld = 100;
/// A worker's id is its room's times this, plus its index in the room.
inline constexpr int kWorkerIdsPerRoom = 100;
/// The room that the tutorial plays in, and the boxer that it plays with.
inline constexpr int kFirstRoomId = 101;
inline constexpr int kFirstBoxerId = 101;

}  // namespace ringside
