/*
 * Loads every sound that the audio table names and checks its samples, so that a missing, silent,
 * overly loud or badly cut file fails under its own path. Music and effects have different limits,
 * because music loops while an effect plays once.
 */
#include "data/tables/StaticData.h"
#include "data/tables/SystemTables.h"
#include "engine/assets/ResourceStore.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/AudioDefine.h"
#include "support/EngineTest.h"

#include <cmath>
#include <cstring>

namespace ringside {
namespace {

/// The left channel of a sound that the build made, from -1 to 1.
std::vector<float> ReadSamples(const std::string& path) {
    // Expects a 44-byte header and frames of two 16-bit samples, left first: frame 10 is read from
    // byte 44 + 10 * 4 = 84.
    constexpr size_t kHeaderBytes = 44;
    constexpr size_t kFrameBytes = 4;
    const std::string bytes = Resources().Read(path, ".wav").value();
    std::vector<float> samples((bytes.size() - kHeaderBytes) / kFrameBytes);
    for (size_t i = 0; i < samples.size(); ++i) {
        std::int16_t sample = 0;
        // Copying the bytes avoids reading an int16 through a pointer that may be misaligned.
        std::memcpy(&sample, &bytes[kHeaderBytes + i * kFrameBytes], sizeof sample);
        samples[i] = sample / 32768.0f;
    }
    return samples;
}

using Sounds = EngineTest;

TEST_F(Sounds, EveryRowHasAClipOfTheRightLengthAndLevel) {
    StaticData::OnInit();
    const auto& rows = *StaticData::GetDataList<std_audio_data>(ConfigType::std_audio);
    // A row added to or removed from the table needs this count changed too.
    EXPECT_EQ(rows.size(), 29u);
    for (const auto& row : rows) {
        SCOPED_TRACE(row->ResPath);
        const AudioClipRef clip = LoadAudioClip(row->ResPath);
        ASSERT_TRUE(clip);
        const std::vector<float> samples = ReadSamples(row->ResPath);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The wave may swing further down than up: -0.3 and 0.2 give a peak of 0.3.
        const float peak = std::max(-lowest, highest);
        // Relies on the ids of all music coming before those of the effects, with world5 the last.
        const bool isMusic = row->Id <= AudioDefine::world5;

        // Any effect over any music stays below full scale.
        EXPECT_LT(peak, isMusic ? 0.35f : 0.65f);
        // Catches a clip that is silent or nearly so.
        EXPECT_GT(peak, 0.08f);
        // For the seam, the last two samples are extended in a straight line and compared with the
        // first: 0.10 and 0.12 predict 0.14.
        if (isMusic) {
            EXPECT_GE(clip->length, 30);
            // The wave runs on across the seam without a jump.
            EXPECT_NEAR(samples[0], 2 * samples.back() - samples[samples.size() - 2], 0.004);
        } else {
            EXPECT_LT(clip->length, row->Id == AudioDefine::UnLockWorld ? 3.5 : 2);
            // An effect has to start and end close to zero, or it would click.
            EXPECT_NEAR(samples.front(), 0, 0.02);
            EXPECT_NEAR(samples.back(), 0, 0.001);
        }
    }
}

}  // namespace
}  // namespace ringside
