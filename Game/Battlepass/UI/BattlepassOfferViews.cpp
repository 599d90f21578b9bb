/*
 * Fills the battle pass's offer rows, and the small views showing a lives cap or its raise, with
 * numbers taken from rewards and packs. The texts are handed in first and held weakly, managers
 * arrive by injection or a setter, and the initialize hook then writes the values once, so both
 * must be in place before it runs. The two offer rows also start a spawn of their goods under a
 * token that OnDestroy cancels. A missing text, manager or pack leads to a skipped write or a
 * zero, and the string getters read back what the texts hold.
 */
#include "Game/Battlepass/UI/BattlepassOfferViews.h"

#include <typeinfo>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/Rechargeable.h"
#include "Core/Items/RechargedPack.h"
#include "Core/Items/UI/PackListView.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardEntry.h"
#include "Core/Rewards/RewardListView.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Injector.h"
#include "Engine/UI/Text.h"
#include "Game/Interface/Lives/ILivesManager.h"
#include "Game/Lives/LivesConfig.h"

namespace Game::Battlepass {

namespace {

using Core::Interface::Items::ItemReference;

// The pack of the first entry of `reward` whose item is `item`; null without one.
Core::Interface::Items::PackPtr FirstOf(const Core::Rewards::Reward* reward, const ItemReference& item) {
    if (!reward) return nullptr;
    // The walk stops at the first match and adds nothing up: entries of 5 and then 3 lives give
    // the pack of 5.
    for (const auto& entry : reward->Entries()) {
        auto pack = entry ? entry->Pack() : nullptr;
        if (pack && pack->Reference() == item) return pack;
    }
    return nullptr;
}

// The pack when it is a plain ConsumablePack, not one of its kinds.
const Core::Items::ConsumablePack* Consumable(const Core::Interface::Items::PackPtr& pack) {
    // The exact type test turns away packs derived from ConsumablePack, which a dynamic_cast would
    // let through. The null test must come first, since typeid reads the object behind the
    // pointer.
    if (!pack || typeid(*pack) != typeid(Core::Items::ConsumablePack)) return nullptr;
    // The raw pointer owns nothing, so the pack has to be kept alive elsewhere, here by the reward
    // or the model it came from.
    return static_cast<const Core::Items::ConsumablePack*>(pack.get());
}

// The lives cap now; 0 without a lives manager.
int MaximumLives(const Game::Interface::Lives::ILivesManager* lives) {
    return lives ? lives->MaximumLives() : 0;
}

// A text that is gone reads as empty, so a caller can't tell it from a text with nothing in it.
std::string TextOf(const std::weak_ptr<Engine::UI::Text>& text) {
    auto held = text.lock();
    return held ? held->GetText() : std::string();
}

void Write(const std::weak_ptr<Engine::UI::Text>& text, const std::string& value) {
    if (auto held = text.lock()) held->SetText(value);
}

void Say(const std::weak_ptr<Core::Localization::LocalizationModule>& module, int value) {
    if (auto held = module.lock())
        held->UpdateParameters({Core::Interface::Localization::LocalizationParameter(value)});
}

// The cap the recharge rule of `item` keeps now; 0 without one.
int MaximumOf(const Core::Items::RechargeManager* recharge, const ItemReference& item) {
    auto rule = recharge ? recharge->Get(item) : nullptr;
    return rule ? rule->Maximum() : 0;
}

}  // namespace

void BattlepassBasicOfferView::SetViews(const Views& views) {
    _rewardsState = views.rewardsState;
    _tokensCount = views.tokensCount;
    _livesCount = views.livesCount;
    _livesText = views.livesText;
    _lives = views.lives;
    _token = views.token;
    _bundle = views.bundle;
}

void BattlepassBasicOfferView::OnInitialize() {
    OfferProductIAPView::OnInitialize();
    // A list made outside the game's container (a bare template) has nothing to make its views with.
    if (auto bundle = _bundle.lock(); bundle && bundle->Container() && Reward()) {
        // The list takes packs, not entries, so entries without a pack are dropped here.
        std::vector<Core::Interface::Items::PackPtr> packs;
        for (const auto& entry : Reward()->Entries())
            if (entry && entry->Pack()) packs.push_back(entry->Pack());
        // The spawn isn't awaited: the texts below are written while it may still run, and only
        // the token can stop it.
        bundle->Spawn(packs, _spawning.Token()).Forget();
    }
    auto states = _rewardsState.lock();
    // Lives win over tokens. A reward with 5 lives and 100 tokens shows the lives state and "+5",
    // then returns before the token count is touched.
    if (const auto* lives = Consumable(FirstOf(Reward().get(), _lives))) {
        if (states) states->SetState(LIVES_STATE);
        Say(_livesText, lives->Amount());
        Write(_livesCount, "+" + std::to_string(lives->Amount()));
        return;
    }
    // Also the fallback for a reward with neither item, or for no reward; the count text then
    // stays as it was.
    if (states) states->SetState(TOKEN_STATE);
    if (const auto* tokens = Consumable(FirstOf(Reward().get(), _token)))
        Write(_tokensCount, std::to_string(tokens->Amount()));
}

void BattlepassBasicOfferView::OnDestroy() {
    // Cancelled before the base tears the row down, so a spawn still running is told to stop
    // first.
    _spawning.Cancel();
    OfferProductIAPView::OnDestroy();
}

std::string BattlepassBasicOfferView::State() const {
    auto states = _rewardsState.lock();
    return states ? states->State() : std::string();
}
std::string BattlepassBasicOfferView::LivesCount() const {
    return TextOf(_livesCount);
}
std::string BattlepassBasicOfferView::TokensCount() const {
    return TextOf(_tokensCount);
}

void BattlepassGoldOfferView::SetViews(const Views& views) {
    _initialCap = views.initialCap;
    _finalCap = views.finalCap;
    _rewardsCount = views.rewardsCount;
    _capDescription = views.capDescription;
    _token = views.token;
    _bundle = views.bundle;
}

void BattlepassGoldOfferView::Inject(Engine::Container::Injector& injector) {
    Set(injector.TryGet<Core::Items::RechargeManager>(), injector.TryGet<Game::Lives::LivesConfig>());
}

// Inject ends here too, so the row can be given its managers by hand without a container. Either
// may be null.
void BattlepassGoldOfferView::Set(std::shared_ptr<Core::Items::RechargeManager> recharge,
                                  std::shared_ptr<Game::Lives::LivesConfig> lives) {
    _recharge = std::move(recharge);
    _livesConfig = std::move(lives);
}

void BattlepassGoldOfferView::OnInitialize() {
    OfferProductIAPView::OnInitialize();
    const auto& reward = Reward();
    // Without a config this is a default reference, and the raise below is then not looked up at
    // all.
    const ItemReference lives = _livesConfig ? _livesConfig->Lives : ItemReference();
    const int maximum = MaximumOf(_recharge.get(), lives);
    auto raise = reward && _livesConfig ? reward->Get<Core::Items::RechargedPack>(lives) : nullptr;
    // A cap of 5 and a raise of 3 write "5" and "8", and the sentence gets 8.
    const int after = maximum + (raise ? raise->Amount() : 0);
    Write(_initialCap, std::to_string(maximum));
    Write(_finalCap, std::to_string(after));
    Say(_capDescription, after);
    if (auto tokens = reward ? reward->Get<Core::Items::ConsumablePack>(_token) : nullptr)
        Write(_rewardsCount, std::to_string(tokens->Amount()));
    if (auto bundle = _bundle.lock(); bundle && bundle->Container() && reward)
        bundle->Spawn(reward->Entries(), _spawning.Token()).Forget();
}

void BattlepassGoldOfferView::OnDestroy() {
    _spawning.Cancel();
    OfferProductIAPView::OnDestroy();
}

std::string BattlepassGoldOfferView::InitialCap() const {
    return TextOf(_initialCap);
}
std::string BattlepassGoldOfferView::FinalCap() const {
    return TextOf(_finalCap);
}
std::string BattlepassGoldOfferView::RewardsCount() const {
    return TextOf(_rewardsCount);
}

void BattlepassLivesCapRewardEntryView::SetCapViews(const Views& views) {
    _initialLives = views.initialLives;
    _finalLives = views.finalLives;
    _description = views.description;
}

void BattlepassLivesCapRewardEntryView::Inject(Engine::Container::Injector& injector) {
    _recharge = injector.TryGet<Core::Items::RechargeManager>();
}

Engine::Tasks::Task<> BattlepassLivesCapRewardEntryView::OnInitialized(
    std::shared_ptr<Core::Items::ItemAsset>, Engine::Tasks::CancellationToken) {
    const auto& entry = Model();
    auto raise = entry ? std::dynamic_pointer_cast<const Core::Items::RechargedPack>(entry->Pack()) : nullptr;
    if (!raise) co_return;
    // The cap is that of the pack's own item, so this line isn't tied to lives and needs no lives
    // config.
    const int maximum = MaximumOf(_recharge.get(), raise->Reference());
    Write(_initialLives, std::to_string(maximum));
    Write(_finalLives, std::to_string(maximum + raise->Amount()));
    // The order matters to the localized sentence: the raised cap comes first, the present one
    // second. With 5 and a raise of 3 it gets 8, then 5.
    if (auto description = _description.lock())
        description->UpdateParameters(
            {Core::Interface::Localization::LocalizationParameter(maximum + raise->Amount()),
             Core::Interface::Localization::LocalizationParameter(maximum)});
}

std::string BattlepassLivesCapRewardEntryView::InitialLives() const {
    return TextOf(_initialLives);
}
std::string BattlepassLivesCapRewardEntryView::FinalLives() const {
    return TextOf(_finalLives);
}

void BattlepassLivesCapBundleItemView::Inject(Engine::Container::Injector& injector) {
    _lives = injector.TryGet<Game::Interface::Lives::ILivesManager>();
}

void BattlepassLivesCapBundleItemView::OnInitialized(const std::shared_ptr<Core::Items::ItemAsset>& item) {
    PackView::OnInitialized(item);
    // The sum starts from the manager's cap: a cap of 5 and a pack of 3 write "8". Without a
    // manager the pack's amount stands alone, "3".
    if (const auto* lives = Consumable(Model()))
        Write(_finalLives, std::to_string(MaximumLives(_lives.get()) + lives->Amount()));
}

std::string BattlepassLivesCapBundleItemView::FinalLives() const {
    return TextOf(_finalLives);
}

void BattlepassLivesCapBundleRewardView::Inject(Engine::Container::Injector& injector) {
    _lives = injector.TryGet<Game::Interface::Lives::ILivesManager>();
}

Engine::Tasks::Task<> BattlepassLivesCapBundleRewardView::OnInitialized(
    std::shared_ptr<Core::Items::ItemAsset> item, Engine::Tasks::CancellationToken token) {
    // The base's hook may outlive this view; what it needs is held here.
    auto self = SharedFromThis<BattlepassLivesCapBundleRewardView>();
    co_await RewardEntryView::OnInitialized(std::move(item), std::move(token));
    // Holding `self` keeps the memory but not the place in the scene, so life is tested again
    // after the wait, before the model or the text is touched.
    if (!Engine::Scene::IsAlive(self)) co_return;
    const auto& entry = self->Model();
    auto raise = entry ? std::dynamic_pointer_cast<const Core::Items::RechargedPack>(entry->Pack()) : nullptr;
    // The cap comes from the lives manager here, not from a recharge rule as in the reward line's
    // view.
    if (raise) Write(self->_finalLives, std::to_string(MaximumLives(self->_lives.get()) + raise->Amount()));
}

std::string BattlepassLivesCapBundleRewardView::FinalLives() const {
    return TextOf(_finalLives);
}

}  // namespace Game::Battlepass
