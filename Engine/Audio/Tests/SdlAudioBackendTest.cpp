#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"

using namespace Engine::Audio;

// Smoke test of the real mixer on SDL's dummy audio driver (no sound hardware needed).
TEST(SdlAudioBackendTest, DummyDriverPlaysSeveralTracksAndStopsAtOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::Runtime::TestLoop loop;
    auto backend = SdlAudioBackend::Open();
    ASSERT_NE(backend, nullptr);
    EXPECT_EQ(backend->Driver(), "dummy");
    {
        Engine::Log::LogCapture capture;
        EXPECT_EQ(SdlAudioBackend::Open(), nullptr);
        EXPECT_TRUE(capture.Contains("[Audio] The audio device is already open"));
    }
    auto system = AudioSystem::Create(backend);
    // A mono clip at another rate than the device's is converted once on first play.
    auto music = AudioClip::Tone("music", 330.f, 2.f, 0.2f, 22050);
    auto first = system->CreateSource("first");
    auto second = system->CreateSource("second");
    for (auto& source : {first, second}) {
        source->SetClip(music);
        source->SetLoop(true);
        source->Play();
    }
    EXPECT_EQ(backend->ActiveVoices(), 2u);
    loop.StepFrames(30);
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_NEAR(first->Time(), 0.5, 1e-3);

    // Stopping halts the channel (its end is counted by the mixer's callback); a new voice
    // that takes the freed channel must not be mistaken for the halted one.
    first->Stop();
    EXPECT_FALSE(first->IsPlaying());
    auto third = system->CreateSource("third");
    third->SetClip(music);
    third->Play();
    loop.StepFrames(3);
    EXPECT_TRUE(third->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    third->Pause();
    EXPECT_TRUE(third->IsPaused());
    EXPECT_EQ(backend->ActiveVoices(), 2u);
    system->StopAll();
    EXPECT_EQ(backend->ActiveVoices(), 0u);

    third.reset();
    second.reset();
    first.reset();
    system.reset();
    backend.reset();
    // Closed: the device can be opened again.
    auto again = SdlAudioBackend::Open();
    EXPECT_NE(again, nullptr);
}
