#pragma once

#include "ui/main/MainScreenTest.h"

namespace ringside {

/// A club of two rooms that runs by itself.
class EconomyTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        Play("give rooms 2\ngive employee 101\ngive employee 1001\ngive employee 2001");
    }

    void Restart(double secondsAway = 0) {
        game.Quit();
        game.Away(secondsAway);
        game.StartPlay();
    }

    /// The arguments of every such message from now on.
    const std::vector<Args>& Hear(std::string_view event) {
        const auto heard = m_heard.emplace_back(std::make_shared<std::vector<Args>>());
        MsgDispatcher::AddEventListener(event, Unowned([heard](const Args& args) { heard->push_back(args); }));
        return *heard;
    }

private:
    std::vector<std::shared_ptr<std::vector<Args>>> m_heard;
};

}  // namespace ringside
