#pragma once

#include "data/localization/LocalizationText.h"
#include "engine/scene/Script.h"

namespace ringside {

/// Keeps a label that has a value in it in the current language.
class UITest final : public Script {
    void Awake() override;
    void Start() override { OnLocalize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnLocalize();

    Handle<LocalizationText> _dynamicText;

    RINGSIDE_FIELDS(UITest, (Script), _dynamicText)
};

/// Switches the language by its children "Chinese" and "English".
class UILanguageTest final : public Script {
public:
    static void ChangeCN();
    static void ChangeEN();

private:
    void Start() override;
};

}  // namespace ringside
