#pragma once

#include "engine/core/Delegate.h"

#include <string>

namespace ringside::GameFramework {

/// Reveals a text character by character on the wall clock, from the moment it is made until it is dropped.
class Typewriter final : public Object {
public:
    /// Takes what is shown so far.
    using EveryHandle = Delegate<void(const std::string&)>;
    using CompleteHandle = Delegate<void(const std::string&)>;

    Typewriter(std::string str, float duration, EveryHandle every, CompleteHandle complete);

    /// Shows the whole text at once. The completion callback is then not called.
    void Go2End();

private:
    void OnTick(int id, int millisecondsLeft);
    void OnComplete() { completeHandle(wholeStr); }

    std::string wholeStr;
    /// Where each character ends, as one may take several bytes.
    std::vector<std::size_t> m_characterEnds;
    double spaceTime = 0;
    int curLen = 0;
    EveryHandle everyHandle;
    CompleteHandle completeHandle;
    int tId = 0;
};

}  // namespace ringside::GameFramework
