/*
 * Drives the audio service against a real playback controller and a small asset bundle that is
 * written to disk for each test. The fixture writes the clips, JSON assets and catalog, and Make
 * then builds the service in a container and sets it up. Enter repeats the calls of a game state
 * entry, whose order matters: configs first, then the assets they name, then the music. Results
 * are read from the service's caches, the controller's sources and mutes, and the captured log.
 * Tests that compare assets across entries rely on object identity to tell a kept asset from one
 * loaded anew.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Core/Audio/AudioConfig.h"
#include "Core/Audio/AudioManager.h"
#include "Core/Audio/AudioProfile.h"
#include "Core/Audio/Tests/AudioTestSupport.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Json/Json.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Container/Container.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

using Core::Audio::AudioConfig;
using Core::Audio::AudioManager;
using Core::Audio::AudioProfile;
using Core::Interface::Audio::AudioReference;

using FakeProfile = Core::Testing::MemoryProfile;

// Each key has to match the guid and address of an entry in the fixture's catalog, and the
// `_reference` in its JSON.
const AudioReference Music("m1");
const AudioReference Click("s1");
const AudioReference Chime("s2");
const AudioReference Whoosh("s3");

// The service over a controller on the silent mixer and a content folder of its own: a
// state config "Home" (music m1, sound s1), "Level" (sounds s1, s2) and a sound s3 that no
// config names.
class AudioManagerTest : public AudioTests::ControllerFixture {
protected:
    AudioManagerTest() {
        namespace fs = std::filesystem;
        folder = Engine::Testing::ScratchFolder() /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterized test names contain a slash, such as a trailing "/0", so the path can be
        // several levels deep and each level must be made.
        fs::create_directories(folder);
        Engine::Audio::AudioClip::Tone("tone", 440.f, 1.f, 0.3f, 8000)->SaveWav(folder / "tone.wav");
        Engine::Audio::AudioClip::Tone("loop", 220.f, 2.f, 0.3f, 8000)->SaveWav(folder / "loop.wav");
        // The columns are key, type, path and text. The clips have no text because their WAV files
        // are already saved above, and the loop must not overwrite them. The clip that s9 names
        // has no row here, which is what makes its load fail.
        std::vector<std::vector<std::string>> files{
            {"c1", "audio", "tone.wav", ""},
            {"c2", "audio", "loop.wav", ""},
            {"m1", "config", "m1.json", R"({"_reference": "m1", "_clip": "c2", "_loop": true,
                  "_fadeOut": {"_range": {"From": 1, "To": 0}, "_duration": 0.5, "_type": 0}})"},
            {"s1", "config", "s1.json", R"({"_reference": "s1", "_clip": "c1"})"},
            {"s2", "config", "s2.json", R"({"_reference": "s2", "_clip": "c1"})"},
            {"s3", "config", "s3.json", R"({"_reference": "s3", "_clip": "c1"})"},
            {"s9", "config", "s9.json", R"({"_reference": "s9", "_clip": "nowhere"})"},
            {"Home", "config", "Home.json", R"({"Musics": ["m1"], "Sounds": ["s1"]})"},
            {"Level", "config", "Level.json", R"({"Sounds": ["s1", "s2"]})"},
            {"Broken", "config", "Broken.json", R"({"Sounds": ["s9"]})"},
        };
        std::string catalog = "{\"entries\": [";
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (!files[i][3].empty()) std::ofstream(folder / files[i][2]) << files[i][3];
            // The first row gets no comma and each later one does, which keeps the list valid
            // JSON. Row c1 becomes {"guid": "c1", "address": "c1", "type": "audio", "path":
            // "tone.wav"}. The std::string is needed because two character pointers cannot be
            // added.
            catalog += (i ? "," : "") + std::string("{\"guid\": \"") + files[i][0] + "\", \"address\": \"" +
                       files[i][0] + "\", \"type\": \"" + files[i][1] + "\", \"path\": \"" + files[i][2] +
                       "\"}";
        }
        // The temporary stream closes at the end of this statement, so the catalog is complete on
        // disk before LoadBundle reads it.
        std::ofstream(folder / "catalog.json") << catalog << "]}";
        auto& assets = Engine::Assets::AssetSystem::Instance();
        // The asset system is one instance shared by the tests of this process, so it is reset
        // before this test's loaders and bundle go in, and again in the destructor.
        assets.Reset();
        Engine::Host::RegisterDefaultLoaders(assets);
        std::string error;
        EXPECT_TRUE(assets.LoadBundle(folder.string(), &error)) << error;
    }
    ~AudioManagerTest() override {
        // The container is null in tests that never call Make and in the one that resets it. The
        // service is torn down before the asset system it loads from is reset.
        if (container) container->Teardown();
        Engine::Assets::AssetSystem::Instance().Reset();
    }

    // Made by a container, with the profile when one is given, and set up.
    std::shared_ptr<AudioManager> Make(std::shared_ptr<FakeProfile> withProfile = nullptr) {
        // Kept in a fixture member so that the service's container outlives this call. Without a
        // profile the contract is not bound at all, which is the case the service has to cope
        // with.
        container = Engine::Container::Container::CreateRoot();
        if (withProfile)
            container->Bind<Core::Interface::Profile::IProfileManager>().FromInstance(withProfile);
        container->Bind<AudioManager>().AsSingle();
        auto made = container->Resolve<AudioManager>();
        auto setup = made->Setup();
        EXPECT_TRUE(setup.IsCompletedSuccessfully());
        return made;
    }

    // Reads run on worker threads: the bound is the wall clock, not frames.
    template <class T>
    bool Done(const T& task) {
        return loop.StepUntil([&] { return task.IsCompleted(); });
    }

    // A game state's entry, as the state runs it.
    void Enter(const std::shared_ptr<AudioManager>& audio, std::vector<std::string> keys) {
        // A failed ASSERT in this helper returns from Enter only; the calling test goes on. The
        // configs must be loaded before LoadAssets, which works from the active ones.
        auto configs = audio->LoadConfigs(keys, {});
        ASSERT_TRUE(Done(configs));
        ASSERT_TRUE(configs.IsCompletedSuccessfully());
        audio->StopMusic();
        auto assets = audio->LoadAssets({});
        ASSERT_TRUE(Done(assets));
        ASSERT_TRUE(assets.IsCompletedSuccessfully());
        audio->PlayMusic();
    }

    std::filesystem::path folder;
    std::shared_ptr<Engine::Container::Container> container;
};

TEST_F(AudioManagerTest, WithoutAPlaybackControllerTheSetUpFails) {
    // The fixture's controller is removed and a frame passes before Setup looks for one. The
    // service is made by hand because Make expects a successful set-up.
    Engine::Scene::Destroy(object);
    loop.Step();
    auto audio = std::make_shared<AudioManager>();
    auto setup = audio->Setup();
    ASSERT_TRUE(setup.IsFaulted());
    try {
        std::rethrow_exception(setup.Exception());
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "[Audio] AudioPlaybackController not found");
    }
}

TEST_F(AudioManagerTest, TheSwitchesStartFromTheProfileAndAreStoredThere) {
    auto profile = std::make_shared<FakeProfile>();
    auto stored = std::make_shared<AudioProfile>();
    stored->SetMusic(false);
    profile->Store(stored);
    auto audio = Make(profile);
    // The service uses the stored record itself, not a copy, so the SetSound call below is visible
    // through `stored`.
    EXPECT_EQ(audio->Profile(), stored);
    EXPECT_FALSE(audio->Music());
    EXPECT_TRUE(audio->Sound());
    EXPECT_TRUE(controller->MusicMute());
    EXPECT_FALSE(controller->SoundMute());

    audio->SetSound(false);
    EXPECT_FALSE(stored->Sound());
    EXPECT_TRUE(controller->SoundMute());
    audio->SetMute(true);
    audio->SetMute(false);
    EXPECT_FALSE(stored->Sound()) << "the mute is not stored";
}

TEST_F(AudioManagerTest, WithoutAProfileTheSwitchesStartOn) {
    auto audio = Make();
    EXPECT_EQ(audio->Profile(), nullptr);
    EXPECT_TRUE(audio->Music());
    EXPECT_TRUE(audio->Sound());
    EXPECT_FALSE(controller->MusicMute());
    audio->SetMusic(false);
    EXPECT_TRUE(controller->MusicMute());
}

TEST(AudioProfileTest, IsBothSwitchesOnByDefaultAndMarksTheProfileOnlyOnAChange) {
    AudioProfile profile;
    EXPECT_EQ(nlohmann::ordered_json::parse(Core::Json::Json::Serialize(profile)),
              nlohmann::ordered_json::parse(R"({"Music": true, "Sound": true})"));
    // The dirty mark is shared by all records, so a change made by an earlier test has to be
    // cleared first.
    Core::Interface::Profile::ProfileRecord::Reset();
    // The setter returns the value it was given, not whether it changed: true here although
    // nothing changes, and false for the sound below although that one does.
    EXPECT_TRUE(profile.SetMusic(true));
    EXPECT_FALSE(Core::Interface::Profile::ProfileRecord::Dirty()) << "an equal value changes nothing";
    EXPECT_FALSE(profile.SetSound(false));
    EXPECT_TRUE(Core::Interface::Profile::ProfileRecord::Dirty());
    // Sound is absent from the text, so it keeps its default of true.
    auto read = Core::Json::Json::Deserialize<AudioProfile>(R"({"Music": false})");
    EXPECT_FALSE(read.Music());
    EXPECT_TRUE(read.Sound());

    AudioProfile::Register();
    AudioProfile::Register();  // twice is harmless
}

// A sequence of calls on a freshly set-up service, with the controller mutes expected after the
// last one.
struct SwitchCase {
    const char* steps;  // M/m music on/off, S/s sound on/off, X/x mute on/off
    bool musicMuted;
    bool soundMuted;
};

class SwitchTest : public AudioManagerTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, TheControllerMutesFollowTheSwitchesAndTheMasterMute) {
    auto audio = Make();
    for (const char* step = GetParam().steps; *step; ++step) {
        switch (*step) {
            case 'M':
                audio->SetMusic(true);
                break;
            case 'm':
                audio->SetMusic(false);
                break;
            case 'S':
                audio->SetSound(true);
                break;
            case 's':
                audio->SetSound(false);
                break;
            case 'X':
                audio->SetMute(true);
                break;
            case 'x':
                audio->SetMute(false);
                break;
        }
    }
    EXPECT_EQ(controller->MusicMute(), GetParam().musicMuted) << GetParam().steps;
    EXPECT_EQ(controller->SoundMute(), GetParam().soundMuted) << GetParam().steps;
}

// X mutes both channels, and x puts each back to what its own switch says. In "Xmx" the music
// switch goes off under the mute, so after x the music stays muted and the sound does not. In
// "XsS" the sound switch acts on its channel at once, so the sound ends unmuted while the music is
// still muted.
INSTANTIATE_TEST_SUITE_P(Steps, SwitchTest,
                         ::testing::Values(SwitchCase{"", false, false}, SwitchCase{"X", true, true},
                                           SwitchCase{"Xx", false, false}, SwitchCase{"Xm", true, true},
                                           SwitchCase{"Xmx", true, false}, SwitchCase{"XsS", true, false},
                                           SwitchCase{"msx", true, true}));

TEST_F(AudioManagerTest, AStateEntryPlaysItsMusicAndEnteringAgainOnlyReactivates) {
    auto audio = Make();
    Enter(audio, {"Home"});
    auto music = audio->CachedAsset(Music);
    ASSERT_TRUE(music);
    ASSERT_TRUE(music->Clip());
    EXPECT_TRUE(music->Loop());
    ASSERT_TRUE(controller->MusicSource(music));
    EXPECT_TRUE(controller->MusicSource(music)->IsPlaying());
    auto config = audio->Config("Home");
    auto click = audio->CachedAsset(Click);

    // Clear only makes the config inactive. Inactive entries are dropped by LoadAssets, and by
    // then the second Enter has made Home active again, so the same objects survive.
    audio->Clear();
    EXPECT_FALSE(config->Active());
    loop.StepFrames(30);
    // Enter stops the music and then plays it again. A fade-out that PlayMusic failed to take back
    // would run to its end within the 60 frames below and leave the source stopped.
    Enter(audio, {"Home"});
    EXPECT_EQ(audio->Config("Home"), config) << "not loaded again";
    EXPECT_EQ(audio->CachedAsset(Click), click);
    EXPECT_EQ(audio->CachedAsset(Music), music);
    loop.StepFrames(60);
    EXPECT_TRUE(controller->MusicSource(music)->IsPlaying())
        << "the state's music goes on after the stop's fade";
    EXPECT_GT(controller->MusicSource(music)->Time(), 1.0) << "without a restart";
}

TEST_F(AudioManagerTest, AMusicReleasedAndLoadedAgainTakesBackItsSourceAndNoReleasedAssetIsHeld) {
    auto audio = Make();
    // Counted before the first music plays, so a source added on any of the four trips would show
    // at the end.
    const auto sources = system->SourceCount();
    std::shared_ptr<Engine::Audio::AudioSource> source;
    std::vector<std::weak_ptr<Core::Interface::Audio::AudioAsset>> released;
    for (int trip = 0; trip < 4; ++trip) {
        Enter(audio, {"Home"});
        auto music = audio->CachedAsset(Music);
        ASSERT_TRUE(music);
        if (!source) source = controller->MusicSource(music);
        EXPECT_EQ(controller->MusicSource(music).get(), source.get()) << trip;
        EXPECT_TRUE(source->IsPlaying());
        released.push_back(music);
        // Drops the test's own strong reference; otherwise the weak pointer could not expire and
        // the check below would say nothing about the service or controller.
        music.reset();
        audio->Clear();
        // Level does not name m1, so this entry both starts its fade-out and releases the asset.
        // The source returns to the pool only when that fade has ended.
        Enter(audio, {"Level"});
        loop.StepFrames(40);  // past the music's fade-out
        EXPECT_FALSE(source->IsPlaying());
        for (const auto& watch : released) EXPECT_TRUE(watch.expired()) << trip;
    }
    EXPECT_EQ(system->SourceCount(), sources) << "no source was added";
    EXPECT_EQ(controller->IdleMusicSources(), 1u);
}

TEST_F(AudioManagerTest, LoadAssetsKeepsWhatAnActiveConfigNamesAndReleasesTheRest) {
    auto audio = Make();
    Enter(audio, {"Home"});
    auto click = audio->CachedAsset(Click);
    // Played without an await, so the test steps the loop until the asset shows up in the cache.
    audio->PlaySound(Whoosh, {});  // named by no config: loaded on demand, kept
    ASSERT_TRUE(loop.StepUntil([&] { return audio->CachedAsset(Whoosh) != nullptr; }));
    audio->Clear();
    Enter(audio, {"Level"});
    EXPECT_EQ(audio->Config("Home"), nullptr);
    EXPECT_EQ(audio->CachedAsset(Music), nullptr) << "only the inactive Home named it";
    EXPECT_EQ(audio->CachedAsset(Click), click) << "Level names it too";
    EXPECT_NE(audio->CachedAsset(Chime), nullptr);
    EXPECT_NE(audio->CachedAsset(Whoosh), nullptr);
}

TEST_F(AudioManagerTest, AGlobalConfigStaysAcrossStatesUntilUnregistered) {
    auto audio = Make();
    auto feature =
        std::make_shared<AudioConfig>(std::vector<AudioReference>{}, std::vector<AudioReference>{Whoosh});
    auto registered = audio->Register("feature", feature, {});
    ASSERT_TRUE(Done(registered));
    EXPECT_TRUE(feature->Global());
    EXPECT_TRUE(feature->Active());
    auto other = std::make_shared<AudioConfig>();
    // Registering under a key that is taken still completes successfully, but the new config is
    // ignored.
    ASSERT_TRUE(Done(audio->Register("feature", other, {})));
    EXPECT_EQ(audio->Config("feature"), feature) << "an existing entry stays";

    Enter(audio, {"Home"});
    audio->Clear();
    // Only the global config names s3, so it would be released here if Clear or the change of
    // state affected that config.
    Enter(audio, {"Level"});
    EXPECT_NE(audio->CachedAsset(Whoosh), nullptr);
    audio->Unregister("feature");
    EXPECT_EQ(audio->Config("feature"), feature) << "it leaves at the next LoadAssets";
    ASSERT_TRUE(Done(audio->LoadAssets({})));
    EXPECT_EQ(audio->Config("feature"), nullptr);
    // This sound was loaded for a config and goes when that config does, unlike one loaded on
    // demand by PlaySound, which LoadAssets keeps.
    EXPECT_EQ(audio->CachedAsset(Whoosh), nullptr);
}

TEST_F(AudioManagerTest, SoundsByReferenceAreThrottledAndStoppedAndBadReferencesPlayNothing) {
    auto audio = Make();
    Enter(audio, {"Level"});
    audio->PlaySound(Click, {});
    // No frame passes between the two calls. The second comes 0 frames after the accepted start,
    // fewer than the 2 of RestartFrames, so it is refused.
    audio->PlaySound(Click, {});
    auto click = audio->CachedAsset(Click);
    EXPECT_EQ(controller->SoundSources(click).size(), 1u) << "the same sound twice in one frame plays once";
    audio->StopSound(Click, {});
    // A stopped instance gives its source back at its next frame check, so the list empties only
    // after a step.
    loop.Step();
    EXPECT_TRUE(controller->SoundSources(click).empty());

    // Capturing starts here so that only the calls below count. They return nothing to await, so
    // the frames that follow give a late error time to be logged.
    Engine::Log::LogCapture log;
    audio->PlaySound(AudioReference(), {});
    audio->PlaySound(AudioReference("  "), {});
    audio->StopMusic(Music, {});  // never loaded: nothing
    audio->StopSound(Whoosh, {});
    loop.StepFrames(3);
    EXPECT_TRUE(log.Texts(Engine::Log::Level::Error).empty());
}

TEST_F(AudioManagerTest, AFailedLoadFailsTheAwaitingCallAndAForgottenPlayIsLogged) {
    auto audio = Make();
    // Home exists and Nowhere does not: one bad key fails the whole call.
    auto missing = audio->LoadConfigs({"Home", "Nowhere"}, {});
    ASSERT_TRUE(Done(missing));
    EXPECT_TRUE(missing.IsFaulted());
    auto broken = audio->LoadConfigs({"Broken"}, {});
    ASSERT_TRUE(Done(broken));
    // The config itself is readable. Its sound's missing clip matters only once LoadAssets loads
    // what the config names.
    ASSERT_TRUE(broken.IsCompletedSuccessfully());
    auto assets = audio->LoadAssets({});
    ASSERT_TRUE(Done(assets));
    EXPECT_TRUE(assets.IsFaulted()) << "its sound names a clip that is not in the catalog";

    Engine::Log::LogCapture log;
    // Nobody awaits this call, so its failure can be seen only in the log, once the task system
    // reports it as unobserved.
    audio->PlaySound(AudioReference("s9"), {});
    loop.StepUntil([&] { return log.Contains("[Tasks] Unobserved task failure"); });
    EXPECT_TRUE(log.Contains("Unknown asset key: nowhere"));
}

TEST_F(AudioManagerTest, AServiceTornDownWhileLoadingLeavesNothingBehind) {
    auto audio = Make();
    std::weak_ptr<AudioManager> watch = audio;
    auto configs = audio->LoadConfigs({"Home"}, {});
    audio->PlaySound(Whoosh, {});
    // The test gives up its reference and then the container's, with both loads still under way.
    // From here only the running work can keep the service alive, and `watch` shows when that
    // ends.
    audio.reset();
    container->Teardown();
    container.reset();
    ASSERT_TRUE(Done(configs));
    EXPECT_TRUE(configs.IsCanceled()) << configs.IsFaulted();
    // Lets go of the finished task as well, so that nothing the test holds from the load can delay
    // the expiry.
    configs = {};
    // The forgotten sound ends with its running read.
    EXPECT_TRUE(loop.StepUntil([&] { return watch.expired(); }));
    EXPECT_EQ(Engine::Assets::AssetSystem::Instance().LiveLoads(), 0u) << "every handle was released";
}

}  // namespace
