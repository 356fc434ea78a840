/*
 * Drives SoundManager one engine step at a time, at 60 steps a second, with a fake device in place
 * of the loudspeakers. What the manager starts, fades and stops reaches the fake through
 * engine::Audio and changes its map of voices, which Heard() turns into clip names and volumes for
 * the tests to compare. Time passes only through Step(), so fades and clip ends fall on exact step
 * counts.
 */
#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "frame/sound/PlayEffectSound.h"
#include "frame/sound/SoundManager.h"
#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

/// Keeps what would be heard.
struct Loudspeakers final : platform::AudioDevice {
    Voice Play(const Playback& playback) override {
        // Voice numbers only rise, so the order of the map is the order of starting, on which
        // Heard() relies. Counting starts above kNoVoice.
        voices[++lastVoice] = playback;
        return lastVoice;
    }
    // A volume set for a voice that has already stopped makes at() throw, which fails the test.
    void SetVolume(Voice voice, float volume) override { voices.at(voice).volume = volume; }
    void Stop(Voice voice) override { EXPECT_EQ(voices.erase(voice), 1u); }
    void SetPaused(bool paused) override { isPaused = paused; }
    void Update() override {}
    bool HasChanged() override { return isUnplugged; }
    // Dropping the voices means that whatever is heard after a reset has been started again.
    void Reset(int size) override {
        voices.clear();
        bufferSize = size;
        isUnplugged = false;
    }

    std::map<Voice, Playback> voices;
    Voice lastVoice = kNoVoice;
    int bufferSize = 0;
    bool isPaused = false;
    bool isUnplugged = false;
};

auto Is(const std::string& clip, float volume = 1, float tolerance = 0.001f) {
    return testing::Pair(clip, FloatNear(volume, tolerance));
}

class Sounds : public EngineTest {
protected:
    Sounds() {
        // The members below are initialised before this body runs, so speakers already refers to
        // the new object. The audio service takes ownership of it here; the reference is good only
        // as long as that device stays in place.
        audio.SetDevice(std::unique_ptr<platform::AudioDevice>(&speakers));
        Step();
    }

    /// Clip and volume of every voice, oldest first.
    std::vector<std::pair<std::string, float>> Heard() const {
        std::vector<std::pair<std::string, float>> heard;
        heard.reserve(speakers.voices.size());
        for (const auto& [voice, playback] : speakers.voices) heard.emplace_back(playback.file.stem(), playback.volume);
        return heard;
    }

    // Gives a step count by which the clip has surely ended: a length of 0.51 s is 30.6 steps, cut
    // to 30, plus 1. The clip must exist, because the search result is dereferenced unchecked.
    int StepsOf(const std::string& clip) const {
        return static_cast<int>(std::ranges::find(audio.Clips(), clip, &engine::AudioClip::name)->length * 60) + 1;
    }

    void StartMusic(const std::string& clip) {
        sound.PlayBGM(clip, true, false);
        Step();
    }

    engine::Audio& audio = app.Service<engine::Audio>();
    Loudspeakers& speakers = *new Loudspeakers;
    SoundManager& sound = *SoundManager::Instance();
};

TEST_F(Sounds, RepeatsAreTurnedDownAndOneFrameStartsAClipOnce) {
    for (int i = 0; i < 3; ++i) {
        sound.PlayEffect("bomb");
        sound.PlayEffect("bomb");
        Step();
    }
    sound.PlayEffect("coin", false, 0, 0.5f);
    sound.PlayEffect("no such clip");
    // Each new start turns the earlier ones down to 0.7 of their volume, so the oldest of three
    // stands at 0.7 * 0.7 = 0.49. The second call within a frame neither starts a voice nor turns
    // one down, and an unknown clip is ignored.
    EXPECT_THAT(Heard(), ElementsAre(Is("bomb", 0.49f), Is("bomb", 0.7f), Is("bomb"), Is("coin", 0.5f)));

    sound.StopEffect("bomb");
    // Only the newest of the three is stopped.
    EXPECT_THAT(Heard(), ElementsAre(Is("bomb", 0.49f), Is("bomb", 0.7f), Is("coin", 0.5f)));
}

TEST_F(Sounds, AClipEndsByTheGameClockWithOrWithoutADevice) {
    for (const bool audible : {true, false}) {
        if (!audible) audio.SetDevice(nullptr);
        const engine::AudioClip clip{.name = "tone", .length = 1};
        Sound tone{.m_clip = &clip};
        engine::AudioSource* source = sound.SoundPlay(&tone, false, 1, 2);
        // At double speed 29 steps cover 58/60 s of the one-second clip, and the next step reaches
        // its end. The second round expects the same with no device at all.
        Step(29);
        EXPECT_NEAR(source->Position(), 58 / 60.f, 0.001f);
        Step();
        EXPECT_FALSE(source->IsPlaying());
        EXPECT_FALSE(source->GetNode().IsActive());
        // The clip and tone are locals of the loop body, so the manager is told to let go before
        // they disappear.
        sound.SoundStop(&tone);
    }
}

