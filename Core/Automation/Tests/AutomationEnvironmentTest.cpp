/*
 * Checks how automation parameters are found, merged, converted and logged, and when they change
 * the server configuration. Most tests write "Args.json" or hand over fixed pairs, let Gather
 * build and initialise an environment, and then question its getters. The last one goes through
 * the container and the event dispatcher instead. The data folder and the asset system are shared
 * by the whole process, so the fixture redirects the one before each test and resets both
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Automation/AutomationEnvironment.h"
#include "Core/Automation/AutomationEnvironmentParameterizerJson.h"
#include "Core/Automation/AutomationInstaller.h"
#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventLayer.h"
#include "Core/Events/SignalEvent.h"
#include "Core/Interface/Automation/AutomationParameters.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Container/Container.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Testing/ScratchFolder.h"

using Core::Automation::AutomationEnvironment;
using Core::Automation::AutomationEnvironmentParameterizerJson;
using Core::Interface::Automation::AutomationParameters;
using Core::Interface::Automation::IAutomationEnvironmentParameterizer;
using Core::Persistence::Persistence;
using Core::Quorrel::Environment;
using Core::Quorrel::ServerConfig;

namespace {

// Supplies fixed pairs without any file. The list is public so that a test can add to it between
// two gatherings; GetParameters returns a copy, so the environment never sees a later change until
// it asks again.
class StaticParameterizer : public IAutomationEnvironmentParameterizer {
public:
    explicit StaticParameterizer(Parameters parameters) : _parameters(std::move(parameters)) {}
    Parameters GetParameters() override { return _parameters; }
    Parameters _parameters;
};

class AutomationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Clears what an earlier run may have left, so an old "Args.json" or stored preference
        // cannot decide a result.
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        // The data folder lies below the test's folder, not in it. A file written straight into
        // root is therefore not found as the data folder's "Args.json".
        Engine::Device::DataFolder::SetPath(root / "data");
    }
    void TearDown() override {
        Engine::Device::DataFolder::ResetPath();
        Engine::Assets::AssetSystem::Instance().Reset();
    }

    // The reader of the built-in resource, counting its reads.
    AutomationEnvironmentParameterizerJson::ResourceReader Resource(std::optional<std::string> text) {
        // The text is copied into the reader, but the reads are recorded through this, so the
        // reader must not be used after the fixture is gone.
        return [this, text](std::string_view name) {
            resourceReads.push_back(std::string(name));
            return text;
        };
    }

    std::shared_ptr<AutomationEnvironment> Gather(std::shared_ptr<IAutomationEnvironmentParameterizer> source,
                                                  std::shared_ptr<ServerConfig> config = nullptr) {
        auto environment =
            std::make_shared<AutomationEnvironment>(AutomationEnvironment::Parameterizers{source}, config);
        // Called by hand, as no container is involved here. With no configuration given, an
        // "environment" parameter would be kept but not applied.
        environment->Initialize();
        return environment;
    }

    // Has one service with a different address for production and for staging, so the address it
    // returns shows which environment is in force. The choice is stored in the given preferences.
    std::shared_ptr<ServerConfig> Config(std::shared_ptr<Engine::Prefs::Preferences> prefs) {
        return std::make_shared<ServerConfig>(
            std::vector<Core::Quorrel::URLConfig>{
                {"Quorrel", "https://prod.example.com", "https://stage.example.com"}},
            std::vector<Core::Quorrel::DomainConfig>{}, std::move(prefs));
    }

    // Named after the running test, so tests do not share files. The test's info is already
    // available while the fixture is being constructed.
    const std::filesystem::path root =
        Engine::Testing::ScratchFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::vector<std::string> resourceReads;
};

}  // namespace

TEST_F(AutomationTest, ArgumentsAreKeptAsTextAndReadAsBooleansAndIntegers) {
    // One document covers the conversions: a boolean, numbers, plain text, blanks around a number,
    // nested values, and texts that must fail to convert.
    ASSERT_TRUE(
        Persistence::Save("Args.json", R"({"no_ads": true, "level": 12, "name": "run 7", "neg": " -3 ",
        "list": [1, 2], "obj": {"a": 1}, "off": "FALSE", "plus": "+4", "bad": "4x", "huge": 99999999999})"));
    auto environment =
        Gather(std::make_shared<AutomationEnvironmentParameterizerJson>(Resource(std::nullopt)));
    EXPECT_TRUE(environment->GetBool(AutomationParameters::NO_ADS, false));
    // A JSON boolean is kept with a capital letter, and GetBool still reads it because it ignores
    // case.
    EXPECT_EQ(environment->GetString(AutomationParameters::NO_ADS, "x"), "True");
    EXPECT_EQ(environment->GetString("level", ""), "12");
    EXPECT_EQ(environment->GetInt("level", 0), 12);
    // Nested values come back as compact JSON, without the blank that the file had after the
    // comma.
    EXPECT_EQ(environment->GetString("list", ""), "[1,2]");
    EXPECT_EQ(environment->GetString("obj", ""), R"({"a":1})");
    // The value is a string with blanks around the number, which GetInt trims away first.
    EXPECT_EQ(environment->GetInt("neg", 0), -3);
    EXPECT_EQ(environment->GetInt("plus", 0), 4);
    EXPECT_FALSE(environment->GetBool("off", true));
    // Not a boolean, not an integer, out of range, absent: the default.
    EXPECT_TRUE(environment->GetBool("name", true));
    EXPECT_EQ(environment->GetInt("bad", -1), -1);
    EXPECT_EQ(environment->GetInt("huge", -1), -1);
    EXPECT_EQ(environment->GetInt("missing", -1), -1);
    EXPECT_EQ(environment->GetString("missing", "d"), "d");
    // Present and not blank: the built-in resource is not read.
    EXPECT_TRUE(resourceReads.empty());
}

TEST_F(AutomationTest, ABlankFileFallsBackToTheBuiltInResource) {
    ASSERT_TRUE(Persistence::Save("Args.json", " \n\t "));
    auto environment = Gather(
        std::make_shared<AutomationEnvironmentParameterizerJson>(Resource(R"({"no_liveops": "true"})")));
    // The one recorded read shows that the blank file was passed over and the resource asked for
    // by its name.
    EXPECT_EQ(resourceReads, std::vector<std::string>{"Args"});
    EXPECT_TRUE(environment->GetBool(AutomationParameters::NO_LIVEOPS, false));

    // Neither source holds text: no parameters.
    resourceReads.clear();
    std::string text;
    // The blank file is still in place, so TryLoad goes on to the resource, finds blanks there too
    // and reports failure after a single read.
    EXPECT_FALSE(AutomationEnvironmentParameterizerJson(Resource("  ")).TryLoad(text));
    EXPECT_EQ(resourceReads.size(), 1u);
}

// The file is written next to the data folder, not into it, so the first source finds nothing and
// the text can come only from the catalog. The default constructor is used, which brings the
// catalog reader.
TEST_F(AutomationTest, TheDefaultResourceIsTheCatalogsTextEntryArgs) {
    { std::ofstream(root / "Args.json") << R"({"quorrel_environment": "qa"})"; }
    // The entry's path is relative to the folder passed as the second argument. Address and type
    // have to match what the reader looks up: "Args" and "text".
    auto catalog = Engine::Assets::Catalog::Parse(
        "builtin", root.string(),
        R"({"entries": [{"guid": "g1", "address": "Args", "type": "text", "path": "Args.json"}]})");
    ASSERT_NE(catalog, nullptr);
    Engine::Assets::AssetSystem::Instance().AddLocator(catalog);
    auto environment = Gather(std::make_shared<AutomationEnvironmentParameterizerJson>());
    EXPECT_EQ(environment->GetString(AutomationParameters::QUORREL_ENVIRONMENT, ""), "qa");
}

// The first text fails to parse. The other two are valid JSON but no object, so they reach the
// separate check of the document's kind. All three must end the same way.
TEST_F(AutomationTest, TextThatIsNoJsonObjectGivesNothingAndOneError) {
    for (const char* text : {"{not json", "[1, 2]", "\"text\""}) {
        ASSERT_TRUE(Persistence::Save("Args.json", text));
        // Made anew in each pass, so the count of errors belongs to one text.
        Engine::Log::LogCapture log;
        auto environment =
            Gather(std::make_shared<AutomationEnvironmentParameterizerJson>(Resource(std::nullopt)));
        EXPECT_TRUE(environment->Parameters().empty()) << text;
        EXPECT_EQ(environment->GetInt("level", 5), 5);
        EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 1u) << text;
    }
}

TEST_F(AutomationTest, TheServerEnvironmentAppliesOnlyWithoutAStoredChoice) {
    auto source = std::make_shared<StaticParameterizer>(
        IAutomationEnvironmentParameterizer::Parameters{{"environment", "staging"}});
    auto fresh = std::make_shared<Engine::Prefs::Preferences>(root / "fresh");
    auto config = Config(fresh);
    // The environment object is gone once this statement ends; what remains is its effect on the
    // configuration.
    Gather(source, config);
    EXPECT_EQ(config->Environment(), Environment::Staging);
    // Applying the value also stores it, under the environment's own spelling: "staging" becomes
    // "Staging".
    EXPECT_EQ(fresh->GetString(ServerConfig::KEY), "Staging");
    EXPECT_EQ(config->Get("Quorrel"), "https://stage.example.com");

    auto stored = std::make_shared<Engine::Prefs::Preferences>(root / "stored");
    // Stored before the configuration is made, as a choice from an earlier run would be. The same
    // source then asks for staging and must lose.
    stored->SetString(ServerConfig::KEY, "Production");
    auto kept = Config(stored);
    Gather(source, kept);
    EXPECT_EQ(kept->Environment(), Environment::Production);
    EXPECT_EQ(stored->GetString(ServerConfig::KEY), "Production");

    // A name that is no environment changes nothing.
    auto other = Config(std::make_shared<Engine::Prefs::Preferences>(root / "other"));
    Gather(std::make_shared<StaticParameterizer>(
               IAutomationEnvironmentParameterizer::Parameters{{"environment", "moon"}}),
           other);
    // The unknown name fails to parse, so the configuration is never set and nothing is stored.
    EXPECT_FALSE(other->Preferences()->HasKey(ServerConfig::KEY));
}

// Both sources name "no_ads". The first says true and wins; the second's false is neither kept nor
// logged, while its "level" is added.
TEST_F(AutomationTest, FirstValuesWinEachIsLoggedOnceAndSecretsAreMasked) {
    auto first = std::make_shared<StaticParameterizer>(IAutomationEnvironmentParameterizer::Parameters{
        {"no_ads", "true"}, {"auth_token", "tok-123"}, {"user_id", "u-9"}});
    auto second = std::make_shared<StaticParameterizer>(
        IAutomationEnvironmentParameterizer::Parameters{{"no_ads", "false"}, {"level", "3"}});
    Engine::Log::LogCapture log;
    AutomationEnvironment environment({first, second}, nullptr);
    environment.Initialize();
    EXPECT_TRUE(environment.GetBool("no_ads", false));
    // Masking applies to the log line alone: readers still get the full value.
    EXPECT_EQ(environment.GetString("auth_token", ""), "tok-123");
    // The lines follow the order of the sources and of the pairs within each. The list is compared
    // whole, so an extra line for the losing "no_ads" would fail here.
    EXPECT_EQ(log.Texts(Engine::Log::Level::Info),
              (std::vector<std::string>{"[Environment] no_ads: true", "[Environment] auth_token: <redacted>",
                                        "[Environment] user_id: u-9", "[Environment] level: 3"}));
    EXPECT_FALSE(log.Contains("tok-123"));

    // Gathering again adds only new keys.
    second->_parameters.emplace_back("late", "1");
    log.Clear();
    environment.Initialize();
    EXPECT_EQ(log.Texts(Engine::Log::Level::Info), std::vector<std::string>{"[Environment] late: 1"});
    EXPECT_EQ(environment.GetInt("late", 0), 1);
}

// In this test root is the container, which hides the fixture's folder of the same name.
TEST_F(AutomationTest, TheInstallerBindsTheEnvironmentAndRestartGathersAgain) {
    ASSERT_TRUE(Persistence::Save("Args.json", R"({"no_ads": true})"));
    auto root = Engine::Container::Container::CreateRoot();
    auto dispatcher = Core::Events::AttachEventLayer(*root);
    Core::Automation::AutomationInstaller installer;
    root->Install(installer);
    // Creates the environment, which is bound to be made at once, so the first file is read here,
    // before it is replaced below.
    root->ResolveRoots();
    auto environment = root->Resolve<Core::Interface::Automation::IAutomationEnvironment>();
    EXPECT_TRUE(environment->GetBool("no_ads", false));

    // The new file changes one known key and adds another. After the restart "no_ads" is still
    // true, as the first value holds, and only "level" is new and logged.
    ASSERT_TRUE(Persistence::Save("Args.json", R"({"no_ads": false, "level": 2})"));
    // Starts after the first gathering, so the line for "no_ads" is not among the captured ones.
    Engine::Log::LogCapture log;
    Core::Events::SignalEvent restart(Core::Events::ApplicationEventSignal::RESTART);
    dispatcher->Dispatch(restart);
    EXPECT_TRUE(environment->GetBool("no_ads", false));
    EXPECT_EQ(environment->GetInt("level", 0), 2);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Info), std::vector<std::string>{"[Environment] level: 2"});
    root->Teardown();
}
