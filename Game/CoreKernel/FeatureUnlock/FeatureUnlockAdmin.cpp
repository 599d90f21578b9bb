/*
 * Builds the cheat list that unlocks features by hand, from the settings' configs and the
 * manager's unlock state. Cheats decides between a plain text and the buttons, and LockedButtons
 * makes one button per locked feature. Pressing such a button unlocks the feature and refills the
 * container that holds it, so the list shrinks in place without Cheats being called again.
 */
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockAdmin.h"

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatList.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Text.h"
#include "Game/CoreKernel/FeatureUnlock/FeatureUnlockManager.h"

namespace Game::CoreKernel::FeatureUnlock {

using Core::Admin::CheatAction;
using Core::Admin::CheatItem;

namespace {

using Items = std::vector<std::shared_ptr<CheatItem>>;

// Gives an empty list when the manager is gone. The container is passed weakly because it owns the
// buttons, and a strong pointer in their callbacks would form a cycle that keeps both alive.
Items LockedButtons(const std::weak_ptr<FeatureUnlockManager>& weak,
                    const std::weak_ptr<Core::Admin::Container>& weakButtons) {
    Items buttons;
    const auto manager = weak.lock();
    if (!manager) return buttons;
    for (const auto& config : manager->Settings().ConfigList()) {
        if (!config || manager->IsUnlocked(config->ID())) continue;
        // The callback keeps the id, not the config, so it does not depend on the config still
        // existing when pressed.
        const std::string id = config->ID();
        buttons.push_back(std::make_shared<Core::Admin::Button>(config->ToString(), [weak, weakButtons, id] {
            // Refilling destroys this button and these captures: work on copies.
            // NOLINTBEGIN(performance-unnecessary-copy-initialization): the captures die mid-call
            const std::weak_ptr<FeatureUnlockManager> manager = weak;
            const std::weak_ptr<Core::Admin::Container> group = weakButtons;
            // NOLINTEND(performance-unnecessary-copy-initialization)
            const auto owner = manager.lock();
            if (!owner) return CheatAction::None;
            // Passes a temporary string because event handlers run inside Unlock, and the captured
            // id could be destroyed with the button before the call returns.
            owner->Unlock(std::string(id));
            Items remaining = LockedButtons(manager, group);
            // Must be read before the list is moved into the container.
            const bool none = remaining.empty();
            if (const auto container = group.lock()) container->Update(std::move(remaining));
            return none ? CheatAction::Hide : CheatAction::None;
        }));
    }
    return buttons;
}

}  // namespace

void FeatureUnlockAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<FeatureUnlockManager>();
}

std::vector<Core::Admin::CheatList> FeatureUnlockAdmin::Cheats() {
    const std::weak_ptr<FeatureUnlockManager> weak = _manager;
    Items items;
    bool anyLocked = false;
    // Uses the same test as LockedButtons, so the "Unlock" group starts with at least one button.
    for (const auto& config : _manager->Settings().ConfigList())
        if (config && !_manager->IsUnlocked(config->ID())) anyLocked = true;
    if (!anyLocked) {
        items.push_back(std::make_shared<Core::Admin::GroupV>(
            Items{std::make_shared<Core::Admin::Text>("Everything is unlocked")}));
    } else {
        items.push_back(std::make_shared<Core::Admin::Button>("Unlock All", [weak] {
            const auto manager = weak.lock();
            return manager ? manager->UnlockAll() : CheatAction::None;
        }));
        auto buttons = std::make_shared<Core::Admin::Container>();
        // The container has to exist before it is filled, because its buttons keep a weak pointer
        // to it for later refills.
        buttons->Update(LockedButtons(weak, buttons));
        items.push_back(std::make_shared<Core::Admin::GroupV>(
            Items{std::make_shared<Core::Admin::Text>("Unlock"), buttons}));
    }
    return {Core::Admin::CheatList("FeatureUnlock", std::move(items), 0)};
}

}  // namespace Game::CoreKernel::FeatureUnlock
