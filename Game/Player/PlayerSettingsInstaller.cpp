/*
 * Loads the player module's settings from assets and binds those that were found. FromAssets reads
 * each configuration from the folder, and the censor's settings lead on to a second asset with the
 * blacklist text. InstallBindings then binds the loaded objects, skipping the null ones, which the
 * player classes look up as optional.
 */
#include "Game/Player/PlayerSettingsInstaller.h"

#include <fstream>
#include <sstream>

#include <fmt/format.h>

#include "Core/Interface/Rewards/IRewardConfig.h"
#include "Core/Items/ItemExtensions.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/ConfigText.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/Log.h"
#include "Game/Player/NicknameCensor.h"
#include "Game/Player/NicknameConfig.h"
#include "Game/Player/NicknameValidator.h"
#include "Game/Player/PlayerItemConfig.h"

namespace Game::Player {
namespace {

constexpr const char* Prefix = "[Player]";

// The null pointer passed in is the fallback, so callers must test the result before using it.
template <class T>
std::shared_ptr<T> Read(const std::string& address) {
    return Engine::Assets::ReadSettings(
        address, Prefix, true, std::shared_ptr<T>(),
        [](const std::string& text) { return std::make_shared<T>(Core::Json::Json::Deserialize<T>(text)); });
}

template <class T>
std::shared_ptr<T> ReadItems(const std::string& address) {
    auto config = Read<T>(address);
    // Fills in a name only where the configuration gives none. The loop takes each item by
    // reference, so the loaded list itself is changed.
    if (config)
        for (auto& item : config->Items)
            if (item.AssetName().empty()) item.SetAssetName(Core::Items::ItemExtensions::Name(item));
    return config;
}

// Returns nothing when the text cannot be located or opened, which differs from an empty string
// for an empty file.
std::optional<std::string> ReadText(const std::string& address) {
    Engine::Assets::ResourceLocation location;
    if (!Engine::Assets::AssetSystem::Instance().Locate(address, "text", location)) {
        Engine::Log::Error(fmt::format("{} No text asset '{}'", Prefix, address));
        return std::nullopt;
    }
    // Binary mode leaves the line ends as stored; SetCensorship splits at each kind itself.
    std::ifstream file(location.internalId, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    // Tests the file, not the string stream: copying an empty file marks text as failed, though
    // its empty content is a good result.
    if (!file) {
        Engine::Log::Error(fmt::format("{} Unable to read text '{}'", Prefix, location.internalId));
        return std::nullopt;
    }
    return std::move(text).str();
}

// {"_censorship": "<text asset address>"}; without a text the blacklist is empty.
struct CensorSettings {
    std::string censorship;
    template <class V>
    void Describe(V& v) {
        v("_censorship", censorship);
    }
};

}  // namespace

PlayerSettingsInstaller PlayerSettingsInstaller::FromAssets(const std::string& folder) {
    // Comes before the reads, because the item configurations hold packs that are named by type in
    // their JSON.
    Core::Items::ItemTypes::Register();
    Settings settings;
    settings.validator = Read<NicknameValidator>(folder + "/NicknameValidator");
    settings.nicknames = Read<NicknameConfig>(folder + "/NicknameConfig");
    settings.avatars = ReadItems<AvatarConfig>(folder + "/AvatarConfig");
    settings.frames = ReadItems<FrameConfig>(folder + "/FrameConfig");
    if (auto censor = Read<CensorSettings>(folder + "/NicknameCensor")) {
        // Made as soon as the settings are read, so a blacklist text that is missing or fails to
        // load leaves a censor that removes nothing, not a null one.
        settings.censor = std::make_shared<NicknameCensor>();
        if (!censor->censorship.empty())
            if (auto text = ReadText(censor->censorship)) settings.censor->SetCensorship(*text);
    }
    return PlayerSettingsInstaller(std::move(settings));
}

void PlayerSettingsInstaller::InstallBindings(Engine::Container::Container& container) {
    using Core::Interface::Rewards::IRewardConfig;
    if (_settings.validator) container.Bind<NicknameValidator>().FromInstance(_settings.validator);
    if (_settings.nicknames) container.Bind<NicknameConfig>().FromInstance(_settings.nicknames);
    if (_settings.censor) container.Bind<NicknameCensor>().FromInstance(_settings.censor);
    if (_settings.avatars) {
        container.Bind<AvatarConfig>().FromInstance(_settings.avatars);
        // The same object under a second type: the cast shares ownership with the binding above
        // and points at the IRewardConfig base. With both configurations set, that interface is
        // bound twice.
        container.Bind<IRewardConfig>().FromInstance(
            std::static_pointer_cast<IRewardConfig>(_settings.avatars));
    }
    if (_settings.frames) {
        container.Bind<FrameConfig>().FromInstance(_settings.frames);
        container.Bind<IRewardConfig>().FromInstance(
            std::static_pointer_cast<IRewardConfig>(_settings.frames));
    }
}

}  // namespace Game::Player
