#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Core/Quorrel/Request.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/Quorrel/CommonSettingsInstaller.h"
#include "Core/Quorrel/ServerConfigInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Prefs/Preferences.h"

using Core::Quorrel::Environment;
using Core::Quorrel::ServerConfig;

namespace {

constexpr const char* Asset = R"({
    "_urls": [
        {"_server": "Quorrel", "_production": "https://liveops.example.com", "_staging": "https://stage.example.com"},
        {"_server": "Leaderboard", "_production": "https://lb.example.com", "_staging": "https://lb-stage.example.com"}
    ],
    "_domains": [
        {"_domain": "liveops.example.com", "_mirrors": ["m1.example.com", "m2.example.com"]},
        {"_domain": "lb.example.com", "_mirrors": []}
    ]
})";

class ServerConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::remove_all(folder);
        Core::Quorrel::Request::ClearMirrors();
    }
    void TearDown() override { Core::Quorrel::Request::ClearMirrors(); }

    std::shared_ptr<Engine::Prefs::Preferences> Prefs() {
        return std::make_shared<Engine::Prefs::Preferences>(folder);
    }

    const std::filesystem::path folder = std::filesystem::path(GAME_TEST_TMP_DIR) /
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

}  // namespace

TEST_F(ServerConfigTest, InitializeAppliesTheStoredEnvironmentAndTheMirrorRows) {
    Engine::Log::LogCapture log;
    auto config = ServerConfig::FromJson(Asset, Prefs());
    config->Initialize();
    EXPECT_EQ(config->Environment(), Environment::Production);
    EXPECT_TRUE(config->Has("Quorrel"));
    EXPECT_FALSE(config->Has("quorrel"));
    EXPECT_EQ(config->Get("Quorrel"), "https://liveops.example.com");
    EXPECT_EQ(config->Get("Nothing"), std::nullopt);
    ASSERT_NE(Core::Quorrel::Request::FindMirrors("liveops.example.com"), nullptr);
    EXPECT_EQ(Core::Quorrel::Request::FindMirrors("liveops.example.com")->Domains().size(), 2u);
    // A row without mirrors is kept, so its requests fail with a clear error, and warned of.
    EXPECT_TRUE(Core::Quorrel::Request::FindMirrors("lb.example.com")->Empty());
    EXPECT_TRUE(log.Contains("[Quorrel] The host lb.example.com lists no mirror; its requests fail"));

    auto prefs = Prefs();
    prefs->SetString(ServerConfig::KEY, "Staging");
    auto staged = ServerConfig::FromJson(Asset, prefs);
    staged->Initialize();
    EXPECT_EQ(staged->Get("Leaderboard"), "https://lb-stage.example.com");
}

TEST_F(ServerConfigTest, SetKeepsAStoredChoiceUnlessOverriddenAndUnsetForgetsIt) {
    auto prefs = Prefs();
    auto config = ServerConfig::FromJson(Asset, prefs);
    config->Initialize();

    // Nothing stored yet: the choice is stored and applied.
    config->Set(Environment::Staging, false);
    EXPECT_EQ(prefs->GetString(ServerConfig::KEY), "Staging");
    EXPECT_EQ(config->Get("Quorrel"), "https://stage.example.com");

    // A stored choice wins without override.
    config->Set(Environment::Production, false);
    EXPECT_EQ(prefs->GetString(ServerConfig::KEY), "Staging");
    EXPECT_EQ(config->Environment(), Environment::Staging);

    config->Set(Environment::Production, true);
    EXPECT_EQ(config->Get("Quorrel"), "https://liveops.example.com");
    config->Set(Environment::Staging, true);

    config->Unset();
    EXPECT_FALSE(prefs->HasKey(ServerConfig::KEY));
    EXPECT_EQ(config->Get("Quorrel"), "https://liveops.example.com");
    // Saved: a fresh store over the same folder sees it.
    EXPECT_FALSE(Prefs()->HasKey(ServerConfig::KEY));
}

TEST_F(ServerConfigTest, AnUnknownStoredEnvironmentFallsBackToProduction) {
    auto prefs = Prefs();
    prefs->SetString(ServerConfig::KEY, "Moon");
    Engine::Log::LogCapture log;
    auto config = ServerConfig::FromJson(Asset, prefs);
    config->Initialize();
    EXPECT_EQ(config->Environment(), Environment::Production);
    EXPECT_TRUE(log.Contains("Unknown server environment"));
}

TEST_F(ServerConfigTest, TheInstallerInitialisesTheAssetWithTheContainer) {
    auto config = ServerConfig::FromJson(Asset, Prefs());
    auto root = Engine::Container::Container::CreateRoot();
    Core::Quorrel::ServerConfigInstaller installer(config);
    root->Install(installer);
    root->ResolveRoots();
    EXPECT_EQ(root->Resolve<ServerConfig>(), config);
    EXPECT_NE(Core::Quorrel::Request::FindMirrors("liveops.example.com"), nullptr);
    root->Teardown();
}

TEST_F(ServerConfigTest, CommonSettingsBindOnlyTheAssetsThatAreSet) {
    auto config = ServerConfig::FromJson(Asset, Prefs());
    auto store = std::make_shared<Core::Common::StoreConfig>();
    auto both = Engine::Container::Container::CreateRoot();
    Core::Quorrel::CommonSettingsInstaller installer(config, store);
    both->Install(installer);
    both->ResolveRoots();
    EXPECT_EQ(both->Resolve<ServerConfig>(), config);
    EXPECT_EQ(both->Resolve<Core::Common::StoreConfig>(), store);
    both->Teardown();

    auto none = Engine::Container::Container::CreateRoot();
    Core::Quorrel::CommonSettingsInstaller empty(nullptr, nullptr);
    none->Install(empty);
    none->ResolveRoots();
    EXPECT_EQ(none->TryResolve<ServerConfig>(), nullptr);
    EXPECT_EQ(none->TryResolve<Core::Common::StoreConfig>(), nullptr);
    none->Teardown();
}
