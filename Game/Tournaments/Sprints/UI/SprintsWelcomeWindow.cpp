/*
 * Fills the sprint's introduction from the sprint in the window's model and answers its two
 * buttons. The scene parts given to SetViews are held weakly, so each use locks them and skips
 * what is gone; the tooltip controller from Inject may be null. ShowInitiation writes the duration
 * and the target score, the start button marks the model and hides the window, and the info button
 * gathers the rewards of three places into one tooltip.
 */
#include "Game/Tournaments/Sprints/UI/SprintsWelcomeWindow.h"

#include <climits>

#include "Core/Common/Collections/ListScope.h"
#include "Core/Common/Time/Time.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/Reward.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/UI/Text.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Tournaments/Sprints/SprintsModel.h"
#include "Game/Tournaments/Sprints/UI/SprintsRewardViews.h"

namespace Game::Tournaments::Sprints {

void SprintsWelcomeWindow::SetViews(const Views& views) {
    _duration = views.duration;
    _description = views.description;
    _tooltipAnchor = views.tooltipAnchor;
    _tooltip = views.tooltip;
}

void SprintsWelcomeWindow::Inject(Engine::Container::Injector& injector) {
    Window::Inject(injector);
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
}

Engine::Tasks::Task<> SprintsWelcomeWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<SprintsWelcomeWindow>();
    // The base initiation runs to its end before the texts are touched. self keeps the window
    // alive across that wait, and the model is read only afterwards.
    co_await self->Window::ShowInitiation(token);
    auto model = self->Model();
    auto sprint = model ? model->SprintModel : nullptr;
    if (!sprint) co_return;
    if (auto duration = self->_duration.lock())
        duration->SetText(
            Core::Common::Time::Format(sprint->Duration(), Core::Common::TimeFormat::d_h_m_s_short, " "));
    if (auto description = self->_description.lock())
        description->UpdateParameters({sprint->Balance().MaxScore()});
}

void SprintsWelcomeWindow::OnStartClick() {
    auto model = Model();
    if (!model) return;
    // Set before Hide starts, so code that reads the model as the window closes already finds the
    // click recorded.
    model->StartClicked = true;
    Hide().Forget();
}

void SprintsWelcomeWindow::OnInfoClick() {
    OnInfoClickAsync().Forget();
}

Engine::Tasks::Task<bool> SprintsWelcomeWindow::OnInfoClickAsync() {
    auto self = SharedFromThis<SprintsWelcomeWindow>();
    auto model = self->Model();
    auto sprint = model ? model->SprintModel : nullptr;
    auto anchor = self->_tooltipAnchor.lock();
    if (!sprint || !anchor || !self->_tooltips) co_return false;
    // Lent lists go back to their pool when the scopes end, however this ends.
    auto first = Core::Common::ListScope<Core::Interface::Items::PackPtr>::Create();
    auto second = Core::Common::ListScope<Core::Interface::Items::PackPtr>::Create();
    auto third = Core::Common::ListScope<Core::Interface::Items::PackPtr>::Create();
    // Places count from 1 and the array from 0: place 3 fills lists[2], the third list.
    PackList* lists[] = {first.Get(), second.Get(), third.Get()};
    for (int place = 1; place <= 3; ++place) {
        // A place without an entry and an entry without a reward end alike: one missing place
        // cancels the whole tooltip, even when earlier lists are filled.
        const auto found = sprint->GetReward(sprint->Board(), place);
        const auto reward = found ? found->Reward() : nullptr;
        if (!reward) {
            Engine::Log::Error("[Sprints] " + sprint->Campaign() + " - no reward for place " +
                               std::to_string(place) + "!");
            co_return false;
        }
        AddPacks(*reward, *lists[place - 1]);
    }
    auto tooltip = std::make_shared<Core::UI::TooltipModel>(
        Core::UI::TooltipModel::BuildParameters(anchor, Core::UI::TooltipPosition::Below),
        Core::UI::TooltipModel::TextTooltipAddress);
    tooltip->AddContent(std::make_shared<SprintsWelcomeTooltipContentInjection>(
        *first, *second, *third, self->_tooltip, TooltipInstance, INT_MAX));
    auto shown = self->_tooltips->Show(tooltip);
    // Waiting here keeps the coroutine's frame, and with it the three lent lists, until
    // ShowCompletion ends.
    if (shown) co_await shown->ShowCompletion();
    co_return true;
}

}  // namespace Game::Tournaments::Sprints