TEST_F(Sounds, AFullPoolDropsEffectsButGrowsForLoops) {
    for (int i = 0; i < 30; ++i) {
        sound.PlayEffect("reward");
        // A step between the calls is needed, since one frame starts a clip only once.
        Step();
    }
    sound.PlayEffect("coin");
    EXPECT_EQ(Heard().size(), 30u);
    sound.PlayEffect("box_open", true);
    // The 30 sources have indices 0 to 29, so child 30 is the extra one made for the loop.
    EXPECT_EQ(sound.GetNode().Child(30).Name(), "MaxSoundOver");

    Step(300);
    EXPECT_THAT(Heard(), ElementsAre(Is("box_open")));
    sound.StopEffect("box_open");
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sounds, AReusedSourceIsNotTakenForItsLastClip) {
    sound.PlayEffect("coin");
    sound.PlayEffect("drop");
    Step(StepsOf("drop") - 1);
    // Again in the very step in which it ends, before the manager has seen it end.
    sound.CallAfter(0, [&] { sound.PlayEffect("drop"); });
    Step();
    // One drop and not two: the old voice has ended and the new one has not been stopped along
    // with it.
    EXPECT_THAT(Heard(), ElementsAre(Is("coin"), Is("drop")));

    Step(60);
    StartMusic("intro_bgm");
    // The coin ended long ago, and its source may now carry the music. Stopping the effect by name
    // must not silence that.
    sound.StopEffect("coin");
    EXPECT_THAT(Heard(), ElementsAre(Is("intro_bgm")));
}

TEST_F(Sounds, AnEffectWithAFadeTimeFadesToItsEndAndDoesNotRepeat) {
    sound.PlayEffect("butterfly_ready", true, 0.5f);
    Step(30);
    EXPECT_THAT(Heard(), ElementsAre(Is("butterfly_ready")));
    // 30 + (n - 33) steps leave 3 of the clip's n, where the fade is all but complete. The 4 steps
    // below pass the end, and nothing restarts although a loop was asked for.
    Step(StepsOf("butterfly_ready") - 33);
    EXPECT_THAT(Heard(), ElementsAre(Is("butterfly_ready", 0, 0.01f)));
    Step(4);
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(Sounds, MusicFadesOutAndThenTheNextTrackFadesIn) {
    sound.PlayBGM("intro_bgm");
    Step();
    EXPECT_THAT(Heard(), ElementsAre(Is("intro_bgm", 0)));
    Step(31);
    // Asking for the track that is already playing must not restart it or fade it in again.
    sound.PlayBGM("intro_bgm");
    Step(15);
    EXPECT_THAT(Heard(), ElementsAre(Is("intro_bgm")));

    sound.PlayBGM("play_bgm1", true, true, 0.8f);
    Step(15);
    // Halfway through the fade the volume is 0.25 and not 0.5, so the curve is not linear. The
    // next track starts only once this one is gone.
    EXPECT_THAT(Heard(), ElementsAre(Is("intro_bgm", 0.25f)));
    Step(16);
    EXPECT_THAT(Heard(), ElementsAre(Is("play_bgm1", 0)));
    Step(31);
    EXPECT_THAT(Heard(), ElementsAre(Is("play_bgm1", 0.8f)));
}

TEST_F(Sounds, OfOverlappingMusicRequestsTheLastOneHolds) {
    using Request = std::pair<std::string, bool>;  // the track, or none for a stop; whether it fades
    const Request requests[] = {{"", false},         {"", true},           {"intro_bgm", false},
                                {"intro_bgm", true}, {"play_bgm1", false}, {"play_bgm1", true}};
    const auto ask = [&](const Request& request) {
        request.first.empty() ? sound.StopBGM(request.second) : sound.PlayBGM(request.first, true, request.second);
    };
    for (const Request& first : requests) {
        for (const Request& second : requests) {
            // The gaps fall just after the first request, in the middle of its fade, on either
            // side of the fade's end, and during the fade-in that may follow.
            for (const int stepsBetween : {1, 15, 30, 31, 45}) {
                SCOPED_TRACE(testing::PrintToString(std::tuple(first, stepsBetween, second)));
                StartMusic("intro_bgm");
                ask(first);
                Step(stepsBetween);
                ask(second);
                // Long enough for a fade-out and a fade-in of about 31 steps each, so a full
                // volume is expected below.
                Step(70);
                EXPECT_EQ(sound.isBGMPlaying(), !second.first.empty());
                if (second.first.empty()) {
                    EXPECT_THAT(Heard(), IsEmpty());
                } else {
                    EXPECT_THAT(Heard(), ElementsAre(Is(second.first)));
                }
            }
        }
    }
}

TEST_F(Sounds, TheSwitchesRefuseNewStartsOnly) {
    StartMusic("intro_bgm");
    sound.isBGM(false);
    sound.isEffect(false);
    sound.PlayBGM("play_bgm1");
    sound.PlayEffect("reward");
    // Switching music on again must not bring back the request that was refused in the meantime.
    sound.isBGM(true);
    Step(70);
    EXPECT_THAT(Heard(), ElementsAre(Is("intro_bgm")));
}

TEST_F(Sounds, MusicResumesWhereItWasOnANewDevice) {
    StartMusic("intro_bgm");
    sound.PlayEffect("box_open", true);
    // With the step in StartMusic this makes 120 steps, or 2 s, the position expected of the new
    // voice below. The looping effect is not taken over to the new device.
    Step(119);
    speakers.isUnplugged = true;
    Step(2);

    EXPECT_EQ(speakers.bufferSize, 512);
    ASSERT_THAT(Heard(), ElementsAre(Is("intro_bgm")));
    EXPECT_NEAR(speakers.voices.begin()->second.position, 2, 0.001f);
}

TEST_F(Sounds, TheBackgroundPausesAndANewSceneSilences) {
    World().AddChild("Chest").Add<PlayEffectSound>("reward");
    // No step has passed: adding the component is enough to start its clip.
    EXPECT_THAT(Heard(), ElementsAre(Is("reward")));
    app.SetPaused(true);
    EXPECT_TRUE(speakers.isPaused);
    app.SetPaused(false);
    EXPECT_FALSE(speakers.isPaused);

    app.LoadScene("Empty");
    EXPECT_THAT(Heard(), IsEmpty());
}

}  // namespace
