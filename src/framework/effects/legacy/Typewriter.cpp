/*
 * Splits a text into character ends, then has a countdown pass longer and longer prefixes to a
 * callback until the timer completes or is removed.
 */
#include "framework/effects/legacy/Typewriter.h"

#include "framework/time/TimeManager.h"

namespace ringside::GameFramework {
namespace {

bool ContinuesCharacter(char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

Typewriter::Typewriter(std::string str, float duration, EveryHandle every, CompleteHandle complete)
    : wholeStr(std::move(str)), everyHandle(std::move(every)), completeHandle(std::move(complete)) {
    // The last `end` reads the string's terminating zero, so the final character counts too: "aé"
    // takes three bytes and gives 1 and 3.
    for (std::size_t end = 1; end <= wholeStr.size(); ++end) {
        if (!ContinuesCharacter(wholeStr[end])) m_characterEnds.push_back(end);
    }
    const float milliseconds = duration * kMillisecondsPerSecond;
    if (!m_characterEnds.empty()) spaceTime = milliseconds / static_cast<double>(m_characterEnds.size());
    tId = TimeManager::SetCountDownByMillisecond(static_cast<int>(milliseconds), {this, &Typewriter::OnComplete},
                                                 {this, &Typewriter::OnTick});
}

void Typewriter::Go2End() {
    everyHandle(wholeStr);
    TimeManager::RemoveTime(tId);
}

void Typewriter::OnTick(int, int millisecondsLeft) {
    if (spaceTime <= 0) return;
    // With 4 characters in 1000 ms, 600 ms left gives 4 - 2 = 2.
    const int shown = static_cast<int>(m_characterEnds.size()) - static_cast<int>(millisecondsLeft / spaceTime);
    if (shown <= curLen) return;
    curLen = shown;
    everyHandle(wholeStr.substr(0, m_characterEnds.at(shown - 1)));
}

}  // namespace ringside::GameFramework
