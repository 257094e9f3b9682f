#pragma once

#include "engine/canvas/Text.h"

namespace ringside {

/// A label that shows the text of a key and follows the language. Labels that code writes are plain `Text`.
class LocalizationText final : public Text {
public:
    /// Shows the key's text; an unknown key leaves the label as it is.
    void OnLocalize();

    /// The label's text, which is first replaced by the key's even when that is unknown.
    const std::string& text();

    std::string KeyString;
    bool IsOpenLocalize = true;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    RINGSIDE_FIELDS(LocalizationText, (Text), KeyString, IsOpenLocalize)
};

}  // namespace ringside
