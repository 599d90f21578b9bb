/*
 * Runs the pass's offer, from registering its types to timing its rewards and checking its
 * displays. RegisterTypes makes the classes readable from JSON, and Inject gives the offer manager
 * factories for the model and controller. The model puts a BattlepassOfferData on the offer's
 * record; the controller stamps it when a state change queues the offer for a player without
 * lives, and the requirement checker later reads that stamp back through the profile. The window
 * sends a product through the model before purchase, so a timed reward follows the offer's
 * countdown.
 */
#include "Game/Battlepass/BattlepassOffer.h"

#include <mutex>

#include "Core/Common/Time/PeriodExtensions.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Items/RechargedPack.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"
#include "Core/Requirements/RequirementExtensions.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Rewards/RewardModel.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Interface/Bank/BankEvent.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTimer.h"
#include "Game/Offers/OfferWindowModel.h"

namespace Game::Battlepass {

using Core::Interface::Requirements::IRequirement;
using Game::Offers::OfferProduct;

// Gives a new record its data so that the controller has somewhere to put its timestamp. Existing
// data is left alone, otherwise each setup would lose the stored time.
void BattlepassGlobalOfferModel::OnSetup() {
    if (Record() && !Record()->Data()) Record()->SetData(std::make_shared<BattlepassOfferData>());
}

// Works on copies: the configured product, its reward entry and its pack stay untouched, since
// they may be used again with another countdown. With 5400 seconds left, a recharged pack keeps
// its reference, type and amount but lasts 5400 seconds.
OfferProduct BattlepassGlobalOfferModel::PrepareProduct(const OfferProduct& product) const {
    if (!product.Reward || !Timer()) return product;
    // In its last second, or without an end, the offer has no span to give: the configured
    // period stands rather than a raise that ends at once or never.
    const std::int64_t countdown = Timer()->Countdown();
    if (countdown < 1) return product;
    for (const auto& entry : product.Reward->Entries()) {
        const auto pack = entry && entry->Item() ? entry->Item()->Pack() : nullptr;
        // The cast yields null both for an entry without a pack and for another kind of pack, so
        // one test skips both.
        const auto* recharged = dynamic_cast<const Core::Items::RechargedPack*>(pack.get());
        if (!recharged) continue;
        auto timed = std::make_shared<Core::Items::RechargedPack>(recharged->Reference(), recharged->Type(),
                                                                  recharged->Amount(), countdown);
        auto replaced = std::make_shared<Core::Rewards::RewardEntry>(
            std::make_shared<Core::Rewards::RewardItem>(std::move(timed)), entry->View());
        // Returning here limits the change to the first recharged pack; later ones keep their
        // configured period.
        return product.Replace(entry, std::move(replaced));
    }
    return product;
}

bool BattlepassGlobalOfferModel::Handle(const std::string&) {
    return true;
}

void BattlepassGlobalOfferModel::OnPurchaseSuccess(const Game::Offers::OfferPurchase& purchase) {
    if (!Record()) return;
    Tracker().Track(PurchaseSuccessEvent, purchase);
    // Unlike other offers it stays open: the full tier may still be bought after the basic one.
    Record()->SavePurchase(purchase.Product);
}

// The base class finishes its own work first, so shop listeners that react to the refresh see the
// offer already fulfilled.
void BattlepassGlobalOfferModel::OnFulfill(const std::string& source) {
    OfferModel::OnFulfill(source);
    if (const auto& dispatcher = Context().Dispatcher)
        dispatcher->Dispatch(Game::Interface::Bank::BankEvent(Game::Interface::Bank::BankEvent::REFRESH));
}

// The display is queued whatever the source; the conditions after it decide only whether the time
// is remembered. A stamp needs a state-change trigger, a live lives manager reporting no lives,
// and a record holding the pass's own data.
void BattlepassOfferController::ExecuteDisplay(const std::string& source) {
    EnqueueDisplay(source);
    if (source != GameStateChangedTrigger) return;
    auto lives = _lives.lock();
    const auto& record = Model()->Record();
    auto data = record ? std::dynamic_pointer_cast<BattlepassOfferData>(record->Data()) : nullptr;
    if (!lives || lives->HasLives() || !data) return;
    // Taken from the same clock call as in Elapsed, which subtracts this value; the two must stay
    // alike or the period would be measured wrongly.
    data->SetNoLivesDisplayTimestamp(Core::Common::TimeMachine::NowUnixSeconds(true));
    record->SetData(data);  // stored with the profile
}

void BattlepassOfferWindow::Inject(Engine::Container::Injector& injector) {
    OfferWindow::Inject(injector);
    _manager = injector.TryGet<BattlepassGlobalManager>();
}

std::string BattlepassOfferWindow::State() const {
    auto states = _states.lock();
    return states ? states->State() : std::string();
}

// The state is chosen after the base initiation completes, so an activation that happens while it
// is awaited still counts. Without a manager or a model the window shows the active state.
Engine::Tasks::Task<> BattlepassOfferWindow::ShowInitiation(Engine::Tasks::CancellationToken token) {
    co_await OfferWindow::ShowInitiation(token);
    const auto model = _manager ? _manager->Model() : nullptr;
    if (auto states = _states.lock())
        states->SetState(model && model->IsPartlyActivated() ? SOLD_OUT_STATE : ACTIVE_STATE);
}

// An offer of another model type, or a window without a model, buys the product exactly as given.
OfferProduct BattlepassOfferWindow::PreparePurchase(const OfferProduct& product) {
    auto model = Model();
    auto offer = model ? std::dynamic_pointer_cast<BattlepassGlobalOfferModel>(model->Offer()) : nullptr;
    return offer ? offer->PrepareProduct(product) : product;
}

void BattlepassOfferRequirementChecker::Register() {
    // The flag is shared by all calls in the process, so repeated registration, for instance
    // through RegisterTypes, adds the requirement and checker once.
    static std::once_flag once;
    std::call_once(once, [] {
        Core::Json::JsonPolymorphBuilder::Register<RequirementBattlepassNoLivesOfferDisplayPeriod>(
            "Game.Battlepass.RequirementBattlepassNoLivesOfferDisplayPeriod, Game.Battlepass",
            Core::Json::JsonPolymorphAttribute());
        Core::Requirements::RequirementCheckerCatalog::Shared().Add<BattlepassOfferRequirementChecker>();
    });
}

void BattlepassOfferRequirementChecker::InjectMore(Engine::Container::Injector& injector) {
    _profile = injector.TryGet<Core::Interface::Profile::IProfileManager>();
}

// Once the profile is released, Newest finds no record, so Check answers false and EvalCurrent
// gives 0.
void BattlepassOfferRequirementChecker::Dispose() {
    RequirementCheckerBase::Dispose();
    _profile.reset();
}

namespace {

// The newest run of the requirement's offer, or null.
std::shared_ptr<Game::Offers::OfferRecord> Newest(
    Core::Interface::Profile::IProfileManager* profile,
    const RequirementBattlepassNoLivesOfferDisplayPeriod& requirement) {
    if (!profile) return nullptr;
    auto offers = profile->Get<Game::Offers::OfferProfile>();
    return offers ? offers->Get(requirement.Reference()) : nullptr;
}

// Seconds since the run was queued for a player without lives; a run with other data counts
// as just now.
std::int64_t Elapsed(const Game::Offers::OfferRecord& record) {
    const auto* data = dynamic_cast<const BattlepassOfferData*>(record.Data().get());
    return data ? Core::Common::TimeMachine::NowUnixSeconds(true) - data->NoLivesDisplayTimestamp() : 0;
}

}  // namespace

// An empty result means a requirement of another type. A missing record gives 0 as a 64-bit
// integer, the same type as a real elapsed time, so a caller can unpack both alike.
std::any BattlepassOfferRequirementChecker::EvalCurrent(const IRequirement& requirement) {
    const auto* period = dynamic_cast<const RequirementBattlepassNoLivesOfferDisplayPeriod*>(&requirement);
    if (!period) return {};
    auto record = Newest(_profile.get(), *period);
    return record ? Elapsed(*record) : std::int64_t{0};
}

std::any BattlepassOfferRequirementChecker::EvalTarget(const IRequirement& requirement) {
    const auto* period = dynamic_cast<const RequirementBattlepassNoLivesOfferDisplayPeriod*>(&requirement);
    if (!period) return {};
    return period->Value();
}

// A missing record fails at once, before the requirement's own value can play a part.
bool BattlepassOfferRequirementChecker::Check(const IRequirement& requirement) {
    const auto* period = dynamic_cast<const RequirementBattlepassNoLivesOfferDisplayPeriod*>(&requirement);
    if (!period) return false;
    auto record = Newest(_profile.get(), *period);
    if (!record) return false;
    // The limit is inclusive: with a period of 3600 seconds, a stamp 3600 seconds old is still
    // within it and one of 3601 is not. A stamp of 0, meaning never, makes the elapsed time the
    // whole Unix time, far beyond any ordinary period.
    return Core::Requirements::RequirementExtensions::Check(
        *period, Elapsed(*record) <= Core::Common::PeriodExtensions::Value(period->Period()));
}

std::shared_ptr<Core::Rewards::RewardScreenModel> BattlepassOfferRewardsScreen::GetModel(
    const Core::Rewards::RewardModel& model) const {
    if (Screen.empty()) return SimpleOfferRewardScreen::GetModel(model);
    auto screen = std::make_shared<Core::Rewards::RewardScreenModel>(
        model.Rewards(), Core::Rewards::RewardScreenModel::Injections{}, Screen);
    screen->Header = Header;
    // The configured description fills the screen's notice; header and footer keep their names.
    screen->Notice = Description;
    screen->Footer = Footer;
    return screen;
}

// Needs no container, unlike Inject. It has to run before configurations or profiles naming these
// classes are read.
void BattlepassOfferTypes::RegisterTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    JsonPolymorphBuilder::Register<BattlepassOfferRewardsScreen>(
        "Game.Battlepass.BattlepassOfferRewardsScreen, Game.Battlepass", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<BattlepassOfferConfig>(
        "Game.Battlepass.BattlepassOfferConfig, Game.Battlepass", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<BattlepassOfferSettings>(
        "Game.Battlepass.BattlepassOfferSettings, Game.Battlepass", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<BattlepassOfferData>(
        "Game.Battlepass.BattlepassOfferData, Game.Battlepass", JsonPolymorphAttribute());
    BattlepassOfferRequirementChecker::Register();
}

void BattlepassOfferTypes::Inject(Engine::Container::Injector& injector) {
    auto offers = injector.TryGet<Game::Offers::OfferManager>();
    if (!offers) return;
    // Held weakly because the controller factory below captures it and lives on in the offer
    // manager, which should not prolong the life of the lives manager.
    std::weak_ptr<Game::Interface::Lives::ILivesManager> lives =
        injector.TryGet<Game::Interface::Lives::ILivesManager>();
    // The name must equal what BattlepassOfferConfig::ModelType returns, as it is written out in
    // both places. The controller's name is a shared constant instead.
    offers->RegisterModelType("BattlepassGlobalOfferModel",
                              [] { return std::make_shared<BattlepassGlobalOfferModel>(); });
    offers->RegisterControllerType(
        BattlepassOfferSettings::Controller, [lives](std::shared_ptr<Game::Offers::OfferModel> model,
                                                     std::shared_ptr<Game::Offers::OfferParams> params) {
            return std::make_shared<BattlepassOfferController>(std::move(model), std::move(params), lives);
        });
}

}  // namespace Game::Battlepass
