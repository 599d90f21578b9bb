#pragma once

#include <memory>

#include "Core/Profile/IProfileInitializer.h"
#include "Engine/Container/IInjectable.h"

namespace Core::Interface::Profile {
class IProfileManager;
}
namespace Core::Items {
class ItemManager;
}

namespace Game::Player {

class AvatarConfig;
class FrameConfig;
class PlayerManager;

// Gives a new player a generated nickname (from the profile's user id), the initial
// avatars and frames, and a first avatar and frame picked at random among them.
class PlayerInitializer final : public Core::Profile::IProfileInitializer,
                                public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    struct Parts {
        std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager = nullptr;
        std::shared_ptr<PlayerManager> playerManager = nullptr;
        std::shared_ptr<Core::Items::ItemManager> itemManager = nullptr;
        std::shared_ptr<AvatarConfig> avatars = nullptr;
        std::shared_ptr<FrameConfig> frames = nullptr;
    };
    void Set(Parts parts) { _parts = std::move(parts); }

    void Initialize() override;

private:
    Parts _parts;
};

}  // namespace Game::Player
