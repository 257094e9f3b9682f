/*
 * Starts each window test from a game that is past its tutorial and gives it short ways to send
 * events, set the wallet and read the screen.
 */
#pragma once

#include "economy/GameManager.h"
#include "framework/bus/MsgDispatcher.h"
#include "support/GameTest.h"

namespace ringside {

/// The game on its main screen, past the tutorial.
class MainScreenTest : public GameTest {
protected:
    void SetUp() override {
        game.StartPlay();
        SkipTutorial();
    }

    static GameManager& Economy() { return GameManager::Instance(); }
    static void Send(std::string_view event, const Args& args = {}) { MsgDispatcher::SendMessage(event, args); }
    static void OpenModule(int id) { Send(LogicEvent::Logic_SendModuleOpen, {id}); }

    // The wallet counts hundredths, so 2000 is shown as 20.0. The event goes out after the balance
    // is set, so that listeners redraw from the new amount.
    static void SetMoney(const BigInteger& hundredths) {
        Economy().SetMoney(hundredths);
        Send(LogicEvent::Logic_RefreshMoney);
    }

    static bool Shows(std::string_view selector) { return Sight::Find(selector) != nullptr; }
    // A missing node gives "(hidden)" instead of a null dereference.
    static std::string TextAt(std::string_view selector) {
        const Node* node = Sight::Find(selector);
        return node ? Sight::TextOf(*node) : "(hidden)";
    }
};

}  // namespace ringside
