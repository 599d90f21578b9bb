#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Purchasing/IPurchaseProcessor.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/Purchasing/PurchasingInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Tests/WindowTesting.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Sdk/Store.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTemplates.h"
#include "Game/Offers/OfferWindow.h"
#include "Game/Offers/OffersInstaller.h"

namespace {

using namespace Game::Offers;

class Granting : public Core::Purchasing::IPurchaseProcessor {
public:
    bool Grant(const Core::Purchasing::InventoryEntry&) override { return true; }
    std::vector<Engine::Sdk::ProductDefinition> Products() const override {
        return {{"offer_pack_a", Engine::Sdk::ProductType::Consumable},
                {"offer_pack_b", Engine::Sdk::ProductType::Consumable}};
    }
};

// The default offer window over the store of Core: a row per product, bought by its button.
class OfferWindowTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    OfferWindowTest() {
        OffersInstaller::RegisterTypes();
        OfferTemplates::Register();
        Core::Purchasing::PurchasingInstaller::RegisterTypes();
        const auto folder = Engine::Testing::ScratchFolder() / "OfferWindowTest";
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);

        auto store = std::make_shared<Engine::Sdk::Store>();
        for (const char* id : {"offer_pack_a", "offer_pack_b"}) {
            Engine::Sdk::StoreProduct product;
            product.id = id;
            product.title = std::string("Pack ") + id[11];
            product.price = 2.99;
            store->AddSandboxProduct(product);
        }
        Core::Purchasing::PurchaseManager::Services services;
        services.Store = store;
        services.Inventory = std::make_shared<Core::Purchasing::InventoryManager>();
        services.Inventory->Load();
        services.Profile = profile;
        services.Processor = std::make_shared<Granting>();
        services.Durable = [] { return true; };
        services.Products = services.Processor->Products();
        purchases->Set(std::move(services));
        auto started = purchases->Setup();
        EXPECT_TRUE(loop.StepUntil([&] { return started.IsCompleted(); }, 30));

        OfferModel::Services offers;
        offers.Dispatcher = dispatcher;
        offers.Windows = windows;
        offers.Purchases = purchases;
        manager->Set(profile, nullptr, offers);
        auto setup = manager->Setup();
        auto config = std::make_shared<OfferConfig>();
        config->Balance.Products = {"offer_pack_a", "offer_pack_b"};
        config->Visual.Window = OfferWindow::Address;
        auto registered = manager->Register("sale", config, nullptr);
        EXPECT_TRUE(registered.IsCompleted() && registered.Result());
        queue->Prepare();
        queue->Execute();
    }
    ~OfferWindowTest() override {
        purchases->Dispose();
        Engine::Device::DataFolder::ResetPath();
    }

    static std::string PriceOf(const std::shared_ptr<Engine::UI::Button>& button) {
        auto texts = button->GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true);
        return texts.empty() ? std::string() : texts.front()->GetText();
    }

    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Core::Purchasing::PurchaseManager> purchases =
        std::make_shared<Core::Purchasing::PurchaseManager>();
    std::shared_ptr<OfferManager> manager = std::make_shared<OfferManager>();
};

TEST_F(OfferWindowTest, EachProductIsBoughtByItsRowAndTheWindowClosesWhenTheRunIsFulfilled) {
    auto offer = manager->TryGet("sale");
    auto shown = offer->Display("home");
    ASSERT_NE(shown, nullptr);
    ASSERT_TRUE(Finish(shown->ShowCompletion()));
    auto views = Views<OfferWindow>();
    ASSERT_EQ(views.size(), 1u);
    auto window = views.front();
    auto first = window->BuyButton("offer_pack_a");
    auto second = window->BuyButton("offer_pack_b");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(PriceOf(first), "$2.99") << "the store's price";
    EXPECT_TRUE(first->Interactable());

    first->OnClick().Invoke();
    window->Buy("offer_pack_b");  // a second tap while the first purchase runs does nothing
    ASSERT_TRUE(loop.StepUntil([&] { return offer->Record()->Purchases().size() == 1u; }, 120));
    loop.StepFrames(2);
    EXPECT_EQ(offer->Record()->Purchases(), (std::vector<std::string>{"offer_pack_a"}));
    first = window->BuyButton("offer_pack_a");
    EXPECT_FALSE(first->Interactable()) << "a bought product is not sold again";
    EXPECT_EQ(PriceOf(first), "OK");

    window->BuyButton("offer_pack_b")->OnClick().Invoke();
    ASSERT_TRUE(loop.StepUntil([&] { return shown->HideCompletion().IsCompleted(); }, 120))
        << "the run is fulfilled and its window closes";
    EXPECT_EQ(offer->Status(), OfferStatus::Success);
}

TEST_F(OfferWindowTest, TheWindowDrawsAGiftAndABuyButtonPerProduct) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    Engine::Testing::FillScreen("Home", canvas->GetGameObject(), "#3D8BFF");
    auto shown = manager->TryGet("sale")->Display("home");
    ASSERT_TRUE(FinishOn(*host, shown->ShowCompletion()));
    for (int i = 0; i < 5; ++i) host->Step();
    auto shot = Engine::Testing::Capture(*host, "offer-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    using Engine::Render::Rgba8;
    using Engine::Testing::Near;
    // 540 x 960: the panel spans 35..505 across and 265..695 down, its title band the top 90 px;
    // the rows start under it, 100 px tall with 16 px between them.
    EXPECT_TRUE(Near(shot.At(60, 280), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(100, 429), Rgba8::FromHex("#B57BFF"), 20)) << "the first product's gift";
    EXPECT_TRUE(Near(shot.At(360, 429), Rgba8::FromHex("#3DC25B"), 20)) << "its buy button";
    EXPECT_TRUE(Near(shot.At(360, 545), Rgba8::FromHex("#3DC25B"), 20)) << "the second product's buy button";
}

}  // namespace
