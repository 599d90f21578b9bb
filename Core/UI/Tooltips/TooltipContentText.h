#pragma once

#include <memory>

#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Tooltips/TooltipContentTextInjection.h"

namespace Core::Localization {
class LocalizationModule;
}

namespace Core::UI {

// A text line of a tooltip's bubble: its label takes the injection's key and parameters.
class TooltipContentText final : public UIModule<TooltipContentTextInjection> {
public:
    void SetText(const std::shared_ptr<Core::Localization::LocalizationModule>& text) { _text = text; }

protected:
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken token) override;

private:
    // In the module's own tree.
    std::weak_ptr<Core::Localization::LocalizationModule> _text;
};

}  // namespace Core::UI
