/*
 * Runs the bouts in the ring by answering messages from the bus. A message that brings the boxer's
 * power, or one of the two tutorial messages, ends in InitData, which has Competitors build the
 * characters and then sends them out with the time limit and both powers. The end comes back as
 * NormalMatchComlete, which clears the ring. The handles double as state: a live enemyEntity means
 * that a bout is on. They are not reset by hand, so the code relies on a handle reading as null
 * once its character is destroyed.
 */
#include "fight/MatchItemRender.h"

#include "economy/GameManager.h"
#include "energy/lab/NextBoxer.h"
#include "engine/scene/Templates.h"
#include "fight/characters/BoxingBabyEntity.h"
#include "fight/characters/EnemyEntity.h"
#include "fight/characters/MyBoxerEntity.h"
#include "fight/characters/RefereeEntity.h"
#include "fight/purse/GoldEmission.h"
#include "framework/bus/GlobalEventType.h"
#include "framework/util/Util.h"
#include "ui/framework/Behaviours.h"
#include "ui/framework/UITools.h"

#include <cmath>

namespace ringside {
namespace {

constexpr Vector3 kBannerPosition{-8, 13.3f, 7.73f};
constexpr Vector3 kBannerRotation{0, 135, 0};
constexpr Vector3 kBannerScale{0.01f};
/// Its height counts from that of the mat on the ring model.
constexpr Vector3 kEmitterPosition{-2.08f, 9.7f, 1.89f};

// In degrees.
constexpr float kEnemyHeading = -131;
constexpr float kMyBoxerHeading = 38;
constexpr float kRingGirlHeading = -70;
constexpr float kRefereeHeading = 315;
// The bars turn with their fighters, so these headings add to the fighters' own: -131 + 225 = 94
// and 38 + 45 = 83 degrees. Both bars thus face nearly the same way although the fighters face
// each other.
constexpr float kEnemyBarHeading = 225;
constexpr float kMyBoxerBarHeading = 45;
/// The ring is the show, so its characters are larger than those in the storeys below.
constexpr Vector3 kCharacterScale{1.4f};

// Points in a fighter's own space. With a character scale of 1.4 the fallen middle lies 0.42 up
// and 1.4 along the fighter's negative z axis, in the floor's units.
constexpr Vector3 kStandingMiddle{0, 1, 0};
constexpr Vector3 kFallenMiddle{0, 0.3f, -1};
constexpr float kPuffSeconds = 0.6f;

constexpr double kFirstGuideSeconds = 5;
constexpr int kSecondGuidePower = 2000;

// Takes x, y and z from a record's list. A list with fewer than three numbers makes at() throw,
// and further numbers are ignored.
Vector3 ToPosition(const std::vector<double>& values) {
    return {values.at(0), values.at(1), values.at(2)};
}

double KnockOutSeconds() {
    return GameManager::Instance().GetCurBioLabItemData()->KOTime;
}

void AddEnergyBar(Node& fighter, float heading) {
    UITools::CreateUIWidget(&fighter, "Prefabs/UI/BioLab/BoxerEnergyValue")
        ->GetNode()
        .SetLocalEulerAngles({0, heading, 0});
}

// The puff hangs on the fighter's parent, not on the fighter, so it outlives the character that is
// destroyed right after it.
void LeavePuff(const Node& fighter, Vector3 middle) {
    Node& puff = *Instantiate("Prefabs/Effect/RingExit", fighter.Parent());
    puff.SetPosition(fighter.TransformPoint(middle));
    Destroy(puff, kPuffSeconds);
}

// Removes the whole node, not just the script, and ignores a null handle. It must happen at once,
// because Competitors clears the ring and fills the same handles again within one call.
void DestroyCharacter(Handle<Component> script) {
    if (script) DestroyImmediate(script->GetNode());
}

}  // namespace

// The new record is in place before the ring is cleared, so the next bout reads its positions. A
// bout that is still on is dropped here without asking for a victory.
void MatchItemRender::RefreshData(const Args& arg) {
    data = arg.Find<std::shared_ptr<MatchItemData>>(0).value();
    CreateMatchItem(data->id, data->mathRes);
    ClearMatchRole();
    if (data->needReferee == 1 && data->needRingGirl != 1)
        Util::LogError("std_match", data->id, "A referee needs a ring girl to start him; these bouts go without him.");
}

void MatchItemRender::Start() {
    updatePoint = GetNode().Find("updatePoint");
    // Needed before PlaceEmitter moves it and before AddListeners lets the money messages reach
    // it, as neither checks for null.
    goldEmission = GetNode().Find("GoldEmission")->GetComponent<GoldEmission>();
    shouzhi = GetNode().Find("dianjiao1_1");
    PlaceEmitter();
    AddListeners();

    victoryGainMoney = UITools::CreateUIWidget(&GetNode(), "Prefabs/UI/Match/VictoryGetMoney");
    Node& banner = victoryGainMoney->GetNode();
    banner.SetLocalPosition(kBannerPosition);
    banner.SetLocalEulerAngles(kBannerRotation);
    banner.SetLocalScale(kBannerScale);
}

void MatchItemRender::Update() {
    // The handle goes out every frame, so a listener that joins late has it one frame later.
    MsgDispatcher::SendMessage(LogicEvent::Logic_UpDateReplaceBtn, {updatePoint});
}

void MatchItemRender::AddListeners() {
    Listen(LogicEvent::Logic_NormalMatchComlete, &MatchItemRender::NormalMatchComlete);
    Listen(LogicEvent::Logic_BoxerFormBioLabToMatch, &MatchItemRender::EnergyToBioLab);
    Listen(LogicEvent::Logic_RefreshMatchItemRender, &MatchItemRender::RefreshMatchItemRender);
    Listen(LogicEvent::Logic_RefreshGainMatchMoney, &MatchItemRender::RefreshGainMatchMoney);
    Listen(LogicEvent::Logic_GuideFight01, &MatchItemRender::GuideFight01);
    Listen(LogicEvent::Logic_GuideFight02, &MatchItemRender::GuideFight02);
    Listen(LogicEvent::Logic_PlayMoneyDrop,
           [this](const Args& arg) { goldEmission->Emission(arg.Get<BigInteger>(0)); });
    Listen(LogicEvent::Logic_MyBoxerArrive, &MatchItemRender::MyBoxerArrive);
    Listen(LogicEvent::Logic_MyBoxerHeavyAttackGuide, &MatchItemRender::MyBoxerHeavyAttackGuide);
    Listen(LogicEvent::Logic_ReplaceBoxer, &MatchItemRender::ReplaceBoxer);
    // Clearing the match takes the same path as replacing the boxer: both ask for the end of the
    // bout and do nothing when there is none.
    Listen(LogicEvent::Logic_ClearMatchAgent, &MatchItemRender::ReplaceBoxer);
    Listen(LogicEvent::Logic_PlayMoneyDropSing,
           [this](const Args& arg) { goldEmission->EmissionSingle(arg.Get<BigInteger>(0)); });
}

// Uses the height at which the player's boxer starts as that of the mat: with a start height of 2
// the coins come from 9.7 + 2 = 11.7. It asks the economy for the record, so it does not depend on
// RefreshData having run.
void MatchItemRender::PlaceEmitter() {
    const float mat = ToPosition(GameManager::Instance().GetCurMatchItemData()->myBoxerOrignalPos).y;
    goldEmission->GetNode().SetLocalPosition(kEmitterPosition + kUp * mat);
}

void MatchItemRender::RefreshMatchItemRender() {
    goldEmission->StopAllGlods();
    // ClearMatchRole keeps the referee from bout to bout, so he has to be removed here.
    // AddOfficials makes a new one if the record asks for him.
    DestroyCharacter(refereeEntity);
    PlaceEmitter();
}

void MatchItemRender::RefreshGainMatchMoney(const Args& arg) {
    if (arg.Size() < 2) return;
    // lrint rounds to the nearest whole number and, in the default rounding mode, takes halves to
    // the even one: 2.5 gives 2 and 3.5 gives 4.
    victoryGainMoney->RefreshData({arg[0], std::lrint(arg.Get<float>(1))});
}

void MatchItemRender::EnergyToBioLab(const Args& arg) {
    // Must be stored before InitData, which sends it on to the match.
    myBoxerPower = arg.Get<BigInteger>(0);
    InitData(KnockOutSeconds());
}

// The time is fixed here, so the length of this fight does not depend on the lab's current item.
void MatchItemRender::GuideFight01() {
    myBoxerPower = 0;
    InitData(kFirstGuideSeconds);
}

void MatchItemRender::GuideFight02() {
    getGuide2 = true;
    myBoxerPower = kSecondGuidePower;
    InitData(KnockOutSeconds());
}

void MatchItemRender::MyBoxerArrive() {
    // The player's boxer reports its arrival in each bout, so the flag keeps the finger out of
    // ordinary ones.
    if (getGuide2) shouzhi->SetActive(true);
}

void MatchItemRender::MyBoxerHeavyAttackGuide() {
    // The finisher is reported in ordinary bouts too, and then there is no finger to hide. Once it
    // has been hidden the flag drops as well, so the next arrival does not bring it back.
    if (!shouzhi->ActiveSelf()) return;
    shouzhi->SetActive(false);
    getGuide2 = false;
}

void MatchItemRender::InitData(double seconds) {
    // Comes first because the message below carries the new handles. Its receiver gets the values
    // by position, so their order must stay. The referee and the ring girl may be null.
    Competitors();
    const GameManager& economy = GameManager::Instance();
    const auto message = economy.GetCurMatchMessageItemData(economy.GetCurMatchId());
    MsgDispatcher::SendMessage(LogicEvent::Logic_CreateNormalMatchAgent,
                               {enemyEntity, myBoxerEntity, seconds, nullptr, data, message->power, myBoxerPower,
                                message, refereeEntity, boxingBabyEntity});
}

void MatchItemRender::Competitors() {
    ClearMatchRole();
    const auto rival = GameManager::Instance().GetRivalBoxerListById();
    const NextBoxer boxer = CallNextBoxer().value();

    Node& enemy = AddCharacter(rival->modelRes, data->enemyOrignalPos, kEnemyHeading);
    Node& myBoxer = AddCharacter(boxer.model, data->myBoxerOrignalPos, kMyBoxerHeading);
    // The tutorial looks for the lab's boxer by this tag.
    myBoxer.SetTag("");
    // Both scripts must exist before AddOfficials, which hands the player's boxer to the ring
    // girl, and before SetRivalBoxer, which introduces each fighter to the other.
    enemyEntity = enemy.AddComponent<EnemyEntity>();
    myBoxerEntity = myBoxer.AddComponent<MyBoxerEntity>();
    AddOfficials();

    AddEnergyBar(enemy, kEnemyBarHeading);
    AddEnergyBar(myBoxer, kMyBoxerBarHeading);
    for (const Corner corner : {Corner::Rival, Corner::Player})
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_RefreshMatchBoxerValue, corner), {0.0f});

    enemyEntity->SetRivalBoxer(*myBoxerEntity, rival->sex, ToPosition(data->enemyEndPos), false);
    myBoxerEntity->SetRivalBoxer(*enemyEntity, boxer.sex, ToPosition(data->myBoxerEndPos), boxer.isStar);

    // The names contain the ids of this pair, so messages of another bout do not arrive here. They
    // are kept because ClearMatchRole needs them after the fighters are gone.
    m_boutChannels = {Channel(LogicEvent::Logic_StartNewRound, myBoxer.GetInstanceID(), enemy.GetInstanceID()),
                      enemyEntity->BoutChannel(LogicEvent::Logic_GainVictoryBoxer)};
    Listen(m_boutChannels[0], &MatchItemRender::StartNewRound);
    Listen(m_boutChannels[1], &MatchItemRender::GainVictoryBoxer);
}

