#pragma once

// What the rest of the game learns when a tower has grown by a room.
namespace ringside {

/// The analytics of the first tower, and of two late rooms in every world.
void ReportRoomBuilt(int worldId, int roomId);

/// The first world's tower reveals features as it grows, and moves the tutorial on.
void OpenFeaturesByRoomCount(int worldId, int roomCount);

/// When the record of the features was lost, opens again those that the finished guides, the first world's rooms and
/// the opened worlds had revealed. A new game has none of these.
void ReopenLostFeatures();

}  // namespace ringside
