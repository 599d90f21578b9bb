/*
 * Builds tooltip models and decides when two count as the same. Parameters are settled first, from
 * a provider on the target or from the caller's values; contents are then appended to one list
 * that keeps their order. ContentEquals compares both parts.
 */
#include "Core/UI/Tooltips/TooltipModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Tooltips/TooltipContentTextInjection.h"
#include "Core/UI/Tooltips/TooltipParametersProvider.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"

namespace Core::UI {

using Core::Interface::Localization::LocalizationText;

TooltipModel::TooltipModel(TooltipParameters parameters, std::string viewAddress)
    : UIModel(std::move(viewAddress)), _parameters(std::move(parameters)) {}

TooltipModel::TooltipModel(const std::shared_ptr<Engine::Scene::Transform>& target, TooltipPosition position)
    : TooltipModel(BuildParameters(target, position)) {}

TooltipParameters TooltipModel::BuildParameters(const std::shared_ptr<Engine::Scene::Transform>& target,
                                                TooltipPosition position) {
    // A provider wins over the arguments, its own target included, so the result may point at
    // another transform. A null or destroyed target skips the lookup and is passed on unchanged.
    if (Engine::Scene::IsAlive(target))
        if (auto provider = target->GetComponent<TooltipParametersProvider>()) return provider->Parameters();
    return TooltipParameters(target, position);
}

std::shared_ptr<TooltipModel> TooltipModel::CreateTextTooltip(TooltipParameters parameters,
                                                              LocalizationText text) {
    auto model = std::make_shared<TooltipModel>(std::move(parameters), TextTooltipAddress);
    model->AddContentText(std::move(text));
    return model;
}

std::shared_ptr<TooltipModel> TooltipModel::CreateTextTooltip(
    const std::shared_ptr<Engine::Scene::Transform>& target, LocalizationText text,
    TooltipPosition position) {
    return CreateTextTooltip(BuildParameters(target, position), std::move(text));
}

TooltipModel& TooltipModel::AddContentText(LocalizationText text) {
    // Counted before the push and across every kind of content: after one AddContent, the first
    // text gets "text_1" and order 1, not "text_0".
    const int index = static_cast<int>(_injections.size());
    _injections.push_back(std::make_shared<TooltipContentTextInjection>(
        std::move(text), fmt::format("text_{0}", index), index));
    return *this;
}

TooltipModel& TooltipModel::AddContent(std::shared_ptr<Core::Interface::UI::IUIModuleInjection> injection) {
    // Null is dropped here, so ContentEquals can dereference each entry.
    if (injection) _injections.push_back(std::move(injection));
    return *this;
}

bool TooltipModel::ContentEquals(const TooltipModel& other) const {
    if (&other == this) return true;
    // Parameters match on target and position alone: a different timeout or size limit does not
    // make it another tooltip.
    if (!(other._parameters == _parameters) || other._injections.size() != _injections.size()) return false;
    return std::all_of(_injections.begin(), _injections.end(), [&](const auto& mine) {
        return std::any_of(other._injections.begin(), other._injections.end(),
                           [&](const auto& theirs) { return UIModuleInjection::AreEqual(*mine, *theirs); });
    });
}

}  // namespace Core::UI
