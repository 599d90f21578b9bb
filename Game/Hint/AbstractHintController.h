#pragma once

#include <algorithm>
#include <memory>

#include "Core/UI/Base/UIController.h"
#include "Core/UI/Base/UIModelView.h"

namespace Game::Hint {

// A controller that shows at most one hint notice at a time: a notice shown while another is
// current is destroyed (its phases end cancelled) and never shown. The next one is accepted
// once the current one's observation has ended.
template <class TModel>
class AbstractHintController : public Core::UI::UIController<TModel> {
    using Base = Core::UI::UIController<TModel>;

public:
    const std::shared_ptr<TModel>& Current() const { return _model; }

protected:
    Engine::Tasks::Task<> ShowInternal(typename Base::ModelPtr model,
                                       typename Base::ViewType viewType) override {
        if (_model) {
            model->Destroy();
            return Engine::Tasks::CompletedTask();
        }
        _model = model;
        // Models of the family come as the family's base (a tutorial hint, a swipe hint): the
        // view at the model's address is taken whatever model class it shows, and binding
        // the model refuses a view of another class.
        return ShowCurrent(std::move(model), typename Base::ViewType{viewType.type, &IsModelView});
    }

    void ObserveCompletion(const typename Base::ModelPtr& model,
                           const typename Base::ViewPtr& view) override {
        Base::ObserveCompletion(model, view);
        _model = nullptr;
    }

private:
    static bool IsModelView(const Core::Interface::UI::IUIComponent& view) {
        return dynamic_cast<const Core::UI::UIModelView*>(&view) != nullptr;
    }

    Engine::Tasks::Task<> ShowCurrent(typename Base::ModelPtr model, typename Base::ViewType viewType) {
        auto self = std::static_pointer_cast<AbstractHintController>(this->shared_from_this());
        co_await self->Base::ShowInternal(model, viewType);
        // A model that got no view is never observed: free the slot, or no hint would show again.
        const auto& pairs = self->Components();
        bool observed =
            std::any_of(pairs.begin(), pairs.end(), [&](const auto& pair) { return pair.first == model; });
        if (!observed && self->_model == model) self->_model = nullptr;
    }

    std::shared_ptr<TModel> _model;
};

}  // namespace Game::Hint
