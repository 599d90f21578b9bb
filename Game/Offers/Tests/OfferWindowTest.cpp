/*
 * Runs the offer window against a sandbox store and follows a tap on a buy button through the
 * purchase manager to the processor's grant and the offer's record. The fixture starts the store
 * and purchases, then the offer manager, and registers one offer, "sale", with two products. Tests
 * show that offer or add others through Show, step the loop until asynchronous work is done, and
 * read the outcome from buttons, records, granted rewards and, in the last test, pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Json/Json.h"
#include "Core/Purchasing/IPurchaseProcessor.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/Purchasing/PurchasingInstaller.h"
#include "Core/Rewards/Reward.h"
#include "Core/Rewards/RewardItem.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Sdk/Store.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferProductIAPView.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTemplates.h"
#include "Game/Offers/OfferWindow.h"
#include "Game/Offers/OffersInstaller.h"

namespace {

using namespace Game::Offers;

// CoinsReward and CoinsOf have to use the same reference, or the lookup finds no pack.
const Core::Interface::Items::ItemReference Coins("c01e5000000040000000000000000001");

std::shared_ptr<Core::Rewards::Reward> CoinsReward(int amount) {
    return std::make_shared<Core::Rewards::Reward>(
        std::vector<std::shared_ptr<Core::Rewards::RewardItem>>{std::make_shared<Core::Rewards::RewardItem>(
            std::make_shared<Core::Items::ConsumablePack>(Coins, amount))});
}

// A reward without this pack counts as 0, so a missing pack and an empty one look the same to the
// caller.
int CoinsOf(const Core::Rewards::Reward& reward) {
    auto pack = reward.Get<Core::Items::ConsumablePack>(Coins);
    return pack ? pack->Amount() : 0;
}

// Records the reward sold with each grant.
class Granting : public Core::Purchasing::IPurchaseProcessor {
public:
    // Keeps the reward in its stored text form, which a test has to deserialize before it can read
    // amounts. Returning true accepts the purchase.
    bool Grant(const Core::Purchasing::InventoryEntry& purchase) override {
        rewards.push_back(purchase.Reward);
        return true;
    }
    std::vector<std::string> rewards;
    // The ids must match the products added to the sandbox store. An id in neither list, such as
    // "offer_pack_z" below, can be configured in an offer but has no price and can't be bought.
    std::vector<Engine::Sdk::ProductDefinition> Products() const override {
        return {{"offer_pack_a", Engine::Sdk::ProductType::Consumable},
                {"offer_pack_b", Engine::Sdk::ProductType::Consumable}};
    }
};

// The default offer window over the store of Core: a row per product, bought by its button.
class OfferWindowTest : public ::testing::Test, public WindowTesting::WindowFixture {
protected:
    // Types and templates are registered before anything reads JSON or builds a view. Purchases
    // must be running before the offer manager receives them, and the manager must be set up
    // before "sale" is registered.
    OfferWindowTest() {
        OffersInstaller::RegisterTypes();
        Core::Items::ItemTypes::Register();
        OfferTemplates::Register();
        Core::Purchasing::PurchasingInstaller::RegisterTypes();
        const auto folder = Engine::Testing::ScratchFolder() / "OfferWindowTest";
        // Removes what an earlier test left on disk before the inventory is loaded, so each test
        // starts with no stored purchases.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);

        auto store = std::make_shared<Engine::Sdk::Store>();
        for (const char* id : {"offer_pack_a", "offer_pack_b"}) {
            Engine::Sdk::StoreProduct product;
            product.id = id;
            // Index 11 is the letter after "offer_pack_", so the titles become "Pack a" and "Pack
            // b".
            product.title = std::string("Pack ") + id[11];
            product.price = 2.99;
            store->AddSandboxProduct(product);
        }
        Core::Purchasing::PurchaseManager::Services services;
        services.Store = store;
        services.Inventory = std::make_shared<Core::Purchasing::InventoryManager>();
        services.Inventory->Load();
        services.Profile = profile;
        // Shared with the fixture, so the tests can look at granting->rewards after services has
        // been moved away.
        services.Processor = granting;
        services.Durable = [] { return true; };
        services.Products = services.Processor->Products();
        purchases->Set(std::move(services));
        auto started = purchases->Setup();
        // Setup finishes over several loop steps, so the loop is driven here, with a limit that
        // turns a hang into a failure.
        EXPECT_TRUE(loop.StepUntil([&] { return started.IsCompleted(); }, 30));

        OfferModel::Services offers;
        offers.Dispatcher = dispatcher;
        offers.Windows = windows;
        offers.Purchases = purchases;
        // No remote repository is given, so the offers keep exactly the products configured here.
        manager->Set(profile, nullptr, offers);
        auto setup = manager->Setup();
        auto config = std::make_shared<OfferConfig>();
        // The optional third value is the discount in percent: the first product has none and the
        // second has 20, which decides whether a row shows a sale label.
        config->Balance.Products = {{"offer_pack_a", CoinsReward(100)},
                                    {"offer_pack_b", CoinsReward(300), 20}};
        config->Visual.Window = OfferWindow::Address;
        auto registered = manager->Register("sale", config, nullptr);
        EXPECT_TRUE(registered.IsCompleted() && registered.Result());
        queue->Prepare();
        queue->Execute();
    }
    // Purchases are disposed while the scratch folder is still the data folder; resetting the path
    // first would leave any late write without it.
    ~OfferWindowTest() override {
        purchases->Dispose();
        Engine::Device::DataFolder::ResetPath();
    }

    // Takes the first text under the button, which is the price for a product on sale and "OK" for
    // a bought one. A button without text gives an empty string.
    static std::string PriceOf(const std::shared_ptr<Engine::UI::Button>& button) {
        auto texts = button->GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true);
        return texts.empty() ? std::string() : texts.front()->GetText();
    }

    // Registers an offer selling `products` shown in the window of `address`, and shows it.
    std::shared_ptr<OfferWindow> Show(const std::string& id, std::vector<OfferProduct> products,
                                      const std::string& address = OfferWindow::Address) {
        auto config = std::make_shared<OfferConfig>();
        config->Balance.Products = std::move(products);
        config->Visual.Window = address;
        auto registered = manager->Register(id, config, nullptr);
        EXPECT_TRUE(registered.IsCompleted() && registered.Result());
        auto shown = manager->TryGet(id)->Display("home");
        // Display may return null when nothing is shown, so the handle is tested before its
        // completion is awaited.
        EXPECT_TRUE(shown && Finish(shown->ShowCompletion()));
        // The window of another offer may be open too, so the match is made by offer id, skipping
        // windows that have no model yet.
        for (const auto& window : Views<OfferWindow>())
            if (window->Model() && window->Model()->Offer()->Config()->Id == id) return window;
        return nullptr;
    }

    Engine::Log::LogCapture log;
    std::shared_ptr<Granting> granting = std::make_shared<Granting>();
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

    // From here one purchase is in flight. Buy is called directly next, since that path doesn't
    // depend on whether the other button is enabled.
    first->OnClick().Invoke();
    window->Buy("offer_pack_b");  // a second tap while the first purchase runs does nothing
    ASSERT_TRUE(loop.StepUntil([&] { return offer->Record()->Purchases().size() == 1u; }, 120));
    // Gives the rows time to redraw, and gives a wrongly accepted second purchase time to appear
    // before the record is compared.
    loop.StepFrames(2);
    EXPECT_EQ(offer->Record()->Purchases(), (std::vector<std::string>{"offer_pack_a"}));
    // Asked for again, so the check looks at the row's present button even if the redraw replaced
    // it.
    first = window->BuyButton("offer_pack_a");
    EXPECT_FALSE(first->Interactable()) << "a bought product is not sold again";
    EXPECT_EQ(PriceOf(first), "OK");

    // Both products are now bought, which fulfils the run, and the window hides without the test
    // closing it.
    window->BuyButton("offer_pack_b")->OnClick().Invoke();
    ASSERT_TRUE(loop.StepUntil([&] { return shown->HideCompletion().IsCompleted(); }, 120))
        << "the run is fulfilled and its window closes";
    EXPECT_EQ(offer->Status(), OfferStatus::Success);
}

// Doubles the first pack of every product it sells.
class DoublingWindow : public OfferWindow {
protected:
    // Builds a new product in which only the first reward entry differs, keeping that entry's
    // view. The product must have an entry, and its first pack must be a ConsumablePack, because
    // the cast result is used directly.
    OfferProduct PreparePurchase(const OfferProduct& product) override {
        const auto& origin = product.Reward->Entries().front();
        auto pack = std::dynamic_pointer_cast<Core::Items::ConsumablePack>(origin->Pack());
        auto doubled = std::make_shared<Core::Rewards::RewardEntry>(
            std::make_shared<Core::Rewards::RewardItem>(
                std::make_shared<Core::Items::ConsumablePack>(pack->Reference(), pack->Amount() * 2)),
            origin->View());
        return product.Replace(origin, doubled);
    }
};
// Prepares another product than the one tapped.
class SwappingWindow : public OfferWindow {
protected:
    // Changes the id on a copy, so the tapped and the prepared product disagree and the window has
    // to refuse.
    OfferProduct PreparePurchase(const OfferProduct& product) override {
        OfferProduct other = product;
        other.ProductId = "offer_pack_b";
        return other;
    }
};

TEST_F(OfferWindowTest, APreparedProductIsBoughtWithItsRewardAndNeverUnderAnotherId) {
    // The config names its window by a template address, so a window subclass needs a template of
    // its own before Show can open it.
    Engine::Scene::TemplateRegistry::Instance().Register("Test/DoublingWindow", [] {
        return OfferTemplates::BuildWindow(
            [](const auto& root) { return root->template AddComponent<DoublingWindow>(); });
    });
    Engine::Scene::TemplateRegistry::Instance().Register("Test/SwappingWindow", [] {
        return OfferTemplates::BuildWindow(
            [](const auto& root) { return root->template AddComponent<SwappingWindow>(); });
    });
    auto doubling = Show("double", {{"offer_pack_a", CoinsReward(100)}}, "Test/DoublingWindow");
    ASSERT_NE(doubling, nullptr);
    doubling->BuyButton("offer_pack_a")->OnClick().Invoke();
    auto offer = manager->TryGet("double");
    // The offer has a single product, so one purchase fulfils it.
    ASSERT_TRUE(loop.StepUntil([&] { return offer->IsFulfill(); }, 120));
    ASSERT_EQ(granting->rewards.size(), 1u);
    auto sold = Core::Json::Json::Deserialize<std::shared_ptr<Core::Rewards::Reward>>(granting->rewards[0]);
    ASSERT_NE(sold, nullptr);
    // 100 coins are configured and doubled to 200. The next check finds 100 in the config, so
    // preparing worked on a copy and later runs start from the original amount.
    EXPECT_EQ(CoinsOf(*sold), 200) << "the reward stored with the purchase is the prepared one";
    EXPECT_EQ(CoinsOf(*offer->Config()->Balance.Products[0].Reward), 100) << "the configured product is left";

    // The offer also sells "offer_pack_b", so the refusal is due to the changed id and not to an
    // unknown product.
    auto swapping = Show("swap", {{"offer_pack_a", CoinsReward(100)}, {"offer_pack_b", CoinsReward(1)}},
                         "Test/SwappingWindow");
    ASSERT_NE(swapping, nullptr);
    swapping->BuyButton("offer_pack_a")->OnClick().Invoke();
    // No event marks a purchase that never starts, so a fixed number of frames passes before the
    // checks.
    loop.StepFrames(30);
    EXPECT_TRUE(log.Contains(
        "[Offer] swap - A purchase of offer_pack_a was prepared as offer_pack_b; nothing is bought"));
    // The one grant is still that of the doubling window.
    EXPECT_EQ(granting->rewards.size(), 1u);
    EXPECT_TRUE(manager->TryGet("swap")->Record()->Purchases().empty());
    EXPECT_FALSE(purchases->IsPurchasing());
    // The registry is shared by the whole process, so the test's templates are taken out again.
    Engine::Scene::TemplateRegistry::Instance().Unregister("Test/DoublingWindow");
    Engine::Scene::TemplateRegistry::Instance().Unregister("Test/SwappingWindow");
}

TEST_F(OfferWindowTest, TheDefaultProductViewShowsThePriceUnsoldAsADashAndASaleOnlyWithADiscount) {
    auto window = Show("views", {{"offer_pack_a", CoinsReward(1)},
                                 {"offer_pack_b", CoinsReward(1), 25},
                                 {"offer_pack_z", CoinsReward(1), 10}});
    ASSERT_NE(window, nullptr);
    struct Expected {
        const char* product;
        const char* price;
        bool sale;
        bool open;
    };
    // "offer_pack_z" is not in the store, so it shows a dash and a disabled button, yet its sale
    // label appears because the discount of 10 comes from the config and not from the store.
    const Expected rows[] = {{"offer_pack_a", "$2.99", false, true},
                             {"offer_pack_b", "$2.99", true, true},
                             {"offer_pack_z", "-", true, false}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.product);
        auto view = window->ProductView(row.product);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(PriceOf(view->BuyButton()), row.price);
        EXPECT_EQ(view->SaleShown(), row.sale);
        EXPECT_EQ(view->BuyButton()->Interactable(), row.open);
        // Compares pointers: the view shows the configured reward object itself, not a copy.
        EXPECT_EQ(view->Reward(), manager->TryGet("views")->Config()->Balance.Find(row.product)->Reward);
    }
    auto texts =
        window->ProductView("offer_pack_b")->GetGameObject()->GetComponentsInChildren<Engine::UI::Text>(true);
    // Searches all texts of the row, so the check doesn't depend on where the label sits. A
    // discount of 25 must read "-25%".
    const bool labelled =
        std::any_of(texts.begin(), texts.end(), [](const auto& text) { return text->GetText() == "-25%"; });
    EXPECT_TRUE(labelled);
}

// A product view of its own on the shared row: it draws what the row draws, and then its own.
class TaggedProductView : public OfferProductIAPView {
protected:
    void OnInitialize() override {
        // The base call draws the shared row first; leaving it out would lose the price and the
        // buy button.
        OfferProductIAPView::OnInitialize();
        tag = "drawn " + Product().ProductId;
    }

public:
    std::string tag;
};

TEST_F(OfferWindowTest, AProductNamesItsOwnViewOnTheSharedRow) {
    Engine::Scene::TemplateRegistry::Instance().Register("Test/TaggedRow", [] {
        return OfferTemplates::BuildProductRow(
            [](const auto& row) { return row->template AddComponent<TaggedProductView>(); });
    });
    OfferProduct tagged{"offer_pack_b", CoinsReward(1)};
    // Only this product names a view, so in one window the first row falls back to the default and
    // the second uses the tagged template.
    tagged.View = "Test/TaggedRow";
    auto window = Show("tagged", {{"offer_pack_a", CoinsReward(1)}, tagged});
    ASSERT_NE(window, nullptr);
    auto plain = window->ProductView("offer_pack_a");
    // The cast tells the two rows apart: it must succeed for "offer_pack_b" and give null for
    // "offer_pack_a".
    auto own = std::dynamic_pointer_cast<TaggedProductView>(window->ProductView("offer_pack_b"));
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(own, nullptr) << "the row carries the named view";
    EXPECT_EQ(std::dynamic_pointer_cast<TaggedProductView>(plain), nullptr);
    EXPECT_EQ(own->tag, "drawn offer_pack_b");
    EXPECT_EQ(PriceOf(own->BuyButton()), "$2.99") << "the row's parts are the view's";
    own->BuyButton()->OnClick().Invoke();
    ASSERT_TRUE(
        loop.StepUntil([&] { return !manager->TryGet("tagged")->Record()->Purchases().empty(); }, 120))
        << "its buy button buys through the window";
    Engine::Scene::TemplateRegistry::Instance().Unregister("Test/TaggedRow");
}

TEST_F(OfferWindowTest, TheWindowDrawsAGiftAndABuyButtonPerProduct) {
    // Pixels need a host that really renders, which is why headless mode is ruled out before
    // anything is drawn.
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    Engine::Testing::FillScreen("Home", canvas->GetGameObject(), "#3D8BFF");
    auto shown = manager->TryGet("sale")->Display("home");
    ASSERT_TRUE(FinishOn(*host, shown->ShowCompletion()));
    // A few more frames after the window has opened let the final state reach the picture.
    for (int i = 0; i < 5; ++i) host->Step();
    auto shot = Engine::Testing::Capture(*host, "offer-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    using Engine::Render::Rgba8;
    using Engine::Testing::Near;
    // 540 x 960: the panel spans 35..505 across and 265..695 down, its title band the top 90 px;
    // the rows start under it, 100 px tall with 16 px between them.
    EXPECT_TRUE(Near(shot.At(60, 280), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    // Rows repeat every 100 + 16 = 116 px, so a point in the second row is the same point of the
    // first moved down: 429 + 116 = 545 for the button and 387 + 116 = 503 for the label. A change
    // of row height or gap moves these samples.
    EXPECT_TRUE(Near(shot.At(100, 429), Rgba8::FromHex("#B57BFF"), 20)) << "the first product's gift";
    EXPECT_TRUE(Near(shot.At(360, 429), Rgba8::FromHex("#3DC25B"), 20)) << "its buy button";
    EXPECT_TRUE(Near(shot.At(360, 545), Rgba8::FromHex("#3DC25B"), 20)) << "the second product's buy button";
    EXPECT_TRUE(Near(shot.At(290, 503), Rgba8::FromHex("#FF4D6D"), 20))
        << "its sale label, on the button's corner";
    // The wider tolerance of 40 makes this negative check stricter, since even a colour roughly
    // like the label's fails it.
    EXPECT_FALSE(Near(shot.At(290, 387), Rgba8::FromHex("#FF4D6D"), 40))
        << "no sale label without a discount";
}

}  // namespace
