#pragma once

#include "engine/core/BigInteger.h"
#include "ui/framework/View.h"
#include "ui/main/common/ClearOfBar.h"

namespace ringside {
struct GuideItemData;
}

namespace ringside::GameFramework::UI {

/// The price tag under the lowest room, which pays for the next one.
class BuildHelpUI final : public SilentView {
public:
    void OnAwake() override;
    void OnOpen() override;

    // The callbacks of an older guide task, which nothing registers.
    void ArriveCollectionStart(const std::shared_ptr<GuideItemData>& task);
    void ArriveCollectionUpDate(const std::shared_ptr<GuideItemData>& task) const;
    void ArriveCollectionOver();

private:
    static constexpr int kNoFurtherRoom = -1;

    void SetTextValue(const Args& args);
    void SetTextColor() const;
    void CheckModuleOpen() const;
    void OnBuildRoomClick();

    BoundNode m_BuildRoomByGlods_Rect = Bind("BuildRoomByGlods#rect");
    BoundButton m_BuildRoom_Btn = BindClick("BuildRoomByGlods#rect/BuildRoom#btn", &BuildHelpUI::OnBuildRoomClick);
    BoundText m_NeedGlods_Text = Bind("BuildRoomByGlods#rect/BuildRoom#btn/NeedGlods#text");

    const Color MyGlodsTextColor = m_NeedGlods_Text.GetColor();
    BigInteger needGlods = kNoFurtherRoom;
    Handle<Node> arrow;
    ClearOfBar m_clearOfBar;
    bool completeGuide = false;
};

}  // namespace ringside::GameFramework::UI
