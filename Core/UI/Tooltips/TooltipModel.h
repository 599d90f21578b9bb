#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/Interface/UI/IUIModuleInjection.h"
#include "Core/UI/Base/UIModel.h"
#include "Core/UI/Tooltips/TooltipParameters.h"

namespace Core::UI {

// One tooltip: its parameters and the content modules of its bubble, in the order added.
class TooltipModel : public UIModel {
public:
    static constexpr const char* TooltipAddress = "Tooltips/Tooltip";
    static constexpr const char* TextTooltipAddress = "Tooltips/TextTooltip";

    explicit TooltipModel(TooltipParameters parameters, std::string viewAddress = TooltipAddress);
    TooltipModel(const std::shared_ptr<Engine::Scene::Transform>& target, TooltipPosition position);

    // The target's provider's parameters when it carries one (the position is then ignored).
    static TooltipParameters BuildParameters(const std::shared_ptr<Engine::Scene::Transform>& target,
                                             TooltipPosition position);
    static std::shared_ptr<TooltipModel> CreateTextTooltip(
        TooltipParameters parameters, Core::Interface::Localization::LocalizationText text);
    static std::shared_ptr<TooltipModel> CreateTextTooltip(
        const std::shared_ptr<Engine::Scene::Transform>& target,
        Core::Interface::Localization::LocalizationText text,
        TooltipPosition position = TooltipParameters::DEFAULT_RELATIVE_POSITION);

    const TooltipParameters& Parameters() const { return _parameters; }
    const std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>>& Injections() const {
        return _injections;
    }

    // A text line with the instance id "text_{n}" and the order n, n the contents so far.
    TooltipModel& AddContentText(Core::Interface::Localization::LocalizationText text);
    TooltipModel& AddContent(std::shared_ptr<Core::Interface::UI::IUIModuleInjection> injection);
    TooltipModel& SetLayer(Core::Interface::UI::UILayer layer) {
        UIModel::SetLayer(layer);
        return *this;
    }

    // The same tooltip: equal parameters and the same contents in any order.
    bool ContentEquals(const TooltipModel& other) const;

    // Run when the player taps inside the bubble, and once the tooltip has hidden.
    std::function<void()> ClickCallback;
    std::function<void()> CloseCallback;

private:
    TooltipParameters _parameters;
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> _injections;
};

}  // namespace Core::UI
