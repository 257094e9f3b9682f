/*
 * Fills the shared AudioSetup from the settings, the interface and the sound table, so that the
 * framework needs to know none of them.
 */
#include "app/SoundSetup.h"

#include "data/SettingManager.h"
#include "data/tables/StaticData.h"
#include "data/tables/SystemTables.h"
#include "engine/core/Runtime.h"
#include "framework/audio/AudioSetup.h"
#include "framework/module/GameComponent.h"
#include "ui/framework/UIManager.h"

namespace ringside {

void SetUpSounds() {
    AudioSetup& setup = Shared<AudioSetup>();
    setup.soundVolume = SettingManager::SoundVolume;
    // Looked up at each call: no value without a UIManager, a null handle while it has no camera.
    setup.uiCamera = []() -> std::optional<Handle<Node>> {
        const auto* ui = Utility::GetSystemModule<UIManager>();
        if (!ui) return std::nullopt;
        return ui->UICamera() ? &ui->UICamera()->GetNode() : nullptr;
    };
    // Cleared first, so a second call replaces the rows instead of doubling them.
    setup.rows.clear();
    if (const auto* rows = StaticData::GetDataList<std_audio_data>(ConfigType::std_audio)) {
        for (const auto& row : *rows) {
            setup.rows.push_back({row->Id, AudioMode{row->Atype}, AudioActionType{row->Ptype}, row->StartTime,
                                  row->EndTime, row->Vol, row->ResPath});
        }
    }
}

}  // namespace ringside
