/*
 * Builds a developer list on demand from the haptic manager received at injection: buttons that
 * reach the backend directly, and steppers that edit one shared set of vibration values. A button
 * looks the manager up again at each press, so a list may outlive the manager it was built for.
 * None of the controls refers back to the provider itself.
 */
#include "Core/Haptic/HapticAdmin.h"

#include <string>
#include <utility>

#include "Core/Admin/Button.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Haptic/HapticManager.h"
#include "Core/Haptic/IHapticPlayer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"

namespace Core::Haptic {

using Core::Interface::Haptic::HapticType;

void HapticAdmin::Inject(Engine::Container::Injector& injector) {
    _manager = injector.Get<HapticManager>();
}

std::vector<Core::Admin::CheatList> HapticAdmin::Cheats() {
    using namespace Core::Admin;
    // The backend looks for its vibrator once the profile has loaded, so a call before that gets
    // an empty result.
    if (!_manager || !_manager->IsAvailable()) return {};
    std::weak_ptr<HapticManager> weak = _manager;
    // Runs `play` on the backend when the switch is on.
    auto whenOn = [weak](auto play) {
        // Each button carries its own copy of the weak pointer; a strong one would keep the
        // manager alive as long as the list.
        return [weak, play] {
            auto manager = weak.lock();
            if (!manager || !manager->HapticPlayer()) return CheatAction::None;
            if (manager->StoredSwitch()) {
                // This skips the manager's CanPlay, but whatever the backend checks inside its own
                // Play still applies.
                play(*manager->HapticPlayer());
            } else {
                Engine::Log::Warning("[HapticManager] disabled");
            }
            return CheatAction::None;
        };
    };

    std::vector<std::shared_ptr<CheatItem>> items;
    items.reserve(std::size(Core::Interface::Haptic::AllHapticTypes));
    for (HapticType type : Core::Interface::Haptic::AllHapticTypes) {
        items.push_back(
            std::make_shared<Button>(std::string(Core::Interface::Haptic::HapticTypeName(type)),
                                     whenOn([type](IHapticPlayer& player) { player.Play(type); })));
    }
    auto vibration = _vibration;
    // The member pointer selects which float to edit. The inner callback copies it and
    // `vibration`, because it runs after this method has returned.
    auto stepper = [&](float Vibration::*field) {
        return std::make_shared<IncrementFloat>(vibration.get()->*field, [vibration, field](float value) {
            vibration.get()->*field = value;
            return value;
        });
    };
    items.push_back(stepper(&Vibration::amplitude));
    items.push_back(stepper(&Vibration::frequency));
    items.push_back(stepper(&Vibration::duration));
    // The values are read at the press, not when the list is built: a duration stepped from 3 to
    // 0.5 plays as 0.5.
    items.push_back(std::make_shared<Button>("Play", whenOn([vibration](IHapticPlayer& player) {
                                                 player.Play(vibration->amplitude, vibration->frequency,
                                                             vibration->duration);
                                             })));
    items.push_back(std::make_shared<Button>("Stop", [weak] {
        if (auto manager = weak.lock(); manager && manager->HapticPlayer()) manager->HapticPlayer()->Stop();
        return CheatAction::None;
    }));
    items.push_back(std::make_shared<Button>("Debug", [weak] {
        if (auto manager = weak.lock(); manager && manager->HapticPlayer()) manager->HapticPlayer()->Debug();
        return CheatAction::None;
    }));
    auto group = std::make_shared<GroupV>(std::move(items));
    group->SetTitle("!Feedbacks");
    return {CheatList("Haptic", {group}, 0)};
}

}  // namespace Core::Haptic
