#pragma once

#include <memory>

#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Tooltips/TooltipContentButtonInjection.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Core::UI {

class ClickHandler;

// A button of a tooltip's bubble: its label takes the injection's text, and a tap runs the
// injection's callback. A reused module forgets the previous injection's action.
class TooltipContentButton final : public UIModule<TooltipContentButtonInjection> {
public:
    void SetViews(const std::shared_ptr<Core::Localization::LocalizationModule>& label,
                  const std::shared_ptr<ClickHandler>& clickHandler) {
        _label = label;
        _clickHandler = clickHandler;
    }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    // In the module's own tree.
    std::weak_ptr<Core::Localization::LocalizationModule> _label;
    std::weak_ptr<ClickHandler> _clickHandler;
};

}  // namespace Core::UI
