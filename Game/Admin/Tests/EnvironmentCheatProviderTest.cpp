/*
 * Drives the environment buttons through a ServerConfig whose preferences live in a scratch
 * folder. Each press is checked on the live objects (group title, address) and again through new
 * Preferences or ServerConfig objects over the same folder, which stand in for the next start. The
 * presses build on each other, so their order matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Quorrel/ServerConfig.h"
#include "Engine/Prefs/Preferences.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Admin/EnvironmentCheatProvider.h"

using Core::Quorrel::Environment;
using Core::Quorrel::ServerConfig;
using Game::Admin::EnvironmentCheatProvider;

namespace {

// The two addresses differ, so Get("Quorrel") shows which environment is in force.
constexpr const char* Asset = R"({"_urls": [
    {"_server": "Quorrel", "_production": "https://liveops.example.com", "_staging": "https://stage.example.com"}
], "_domains": []})";

// Makes new Preferences over the folder at each call, so a second config learns an earlier choice
// from what was stored and not from the first config object.
std::shared_ptr<ServerConfig> Config(const std::filesystem::path& folder) {
    auto config = ServerConfig::FromJson(Asset, std::make_shared<Engine::Prefs::Preferences>(folder));
    config->Initialize();
    return config;
}

// A failed ASSERT_NE leaves only this helper; the calling test goes on with its next line.
void Press(const std::shared_ptr<Core::Admin::GroupH>& group, std::size_t index) {
    auto button = std::dynamic_pointer_cast<Core::Admin::Button>(group->Cheats().at(index));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->Execute({}), Core::Admin::CheatAction::None) << "the panel stays open";
}

}  // namespace

TEST(EnvironmentCheatProviderTest, WithoutServerSettingsThereIsNoList) {
    EnvironmentCheatProvider provider;
    EXPECT_TRUE(provider.Cheats().empty());
    EXPECT_EQ(provider.Priority(), 2147483647);
}

// The buttons store the choice on the device and move every address; "Unset" forgets it, so
// the next start is in Production with no preference left.
TEST(EnvironmentCheatProviderTest, TheButtonsSwitchTheStoredEnvironmentAndUnsetSurvivesARestart) {
    const auto folder = Engine::Testing::ScratchFolder() / "environment-cheats";
    // A choice left by an earlier run would make the first title differ from "!Production".
    std::filesystem::remove_all(folder);
    EnvironmentCheatProvider provider;
    auto config = Config(folder);
    provider.SetServerConfig(config);
    auto lists = provider.Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "Debug");
    EXPECT_EQ(lists[0].Priority(), 0);
    auto group = std::dynamic_pointer_cast<Core::Admin::GroupH>(lists[0].Cheats().at(0));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Title(), "!Production");

    Press(group, 1);  // "Staging"
    EXPECT_EQ(group->Title(), "!Staging");
    EXPECT_EQ(config->Get("Quorrel"), "https://stage.example.com");
    EXPECT_EQ(Engine::Prefs::Preferences(folder).GetString("System.Environment"), "Staging");
    EXPECT_EQ(Config(folder)->Environment(), Environment::Staging) << "the choice outlives the process";

    Press(group, 2);  // "Unset"
    EXPECT_EQ(group->Title(), "!Production");
    EXPECT_EQ(config->Get("Quorrel"), "https://liveops.example.com");
    // Title and address look the same as with a stored "Production", so the missing key is what
    // tells "Unset" apart; the last press below checks the other side.
    EXPECT_FALSE(Engine::Prefs::Preferences(folder).HasKey("System.Environment"));
    EXPECT_EQ(Config(folder)->Environment(), Environment::Production);

    Press(group, 0);  // "Production"
    EXPECT_EQ(Engine::Prefs::Preferences(folder).GetString("System.Environment"), "Production");
}
