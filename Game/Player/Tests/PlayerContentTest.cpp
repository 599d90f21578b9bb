/*
 * Loads the real Content bundle from the source tree through the default loaders and checks that
 * the Player settings read from it are complete and fit together. The asset system is a
 * process-wide singleton, so the test resets it before loading and again at the end.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Player/NicknameCensor.h"
#include "Game/Player/NicknameConfig.h"
#include "Game/Player/NicknameValidator.h"
#include "Game/Player/PlayerItemConfig.h"
#include "Game/Player/PlayerSettingsInstaller.h"

namespace Game::Player {
namespace {

TEST(PlayerContentTest, TheShippedSettingsReadWhole) {
    auto& assets = Engine::Assets::AssetSystem::Instance();
    assets.Reset();
    Engine::Host::RegisterDefaultLoaders(assets);
    std::string error;
    ASSERT_TRUE(assets.LoadBundle((std::filesystem::path(GAME_SOURCE_DIR) / "Content").string(), &error))
        << error;

    const auto settings = PlayerSettingsInstaller::FromAssets("Player").Get();
    // Fatal, because the checks below dereference these pointers.
    ASSERT_TRUE(settings.validator && settings.censor && settings.nicknames && settings.avatars &&
                settings.frames);
    EXPECT_EQ(settings.validator->CharacterLimit(), 15);
    EXPECT_FALSE(settings.nicknames->Nicknames().empty());
    for (const auto& name : settings.nicknames->Nicknames()) {
        // The six extra characters make sure that a shipped name is still valid with a suffix, not
        // just by itself.
        EXPECT_TRUE(settings.validator->Validate(name + "a1b2c3")) << name;
        EXPECT_TRUE(settings.censor->Validate(name)) << name;
    }
    EXPECT_EQ(settings.censor->RemoveCensor("x-Idiot"), "x-");
    // Fatal as well, since the next line reads the first item.
    ASSERT_EQ(settings.avatars->Items.size(), 4u);
    EXPECT_EQ(settings.avatars->Items[0].AssetName(), "AvatarSunny");
    EXPECT_EQ(settings.avatars->InitialItems.size(), 2u);
    EXPECT_EQ(settings.frames->Items.size(), 2u);
    EXPECT_EQ(settings.frames->InitialItems.size(), 1u);
    assets.Reset();
}

}  // namespace
}  // namespace Game::Player
