/*
 * Runs the lose window from show to answer. Showing starts the placed modules, fills the views,
 * hooks up the buttons and looks for a revive ad; hiding undoes the listeners, the widgets and the
 * tutorial pointer. The click handlers check the offer, spend the price or play the ad, and pass
 * their result to Answer, which sets the model's Result and hides the window. Coroutines hold a
 * shared pointer to the window across their waits and check after the longer ones that it is still
 * alive in the scene.
 */
#include "Game/Quillon/UI/WinLose/LoseScreen.h"
#include "Game/Quillon/Model/BackgroundType.h"

#include <exception>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Core/Common/Base/Properties.h"
#include "Core/Interface/Advert/IAdvertManager.h"
#include "Core/Interface/Advert/IAdvertPlacement.h"
#include "Core/Interface/UI/IUIModuleInitializable.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PackExtensions.h"
#include "Core/Items/Transaction.h"
#include "Core/Items/UI/ItemWidgetSettings.h"
#include "Core/Items/UI/SingleConsumablePackView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Hud/WidgetController.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/Object.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/OperationCanceledException.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Advisor/AdvisorController.h"
#include "Game/Advisor/QuillonTapAdvisorModel.h"
#include "Game/Quillon/Analytics/QuillonAnalyticsTracker.h"
#include "Game/Quillon/UI/WinLose/WinLoseScreens.h"

