#pragma once

#include "framework/logic/IControl.h"
#include "framework/logic/Singleton.h"
#include "tutorial/GuideConst.h"
#include "tutorial/GuideData.h"

#include <map>
#include <vector>

namespace ringside::Guidesystem {

class GuideArrowMono;
class IGuideAction;

/// The tutorial. Each row of the guide table waits for its opening rule, starts at the end of that frame, and ends
/// when the game reports its over-event. See docs/tutorial.md.
class GuideSystem final : public Singleton<GuideSystem>, public IControl {
public:
    GuideSystem();
    ~GuideSystem() override;

    static void ReadLocalData();
    static void SaveLocalData();
    void OnInit() override;
    void OnDispose() override {}
    /// No guide runs before this.
    static void StartGuideSystem();

    // What the rest of the game reports and asks. An event that no guide waits for is not remembered.

    static void SendGuideEvent(std::string_view str);
    void SendStarEvnet(std::string_view EventStr);
    void SendRoomCount(int roomCount);
    /// Lock, and an error in the log, for an unknown id.
    EGuideState GetGuideState(int GuideId) const;
    void CheckUnLockWorldGuide();
    void CheckCanHireRoom2E();
    /// Reports the end of a bout a second later.
    void FightOver();

    // For the guide actions, the markers and the dialog.

    void ShowDiglogGuide(const std::string& str);
    /// Shows the dialog's bars without a line.
    void SHowDiglogBack() { ShowDiglogGuide(""); }
    void CloseGuideDialogCallBack();
    bool IsDialogGuideRuning() const;
    /// Whether the coach speaks, a running guide points with its own arrows, or the bars show while a scene plays.
    bool IsGuiding() const;
    void MoveCamera(int SID, float Y) const;
    /// Opens the guides whose prerequisites are over.
    void SendGuideOver();
    /// Has the open guides started at the end of the frame.
    void SetGuideToRuning();
    void GuideOverEvent(std::string_view EventStr);
    void AddArrowMono(GuideArrowMono& marker);
    void RemoveArrowMono(const GuideArrowMono& marker);
    /// Whether a running guide lists that marker.
    bool IsArrowWanted(int SID) const;
    /// Null when no such marker exists.
    GuideArrowMono* GetArrowMono(int SID) const;
    /// The marker in an open window that leads on to that one, or null.
    GuideArrowMono* GetWayOn(int SID) const;
    /// Whether a guide that shows this marker also shows a later one that is in view, in the window that this one
    /// opens, or the marker whose id is 100 more is in view, or a window over it leads on to it.
    bool IsArrowOutranked(int SID) const;
    static constexpr int kWindowMarkerIds = 100;

    /// The records in guide order, which is that of the save file and then of the table.
    const tsl::ordered_map<int, std::shared_ptr<GuideData>>& GuideDatas() const { return guideDatas; }

private:
    void CreateGuideAction();
    /// In a game saved before they were added, the new guides that come before one already reached are over.
    void PassOverAddedGuides(const std::vector<int>& added);
    void RepairInterruptedGuides();
    void CheckCamerLock() const;
    bool IsDialogOpen() const;
    /// The guides that must be over first, in the order of the row.
    static std::vector<int> Prerequisites(const GuideData& guide);
    bool ArePrerequisitesOver(const GuideData& guide) const;
    void OpenGuides(EGuideOpen rule, std::string_view argument);
    Routine WaitNextFram();

    tsl::ordered_map<int, std::shared_ptr<GuideData>> guideDatas;
    tsl::ordered_map<int, Owned<IGuideAction>> dicGuideAction;
    std::map<int, Handle<GuideArrowMono>> dicArrow;
    std::shared_ptr<std_SysGuideConfig> SysGuideConfig;
    int GuideDialogUI = 0;
    bool IsStar = false;
};

}  // namespace ringside::Guidesystem
