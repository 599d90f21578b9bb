/*
 * Shows the pass's progress as a badge number and a fill bar, and replays progress gained since
 * the widget last showed it. Initialization draws the stored visual score, not the current one,
 * which gives the later animation its starting point. When the transition event arrives, the
 * animation compares the stored score with the model's, stores the new one and fills the bar level
 * by level. The unlock check is shared by the initial state, activation, taps and the animation,
 * so they agree on when the pass is open. Views and the model are held weakly and locked at each
 * use, so a missing one turns the step into a no-op or a default value.
 */
#include "Game/Battlepass/UI/BattlepassWidget.h"

#include "Core/Events/HandlerTable.h"
#include "Core/Interface/GameState/TransitionEvent.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Tooltips/TooltipController.h"
#include "Core/UI/Tooltips/TooltipModel.h"
#include "Core/UI/Tooltips/TooltipParameters.h"
#include "Core/UI/Windows/UITutorialLocker.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Game/Battlepass/BattlepassEvent.h"
#include "Game/Interface/Progression/IProgressionManager.h"

namespace Game::Battlepass {

namespace {

// Progress within a level as a fill from its points: 30 of a span of 120 gives 0.25. A span of
// zero or less yields a full bar and avoids dividing by zero.
float Fraction(const BattlepassProgress& position) {
    return position.Span > 0 ? static_cast<float>(position.Progress) / static_cast<float>(position.Span)
                             : 1.f;
}

}  // namespace

void BattlepassWidget::DeclareHandlers(Core::Events::HandlerTable<BattlepassWidget>& table) {
    table.On(Core::Interface::GameState::TransitionEvent::HIDE_COMPLETION, &BattlepassWidget::OnTransitionEnd)
        .On(BattlepassEvent::ACTIVATED, &BattlepassWidget::OnActivated);
}

// Each service is optional and may stay null, so its users test the pointer first.
void BattlepassWidget::Inject(Engine::Container::Injector& injector) {
    _tooltips = injector.TryGet<Core::UI::TooltipController>();
    _progression = injector.TryGet<Game::Interface::Progression::IProgressionManager>();
    _locker = injector.TryGet<Core::UI::UITutorialLocker>();
}

void BattlepassWidget::SetViews(const Views& views) {
    _fill = views.fill;
    _level = views.level;
    _states = views.states;
    _levelKey = views.levelKey;
    _levelsKey = views.levelsKey;
}

// Being alive is not enough to receive events: the handlers need the injected model, so the
// listener stays inactive until it is there.
bool BattlepassWidget::IsListenerActive() const {
    return Engine::Scene::IsAlive(this) && Injection() != nullptr;
}

bool BattlepassWidget::IsListenerKilled() const {
    return !Engine::Scene::IsAlive(this);
}

std::shared_ptr<BattlepassGlobalModel> BattlepassWidget::Model() const {
    return Injection() ? Injection()->Model().lock() : nullptr;
}

std::string BattlepassWidget::State() const {
    auto states = _states.lock();
    return states ? states->State() : std::string();
}

std::string BattlepassWidget::Badge() const {
    auto level = _level.lock();
    return level ? level->GetText() : std::string();
}

float BattlepassWidget::Fill() const {
    auto fill = _fill.lock();
    return fill ? fill->FillAmount() : 0.f;
}

bool BattlepassWidget::IsUnlocked() const {
    auto model = Model();
    if (!model || !model->Record()->IsActivated()) return false;
    const auto config = model->GlobalConfig();
    const auto* visual = config ? config->GlobalVisual() : nullptr;
    // Without a visual or a progression manager there is no level to compare, so an activated pass
    // counts as unlocked.
    return !visual || !_progression || _progression->GlobalLevelID() >= visual->LevelsToUnlock();
}

void BattlepassWidget::SetFill(float value) {
    if (auto fill = _fill.lock()) fill->SetFillAmount(value);
}

void BattlepassWidget::Show(int score) {
    auto model = Model();
    if (!model) return;
    if (auto level = _level.lock()) level->SetText(std::to_string(model->ShownLevel(score)));
    SetFill(Fraction(model->PositionOf(score)));
}

Engine::Tasks::Task<> BattlepassWidget::OnInitialize(Engine::Tasks::CancellationToken) {
    auto model = Model();
    if (!model) co_return;
    if (auto states = _states.lock()) states->SetState(IsUnlocked() ? ACTIVE_STATE : LOCKED_STATE);
    // What the widget last showed; the animation brings it up to date.
    Show(model->Data()->WidgetVisualScore());
}

void BattlepassWidget::OnActivated() {
    // Activation alone does not open the widget: if the global level is still too low, the state
    // stays as it was.
    if (auto states = _states.lock(); states && IsUnlocked()) states->SetState(ACTIVE_STATE);
}

Core::Interface::Localization::LocalizationText BattlepassWidget::LockedHint() const {
    auto model = Model();
    const auto config = model ? model->GlobalConfig() : nullptr;
    const auto* visual = config ? config->GlobalVisual() : nullptr;
    const int level = _progression ? _progression->GlobalLevelID() : 0;
    // With 12 levels required and the player at 10, this is 2 and picks the plural text; at 11 it
    // is 1 and picks the singular.
    const int missing = (visual ? visual->LevelsToUnlock() : 0) - level;
    return Core::Interface::Localization::LocalizationText(
        missing >= 2 ? _levelsKey : _levelKey,
        std::vector<Core::Interface::Localization::LocalizationParameter>{missing});
}

void BattlepassWidget::OnClick() {
    // Checked before anything else, so a tutorial lock blocks both the main screen and the hint.
    if (_locker && _locker->Check()) return;
    auto model = Model();
    if (!model) return;
    if (IsUnlocked()) {
        model->Show("widget");
        return;
    }
    if (!_tooltips) return;
    Core::UI::TooltipParameters parameters(GetTransform(), Core::UI::TooltipPosition::Left, 1200, 0, 3.f);
    _tooltips->Show(Core::UI::TooltipModel::CreateTextTooltip(std::move(parameters), LockedHint()));
}

Engine::Tasks::Task<> BattlepassWidget::TweenFill(float to) {
    // Holds the widget for as long as the coroutine is suspended, so its members remain valid
    // after each await.
    auto self = SharedFromThis<BattlepassWidget>();
    auto fill = self->_fill.lock();
    if (!fill) co_return;
    // The tween's setter captures this weak reference, so the tween itself does not own the image.
    const std::weak_ptr<Engine::UI::Image> weak = fill;
    const float from = fill->FillAmount();
    auto tween = Engine::Tween::Tweens::To([from] { return from; },
                                           [weak](float value) {
                                               if (auto held = weak.lock()) held->SetFillAmount(value);
                                           },
                                           to, FillSeconds);
    // Tied to the widget's destruction, so the wait does not outlast it.
    co_await tween->AwaitCompletion(self->DestroyCancellationToken());
}

Engine::Tasks::Task<> BattlepassWidget::Animate() {
    auto self = SharedFromThis<BattlepassWidget>();
    auto model = self->Model();
    // Leaving here while locked keeps the stored score untouched, so the gain can still play once
    // the pass is unlocked.
    if (!model || !self->IsUnlocked()) co_return;
    const int last = model->Data()->WidgetVisualScore();
    const int current = model->GetScore();
    if (last == current) co_return;
    // Stored before it plays, so that it plays once.
    model->Data()->SetWidgetVisualScore(current);
    const auto from = model->PositionOf(last);
    const auto to = model->PositionOf(current);
    self->Show(last);
    const int levelsCount = static_cast<int>(model->Levels().size());
    // Going from level 2 to 4 runs twice, each pass filling the bar, pausing and emptying it; a
    // gain within one level skips the loop.
    for (int level = from.Level; level < to.Level; ++level) {
        co_await self->TweenFill(1.f);
        co_await Engine::Tasks::Delay(LevelPause, self->DestroyCancellationToken());
        self->SetFill(0.f);
        if (auto text = self->_level.lock()) text->SetText(std::to_string(std::min(level + 3, levelsCount)));
    }
    // The last stretch stops at the current points, or at a full bar when the level has no span.
    co_await self->TweenFill(Fraction(to));
}

}  // namespace Game::Battlepass
