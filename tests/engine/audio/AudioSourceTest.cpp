/*
 * Checks a source's clock, its voice on a fake output and the loading of WAV files, using a silent
 * clip of two seconds.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/Node.h"
#include "support/EngineTest.h"
#include "support/FakeAudio.h"

namespace ringside {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        AddSilentClip("two", 2);
        source.SetClip(LoadAudioClip("two"));
    }

    // Created after the EngineTest base and before the constructor's body, which gives it the
    // clip.
    AudioSource& source = Node::Create("source").AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsTimeWithoutADeviceAndWhileGameTimeIsPaused) {
    Time::SetPaused(true);
    source.Play();
    Wait(1);
    source.SetPaused(true);
    Wait(5);
    // The source's own pause holds it at 1 s; then 0.9 s more is still inside the clip, and
    // another 0.2 s is past its end.
    EXPECT_NEAR(source.Time(), 1, 1e-6);
    source.SetPaused(false);
    Wait(0.9);
    EXPECT_TRUE(source.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.SetTime(1);
    source.Play();
    Wait(3.5);
    // From 1 s, 3.5 s more make 4.5, which is 0.5 into the third pass.
    EXPECT_NEAR(source.Time(), 0.5, 1e-6);
}

TEST_F(AudioSourceTest, TheVoiceFollowsFocusAndDestructionButRingsOutAtItsEnd) {
    const auto output = std::make_shared<FakeAudioOutput>();
    runtime->Provide<AudioOutput>(output);
    source.Play();
    runtime->SetFocus(false);
    EXPECT_TRUE(output->played[0].paused);
    runtime->SetFocus(true);
    EXPECT_FALSE(output->played[0].paused);
    Wait(2.1);

    source.Play();
    DestroyImmediate(source.GetNode());
    // The first voice had reached its end after 2.1 s; the second was cut off while playing.
    EXPECT_FALSE(output->played[0].stopped);
    EXPECT_TRUE(output->played[1].stopped);
}

TEST_F(AudioSourceTest, OnlyWholeWavHeadersLoad) {
    const std::string whole = Resources().Read("two", ".wav").value();
    // Tries every length short of the 44 bytes of the header.
    for (size_t size = 0; size < 44; ++size) {
        AddResource("cut.wav", whole.substr(0, size));
        EXPECT_FALSE(LoadAudioClip("cut")) << size;
    }
    EXPECT_FALSE(LoadAudioClip("absent"));
}

}  // namespace
}  // namespace ringside
