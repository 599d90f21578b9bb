#pragma once

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Events/ContainerContext.h"
#include "Core/Events/TypeNames.h"
#include "Core/Interface/GameState/IGameStateContainer.h"
#include "Core/Interface/UI/IUILifecycle.h"
#include "Core/Interface/UI/IUIManager.h"
#include "Core/UI/Base/UIComponent.h"
#include "Core/UI/Base/UIModel.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Core::UI {

// Base of the services that show models of one family. Show hands back the model's phases at
// once; in the background the controller asks the UI manager for a UIComponent<T> from the
// model's address and layer, binds and shows it, and observes the phases, calling one hook
// per phase. When the observation ends (hide completed, or a phase failed or was cancelled)
// it calls ObserveCompletion, forgets the pair and gives the view back to the pool. A model
// that gets no view is destroyed, so its phases end cancelled. Main thread only.
template <class TModel>
class UIController : public Core::Interface::GameState::IGameStateContainer,
                     public Engine::Container::IInjectable,
                     public std::enable_shared_from_this<UIController<TModel>> {
    static_assert(std::is_base_of_v<UIModel, TModel>, "a controller shows UI models");

public:
    using ModelPtr = std::shared_ptr<TModel>;
    using ViewPtr = std::shared_ptr<Core::Interface::UI::IUIComponent>;
    using ViewType = Core::Interface::UI::IUIManager::ViewType;

    void Inject(Engine::Container::Injector& injector) override {
        _uiManager = injector.Get<Core::Interface::UI::IUIManager>();
    }

    void Clear() override { _components.clear(); }

    template <class T = TModel>
    std::shared_ptr<Core::Interface::UI::IUILifecycle> Show(std::shared_ptr<T> model) {
        static_assert(std::is_base_of_v<TModel, T>, "a model of the controller's family");
        if (!model) return nullptr;
        Core::Events::ContainerContext::Instance().Inject(model);
        ShowInternal(model, ViewType::Of<UIComponent<T>>()).Forget();
        return model;
    }

    void Hide(const ModelPtr& model) {
        auto found = std::find_if(_components.begin(), _components.end(),
                                  [&](const Pair& pair) { return pair.first == model; });
        if (found == _components.end()) return;
        auto view = found->second;
        view->Hide().Forget();
    }

    // Hides the most recently added view whose exact class is V.
    template <class V>
    void Hide() {
        for (auto it = _components.rbegin(); it != _components.rend(); ++it) {
            if (it->second && typeid(*it->second) == typeid(V)) {
                auto view = it->second;
                view->Hide().Forget();
                return;
            }
        }
    }

    bool IsShowInitiated(std::string_view className) const {
        return Passed(className, &Core::Interface::UI::IUILifecycle::ShowInitiation);
    }
    bool IsShowCompleted(std::string_view className) const {
        return Passed(className, &Core::Interface::UI::IUILifecycle::ShowCompletion);
    }
    bool IsHideInitiated(std::string_view className) const {
        return Passed(className, &Core::Interface::UI::IUILifecycle::HideInitiation);
    }
    bool IsHideCompleted(std::string_view className) const {
        return Passed(className, &Core::Interface::UI::IUILifecycle::HideCompletion);
    }

    const std::shared_ptr<Core::Interface::UI::IUIManager>& Manager() const { return _uiManager; }

protected:
    using Pair = std::pair<ModelPtr, ViewPtr>;

    // The showing itself; subclasses wrap it. viewType is UIComponent<T> for the model's type.
    virtual Engine::Tasks::Task<> ShowInternal(ModelPtr model, ViewType viewType) {
        auto self = this->shared_from_this();
        auto manager = _uiManager;
        ViewPtr view;
        if (manager)
            view = co_await manager->CreateUI(viewType, model->ViewAddress(), model->Layer(),
                                              model->CancellationToken());
        auto bound = std::dynamic_pointer_cast<UIModelView>(view);
        if (!Engine::Scene::IsAlive(bound)) {
            model->Destroy();
            co_return;
        }
        self->Observe(model, view).Forget();
        co_await bound->Initialize(model);
        co_await bound->Show();
    }

    virtual void ObserveInitiation(const ModelPtr&, const ViewPtr&) {}
    virtual void ObserveCompletion(const ModelPtr&, const ViewPtr&) {}
    virtual void ShowInitiation(const ModelPtr&, const ViewPtr&) {}
    virtual void ShowCompletion(const ModelPtr&, const ViewPtr&) {}
    virtual void HideInitiation(const ModelPtr&, const ViewPtr&) {}
    virtual void HideCompletion(const ModelPtr&, const ViewPtr&) {}

    const std::vector<Pair>& Components() const { return _components; }

private:
    Engine::Tasks::Task<> Observe(ModelPtr model, ViewPtr view) {
        auto self = this->shared_from_this();
        _components.emplace_back(model, view);
        std::exception_ptr failure;
        try {
            self->ObserveInitiation(model, view);
            co_await model->ShowInitiation();
            self->ShowInitiation(model, view);
            co_await model->ShowCompletion();
            self->ShowCompletion(model, view);
            co_await model->HideInitiation();
            self->HideInitiation(model, view);
            co_await model->HideCompletion();
            self->HideCompletion(model, view);
        } catch (...) {
            failure = std::current_exception();
        }
        self->ObserveCompletion(model, view);
        auto& pairs = self->_components;
        auto found =
            std::find_if(pairs.begin(), pairs.end(), [&](const Pair& pair) { return pair.first == model; });
        if (found != pairs.end()) pairs.erase(found);
        if (auto manager = self->_uiManager) manager->RemoveUI(view);
        if (failure) std::rethrow_exception(failure);
    }

    bool Passed(std::string_view className,
                Engine::Tasks::Task<> (Core::Interface::UI::IUILifecycle::*phase)() const) const {
        for (auto& [model, view] : _components) {
            if (!view || Core::Events::SimpleTypeName(typeid(*view)) != className) continue;
            if (((*model).*phase)().IsCompletedSuccessfully()) return true;
        }
        return false;
    }

    std::shared_ptr<Core::Interface::UI::IUIManager> _uiManager;
    std::vector<Pair> _components;
};

}  // namespace Core::UI
