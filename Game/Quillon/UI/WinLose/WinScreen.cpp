/*
 * Drives the win window from its reveal to the granting of rewards. ShowInitiation fills the views
 * from the model, ShowCompletion starts the animations, which a touch can cut short, and
 * HideInitiation applies the rewards. Bonuses for a full board or a watched advert first go to the
 * reward manager through Store and are granted through Apply at the hide. The flow gets its answer
 * through the model's ResultSource: true from the next button, false from a hide without it.
 * Coroutines own the window while they run but look views up weakly, since the scene may destroy
 * them during a wait.
 */
#include "Game/Quillon/UI/WinLose/WinScreen.h"
#include "Game/Quillon/Model/BackgroundType.h"

#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Interface/Haptic/IHapticManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/UI/Hud/WidgetController.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Lists/ListView.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Input/Input.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/UI/Button.h"
#include "Game/Quillon/UI/WinLose/WinLoseScreens.h"
#include "Game/Quillon/UI/WinLose/WinScreenFeatureUnlockView.h"
#include "Game/Quillon/UI/WinLose/WinScreenRewardView.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Tournaments/Leagues/LeaguesManager.h"

namespace Game::Quillon {

namespace {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;
using Core::Interface::Advert::IAdvertPlacement;

// A lock alone could return an object the scene has already destroyed while something still owns
// it, so both tests are made here and callers need just a null check.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto view = weak.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

// The listener holds the window weakly: the button does not keep it alive, and a click after its
// destruction does nothing.
template <class Method>
void Listen(const std::shared_ptr<Engine::UI::Button>& button, const std::weak_ptr<WinScreen>& weak,
            Method method) {
    if (!button) return;
    button->OnClick().AddListener([weak, method] {
        if (auto window = weak.lock(); window && Engine::Scene::IsAlive(window)) ((*window).*method)();
    });
}

}  // namespace

void WinScreen::Inject(Engine::Container::Injector& injector) {
    Window<WinScreenModel>::Inject(injector);
    _rewardManager = injector.TryGet<Core::Rewards::RewardManager>();
    _advertManager = injector.TryGet<Core::Interface::Advert::IAdvertManager>();
    _hapticManager = injector.TryGet<Core::Interface::Haptic::IHapticManager>();
    _leaguesManager = injector.TryGet<Game::Tournaments::Leagues::LeaguesManager>();
}

void WinScreen::SetViews(const Views& views) {
    _playNextButton = views.playNext;
    _adsButton = views.ads;
    _homeButton = views.home;
    _rewardsListView = views.rewards;
    _stateViewContainer = views.background;
    _featureUnlockView = views.featureUnlock;
    _adStateContainer = views.adState;
    _levelText = views.level;
    _multiplierText = views.multiplier;
    _widgetController = views.widgets;
    _goalsPanel = views.goalsPanel;
    _moduleInjector = views.modules;
}

void WinScreen::AddListeners() {
    std::weak_ptr<WinScreen> weak = SharedFromThis<WinScreen>();
    Listen(Alive(_playNextButton), weak, &WinScreen::OnNextClick);
    Listen(Alive(_adsButton), weak, &WinScreen::OnShowAdClick);
}

// Clears every listener on both buttons, including those added from elsewhere.
void WinScreen::RemoveListeners() {
    for (const auto* button : {&_playNextButton, &_adsButton})
        if (auto held = Alive(*button)) held->OnClick().RemoveAllListeners();
}

// A missing module injector, leagues manager, leagues or placeholder ends this quietly, and the
// window opens without the injected module.
Engine::Tasks::Task<> WinScreen::InjectLeagues(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<WinScreen>();
    auto injector = Alive(self->_moduleInjector);
    if (!injector || !self->_leaguesManager || !self->_leaguesManager->Leagues()) co_return;
    std::shared_ptr<Game::Tournaments::Leagues::LeaguePlaceholderInjection> placeholder;
    if (!self->_leaguesManager->TryGetPlaceholderInjection(placeholder) || !placeholder) co_return;
    // The injector logs its own failures and yields nothing for them.
    auto injected = injector->Inject(placeholder, token);
    co_await injected;
}

// The league module goes in before the base class's initiation; the advert state is settled last,
// once the reward entries have spawned.
Engine::Tasks::Task<> WinScreen::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<WinScreen>();
    co_await self->InjectLeagues(token);
    co_await self->Window::ShowInitiation(token);
    auto model = self->Model();
    if (!model) co_return;
    // Reset for each showing, so a window shown again can store the new model's full-board bonus.
    self->_fullBoardStored = false;
    if (auto widgets = Alive(self->_widgetController)) widgets->SetEnabled(true);
    if (auto feature = Alive(self->_featureUnlockView)) feature->Initialize(model->Level());
    if (auto level = Alive(self->_levelText)) level->UpdateParameters({model->Level()});
    if (auto multiplier = Alive(self->_multiplierText))
        multiplier->UpdateParameters({model->RewardsMultiplier()});
    self->AddListeners();
    if (auto home = Alive(self->_homeButton)) home->SetActive(model->MetaAvailable);
    if (auto background = Alive(self->_stateViewContainer))
        background->SetState(BackgroundTypeName(static_cast<BackgroundType>(model->BackgroundType)));
    auto rewards = self->UpdateRewards(model->Packs(), token);
    co_await rewards;
    self->UpdateAdState();
}

