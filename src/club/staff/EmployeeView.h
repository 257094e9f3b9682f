#pragma once

#include "club/staff/EmployeeData.h"
#include "engine/scene/Node.h"
#include "framework/bus/MsgDispatcher.h"

#include <optional>

namespace ringside {

class ModelOutlet;
class Text;
class WorkerAnimator;

/// An employee in the scene. Above the figure is its skill's button while that is ready, and a countdown otherwise.
class EmployeeView final : public Object, public Listener {
public:
    /// Those that CreateView clones for that employee.
    static std::vector<std::string> Templates(const EmployeeData& data);

    void CreateView(const EmployeeData& data);
    void SetPos(Node* parent, Vector3 pos, Vector3 rot);
    void Destroy();

    void ReadyUseSkill() { Show(EEmployeeState::ReadyWork); }
    void UseSkill() { Show(EEmployeeState::Work); }
    void Idle() { Show(EEmployeeState::Idle); }
    void SetStateTimes(int times);

private:
    void ReadAnchors(const ModelOutlet& outlet, const EmployeeData& data);
    void Show(EEmployeeState state);
    void CheckModuleOpen();
    void ClickFigure() const;
    void ClickSkill() const;

    int EmployeeId = 0;
    int OwerId = 0;
    EEmployeeType m_type = EEmployeeType::E1;
    EEmployeeQuality quality = EEmployeeQuality::normal;
    Handle<Node> target;
    Handle<Node> Effecttarget;
    Handle<Node> effectRoot;
    Handle<Node> skillImg;
    Handle<Text> txtTimes;
    Handle<WorkerAnimator> workerAnimator;
    std::optional<int> m_shownSeconds;
};

using IEmployeeView = EmployeeView;

}  // namespace ringside
