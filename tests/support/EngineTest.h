#pragma once

#include "engine/core/Runtime.h"

#include <gtest/gtest.h>

#include <optional>

namespace ringside {

/// A Runtime on a virtual clock, with an empty data folder and the engine's components. Any error that it reports,
/// and that the test does not take with TakeErrors(), fails the test.
class EngineTest : public testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    void Step(int frames = 1);
    void Wait(double seconds);
    /// Adds a resource for this run; the path includes the extension.
    static void AddResource(std::string path, std::string text);

    /// Ends the run in good order and begins another with the same clock and data folder.
    void Restart();
    /// The same without telling any script, as when the process is killed.
    void Kill();

    std::shared_ptr<VirtualClock> clock = std::make_shared<VirtualClock>();
    std::string dataFolder;
    std::optional<Runtime> runtime;

private:
    void Begin();
    void End();
};

}  // namespace ringside
