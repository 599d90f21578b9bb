#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Core/ActionQueue/ActionQueue.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Rewards/RewardScreen.h"
#include "Core/Rewards/RewardScreenModel.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Game/Bank/BankWindow.h"
#include "Game/Interface/Bank/IBankManager.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProductIAPView.h"
#include "Game/Offers/OfferWindow.h"

// No offer ships yet: an offer configured as a live-ops one will be, registered at home, sells a
// shop product with a reward of its own, and the game grants that reward on the offer's screen.
namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;

constexpr const char* OfferJson = R"({"__type":"OfferConfig","Reference":"0ffe5000000040000000000000000001",
 "Timing":{"Duration":3600},
 "Settings":{"DisplayTriggers":[{"Trigger":"GameStateChangedTrigger"}]},
 "Balance":{"Products":[{"ProductId":"coins_small","Discount":50,
   "Reward":{"Entries":[{"Item":{"Pack":{"__type":"ConsumablePack",
     "Reference":"c01e5000000040000000000000000001","Amount":7777}}}]}}]},
 "Visual":{"Window":"Offers/OfferWindow",
   "RewardScreen":{"Header":"offer.title","Description":"bank.title","Footer":"offer.title"}}})";

// The offer shows by its display trigger as home is entered; bought there, it is granted its
// own reward on its own screen; the shop beside it keeps an empty features root.
TEST(OfferPurchaseTest, AnOfferShownByItsTriggerGrantsItsOwnRewardOnItsOwnScreen) {
    ComposedGame play("offer-purchase");
    ASSERT_TRUE(play.loop.StepUntil([&] { return play.game->Started(); }));
    auto offers = play.Get<::Game::Offers::OfferManager>();
    auto registering =
        offers->Register("test_offer", ::Game::Offers::OfferConfig::FromJson(OfferJson), nullptr);
    ASSERT_TRUE(play.loop.StepUntil([&] { return registering.IsCompleted(); }));
    ASSERT_TRUE(registering.Result());
    auto offer = offers->TryGet("test_offer");
    ASSERT_NE(offer, nullptr);

    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    // The day's daily reward window comes first and is closed.
    ASSERT_TRUE(Apps::Game::Composition::Testing::CloseDailyRewardWindow(play.loop));
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<::Game::Offers::OfferWindow>() != nullptr; }))
        << "the state change did not show the offer";
    auto view = OpenWindow<::Game::Offers::OfferWindow>()->ProductView("coins_small");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->SaleShown());

    const auto coins = play.Get<Core::Items::ItemConfig>()->Soft;
    auto items = play.Get<Core::Items::ItemManager>();
    const int before = items->Get<Core::Items::ConsumablePack>(coins)->Amount();
    view->BuyButton()->OnClick().Invoke();
    view.reset();
    std::shared_ptr<Core::Rewards::RewardScreen> screen;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        for (auto& each :
             Engine::Scene::SceneManager::Instance().FindObjectsOfType<Core::Rewards::RewardScreen>())
            if (each->Shown()) screen = each;
        return screen != nullptr;
    })) << "the purchase showed no reward screen";
    auto model = screen->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Header.Key(), "offer.title");
    EXPECT_EQ(model->Notice.Key(), "bank.title");
    EXPECT_EQ(items->Get<Core::Items::ConsumablePack>(coins)->Amount(), before) << "stored, not yet granted";
    screen->Take();
    screen.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return items->Get<Core::Items::ConsumablePack>(coins)->Amount() == before + 7777;
    })) << "the offer's reward, not the shop's pack of the product";
    EXPECT_EQ(offer->Status(), ::Game::Offers::OfferStatus::Success);
    offers->Unregister("test_offer");

    // The shop has its features' root, empty: nothing that ships fills it.
    auto queue = play.Get<Core::ActionQueue::ActionQueue>();
    ASSERT_TRUE(play.loop.StepUntil([&] { return !queue->IsHeld() && !queue->IsDraining(); }));
    auto shop = play.Get<::Game::Interface::Bank::IBankManager>()->Show("test");
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<::Game::Bank::BankWindow>() != nullptr; }));
    auto features =
        OpenWindow<::Game::Bank::BankWindow>()->GetGameObject()->GetComponent<Core::UI::UIModuleInjector>();
    ASSERT_NE(features, nullptr);
    ASSERT_EQ(features->Roots().size(), 1u);
    EXPECT_TRUE(features->Roots()[0]->Injections().empty());
    features.reset();
    play.Get<::Game::Interface::Bank::IBankManager>()->Hide();
    ASSERT_TRUE(play.loop.StepUntil([&] { return shop->HideCompletion().IsCompleted(); }));
}

}  // namespace
