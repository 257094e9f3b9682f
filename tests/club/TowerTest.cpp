/*
 * Checks the tower as a whole: building up to its limit, the elevator's order of rooms, research
 * that blocks the next storey, and what becomes of rooms and staff when the world or the boxer
 * changes. The tests act through Build, Hire and the LogicEvent messages and then compare the room
 * records with the nodes, sounds and reports that result. A tower starts here without rooms,
 * numbers them from 101 in world 1 and holds 30. Several tests restart or kill the game to see
 * what the files kept.
 */
#include "ClubTest.h"
#include "data/tables/ConfisHelper.h"
#include "engine/canvas/Image.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawing.h"
#include "framework/audio/AudioDefine.h"
#include "framework/audio/AudioSetup.h"
#include "framework/update/UpdateManager.h"
#include "services/LocalServices.h"
#include "support/FakeAudio.h"

#include <gmock/gmock.h>

namespace ringside {
namespace {

using namespace LogicEvent;

class TowerTest : public ClubTest {
protected:
    static GroupResearchData& Research() { return *Rooms().CurrGroup()->Data()->GroupResearchData; }

    // Stops one room short of the blocked one. If that were room 106, five builds would make 101
    // to 105 and the research would stand in the way of the next.
    void BuildUpToResearch() { Build(ConfisHelper::GetGroupResearchs(1).front()->roomID - 101); }

