/*
 * Plays sounds through UIAudioManager into a fake output and checks when they start, end, fade and
 * fall silent. The fixture supplies silent clips of known length and a table of sounds, and the
 * waits in the tests are worked out from those lengths. Two kinds of evidence are read: `heard`,
 * written by the start and end messages, and the record of plays in `output`, with path, volume
 * and state. Volume changes go through SetVolume, so that the value and the message stay together.
 */
#include "framework/audio/UIAudioManager.h"

#include "framework/audio/AudioManager.h"
#include "framework/update/UpdateManager.h"
#include "support/EngineTest.h"
#include "support/FakeAudio.h"

namespace ringside {
namespace {

// Ids begin at 1 and match the rows of the fixture's table. The last three cannot be played: one
// names a clip that was not added, one has an unknown kind, and one has no row.
enum Sound { kClick = 1, kHum, kSwell, kMusicA, kMusicB, kCut, kLongOnce, kLongFade, kNoClip, kNoKind, kNoRow };

class UIAudioTest : public EngineTest {
protected:
    UIAudioTest() {
        using enum AudioActionType;
        runtime->Provide<AudioOutput>(output);
        AddSilentClip("Audio/UI/one", 1);
        AddSilentClip("a", 6);
        AddSilentClip("b", 6);
        AudioSetup& setup = Shared<AudioSetup>();
        // Reads the field at each call, so a later SetVolume takes effect without a new setup.
        setup.soundVolume = [this] { return volume; };
        setup.rows = {
            {.Id = kClick, .ResPath = "Audio/UI/one"},
            {.Id = kHum, .Ptype = Loop, .ResPath = "Audio/UI/one"},
            {.Id = kSwell, .Ptype = Fade, .EndTime = 4, .ResPath = "a"},
            {.Id = kMusicA, .Ptype = LoopFade, .ResPath = "a"},
            {.Id = kMusicB, .Ptype = LoopFade, .ResPath = "b"},
            {.Id = kCut, .StartTime = 1, .EndTime = 3, .ResPath = "a"},
            {.Id = kLongOnce, .EndTime = 99, .ResPath = "a"},
            {.Id = kLongFade, .Ptype = Fade, .EndTime = 99, .ResPath = "a"},
            {.Id = kNoClip, .Ptype = LoopFade, .ResPath = "absent"},
            {.Id = kNoKind, .Ptype = AudioActionType{7}, .ResPath = "a"},
        };
        MsgDispatcher::AddEventListener(GlobalEventType::AudioPlayStart, Unowned([this] { heard += '('; }));
        MsgDispatcher::AddEventListener(GlobalEventType::AudioPlayEnd, Unowned([this] { heard += ')'; }));
    }

    void SetVolume(float value) {
        // Set before the message goes out, so that a listener asking for the volume during the
        // send gets the new one.
        volume = value;
        MsgDispatcher::SendMessage(GlobalEventType::GlobalVolumeChange, {value});
    }

    // The sound begun most recently; at least one must have been played.
    const FakeAudioOutput::Played& Last() const { return output->played.back(); }

    // Samples the volume after each step, so that even a single loud frame shows up in the result.
    float LoudestDuring(double seconds) {
        float loudest = 0;
        for (int i = 0; i < seconds * Time::kStepsPerSecond; ++i) {
            Step();
            loudest = std::max(loudest, Last().volume);
        }
        return loudest;
    }

