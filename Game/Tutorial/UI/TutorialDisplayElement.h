#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Engine/Container/IInjectable.h"
#include "Engine/Scene/Component.h"
#include "Game/Tutorial/UI/ITutorialDisplayElement.h"

namespace Engine::Scene {
class GameObject;
}

namespace Game::Tutorial::UI {

class TutorialDisplayManager;

// A screen element tutorials can hide: it shows and hides its target (its own object unless
// one is set). It registers with the display manager when injected and unregisters when
// destroyed; a pooled view injected again on its next spawn stays registered once.
class TutorialDisplayElement final : public Engine::Scene::Component,
                                     public Engine::Container::IInjectable,
                                     public ITutorialDisplayElement {
public:
    void Inject(Engine::Container::Injector& injector) override;

    const std::string& Id() const override { return _id; }
    void SetId(std::string id) { _id = std::move(id); }
    // Held weakly: the target lives in the element's own tree.
    void SetTarget(const std::shared_ptr<Engine::Scene::GameObject>& target) {
        _target = target;
        _targetSet = target != nullptr;
    }
    std::shared_ptr<Engine::Scene::GameObject> Target() const;
    const std::shared_ptr<TutorialDisplayManager>& DisplayManager() const { return _displayManager; }

    void SetVisible(bool visible) override;
    // "<object name> (<class>)".
    std::string ToString() const override;

protected:
    void OnDestroy() override;

private:
    std::string _id;
    std::weak_ptr<Engine::Scene::GameObject> _target;
    bool _targetSet = false;
    std::shared_ptr<TutorialDisplayManager> _displayManager;
};

}  // namespace Game::Tutorial::UI
