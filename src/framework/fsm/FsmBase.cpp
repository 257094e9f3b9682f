/*
 * Keeps a machine's named data in a map and builds its error messages; names are checked before
 * they reach the map.
 */
#include "framework/fsm/FsmBase.h"

#include "engine/core/TypeName.h"
#include "framework/GameFrameworkException.h"
#include "framework/util/UtilityText.h"

namespace ringside::GameFramework {

std::string FsmBase::FullName() const {
    return Utility::Text::GetFullName(OwnerType(), m_Name);
}

bool FsmBase::HasData(const std::string& name) const {
    return m_Datas.contains(DataName(name));
}

std::shared_ptr<VariableBase> FsmBase::GetData(const std::string& name) const {
    // HasData has already rejected an empty name by throwing. Null comes back for an unknown name
    // and for one stored with null.
    return HasData(name) ? m_Datas.at(name) : nullptr;
}

void FsmBase::SetData(const std::string& name, std::shared_ptr<VariableBase> data) {
    m_Datas[DataName(name)] = std::move(data);
}

bool FsmBase::RemoveData(const std::string& name) {
    return m_Datas.erase(DataName(name)) > 0;
}

void FsmBase::MarkDestroyed() {
    m_Datas.clear();
    m_IsDestroyed = true;
}

void FsmBase::Require(bool condition, const char* message) {
    if (!condition) throw GameFrameworkException(message);
}

void FsmBase::RejectState(const char* format, const std::type_info& stateType) const {
    // The format arrives at run time, hence fmt::runtime: it skips the compile-time check, and a
    // malformed format throws fmt's own error.
    throw GameFrameworkException(fmt::format(fmt::runtime(format), FullName(), FullTypeName(stateType)));
}

const std::string& FsmBase::DataName(const std::string& name) {
    Require(!name.empty(), "Data name is invalid.");
    return name;
}

}  // namespace ringside::GameFramework
