#include "fight/MatchAgent.h"

namespace ringside {

MatchAgent::MatchAgent(const Args& bout) {
    if (const auto enemy = bout.Get<Handle<Object>>(0)) m_enemyId = enemy->GetInstanceID();
}

void MatchAgent::Clear() {
    StopListening();
}

}  // namespace ringside
