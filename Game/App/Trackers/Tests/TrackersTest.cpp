/*
 * Exercises the three trackers through what they emit. The environment and loading tests read back
 * the entries held by a QAN, while the marketing tests look at what two recording bridges received
 * or, with no bridges, at the captured log. Display values, the renderer's texture size, the clock
 * source and the data folder are set through static calls, so the tests that change them also put
 * them back. Event and key lists are compared as ordered vectors, which makes the order of sending
 * and of the properties part of what is checked.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Advert/AdvertJournalKeeper.h"
#include "Core/Analytics/QAN.h"
#include "Core/AppAnalytics/IAnalyticsSdkManager.h"
#include "Core/Attribution/IAttributionManager.h"
#include "Core/Common/Time/ManualClockSource.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Interface/Advert/AdvertEvent.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Device/Display.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Render/RendererInfo.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/App/Trackers/EnvironmentTracker.h"
#include "Game/App/Trackers/LoadingTracker.h"
#include "Game/App/Trackers/MarketingTracker.h"
#include "Game/Interface/Progression/ProgressionEvent.h"

using namespace Game::App::Trackers;
using Core::Interface::Advert::AdvertEvent;
using Core::Interface::Advert::AdvertType;
using Game::Interface::Progression::ProgressionEvent;
using Strings = std::vector<std::string>;

namespace {

// Keeps the iteration order of the properties, so a comparison with a literal list fails on a
// reordered key as well as on a missing one.
Strings Keys(const Core::Common::Properties& properties) {
    Strings keys;
    for (const auto& [key, value] : properties) keys.push_back(key);
    return keys;
}

// Entries without an event name are skipped, so a position in this list matches a position in
// Held() only when every held entry has a name.
Strings HeldEvents(const Core::Analytics::QAN& qan) {
    Strings names;
    for (const auto& entry : qan.Held())
        if (entry.event) names.push_back(*entry.event);
    return names;
}

}  // namespace

TEST(EnvironmentTrackerTest, TheStartDescribesTheDeviceOnceWithItsDesktopValues) {
    // Display state is static, so values left by an earlier test are dropped before this one sets
    // its own.
    Engine::Device::Display::Reset();
    Engine::Device::Display::SetScreenSize(1080, 1920);
    Engine::Device::Display::SetDpi(96.f);
    Engine::Render::RendererInfo::SetMaxTextureSize(16384);
    auto qan = std::make_shared<Core::Analytics::QAN>();
    EnvironmentTracker tracker;
    tracker.SetAnalytics(qan);
    tracker.OnStartup();

    ASSERT_EQ(HeldEvents(*qan), Strings{"user_environment"});
    const auto& properties = qan->Held().back().properties;
    EXPECT_EQ(Keys(properties),
              (Strings{"os", "model", "name", "lang", "cpu", "system_memory", "graphics_memory",
                       "texture_size", "resolution", "screen_size", "screen_dpi", "shader_level"}));
    EXPECT_EQ(properties.Get("graphics_memory"), "0");
    EXPECT_EQ(properties.Get("shader_level"), "0");
    EXPECT_EQ(properties.Get("texture_size"), "16384");
    EXPECT_EQ(properties.Get("resolution"), "1080 x 1920 @ 60Hz");
    EXPECT_EQ(properties.Get("screen_dpi"), "96");
    // The diagonal in pixels over the density: sqrt(1080² + 1920²) is about 2202.9, and 2202.9 /
    // 96 is about 22.95. The tolerance absorbs the rounding of the text form.
    EXPECT_NEAR(std::stof(*properties.Get("screen_size")), 22.95f, 0.01f);
    // Memory and system name depend on the machine that runs the test, so they are only checked
    // for being present.
    EXPECT_GT(std::stoll(*properties.Get("system_memory")), 0);
    EXPECT_NE(properties.Get("os"), "");
    // Static values again: without this the 16384 and the 1080 x 1920 screen would still be set
    // for tests that run later in the process.
    Engine::Render::RendererInfo::SetMaxTextureSize(0);
    Engine::Device::Display::Reset();
}

// A zero, negative or NaN density gives 0 instead of a meaningless size. The 3 x 4 screen at
// density 1 is the plain case, sqrt(9 + 16) / 1 = 5. At 1e-45, the smallest positive float, 5
// divided by the density overflows to infinity and must come out as 0; at an infinite density the
// quotient itself is 0.
TEST(EnvironmentTrackerTest, ADiagonalNeedsADensityAndAFiniteResult) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        int width, height;
        float dpi, size;
    };
    for (const Case& c :
         {Case{1080, 1920, 0.f, 0.f}, Case{1080, 1920, nan, 0.f}, Case{1080, 1920, -96.f, 0.f},
          Case{3, 4, 1.f, 5.f}, Case{3, 4, 1e-45f, 0.f}, Case{3, 4, inf, 0.f}}) {
        EXPECT_FLOAT_EQ(EnvironmentTracker::ScreenSize(c.width, c.height, c.dpi), c.size)
            << c.width << "x" << c.height << " at " << c.dpi;
    }
    EXPECT_EQ(EnvironmentTracker::LanguageName("en"), "English");
    EXPECT_EQ(EnvironmentTracker::LanguageName("pt"), "Portuguese");
    // A code outside the known languages yields a fixed word rather than an empty string or the
    // code itself.
    EXPECT_EQ(EnvironmentTracker::LanguageName("xx"), "Unknown");
}

// The first stage is recorded while the container builds the tracker, the other three by calls to
// the tracker. Frames are stepped between some of the stages so that their frame numbers differ.
TEST(LoadingTrackerTest, EachStageCarriesTheFrameAndTheRealTimeSinceStart) {
    Engine::Runtime::TestLoop loop;
    auto qan = std::make_shared<Core::Analytics::QAN>();
    auto container = Engine::Container::Container::CreateRoot();
    container->Bind<Core::Analytics::QAN>().FromInstance(qan);
    // NonLazy makes ResolveRoots create the tracker; nothing has asked for it yet when
    // "loading_initial" is expected.
    container->Bind<LoadingTracker>().AsSingle().NonLazy();
    loop.StepFrames(3);
    container->ResolveRoots();
    ASSERT_EQ(HeldEvents(*qan), Strings{"loading_initial"});
    auto tracker = container->Resolve<LoadingTracker>();
    loop.StepFrames(2);
    tracker->OnStartup();
    tracker->OnSetuped();
    loop.StepFrames(1);
    tracker->OnStarted();

    EXPECT_EQ(HeldEvents(*qan),
              (Strings{"loading_initial", "loading_startup", "loading_setuped", "loading_complete"}));
    const auto& held = qan->Held();
    EXPECT_EQ(Keys(held[0].properties), (Strings{"frame", "timer"}));
    // Two frames and then one more pass after the first stage, so it lies 3 behind the current
    // count. Comparing with the current count keeps the test independent of the number the loop
    // started at.
    EXPECT_EQ(held[0].properties.Get("frame"), std::to_string(Engine::Runtime::Time::FrameCount() - 3));
    EXPECT_EQ(held[3].properties.Get("frame"), std::to_string(Engine::Runtime::Time::FrameCount()));
    // The timer is text in the properties, so both values are parsed first; comparing them as
    // strings would put "10" before "9".
    EXPECT_LT(std::stod(*held[0].properties.Get("timer")), std::stod(*held[3].properties.Get("timer")));
    container->Teardown();
}

namespace {

// The optional keeps "sent without parameters" apart from "sent with an empty list", which the
// install and level checks rely on.
struct Sent {
    std::string name;
    std::optional<Core::Common::Properties> parameters;
};

class RecordingAttribution final : public Core::Attribution::IAttributionManager {
public:
    void Track(const std::string& name, const std::optional<Core::Common::Properties>& parameters) override {
        sent.push_back({name, parameters});
    }
    std::vector<Sent> sent;
};

// Stands in for the SDK's bridge and applies a type filter of its own: a property's name is
// recorded only if its value is text or a 64-bit integer. A call without properties is recorded
// with an empty list of names.
class RecordingSdk final : public Core::AppAnalytics::IAnalyticsSdkManager {
public:
    void Track(const std::string& event,
               const std::optional<Core::AppAnalytics::SdkProperties>& properties) override {
        Strings names;
        if (properties)
            for (const auto& [name, value] : *properties)
                if (std::holds_alternative<std::string>(value) || std::holds_alternative<std::int64_t>(value))
                    names.push_back(name);
        sent.push_back({event, names});
    }
    std::vector<std::pair<std::string, Strings>> sent;
};

// A profile whose first-start answer can be switched during a test. The fixed version {1, 4, 2} is
// what the ad statistics report as "1.4.2".
class Player final : public Core::Testing::MemoryProfile {
public:
    bool IsInitial() const override { return initial; }
    Core::Json::Version CurrentVersion() const override { return {1, 4, 2}; }
    bool initial = false;
};

Strings Names(const RecordingAttribution& attribution) {
    Strings names;
    for (const auto& sent : attribution.sent) names.push_back(sent.name);
    return names;
}

}  // namespace

// Gives each test a fresh tracker wired to recording bridges, a journal and a clock that stands
// still. The data folder is emptied before use, so files left there by one test do not reach the
// next.
class MarketingTrackerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto folder = Engine::Testing::ScratchFolder() / "marketing";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
        Core::Common::TimeMachine::SetClockSource(clock);
        tracker.Set({profile, journal, attribution, sdk});
    }
    void TearDown() override {
        // The clock source and the folder path are static and outlive the fixture, so both are
        // undone here.
        Core::Common::TimeMachine::SetClockSource(nullptr);
        Engine::Device::DataFolder::ResetPath();
    }

    // 1,700,000,000 seconds after 1970 is 2023-11-14 22:13:20 UTC, the moment the timestamp check
    // below is worked out from.
    std::shared_ptr<Core::Common::ManualClockSource> clock =
        std::make_shared<Core::Common::ManualClockSource>(
            Core::Common::UtcDateTime(std::chrono::seconds(1'700'000'000)));
    std::shared_ptr<Player> profile = std::make_shared<Player>();
    std::shared_ptr<Core::Advert::AdvertJournalKeeper> journal =
        std::make_shared<Core::Advert::AdvertJournalKeeper>();
    std::shared_ptr<RecordingAttribution> attribution = std::make_shared<RecordingAttribution>();
    std::shared_ptr<RecordingSdk> sdk = std::make_shared<RecordingSdk>();
    MarketingTracker tracker;
};

// The profile is asked on each load, so switching the flag between two calls is enough to get the
// install. Level 4 arrives with a win streak of 0 and is dropped; levels 5 and 6 arrive with 1 and
// 2 and are sent under names built from the level number.
TEST_F(MarketingTrackerTest, TheInstallGoesOnlyOnAFirstStartAndLevelsOnlyWithAWinStreak) {
    tracker.OnProfileLoaded();
    EXPECT_TRUE(attribution->sent.empty()) << "a returning player sends no install";
    profile->initial = true;
    tracker.OnProfileLoaded();
    tracker.OnProgression(ProgressionEvent(ProgressionEvent::PUBLISH, 4, 0, 1));
    tracker.OnProgression(ProgressionEvent(ProgressionEvent::PUBLISH, 5, 1, 0));
    tracker.OnProgression(ProgressionEvent(ProgressionEvent::PUBLISH, 6, 2, 0));

    EXPECT_EQ(Names(*attribution), (Strings{"install", "level_5", "level_6"}));
    for (const auto& sent : attribution->sent) EXPECT_FALSE(sent.parameters) << sent.name;
    // The SDK's bridge gets the same three events, with the install at index 0 and level 5 at
    // index 1.
    ASSERT_EQ(sdk->sent.size(), 3u);
    EXPECT_EQ(sdk->sent[1].first, "level_5");
}

// The journal must hold the watch before the event is raised, because the count comes from the
// journal and not from the event. Of the four watches added, one interstitial and two rewarded
// ones count and the banner does not, which gives 3.
TEST_F(MarketingTrackerTest, TheThirdCountedWatchSendsItsStatsAndBannersOrUncountedWatchesNothing) {
    journal->AddWatch(AdvertType::Interstitial, "inter_level_win");
    journal->AddWatch(AdvertType::Banner, "banner");
    journal->AddWatch(AdvertType::Rewarded, "rewarded_level_reward");
    // At this point the journal has two counted watches. The banner fails by its type, the
    // rewarded one by its last argument, false, although its type would count.
    tracker.OnAdvertSuccess(AdvertEvent(AdvertEvent::SUCCESS, AdvertType::Banner, "banner", true));
    tracker.OnAdvertSuccess(AdvertEvent(AdvertEvent::SUCCESS, AdvertType::Rewarded, "free", false));
    EXPECT_TRUE(attribution->sent.empty());
    journal->AddWatch(AdvertType::Rewarded, "rewarded_level_reward");
    tracker.OnAdvertSuccess(
        AdvertEvent(AdvertEvent::SUCCESS, AdvertType::Rewarded, "rewarded_level_reward", true));

    // One watch produces two events: the full statistics, and a second event that carries the
    // count in its name and just the user id as a parameter.
    ASSERT_EQ(Names(*attribution), (Strings{"ads_stats", "ads_stats_3"}));
    const auto& stats = *attribution->sent[0].parameters;
    EXPECT_EQ(Keys(stats), (Strings{"customer_user_id", "type", "timestamp", "version", "count"}));
    EXPECT_EQ(stats.Get("customer_user_id"), "player");
    EXPECT_EQ(stats.Get("type"), "rewarded");
    // 2023-11-14 22:13:20 UTC in ticks from the start of year 1.
    EXPECT_EQ(stats.Get("timestamp"), "638355968000000000");
    EXPECT_EQ(stats.Get("version"), "1.4.2");
    EXPECT_EQ(stats.Get("count"), "3");
    EXPECT_EQ(Keys(*attribution->sent[1].parameters), Strings{"customer_user_id"});
    // The SDK's bridge takes text and 64-bit integers; the version and the 32-bit count stay behind.
    ASSERT_EQ(sdk->sent.size(), 2u);
    EXPECT_EQ(sdk->sent[0].second, (Strings{"customer_user_id", "type", "timestamp"}));
    EXPECT_EQ(sdk->sent[1], (std::pair<std::string, Strings>{"ads_stats_3", {"customer_user_id"}}));
}

// Both bridges are null here, so the tracker has to get through the install and a won level
// without calling either. The whole captured log is compared, so an additional line would fail the
// test too.
TEST_F(MarketingTrackerTest, WithoutEitherBridgeOnlyTheLogLineIsWritten) {
    Engine::Log::LogCapture log;
    MarketingTracker alone;
    profile->initial = true;
    alone.Set({profile, journal, nullptr, nullptr});
    alone.OnProfileLoaded();
    alone.OnProgression(ProgressionEvent(ProgressionEvent::PUBLISH, 2, 1, 0));
    EXPECT_EQ(log.Texts(), (Strings{"[MarketingTracker] Track event: install",
                                    "[MarketingTracker] Track event: level_2"}));
}