void MatchItemRender::AddOfficials() {
    // Only the ring girl starts a referee, so there is none without her.
    if (data->needRingGirl != 1) return;
    if (data->needReferee == 1 && !refereeEntity)
        refereeEntity = AddCharacter("Referee", data->refereeOrignalPos, kRefereeHeading).GetComponent<RefereeEntity>();
    // Done for a referee kept from an earlier bout too, so that his stop point follows the current
    // record.
    if (refereeEntity) refereeEntity->SetTatPoint(PlaceMarker("refereeStopPoint", data->refereeEndPos));

    boxingBabyEntity =
        AddCharacter("Boxing baby", data->babyOrignalPos, kRingGirlHeading).GetComponent<BoxingBabyEntity>();
    // The second point is where she starts, which makes her walk there and back.
    boxingBabyEntity->SetRoadPoint({PlaceMarker("boxingBabyRoadPoint0", data->babyEndPos),
                                    PlaceMarker("boxingBabyRoadPoint1", data->babyOrignalPos)},
                                   *myBoxerEntity, refereeEntity, ToPosition(data->babyOrignalPos));
}

// The model completes the prefab's path, so "Referee" loads Prefabs/Entity/Referee. Position,
// heading and scale are relative to the floor.
Node& MatchItemRender::AddCharacter(const std::string& model, const std::vector<double>& position, float heading) {
    const Handle<Node> character = Instantiate("Prefabs/Entity/" + model, floor.Get());
    character->SetLocalPosition(ToPosition(position));
    character->SetLocalEulerAngles({0, heading, 0});
    character->SetLocalScale(kCharacterScale);
    return *character;
}

