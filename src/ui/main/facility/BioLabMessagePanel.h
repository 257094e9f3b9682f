/*
 * Declares the panel's parts as members bound by node path, so these strings have to match the
 * node tree of the panel's template. Lab and elevator share the Badge and StageFrame structs and
 * differ only in the paths and the sprite name given to them, which lets one Show method serve
 * both.
 */
#pragma once

#include "ui/framework/View.h"
#include "ui/main/common/ModuleGates.h"
#include "ui/main/facility/FacilityLevels.h"

#include <array>

namespace ringside {

/// What floats over the lab and the elevator: their level badges, stage frames and hire buttons, and the multipliers.
class BioLabMessagePanel final : public Widget {
public:
    void AutoInitComponent(Node& root) override;
    void OnAwake() override;
    /// Takes the lab's record.
    void RefreshData(const Args& arg) override;

private:
    /// A facility's level, with the button that buys one more.
    struct Badge {
        BoundButton button;
        BoundText level;
        // Takes the place of `level` while the player cannot afford one more.
        BoundText greyLevel;
        // Its position is also handed to Buy when the button is tapped.
        BoundNode arrow;

        void Show(const FacilityLevels& facility) const;
    };

    /// The picture, stars and progress of a facility's stage.
    struct StageFrame {
        BoundImage picture;
        BoundNode stars;
        BoundImage progress;
        // Not owned, so it must outlive the frame, as a string literal does.
        const char* progressSprite;

        void Show(const FacilityLevels& facility) const;
    };

    void ListenToRecords();
    void ApplyModuleGates();
    void RefreshBadges() const;
    void RefreshStages() const;
    void RefreshMatchId();
    void RefreshMultipliers() const;
    void UpDatePos(const Args& anchors) const;

    /// In the order of the lab's anchors.
    std::array<BoundNode, 6> m_groups{Bind("rightPoint#go"),        Bind("leftDownPoint#go"),
                                      Bind("leftPoint#go"),         Bind("topPoint#go"),
                                      Bind("leftEmployeePoint#go"), Bind("rightEmployeePoint#go")};

    // The initializers follow the field order of Badge. Swapping the two texts would still compile
    // and would show the grey label when the level is affordable.
    Badge m_labBadge{Bind("rightPoint#go/levelBg#btn"), Bind("rightPoint#go/levelBg#btn/levelLbl#text"),
                     Bind("rightPoint#go/levelBg#btn/grayLevelLbl#text"), Bind("rightPoint#go/biolabUp#go")};
    Badge m_pipeBadge{Bind("leftDownPoint#go/energyDeviceBg#btn"),
                      Bind("leftDownPoint#go/energyDeviceBg#btn/Text#text"),
                      Bind("leftDownPoint#go/energyDeviceBg#btn/grayText#text"), Bind("leftDownPoint#go/pipeUp#go")};
    // Hangs under topPoint#go while the lab's badge hangs under rightPoint#go, so the two follow
    // different anchors.
    StageFrame m_labFrame{Bind("topPoint#go/bioLabKuang#img"), Bind("topPoint#go/bioLabKuang#img/starGroup#go"),
                          Bind("topPoint#go/bioLabKuang#img/progressBg#img/progress#img"), "jd_02"};
    StageFrame m_pipeFrame{Bind("leftPoint#go/pipeKuang#img"), Bind("leftPoint#go/pipeKuang#img/pipeStarGroup#go"),
                           Bind("leftPoint#go/pipeKuang#img/energyProgressBg#img/energyProgress#img"), "jd_04"};

    BoundButton m_GetEmployeeBtn_Btn = Bind("leftEmployeePoint#go/getEmployeeBtn#btn");
    BoundButton m_PipeEmployee_Btn = Bind("rightEmployeePoint#go/pipeEmployee#btn");
    BoundText m_WorldMuTxt_Text = Bind("rightPoint#go/worldMuPanelBtn#btn/Image/worldMuTxt#text");
    BoundImage m_Shandian1_Img = Bind("rightPoint#go/worldMuPanelBtn#btn/Image/shandian1#img");
    BoundText m_ReplaceBoxerMuTxt_Text = Bind("rightPoint#go/replaceBoxerMuBtn#btn/replaceBoxerMuTxt#text");
    BoundImage m_Shandian2_Img = Bind("rightPoint#go/replaceBoxerMuBtn#btn/replaceBoxerMuTxt#text/shandian2#img");

    // Shared, not copied: changes made elsewhere to the same record show at the next redraw.
    std::shared_ptr<BioLabItemData> data;
    // The gates' callbacks capture the panel, so the gates belong to it.
    Owned<ModuleGates> m_gates = Make<ModuleGates>();
};

}  // namespace ringside
