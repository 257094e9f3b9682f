#include "tutorial/legacy/GuideTask.h"

#include <algorithm>

namespace ringside {
namespace {

/// The highest item id of the groups 1 to 5.
constexpr std::array kLastIdOfGroup{9, 12, 15, 18, 21};
constexpr int kNoModule = 65535;

}  // namespace

void GuideTask::SetGuideQueue(GuideItemTask task) {
    const int id = task.data->id;
    // Finds the first group whose last id is not below this one: id 9 gives group 1, id 10 stops
    // at 12 and gives group 2, and id 22 finds none.
    const auto last = std::ranges::lower_bound(kLastIdOfGroup, id);
    if (id < 1 || last == kLastIdOfGroup.end()) return;
    const int group = static_cast<int>(last - kLastIdOfGroup.begin()) + 1;
    // If the id is already queued, emplace keeps the earlier task.
    guideQueue[group].emplace(id, std::move(task));
}

void GuideTask::SetDic(int id, GuideItemTask task) {
    const int itemId = task.data->id;
    // A group whose tasks have all been erased still counts as present.
    if (!guideQueue.contains(id)) guideQueue[id].emplace(itemId, std::move(task));
}

void GuideTask::Update() {
    for (auto& [group, tasks] : guideQueue) {
        if (tasks.empty()) continue;
        // The pair is copied, so the task and its id outlive the erase below.
        const auto [id, task] = *tasks.begin();
        switch (static_cast<GuideStatu>(task.data->statu)) {
            case GuideStatu::Todo: StartGuideFunc(task); break;
            case GuideStatu::Doing: task.UpDateAction(task.data); break;
            case GuideStatu::Done:
                OverGuideFunc(task);
                tasks.erase(id);
                break;
        }
    }
}

void GuideTask::StartGuideFunc(const GuideItemTask& task) {
    if (task.StartGuide) {
        task.data->SetStatu(GuideStatu::Doing);
        task.StartGuide(task.data);
    }
    // Without a start callback, it is the handler of this message that sets the item to Doing.
    MsgDispatcher::SendMessage(LogicEvent::Logic_SaveGuideData, {task.data, GuideStatu::Doing});
}

void GuideTask::OverGuideFunc(const GuideItemTask& task) {
    task.overGuide(task.data);
    if (task.data->moduleId != kNoModule)
        MsgDispatcher::SendMessage(LogicEvent::Logic_SendModuleOpen, {task.data->moduleId});
    MsgDispatcher::SendMessage(LogicEvent::Logic_SaveGuideData, {task.data, GuideStatu::Done});
}

}  // namespace ringside
