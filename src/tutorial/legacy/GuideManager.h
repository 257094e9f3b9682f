#pragma once

#include "data/save/legacy/GuideRecords.h"
#include "data/tables/GuideTables.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/logic/ModelManager.h"

#include <map>

namespace ringside {

/// The conditions by which the older tutorial's items are typed.
namespace GuideConditionConst {
inline constexpr int roomUnLock = 0;
inline constexpr int roomUpToLvl = 1;
inline constexpr int energyToCollection = 2;
inline constexpr int guideComplete = 3;
inline constexpr int startGame = 4;
inline constexpr int pipeStartTransfer = 5;
inline constexpr int pipeTransferComplete = 6;
inline constexpr int gainMoney = 7;
inline constexpr int ClickWorker = 8;
inline constexpr int OpenRoomLvUI = 9;
inline constexpr int unLockClub = 10;
inline constexpr int unLockDoubleRoom = 1001;
inline constexpr int shopOpen = 1002;
inline constexpr int UnLockWatchAds = 1003;
inline constexpr int openWatchAds = 1004;
inline constexpr int UnLockRoom4 = 1005;
inline constexpr int OpenMatch = 1006;
inline constexpr int OpenStartGuide = 1007;
inline constexpr int OpenEndGuide = 1008;
}  // namespace GuideConditionConst

}  // namespace ringside

namespace ringside::GameFramework::LogicModel {

/// The older tutorial's items and their save file. Nothing in the game registers for them, so none is ever played.
class GuideManager final : public ModelBase, public Listener {
public:
    using GuideAction = Delegate<void(std::shared_ptr<GuideItemData>)>;

    void OnInit() override;
    void OnRelease() override { StopListening(); }

    /// Queues the unfinished items of that condition, with the callbacks for their start, update and end.
    void Register(int key, const std::vector<GuideAction>& actionList);
    void RemoveAction(int /*key*/) {}
    /// Null for an unknown id.
    std::shared_ptr<GuideItemData> GetGuideStatu(int id) const;

private:
    void InitDataDic();
    void SaveGuideData(const Args& arg);
    void EnGuideTaskQueue() const;

    std::shared_ptr<std_guideConfig> guideConfig;
    SaveMap<GuideItemData> guideDic;
    std::map<int, GuideAction> StartActionDic;
    std::map<int, GuideAction> UpDateActionDic;
    std::map<int, GuideAction> OverActionDic;
};

}  // namespace ringside::GameFramework::LogicModel
