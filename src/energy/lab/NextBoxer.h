#pragma once

#include <optional>
#include <string>

namespace ringside {

/// Who boxes for the club at this moment, in the lab and in the ring.
struct NextBoxer {
    /// The name of his or her template.
    std::string model;
    int sex = 0;
    bool isStar = false;
};

/// Also announces the star, if it is his turn. None if the world has no boxer.
std::optional<NextBoxer> CallNextBoxer();

}  // namespace ringside
