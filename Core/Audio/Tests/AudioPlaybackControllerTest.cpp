/*
 * Steps a controller by hand through a test loop and reads the result from three sides: the tasks
 * its calls return, the volume, time and state of its sources, and the voices of the headless
 * backend. A sound may overlap itself on several sources, while a music keeps a single source that
 * later calls find again. Sources are handed back to a pool once playback and fades are over, so
 * many tests end by counting idle ones. Frame counts and step lengths are chosen against clip and
 * fade lengths, so changing one of them usually means working out the others again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Audio/AudioPlaybackController.h"
#include "Core/Audio/Tests/AudioTestSupport.h"
#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Tasks/CancellationTokenSource.h"

namespace {

using Core::Common::RangeFloat;
using Core::Interface::Audio::FadeSettings;
using Engine::Tasks::CancellationTokenSource;
using Engine::Tasks::Task;

using ControllerTest = AudioTests::ControllerFixture;

TEST_F(ControllerTest, TheSameSoundTwiceInOneFrameAndAgainOneFrameLaterPlaysOnce) {
    auto asset = Asset(1.f);
    std::vector<Task<>> plays;
    // Nothing is stepped between these two calls, so both requests fall into the same frame. The
    // tasks are kept in order, which lets plays[1] name the dropped request.
    plays.push_back(controller->PlaySound(asset, 1.f, {}));
    plays.push_back(controller->PlaySound(asset, 1.f, {}));
    EXPECT_EQ(controller->SoundSources(asset).size(), 1u);
    EXPECT_TRUE(plays[1].IsCompletedSuccessfully()) << "a dropped request ends at once";
    loop.Step();
    plays.push_back(controller->PlaySound(asset, 1.f, {}));
    EXPECT_EQ(controller->SoundSources(asset).size(), 1u);
    EXPECT_EQ(backend->ActiveVoices(), 1u);
}

// The wait between two starts is 30 % of the clip's length: 0.3 s for this clip of 1 s. Five
// frames of 0.05 s give 0.25 s, which is too early, and the sixth reaches the limit, where a start
// is already accepted.
TEST_F(ControllerTest, AOneSecondClipIsDroppedAtAQuarterSecondAndPlaysAtThreeTenths) {
    auto asset = Asset(1.f);
    auto first = controller->PlaySound(asset, 1.f, {});
    loop.StepFrames(5, 0.05f);  // 0.25 s of game time
    auto early = controller->PlaySound(asset, 1.f, {});
    EXPECT_EQ(controller->SoundSources(asset).size(), 1u);
    loop.Step(0.05f);  // 0.3 s
    auto late = controller->PlaySound(asset, 1.f, {});
    EXPECT_EQ(controller->SoundSources(asset).size(), 2u) << "a second, overlapping instance";
    EXPECT_EQ(backend->ActiveVoices(), 2u);
    // The late instance started 0.3 s after the first and has the same length, so waiting for it
    // covers both. The limit of 100 frames is 5 s, far more than the clip needs.
    ASSERT_TRUE(Finish(late, 100, 0.05f));
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(controller->SoundSources(asset).empty());
    EXPECT_EQ(controller->IdleSoundSources(), 2u) << "both sources are back in the pool";
}

TEST_F(ControllerTest, TheGameTimeOfTheThrottleStandsStillAtTimeScaleZero) {
    auto asset = Asset(1.f);
    auto first = controller->PlaySound(asset, 1.f, {});
    // The 30 frames of 0.05 s would be 1.5 s at normal speed, five times the 0.3 s wait. With the
    // scale at zero none of it counts, so the second request still comes too early and is dropped.
    Engine::Runtime::Time::SetTimeScale(0.f);
    loop.StepFrames(30, 0.05f);
    auto again = controller->PlaySound(asset, 1.f, {});
    EXPECT_EQ(controller->SoundSources(asset).size(), 1u);
}

// The start time is kept per asset, not per instance. The first instance runs from 0 to about 1 s
// and the second starts at 0.8 s. If the end of the first erased the entry, the third request
// would find no recent start and play, which would leave two sources instead of one.
TEST_F(ControllerTest, AnEarlierInstanceEndingKeepsTheNewerStartEntry) {
    auto asset = Asset(1.f);
    auto first = controller->PlaySound(asset, 1.f, {});
    loop.StepFrames(16, 0.05f);  // 0.8 s
    auto second = controller->PlaySound(asset, 1.f, {});
    ASSERT_EQ(controller->SoundSources(asset).size(), 2u);
    // Ends close to 1 s, while the second instance still has most of its clip to run.
    ASSERT_TRUE(Finish(first, 100, 0.05f));
    // 0.25 s after the newer start: still inside its 30 %.
    loop.StepUntil([] { return Engine::Runtime::Time::TimeSinceStart() > 1.04; }, 10, 0.05f);
    // Guards the arithmetic of the test: 1.05 s less the start at 0.8 s is 0.25 s, below the limit
    // of 0.3 s. One more frame would reach the limit and the third request would be accepted.
    ASSERT_NEAR(Engine::Runtime::Time::TimeSinceStart(), 1.05, 1e-3);
    auto third = controller->PlaySound(asset, 1.f, {});
    EXPECT_EQ(controller->SoundSources(asset).size(), 1u);
}

// A pitch range given to the asset, and the bounds within which the source's pitch must then lie.
// Equal bounds demand an exact value.
struct PitchCase {
    float from;
    float to;
    float low;
    float high;
};

class PitchTest : public AudioTests::ControllerFixture, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(PitchTest, TheDrawnPitchIsSetOnTheSource) {
    const auto& param = GetParam();
    auto asset = Asset(1.f);
    asset->SetPitch(RangeFloat(param.from, param.to));
    auto play = controller->PlaySound(asset, 1.f, {});
    // Read while the sound still plays, since its source leaves this list when the sound ends.
    auto sources = controller->SoundSources(asset);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_GE(sources[0]->Pitch(), param.low);
    EXPECT_LE(sources[0]->Pitch(), param.high);
}

// The range from 0 to 0 is the special case: it yields the normal pitch 1, not a pitch of zero. In
// the range from 0.5 to 1.5 the value is drawn, so the test can check just its bounds.
INSTANTIATE_TEST_SUITE_P(Ranges, PitchTest,
                         ::testing::Values(PitchCase{0.f, 0.f, 1.f, 1.f}, PitchCase{1.f, 1.f, 1.f, 1.f},
                                           PitchCase{0.5f, 1.5f, 0.5f, 1.5f},
                                           PitchCase{0.8f, 0.8f, 0.8f, 0.8f}));

TEST_F(ControllerTest, PlayMusicOnPlayingMusicDoesNothingAndAfterItsStopRestartsOnTheSameSource) {
    auto music = Asset(2.f, true);
    auto first = controller->PlayMusic(music, 1.f, {});
    auto source = controller->MusicSource(music);
    ASSERT_TRUE(source);
    loop.StepFrames(30);
    // Kept to compare exactly below. No frame is stepped before the second PlayMusic, so any
    // change of the time could come only from that call.
    const double playedFor = source->Time();
    ASSERT_GT(playedFor, 0.4);
    auto again = controller->PlayMusic(music, 1.f, {});
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_EQ(source->Time(), playedFor) << "a playing music is never restarted";
    EXPECT_EQ(backend->ActiveVoices(), 1u);

    // The asset has no fade-out set here. Once the stop has finished the source holds no clip, yet
    // it still belongs to this music, which is why the restart finds the same source at time zero.
    ASSERT_TRUE(Finish(controller->StopMusic(music, 1.f, {})));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Clip(), nullptr);
    auto restart = controller->PlayMusic(music, 1.f, {});
    EXPECT_EQ(controller->MusicSource(music), source);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
}

// The first pass lets the fade-out run to its end, the second plays the music again in the middle
// of it. Both passes share one controller, so each makes an asset of its own.
TEST_F(ControllerTest, AMusicFadingOutEndsSilentUnlessPlayedAgainWhichTakesItBackWithoutARestart) {
    for (bool again : {false, true}) {
        auto music = Asset(2.f, true);
        music->SetVolume(0.8f);
        music->SetFadeOut(FadeSettings::Create(1.f, 0.f, 0.5f));
        auto play = controller->PlayMusic(music, 1.f, {});
        auto source = controller->MusicSource(music);
        EXPECT_FLOAT_EQ(source->Volume(), 0.8f);
        auto stop = controller->StopMusic(music, 1.f, {});
        // Ten frames are about 0.17 s of the 0.5 s fade-out, so the volume must lie strictly
        // between the asset's 0.8 and zero.
        loop.StepFrames(10);
        EXPECT_LT(source->Volume(), 0.8f);
        EXPECT_GT(source->Volume(), 0.f);
        const double position = source->Time();
        if (again) {
            auto during = controller->PlayMusic(music, 1.f, {});
            EXPECT_EQ(source->Time(), position) << "not restarted while its fade-out runs";
        }
        // The stop's task ends in both passes, also when the music was taken back, so its
        // completion alone does not tell that the music is silent.
        ASSERT_TRUE(Finish(stop));
        // Forty more frames outlast the 0.5 s fade-out. A fade still at work after the replay
        // would show here as a volume below 0.8.
        loop.StepFrames(40);
        EXPECT_EQ(source->IsPlaying(), again);
        EXPECT_FLOAT_EQ(source->Volume(), again ? 0.8f : 0.f);
        if (again) {
            EXPECT_GT(source->Time(), position);
        }
    }
}

// The audio service releases a music, then loads it anew: a new asset of the same key. No
// asset stays held, and the source goes back to the pool only where no fade of the released
// music still touches it, so the music loaded anew is neither cut nor faded by the old one.
TEST_F(ControllerTest, AReleasedMusicGivesBackItsSourceOnceNoFadeOfItRuns) {
    for (bool fadingOut : {false, true}) {
        SCOPED_TRACE(fadingOut ? "released while fading out" : "released while fading in");
        auto music = Asset(2.f, true);
        music->SetFadeIn(FadeSettings::Create(0.f, 1.f, 1.f));
        music->SetFadeOut(FadeSettings::Create(1.f, 0.f, 0.5f));
        // Watches the asset without holding it. After the test drops its own pointer, this expires
        // only if neither the controller nor a task kept one.
        std::weak_ptr<Core::Interface::Audio::AudioAsset> watch = music;
        auto play = controller->PlayMusic(music, 1.f, {});
        auto source = controller->MusicSource(music);
        Task<> stop;
        if (fadingOut) {
            // Lets the fade-in of 1 s finish first, so that the fade-out is the one fade running
            // when the music is released.
            ASSERT_TRUE(Finish(play));
            // Stopped twice, as by two configs that name it.
            stop = controller->StopMusic(music, 1.f, {});
            loop.Step();
            stop = controller->StopMusic(music, 1.f, {});
        }
        loop.StepFrames(5);
        // Counted just before the release, so the checks below measure what the release changes
        // and do not depend on what the earlier pass left in the pool.
        const auto idle = controller->IdleMusicSources();
        controller->Release(music);
        EXPECT_EQ(controller->MusicSource(music), nullptr);
        // A release during the fade-in stops the source and pools it at once. During a fade-out
        // the source keeps playing and stays out of the pool, though the music can no longer be
        // looked up.
        EXPECT_EQ(controller->IdleMusicSources(), fadingOut ? idle : idle + 1);
        EXPECT_EQ(source->IsPlaying(), fadingOut);
        ASSERT_TRUE(Finish(play, 2)) << "the fade-in ends with the release";

        // The copy carries the same key, clip and settings in a new object, as a reload would
        // give. It has to be made before the old pointer is dropped.
        auto reloaded = std::make_shared<Core::Interface::Audio::AudioAsset>(*music);
        music.reset();
        auto replay = controller->PlayMusic(reloaded, 1.f, {});
        auto taken = controller->MusicSource(reloaded);
        EXPECT_EQ(taken == source, !fadingOut) << "a source still fading out is not taken";
        loop.StepFrames(40);  // past the released music's fade-out
        EXPECT_TRUE(taken->IsPlaying());
        // Forty frames are two thirds of the 1 s fade-in. A linear fade would stand near 0.67, so
        // the expected 0.76 reflects the default curve of the settings.
        EXPECT_NEAR(taken->Volume(), 0.76f, 0.03f) << "its own fade-in alone";
        if (fadingOut) {
            EXPECT_TRUE(stop.IsCompleted());
            EXPECT_FALSE(source->IsPlaying());
            EXPECT_EQ(controller->IdleMusicSources(), idle + 1) << "back, once, when its fade-out ended";
        }
        EXPECT_TRUE(watch.expired());
        // Ends this pass's music, so that it does not play on into the next pass.
        controller->Release(reloaded);
    }
}

TEST_F(ControllerTest, AFadeInRunsFromItsStartToItsTargetAndACancellationJumpsToTheTarget) {
    for (bool cancel : {false, true}) {
        auto music = Asset(2.f, true);
        music->SetVolume(0.5f);
        // The curve is given as linear so that the volume halfway can be worked out by hand.
        music->SetFadeIn(
            FadeSettings::Create(0.f, 1.f, 1.f, Engine::Animation::AnimationCurve::Linear(0, 0, 1, 1)));
        CancellationTokenSource cts;
        auto play = controller->PlayMusic(music, 1.f, cts.Token());
        auto source = controller->MusicSource(music);
        EXPECT_NEAR(source->Volume(), 0.f, 0.01f) << "reset to the start, then its first step";
        loop.StepFrames(30);
        // Thirty frames are half of the 1 s fade: 0.5 of the way to the asset's volume 0.5 gives
        // 0.25.
        EXPECT_NEAR(source->Volume(), 0.25f, 0.02f);
        if (cancel) cts.Cancel();
        // About half a second of fade is left. Without cancellation the 100 frames leave room for
        // it, while the two frames after a cancellation are too few for the fade to end by itself.
        ASSERT_TRUE(Finish(play, cancel ? 2 : 100)) << cancel;
        EXPECT_FLOAT_EQ(source->Volume(), 0.5f);
        // A cancelled token shortens the fade but does not cancel the play: its task still counts
        // as successful.
        EXPECT_TRUE(play.IsCompletedSuccessfully());
    }
}

// The mute is a state of the controller, not just a call on the sources it has now. It therefore
// has to be applied both to sources in use and to those taken afterwards.
TEST_F(ControllerTest, MuteReachesCachedSourcesAndSourcesTakenLater) {
    auto first = Asset(2.f, true);
    auto play = controller->PlayMusic(first, 1.f, {});
    controller->SetMusicMute(true);
    EXPECT_TRUE(controller->MusicSource(first)->Mute());
    auto second = Asset(2.f, true);
    auto other = controller->PlayMusic(second, 1.f, {});
    EXPECT_TRUE(controller->MusicSource(second)->Mute()) << "a new music source starts muted";

    auto sound = Asset(1.f);
    auto click = controller->PlaySound(sound, 1.f, {});
    EXPECT_FALSE(controller->SoundSources(sound)[0]->Mute()) << "the mutes are separate";
    controller->SetSoundMute(true);
    EXPECT_TRUE(controller->SoundSources(sound)[0]->Mute());
}

// A looping clip never ends by itself, so the controller times the end. With a clip of 1 s and a
// fade-out of 0.25 s the fade begins at 0.75 s: after 14 frames (0.7 s) the volume is still full,
// after 17 (0.85 s) it is falling.
TEST_F(ControllerTest, ALoopingSoundStopsAfterOneClipLengthMinusItsFadeOut) {
    auto sound = Asset(1.f, true);
    sound->SetFadeOut(FadeSettings::Create(1.f, 0.f, 0.25f));
    auto play = controller->PlaySound(sound, 1.f, {});
    auto source = controller->SoundSources(sound).at(0);
    loop.StepFrames(14, 0.05f);  // 0.7 s
    EXPECT_FLOAT_EQ(source->Volume(), 1.f);
    loop.StepFrames(3, 0.05f);
    EXPECT_LT(source->Volume(), 1.f) << "the fade-out starts 0.25 s before the clip's end";
    ASSERT_TRUE(Finish(play, 20, 0.05f));
    EXPECT_FALSE(source->IsPlaying());
    // The tolerance of 0.11 s allows about two frames of 0.05 s on either side, since starts and
    // ends fall on frame borders.
    EXPECT_NEAR(Engine::Runtime::Time::RealtimeSinceStartup(), 1.05, 0.11);
}

TEST_F(ControllerTest, StopSoundSilencesEveryInstanceAtOnceAndReturnsTheirSources) {
    auto sound = Asset(1.f);
    auto first = controller->PlaySound(sound, 1.f, {});
    // Eight frames are 0.4 s, past the 0.3 s wait, so the second request is accepted as an
    // instance of its own.
    loop.StepFrames(8, 0.05f);
    auto second = controller->PlaySound(sound, 1.f, {});
    ASSERT_EQ(backend->ActiveVoices(), 2u);
    controller->StopSound(sound);
    EXPECT_EQ(backend->ActiveVoices(), 0u);
    // The voices fall silent within the call, but the waiting tasks see it on the next frame, and
    // the sources are counted as idle after that.
    loop.Step();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(controller->IdleSoundSources(), 2u);
    controller->StopSound(Asset(1.f));  // never played: nothing
}

TEST_F(ControllerTest, AssetsWithoutAClipAreIgnoredAndNoSourceFailsThePlay) {
    auto silent = std::make_shared<Core::Interface::Audio::AudioAsset>();
    EXPECT_TRUE(controller->PlaySound(silent, 1.f, {}).IsCompletedSuccessfully());
    EXPECT_TRUE(controller->PlayMusic(nullptr, 1.f, {}).IsCompletedSuccessfully());

    // This controller is given no audio system, unlike the fixture's, so it cannot obtain a
    // source.
    auto bare =
        Engine::Scene::GameObject::Create("Bare")->AddComponent<Core::Audio::AudioPlaybackController>();
    auto play = bare->PlaySound(Asset(1.f), 1.f, {});
    ASSERT_TRUE(play.IsCanceled());
    try {
        // The task is canceled and still carries the exception that explains why. Rethrowing it is
        // the way to read its message.
        std::rethrow_exception(play.Exception());
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[Audio] AudioSource is null: up pool limit");
    }
    EXPECT_TRUE(bare->PlayMusic(Asset(1.f), 1.f, {}).IsCanceled());
}

// The three sounds start in the same frame and none is dropped, because the wait between starts
// applies to one asset at a time.
TEST_F(ControllerTest, ManySoundsAddSourcesToThePoolWhichTheyReuse) {
    std::vector<std::shared_ptr<Core::Interface::Audio::AudioAsset>> sounds{Asset(0.2f), Asset(0.2f),
                                                                            Asset(0.2f)};
    std::vector<Task<>> plays;
    for (auto& sound : sounds) plays.push_back(controller->PlaySound(sound, 1.f, {}));
    EXPECT_EQ(backend->ActiveVoices(), 3u);
    const auto made = system->SourceCount();
    ASSERT_TRUE(Finish(plays.back()));
    // The clips of 0.2 s have ended by now, so their sources are idle and the wait of 0.06 s has
    // passed. Equal source counts before and after show that nothing new was made.
    for (auto& sound : sounds) plays.push_back(controller->PlaySound(sound, 1.f, {}));
    EXPECT_EQ(system->SourceCount(), made) << "the pooled sources are reused";
}

TEST_F(ControllerTest, DestroyingTheControllerEndsRunningSoundsAndFades) {
    auto sound = Asset(5.f);
    sound->SetFadeIn(FadeSettings::Create(0.f, 1.f, 2.f));
    std::weak_ptr<Core::Audio::AudioPlaybackController> watch = controller;
    auto play = controller->PlaySound(sound, 1.f, {});
    auto music = Asset(5.f, true);
    music->SetFadeIn(FadeSettings::Create(0.f, 1.f, 2.f));
    auto fade = controller->PlayMusic(music, 1.f, {});
    loop.Step();
    // Both fades last 2 s and the clips 5 s, so tasks that end within five frames can only have
    // been ended by the destruction.
    Engine::Scene::Destroy(object);
    object.reset();
    controller.reset();
    ASSERT_TRUE(Finish(play, 5));
    ASSERT_TRUE(Finish(fade, 5));
    // The test drops its own task handles and steps once more before looking at the weak pointer,
    // so that a finished task still held here is not what keeps the controller alive.
    play = {};
    fade = {};
    loop.Step();
    EXPECT_TRUE(watch.expired()) << "no task keeps the controller once it ended";
}

}  // namespace
