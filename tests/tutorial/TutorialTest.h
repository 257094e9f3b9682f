#pragma once

#include "economy/GameManager.h"
#include "engine/assets/ResourceStore.h"
#include "support/GameTest.h"
#include "tutorial/GuideSystem.h"

#include <fmt/core.h>

namespace ringside {

/// The game with a guide table of the test's own.
class TutorialTest : public GameTest {
protected:
    /// A row of the table. The lists are written as in JSON, without their brackets.
    struct Row {
        int id = 0;
        EGuide kind = EGuide::DiglogClick;
        std::string text{};
        std::string numbers{};
        bool bars = false;
        EGuideOpen rule = EGuideOpen::GuideOver;
        std::string opensOn = "-1";
        std::string endsOn{};
        int runs = 1;
        std::string modules{};
    };

    /// Starts the game and plays until the first guides have started.
    void Launch(const std::vector<Row>& rows) {
        std::string list;
        for (const Row& row : rows) {
            list += fmt::format(
                R"({}{{"id": {}, "GuideType": {}, "GuideArgs1": "{}", "GuideArgs2": [{}], "UseBlackBg": {},
                "OpenType": {}, "OpenArgs": ["{}"], "OverEvent": "{}", "GuideCount": {}, "OpenFunId": [{}]}})",
                list.empty() ? "" : ",", row.id, static_cast<int>(row.kind), row.text, row.numbers, row.bars ? 1 : 0,
                static_cast<int>(row.rule), row.opensOn, row.endsOn, row.runs, row.modules);
        }
        game.Start();
        Resources().Add("jsonData/std_SysGuideConfig.json", R"({"varList": [)" + list + "]}");
        ASSERT_TRUE(game.Until([] { return !Guides().GuideDatas().empty(); }, 10));
        ASSERT_TRUE(game.Until(HasPlayBegun, 10));
        game.Step();
    }

    static bool HasPlayBegun() { return GameManager::Instance().GameStar; }
    static GuideSystem& Guides() { return GuideSystem::Instance(); }
    static EGuideState State(int id) { return Guides().GetGuideState(id); }
};

}  // namespace ringside
