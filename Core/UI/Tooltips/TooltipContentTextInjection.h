/*
 * Carries a localized text next to the key, root, id and order that go to the base class; the text
 * is set at construction and read by const reference.
 */
#pragma once

#include <string>
#include <utility>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Injection/UIModuleInjection.h"

namespace Core::UI {

// One line of localized text in a tooltip's bubble.
class TooltipContentTextInjection final : public UIModuleInjection {
public:
    static constexpr const char* DefaultKey = "Tooltips/Content/TooltipContentText";
    static constexpr const char* Root = "root";

    // The caller chooses the instance id, so several lines can share one key and root and still be
    // told apart.
    TooltipContentTextInjection(Core::Interface::Localization::LocalizationText text, std::string instanceID,
                                int order, Core::Common::AssetKey key = std::string(DefaultKey))
        : UIModuleInjection(std::move(key), Root, std::move(instanceID), order), _text(std::move(text)) {}

    const Core::Interface::Localization::LocalizationText& Text() const { return _text; }

private:
    Core::Interface::Localization::LocalizationText _text;
};

}  // namespace Core::UI