// Reuses a marker of the same name and only moves it, so repeated bouts do not pile up nodes on
// the floor.
Node& MatchItemRender::PlaceMarker(const std::string& name, const std::vector<double>& position) {
    Node* made = floor->Find(name);
    Node& marker = made ? *made : Node::Create(name, floor.Get());
    marker.SetLocalPosition(ToPosition(position));
    return marker;
}

void MatchItemRender::StartNewRound() {
    // With an enemy still in the ring the request is ignored, as building again would destroy the
    // fighters of the running bout.
    if (!enemyEntity) Competitors();
}

void MatchItemRender::GainVictoryBoxer() {
    ReplaceBoxer();
    MsgDispatcher::SendMessage(LogicEvent::Logic_BoxerGoToBioLab);
}

/// Has the economy end the bout, which comes back as NormalMatchComlete.
void MatchItemRender::ReplaceBoxer() {
    // The channel carries the enemy's id, so only its own bout is ended. Once the ring is clear, a
    // repeated request sends nothing.
    if (enemyEntity)
        MsgDispatcher::SendMessage(Channel(LogicEvent::Logic_MatchNormalVictory, enemyEntity->GetInstanceID()));
}

void MatchItemRender::NormalMatchComlete() {
    // A referee has faded the fighters out by now. Without him they leave in a puff.
    if (enemyEntity && !refereeEntity) {
        // Must run before ClearMatchRole, as it reads the fighters' places. The enemy is taken to
        // be lying down and the player's boxer to be standing. The latter needs no check of its
        // own, since the two are made and destroyed together.
        LeavePuff(enemyEntity->GetNode(), kFallenMiddle);
        LeavePuff(myBoxerEntity->GetNode(), kStandingMiddle);
    }
    ClearMatchRole();
}

// May be called on an empty ring or twice in a row: null handles are skipped, and the exchange
// leaves no channels for a second call. The referee is only told to give up the bout and stays for
// the next one.
void MatchItemRender::ClearMatchRole() {
    DestroyCharacter(enemyEntity);
    DestroyCharacter(myBoxerEntity);
    DestroyCharacter(boxingBabyEntity);
    for (const std::string& channel : std::exchange(m_boutChannels, {})) StopListening(channel);
    if (refereeEntity) refereeEntity->AbandonBout();
}

}  // namespace ringside
