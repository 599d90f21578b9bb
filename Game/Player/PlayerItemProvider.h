/*
 * Presents the item list of an avatar or frame configuration to the item system as a provider. The
 * template holds all the behaviour, and the configuration type decides which list is served.
 * Inject or Set must come before Profile, which uses the profile manager unchecked; Items copes
 * with a missing configuration.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Injector.h"
#include "Game/Player/PlayerItemConfig.h"

namespace Game::Player {

// The items of one player-look configuration, all permanent, kept with every other item
// record in the profile's ItemProfile. Without a configuration it owns nothing.
template <class TConfig>
class PlayerItemProvider : public Core::Items::AbstractItemProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override {
        _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
        _config = injector.TryGet<TConfig>();
    }
    // For a provider made outside a container.
    void Set(std::shared_ptr<Core::Interface::Profile::IProfileManager> profileManager,
             std::shared_ptr<TConfig> config) {
        _profileManager = std::move(profileManager);
        _config = std::move(config);
    }

    std::shared_ptr<Core::Items::ItemProfile> Profile() override {
        return _profileManager->Get<Core::Items::ItemProfile>();
    }
    // Returns a copy read from the configuration on each call, so a caller's list does not follow
    // later changes to it.
    std::vector<ItemReference> Items() const override {
        return _config ? _config->Items : std::vector<ItemReference>{};
    }
    // The same list as Items, so no item of these providers can be left out of the permanent ones.
    std::vector<ItemReference> Permanent() const override { return Items(); }

private:
    std::shared_ptr<Core::Interface::Profile::IProfileManager> _profileManager;
    std::shared_ptr<TConfig> _config;
};

class AvatarProvider final : public PlayerItemProvider<AvatarConfig> {
public:
    // Tells this provider from the frame one, as the two differ only in name and configuration.
    std::string Name() const override { return "AvatarProvider"; }
};

class FrameProvider final : public PlayerItemProvider<FrameConfig> {
public:
    std::string Name() const override { return "FrameProvider"; }
};

}  // namespace Game::Player
