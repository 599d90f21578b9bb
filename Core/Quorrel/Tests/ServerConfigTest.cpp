/*
 * Exercises ServerConfig end to end: JSON text goes in, an environment is chosen from preferences
 * or by a call, and URLs and mirror rows come out. The fixture gives each test its own scratch
 * folder, named after the test, and one RequestService over a fake HTTP client, so mirror rows can
 * be looked up after Initialize. Order matters throughout: a configuration with mirror rows needs
 * its request service before Initialize, and a stored or forced environment must be in place by
 * then too. The installer tests let a container supply that service instead of the fixture.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

#include "Core/Quorrel/CommonSettingsInstaller.h"
#include "Core/Quorrel/Request.h"
#include "Core/Quorrel/RequestService.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Core/Quorrel/ServerConfigInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Testing/ScratchFolder.h"
#include "FakeHttpClient.h"

using Core::Quorrel::Environment;
using Core::Quorrel::ServerConfig;

namespace {

// The mirror rows are keyed by the production hosts of the server rows. The second one has an
// empty list on purpose, to reach the warning about a host that lists no mirror.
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
    // The folder name is the same on every run, so an environment saved by an earlier run would
    // otherwise be read as a stored choice. Removing a folder that does not exist is no error.
    void SetUp() override { std::filesystem::remove_all(folder); }

    // A configuration over the asset that hands its mirror rows to this test's service.
    std::shared_ptr<ServerConfig> Config(std::shared_ptr<Engine::Prefs::Preferences> prefs) {
        auto config = ServerConfig::FromJson(Asset, std::move(prefs));
        config->SetRequestService(requests);
        return config;
    }

    // Each call opens a new store over the same folder. Tests use a second call to look at what
    // was saved, and keep one pointer when the configuration must see their own unsaved changes.
    std::shared_ptr<Engine::Prefs::Preferences> Prefs() {
        return std::make_shared<Engine::Prefs::Preferences>(folder);
    }

    const std::filesystem::path folder =
        Engine::Testing::ScratchFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::shared_ptr<Core::Quorrel::RequestService> requests =
        std::make_shared<Core::Quorrel::RequestService>(std::make_shared<FakeHttpClient>());
};

}  // namespace

TEST_F(ServerConfigTest, InitializeAppliesTheStoredEnvironmentAndTheMirrorRows) {
    Engine::Log::LogCapture log;
    auto config = Config(Prefs());
    config->Initialize();
    EXPECT_EQ(config->Environment(), Environment::Production);
    EXPECT_TRUE(config->Has("Quorrel"));
    // Server names are matched with their case.
    EXPECT_FALSE(config->Has("quorrel"));
    EXPECT_EQ(config->Get("Quorrel"), "https://liveops.example.com");
    EXPECT_EQ(config->Get("Nothing"), std::nullopt);
    // ASSERT rather than EXPECT, since the next line dereferences the result and must not run on
    // null.
    ASSERT_NE(requests->FindMirrors("liveops.example.com"), nullptr);
    EXPECT_EQ(requests->FindMirrors("liveops.example.com")->Domains().size(), 2u);
    // A row without mirrors is kept, so its requests fail with a clear error, and warned of.
    EXPECT_TRUE(requests->FindMirrors("lb.example.com")->Empty());
    EXPECT_TRUE(log.Contains("[Quorrel] The host lb.example.com lists no mirror; its requests fail"));

    auto prefs = Prefs();
    // Not saved, which is enough here because the configuration gets this same store object.
    prefs->SetString(ServerConfig::KEY, "Staging");
    auto staged = Config(prefs);
    staged->Initialize();
    EXPECT_EQ(staged->Get("Leaderboard"), "https://lb-stage.example.com");
}

TEST_F(ServerConfigTest, SetKeepsAStoredChoiceUnlessOverriddenAndUnsetForgetsIt) {
    auto prefs = Prefs();
    auto config = Config(prefs);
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
    // Puts Staging back as both the stored and the active choice, so that the checks after Unset
    // show a real change: the key goes and the URL returns to production.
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
    // Opened before Initialize, which is where the stored text is read and the warning logged.
    Engine::Log::LogCapture log;
    auto config = Config(prefs);
    config->Initialize();
    EXPECT_EQ(config->Environment(), Environment::Production);
    EXPECT_TRUE(log.Contains("Unknown server environment"));
}

// The mirror rows go to the request service of the container the asset is installed in:
// two roots (two games in one process) never share a mirror table or a client.
TEST_F(ServerConfigTest, TheInstallerInitialisesTheAssetWithItsContainersRequestService) {
    auto other = std::make_shared<Core::Quorrel::RequestService>(std::make_shared<FakeHttpClient>());
    // Built without the fixture's Config helper, so no request service is set yet; the check on
    // Requests() below shows that it came from the container.
    auto config = ServerConfig::FromJson(Asset, Prefs());
    auto root = Engine::Container::Container::CreateRoot();
    root->Bind<Core::Quorrel::RequestService>().FromInstance(requests);
    Core::Quorrel::ServerConfigInstaller installer(config);
    root->Install(installer);
    auto bare = Engine::Container::Container::CreateRoot();
    bare->Bind<Core::Quorrel::RequestService>().FromInstance(other);
    // Has no mirror rows of its own, so any row found in the other service could only have leaked
    // from the first container.
    Core::Quorrel::ServerConfigInstaller bareInstaller(
        ServerConfig::FromJson(R"({"_urls": [], "_domains": []})"));
    bare->Install(bareInstaller);
    root->ResolveRoots();
    bare->ResolveRoots();

    EXPECT_EQ(root->Resolve<ServerConfig>(), config);
    EXPECT_EQ(config->Requests(), requests);
    EXPECT_NE(requests->FindMirrors("liveops.example.com"), nullptr);
    EXPECT_EQ(other->FindMirrors("liveops.example.com"), nullptr);
    // Compares pointers: a created request carries the very mirror entry that the service holds
    // for its host. The other service has no such entry, so its request carries null.
    EXPECT_EQ(requests->Create("https://liveops.example.com/x")->Domains(),
              requests->FindMirrors("liveops.example.com"));
    EXPECT_EQ(other->Create("https://liveops.example.com/x")->Domains(), nullptr);
    bare->Teardown();
    root->Teardown();
}

TEST_F(ServerConfigTest, MirrorRowsWithoutARequestServiceAreRefused) {
    auto config = ServerConfig::FromJson(Asset, Prefs());
    // The asset holds mirror rows and nobody called SetRequestService, so there is nowhere to put
    // them.
    EXPECT_THROW(config->Initialize(), std::logic_error);
}

TEST_F(ServerConfigTest, CommonSettingsBindOnlyTheAssetsThatAreSet) {
    auto config = ServerConfig::FromJson(Asset, Prefs());
    auto store = std::make_shared<Core::Common::StoreConfig>();
    auto both = Engine::Container::Container::CreateRoot();
    both->Bind<Core::Quorrel::RequestService>().FromInstance(requests);
    Core::Quorrel::CommonSettingsInstaller installer(config, store);
    both->Install(installer);
    both->ResolveRoots();
    EXPECT_EQ(both->Resolve<ServerConfig>(), config);
    EXPECT_EQ(both->Resolve<Core::Common::StoreConfig>(), store);
    both->Teardown();

    auto none = Engine::Container::Container::CreateRoot();
    // Both assets are null, so nothing is bound and TryResolve gives null. This container needs no
    // RequestService binding either.
    Core::Quorrel::CommonSettingsInstaller empty(nullptr, nullptr);
    none->Install(empty);
    none->ResolveRoots();
    EXPECT_EQ(none->TryResolve<ServerConfig>(), nullptr);
    EXPECT_EQ(none->TryResolve<Core::Common::StoreConfig>(), nullptr);
    none->Teardown();
}

// The shipped configuration has staging addresses only: under Production no row answers, so
// no service is contacted; a later row of the same name with an address answers instead.
TEST_F(ServerConfigTest, ARowWithoutAnAddressForTheEnvironmentCountsAsNoRow) {
    // Under Production the Quorrel row has an empty URL and gives nothing, while Leaderboard skips
    // its first row and answers from the second. Under Staging Quorrel answers, and both
    // Leaderboard rows are empty, so Has is false.
    auto config = ServerConfig::FromJson(R"({"_urls": [
        {"_server": "Quorrel", "_production": "", "_staging": "http://127.0.0.1:1/liveops"},
        {"_server": "Leaderboard", "_production": "", "_staging": ""},
        {"_server": "Leaderboard", "_production": "https://lb.example.com", "_staging": ""}
    ], "_domains": []})",
                                         Prefs());
    // Works without a request service because the list of mirror rows is empty.
    config->Initialize();
    EXPECT_FALSE(config->Has("Quorrel"));
    EXPECT_EQ(config->Get("Quorrel"), std::nullopt);
    EXPECT_EQ(config->Get("Leaderboard"), "https://lb.example.com");
    config->Setup(Environment::Staging);
    EXPECT_EQ(config->Get("Quorrel"), "http://127.0.0.1:1/liveops");
    EXPECT_FALSE(config->Has("Leaderboard"));
}

TEST_F(ServerConfigTest, AForcedEnvironmentWinsOverTheStoredOneAndIsNotStored) {
    auto prefs = Prefs();
    prefs->SetString(ServerConfig::KEY, "Production");
    // Written to disk so that the fresh store at the end of the test can read it back.
    prefs->Save();
    auto config = Config(prefs);
    // Must come before Initialize, which would otherwise apply the stored Production.
    config->Force(Environment::Staging);
    config->Initialize();
    EXPECT_EQ(config->Environment(), Environment::Staging);
    EXPECT_EQ(config->Get("Quorrel"), "https://stage.example.com");
    EXPECT_EQ(Prefs()->GetString(ServerConfig::KEY), "Production");
}