namespace Game::Quillon {

namespace {

using Core::Interface::Advert::AdvertResult;
using Core::Interface::Advert::AdvertStatus;

// Gives the view only if it is both still referenced and not destroyed in the scene; otherwise
// null, so callers need just one check.
template <class T>
std::shared_ptr<T> Alive(const std::weak_ptr<T>& weak) {
    auto view = weak.lock();
    return view && Engine::Scene::IsAlive(view) ? view : nullptr;
}

const char* ReasonName(LoseReason reason) {
    switch (reason) {
        case LoseReason::Undefined:
            return "Undefined";
        case LoseReason::Forced:
            return "Forced";
        case LoseReason::OutOfSpace:
            return "OutOfSpace";
        case LoseReason::NoRevive:
            return "NoRevive";
        case LoseReason::ForceRetry:
            return "ForceRetry";
        case LoseReason::Retry:
            return "Retry";
        case LoseReason::LoseProgress:
            return "LoseProgress";
    }
    // Reached only by a value outside the enum, for example one made by a cast.
    return "Undefined";
}

// The listener holds the window weakly: the button lives in the window's tree, and a shared
// pointer here would let the two keep each other alive.
template <class Method>
void Listen(const std::shared_ptr<Engine::UI::Button>& button, const std::weak_ptr<LoseScreen>& weak,
            Method method) {
    if (!button) return;
    button->OnClick().AddListener([weak, method] {
        if (auto window = weak.lock(); window && Engine::Scene::IsAlive(window)) ((*window).*method)();
    });
}

// A module that breaks is logged and left out: the screen still offers its choices.
template <class T>
Engine::Tasks::Task<> Settle(Engine::Tasks::Task<T> task) {
    try {
        co_await task;
    } catch (const Engine::Tasks::OperationCanceledException&) {
        // Cancellation is no module failure: it passes on, so that InitializeInjections and the
        // showing that awaits it stop as well.
        throw;
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[LoseScreen] A module did not start: {}", error.what()));
    }
}

}  // namespace

// Any of these services may be null, and their users check for it. Without an item manager, for
// instance, a priced revive cannot be paid and answers NoMoney.
void LoseScreen::Inject(Engine::Container::Injector& injector) {
    Window<LoseScreenModel>::Inject(injector);
    _analyticsTracker = injector.TryGet<QuillonAnalyticsTracker>();
    _itemManager = injector.TryGet<Core::Items::ItemManager>();
    _itemConfig = injector.TryGet<Core::Items::ItemConfig>();
    _advertManager = injector.TryGet<Core::Interface::Advert::IAdvertManager>();
    _advisorController = injector.TryGet<Game::Advisor::AdvisorController>();
}

void LoseScreen::SetViews(const Views& views) {
    _levelText = views.level;
    _stateViewContainer = views.background;
    _revivePackView = views.price;
    _loseReasonStateContainer = views.loseReason;
    _reviveStateContainer = views.revive;
    _paidReviveStateContainer = views.paidRevive;
    _paidReviveAnchor = views.paidReviveAnchor;
    _reviveCoinsButton = views.reviveCoins;
    _adsButton = views.ads;
    _restartLinkButton = views.restartLink;
    _moduleInjector = views.modules;
    _widgetController = views.widgets;
    _goalsPanel = views.goalsPanel;
}

// Starts the model's injections and the modules found in the window's tree, inactive ones
// included, then waits for both groups. Without an injector or a model the modules already in the
// tree are still initialised.
Engine::Tasks::Task<> LoseScreen::InitializeInjections(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LoseScreen>();
    auto model = self->Model();
    std::vector<Engine::Tasks::Task<std::shared_ptr<Core::Interface::UI::IUIModule>>> injections;
    if (auto injector = Alive(self->_moduleInjector); injector && model)
        for (const auto& injection : model->ModuleInjections())
            if (injection) injections.push_back(injector->Inject(injection, token));
    std::vector<Engine::Tasks::Task<>> initializations;
    for (auto& component : self->GetGameObject()->GetComponentsInChildren<Engine::Scene::Component>(true))
        if (auto module = std::dynamic_pointer_cast<Core::Interface::UI::IUIModuleInitializable>(component))
            initializations.push_back(module->Initialize(token));
    // Every one has started: wait for all of them.
    for (auto& injection : injections) {
        auto settled = Settle(std::move(injection));
        co_await settled;
    }
    for (auto& initialization : initializations) {
        auto settled = Settle(std::move(initialization));
        co_await settled;
    }
}

// Modules come first, so the base class starts the show only once they have settled. The ad state
// is settled before the "show" event, because Track reads the placement it finds.
Engine::Tasks::Task<> LoseScreen::ShowInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LoseScreen>();
    co_await self->InitializeInjections(token);
    co_await self->Window::ShowInitiation(token);
    auto model = self->Model();
    if (!model) co_return;
    const auto& revive = model->Revive();
    // Drops a placement left from an earlier show; UpdateAdState looks for a new one only when the
    // revive is available.
    self->_placement = nullptr;
    if (auto widgets = Alive(self->_widgetController)) {
        // The counter of what the revive costs comes forward, beside the price.
        if (revive.Price)
            widgets->SetSettings({std::make_shared<Core::Items::UI::ItemWidgetSettings>(
                revive.Price->Reference(), Core::UI::WidgetState::ForegroundFull)});
        widgets->SetEnabled(true);
    }
    if (auto level = Alive(self->_levelText)) level->UpdateParameters({model->Level()});
    if (auto background = Alive(self->_stateViewContainer))
        background->SetState(BackgroundTypeName(static_cast<BackgroundType>(model->BackgroundType)));

    std::weak_ptr<LoseScreen> weak = self;
    Listen(Alive(self->_reviveCoinsButton), weak, &LoseScreen::OnReviveCoinsClick);
    Listen(Alive(self->_adsButton), weak, &LoseScreen::OnReviveAdClick);
    Listen(Alive(self->_restartLinkButton), weak, &LoseScreen::OnRestartLinkClick);

    if (revive.IsAvailable)
        self->UpdateAdState();
    else if (auto state = Alive(self->_reviveStateContainer))
        state->SetState("NotAvailable");
    if (auto reason = Alive(self->_loseReasonStateContainer)) reason->SetState(ReasonName(model->Reason()));
    if (auto paid = Alive(self->_paidReviveStateContainer)) paid->SetState(revive.IsFree ? "Free" : "Paid");
    if (auto price = Alive(self->_revivePackView)) co_await price->Initialize(revive.Price, token);
    // The window may have been destroyed while the price view loaded; then no "show" event is
    // sent.
    if (!Engine::Scene::IsAlive(self)) co_return;
    self->Track("show", "", true);
}

