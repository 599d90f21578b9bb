/*
 * Wraps a window model as an action for the queue. When its turn comes, Display hands the model to
 * ShowInstant rather than Show, which would only queue it again.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Core/UI/Base/UIDisplayAction.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Container/Injector.h"

namespace Core::UI {

// Shows a window once the action queue reaches it (under "WindowRuntimeDisplay") and lasts
// until the window has hidden (see UIDisplayAction).
template <class T>
class WindowDisplayAction final : public UIDisplayAction {
    static_assert(std::is_base_of_v<WindowModel, T>, "a window action shows a window model");

public:
    // The base is initialised first, so it is given the pointer before the move; moving it there
    // could leave _model null.
    explicit WindowDisplayAction(std::shared_ptr<T> model, std::shared_ptr<WindowManager> manager = nullptr)
        : UIDisplayAction(model), _model(std::move(model)), _manager(std::move(manager)) {}

    void Inject(Engine::Container::Injector& injector) override {
        // A manager passed to the constructor takes precedence over the injector's.
        if (!_manager) _manager = injector.TryGet<WindowManager>();
    }

    const std::shared_ptr<T>& Model() const { return _model; }

protected:
    bool Display() override {
        auto shower = _manager;
        // Returning false reports that nothing was shown.
        if (!shower) return false;
        shower->ShowInstant(_model);
        return true;
    }
    const char* MissingController() const override { return "WindowDisplayAction: no WindowManager"; }

private:
    std::shared_ptr<T> _model;
    std::shared_ptr<WindowManager> _manager;
};

}  // namespace Core::UI