void WinScreen::SetAdState(const char* state) {
    if (auto container = Alive(_adStateContainer)) container->SetState(state);
}

// A multiplier of 2 that has not been applied yet is an offer; a multiplier of 0, or one already
// applied, is not.
bool WinScreen::OffersAd(const WinScreenModel& model) {
    return model.RewardsMultiplier() > 0.f && !model.RewardsMultiplied();
}

void WinScreen::UpdateAdState() {
    // Set first so that each early return below leaves the advert button as not ready; Ready is
    // reached after every check has passed.
    SetAdState(NotReady);
    auto model = Model();
    if (!model || !OffersAd(*model) || !_advertManager) return;
    std::shared_ptr<IAdvertPlacement> placement;
    if (!_advertManager->TryGetPlacement(AD_MULTIPLIER_PLACEMENT, placement) || !placement) return;
    AdvertStatus status{};
    if (!placement->IsReady(status)) return;
    placement->Display(status);
    SetAdState(Ready);
}

// The entries come by value because some callers do not await this coroutine, and it must keep its
// own copy across the wait.
Engine::Tasks::Task<> WinScreen::UpdateRewards(WinScreenModel::Entries entries,
                                               Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<WinScreen>();
    auto list = Alive(self->_rewardsListView);
    if (!list) co_return;
    auto spawn =
        list->Spawn<std::shared_ptr<Core::Rewards::RewardEntry>, WinScreenRewardView>(entries, token);
    co_await spawn;
}

Engine::Tasks::Task<> WinScreen::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<WinScreen>();
    co_await self->Window::ShowCompletion(token);
    if (self->_hapticManager) self->_hapticManager->Play(Core::Interface::Haptic::HapticType::Success);
    // The linked source lets a touch cancel the animations alone, while cancelling the window's
    // token still stops them too.
    auto animations = Engine::Tasks::CancellationTokenSource::CreateLinkedTokenSource(
        std::vector<Engine::Tasks::CancellationToken>{token});
    // Stored before PlayAnimations starts, because that coroutine copies the field to recognise
    // its own run when it ends.
    self->_animationsTokenSource = animations;
    self->PlayAnimations(animations->Token()).Forget();
    if (auto feature = Alive(self->_featureUnlockView)) {
        // Takes the window's token, not the linked one, so skipping the animations does not cut
        // the feature progress short.
        auto progress = feature->Show(token);
        co_await progress;
    }
}

void WinScreen::Update() {
    if (!_animationsTokenSource) return;
    const auto& input = Engine::Input::Input::Instance();
    if (input.TouchCount() < 1 && !input.GetMouseButton(0)) return;
    // The field is emptied before Cancel: a finger held down does not cancel again on the next
    // frame, and code resumed by Cancel no longer finds the source in place.
    auto source = std::move(_animationsTokenSource);
    _animationsTokenSource = nullptr;
    source->Cancel();
}

// Plays the goals panel first and then, for a full board, the bonus on the first reward view.
// Finishing and skipping both lead to OnFullBoardFilled, so the bonus does not depend on watching
// to the end.
Engine::Tasks::Task<> WinScreen::PlayAnimations(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<WinScreen>();
    auto model = self->Model();
    if (!model) co_return;
    std::shared_ptr<WinScreenRewardView> rewardView;
    if (auto list = Alive(self->_rewardsListView)) {
        auto views = list->ActiveInstances<WinScreenRewardView>();
        if (!views.empty()) rewardView = views.front();
    }
    const bool fullBoard = model->FullBoardFilled;
    const auto mine = self->_animationsTokenSource;
    try {
        if (self->_goalsPanelAnimation) {
            const std::string animation = fullBoard ? "WinX2" : "Win";
            auto played = self->_goalsPanelAnimation(animation, token);
            co_await played;
        }
        // The panel animation may return normally after a cancel, or there may be none; throwing
        // here sends the skip to the catch instead of on into the full-board animation.
        token.ThrowIfCancellationRequested();
        if (fullBoard) {
            if (rewardView && Engine::Scene::IsAlive(rewardView)) {
                auto animation = rewardView->AnimateFullBoard(token);
                co_await animation;
            }
            if (Engine::Scene::IsAlive(self)) self->OnFullBoardFilled();
        }
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // A skip jumps to the end state; the bonus is still stored and shown.
        if (fullBoard && Engine::Scene::IsAlive(self)) {
            self->OnFullBoardFilled();
            if (rewardView && Engine::Scene::IsAlive(rewardView)) rewardView->CompleteAnimation();
        }
    }
    // Done: a later touch has nothing to skip.
    if (Engine::Scene::IsAlive(self) && self->_animationsTokenSource == mine)
        self->_animationsTokenSource = nullptr;
}

