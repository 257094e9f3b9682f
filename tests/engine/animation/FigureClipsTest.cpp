#include "engine/animation/Animation.h"
#include "engine/assets/XmlLibrary.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

using FigureClipsTest = EngineTest;

// A clip that cannot be read throws, and one that names a joint that the rig lacks reports an error.
TEST_F(FigureClipsTest, EverySharedClipPlaysOnTheRig) {
    int played = 0;
    for (const std::string& path : Xml().List()) {
        if (!path.starts_with("Figures/Clips/") || Xml().Source(path)->tag != "clip") continue;
        const std::string figure = "Test/Figure" + std::to_string(++played);
        AddResource(figure + ".xml",
                    R"(<node use="Figures/Rig"><Animation><clip from=")" + path + R"("/></Animation></node>)");
        Instantiate(figure)->GetComponent<Animation>()->ApplyPose();
    }
    EXPECT_GT(played, 0);
}

}  // namespace
}  // namespace ringside
