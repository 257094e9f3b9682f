#include "club/staff/EmployeeDataManager.h"
#include "engine/canvas/CanvasQueries.h"
#include "support/GameTest.h"
#include "tutorial/GuideArrowMono.h"
#include "tutorial/GuideSystem.h"

#include <set>

namespace ringside {
namespace {

/// A new player, who does what the coach and the arrows say, and in between keeps the energy moving by hand.
class FirstStepsSoak : public GameTest {
protected:
    static constexpr int kSecondRoomGuide = 23;
    static constexpr double kLongestPlay = 15 * 60;

    static EGuideState State(int id) { return GuideSystem::Instance().GetGuideState(id); }

    /// Plays up to the staffed club. `onNewGuide` is called once for each guide that is seen running.
    void PlayOpening(const std::function<void()>& onNewGuide) {
        game.StartPlay();
        std::set<int> seen;
        while (State(kSecondRoomGuide) != EGuideState::Over) {
            ASSERT_LT(game.PlayTime(), kLongestPlay) << "waiting in " << testing::PrintToString(RunningGuides());
            game.Wait(0.5);
            for (const int id : RunningGuides()) {
                if (seen.insert(id).second) onNewGuide();
            }
            TakeTurn();
        }
        for (const int owner : {101, 1001, 2001}) EXPECT_TRUE(EmployeeDataManager::Instance().HaveEmployee(owner));
    }

private:
    static std::vector<int> RunningGuides() {
        std::vector<int> ids;
        for (const auto& [id, guide] : GuideSystem::Instance().GuideDatas()) {
            if (guide->state == EGuideState::Runing) ids.push_back(id);
        }
        return ids;
    }

    void TakeTurn() {
        if (game.TryTap("GuideDialog/Dialog#btn")) return;
        const bool isHiring = FollowArrows();
        // Too poor to recruit, perhaps.
        game.TryTap("EmployeeBagUI/btnClose#btn");
        game.Wait(0.2);
        if (!isHiring && State(GuideId::kHireForRoom) == EGuideState::Lock) game.TryTap("btnOnceLv#btn");
        game.TryTap("Room/ClickCollider");
        Play("tap 100 760\ntap 775 770");
    }

    /// Taps what each arrow on a canvas points at, in the order of their ids, which puts windows last.
    bool FollowArrows() {
        bool hasTapped = false;
        for (const int id : {4, 15, 17, 18, 19, 22, 117, 62}) {
            const GuideArrowMono* marker = GuideSystem::Instance().GetArrowMono(id);
            if (!marker || !Sight::Find("Pointer", marker->GetNode())) continue;
            const Rect target = ScreenRect(*marker->GetNode().Parent()).value();
            game.TapAt((target.min + target.max) / 2.0f);
            game.Wait(0.4);
            hasTapped = true;
        }
        return hasTapped;
    }
};

TEST_F(FirstStepsSoak, TheArrowsLeadToAStaffedClub) {
    PlayOpening([] {});
}

TEST_F(FirstStepsSoak, NoGuideLocksThePlayerOutWhenTheGameIsKilled) {
    PlayOpening([this] {
        game.Kill();
        game.StartPlay();
    });
}

}  // namespace
}  // namespace ringside
