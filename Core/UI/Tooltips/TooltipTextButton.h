#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/Tooltips/TooltipParametersProvider.h"
#include "Engine/Container/IInjectable.h"

namespace Core::UI {

class TooltipController;

// On a button: a tap shows a text tooltip of the button's parameters and text (a localization
// key); a second tap on the open one closes it.
class TooltipTextButton : public TooltipParametersProvider, public Engine::Container::IInjectable {
public:
    void Inject(Engine::Container::Injector& injector) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    void ShowTooltip();

protected:
    void Awake() override;

private:
    std::shared_ptr<TooltipController> _controller;
    std::string _text;
};

}  // namespace Core::UI
