#include "Game/HUD/HUDCounters.h"

#include "Core/Items/UI/ItemCounters.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Items/UI/ItemWidgetWithNotice.h"
#include "Core/Items/UI/ItemsTargetAnchor.h"
#include "Core/Items/UI/RechargeableWidget.h"
#include "Engine/Scene/GameObject.h"

namespace Game::HUD {

using Core::Items::UI::ItemCounters;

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
    auto look = ItemCounters::Coins();
    look.hudButton = hudButton;
    return ItemCounters::AddItemCounter(parent, Coins(), look, anchor, position);
}

std::shared_ptr<Core::Items::UI::ItemWidgetWithNotice> HUDCounters::AddCoinsWithNotice(
    const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 anchor,
    Engine::Scene::Vec2 position) {
    return ItemCounters::AddNoticeCounter(parent, Coins(), ItemCounters::Coins(), anchor, position,
                                          CoinsNotice, CoinsNoticeEmpty);
}

std::shared_ptr<Core::Items::UI::RechargeableWidget> HUDCounters::AddLives(
    const std::shared_ptr<Engine::Scene::GameObject>& parent, Engine::Scene::Vec2 anchor,
    Engine::Scene::Vec2 position, bool hudButton) {
    auto look = ItemCounters::Lives();
    look.hudButton = hudButton;
    return ItemCounters::AddRechargeableCounter(parent, Lives(), look, anchor, position);
}

void HUDCounters::AddGemsTarget(const std::shared_ptr<Engine::Scene::GameObject>& shopButton) {
    shopButton->AddComponent<Core::Items::UI::ItemsTargetAnchor>()->SetItems({Gems()});
}

}  // namespace Game::HUD
