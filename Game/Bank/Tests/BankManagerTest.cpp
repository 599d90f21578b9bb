/*
 * Drives the shop service through its direct calls and its bank events, and checks the window, the
 * offers and the purchases that result. The window fixture supplies the loop, the container and
 * the dispatcher, while the purchasing fixture supplies the config, the store, the purchase
 * manager and a processor that lists what was granted. Show hands back a lifecycle whose
 * ShowCompletion and HideCompletion the tests finish before they look at the view or expect the
 * shop to be gone. Some tests build a second service by hand to give it other packs or to end its
 * life early.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BankTesting.h"
#include "Core/Interface/UI/IInjectionProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Injection/UIModuleInjection.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/TimeoutScreen.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Game/Bank/BankButton.h"
#include "Game/Bank/BankManager.h"
#include "Game/Bank/BankTemplates.h"
#include "Game/Bank/BankWindow.h"
#include "Game/Bank/PurchasingWindow.h"
#include "Game/Interface/Bank/BankEvent.h"

namespace BankTests {
namespace {

using Game::Bank::BankManager;
using Game::Bank::BankWindow;
using Game::Interface::Bank::BankEvent;
using Game::Interface::Bank::BankOption;
using Game::Interface::Bank::BankReason;

// A HUD that forwards the shop request to the shop service before the service answers it,
// and counts the requests it sees.
class ForwardingHud : public Engine::Container::IInjectable,
                      public Core::Events::HandlesEvents<ForwardingHud> {
public:
    // Nothing is needed from the container; injecting the object serves to connect the handlers
    // declared below to the dispatcher.
    void Inject(Engine::Container::Injector&) override {}
    static void DeclareHandlers(Core::Events::HandlerTable<ForwardingHud>& t) {
        t.On(BankEvent::SHOW, &ForwardingHud::OnShow);
    }
    // Calls the service from inside the dispatch of the same event, so the service is asked twice
    // for one request: here, and by its own handler.
    void OnShow(BankEvent& event) {
        ++requests;
        if (bank) bank->Show(event.Source(), event.Reason(), event.Options());
    }
    // While this is null the HUD only counts requests.
    std::shared_ptr<Game::Interface::Bank::IBankManager> bank;
    int requests = 0;
};

class BankManagerTest : public ::testing::Test,
                        public WindowTesting::WindowFixture,
                        public PurchasingFixture {
protected:
    // The purchasing window gets its window service before purchasing starts with it, and the
    // config and purchase manager are bound before the bank is injected, because injection is how
    // this bank receives them.
    BankManagerTest() : PurchasingFixture(Name()) {
        Game::Bank::BankTemplates::Register();
        auto purchasingWindow = std::make_shared<Game::Bank::PurchasingWindow>();
        purchasingWindow->Set(windows);
        StartPurchasing(loop, purchasingWindow);
        container->Bind<Game::Bank::BankConfig>().FromInstance(config);
        container->Bind<Core::Purchasing::PurchaseManager>().FromInstance(purchases);
        container->Inject(bank);
    }

    // Static because it is called for a base class argument, before the fixture itself is built.
    // GoogleTest has already set the current test by then, so each test gets its own name, such as
    // BankManagerTest.ShowOpensOneShop followed by the rest.
    static std::string Name() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::string(info->test_suite_name()) + "." + info->name();
    }

    // Finds the open shop among all bank views. Views that are inactive or have no model are
    // skipped, and the result is null when none is left. More than one match fails the test
    // without stopping it.
    std::shared_ptr<BankWindow> Shown() {
        auto views = Views<BankWindow>();
        std::shared_ptr<BankWindow> shown;
        int alive = 0;
        for (auto& view : views)
            if (view->GetGameObject()->ActiveInHierarchy() && view->Model()) {
                shown = view;
                ++alive;
            }
        EXPECT_LE(alive, 1) << "more than one shop is open";
        return shown;
    }

    std::shared_ptr<BankManager> bank = std::make_shared<BankManager>();
};

// A feature's button in the shop.
class FeatureModule final : public Core::UI::UIModule<> {
protected:
    // Has nothing to load, so it returns a finished task and does not delay the showing of the
    // shop.
    Engine::Tasks::Task<> OnInitialize(Engine::Tasks::CancellationToken) override {
        return Engine::Tasks::CompletedTask();
    }
};
class ShopFeatures final : public Core::Interface::UI::IInjectionProvider {
public:
    // Notes each context it is asked for and offers one module for that same context, which is
    // what places the module under the root of that name.
    std::vector<std::shared_ptr<Core::Interface::UI::IUIModuleInjection>> GetInjections(
        const std::string& context) override {
        asked.push_back(context);
        return {std::make_shared<Core::UI::UIModuleInjection>("Test/ShopFeature", context, "feature", 0)};
    }
    std::vector<std::string> asked;
};

TEST_F(BankManagerTest, WhatAFeatureOffersForTheShopShowsInItsFeaturesRootAndNothingElseChanges) {
    // The registry is shared by the whole process, so the name is registered for this test and
    // taken out again at its end.
    Engine::Scene::TemplateRegistry::Instance().Register("Test/ShopFeature", [] {
        auto object = Engine::Scene::GameObject::CreateUI("ShopFeature");
        object->AddComponent<FeatureModule>();
        return object;
    });
    // The first showing has no provider and serves as the baseline: the injector exists on the
    // view but holds no feature module.
    auto plain = bank->Show("hud");
    ASSERT_TRUE(Finish(plain->ShowCompletion()));
    auto view = Shown();
    ASSERT_NE(view, nullptr);
    auto injector = view->GetGameObject()->GetComponent<Core::UI::UIModuleInjector>();
    ASSERT_NE(injector, nullptr);
    EXPECT_TRUE(bank->Open()->ModuleInjections().empty());
    EXPECT_TRUE(injector->Get<FeatureModule>().empty()) << "without a feature the shop is as it was";
    bank->Hide();
    // The first shop must be fully closed before the next Show, since a Show on an open shop
    // returns that shop and would not build one with the feature.
    ASSERT_TRUE(Finish(plain->HideCompletion()));

    auto features = std::make_shared<ShopFeatures>();
    bank->SetProviders({features});
    auto shown = bank->Show("hud");
    ASSERT_TRUE(Finish(shown->ShowCompletion()));
    // Comparing the whole list proves that the provider was asked once and for this context alone.
    EXPECT_EQ(features->asked, (std::vector<std::string>{"bank.features"}));
    view = Shown();
    ASSERT_NE(view, nullptr);
    injector = view->GetGameObject()->GetComponent<Core::UI::UIModuleInjector>();
    const auto modules = injector->Get<FeatureModule>();
    ASSERT_EQ(modules.size(), 1u);
    auto root = modules[0]->GetGameObject()->Parent();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), "bank.features");
    for (const char* id : {"coins_small", "coins_medium", "coins_large"})
        EXPECT_NE(view->BuyButton(id), nullptr) << id;
    Engine::Scene::TemplateRegistry::Instance().Unregister("Test/ShopFeature");
}

TEST_F(BankManagerTest, ShowOpensOneShopWithThePacksAndHideCompletionEndsWhenItCloses) {
    // The lifecycle is kept because it identifies this showing: the same pointer comes back while
    // the shop is open, and a different one after it closed.
    auto lifecycle = bank->Show("hud", BankReason::User, BankOption::ShowClose);
    ASSERT_TRUE(Finish(lifecycle->ShowCompletion()));
    EXPECT_EQ(bank->Show("again"), lifecycle) << "a Show while the shop is open returns that shop";
    auto view = Shown();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(bank->Open()->Offers().size(), 3u);
    EXPECT_EQ(bank->Open()->Offers()[1].Amount, 3000);
    EXPECT_EQ(bank->Open()->Offers()[0].Price, "$1.99");
    for (const char* id : {"coins_small", "coins_medium", "coins_large"})
        EXPECT_NE(view->BuyButton(id), nullptr) << id;

    // Taken while the shop is open, and still pending at that point, so that its completion can
    // only come from the Hide that follows.
    auto closed = lifecycle->HideCompletion();
    EXPECT_FALSE(closed.IsCompleted());
    bank->Hide();
    ASSERT_TRUE(Finish(closed));
    EXPECT_FALSE(bank->IsShown());
    EXPECT_NE(bank->Show("hud"), lifecycle) << "a new showing after the shop closed";
}

// Gem packs beside the coin packs: each row shows its own currency with the amount of it, and
// the frame grows so that every row stands inside the panel.
TEST_F(BankManagerTest, APackOfTheHardCurrencyShowsAGemAndEveryRowFitsThePanel) {
    const Core::Interface::Items::ItemReference gems("9e350000000040000000000000000002");
    auto items = std::make_shared<Core::Items::ItemConfig>();
    items->Soft = Coins;
    items->Hard = gems;
    // A copy of the pack list, so the two gem packs added here do not reach the config that the
    // fixture's own bank uses.
    auto packs = config->Packs();
    for (const auto& [id, amount] : {std::pair{"gems_small", 120}, std::pair{"gems_large", 1000}}) {
        Game::Bank::BankPack pack;
        pack.ProductId = id;
        pack.Price = 1.99;
        // A coin bonus inside a gem pack does not add to the gems shown.
        pack.Reward = {std::make_shared<Core::Items::ConsumablePack>(gems, amount),
                       std::make_shared<Core::Items::ConsumablePack>(Coins, 50)};
        packs.push_back(std::move(pack));
    }
    auto mixed = std::make_shared<BankManager>();
    // Set passes by hand what the container injects into the fixture's bank. The item config goes
    // in before Show, since it tells which item is the hard currency.
    mixed->Set(std::make_shared<Game::Bank::BankConfig>(packs), windows, purchases, dispatcher);
    mixed->SetItems(items);
    auto lifecycle = mixed->Show("hud", BankReason::User, BankOption::ShowClose);
    ASSERT_TRUE(Finish(lifecycle->ShowCompletion()));
    const auto& offers = mixed->Open()->Offers();
    ASSERT_EQ(offers.size(), 5u);
    // The three coin packs keep indexes 0 to 2 and the gem packs follow at 3 and 4. The first gem
    // pack holds 120 gems and 50 coins and must show 120, not 170.
    EXPECT_FALSE(offers[0].HardCurrency);
    EXPECT_TRUE(offers[3].HardCurrency);
    EXPECT_EQ(offers[3].Amount, 120);
    EXPECT_EQ(offers[4].Amount, 1000);

    auto view = Shown();
    ASSERT_NE(view, nullptr);
    auto panel = view->GetGameObject()->FindChild("Slot")->FindChild("Panel");
    ASSERT_NE(panel, nullptr);
    // Corners: bottom-left, top-left, top-right, bottom-right.
    const auto frame = panel->GetRectTransform()->WorldCorners();
    for (const auto& offer : offers) {
        SCOPED_TRACE(offer.ProductId);
        auto buy = view->BuyButton(offer.ProductId);
        ASSERT_NE(buy, nullptr);
        // The buy button is a direct child of its row, so its parent also holds the currency icon.
        // Exactly one of the two icon names may be found there.
        auto row = buy->GetGameObject()->Parent();
        EXPECT_NE(row->FindChild(offer.HardCurrency ? "Gem" : "Coin"), nullptr);
        EXPECT_EQ(row->FindChild(offer.HardCurrency ? "Coin" : "Gem"), nullptr);
        // Corner 0 gives the bottom edge and corner 1 the top edge, so these two comparisons cover
        // the height of the row; its width is not checked.
        const auto rect = row->GetRectTransform()->WorldCorners();
        EXPECT_GE(rect[0].y, frame[0].y) << "the row stands inside the panel";
        EXPECT_LE(rect[1].y, frame[1].y);
    }
    mixed->Hide();
    ASSERT_TRUE(Finish(lifecycle->HideCompletion()));
}

// The request is answered after every other handler, and a HUD that forwards it first
// gets the same shop: one request opens one shop and nothing recurses.
TEST_F(BankManagerTest, AShowRequestForwardedByTheHudOpensOneShop) {
    auto hud = std::make_shared<ForwardingHud>();
    hud->bank = bank;
    // Without this the HUD would hear no events, and the test would pass through the service's own
    // handler alone.
    container->Inject(hud);
    dispatcher->Dispatch(BankEvent(BankEvent::SHOW, "hud", BankReason::Moar, BankOption::AutoClose));
    EXPECT_EQ(hud->requests, 1) << "Show never sends the request itself";
    ASSERT_TRUE(bank->IsShown());
    EXPECT_EQ(bank->Open()->Reason(), BankReason::Moar);
    ASSERT_TRUE(Finish(bank->Open()->ShowCompletion()));
    EXPECT_NE(Shown(), nullptr);

    auto view = Shown();
    // Counted just before the refresh, since showing the shop may already have drawn it; one
    // REFRESH must add exactly one redraw.
    const int redraws = view->Redraws();
    dispatcher->Dispatch(BankEvent(BankEvent::REFRESH));
    EXPECT_EQ(view->Redraws(), redraws + 1);

    // The completion is fetched before HIDE is sent, while the open model can still be asked for
    // it.
    auto closed = bank->Open()->HideCompletion();
    dispatcher->Dispatch(BankEvent(BankEvent::HIDE));
    ASSERT_TRUE(Finish(closed));
    EXPECT_FALSE(bank->IsShown());
}

TEST_F(BankManagerTest, TheShopButtonAsksForTheShopWithACloseButton) {
    // The button is used outside a HUD, so the test injects it, names its source and destroys it
    // itself. The click must travel as an event to the bank, and the source must arrive unchanged
    // in the open model.
    auto button = Game::Bank::BankButton::Build();
    auto view = button->GetComponent<Game::Bank::BankButton>();
    container->Inject(view);
    view->SetSource("meta_hud");
    button->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    ASSERT_TRUE(bank->IsShown());
    EXPECT_EQ(bank->Open()->Source(), "meta_hud");
    EXPECT_EQ(bank->Open()->Reason(), BankReason::User);
    EXPECT_TRUE(bank->Open()->Closable());
    ASSERT_TRUE(Finish(bank->Open()->ShowCompletion()));
    Engine::Scene::Destroy(button);
}

TEST_F(BankManagerTest, ABuyRunsBehindThePurchasingWindowAndAutoCloseClosesTheShop) {
    auto lifecycle = bank->Show("hud", BankReason::User, BankOption::AutoClose);
    ASSERT_TRUE(Finish(lifecycle->ShowCompletion()));
    auto view = Shown();
    ASSERT_NE(view, nullptr);
    // The delay keeps the store's answer away long enough to look at the running purchase after
    // three frames.
    store->SetPurchaseDelay(0.5);
    view->BuyButton("coins_medium")->OnClick().Invoke();
    loop.StepFrames(3);
    EXPECT_TRUE(purchases->IsPurchasing());
    EXPECT_FALSE(Views<Core::UI::TimeoutScreen>().empty()) << "the purchasing window blocks the shop";
    // The test never calls Hide: the end of the purchase has to close the shop because it was
    // opened with AutoClose.
    ASSERT_TRUE(Finish(lifecycle->HideCompletion()));
    EXPECT_EQ(processor->granted, (std::vector<std::string>{"coins_medium"}));
    EXPECT_FALSE(purchases->IsPurchasing());
}

// The shop's model is the only owner of the buy action; the action finds the service gone
// and does nothing.
TEST_F(BankManagerTest, ABuyAfterTheServiceWentDoesNothing) {
    // Built outside the container so that this pointer is its sole owner and reset really ends it.
    // The fixture's bank plays no part here.
    auto lone = std::make_shared<BankManager>();
    lone->Set(config, windows, purchases, dispatcher);
    auto lifecycle = lone->Show("hud");
    // Held by the test because the service that could return it is about to go.
    auto model = lone->Open();
    ASSERT_TRUE(Finish(lifecycle->ShowCompletion()));
    std::weak_ptr<BankManager> watch = lone;
    lone.reset();
    EXPECT_TRUE(watch.expired()) << "the open shop does not keep its service";
    model->Buy("coins_small");
    loop.StepFrames(5);
    EXPECT_FALSE(purchases->IsPurchasing());
    EXPECT_TRUE(processor->granted.empty());
    // With the service gone, the window service closes the shop directly through its model.
    windows->Hide(model);
    EXPECT_TRUE(Finish(lifecycle->HideCompletion()));
}

}  // namespace
}  // namespace BankTests