    std::shared_ptr<FakeAudioOutput> output = std::make_shared<FakeAudioOutput>();
    UIAudioManager& player = UIAudioManager::Instance();
    float volume = 1;
    /// A bracket for every start and end.
    std::string heard;
};

TEST_F(UIAudioTest, EachKindEndsOnTimeAndLeavesNothingBehind) {
    // Seconds each sound lasts: the cut runs from 1 to 3, the swell ends at 4 of its clip's 6, and
    // an end time of 99 is held to the clip's length of 6.
    const std::pair<Sound, double> cases[] = {{kClick, 1}, {kCut, 2}, {kSwell, 4}, {kLongOnce, 6}, {kLongFade, 6}};
    const int listeners = MsgDispatcher::ListenerCount();
    const int callbacks = UpdateManager::HandleCount();
    for (const auto& [sound, seconds] : cases) {
        heard.clear();
        // The same sound twice among three that cannot play: exactly two starts and two ends are
        // expected, which also shows that the others do not stop the list.
        player.PlayParallel({kNoRow, sound, kNoClip, kNoKind, sound});
        Wait(seconds - 0.1);
        EXPECT_EQ(heard, "((") << sound;
        Wait(0.2);
        EXPECT_EQ(heard, "(())") << sound;
    }
    EXPECT_EQ(MsgDispatcher::ListenerCount(), listeners);
    EXPECT_EQ(UpdateManager::HandleCount(), callbacks);
    EXPECT_EQ(FindNode("AudioRoot")->GetComponentInChildren<AudioSource>(), nullptr);
}

TEST_F(UIAudioTest, ASequenceSkipsWhatCannotPlayAndPlaysLoopsOnce) {
    // The second sequence queues behind the first. Click, hum and click last a second each, so
    // three pairs are complete after 3.3 seconds; the hum, a loop elsewhere, plays once here.
    player.PlaySequence({kNoRow, kClick, kNoClip, kHum});
    player.PlaySequence({kClick});
    EXPECT_EQ(heard, "(");
    Wait(3.3);
    EXPECT_EQ(heard, "()()()");
}

TEST_F(UIAudioTest, NewMusicWaitsForTheFadeUnlessASecondRequestOvertakesIt) {
    player.PlaySingle({kMusicA});
    Wait(2);
    player.PlaySingle({kMusicB});
    // The old music fades out over one second: half volume here, stopped after another 0.6
    // seconds, and only then does the new music begin.
    Wait(0.5);
    EXPECT_EQ(Last().path, "a");
    EXPECT_NEAR(Last().volume, 0.5, 0.05);
    Wait(0.6);
    EXPECT_TRUE(output->played[0].stopped);
    EXPECT_EQ(Last().path, "b");

    // The click has to wait for the fade, and the next request replaces it and starts at once. The
    // three starts in `heard` are the two pieces of music and the first one again; the click is
    // not among them.
    player.PlaySingle({kClick});
    player.PlaySingle({kMusicA});
    EXPECT_EQ(Last().path, "a");
    EXPECT_EQ(heard, "()()(");
}

TEST_F(UIAudioTest, MissingMusicDoesNotSilenceLaterMusic) {
    player.PlaySingle({kNoClip});
    player.PlaySingle({kMusicA});
    // A request without a row still ends the running music. The wait covers its fade, so the next
    // music starts immediately.
    player.PlaySingle({kNoRow});
    Wait(1.1);
    player.PlaySingle({kMusicB});
    EXPECT_EQ(heard, "()(");
    EXPECT_EQ(Last().path, "b");
}

TEST_F(UIAudioTest, MusicDipsOncePerPassEvenIfItsFadeEndsBeforeTheClipWraps) {
    player.PlaySingle({kMusicA});
    Wait(5.5);
    EXPECT_NEAR(Last().volume, 0.5, 0.05);
    // The clip halts at 5.5 seconds. After the pause, 1.4 seconds carry it over the wrap at 6 to
    // 0.9 in the second pass, where the volume must be back; 5.1 more bring it to the end of that
    // pass. A wrap sends no new start message.
    player.PauseAll(true);
    EXPECT_TRUE(Last().paused);
    Wait(0.3);
    player.PauseAll(false);
    Wait(1.4);
    EXPECT_GT(Last().volume, 0.95);
    Wait(5.1);
    EXPECT_LT(Last().volume, 0.05);
    EXPECT_EQ(heard, "(");
}

TEST_F(UIAudioTest, SwitchingOffDuringAFadeKeepsBothFadeKindsSilent) {
    for (const Sound sound : {kLongFade, kMusicA}) {
        player.PlayParallel({sound});
        Wait(0.5);
        SetVolume(0);
        EXPECT_EQ(LoudestDuring(4), 0);
        SetVolume(1);
        EXPECT_EQ(LoudestDuring(0.1), 1);
    }
    // Eight seconds cover more than a whole pass of the six-second music, including the dip at its
    // wrap, where a fade might bring the volume back.
    SetVolume(0);
    EXPECT_EQ(LoudestDuring(8), 0);
}

TEST_F(UIAudioTest, ASoundOfTheNativePoolKeepsItsSourceSilent) {
    struct Pool : NativeSoundPool {
        // Answers 5 only for the click's file with its ending added, so the id seen in Play tells
        // which file was chosen.
        int Load(const std::string& file) override { return file == "Audio/UI/one.mp3" ? 5 : 6; }
        int Play(int fileId, float, float, int, int, float) override { return playedFile = fileId; }
        int playedFile = 0;
    };
    const auto pool = std::make_shared<Pool>();
    runtime->Provide<NativeSoundPool>(pool);
    player.OnInitAndroidAudios();
    EXPECT_EQ(player.GetAndroidAudioID("a"), 0);

    PlaySound(kClick);
    // The volume message must not raise the source behind a sound that the native pool already
    // plays, or it would be heard twice.
    SetVolume(1);
    EXPECT_EQ(pool->playedFile, 5);
    EXPECT_EQ(LoudestDuring(0.5), 0);
}

TEST_F(UIAudioTest, StopAllSilencesEverythingAndFreesItsNodes) {
    const int listeners = MsgDispatcher::ListenerCount();
    player.PlayParallel({kHum, kSwell});
    player.PlaySequence({kClick, kClick});
    player.PlaySingle({kMusicA});
    player.PlaySingle({kMusicB});
    EXPECT_EQ(AudioManager::Instance().NodeCount(), 3);

    player.StopAll();
    Wait(2);
    // Hum, swell, the first click and the first music had begun. Still four after two seconds
    // means that neither the queued click nor the waiting music started later.
    EXPECT_EQ(output->played.size(), 4u);
    for (const auto& played : output->played) EXPECT_TRUE(played.stopped) << played.path;
    EXPECT_EQ(AudioManager::Instance().NodeCount(), 0);
    EXPECT_EQ(MsgDispatcher::ListenerCount(), listeners);

    player.PlaySingle({kMusicB});
    EXPECT_EQ(Last().path, "b");
}

}  // namespace
}  // namespace ringside
