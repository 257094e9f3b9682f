/*
 * Checks that texts follow the chosen language, both in direct look-ups and on labels in a scene.
 * The fixture loads a small language table before each test; a switch then notifies listeners and
 * enabled labels, and the choice outlives a kill of the game.
 */
#include "data/localization/Localization.h"

#include "data/localization/LocalizationManager.h"
#include "data/localization/LocalizationText.h"
#include "data/tables/StaticData.h"
#include "engine/scene/ComponentTypes.h"
#include "engine/scene/Templates.h"
#include "support/EngineTest.h"

namespace ringside {
namespace {

class Languages : public EngineTest {
protected:
    Languages() { LoadTexts(); }

    static void LoadTexts() {
        // The key Go stands twice on purpose: the later row wins, so Old must not appear in any
        // look-up.
        AddResource("JsonConfig/std_language.json",
                    R"({"varList":[{"key":"Go","ch":"旧","en":"Old"},{"key":"Go","ch":"开始","en":"Fight"}]})");
        StaticData::OnInit();
    }
};

TEST_F(Languages, StartInEnglishAndRememberASwitch) {
    EXPECT_EQ(Localization::Get("Go"), "Fight");
    EXPECT_FALSE(Localization::GetOneLanguageValue("Stop"));

    int notices = 0;
    LocalizationManager::OnLocalize().Add(Unowned([&notices] { ++notices; }));
    Localization::SwitchLanguage("ch");
    Localization::SwitchLanguage("");
    EXPECT_EQ(notices, 2);
    EXPECT_EQ(Localization::Get("Go"), "开始");

    Kill();
    // The texts are loaded again after the kill, but no language is chosen, so the Chinese text
    // proves that the choice was kept.
    LoadTexts();
    EXPECT_EQ(Localization::Get("Go"), "开始");
}

TEST_F(Languages, LabelsFollowTheLanguageWhileEnabledAndCatchUpWhenShown) {
    RegisterComponents<LocalizationText>();
    AddResource("Label.xml", R"(<node name="Label"><LocalizationText KeyString="Go"/></node>)");
    Node& shown = *Instantiate("Label");
    Node& hidden = *Instantiate("Label");
    // Deactivated only after it has taken the English text, so the switch below finds it with a
    // text that goes stale.
    hidden.SetActive(false);

    Localization::SwitchLanguage("ch");
    EXPECT_EQ(shown.GetComponent<Text>()->GetText(), "开始");
    EXPECT_EQ(hidden.GetComponent<Text>()->GetText(), "Fight");
    hidden.SetActive(true);
    EXPECT_EQ(hidden.GetComponent<Text>()->GetText(), "开始");
}

}  // namespace
}  // namespace ringside
