#pragma once

#include <memory>
#include <string>

#include "Engine/Container/Installer.h"

namespace Game::Player {

class AvatarConfig;
class FrameConfig;
class NicknameCensor;
class NicknameConfig;
class NicknameValidator;

// The player module's settings; each part is bound only when set: the validator, the
// nickname list and the censor as they are, the avatar and frame configurations under
// their own types and as reward configurations.
class PlayerSettingsInstaller : public Engine::Container::Installer {
public:
    struct Settings {
        std::shared_ptr<NicknameValidator> validator = nullptr;
        std::shared_ptr<NicknameCensor> censor = nullptr;
        std::shared_ptr<NicknameConfig> nicknames = nullptr;
        std::shared_ptr<AvatarConfig> avatars = nullptr;
        std::shared_ptr<FrameConfig> frames = nullptr;
    };

    PlayerSettingsInstaller() = default;
    explicit PlayerSettingsInstaller(Settings settings) : _settings(std::move(settings)) {}

    // Reads the "config" assets "<folder>/AvatarConfig", "FrameConfig", "NicknameConfig",
    // "NicknameValidator" and "NicknameCensor" (whose "_censorship" names the "text" asset
    // of the blacklist) at once; a missing or unreadable one is logged and left unset.
    static PlayerSettingsInstaller FromAssets(const std::string& folder);

    const Settings& Get() const { return _settings; }
    void InstallBindings(Engine::Container::Container& container) override;

private:
    Settings _settings;
};

}  // namespace Game::Player
