/*
 * Runs the game's pass on top of the general model: lifecycle hooks register it with the manager,
 * announce its home widget to the event dispatcher and open its screen at the right game state.
 * Game state changes retry that display, and a bought pass refreshes the bank. What must survive
 * between sessions lives in a data object attached to the run record, while the manager and state
 * holder are optional collaborators checked before use.
 */
#include "Game/Battlepass/BattlepassGlobalModel.h"

#include <limits>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatAction.h"
#include "Core/Admin/Group.h"
#include "Core/Common/AssetReferences/AssetKey.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/IGameStateHolder.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/PermanentPack.h"
#include "Engine/Container/Injector.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/GameFlow/WidgetProviderEvent.h"
#include "Game/Offers/OfferManager.h"

namespace Game::Battlepass {

using Game::Interface::GameFlow::WidgetProviderEvent;

// The model is stored weakly because the model itself owns this widget; a strong pointer would
// form a cycle and neither would be freed.
BattlepassWidgetModel::BattlepassWidgetModel(const BattlepassVisual& visual,
                                             const std::shared_ptr<BattlepassGlobalModel>& model)
    : UIModuleInjection(Core::Common::AssetKey(Core::Common::TemplateReference(visual.Widget())),
                        visual.WidgetRoot(), visual.Widget(), std::numeric_limits<int>::max()),
      _model(model) {}

std::shared_ptr<Core::Interface::UI::IUIModuleInjection> BattlepassGlobalManager::GetWidget() {
    return _model ? _model->GetWidget() : nullptr;
}

BattlepassGlobalModel::BattlepassGlobalModel(std::shared_ptr<BattlepassConfig> config,
                                             std::shared_ptr<BattlepassRecord> record,
                                             std::shared_ptr<BattlepassParams> params)
    : HandlesEvents(std::move(config), std::move(record), std::move(params)) {
    _data = std::dynamic_pointer_cast<BattlepassGlobalData>(Record()->Data());
    if (!_data) {
        // A run without data, or with another pass's, starts the game's afresh.
        _data = std::make_shared<BattlepassGlobalData>();
        // Attached to the record so that later changes made through _data belong to the run, not
        // to a private copy.
        Record()->SetData(_data);
    }
}

void BattlepassGlobalModel::Inject(Engine::Container::Injector& injector) {
    BattlepassModel::Inject(injector);
    // TryGet allows either service to be absent, so the other methods test both pointers before
    // using them.
    SetGlobal(injector.TryGet<BattlepassGlobalManager>(),
              injector.TryGet<Core::Interface::GameState::IGameStateHolder>());
}

void BattlepassGlobalModel::SetGlobal(std::shared_ptr<BattlepassGlobalManager> manager,
                                      std::shared_ptr<Core::Interface::GameState::IGameStateHolder> states) {
    _manager = std::move(manager);
    _states = std::move(states);
}

void BattlepassGlobalModel::DeclareHandlers(Core::Events::HandlerTable<BattlepassGlobalModel>& t) {
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &BattlepassGlobalModel::OnStateChanged, 0)
        .On(BattlepassEvent::PASS_ACQUIRED, &BattlepassGlobalModel::OnPassAcquired, 0);
}

std::shared_ptr<BattlepassGlobalConfig> BattlepassGlobalModel::GlobalConfig() const {
    return std::dynamic_pointer_cast<BattlepassGlobalConfig>(Config());
}

// Tests one end of the pass item list: with items A and B, false checks A and true checks B. With
// a single item both calls check the same one, so the partial and full answers agree. No item
// manager, an empty list or an unregistered item counts as not held.
bool BattlepassGlobalModel::Holds(bool last) const {
    const auto& items = Context().Items;
    const auto& passes = Config()->Balance().PassItems();
    if (!items || passes.empty()) return false;
    const auto& item = last ? passes.back() : passes.front();
    return items->IsRegistered(item) && items->Has(std::make_shared<Core::Items::PermanentPack>(
                                            item, Core::Interface::Items::PermanentStatus::Acquired));
}

bool BattlepassGlobalModel::IsPartlyActivated() const {
    return Holds(false);
}

bool BattlepassGlobalModel::IsFullActivated() const {
    return Holds(true);
}

// The widget is built on first request and then reused, so callers share one instance. In Result
// and Fulfill the answer is null even if it was built earlier, and without a visual none is made.
std::shared_ptr<Core::Interface::UI::IUIModuleInjection> BattlepassGlobalModel::GetWidget() {
    if (Status() == BattlepassStatus::Result || Status() == BattlepassStatus::Fulfill) return nullptr;
    if (!_widget && Config()->Visual())
        _widget = std::make_shared<BattlepassWidgetModel>(
            *Config()->Visual(), std::static_pointer_cast<BattlepassGlobalModel>(shared_from_this()));
    return _widget;
}

