/*
 * Checks how AudioClip validates raw samples, survives a trip through a WAV file and reports files
 * it can not read. Bad sample data throws with an exact message, while unreadable WAV data gives
 * null, with the reason looked up in a log capture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Testing/ScratchFolder.h"

using namespace Engine::Audio;

TEST(AudioClipTest, RefusesSamplesThatDoNotMakeAClip) {
    struct Case {
        std::vector<std::int16_t> samples;
        int channels;
        int frequency;
        const char* message;
    };
    // Two samples do not fill a frame of 3 channels either, so the first case also fixes that the
    // channel count is checked before the frame size.
    const Case cases[] = {
        {{0, 0}, 3, 8000, "AudioClip needs 1 or 2 channels"},
        {{0, 0}, 0, 8000, "AudioClip needs 1 or 2 channels"},
        {{0, 0}, 1, 0, "AudioClip needs a positive sample rate"},
        {{0, 0, 0}, 2, 8000, "AudioClip samples do not fill whole frames"},
    };
    for (const auto& c : cases) {
        try {
            AudioClip::FromSamples("bad", c.samples, c.channels, c.frequency);
            ADD_FAILURE() << "accepted " << c.message;
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // 16000 samples in 2 channels are 8000 frames, which last 1 second at 8000 Hz.
    auto stereo = AudioClip::FromSamples("ok", std::vector<std::int16_t>(16000, 0), 2, 8000);
    EXPECT_DOUBLE_EQ(stereo->Length(), 1.0);
}

TEST(AudioClipTest, WavRoundTripKeepsSamplesAndLength) {
    std::filesystem::path dir = Engine::Testing::ScratchFolder() / "clips";
    std::filesystem::create_directories(dir);
    std::vector<float> samples;
    // 11025 mono samples at 22050 Hz last 0.5 seconds. The alternating unequal values make lost,
    // shifted or sign-flipped samples show up in the comparison.
    for (int i = 0; i < 11025; ++i) samples.push_back(i % 2 ? 0.5f : -0.25f);
    auto clip = AudioClip::FromFloatSamples("chime", samples, 1, 22050);
    ASSERT_TRUE(clip->SaveWav(dir / "chime.wav"));
    EXPECT_FALSE(std::filesystem::exists(dir / "chime.wav.tmp"));

    auto loaded = AudioClip::LoadWav(dir / "chime.wav");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Name(), "chime");
    EXPECT_EQ(loaded->Channels(), 1);
    EXPECT_EQ(loaded->Frequency(), 22050);
    EXPECT_DOUBLE_EQ(loaded->Length(), 0.5);
    EXPECT_EQ(loaded->Samples(), clip->Samples());
}

TEST(AudioClipTest, UnreadableWavIsNullWithTheReasonLogged) {
    Engine::Log::LogCapture capture;
    EXPECT_EQ(AudioClip::LoadWav(Engine::Testing::ScratchFolder() / "missing.wav"), nullptr);
    EXPECT_TRUE(capture.Contains("[Audio] Can not find the WAV"));
    // The RIFF and WAVE tags are in place but nothing follows them, so recognising the tags alone
    // is not enough to pass.
    std::vector<std::uint8_t> garbage = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'A', 'V', 'E'};
    EXPECT_EQ(AudioClip::LoadWavFromMemory("garbage", garbage), nullptr);
    EXPECT_TRUE(capture.Contains("[Audio] Can not decode the WAV 'garbage'"));
    EXPECT_EQ(AudioClip::LoadWavFromMemory("empty", {}), nullptr);
}
