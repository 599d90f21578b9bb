#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Core/UI/Windows/AbstractAlertWindowModel.h"
#include "Core/UI/Windows/AlertBehaviour.h"
#include "Core/UI/Windows/Window.h"

namespace Core::UI {

// Base of the alert views: each show re-applies the model's texts, button states and
// injected module. Confirm and Decline (bound to the two buttons) record their result and
// start the hide; any other way of closing leaves Result as the caller set it (Cancel).
template <class T>
class AbstractAlertWindow : public Window<T> {
    static_assert(std::is_base_of_v<AbstractAlertWindowModel, T>, "an alert shows an alert model");

public:
    void SetViews(AlertViews views) { _views = std::move(views); }
    const AlertViews& Views() const { return _views; }

    void Confirm() { Close(true); }
    void Decline() { Close(false); }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override {
        auto self = this->template SharedFromThis<AbstractAlertWindow>();
        co_await self->Window<T>::ShowInitiation(token);
        co_await AlertBehaviour::Apply(self->_views, self->Model(), token);
    }

private:
    void Close(bool confirmed) {
        auto model = this->Model();
        if (!model) return;
        model->Result = confirmed ? model->ConfirmResult : model->DeclineResult;
        this->Hide().Forget();
    }

    AlertViews _views;
};

}  // namespace Core::UI
