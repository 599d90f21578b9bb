#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "Core/UI/Base/UIDisplayAction.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/Notices/NoticeModel.h"
#include "Engine/Container/Injector.h"

namespace Core::UI {

// Shows a notice once the action queue reaches it (under "NoticeRuntimeDisplay") and lasts
// until the notice has hidden (see UIDisplayAction); a notice dropped because another one is
// current ends it too.
template <class T>
class NoticeDisplayAction final : public UIDisplayAction {
    static_assert(std::is_base_of_v<NoticeModel, T>, "a notice action shows a notice model");

public:
    explicit NoticeDisplayAction(std::shared_ptr<T> model)
        : UIDisplayAction(model), _model(std::move(model)) {}

    // A later injection through a container without the controller keeps the one it has.
    void Inject(Engine::Container::Injector& injector) override {
        if (auto controller = injector.TryGet<NoticeController>()) _controller = std::move(controller);
    }

    const std::shared_ptr<T>& Model() const { return _model; }

protected:
    bool Display() override {
        auto shower = _controller;
        if (!shower) return false;
        shower->Show(_model);
        return true;
    }
    const char* MissingController() const override { return "NoticeDisplayAction: no NoticeController"; }

private:
    std::shared_ptr<T> _model;
    std::shared_ptr<NoticeController> _controller;
};

}  // namespace Core::UI
