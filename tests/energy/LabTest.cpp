/*
 * Plays the lab as a player would and checks what comes of it. A test tunes the lab or the stock,
 * nudges the boxer or sends a logic event, and then polls the boxer's animator until an expected
 * state shows. The stock, the boxer's place and the number of boxers are read in between. Order
 * matters: a state that has already passed is not seen again, so states are awaited in the order
 * in which he goes through them.
 */
#include "energy/EnergyTest.h"
#include "energy/lab/BoxerInBioLab.h"
#include "engine/canvas/CanvasQueries.h"
#include "scenario/Sight.h"

namespace ringside {
namespace {

using namespace LogicEvent;

class LabTest : public EnergyTest {
protected:
    // Looked up afresh on every call, because the lab replaces its boxer during several tests; a
    // reference kept across such a change would dangle. A boxer must be present.
    static Node& Boxer() { return *Lab().CurrentBoxer(); }
    static int BoxerCount() { return std::ssize(Lab().GetNode().GetComponentsInChildren<BoxerInBioLab>(true)); }

    [[nodiscard]] bool Reaches(std::string_view state) {
        // The boxer is looked up again at each poll, so the wait carries on with a successor if he
        // is replaced meanwhile.
        return game.Until([&] { return Boxer().GetComponent<Animator>()->StateName() == state; }, 20);
    }
};

TEST_F(LabTest, ATappedBoxerIsChargedAndTakesItToTheRing) {
    TuneLab(50, 25);
    Economy().AddSaveE(8000);
    const auto fights = Watch(Logic_BoxerFormBioLabToMatch);
    game.Wait(1);
    EXPECT_EQ(Boxer().LocalPosition(), BoxerInBioLab::kEntrance);

    Nudge(Boxer());
    ASSERT_TRUE(Reaches("WalkIn"));
    ASSERT_TRUE(Reaches("Charging"));
    EXPECT_EQ(Boxer().LocalPosition(), BoxerInBioLab::kChargingSpot);
    // The stock is still whole when charging begins; the 5000 that he takes, 8000 - 3000, leave it
    // before "Charged", and the event below hands the same 5000 to the match.
    EXPECT_EQ(Stock(), 8000);
    const double start = game.PlayTime();
    ASSERT_TRUE(Reaches("Charged"));
    // A charge takes 100 steps of 1/60 s, about 1.67 s; the tolerance allows for between three and
    // four steps of polling.
    EXPECT_NEAR(game.PlayTime() - start, 100.0 / 60, 0.06);
    EXPECT_EQ(Stock(), 3000);

    ASSERT_TRUE(game.Until([&] { return !fights->empty(); }, 10));
    EXPECT_EQ(fights->front().Get<BigInteger>(0), 5000);
    EXPECT_EQ(BoxerCount(), 0);
    EXPECT_TRUE(game.Until([] { return BoxerCount() == 1; }, 30));
}

TEST_F(LabTest, WithoutEnergyHeWalksBackAndWaitsUnlessTheLabIsStaffed) {
    Nudge(Boxer());
    for (const char* state : {"Weak", "WalkOut", "Idle"}) ASSERT_TRUE(Reaches(state)) << state;
    EXPECT_EQ(Boxer().LocalPosition(), BoxerInBioLab::kEntrance);

    Play("give employee 2001");
    // Nobody nudges him here: with the employee in place he turns round after "WalkOut" and goes
    // in again by himself.
    for (const char* state : {"Weak", "WalkOut", "WalkIn", "Weak"}) ASSERT_TRUE(Reaches(state)) << state;
    // Added while he stands weak inside. A stock of 70 is enough to finish a charge and is used up
    // entirely.
    Economy().AddSaveE(70);
    ASSERT_TRUE(Reaches("Charged"));
    EXPECT_EQ(Stock(), 0);
}

TEST_F(LabTest, ThereIsNeverASecondBoxer) {
    Send(Logic_BoxerGoToBioLab);
    Send(Logic_GuideCreateBoxerInBiolab);
    game.Wait(0.5);
    EXPECT_EQ(BoxerCount(), 1);
}

TEST_F(LabTest, TheStarTakesTheNextTurn) {
    const auto arrivals = Watch(Logic_StarComeOn);
    Economy().GetStarBoxerItemDataById(1)->State = StarState::GoTheWay;
    Economy().SetStarMp3(true);
    // Removed at once, so that the event on the next line finds the lab empty; with a boxer
    // present it would add nobody.
    DestroyImmediate(Boxer());
    Send(Logic_BoxerGoToBioLab);

    EXPECT_EQ(Boxer().Name(), "StarMan_skin(Clone)");
    EXPECT_EQ(arrivals->size(), 1u);
    EXPECT_FALSE(Economy().GetStarMp3());
    Nudge(Boxer());
    EXPECT_TRUE(Reaches("WalkIn"));
}

TEST_F(LabTest, ANewWorldEndsTheChargeAndHasItsOwnNumbersAndLook) {
    // Read before TuneLab changes the first world's numbers, to compare with the second world's
    // untouched ones.
    const BigInteger firstCapacity = Lab().Capacity();
    TuneLab(5000, 1);
    Economy().AddSaveE(8000);
    Play("give employee 2001");
    Staff().GetEmployeeDatasByOwerId(2001)->ChangeState(EEmployeeState::Work);
    Skill(2001, ESkillType::skill01, 20000, true);
    // Shows that the skill is in force, so that the speed of 1 found in the new world means
    // something.
    EXPECT_EQ(Lab().ChargeSpeed(), 200);
    ASSERT_TRUE(Reaches("Charging"));

    UnlockWorld(2);
    EXPECT_EQ(Lab().Capacity(), firstCapacity);
    EXPECT_EQ(BoxerCount(), 1);
    EXPECT_EQ(Boxer().LocalPosition(), BoxerInBioLab::kEntrance);
    EXPECT_EQ(Lab().GetNode().Find("BiochemicalLaboratory04")->GetComponent<Model>()->GetMaterial().mainTexture,
              "Textures/Lab/Energy2");
    EXPECT_EQ(Economy().GetBioLabItemDataById(1)->upGaveEnergySpeed, 1);

    SwitchWorld(1);
    // The charge cut short by the new world has cost the first one nothing.
    EXPECT_EQ(Stock(), 8000);
    EXPECT_TRUE(Reaches("Charging"));
}

// The boxer walks past the lab's employee on his way in and out. Beside him, the boxer's charge and the count-down of
// the employee's skill must not run into one figure, as "893af42s" did.
TEST_F(LabTest, TheChargeNeverRunsIntoTheCountDownOfTheEmployeeItPasses) {
    Build(1);
    Play(
        "give employee 2001\nopen \"Prefabs/UI/Room/ClubSummary\"\nwait 0.5\ntap \"btnActiveAllt#btn\"\nkey "
        "escape\nwait 1");
    const Node* countDown = Sight::Find("BiochemicalLaboratory/Employee/UIRoot/txttimes");
    ASSERT_TRUE(countDown);
    // Two steps up from the text: UIRoot, then Employee.
    const Node& employee = *countDown->Parent()->Parent();
    // Moves him along a ground diagonal through the employee, x and z by opposite amounts, up to
    // about 1.13 units to either side.
    for (const float aside : {-0.8f, -0.4f, 0.f, 0.4f, 0.8f}) {
        Boxer().SetPosition(employee.Position() + Vector3{aside, 0, -aside});
        game.Step();
        const auto charge = ScreenRect(*Boxer().FindDescendant("energyValue#text"));
        const auto count = ScreenRect(*countDown);
        ASSERT_TRUE(charge && count);
        // One figure must lie wholly above the other; a gap to the side does not count, while
        // touching edges do.
        EXPECT_TRUE(charge->min.y >= count->max.y || count->min.y >= charge->max.y) << aside;
    }
}

TEST_F(LabTest, TheSkillsOfBothFacilitiesDoNotOutlastQuitting) {
    Build(1);
    Play("give employee 1001\ngive employee 2001");
    // Both speeds are copied before any skill starts, as the measure for what is left after the
    // restart.
    const BigInteger chargeSpeed = Lab().ChargeSpeed();
    const float moveSpeed = Elevator().MoveSpeed();
    Skill(1001, ESkillType::skill03, 20000, true);
    Skill(2001, ESkillType::skill01, 20000, true);
    for (const int owner : {1001, 2001}) Skill(owner, ESkillType::skill06, 5000, true);

    Restart();
    Send(Logic_SuperEmployeeBuff);

    EXPECT_EQ(Lab().ChargeSpeed(), chargeSpeed);
    EXPECT_EQ(Elevator().MoveSpeed(), moveSpeed);
    EXPECT_EQ(Economy().GetCurBioLabItemData()->reductCost, 0);
    EXPECT_EQ(Economy().GetCurPipeItemData()->reductCost, 0);
}

TEST_F(LabTest, SigningABoxerResetsBothFacilitiesEvenDuringTheirSkills) {
    Build(1);
    Play("give lab 30\ngive elevator 30\ngive employee 1001\ngive employee 2001");
    for (const int owner : {1001, 2001}) Staff().GetEmployeeDatasByOwerId(owner)->ChangeState(EEmployeeState::Work);

    // The second entry of the dictionary, which must therefore hold at least two.
    const auto tier = std::next(Economy().GetCurReplaceBoxerDic().begin())->second;
    Send(Logic_ChangeBoxer, {tier});
    // Leaves the change time to finish before the facilities' data is fetched.
    game.Wait(4);

    const auto lab = Economy().GetCurBioLabItemData();
    EXPECT_EQ(lab->level, 1);
    EXPECT_EQ(Economy().GetCurPipeItemData()->level, 1);
    EXPECT_EQ(Lab().Capacity(), WithBoxerFactor(lab->totalGainEnergy));
    EXPECT_EQ(BoxerCount(), 1);
}

}  // namespace
}  // namespace ringside
