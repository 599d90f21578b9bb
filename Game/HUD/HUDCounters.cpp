/*
 * Builds the HUD's coins and lives counters and makes them answer the items that fly to them. Each
 * Add method takes a look, has ItemCounters create the counter under the parent, then adds a fly
 * reaction on the counter's object and lets CounterReactions dress it. Coins are matched by item
 * reference, lives through an item config. Gems get only a landing target on an existing button,
 * with no counter and no reaction.
 */
#include "Game/HUD/HUDCounters.h"

#include "Core/Fly/FlyItemsReaction.h"
#include "Core/Fly/FlyReaction.h"
#include "Core/Items/AbstractItemConfig.h"
#include "Core/Items/UI/ItemCounters.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Items/UI/ItemWidgetWithNotice.h"
#include "Core/Items/UI/ItemsTargetAnchor.h"
#include "Core/Items/UI/RechargeableWidget.h"
#include "Engine/Scene/GameObject.h"
#include "Game/HUD/CounterReactions.h"

namespace Game::HUD {

using Core::Items::UI::ItemCounters;

namespace {

// The coins counter answers the coins that land on it.
template <class W>
std::shared_ptr<W> WithCoinsReaction(std::shared_ptr<W> counter) {
    // Sits on the counter's own object, so the reaction goes when that object does. The `template`
    // keyword is needed because the type of `counter` depends on W.
    auto reaction = counter->GetGameObject()->template AddComponent<Core::Fly::FlyReaction>();
    reaction->SetItems({HUDCounters::Coins()});
    CounterReactions::Dress(*reaction, *counter);
    // Returned with its own type, so AddCoinsWithNotice still gets its notice widget.
    return counter;
}

// The item config the lives counter serves: the lives it shows.
std::shared_ptr<Core::Items::AbstractItemConfig> LivesItems() {
    // Built on first use and shared by all lives counters, so a change to it would reach each of
    // them.
    static const auto config = [] {
        auto built = std::make_shared<Core::Items::AbstractItemConfig>();
        built->Items = {HUDCounters::Lives()};
        return built;
    }();
    return config;
}

}  // namespace

Core::Interface::Items::ItemReference HUDCounters::Coins() {
    return {CoinsItem, "Coins"};
}

Core::Interface::Items::ItemReference HUDCounters::Lives() {
    return {LivesItem, "Lives"};
}

Core::Interface::Items::ItemReference HUDCounters::Gems() {
    return {GemsItem, "Gems"};
}

std::shared_ptr<Core::Items::UI::ItemWidget> HUDCounters::AddCoins(
    const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 anchor,
    Engine::Scene::Vec2 position, bool hudButton) {
    // A local copy of the look: the button flag set on it concerns this counter alone.
    auto look = ItemCounters::Coins();
    look.hudButton = hudButton;
    return WithCoinsReaction(ItemCounters::AddItemCounter(parent, Coins(), look, anchor, position));
}

std::shared_ptr<Core::Items::UI::ItemWidgetWithNotice> HUDCounters::AddCoinsWithNotice(
    const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 anchor,
    Engine::Scene::Vec2 position) {
    // Takes the coins look as it is, with no choice of a HUD button. The two notice keys are for a
    // tap with coins held and one without.
    return WithCoinsReaction(ItemCounters::AddNoticeCounter(parent, Coins(), ItemCounters::Coins(), anchor,
                                                            position, CoinsNotice, CoinsNoticeEmpty));
}

std::shared_ptr<Core::Items::UI::RechargeableWidget> HUDCounters::AddLives(
    const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 anchor,
    Engine::Scene::Vec2 position, bool hudButton) {
    auto look = ItemCounters::Lives();
    look.hudButton = hudButton;
    auto counter = ItemCounters::AddRechargeableCounter(parent, Lives(), look, anchor, position);
    // The lives reaction takes item configs where the coins one takes item references, hence the
    // config that lists only the lives item.
    auto reaction = counter->GetGameObject()->AddComponent<Core::Fly::FlyItemsReaction>();
    reaction->SetItemConfigs({LivesItems()});
    // Comes after the counter is built, because Dress puts the animator on the icon the counter
    // already has.
    CounterReactions::Dress(*reaction, *counter);
    return counter;
}

void HUDCounters::AddGemsTarget(const std::shared_ptr<Engine::Scene::GameObject>& shopButton) {
    // The button must exist, as it is used without a null check. The target goes on the button's
    // own object and accepts gems only.
    shopButton->AddComponent<Core::Items::UI::ItemsTargetAnchor>()->SetItems({Gems()});
}

}  // namespace Game::HUD
