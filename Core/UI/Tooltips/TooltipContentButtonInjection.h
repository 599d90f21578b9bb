#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Injection/UIModuleInjection.h"

namespace Core::UI {

// A button in a tooltip's bubble: its label and what a tap on it runs (nothing when empty).
// Two injections are the same content by key, root, id and order; the callback is not compared.
class TooltipContentButtonInjection final : public UIModuleInjection {
public:
    static constexpr const char* DefaultKey = "Tooltips/Content/TooltipContentButton";
    static constexpr const char* Root = "root";
    static constexpr const char* ButtonID = "button";

    TooltipContentButtonInjection(Core::Interface::Localization::LocalizationText text,
                                  std::function<void()> callback, int order,
                                  Core::Common::AssetKey key = std::string(DefaultKey))
        : UIModuleInjection(std::move(key), Root, ButtonID, order),
          _text(std::move(text)),
          _callback(std::move(callback)) {}

    const Core::Interface::Localization::LocalizationText& Text() const { return _text; }
    const std::function<void()>& Callback() const { return _callback; }

private:
    Core::Interface::Localization::LocalizationText _text;
    std::function<void()> _callback;
};

}  // namespace Core::UI
