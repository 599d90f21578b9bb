#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Game/Hint/AbstractHintPresenter.h"

namespace Core::Common {
class IAssetInstantiator;
}
namespace Core::UI {
class StateViewContainer;
}
namespace Engine::Scene {
class GameObject;
class Transform;
}  // namespace Engine::Scene

namespace Game::Hint {

// A hint root that loads a view template under its root and switches its state container
// between "HintShown" and "HintHidden". The template stays resolved until the next show or
// the disposal; a failed load frees the root again.
class AssetHintPresenter final : public AbstractHintPresenter {
public:
    static constexpr const char* Shown = "HintShown";
    static constexpr const char* Hidden = "HintHidden";

    void SetViews(const std::shared_ptr<Core::UI::StateViewContainer>& states,
                  const std::shared_ptr<Engine::Scene::Transform>& hintRoot);
    // The instantiator of templates; the shared one when none is set.
    void SetInstantiator(std::shared_ptr<Core::Common::IAssetInstantiator> instantiator) {
        _instantiator = std::move(instantiator);
    }

    bool IsShowing() const override { return _isShowing; }
    Engine::Tasks::Task<bool> Show(std::shared_ptr<IHintModel> model) override;
    void Hide() override;
    void OnDispose() override;

    const std::shared_ptr<Engine::Scene::GameObject>& Instance() const { return _instance; }
    // The template address of the current load; none when nothing is held.
    const std::optional<std::string>& HintViewHandle() const { return _hintViewHandle; }

private:
    Engine::Tasks::Task<bool> ShowAsset(std::shared_ptr<IHintModel> model);
    std::shared_ptr<Core::Common::IAssetInstantiator> Instantiator();
    void SetState(const char* state);

    std::weak_ptr<Core::UI::StateViewContainer> _stateViewContainer;
    std::weak_ptr<Engine::Scene::Transform> _hintRoot;
    std::shared_ptr<Core::Common::IAssetInstantiator> _instantiator;
    std::optional<std::string> _hintViewHandle;
    std::shared_ptr<Engine::Scene::GameObject> _instance;
    bool _isShowing = false;
};

}  // namespace Game::Hint
