#pragma once

#include "engine/core/BigInteger.h"
#include "fight/FloorItem.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

class BoxingBabyEntity;
class EnemyEntity;
class GoldEmission;
class MyBoxerEntity;
class RefereeEntity;
struct MatchItemData;
namespace GameFramework::UI {
class WidgetBehaviour;
}

/// The top of the tower. It shows the world's ring, makes the characters of each bout and removes them after it, and
/// passes purses on to the coins and the banner.
class MatchItemRender final : public FloorItem, public Listener {
public:
    /// Takes the record of the world to show.
    void RefreshData(const Args& arg);

private:
    void Start() override;
    void Update() override;
    void AddListeners();
    void PlaceEmitter();
    void RefreshMatchItemRender();
    void RefreshGainMatchMoney(const Args& arg);

    void EnergyToBioLab(const Args& arg);
    void GuideFight01();
    void GuideFight02();
    void MyBoxerArrive();
    void MyBoxerHeavyAttackGuide();

    void InitData(double seconds);
    void Competitors();
    void AddOfficials();
    Node& AddCharacter(const std::string& model, const std::vector<double>& position, float heading);
    Node& PlaceMarker(const std::string& name, const std::vector<double>& position);
    void StartNewRound();
    void GainVictoryBoxer();
    void ReplaceBoxer();
    void NormalMatchComlete();
    void ClearMatchRole();

    std::shared_ptr<MatchItemData> data;
    Handle<EnemyEntity> enemyEntity;
    Handle<MyBoxerEntity> myBoxerEntity;
    Handle<BoxingBabyEntity> boxingBabyEntity;
    Handle<RefereeEntity> refereeEntity;
    BigInteger myBoxerPower;
    /// The channels of the bout that is on.
    std::vector<std::string> m_boutChannels;

    Handle<WidgetBehaviour> victoryGainMoney;
    Handle<GoldEmission> goldEmission;
    Handle<Node> updatePoint;
    /// The finger that asks for taps in the second tutorial fight.
    Handle<Node> shouzhi;
    bool getGuide2 = false;
};

}  // namespace ringside