    // Proves that the chain from a tap to stored energy works in the tower now shown. A failed
    // ASSERT leaves only this helper, so the calling test goes on.
    void ExpectWorkersTakeTaps() {
        // A world just unlocked, or cleared by a new boxer, has no room to tap yet.
        if (Rooms().CurrGroupRoomCount() == 0) Build(1);
        ASSERT_TRUE(game.Until([] { return Worker().productionState == EEnergyProductionState::Ready; }, 10));
        // Taken when the worker is ready and before the tap, so that the growth comes after the
        // tap.
        const BigInteger stock = Record().storageData.EnergySumNum;
        Send(Logic_ClickRoom, {Record().SID});
        EXPECT_TRUE(game.Until([&] { return Record().storageData.EnergySumNum > stock; }, 5));
    }
};

TEST_F(TowerTest, TheElevatorIsHandedTheRoomsFromTheTopAndTheSharesAddUp) {
    Build(2);
    // The second trip shows that the event starts the handing out anew after it had run to its
    // end.
    for (int trip = 0; trip < 2; ++trip) {
        Send(Logic_StartChargeEnergy);
        EXPECT_EQ(Rooms().GetNextTransportEnergyRoom(), &RoomAt(0));
        EXPECT_EQ(Rooms().GetNextTransportEnergyRoom(), &RoomAt(1));
        EXPECT_EQ(Rooms().GetNextTransportEnergyRoom(), nullptr);
    }
    EXPECT_NEAR(RoomAt(0).TransportEnergyPos().y - RoomAt(1).TransportEnergyPos().y, RoomGroup::kStoreyHeight, 0.001);
    EXPECT_NEAR(Record(0).storageData.EnergyProportion + Record(1).storageData.EnergyProportion, 1, 0.02);

    // Only room 102 has an employee, so only its income counts while the player is away.
    Hire(102, 501);
    EXPECT_EQ(Rooms().GetOffLineRoomEnergySum(1), Record(1).RoomProductionEnergy);
}

TEST_F(TowerTest, BuildingTappingAndLevellingSoundAndTheFirstWorldsMilestonesAreReported) {
    const auto output = std::make_shared<FakeAudioOutput>();
    Runtime::Current().Provide<AudioOutput>(output);
    // Shared with the listener, which keeps its own hold on the list and so does not depend on
    // this function's locals.
    const auto milestones = std::make_shared<std::vector<std::string>>();
    Shared<LocalServiceCalls>().received.Add(Unowned([milestones](const std::string& call) {
        if (!call.starts_with("analytics.TrackEvent")) return;
        // The event's name is what stands between the first two quotation marks:
        // TrackEvent("Guidance_step12" gives Guidance_step12.
        const auto name = call.substr(call.find('"') + 1, call.find('"', call.find('"') + 1) - call.find('"') - 1);
        if (name.find("Level") != name.npos || name == "Guidance_step12") milestones->push_back(name);
    }));
    const auto plays = [&](int sound) {
        return std::ranges::count(output->played, Shared<GameFramework::AudioSetup>().Find(sound)->ResPath,
                                  &FakeAudioOutput::Played::path);
    };

    // Thirty rooms are built with their sound; the thirty-first attempt meets a full tower and
    // gives the sound of a refused click.
    Build(31);
    EXPECT_EQ(plays(AudioDefine::RoomBuild), 30);
    EXPECT_EQ(plays(AudioDefine::UnClickAudio), 1);

    // A tap on a room, and a level bought past a milestone.
    Play("tap \"ClickCollider\"");
    EXPECT_EQ(plays(AudioDefine::Clickfigure), 1);
    const int stage = Record().RoomIntervalData->id;
    // A hundred levels at once can pass more than one milestone, yet the sound is to be heard
    // once.
    Send(Logic_BuildLv, {Record().SID, 100});
    ASSERT_GT(Record().RoomIntervalData->id, stage);
    EXPECT_EQ(plays(AudioDefine::LvStage), 1);
    // The order counts too: the second room's report comes before the tutorial's last step, rooms
    // 3 to 15 follow one by one, and later just 21 and 26 are reported.
    std::vector<std::string> expected{"first_Game_Level_2", "Guidance_step12"};
    for (int room = 3; room <= 15; ++room) expected.push_back("first_Game_Level_" + std::to_string(room));
    expected.insert(expected.end(), {"Game_Level_21", "Game_Level_26"});
    EXPECT_THAT(*milestones, testing::ElementsAreArray(expected));
}

TEST_F(TowerTest, AFullTowerRefusesMoreOnAGreyButtonAndOnlyItsRoomsInViewAreOnScreen) {
    const auto prices = Watch(Logic_RoomBuildValue);
    const auto buildButton = [] {
        return Sight::Named("BuildRoom#btn").at(0)->GetComponent<Image>()->GetSprite()->name;
    };
    Build(1);
    EXPECT_EQ(buildButton(), "ButtonGreen");
    // One more than fits, so the last attempt is refused and the count stays at 30.
    Build(30);
    EXPECT_EQ(Rooms().CurrGroupRoomCount(), 30);
    EXPECT_EQ(prices->back().Get<BigInteger>(0), -1);
    EXPECT_EQ(buildButton(), "ButtonGrey");

    const Handle<Camera> camera = Camera::Main();
    for (const auto& room : Rooms().CurrGroup()->RoomList()) {
        // A room in view must be marked as on screen, and one more than two storeys outside must
        // not be. The strip between is left open, since rooms may be switched on a little early.
        const bool isOnScreen = room->Data()->storageData.isInScreen;
        if (camera->Sees(room->TransportEnergyPos(), 0)) {
            EXPECT_TRUE(isOnScreen) << room->Data()->SID;
        } else if (!camera->Sees(room->TransportEnergyPos(), 2 * RoomGroup::kStoreyHeight)) {
            EXPECT_FALSE(isOnScreen) << room->Data()->SID;
        }
    }
}

TEST_F(TowerTest, StaffedRoomsOffScreenAddNothingToThePicture) {
    const auto meshesWith = [&](int rooms) {
        // Goes on from the rooms already there, so the second call adds 25 to the first five. The
        // number of the new room is 101 plus the count before it.
        for (int built = Rooms().CurrGroupRoomCount(); built < rooms; ++built) {
            Play("give rooms 1");
            Hire(101 + built, 501);
        }
        // The most during a whole cycle of the workers.
        std::size_t most = 0;
        // Twenty looks, a quarter of a second apart, cover five seconds.
        for (int i = 0; i < 20; ++i) {
            game.Wait(0.25);
            most = std::max(most, ComposeFrame().meshes.size());
        }
        return most;
    };
    const std::size_t few = meshesWith(5);
    // Allows a tenth more for 30 rooms than for five: with 200 meshes the limit would be 220. If
    // the rooms off screen were drawn, the count would go far beyond that.
    EXPECT_LE(meshesWith(30), few + few / 10);
}

TEST_F(TowerTest, AResearchRunsOnTheWallClockAndThenGivesWayToTheSign) {
    BuildUpToResearch();
    // While a research blocks the next storey, the sign for building is not shown.
    EXPECT_FALSE(FindNode("RoomBuildAdds(Clone)"));
    const int needed = Research().ResearchTimes;
    Send(Logic_ChangeGroupResearchState, {EGroupResearch::Research});
    const int startTime = Research().startTime;
    // Some time passes, then the same state is asked for again and the earlier one as well.
    // Neither may move the start time or throw the research back.
    game.Wait(5);
    Send(Logic_ChangeGroupResearchState, {EGroupResearch::Research});
    Send(Logic_ChangeGroupResearchState, {EGroupResearch::Start});
    Send(Logic_LookAdsGroupResearch, {20});

    Restart();
    EXPECT_EQ(Research().eGroupResearch, EGroupResearch::Research);
    EXPECT_EQ(Research().startTime, startTime);
    // Five seconds waited and 20 credited for the advertisement make 25; the restart accounts for
    // the rest, hence the tolerance.
    EXPECT_NEAR(Research().times, 30, 3);
    game.Away(needed);
    // The state changes while the game runs, not during the absence itself, so it needs a moment
    // to notice.
    game.Wait(1.1);
    EXPECT_EQ(Research().eGroupResearch, EGroupResearch::ResearchOver);

    Send(Logic_RemoveGroupResearch);
    game.Step();
    EXPECT_EQ(Research().Sid, GroupResearchData::kNone);
    EXPECT_TRUE(FindNode("RoomBuildAdds(Clone)"));
    EXPECT_FALSE(FindNode("GroupResearch(Clone)"));
}

TEST_F(TowerTest, ABlockerOutlastsACrashRightAfterTheBuilding) {
    BuildUpToResearch();
    // Nothing is saved by hand before the kill, so the blocker has to come back from what building
    // left on the disk.
    game.Kill();
    game.StartPlay();
    EXPECT_TRUE(FindNode("GroupResearch(Clone)"));
}

TEST_F(TowerTest, ASkillDoesNotOutlastLeavingItsWorld) {
    Build(1);
    const auto coach = Hire(101, 501);
    // The income without a skill, against which the later sums are compared.
    const BigInteger income = Record().RoomProductionEnergy;
    Send(Logic_EmployeeRequestUseSkill, {coach->SID});
    ASSERT_GT(Record().RoomProductionEnergy, income);

    UnlockWorld(2);
    // The rooms of the world left behind are taken down, but their records still count for the
    // income earned in absence.
    EXPECT_EQ(Rooms().GetGroupRoomCount(1), 0);
    EXPECT_EQ(Rooms().GetOffLineRoomEnergySum(1), income);
    // The saved income must be the plain one too. Had the raised value been written, it would
    // outlive the skill that raised it.
    Restart();
    EXPECT_EQ(Rooms().GetOffLineRoomEnergySum(1), income);
    EXPECT_EQ(Rooms().GetOffLineRoomEnergySumWithoutSkill(1), income);
    SwitchWorld(1);
    EXPECT_EQ(Record().RoomProductionEnergy, income);
}

TEST_F(TowerTest, WorkersTakeTapsAfterUnlockingSwitchingAndSigning) {
    Build(2);
    Hire(102, 501);
    UnlockWorld(2);
    ASSERT_EQ(Rooms().CurrGroup()->GroupId(), 2);
    ExpectWorkersTakeTaps();
    Hire(201, 501);
    SwitchWorld(1);
    ExpectWorkersTakeTaps();

    // In the middle of a skill, with energy in the air.
    Send(Logic_EmployeeRequestUseSkill, {-1});
    // The change is to come while a sphere is flying, when workers, skill and energy are all in
    // the middle of something.
    ASSERT_TRUE(game.Until([] { return Sight::Find("EnergySphere1") != nullptr; }, 10));
    // A new boxer clears the rooms and staff of the world shown; the employee in room 201 of the
    // other world stays.
    Send(Logic_ChangeBoxer, {GameManager::Instance().GetCurReplaceBoxerDic().nth(1)->second});
    EXPECT_EQ(Rooms().CurrGroupRoomCount(), 0);
    EXPECT_EQ(Staff().GetCurrGroupEmployeeCount(1), 0);
    EXPECT_TRUE(Staff().HaveEmployee(201));
    ExpectWorkersTakeTaps();
}

TEST_F(TowerTest, ShowingATowerAgainLeaksNothing) {
    Build(3);
    const auto counts = [&] {
        // Takes the tower down and shows it again, then waits until the new one has settled before
        // counting.
        Rooms().CurrGroup()->Destroy();
        Rooms().ChangeGroup(1);
        game.Wait(2.5);
        return std::array{MsgDispatcher::ListenerCount(), UpdateManager::HandleCount(),
                          Rooms().RoomRoot()->ChildCount()};
    };
    // The first round is not compared, because things that are created once and then kept may
    // still be added in it.
    counts();
    const auto before = counts();
    EXPECT_EQ(counts(), before);
}

// As when a contract makes the elevator anew: the tower that stands keeps its rooms and its sign.
TEST_F(TowerTest, ChangingToTheStandingTowerKeepsIt) {
    Build(3);
    // Held as a pointer, since a rebuilt room would look the same and differ only in its address.
    const Room* top = Rooms().CurrGroup()->GetRoomByIndex(0);
    const int children = Rooms().RoomRoot()->ChildCount();
    Rooms().ChangeGroup(1);
    game.Wait(0.1);
    EXPECT_EQ(Rooms().CurrGroup()->GetRoomByIndex(0), top);
    EXPECT_TRUE(top->IsAlive());
    EXPECT_EQ(Rooms().RoomRoot()->ChildCount(), children);
}

}  // namespace
}  // namespace ringside
