#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "Core/Interface/UI/IUIComponent.h"
#include "Core/Interface/UI/UILayer.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Engine::Scene {
class RectTransform;
}

namespace Core::Interface::UI {

// The one service through which views are made and given back.
class IUIManager {
public:
    // The asked view type as the untyped calls see it: its exact type (for the single
    // instances and the messages) and the test that a view component is one.
    struct ViewType {
        const std::type_info& type;
        bool (*accepts)(const IUIComponent& view);

        template <class T>
        static ViewType Of() {
            return ViewType{
                typeid(T), [](const IUIComponent& view) { return dynamic_cast<const T*>(&view) != nullptr; }};
        }
    };

    virtual ~IUIManager() = default;

    // The rectangle of that layer's canvas in the current scene; null without one.
    virtual std::shared_ptr<Engine::Scene::RectTransform> GetCanvasTransform(UILayer layer) const = 0;
    virtual void Register(const std::shared_ptr<IUIComponent>& view) = 0;
    virtual void Unregister(const std::shared_ptr<IUIComponent>& view) = 0;

    // The registered single instance of exactly T, else a view spawned from the template at
    // the address on the layer's canvas; null (the reason logged, a cancellation not) when
    // none can be made. Never fails.
    template <class T>
    Engine::Tasks::Task<std::shared_ptr<T>> CreateUI(std::string address, UILayer layer,
                                                     Engine::Tasks::CancellationToken token = {}) {
        auto view = co_await CreateUI(ViewType::Of<T>(), std::move(address), layer, std::move(token));
        co_return std::dynamic_pointer_cast<T>(view);
    }

    template <class T>
    void RemoveUI(const std::shared_ptr<T>& view) {
        RemoveUI(std::static_pointer_cast<IUIComponent>(view));
    }

    virtual Engine::Tasks::Task<std::shared_ptr<IUIComponent>> CreateUI(
        ViewType type, std::string address, UILayer layer, Engine::Tasks::CancellationToken token) = 0;
    virtual void RemoveUI(const std::shared_ptr<IUIComponent>& view) = 0;
};

}  // namespace Core::Interface::UI
