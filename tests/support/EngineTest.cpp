/*
 * Gives each test a Runtime over its own temporary folder, and lets the test tear that Runtime
 * down and build another halfway through. Each run starts in Begin and finishes in End, while the
 * clock and the folder live in the fixture and so carry over from one run to the next.
 */
#include "support/EngineTest.h"

#include "engine/EngineTypes.h"
#include "engine/assets/ResourceStore.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

namespace ringside {

EngineTest::EngineTest() : dataFolder(std::filesystem::temp_directory_path() / "ringside-test-XXXXXX") {
    // mkdtemp swaps the X's for a unique suffix in place, so dataFolder holds the real name from
    // here on, and Begin can use it.
    if (!mkdtemp(dataFolder.data())) throw std::runtime_error("Cannot make " + dataFolder);
    Begin();
}

EngineTest::~EngineTest() {
    runtime->Quit();
    End();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder, ignored);
}

void EngineTest::Step(int frames) {
    for (int i = 0; i < frames; ++i) runtime->Step();
}

void EngineTest::Wait(double seconds) {
    Step(static_cast<int>(std::lround(seconds * Time::kStepsPerSecond)));
}

void EngineTest::AddResource(std::string path, std::string text) {
    Resources().Add(std::move(path), std::move(text));
}

void EngineTest::Restart() {
    runtime->Quit();
    Kill();
}

void EngineTest::Kill() {
    End();
    Begin();
}

void EngineTest::Begin() {
    runtime.emplace(RuntimeSettings{.clock = clock, .dataFolder = dataFolder});
    RegisterEngineTypes();
}

void EngineTest::End() {
    // The errors live in the runtime, so they must be taken before reset destroys it.
    for (const std::string& error : runtime->TakeErrors()) ADD_FAILURE() << "The engine reported: " << error;
    runtime.reset();
}

}  // namespace ringside
