#pragma once

#include "club/workers/EnergyProductionData.h"
#include "club/workers/EnergySphere.h"
#include "framework/bus/MsgDispatcher.h"

namespace ringside {

class Image;
class ModelOutlet;
class ModleStreamerEffect;
class Text;
class WorkerAnimator;

/// A worker in the scene: its clips, its progress bar, its hint arrow and the energy that it throws to the tank.
/// Whatever its template lacks is simply not shown.
class EnergyProductionViewBase final : public Object, public Listener {
public:
    explicit EnergyProductionViewBase(EEnergyProduction kind) : eEnergyProduction(kind) {}

    /// The one that CreateView clones for a worker of that kind.
    static std::string TemplateOf(EEnergyProduction kind);

    void CreateView();
    /// `tipShift` moves the energy that rises over the head across the picture, in the units of the worker's panel,
    /// where the room wants it clear of its name sign.
    void SetParent(Node& station, Vector3 position, Vector3 tipShift);
    void Destroy();

    void ShowReadyView();
    void ShowWorkView();
    void ShowIdleView();
    void ShowStateTime(float fraction);
    /// Calls `ShowOver` a second later, with or without the effects.
    void ShowTransportView(bool playEffect, Vector3 TargetPos, Action ShowOver, const BigInteger& energy);

    void SetAutoProduction(bool on);
    void SetAnimotionSpeed(float speed);
    void ShowHighLightEffect(bool on);
    void OnClickModel();

    /// What a tap does.
    Action ViewAction;

private:
    void ReadAnchors(const ModelOutlet& outlet);
    void ShowBar(bool show);
    void FloatText(const BigInteger& energy);
    EnergySphere& TakeSphere();
    void RequestHint() const;

    EEnergyProduction eEnergyProduction;
    Handle<Node> target;
    Handle<WorkerAnimator> workerAnimator;
    Handle<ModleStreamerEffect> effect;
    Handle<Image> ImgStateValue;
    Handle<Text> PEnergyTips;
    Tween PEnergyTipsTweener;
    Handle<Node> guideArrow;
    Handle<Node> m_sphereTemplate;
    std::vector<Owned<EnergySphere>> m_spheres;
    bool IsCreateOver = false;
    bool IsReady = false;
    bool IsAutoProduction = false;
};

using IEnergyProductionView = EnergyProductionViewBase;

}  // namespace ringside
