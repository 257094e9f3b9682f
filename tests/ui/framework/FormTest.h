/*
 * Base for tests of forms: it sets up the interface framework on a test canvas and records sounds
 * instead of playing them. The constructor registers the types and loads the static data before
 * the test body runs. TakeSounds() then reads the shared record from where the last call stopped.
 */
#pragma once

#include "app/SoundSetup.h"
#include "data/localization/LocalizationText.h"
#include "data/tables/StaticData.h"
#include "engine/canvas/CanvasQueries.h"
#include "engine/scene/ComponentTypes.h"
#include "framework/FrameworkTypes.h"
#include "framework/GameFrameworkException.h"
#include "support/CanvasTest.h"
#include "support/FakeAudio.h"
#include "ui/framework/UIFrameworkTypes.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/UITools.h"
#include "ui/framework/ViewTypes.h"

#include <gmock/gmock.h>

namespace ringside {

using Lines = std::vector<std::string>;

/// The framework with its interface and sounds, and nothing of the game above them.
class FormTest : public CanvasTest {
protected:
    FormTest() {
        runtime->Provide<AudioOutput>(m_output);
        RegisterFrameworkTypes();
        RegisterComponents<LocalizationText>();
        RegisterUIFrameworkTypes();
        StaticData::OnInit();
        SetUpSounds();
        Ui();
    }

    static UIManager& Ui() { return UIManager::Instance(); }

    /// The file names of the sounds played since the last call.
    Lines TakeSounds() {
        // Lets a frame pass so that sounds asked for just now are included. Tests that count
        // frames must allow for it.
        Step();
        Lines names;
        for (; m_heard < m_output->played.size(); ++m_heard) {
            const std::string& path = m_output->played[m_heard].path;
            // "a/b/click" gives "click". Without a slash rfind() returns npos, and npos + 1 wraps
            // to 0, which keeps the whole path.
            names.push_back(path.substr(path.rfind('/') + 1));
        }
        return names;
    }

private:
    std::shared_ptr<FakeAudioOutput> m_output = std::make_shared<FakeAudioOutput>();
    // Index of the first sound not yet returned. The record itself is not cleared, so this must
    // not run ahead of it.
    std::size_t m_heard = 0;
};

}  // namespace ringside
