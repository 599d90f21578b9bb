#pragma once

#include <memory>

#include "Core/Interface/UI/ISingleInstance.h"
#include "Core/UI/Base/UIComponent.h"
#include "Core/UI/Windows/UIHole.h"

namespace Engine::Render {
class Camera;
}

namespace Core::Interface::UI {
class IUIManager;
}

namespace Core::Transitions {

// The default transition's screen: a dark veil whose hole closes (radius 1 to 0, the veil
// darkening from clear to opaque) in 0.5 s when shown and opens again when hidden.
class DefaultLoadingScreen final : public Core::UI::UIComponent<>,
                                   public Core::Interface::UI::ISingleInstance {
public:
    static constexpr float Duration = 0.5f;

    // Registers with the UI manager.
    void Inject(Engine::Container::Injector& injector) override;

    const std::shared_ptr<Core::UI::UIHole>& Hole() const { return _hole; }
    void SetHole(std::shared_ptr<Core::UI::UIHole> hole) { _hole = std::move(hole); }

protected:
    void OnAwake() override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> AnimateHole(bool dark, Engine::Tasks::CancellationToken token);

    std::shared_ptr<Core::Interface::UI::IUIManager> _uiManager;
    std::shared_ptr<Engine::Render::Camera> _cameraUI;
    std::shared_ptr<Core::UI::UIHole> _hole;
};

}  // namespace Core::Transitions
