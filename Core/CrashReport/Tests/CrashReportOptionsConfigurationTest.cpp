/*
 * Runs the crash-report configuration against the SDK's reporter or bare options and checks which
 * reports pass, what they carry and which config is in force. Each test gets its own empty
 * preferences folder, since a config persisted by one test would otherwise take precedence over
 * the asset config in the next. Configs are built from JSON text with a hash derived from their
 * values, so equal values count as the same config. The tests set the environment before
 * Configure, because the choice of config depends on it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Core/CrashReport/CrashReportOptionsConfiguration.h"
#include "Core/Json/Json.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Sdk/CrashReporter.h"
#include "Engine/Testing/ScratchFolder.h"

namespace {

using Core::CrashReport::CrashReportOptionsConfiguration;
using Core::Diagnostics::CrashReportConfig;
using Core::Diagnostics::CrashReportEnvironment;

class CrashReportOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder is named after the running test and emptied first, so leftovers of an earlier
        // run cannot supply a persisted config.
        folder = Engine::Testing::ScratchFolder() /
                 ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        prefs = std::make_shared<Engine::Prefs::Preferences>(folder);
        CrashReportConfig::SetPreferences(prefs);
    }
    // The preferences are held statically by CrashReportConfig, so they are taken out again after
    // each test.
    void TearDown() override { CrashReportConfig::SetPreferences(nullptr); }

    // Through JSON, as the asset and remote configuration give it, with a hash of its values.
    static std::shared_ptr<CrashReportConfig> Config(CrashReportEnvironment environment, float sampleRate,
                                                     int limit) {
        // Environment, rate and limit all enter the hash; changing any of them makes UpdateConfig
        // see a different config.
        const std::string hash = std::to_string(static_cast<int>(environment)) + "-" +
                                 std::to_string(sampleRate) + "-" + std::to_string(limit);
        const std::string text =
            "{\"Hash\":\"" + hash + "\",\"Environment\":" + std::to_string(static_cast<int>(environment)) +
            ",\"CaptureInEditor\":false,\"SampleRate\":" + std::to_string(sampleRate) +
            ",\"TracesSampleRate\":0.5,\"MaxBreadcrumbs\":20,\"EventLimit\":" + std::to_string(limit) + "}";
        return std::make_shared<CrashReportConfig>(Core::Json::Json::Deserialize<CrashReportConfig>(text));
    }
    // Returns the total the reporter has sent so far, not just the reports of this call.
    int Sent(Engine::Sdk::CrashReporter& reporter, int reports) {
        for (int i = 0; i < reports; ++i) reporter.CaptureMessage("report " + std::to_string(i));
        return static_cast<int>(reporter.SentEvents().size());
    }

    std::filesystem::path folder;
    std::shared_ptr<Engine::Prefs::Preferences> prefs;
    Engine::Log::LogCapture log;
};

// Three cases: no config at all, a matching one with limit 5, and one for another environment
// only. The first and last fall back to the default config, whose limit of 0 lets nothing through.
TEST_F(CrashReportOptionsTest, TheLimitLetsOneReportLessThroughAndNoneWithoutAConfig) {
    struct Case {
        std::vector<std::shared_ptr<CrashReportConfig>> configs;
        int passed;
    };
    const auto production = CrashReportEnvironment::Production;
    for (const Case& c : {Case{{}, 0}, Case{{Config(production, 1.f, 5)}, 4},
                          Case{{Config(CrashReportEnvironment::Development, 1.f, 5)}, 0}}) {
        // The log is shared by the three cases, so it is cleared to count the warnings of one case
        // alone.
        log.Clear();
        auto options_ = std::make_shared<CrashReportOptionsConfiguration>(c.configs);
        auto& options = *options_;
        options.SetEnvironment(production);
        Engine::Sdk::CrashReporter reporter;
        options.Configure(reporter);
        EXPECT_EQ(Sent(reporter, 7), c.passed);
        // Each dropped report logs one warning: with limit 5, reports 1 to 4 pass and 5 to 7 give
        // 3 warnings.
        EXPECT_EQ(log.Count("[CrashReport] Report limit reached"), 7 - c.passed);
    }
}

TEST_F(CrashReportOptionsTest, AReportThatPassesCarriesTheStartAndMemoryTags) {
    auto options_ = std::make_shared<CrashReportOptionsConfiguration>(
        std::vector<std::shared_ptr<CrashReportConfig>>{Config(CrashReportEnvironment::Production, 1.f, 3)});
    auto& options = *options_;
    options.SetEnvironment(CrashReportEnvironment::Production);
    int processed = 0;
    // Throws before "b" runs, which shows that one failing processor stops neither the next one
    // nor the report.
    options.AddProcessor("a", [&](Engine::Sdk::CrashEvent&) { throw std::runtime_error("broken"); });
    options.AddProcessor("b", [&](Engine::Sdk::CrashEvent& report) {
        ++processed;
        report.tags["seen"] = "b";
    });
    options.AddProcessor("b", [&](Engine::Sdk::CrashEvent&) { processed += 100; });  // the first stays
    Engine::Sdk::CrashReporter reporter;
    options.Configure(reporter);
    // Limit 3 would let two reports through; the later check needs that spare one, so that a drop
    // there cannot come from the limit.
    ASSERT_EQ(Sent(reporter, 1), 1);
    const auto& tags = reporter.SentEvents()[0].tags;
    for (const char* tag : {"Game.Startup.Gametime", "Game.Startup.Realtime", "Game.Memory.TotalAllocated",
                            "Game.Memory.Reserved", "Game.Memory.ReservedUnused"})
        EXPECT_TRUE(tags.contains(tag)) << tag;
    EXPECT_EQ(tags.at("Game.Memory.ManagedHeapSize"), "0");
    EXPECT_EQ(tags.at("seen"), "b");
    // Would be 100 or 101 if the second "b" had been taken.
    EXPECT_EQ(processed, 1);
    EXPECT_TRUE(log.Contains("[CrashReport] Processor a failed: broken"));
    // The sizes are whole megabytes, so this needs at least 1 MB of resident memory to have been
    // read.
    EXPECT_NE(std::stoi(tags.at("Game.Memory.TotalAllocated")), 0);

    // The reporter outlives the configuration of a game that is gone: its reports drop.
    options_.reset();
    // Still 1, the report sent before the reset: the hook's weak pointer no longer locks.
    EXPECT_EQ(Sent(reporter, 1), 1);
}

// Reads the real settings from the source tree, so a broken or incomplete edit of that file fails
// here.
TEST_F(CrashReportOptionsTest, TheShippedSettingsHoldAConfigForEachBuild) {
    std::ifstream in(std::filesystem::path(GAME_SOURCE_DIR) / "Content" / "Diagnostics" /
                     "CrashReportSettings.json");
    std::stringstream text;
    text << in.rdbuf();
    auto options = CrashReportOptionsConfiguration::FromJson(text.str());
    for (const auto environment : {CrashReportEnvironment::Development, CrashReportEnvironment::Production}) {
        options->SetEnvironment(environment);
        Engine::Sdk::CrashReporter reporter;
        options->Configure(reporter);
        EXPECT_EQ(options->CurrentConfig()->Environment(), environment);
        // A limit of 1 would let no report through, as the first one already reaches it. The
        // production default has 0, so this also shows that a config from the file was chosen.
        EXPECT_GT(options->CurrentConfig()->EventLimit(), 1);
        EXPECT_TRUE(options->CurrentConfig()->Hash());
    }
}

TEST_F(CrashReportOptionsTest, ASampleRateBelowATenthKeepsTheSdkDefault) {
    // One rate below the threshold and one exactly on it: 0.05 leaves the option unset, 0.1 is
    // written.
    for (const float rate : {0.05f, 0.1f}) {
        auto options_ =
            std::make_shared<CrashReportOptionsConfiguration>(std::vector<std::shared_ptr<CrashReportConfig>>{
                Config(CrashReportEnvironment::Production, rate, 5)});
        auto& options = *options_;
        options.SetEnvironment(CrashReportEnvironment::Production);
        // Bare options are enough here, as this overload of Configure fills them without starting
        // a reporter.
        Engine::Sdk::CrashReportOptions sdk;
        options.Configure(sdk);
        EXPECT_EQ(sdk.sampleRate.has_value(), rate >= 0.1f) << rate;
        EXPECT_EQ(sdk.maxBreadcrumbs, 20);
        EXPECT_EQ(sdk.tracesSampleRate, 0.5f);
        EXPECT_EQ(sdk.environment, "Production");
    }
}

// Follows one remote config through its life: ignored while it brings nothing new, applied and
// persisted when it differs, used by the next start and finally withdrawn.
TEST_F(CrashReportOptionsTest, RemoteConfigsArePersistedWhenTheyDifferAndWithdrawnToTheAssets) {
    const auto asset = Config(CrashReportEnvironment::Production, 1.f, 5);
    auto options_ = std::make_shared<CrashReportOptionsConfiguration>(
        std::vector<std::shared_ptr<CrashReportConfig>>{asset});
    auto& options = *options_;
    options.SetEnvironment(CrashReportEnvironment::Production);
    EXPECT_EQ(options.ConfigID(), "CrashReportConfig_Production");
    Engine::Sdk::CrashReportOptions sdk;
    options.Configure(sdk);
    EXPECT_EQ(options.CurrentConfig(), asset);

    // A separate object with equal values: the current config stays the asset's own pointer, and
    // nothing is persisted.
    options.UpdateConfig(Config(CrashReportEnvironment::Production, 1.f, 5));  // the same hash
    EXPECT_EQ(options.CurrentConfig(), asset);
    EXPECT_FALSE(prefs->HasKey(CrashReportConfig::KEY));
    options.UpdateConfig(Config(CrashReportEnvironment::Development, 1.f, 9));  // another environment
    EXPECT_EQ(options.CurrentConfig(), asset);

    const auto remote = Config(CrashReportEnvironment::Production, 0.5f, 9);
    options.UpdateConfig(remote);
    EXPECT_EQ(options.CurrentConfig(), remote);
    // The options given to Configure change without a second Configure call.
    EXPECT_EQ(sdk.sampleRate, 0.5f);
    // An assertion, because the second start below depends on the persisted config.
    ASSERT_TRUE(prefs->HasKey(CrashReportConfig::KEY));

    // The next start uses the persisted one before remote configuration comes.
    auto next_ = std::make_shared<CrashReportOptionsConfiguration>(
        std::vector<std::shared_ptr<CrashReportConfig>>{asset});
    auto& next = *next_;
    next.SetEnvironment(CrashReportEnvironment::Production);
    Engine::Sdk::CrashReportOptions nextSdk;
    next.Configure(nextSdk);
    // The asset's limit is 5, so 9 can only come from the persisted config.
    EXPECT_EQ(next.CurrentConfig()->EventLimit(), 9);
    // The config in force was read from the preferences and is not among the asset's pointers, so
    // null switches to the asset config and deletes the persisted one.
    next.UpdateConfig(nullptr);
    EXPECT_EQ(next.CurrentConfig(), asset);
    EXPECT_FALSE(prefs->HasKey(CrashReportConfig::KEY));
}

// CreatePersist gives null in both situations, which lets Configure go on to the asset config or
// the default.
TEST_F(CrashReportOptionsTest, APersistedConfigOfAnotherEnvironmentOrUnreadableIsDropped) {
    CrashReportConfig::Persist(*Config(CrashReportEnvironment::Development, 1.f, 9));
    EXPECT_EQ(CrashReportConfig::CreatePersist(CrashReportEnvironment::Production), nullptr);
    // The mismatch also deletes the stored config, so it is not met again at the next start.
    EXPECT_FALSE(prefs->HasKey(CrashReportConfig::KEY));
    // An object cut short, a number too large for a double, and arrays nested 100000 deep; none of
    // them may throw out of CreatePersist.
    for (const std::string& text :
         std::vector<std::string>{"{", "{\"EventLimit\": 1e400}", std::string(100000, '[')}) {
        prefs->SetString(CrashReportConfig::KEY, text);
        EXPECT_EQ(CrashReportConfig::CreatePersist(CrashReportEnvironment::Production), nullptr);
    }
    // Exactly the three broken texts are logged as unreadable; the config of another environment
    // above is not.
    EXPECT_EQ(log.Count("[Diagnostics] Persisted crash-report config unreadable"), 3);
    const auto defaults = CrashReportConfig::CreateDefault(CrashReportEnvironment::Production);
    // With a limit of 0 the default config sends no reports, so sending takes an asset or remote
    // config.
    EXPECT_EQ(defaults->EventLimit(), 0);
    EXPECT_EQ(defaults->TracesSampleRate(), 0.1f);
    EXPECT_EQ(CrashReportConfig::CreateDefault(CrashReportEnvironment::Development)->TracesSampleRate(), 1.f);
    EXPECT_EQ(defaults->ID(), "CrashReportConfig_Production");
}

}  // namespace
