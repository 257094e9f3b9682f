/*
 * Gives the elevator and the lab their shared arithmetic, effect selection and staff handling. The
 * amount helpers scale big numbers by the boxer's multipliers or by the length of the step. A
 * StaffPost owns one employee from Fill to Vacate, and in between ReadSkill picks the skill
 * messages that concern that employee; EndSkill then takes the skill's factors out of the record.
 */
#include "energy/Facility.h"

#include "club/staff/Employee.h"
#include "club/staff/EmployeeDataManager.h"
#include "data/localization/Localization.h"
#include "economy/GameManager.h"
#include "engine/core/Time.h"
#include "framework/bus/MsgDispatcher.h"
#include "framework/util/Money.h"

namespace ringside {
namespace {

constexpr int kWorldCount = 5;

}  // namespace

// The multipliers are joined into one float before the big number is touched, so it is scaled
// once. A boxer factor of 1.5, a star factor of 2 and a further factor of 4 scale it by 12.
BigInteger WithBoxerFactor(std::string_view wholeUnits, float furtherFactor) {
    const GameManager& economy = GameManager::Instance();
    const float boxer = economy.GetBoxerMuById(economy.GetCurMatchId()) * static_cast<float>(economy.GetStarBoxerMu());
    return Util::MulityWithFloat(Util::GetPowByString(wholeUnits, true, true), boxer * furtherFactor);
}

BigInteger FrameAmount(const BigInteger& perSecond) {
    return Util::MulityWithFloat(perSecond, Time::DeltaTime());
}

Handle<ParticleSystem> SelectWorldEffect(const Node& model, const std::string& name) {
    Handle<ParticleSystem> selected;
    for (int world = 1; world <= kWorldCount; ++world) {
        // World 1 uses the bare name and later worlds count from one less: world 3 looks for
        // "name_2".
        Node* effect = model.Find(world == 1 ? name : name + "_" + std::to_string(world - 1));
        // A model may lack some of the effects. If the current world's is the one absent, the
        // result is an empty handle, which callers must expect.
        if (!effect) continue;
        effect->SetActive(world == GameManager::Instance().GetCurMatchId());
        if (effect->ActiveSelf()) selected = effect->GetComponent<ParticleSystem>();
    }
    if (selected) selected->Clear();
    return selected;
}

void OpenEmployeeBag(EEmployeeType type, int ownerId) {
    const std::string title = Localization::Get(type == EEmployeeType::E1 ? "IDS_COMMON_4" : "IDS_COMMON_16");
    MsgDispatcher::SendMessage(LogicEvent::Logic_OpenEmployeeBagUI, {type, ownerId, title});
}

// Speeds are factors, so 1 is neutral; the cost reduction is neutral at 0.
void EndSkill(BioLabItemData& lab) {
    lab.upGaveEnergySpeed = 1;
    lab.reductCost = 0;
}

void EndSkill(PipeItemData& pipe) {
    pipe.upGainEnergySpeed = 1;
    pipe.upMoveSpeed = 1;
    pipe.reductCost = 0;
}

StaffPost::StaffPost() = default;
StaffPost::~StaffPost() = default;

bool StaffPost::IsFilled() const {
    return m_employee.Get() != nullptr;
}

// The records are checked first, so a refusal changes nothing. Success replaces the held employee
// without calling Destroy on it, so the post should be empty beforehand.
bool StaffPost::Fill(int employeeId, Handle<Node> parent, Vector3 position, Vector3 rotation) {
    if (!EmployeeDataManager::Instance().HaveEmployeeByEID(employeeId)) return false;
    m_employee = Make<Employee>(employeeId);
    m_employee->CreateEmloyee();
    m_employee->PutEmloyee(parent, position, rotation);
    return true;
}

void StaffPost::Vacate() {
    // Destroy runs while the post still holds the employee, because ReadSkill needs it to
    // recognise the end of a running skill. Resetting first would lose that message.
    if (m_employee) m_employee->Destroy();
    m_employee.Reset();
}

std::optional<SkillChange> StaffPost::ReadSkill(const Args& args) const {
    // A message without a first argument compares unequal to any SID and is turned away here,
    // before the other arguments are read.
    if (!m_employee || !m_employee->Data() || args.Find<int>(0) != m_employee->Data()->SID) return std::nullopt;
    return SkillChange{args.Get<ESkillType>(1), SkillFraction(args.Get<int>(2)), args.Get<bool>(3)};
}

}  // namespace ringside
