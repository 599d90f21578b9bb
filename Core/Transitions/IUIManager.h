#pragma once

#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

#include "Core/Transitions/UIComponent.h"
#include "Core/Transitions/UILayer.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Transitions {

// The part of the UI manager that the transitions use: views made from templates, and the
// registry of single-instance views.
class IUIManager {
public:
    virtual ~IUIManager() = default;

    // The registered single instance of T when there is one, else a new view from the
    // template; none (logged) when the template cannot be made, none on cancellation.
    template <class T>
    Engine::Tasks::Task<std::shared_ptr<T>> CreateUI(std::string address, UILayer layer,
                                                     Engine::Tasks::CancellationToken token = {}) {
        auto view = co_await CreateUI(typeid(T), std::move(address), layer, std::move(token));
        co_return std::dynamic_pointer_cast<T>(view);
    }

    virtual Engine::Tasks::Task<std::shared_ptr<UIComponent>> CreateUI(
        const std::type_info& type, std::string address, UILayer layer,
        Engine::Tasks::CancellationToken token) = 0;
    // Records a single-instance view under its runtime class; a second one of the class is
    // refused with "[UI Manager] singleton instance of {0} already exists!". Other views
    // are ignored.
    virtual void Register(const std::shared_ptr<UIComponent>& view) = 0;
    virtual void Unregister(const std::shared_ptr<UIComponent>& view) = 0;
};

}  // namespace Core::Transitions