void BattlepassGlobalModel::AnnounceRegistered() {
    if (const auto& dispatcher = Context().Dispatcher)
        dispatcher->Dispatch(
            WidgetProviderEvent(WidgetProviderEvent::REGISTERED,
                                std::shared_ptr<Game::Interface::GameFlow::IWidgetProvider>(
                                    std::static_pointer_cast<BattlepassGlobalModel>(shared_from_this()))));
}

// Sends the stored widget directly, because GetWidget answers null once the pass is in Result. The
// registered announcement differs: it carries the provider, from which the widget is fetched.
void BattlepassGlobalModel::AnnounceUnregistered() {
    if (const auto& dispatcher = Context().Dispatcher)
        dispatcher->Dispatch(
            WidgetProviderEvent(WidgetProviderEvent::UNREGISTERED,
                                std::shared_ptr<Core::Interface::UI::IUIModuleInjection>(_widget)));
}

void BattlepassGlobalModel::TryDisplay() {
    const auto& visual = Config()->Visual();
    // A nonzero display timestamp means the screen was already shown in this run, so later state
    // changes do not open it again.
    if (!_states || !visual || Record()->DisplayTimestamp() != 0) return;
    if (_states->CurrState().Name() == visual->ResultState()) Display();
}

void BattlepassGlobalModel::OnInitialize() {
    // The manager learns of the model before the announcement, so a handler that asks the manager
    // for the widget already gets this pass's.
    if (_manager) _manager->SetModel(std::static_pointer_cast<BattlepassGlobalModel>(shared_from_this()));
    if (Countdown() > 0) AnnounceRegistered();
}

void BattlepassGlobalModel::OnActivate() {
    // Covers a pass that becomes active while the game is already in the result state, when no
    // state change would follow to trigger the display.
    TryDisplay();
}

void BattlepassGlobalModel::OnComplete() {
    AnnounceUnregistered();
}

void BattlepassGlobalModel::OnDispose() {
    // The identity check protects a successor: if pass B has replaced pass A in the manager,
    // disposing A leaves B in place.
    AnnounceUnregistered();
    // A run disposed before its conclusion leaves the manager too.
    if (_manager && _manager->Model().get() == this) _manager->SetModel(nullptr);
}

void BattlepassGlobalModel::OnConclude() {
    if (_manager && _manager->Model().get() == this) _manager->SetModel(nullptr);
}

void BattlepassGlobalModel::OnDisplayed() {
    // A screen shown before the pass is active leaves the stored level alone, which is -1 in fresh
    // data.
    if (Status() < BattlepassStatus::Active) return;
    // At level 3, for example, this stores 5.
    _data->SetLevelAutoShow(GetCurrentProgress().Level + 2);
}

// Returns false without registering when the last pass item is held. Otherwise it waits for the
// base registration and returns true, whatever value the base produced. The local self keeps the
// model alive across that wait.
Engine::Tasks::Task<bool> BattlepassGlobalModel::RegisterOffer() {
    auto self = shared_from_this();
    if (IsFullActivated()) co_return false;
    co_await BattlepassModel::RegisterOffer();
    co_return true;
}

void BattlepassGlobalModel::OnStateChanged(Core::Interface::GameState::GameStateEvent&) {
    ForgetMainScreen();
    TryDisplay();
    AnnounceRegistered();
}

void BattlepassGlobalModel::OnPassAcquired(BattlepassEvent& event) {
    // The event is sent for any pass, so one about another pass must not refresh the bank here.
    if (event.Battlepass().get() != this) return;
    if (const auto& dispatcher = Context().Dispatcher)
        dispatcher->Dispatch(Game::Interface::Bank::BankEvent(Game::Interface::Bank::BankEvent::REFRESH));
}

std::vector<std::shared_ptr<Core::Admin::CheatItem>> BattlepassGlobalModel::BuildCheats() {
    // The panel may outlive the run.
    std::weak_ptr<BattlepassGlobalModel> weak =
        std::static_pointer_cast<BattlepassGlobalModel>(shared_from_this());
    // Raises the remembered score to the current one, leaving no difference to animate: with 40
    // stored and a score of 100, it becomes 100. If the pass is gone, the button does nothing.
    auto main = std::make_shared<Core::Admin::Button>("Skip main screen animations", [weak] {
        if (auto pass = weak.lock()) pass->Data()->SetVisualScore(pass->GetScore());
        return Core::Admin::CheatAction::None;
    });
    // The widget keeps its own remembered score, so skipping here leaves the main screen's
    // animation pending.
    auto widget = std::make_shared<Core::Admin::Button>("Skip widget animations", [weak] {
        if (auto pass = weak.lock()) pass->Data()->SetWidgetVisualScore(pass->GetScore());
        return Core::Admin::CheatAction::None;
    });
    return {std::make_shared<Core::Admin::GroupV>(
        std::vector<std::shared_ptr<Core::Admin::CheatItem>>{main, widget})};
}

}  // namespace Game::Battlepass