// Starts from "NotReady", so every early return leaves the ad choice in that state; "Ready" is set
// only once a placement is found and reports itself ready. A placement that is not ready yet is
// still kept, since ReviveForAd asks it again at the tap.
void LoseScreen::UpdateAdState() {
    auto state = Alive(_reviveStateContainer);
    if (state) state->SetState("NotReady");
    auto model = Model();
    if (!model || model->Revive().IsFree || !_advertManager) return;
    std::shared_ptr<Core::Interface::Advert::IAdvertPlacement> placement;
    if (!_advertManager->TryGetPlacement(REVIVE_PLACEMENT_ID, placement) || !placement) return;
    _placement = std::move(placement);
    AdvertStatus status{};
    if (!_placement->IsReady(status)) return;
    _placement->Display(status);
    if (state) state->SetState("Ready");
}

Engine::Tasks::Task<> LoseScreen::ShowCompletion(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LoseScreen>();
    co_await self->Window::ShowCompletion(token);
    co_await Engine::Tasks::NextFrame(token);
    auto model = self->Model();
    if (!model || !Engine::Scene::IsAlive(self)) co_return;
    if (model->Revive().IsTutorialActive && self->_advisorController) {
        auto anchor = Alive(self->_paidReviveAnchor);
        // Without a live anchor the pointer goes to the window's own position.
        const auto position = anchor ? anchor->GetTransform()->Position() : self->GetTransform()->Position();
        auto advisor =
            std::make_shared<Game::Advisor::QuillonTapAdvisorModel>(position, PointerRotation, true, "UI", 1);
        self->_advisorController->Show(advisor);
        // Kept so that HideInitiation can take down this same pointer.
        self->_advisor = advisor;
    }
    // Not awaited: the show completes while the animation still plays.
    if (self->_goalsPanelAnimation) self->_goalsPanelAnimation("Lose", token).Forget();
}

// Only the first answer is taken and hides the window. If the restart link has answered, a later
// Revive gets false, and neither the result nor the hiding is touched again.
bool LoseScreen::Answer(LoseWindowResult result) {
    auto model = Model();
    if (!model || !model->Result.TrySetResult(result)) return false;
    Hide().Forget();
    return true;
}

// A free revive skips the payment and answers Revive directly. A priced one is spent first: a
// price of 900 goes to the item manager as a transaction of the negated pack, and Revive follows
// only if Apply returns true.
void LoseScreen::OnReviveCoinsClick() {
    auto model = Model();
    if (!model || model->Result.Task().IsCompleted()) return;
    const auto revive = model->Revive();
    // The limit is the flow's: an offer that is not available is never taken, whatever the
    // button looks like.
    if (!revive.IsAvailable) return;
    Track("tap_continue", "coins", true);
    if (!revive.IsFree && revive.Price) {
        bool paid = false;
        try {
            // Without an item config the price is booked as a Game transaction.
            const auto type = _itemConfig ? _itemConfig->GetType(revive.Price->Reference())
                                          : Core::Interface::Items::TransactionType::Game;
            paid = _itemManager && _itemManager->Apply(std::make_shared<Core::Items::Transaction>(
                                       type, Core::Items::PackExtensions::Negate(revive.Price), "revive"));
        } catch (const std::exception& error) {
            Engine::Log::Error(
                fmt::format("[LoseScreen] The revive price could not be spent: {}", error.what()));
        }
        // A refused payment and one that threw end alike: the answer is NoMoney, and no "continue"
        // event follows the "tap_continue" already sent.
        if (!paid) {
            Answer(LoseWindowResult::NoMoney);
            return;
        }
    }
    Track("continue", "coins", true);
    if (revive.IsTutorialActive && _analyticsTracker) _analyticsTracker->TrackTutorialStep(TutorialStep);
    Answer(LoseWindowResult::Revive);
}

void LoseScreen::OnReviveAdClick() {
    ReviveForAd().Forget();
}

