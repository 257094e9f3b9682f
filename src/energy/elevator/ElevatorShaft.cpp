/*
 * Adds or removes shaft copies at the lower end until they match the reported height, leaving the
 * others in place, then moves the foot.
 */
#include "energy/elevator/ElevatorShaft.h"

#include "engine/scene/Templates.h"

#include <cmath>

namespace ringside {

void ElevatorShaft::FitTower(const Args& args) {
    // Rounding absorbs float error: 11.99 over storeys of 4 gives 3.
    const long storeys = std::lround(args.Get<float>(0) / m_storeyHeight);
    const auto floorOf = [this](long storey) { return Vector3{0, -m_storeyHeight * static_cast<float>(storey), 0}; };

    for (; std::ssize(m_copies) > storeys; m_copies.pop_back()) Destroy(m_copies.back());
    while (std::ssize(m_copies) < storeys) {
        Node& copy = Instantiate(*m_storey, &GetNode());
        m_copies.emplace_back(copy);
        // The copy is already counted here, so the first hangs one storey below the node.
        copy.SetLocalPosition(floorOf(std::ssize(m_copies)));
    }
    m_foot->SetLocalPosition(floorOf(storeys));
}

}  // namespace ringside
