/*
 * Keeps the level clock on the HUD current by working out the time left from the level data and
 * the context's elapsed time, then writing it as text. Injection supplies the context and the tick
 * source, and enabling or disabling the component connects or drops the tick. The flag _isWarning
 * is shared: the update sets it when it raises the warning, and the revive handler clears it so
 * that the warning can come again.
 */
#include "Game/Quillon/UI/Hud/LevelTimerView.h"

#include <algorithm>
#include <cmath>

#include "Core/Common/Time/Time.h"
#include "Core/UI/Notices/NoticeController.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Container/Injector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Quillon/IQuillonTimeManager.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/UI/Notices/CoreTextNoticeModel.h"

namespace Game::Quillon {

int LevelTimerView::WARNING() {
    static const int hash = Engine::Animation::Animator::StringToHash("Warning");
    return hash;
}

int LevelTimerView::NORMAL() {
    static const int hash = Engine::Animation::Animator::StringToHash("Normal");
    return hash;
}

void LevelTimerView::DeclareHandlers(Core::Events::HandlerTable<LevelTimerView>& t) {
    t.On(CoreGameplayEvent::REVIVE, &LevelTimerView::OnRevive);
}

// The first enable may come before injection, when there is no clock to connect to, so this
// subscribes by itself; _injected lets later enables do the same.
void LevelTimerView::Inject(Engine::Container::Injector& injector) {
    _context = injector.TryGet<QuillonGameContext>();
    _timeManager = injector.TryGet<Game::Interface::Quillon::IQuillonTimeManager>();
    _noticeController = injector.TryGet<Core::UI::NoticeController>();
    _injected = true;
    Subscribe();
}

void LevelTimerView::SetViews(const Views& views) {
    _timeLeft = views.timeLeft;
    _stateViewContainer = views.stateViewContainer;
    _animator = views.animator;
    _root = views.root;
}

void LevelTimerView::OnEnable() {
    if (_injected) Subscribe();
}

void LevelTimerView::OnDisable() {
    Unsubscribe();
}

void LevelTimerView::OnDestroy() {
    Unsubscribe();
    _timeManager.reset();
}

void LevelTimerView::Subscribe() {
    // One subscription at most: enabling an injected view again only repeats the update.
    if (_timeManager && !_tick.Connected()) {
        // The handler holds the view weakly, so the connection never keeps the view alive.
        std::weak_ptr<LevelTimerView> weak = SharedFromThis<LevelTimerView>();
        _tick = _timeManager->OnGameTick().Connect([weak](float delta) {
            auto view = weak.lock();
            if (view && Engine::Scene::IsAlive(view)) view->UpdateTimer(delta);
        });
    }
    // The tick length is ignored by the update, so 0 just paints the present time without waiting
    // for a tick.
    UpdateTimer(0.f);
    UpdateVisibility();
}

void LevelTimerView::Unsubscribe() {
    _tick.Disconnect();
}

// Gives 0 without a context or level data, which callers treat like a level without a limit.
int LevelTimerView::LevelTime() const {
    const auto level = _context ? _context->GetLevelData() : nullptr;
    return level ? level->LevelTime : 0;
}

void LevelTimerView::UpdateVisibility() {
    // A view whose root is its own object would never be enabled again once hidden.
    if (auto root = _root.lock(); Engine::Scene::IsAlive(root)) root->SetActive(LevelTime() > 0);
}

void LevelTimerView::UpdateTimer(float) {
    const int levelTime = LevelTime();
    if (levelTime <= 0 || !_context) return;
    // Computed afresh from the elapsed time instead of summed from ticks, so missed ticks cause no
    // drift. The clamp keeps a 60 s level at 0 after 63.5 s.
    const float remaining = std::max(0.f, static_cast<float>(levelTime) - _context->TimePassed());
    if (auto text = _timeLeft.lock(); Engine::Scene::IsAlive(text))
        text->SetText(Core::Common::Time::Format(static_cast<std::int64_t>(std::trunc(remaining)),
                                                 Core::Common::TimeFormat::timer_mm_ss, ":"));
    // The text drops the fraction, so the threshold has 0.99 added to match it: 10.9 s reads as 10
    // and warns, 11.2 s reads as 11 and returns here.
    if (remaining > TIME_TO_HIGHLIGHT + 0.99f || _isWarning) return;
    _isWarning = true;
    if (auto animator = _animator.lock(); Engine::Scene::IsAlive(animator)) animator->SetTrigger(WARNING());
    if (auto states = _stateViewContainer.lock(); Engine::Scene::IsAlive(states)) states->SetState("Warning");
    if (_noticeController) {
        _noticeController->Show(
            std::make_shared<CoreTextNoticeModel>(Core::Interface::Localization::LocalizationText(
                FinishKey, {Core::Interface::Localization::LocalizationParameter(TIME_TO_HIGHLIGHT)})));
    }
}

// With the flag cleared, the next tick warns again if the time left is still under the threshold.
void LevelTimerView::OnRevive() {
    _isWarning = false;
    if (auto animator = _animator.lock(); Engine::Scene::IsAlive(animator)) animator->SetTrigger(NORMAL());
    if (auto states = _stateViewContainer.lock(); Engine::Scene::IsAlive(states)) states->SetState("Normal");
}

}  // namespace Game::Quillon
