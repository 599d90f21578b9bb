/*
 * Fills a popup row once from the goal's target, not from its current progress. The texts are set
 * first and the bar is awaited last, so initialisation ends when the bar's update does.
 */
#include "Game/Quillon/UI/Hud/GoalFillItemView.h"

#include <fmt/format.h>

#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Lists/ProgressBar.h"
#include "Engine/UI/Text.h"
#include "Game/Quillon/Goals/FillGoalController.h"
#include "Game/Quillon/Goals/GoalDescription.h"

namespace Game::Quillon {

Engine::Tasks::Task<> GoalFillItemView::OnInitialize(Engine::Tasks::CancellationToken token) {
    // Holds the view across the await below, while the bar's update may still be running.
    auto self = SharedFromThis<GoalFillItemView>();
    auto fill = std::dynamic_pointer_cast<FillGoalController>(self->Model());
    // A model that is not a fill goal counts as a target of 0.
    const float target = fill ? fill->Target() : 0.f;
    if (auto description = self->_description.lock(); Engine::Scene::IsAlive(description))
        GoalDescription::Show(*description, self->Model().get());
    if (auto amount = self->_amount.lock(); Engine::Scene::IsAlive(amount))
        amount->SetText(fmt::format("{0}%", target * 100.f));
    if (auto bar = self->_progressBar.lock(); Engine::Scene::IsAlive(bar))
        co_await bar->UpdateValue(target, true, {}, token);
}

}  // namespace Game::Quillon
