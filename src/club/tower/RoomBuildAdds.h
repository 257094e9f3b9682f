#pragma once

#include "club/tower/TowerFoot.h"
#include "engine/core/BigInteger.h"

namespace ringside {

/// The sign below the last room. It tells the build panel where to float and what the next room costs.
class RoomBuildAdds final : public TowerFoot {
public:
    /// The price when every room is built.
    static constexpr int kNoFurtherRoom = -1;

    explicit RoomBuildAdds(Handle<Node> Parent) : TowerFoot(std::move(Parent)) {}

    /// Those that Create clones.
    static std::vector<std::string> Templates();

    void Create();
    void SetData(BigInteger price, Vector3 Pos);

private:
    void OnFrame(Vector2 anchorPoint) override;

    BigInteger needGlods;
};

}  // namespace ringside
