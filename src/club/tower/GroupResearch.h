#pragma once

#include "club/tower/GroupResearchData.h"
#include "club/tower/TowerFoot.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

/// The blocker that stops the building until its research is paid, waited for and collected.
class GroupResearch final : public TowerFoot, public Listener {
public:
    GroupResearch(Handle<Node> Parent, Action onRemoved)
        : TowerFoot(std::move(Parent)), RemoveResearch(std::move(onRemoved)) {}

    /// Those that Create clones.
    static std::vector<std::string> Templates();

    void Create();
    void SetData(std::shared_ptr<GroupResearchData> data, Vector3 Pos);
    void Shutdown() override;

private:
    void OnFrame(Vector2 anchorPoint) override;
    void CountSecond();
    void AnnounceState() const;
    void ChangeState(const Args& args);
    void LookAds(const Args& args);
    void OnGamePause(const Args& args);
    void Remove();

    std::shared_ptr<GroupResearchData> Data;
    Action RemoveResearch;
    /// The game time of the last counted second; none to count one in the next frame.
    std::optional<double> weekTime;
};

}  // namespace ringside
