#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutRectInfo.h"

namespace Engine::Scene {
class RectTransform;
}

namespace Game::Quillon {

class WorldLayoutManager;

// The scene component on a UI rectangle that keeps the world objects of its id under it,
// every frame once its manager has been injected.
class WorldLayoutRect final : public Engine::Scene::Component {
public:
    void Inject(const std::shared_ptr<WorldLayoutManager>& manager) { _manager = manager; }
    const std::string& ElementId() const { return _elementId; }
    void SetElementId(std::string elementId) { _elementId = std::move(elementId); }

    // What the layout reads of the rectangle and its root canvas now.
    WorldLayoutRectInfo Info() const;

protected:
    void Awake() override;
    void Update() override;

private:
    std::string _elementId;
    // The object's own transform: a strong handle would keep the object alive for ever.
    std::weak_ptr<Engine::Scene::RectTransform> _rectTransform;
    std::weak_ptr<WorldLayoutManager> _manager;
};

}  // namespace Game::Quillon
