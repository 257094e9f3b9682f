#pragma once

#include "engine/canvas/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Script.h"

#include <vector>

namespace ringside {

/// Icons that scatter, rest and fly to a point, one burst at a time. It pays nothing.
class UICurrencyCollect final : public Script {
public:
    void BoombToCollectCurrency(int count, Vector3 to);
    void StopAni();

    bool isPlaying() const { return ani.IsRunning(); }
    SpriteRef GetSprite() const { return prefab->GetSprite(); }
    void SetSprite(SpriteRef sprite) { prefab->SetSprite(std::move(sprite)); }
    Vector3 StartPos() const { return _startPos; }
    void SetStartPos(Vector3 position) { _startPos = position; }

private:
    void Start() override;
    Routine Play(int icons, Vector3 to);
    /// Moves each icon to its own end, in the order of the holder's children.
    Routine MoveIcons(std::vector<Vector3> ends, float seconds);

    int maxIcon = 10;
    int minIcon = 1;
    int maxCurrency = 0;
    float range = 1;
    float timeToBoom = 0.3f;
    float timeToStop = 0.2f;
    float timeToCollect = 0.5f;
    Handle<Image> prefab;
    RoutineHandle ani;
    Handle<Node> parentOfCurrency;
    Vector3 _startPos{0};

    RINGSIDE_FIELDS(UICurrencyCollect, (Script), maxIcon, minIcon, maxCurrency, range, timeToBoom, timeToStop,
                    timeToCollect, prefab)
};

}  // namespace ringside