void WinScreen::OnFullBoardFilled() {
    auto model = Model();
    if (!model) return;
    StoreFullBoardBonus(*model);
    // Uses the model's token because after a skip the animation token is already cancelled and
    // would stop the respawn.
    UpdateRewards(model->Packs(), model->CancellationToken()).Forget();
}

// Reached from the animations and from the hide, whichever comes first. The flag lets the reward
// be stored once per showing, and it is set only when there is a manager and a reward to store.
void WinScreen::StoreFullBoardBonus(WinScreenModel& model) {
    model.OnFullBoardFilled();
    if (!_fullBoardStored && _rewardManager && model.FullBoardReward()) {
        _fullBoardStored = true;
        _rewardManager->Store(model.FullBoardReward());
    }
}

void WinScreen::OnShowAdClick() {
    ShowAd().Forget();
}

Engine::Tasks::Task<> WinScreen::ShowAd() {
    auto self = SharedFromThis<WinScreen>();
    auto model = self->Model();
    if (!model || !self->_advertManager || self->_watching) co_return;
    // The offer is the model's, whatever the button looks like: a multiplier of 0 or less
    // would take the base reward back for a watched ad.
    if (!OffersAd(*model)) co_return;
    std::shared_ptr<IAdvertPlacement> placement;
    if (!self->_advertManager->TryGetPlacement(AD_MULTIPLIER_PLACEMENT, placement) || !placement ||
        !placement->IsReady())
        co_return;
    // While the advert runs, further clicks end at the check at the top, so one offer cannot start
    // two watches.
    self->_watching = true;
    AdvertResult result = AdvertResult::Unknown;
    try {
        result = co_await placement->Watch();
    } catch (...) {
        // Cleared before the exception travels on; left set, it would make every later click
        // return at once.
        self->_watching = false;
        throw;
    }
    self->_watching = false;
    // The window may have been destroyed or given another model during the advert, so the reward
    // is credited only if the model that made the offer is still the current one.
    if (result != AdvertResult::Success || !Engine::Scene::IsAlive(self) || self->Model() != model) co_return;
    model->OnAdWatched();
    if (self->_rewardManager && model->AdvtReward()) self->_rewardManager->Store(model->AdvtReward());
    self->UpdateRewards(model->Packs(), model->CancellationToken()).Forget();
    self->SetAdState(NotReady);
    // The offer is spent: a second watch would earn nothing.
    if (auto ads = Alive(self->_adsButton)) ads->OnClick().RemoveAllListeners();
    if (auto list = Alive(self->_rewardsListView))
        for (auto& view : list->ActiveInstances<WinScreenRewardView>()) view->AnimateMultiply();
    if (self->_multiplierSound.HasGuid()) QuillonAudioMediator::PlaySound(self->_multiplierSound);
}

void WinScreen::OnNextClick() {
    // The answer must be set before Hide: HideInitiation tries false on the same source, and the
    // first result stands.
    if (auto model = Model()) model->ResultSource.TrySetResult(true);
    Hide().Forget();
}

Engine::Tasks::Task<> WinScreen::HideInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<WinScreen>();
    if (auto widgets = Alive(self->_widgetController)) widgets->SetEnabled(false);
    if (auto model = self->Model()) {
        // Leaving before the full-board animation has run ends it as a touch does: the bonus
        // the board earned is stored before the grants (a grant of a reward never stored is
        // refused and the bonus was lost).
        if (model->FullBoardFilled) self->StoreFullBoardBonus(*model);
        if (self->_rewardManager) {
            // The base reward, both optional bonuses and the extra rewards are granted in this
            // order; null ones, such as a bonus that does not exist, are skipped.
            std::vector<WinScreenModel::RewardModelPtr> grants{model->BaseReward(), model->AdvtReward(),
                                                               model->FullBoardReward()};
            grants.insert(grants.end(), model->BonusRewards.begin(), model->BonusRewards.end());
            for (const auto& grant : grants)
                if (grant) self->_rewardManager->Apply(grant);
        }
        // Listeners go before the base hide is awaited, so a click during it cannot start an
        // advert or a second hide.
        self->RemoveListeners();
        // Does nothing after the next button has answered true; for any other way out it gives
        // whoever awaits the result a false.
        model->ResultSource.TrySetResult(false);
    }
    co_await self->Window::HideInitiation(token);
}

}  // namespace Game::Quillon
