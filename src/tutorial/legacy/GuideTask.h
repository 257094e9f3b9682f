#pragma once

#include "framework/logic/Singleton.h"
#include "tutorial/legacy/GuideManager.h"

namespace ringside {

/// One item of the older tutorial with the callbacks that play it.
struct GuideItemTask {
    std::shared_ptr<GuideItemData> data;
    GuideManager::GuideAction StartGuide;
    /// It sets the item Done when its condition is met.
    GuideManager::GuideAction UpDateAction;
    GuideManager::GuideAction overGuide;
};

/// Plays the older tutorial's tasks: the groups side by side, and within each one task at a time in the order of ids.
class GuideTask final : public Singleton<GuideTask> {
public:
    /// The item's id decides the group; one outside all groups is dropped.
    void SetGuideQueue(GuideItemTask task);
    /// Founds the group `id` with this task, unless there is such a group.
    void SetDic(int id, GuideItemTask task);

private:
    void Update() override;
    static void StartGuideFunc(const GuideItemTask& task);
    static void OverGuideFunc(const GuideItemTask& task);

    std::map<int, std::map<int, GuideItemTask>> guideQueue;
};

/// A script of the older tutorial that does nothing.
class GuideWar final : public Script {};

}  // namespace ringside
