/*
 * Drives sources through a real AudioSystem on the silent backend, stepping the loop frame by
 * frame. A step is 1/60 second, so frame counts translate directly into clip positions. The tests
 * cover ends, loops, delayed starts, pausing, volume and sources that come and go while the loop
 * runs, looking both at the source and at the backend's voices.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"

using namespace Engine::Audio;
using Engine::Runtime::TestLoop;
using Engine::Runtime::Time;

namespace {

class HeadlessAudioTest : public ::testing::Test {
protected:
    TestLoop loop;  // first: it resets the loop the system subscribes to
    std::shared_ptr<HeadlessAudioBackend> backend = std::make_shared<HeadlessAudioBackend>();
    std::shared_ptr<AudioSystem> system = AudioSystem::Create(backend);
    // One second long, so it ends on the 60th step.
    std::shared_ptr<AudioClip> second = AudioClip::Tone("second", 440.f, 1.f, 0.3f, 8000);
};

}  // namespace

TEST_F(HeadlessAudioTest, PlayEndsAtClipLengthWithOneFinishedAndTimeFollowsUnscaledDelta) {
    auto source = system->CreateSource("sfx");
    source->SetClip(second);
    int finished = 0;
    source->Finished.Add([&] { ++finished; });
    Time::SetTimeScale(0.f);  // playback follows unscaled time
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // After 59 steps the clip is one frame short of its end; the next step finishes it.
    loop.StepFrames(59);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 59.0 / 60.0, 1e-4);
    loop.Step();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
    EXPECT_EQ(backend->ActiveVoices(), 0u);
    // The extra frames would expose a handler that is called again after the end.
    loop.StepFrames(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(HeadlessAudioTest, LoopingPlaysOnAndWrapsItsTime) {
    auto music = system->CreateSource("music");
    music->SetClip(second);
    music->SetLoop(true);
    int finished = 0;
    music->Finished.Add([&] { ++finished; });
    music->Play();
    // 150 steps are 2.5 seconds, so a clip of one second has wrapped twice and stands at 0.5.
    loop.StepFrames(150);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_NEAR(music->Time(), 0.5, 1e-3);
    EXPECT_EQ(finished, 0);
    music->Stop();
    loop.Step();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(finished, 0);  // Stop is not an end
}

TEST_F(HeadlessAudioTest, PlayDelayedWaitsScaledTimeAndTimeScaleZeroHoldsIt) {
    auto source = system->CreateSource();
    source->SetClip(second);
    // At half speed a step adds 1/120 second to the delay, so 0.5 seconds take 60 steps. Playback
    // itself ignores the scale.
    Time::SetTimeScale(0.5f);
    source->PlayDelayed(0.5f);
    EXPECT_TRUE(source->IsDelayed());
    EXPECT_TRUE(source->IsPlaying());
    loop.StepFrames(59);  // 0.49 s scaled
    EXPECT_TRUE(source->IsDelayed());
    EXPECT_EQ(backend->ActiveVoices(), 0u);
    Time::SetTimeScale(0.f);
    // Ten seconds of real time pass here, yet the delay must not move while the scale is 0.
    loop.StepFrames(600);
    EXPECT_TRUE(source->IsDelayed());
    Time::SetTimeScale(0.5f);
    loop.Step();  // the 60th scaled step reaches 0.5 s
    EXPECT_FALSE(source->IsDelayed());
    EXPECT_EQ(backend->ActiveVoices(), 1u);
    // The backend updates before the sources, so a voice started in this step has not advanced
    // yet. The next step moves it by a full 1/60, not by the scaled half.
    EXPECT_EQ(source->Time(), 0.0);
    loop.Step();
    EXPECT_NEAR(source->Time(), 1.0 / 60.0, 1e-5);
}

TEST_F(HeadlessAudioTest, PauseHoldsTimeAndUnPauseGoesOn) {
    auto source = system->CreateSource();
    source->SetClip(second);
    source->Play();
    loop.StepFrames(30);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // The pause lasts two seconds, longer than the whole clip, so a clock that kept running would
    // have ended it.
    loop.StepFrames(120);
    EXPECT_NEAR(source->Time(), 0.5, 1e-4);
    source->UnPause();
    // 30 steps before the pause and 29 after it make 59, one short of the end.
    loop.StepFrames(29);
    EXPECT_TRUE(source->IsPlaying());
    loop.Step();
    EXPECT_FALSE(source->IsPlaying());

    // The system-wide hold works the same for every source.
    source->Play();
    system->SetPaused(true);
    loop.StepFrames(120);
    system->SetPaused(false);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0.0);
}

TEST_F(HeadlessAudioTest, MuteVolumeAndMasterVolumeReachTheVoice) {
    auto source = system->CreateSource();
    source->SetClip(second);
    source->SetVolume(0.8f);
    // Muting before Play checks that the voice starts silent rather than being silenced later.
    source->SetMute(true);
    source->Play();
    ASSERT_EQ(backend->ActiveVoices(), 1u);
    // The first voice of a fresh backend has id 1.
    EXPECT_EQ(backend->Volume(1), 0.f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(backend->Volume(1), 0.8f);
    system->SetMasterVolume(0.5f);
    // The voice gets the product of both volumes: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(backend->Volume(1), 0.4f);
    // The source clamps 3 to 1, so the voice ends up at 1 * 0.5 = 0.5.
    source->SetVolume(3.f);
    EXPECT_FLOAT_EQ(source->Volume(), 1.f);
    EXPECT_FLOAT_EQ(backend->Volume(1), 0.5f);
}

TEST_F(HeadlessAudioTest, SeveralTracksPlayTogetherAndSourcesCanBeAddedWhileRunning) {
    auto home = system->CreateSource("home");
    auto level = system->CreateSource("level");
    for (auto& music : {home, level}) {
        music->SetClip(second);
        music->SetLoop(true);
        music->Play();
    }
    // A clip of 0.1 seconds lasts 6 frames, so 7 steps take it past its end while the source
    // started by its handler is still playing.
    auto click = AudioClip::Tone("click", 880.f, 0.1f, 0.3f, 8000);
    std::shared_ptr<AudioSource> late;
    auto sound = system->CreateSource("sound");
    sound->SetClip(click);
    // A source made inside another's Finished handler joins at once.
    sound->Finished.Add([&] {
        late = system->CreateSource("late");
        late->SetClip(click);
        late->Play();
    });
    sound->Play();
    EXPECT_EQ(backend->ActiveVoices(), 3u);
    loop.StepFrames(7);
    ASSERT_NE(late, nullptr);
    EXPECT_TRUE(late->IsPlaying());
    EXPECT_TRUE(home->IsPlaying());
    EXPECT_TRUE(level->IsPlaying());
    // The finished source still counts, because the test holds on to it: home, level, sound and
    // late.
    EXPECT_EQ(system->SourceCount(), 4u);

    // A dropped source stops its voice.
    late.reset();
    // Checked without a step in between, so the voice must go as the source is destroyed and not
    // at the next update.
    EXPECT_EQ(backend->ActiveVoices(), 2u);
    EXPECT_EQ(system->SourceCount(), 3u);
}

TEST_F(HeadlessAudioTest, PlayRestartsAndClipChangeStops) {
    auto source = system->CreateSource();
    Engine::Log::LogCapture capture;
    // Playing with no clip set is a logged warning, not an exception, and leaves the source
    // stopped.
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(capture.Contains("Play without a clip"));

    source->SetClip(second);
    source->Play();
    loop.StepFrames(30);
    source->Play();
    EXPECT_EQ(source->Time(), 0.0);
    // The restart replaces the running voice; a count of 2 would mean the old one was left
    // playing.
    EXPECT_EQ(backend->ActiveVoices(), 1u);
    source->SetClip(AudioClip::Tone("other", 220.f, 1.f, 0.3f, 8000));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(backend->ActiveVoices(), 0u);
}
