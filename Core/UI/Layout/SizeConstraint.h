#pragma once

#include <memory>

#include "Core/UI/Layout/RectTransformDimensions.h"
#include "Engine/Scene/Component.h"

namespace Engine::Scene {
class RectTransform;
}

namespace Core::UI {

// Copies a source rect's size (plus an offset) to a target rect on every change that a
// RectTransformDimensions reports, per axis.
class SizeConstraint final : public Engine::Scene::Component {
public:
    void SetSource(std::shared_ptr<Engine::Scene::RectTransform> source) { _source = std::move(source); }
    // None: this component's own rect.
    void SetTarget(std::shared_ptr<Engine::Scene::RectTransform> target) { _target = std::move(target); }
    void SetDimensions(std::shared_ptr<RectTransformDimensions> dimensions) {
        _dimensions = std::move(dimensions);
    }
    void SetForceWidth(bool on, float offset = 0.f) {
        _forceWidth = on;
        _offsetWidth = offset;
    }
    void SetForceHeight(bool on, float offset = 0.f) {
        _forceHeight = on;
        _offsetHeight = offset;
    }

    void OnDimensionsChanged();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::shared_ptr<Engine::Scene::RectTransform> _source;
    std::shared_ptr<Engine::Scene::RectTransform> _target;
    std::shared_ptr<RectTransformDimensions> _dimensions;
    Engine::Runtime::Signal<>::Handle _subscription{};
    bool _subscribed = false;
    bool _forceWidth = false;
    bool _forceHeight = false;
    float _offsetWidth = 0.f;
    float _offsetHeight = 0.f;
};

}  // namespace Core::UI