Engine::Tasks::Task<> LoseScreen::ReviveForAd() {
    auto self = SharedFromThis<LoseScreen>();
    auto model = self->Model();
    // The watching flag stops a second tap from starting another ad while one is playing.
    if (!model || model->Result.Task().IsCompleted() || self->_watching) co_return;
    self->Track("tap_continue", "ads", true);
    const auto& revive = model->Revive();
    // A free revive is never offered through an ad, and one not available not at all.
    if (!revive.IsAvailable || revive.IsFree) co_return;
    auto placement = self->_placement;
    // Asked again at the tap, because the button's state dates from when the window was shown.
    if (!placement || !placement->IsReady()) co_return;
    self->_watching = true;
    AdvertResult result = AdvertResult::Unknown;
    try {
        result = co_await placement->Watch();
    } catch (...) {
        // Cleared on failure too; left set, it would block every later ad tap on this window.
        self->_watching = false;
        throw;
    }
    self->_watching = false;
    // Only a fully successful ad earns the revive. The model is compared because Answer uses the
    // current one: a reward earned for one loss must not answer another.
    if (result != AdvertResult::Success || !Engine::Scene::IsAlive(self) || self->Model() != model) co_return;
    // The placement is not asked here, as its ad has just been used; the event reports ads as
    // available.
    self->Track("continue", "ads", false);
    self->Answer(LoseWindowResult::ReviveForAd);
}

void LoseScreen::OnRestartLinkClick() {
    auto model = Model();
    if (!model || model->Result.Task().IsCompleted()) return;
    Track("try_again", "try_again_link", true);
    Answer(LoseWindowResult::RestartLink);
}

void LoseScreen::OnCloseClick() {
    // An answer already given stays, since TrySetResult then changes nothing. The closing itself
    // is left to the base class, so Answer is not used.
    if (auto model = Model()) model->Result.TrySetResult(LoseWindowResult::Exit);
    Window::OnCloseClick();
}

Engine::Tasks::Task<> LoseScreen::HideInitiation(Engine::Tasks::CancellationToken token) {
    auto self = SharedFromThis<LoseScreen>();
    if (auto widgets = Alive(self->_widgetController)) widgets->SetEnabled(false);
    // Moved out of the field first, so Advisor() no longer returns a pointer that is being hidden.
    if (auto advisor = std::move(self->_advisor)) {
        self->_advisor = nullptr;
        if (self->_advisorController) self->_advisorController->Hide(advisor);
    }
    // Goes before the base class's hiding, so taps during it do nothing. Each show adds its
    // listeners anew, and any left here would make one tap run a handler twice.
    for (const auto* button : {&self->_reviveCoinsButton, &self->_adsButton, &self->_restartLinkButton})
        if (auto held = Alive(*button)) held->OnClick().RemoveAllListeners();
    co_await self->Window::HideInitiation(token);
}

// Sends "lose_screen_" plus the step, so "show" becomes "lose_screen_show". With checkAd the
// placement is asked whether it is ready, and none counts as not available; an empty source is
// left out.
void LoseScreen::Track(const std::string& step, const std::string& source, bool checkAd) const {
    if (!_analyticsTracker) return;
    auto model = Model();
    if (!model) return;
    const auto& revive = model->Revive();
    // Stays 0 for a revive that is free or not available, and for a price that is no
    // ConsumablePack. An available, paid revive with an amount of 900 reports 900.
    int price = 0;
    if (revive.IsAvailable && !revive.IsFree)
        if (const auto* consumable = dynamic_cast<const Core::Items::ConsumablePack*>(revive.Price.get()))
            price = consumable->Amount();
    Core::Common::Properties properties;
    properties.Add("price", price);
    properties.Add("ads_available", checkAd ? _placement && _placement->IsReady() : true);
    if (!source.empty()) properties.Add("source", source);
    _analyticsTracker->TrackLoseScreenEvent("lose_screen_" + step, std::move(properties));
}

}  // namespace Game::Quillon
