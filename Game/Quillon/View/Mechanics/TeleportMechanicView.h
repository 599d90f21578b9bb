#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Runtime/Signal.h"
#include "Game/Quillon/Mechanics/Teleport/TeleportMechanic.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"

namespace Game::Quillon {

// Shows the teleport's group as a container state ("Group1" to "Group3") and plays the
// "activate" trigger and the activation sound each time a mover jumps through it.
class TeleportMechanicView final : public MechanicView<TeleportMechanic> {
public:
    static constexpr std::string_view ActivateTrigger = "activate";

    static std::string GroupName(TeleportMechanicGroupType group);

    // Held weakly: they live on the view's own object or in its tree, which a strong hold would
    // keep in memory (an object that never became active gets no OnDestroy to let go).
    void SetGroupContainer(const std::shared_ptr<Core::UI::StateViewContainer>& container) {
        _groupContainer = container;
    }
    void SetAnimator(const std::shared_ptr<Engine::Animation::Animator>& animator) { _animator = animator; }
    void SetActivationSound(std::optional<Core::Interface::Audio::AudioReference> sound) {
        _activationSound = std::move(sound);
    }

protected:
    void OnModelSet() override;
    void OnModelUnset() override;

private:
    void OnActivated();

    std::weak_ptr<Core::UI::StateViewContainer> _groupContainer;
    std::weak_ptr<Engine::Animation::Animator> _animator;
    std::optional<Core::Interface::Audio::AudioReference> _activationSound;
    Engine::Runtime::Connection _connection;
};

}  // namespace Game::Quillon
