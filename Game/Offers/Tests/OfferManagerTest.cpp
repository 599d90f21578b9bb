/*
 * Drives the offer manager from registration to fulfilment, first alone and then behind Core's
 * purchase manager. The base fixture connects it to an in-memory profile, remote values set by the
 * test, a recorder of offer events and a log of analytics events; the tests act through the
 * manager and compare what these collected. OfferPurchaseTest adds a sandbox store and gives the
 * manager new services in StartPurchases, which its tests call before Ready. Time passes by moving
 * the game clock's time-lapse. The last test checks OfferTimer directly, without a fixture.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Analytics/Testing/LoggedEvents.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Json/Json.h"
#include "Core/Persistence/Persistence.h"
#include "Core/Purchasing/IPurchaseProcessor.h"
#include "Core/Purchasing/InventoryManager.h"
#include "Core/Purchasing/PaymentProfile.h"
#include "Core/Purchasing/PurchaseManager.h"
#include "Core/Purchasing/PurchasingInstaller.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/Base/UIModel.h"
#include "Engine/Device/DataFolder.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/Store.h"
#include "Engine/Testing/ScratchFolder.h"
#include "Game/Offers/IOfferWidgetFactory.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferController.h"
#include "Game/Offers/OfferEvent.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferParams.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTimer.h"
#include "Game/Offers/OffersInstaller.h"

namespace {

using namespace Game::Offers;

// Serves remote config from a JSON object that a test fills by key, normally before it registers
// the offer.
class Remote : public Core::Interface::RemoteConfig::IRemoteConfigRepository {
public:
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    bool TryRead(std::string_view key, const ValueReader& read) const override {
        auto found = values.find(std::string(key));
        if (found == values.end()) return false;
        try {
            read(Core::Json::JsonReader(*found, Core::Json::Json::SETTINGS()));
        } catch (const std::exception&) {
            // A value the reader rejects by throwing gives false, just as an absent key does, so
            // the caller cannot tell the two apart and keeps what it had in both cases.
            return false;
        }
        return true;
    }
};

// Every offer event, as "TYPE:offer id".
class Recorder : public Core::Events::HandlesEvents<Recorder> {
public:
    // Only the event types listed here are recorded; a new offer event needs its own entry before
    // a test can expect a line for it.
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& t) {
        t.On(OfferEvent::PRODUCE, &Recorder::Record)
            .On(OfferEvent::DESTROY, &Recorder::Record)
            .On(OfferEvent::FULFILL, &Recorder::Record);
    }
    void Record(OfferEvent& event) {
        lines.push_back(event.Type() + ":" +
                        (event.Model() ? event.Model()->Config()->Id : std::string("?")));
        // Runs after the line is stored, so events caused by the callback itself come later in
        // lines: a FULFILL whose callback unregisters the offer is followed by its DESTROY.
        if (onEvent) onEvent(event);
    }
    std::vector<std::string> lines;
    std::function<void(OfferEvent&)> onEvent;
};

class Widget : public Core::UI::UIModel {
public:
    Widget() : UIModel("Test/Widget") {}
};

class WidgetFactory : public IOfferWidgetFactory {
public:
    explicit WidgetFactory(std::string offer) : _offer(std::move(offer)) {}
    std::shared_ptr<Core::UI::UIModel> TryCreate(const std::shared_ptr<OfferModel>& offer) override {
        // Counted before the id is compared, so a factory that is asked and makes nothing counts
        // as asked too.
        ++asked;
        return offer->Config()->Id == _offer ? std::make_shared<Widget>() : nullptr;
    }
    int asked = 0;

private:
    std::string _offer;
};

// Two products, so that buying one leaves the run open and buying both can complete it. The
// default duration of 0 gives a run without an end, which Tick does not time out; tests about time
// pass their own number of seconds.
std::shared_ptr<OfferConfig> Config(std::int64_t duration = 0) {
    auto config = std::make_shared<OfferConfig>();
    config->Timing->Duration = duration;
    config->Balance.Products = {{"offer_pack_a"}, {"offer_pack_b"}};
    return config;
}

class OfferManagerTest : public ::testing::Test {
protected:
    OfferManagerTest() {
        OffersInstaller::RegisterTypes();
        // The time-lapse is static and outlives a fixture. It is reset here and in the destructor,
        // so that a test that moved the clock does not shift the one after it.
        Core::Common::TimeMachine::SetTimelapse(0);
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = recorder;
        // Adds each handler from the recorder's table to the dispatcher. Without this loop the
        // recorder would receive nothing, and its lines would stay empty.
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
        });
        logged.Watch(analytics);
        OfferModel::Services services;
        services.Dispatcher = dispatcher;
        services.Analytics = analytics;
        // The order is part of the widget test: the factory for "other" must be passed over for
        // "sale", first then makes the widget, and second, which could make one too, shows whether
        // the search stopped.
        services.WidgetFactories = {std::make_shared<WidgetFactory>("other"), first, second};
        // Hands over the services but does not set the manager up; a test does that with Ready,
        // and may register offers before it.
        manager->Set(profile, remote, services);
    }
    ~OfferManagerTest() override { Core::Common::TimeMachine::SetTimelapse(0); }

    // Steps the loop until the task completes or the limit is reached. False means either a
    // refusal or a task that is still pending, so the tests for refusals also look for the log
    // line that gives the reason.
    bool Run(Engine::Tasks::Task<bool> task) {
        loop.StepUntil([&] { return task.IsCompleted(); }, 10);
        return task.IsCompleted() && task.Result();
    }
    // Set-up is expected to complete within the call, without a step of the loop; the tests
    // register offers right after it.
    void Ready() {
        auto setup = manager->Setup();
        EXPECT_TRUE(setup.IsCompleted() && setup.Result());
    }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Remote> remote = std::make_shared<Remote>();
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    Core::Analytics::Testing::LoggedEvents logged;
    std::shared_ptr<Core::Analytics::QAN> analytics = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<WidgetFactory> first = std::make_shared<WidgetFactory>("sale");
    std::shared_ptr<WidgetFactory> second = std::make_shared<WidgetFactory>("sale");
    std::shared_ptr<OfferManager> manager = std::make_shared<OfferManager>();
};

TEST_F(OfferManagerTest, ARegistrationBeforeTheManagerIsReadyIsQueuedAndCompletesLater) {
    // The task is kept rather than passed to Run, as it cannot complete before Ready and its state
    // is checked on both sides of that call.
    auto queued = manager->Register("sale", Config(), nullptr);
    EXPECT_FALSE(queued.IsCompleted());
    EXPECT_EQ(manager->TryGet("sale"), nullptr);
    // A queued id is already taken although TryGet does not find it yet: the second registration
    // is refused at once instead of waiting behind the first.
    EXPECT_FALSE(Run(manager->Register("sale", Config(), nullptr))) << "an id already queued";
    EXPECT_TRUE(log.Contains("[Offer] Already registered sale"));
    Ready();
    // No frame is stepped between Ready and this check, so set-up itself has to complete the
    // queued registration.
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_TRUE(queued.Result());
    auto model = manager->TryGet("sale");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Status(), OfferStatus::Initial);
    // A single line: the refused duplicate produced no run of its own.
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"OfferEvent.PRODUCE:sale"}));
}

TEST_F(OfferManagerTest, ARegistrationIsRefusedForAMissingConfigARepeatedIdAndAnUnknownModelClass) {
    Ready();
    EXPECT_FALSE(Run(manager->Register("none", nullptr, nullptr)));
    EXPECT_TRUE(log.Contains("[Offer] No config for none"));
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    EXPECT_FALSE(Run(manager->Register("sale", Config(), nullptr)));
    EXPECT_TRUE(log.Contains("[Offer] Already registered sale"));

    // Names a model class that has no maker until the test registers one further down.
    class Special : public OfferConfig {
    public:
        std::string ModelType() const override { return "SpecialOfferModel"; }

    protected:
        // Keeps a copy a Special. A copy made as a plain OfferConfig would lose the ModelType
        // override, and the class name under test with it.
        std::shared_ptr<OfferConfig> Clone() const override { return std::make_shared<Special>(*this); }
    };
    EXPECT_FALSE(Run(manager->Register("special", std::make_shared<Special>(), nullptr)));
    EXPECT_TRUE(log.Contains("[Offer] Can not create special"));
    // A maker can be added after set-up, and the refused attempt did not use up the id: the same
    // "special" registers now.
    manager->RegisterModelType("SpecialOfferModel", [] { return std::make_shared<OfferModel>(); });
    EXPECT_TRUE(Run(manager->Register("special", std::make_shared<Special>(), nullptr)));
}

TEST_F(OfferManagerTest, TheConfigTakesItsRemoteOverrides) {
    // The keys are built as "offer_", the offer's id, "_" and the part, so the timing of "sale" is
    // read from "offer_sale_timing".
    remote->values["offer_sale_timing"] = {{"Duration", 3600}, {"TimerType", "OfferTimer"}};
    remote->values["offer_sale_balance"] =
        nlohmann::ordered_json::parse(R"({"Products":[{"ProductId":"remote_pack"}]})");
    remote->values["offer_sale_visual"] = {{"Window", "Offers/Sale"}, {"Widget", "Offers/SaleWidget"}};
    // A string where the settings part needs an object; the other three overrides must still
    // apply.
    remote->values["offer_sale_settings"] = "not an object";
    // Belongs to another id. If it leaked into "sale", the duration below would be 5 instead of
    // 3600.
    remote->values["offer_other_timing"] = {{"Duration", 5}};
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(60), nullptr)));
    auto config = manager->TryGet("sale")->Config();
    // The configured 60 seconds give way to the remote 3600.
    EXPECT_EQ(config->Timing->Duration, 3600);
    // The remote list replaces the configured one: two products become one, not three.
    ASSERT_EQ(config->Balance.Products.size(), 1u);
    EXPECT_EQ(config->Balance.Products[0].ProductId, "remote_pack");
    EXPECT_EQ(config->Visual.Widget, "Offers/SaleWidget");
    EXPECT_TRUE(config->Settings->AutoProduce)
        << "an override that does not read leaves the part as configured";
}

TEST_F(OfferManagerTest, FulfilLogsAndTracksOnceAndAlwaysCompletesTheModel) {
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    auto model = manager->TryGet("sale");
    // Taken before the run is fulfilled, so the check below shows that a waiter from earlier is
    // released.
    auto completion = model->Completion();
    model->Fulfill(OfferStatus::Failure, "home");
    // The run is already fulfilled, so this call must change nothing: the status stays Failure,
    // and there is no second log line, analytics event or FULFILL.
    model->Fulfill(OfferStatus::Success, "again");
    EXPECT_TRUE(completion.IsCompleted());
    EXPECT_EQ(log.Count("[Offer] sale - Fulfill with status Failure - home"), 1);
    // Matches the line for any offer and status, so a second fulfilment logged with other words
    // after "status" would raise the count to 2.
    EXPECT_EQ(log.Count("- Fulfill with status"), 1);
    EXPECT_EQ(model->Status(), OfferStatus::Failure);
    EXPECT_TRUE(model->IsFulfill());
    EXPECT_GT(model->Record()->FulfillTimestamp(), 0);
    EXPECT_EQ(logged.EventsNamed("offer_fulfill").size(), 1u);
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{"OfferEvent.PRODUCE:sale", "OfferEvent.FULFILL:sale"}));
}

TEST_F(OfferManagerTest, ARunEndsWithTimeoutWhenTheGameClockPassesItsDuration) {
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(600), nullptr)));
    auto model = manager->TryGet("sale");
    // Just registered, the run has about 600 seconds left; the margin of ten allows for a slow
    // test machine.
    EXPECT_GT(model->Timer()->Countdown(), 590);
    // A tick before the end must leave the run open, which shows that the later timeout comes from
    // the clock and not from ticking.
    manager->Tick();
    EXPECT_FALSE(model->IsFulfill());
    // One second past the 600 of the run. The timer computes 600 - 601 = -1 and reports 0, which
    // the next Tick turns into a timeout.
    Core::Common::TimeMachine::SetTimelapse(601);
    manager->Tick();
    EXPECT_EQ(model->Status(), OfferStatus::Timeout);
    EXPECT_EQ(model->Timer()->Countdown(), 0);
}

TEST_F(OfferManagerTest, TheWidgetComesFromTheFirstFactoryThatMakesOne) {
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    EXPECT_NE(manager->TryGet("sale")->GetWidget(), nullptr);
    EXPECT_EQ(first->asked, 1);
    // Asking stops at the first widget, so the later factory is not asked although it would have
    // made one.
    EXPECT_EQ(second->asked, 0);
}

TEST_F(OfferManagerTest, BuyingEveryProductFulfilsTheRunAndAHandledProductIsTheOffersOwn) {
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    auto model = manager->TryGet("sale");
    // A product counts as the offer's own when its balance lists it; "coins_small" is not among
    // the two products of Config.
    EXPECT_TRUE(model->Handle("offer_pack_b"));
    EXPECT_FALSE(model->Handle("coins_small"));
    // One of two products bought: the run stays open until the second call below completes the
    // set.
    model->OnPurchaseSuccess({"offer_pack_a", "p1", "offer"});
    EXPECT_FALSE(model->IsFulfill());
    model->OnPurchaseSuccess({"offer_pack_b", "p2", "offer"});
    EXPECT_EQ(model->Status(), OfferStatus::Success);
    EXPECT_EQ(model->Record()->Purchases(), (std::vector<std::string>{"offer_pack_a", "offer_pack_b"}));
    EXPECT_EQ(logged.EventsNamed("offer_purchase_success").size(), 2u);
    // The stored run keeps what was bought.
    const auto text = Core::Json::Json::Serialize(*profile->Get<OfferProfile>());
    EXPECT_NE(text.find("offer_pack_b"), std::string::npos);
}

// A subclass that tracks and saves a purchase without the base's fulfilment.
class KeepingModel : public OfferModel {
public:
    // Does not call the base method, so the run stays open even after its last product is bought.
    // Tracking and saving then have to be done here.
    void OnPurchaseSuccess(const OfferPurchase& purchase) override {
        Tracker().Track(PurchaseSuccessEvent, purchase);
        Record()->SavePurchase(purchase.Product);
    }
};

TEST_F(OfferManagerTest, APurchaseIsTrackedWithOfferProductPayloadAndSourceInOrder) {
    Ready();
    manager->RegisterModelType("KeepingModel", [] { return std::make_shared<KeepingModel>(); });
    // Selects KeepingModel through ModelType, under the name registered above; Clone is overridden
    // so that a copy still names it.
    class KeepingConfig : public OfferConfig {
    public:
        std::string ModelType() const override { return "KeepingModel"; }

    protected:
        std::shared_ptr<OfferConfig> Clone() const override { return std::make_shared<KeepingConfig>(*this); }
    };
    auto keeping = std::make_shared<KeepingConfig>();
    // With a single product the base model would fulfil the run at the first purchase, so an open
    // run below shows that the override was used.
    keeping->Balance.Products = {{"offer_pack_a"}};
    // Uses the base model, so the two events compare the base's tracking with that of a subclass.
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    ASSERT_TRUE(Run(manager->Register("keep", keeping, nullptr)));
    manager->TryGet("sale")->OnPurchaseSuccess({"offer_pack_a", "offer:sale", "home"});
    auto keep = manager->TryGet("keep");
    keep->OnPurchaseSuccess({"offer_pack_a", "offer:keep", "shop"});
    EXPECT_FALSE(keep->IsFulfill()) << "the subclass does not fulfil";
    EXPECT_EQ(keep->Record()->Purchases(), (std::vector<std::string>{"offer_pack_a"}));
    const auto events = logged.EventsNamed("offer_purchase_success");
    ASSERT_EQ(events.size(), 2u);
    // One row per purchase, in the order the two were made, with the values in the order of the
    // names checked below.
    const std::vector<std::vector<std::string>> expected = {{"sale", "offer_pack_a", "offer:sale", "home"},
                                                            {"keep", "offer_pack_a", "offer:keep", "shop"}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        // Names and values are collected in the order they were logged and compared as whole
        // lists, so a swapped, missing or extra parameter fails the test.
        std::vector<std::string> names;
        std::vector<std::string> values;
        for (const auto& parameter : events[i].parameters) {
            names.push_back(parameter.name);
            values.push_back(parameter.value);
        }
        EXPECT_EQ(names, (std::vector<std::string>{"offer", "product", "payload", "source"}));
        EXPECT_EQ(values, expected[i]);
    }
}

// The manager is the only owner of the controllers: a fulfil handler that unregisters the
// offer being fulfilled, and another, leaves the tick to finish safely.
TEST_F(OfferManagerTest, AFulfilHandlerThatUnregistersOffersEndsTheTickSafely) {
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(10), nullptr)));
    ASSERT_TRUE(Run(manager->Register("other", Config(10), nullptr)));
    // Held weakly, since a shared pointer here would itself keep the model alive and the check for
    // expiry below would fail.
    std::weak_ptr<OfferModel> sale = manager->TryGet("sale");
    recorder->onEvent = [this](OfferEvent& event) {
        // Unregistering raises DESTROY, which comes back to this callback; without this test the
        // callback would unregister again from inside its own call.
        if (event.Type() != OfferEvent::FULFILL) return;
        // Called from within the tick that is fulfilling an offer, so both controllers leave the
        // manager while it is still working through them.
        manager->Unregister("sale");
        manager->Unregister("other");
    };
    // Both runs last 10 seconds, so 11 puts both past their end before the one tick.
    Core::Common::TimeMachine::SetTimelapse(11);
    manager->Tick();
    EXPECT_TRUE(manager->Controllers().empty());
    // Nothing may hold the model once the tick has returned, neither the manager nor the event
    // just sent.
    EXPECT_TRUE(sale.expired());
    // Exactly one DESTROY for each offer, even if the callback asks to unregister the same id more
    // than once.
    EXPECT_EQ(std::count(recorder->lines.begin(), recorder->lines.end(), "OfferEvent.DESTROY:sale"), 1);
    EXPECT_EQ(std::count(recorder->lines.begin(), recorder->lines.end(), "OfferEvent.DESTROY:other"), 1);
}

// Grants whatever the store sells.
class AnyProcessor : public Core::Purchasing::IPurchaseProcessor {
public:
    // Accepts each purchase and notes its transaction id, so the tests can tell what was granted,
    // how often and in which order.
    bool Grant(const Core::Purchasing::InventoryEntry& purchase) override {
        granted.push_back(purchase.TransactionId);
        return true;
    }
    // The list also fills the sandbox store. "coins_small" is on sale there but in no offer, so
    // when an offer refuses it, the store's stock is not the reason.
    std::vector<Engine::Sdk::ProductDefinition> Products() const override {
        return {{"offer_pack_a", Engine::Sdk::ProductType::Consumable},
                {"offer_pack_b", Engine::Sdk::ProductType::Consumable},
                {"coins_small", Engine::Sdk::ProductType::Consumable}};
    }
    std::vector<std::string> granted;
};

// The offer's products through the store of Core: one bought through the offer, one bought
// before a kill and finished at the next start, before the offer registers.
class OfferPurchaseTest : public OfferManagerTest {
protected:
    OfferPurchaseTest() {
        Core::Purchasing::PurchasingInstaller::RegisterTypes();
        const auto folder = Engine::Testing::ScratchFolder() / "OfferPurchaseTest";
        // Emptied before use, so that an inventory file from an earlier run is not loaded as
        // purchases still to be finished.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Engine::Device::DataFolder::SetPath(folder);
    }
    ~OfferPurchaseTest() override {
        // Null when the test ended before StartPurchases. Disposal comes while the data folder
        // still points at the scratch folder, as the path is put back only afterwards.
        if (purchases) purchases->Dispose();
        Engine::Device::DataFolder::ResetPath();
    }

    // Builds the store and the purchase manager and sets them up, with the offer manager attached.
    // A test that needs purchases left from an earlier session has to save them first, since the
    // inventory is loaded in here.
    void StartPurchases() {
        auto store = std::make_shared<Engine::Sdk::Store>();
        for (const auto& definition : processor->Products()) {
            Engine::Sdk::StoreProduct product;
            product.id = definition.id;
            product.price = 2.99;
            store->AddSandboxProduct(product);
        }
        purchases = std::make_shared<Core::Purchasing::PurchaseManager>();
        Core::Purchasing::PurchaseManager::Services services;
        services.Store = store;
        services.Inventory = std::make_shared<Core::Purchasing::InventoryManager>();
        services.Inventory->Load();
        services.Profile = profile;
        services.Processor = processor;
        services.Durable = [] { return true; };
        services.Products = processor->Products();
        purchases->Set(std::move(services));
        // Added before set-up runs, because set-up may already finish purchases left in the
        // inventory, and the offer manager must hear of them.
        purchases->AddHandler(manager);
        OfferModel::Services offers;
        offers.Dispatcher = dispatcher;
        offers.Analytics = analytics;
        // The fixture's constructor set the manager's services without a purchase manager; this
        // second set replaces them, so offers made later can buy.
        offers.Purchases = purchases;
        manager->Set(profile, remote, offers);
        auto setup = purchases->Setup();
        // Unlike the offer manager's set-up, this one may need steps of the loop before it
        // completes.
        ASSERT_TRUE(loop.StepUntil([&] { return setup.IsCompleted(); }, 30));
        ASSERT_TRUE(setup.Result());
    }
    // Buys through the offer, not the store, so the offer's own refusals are covered. A purchase
    // that does not complete in time fails the check and comes back as Failure.
    Core::Purchasing::PurchaseResult Buy(const std::shared_ptr<OfferModel>& offer,
                                         const std::string& product) {
        // Only the product id is given; the other fields keep their defaults.
        auto purchase = offer->Purchase({product}, "offer_window");
        EXPECT_TRUE(loop.StepUntil([&] { return purchase.IsCompleted(); }, 60));
        return purchase.IsCompleted() ? purchase.Result() : Core::Purchasing::PurchaseResult::Failure;
    }

    std::shared_ptr<AnyProcessor> processor = std::make_shared<AnyProcessor>();
    std::shared_ptr<Core::Purchasing::PurchaseManager> purchases;
};

TEST_F(OfferPurchaseTest, AProductIsBoughtThroughTheStoreAsTheOffersOwn) {
    StartPurchases();
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    auto offer = manager->TryGet("sale");
    using Core::Purchasing::PurchaseResult;
    EXPECT_EQ(Buy(offer, "coins_small"), PurchaseResult::Unavailable) << "not the offer's product";
    // The refusal came before the processor was reached, so nothing was granted.
    EXPECT_TRUE(processor->granted.empty());

    EXPECT_EQ(Buy(offer, "offer_pack_a"), PurchaseResult::Success);
    EXPECT_EQ(processor->granted.size(), 1u);
    EXPECT_EQ(offer->Record()->Purchases(), (std::vector<std::string>{"offer_pack_a"}));
    const auto& payments = profile->Get<Core::Purchasing::PaymentProfile>()->Payments();
    ASSERT_EQ(payments.size(), 1u);
    // The payload is "offer:" and the offer's id, which ties a stored payment to the offer it was
    // made through.
    EXPECT_EQ(payments[0].Payload, "offer:sale");
    EXPECT_EQ(payments[0].Source, "offer_window");
    // The second and last product, so this purchase also fulfils the run.
    EXPECT_EQ(Buy(offer, "offer_pack_b"), PurchaseResult::Success);
    EXPECT_EQ(offer->Status(), OfferStatus::Success);
    EXPECT_EQ(Buy(offer, "offer_pack_a"), PurchaseResult::Unavailable) << "a fulfilled run sells nothing";
}

TEST_F(OfferPurchaseTest, APurchaseFinishedAtStartIsTheOffersOnceItRegisters) {
    Core::Purchasing::Inventory left;
    // Two purchases from a session that ended before they were finished. The first carries the
    // payload of the offer "sale", the second one of the bank, so only the first may reach the
    // offer.
    left.Entries.push_back({"offer_pack_b", "offer:sale", "offer_window", "tx-9", "{}", 1});
    left.Entries.push_back({"coins_small", "bank:coins_small", "hud", "tx-10", "{}", 2});
    // Saved before StartPurchases, which loads the inventory from this file.
    ASSERT_TRUE(Core::Persistence::Persistence::Save(Core::Purchasing::InventoryManager::FILE_NAME,
                                                     Core::Purchasing::InventoryManager::Serialize(left)));
    StartPurchases();
    loop.StepFrames(5);
    // Both are granted while the offer manager is not yet set up and no offer exists: granting
    // does not wait for the offer.
    EXPECT_EQ(processor->granted, (std::vector<std::string>{"tx-9", "tx-10"})) << "both granted at start";

    Ready();
    // The registration hands over the purchase kept for "sale", so it is in the record by the time
    // the task has completed.
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    auto offer = manager->TryGet("sale");
    EXPECT_EQ(offer->Record()->Purchases(), (std::vector<std::string>{"offer_pack_b"}))
        << "the offer's purchase reached it, the shop's did not";
    EXPECT_EQ(logged.EventsNamed("offer_purchase_success").size(), 1u);
    // This offer sells the same two products, so a purchase matched by product id alone, or kept
    // after its delivery, would show up here.
    ASSERT_TRUE(Run(manager->Register("other", Config(), nullptr)));
    EXPECT_TRUE(manager->TryGet("other")->Record()->Purchases().empty()) << "delivered once";
}

// A stored start at either end of the 64-bit range: the countdown stays defined, a start
// beyond the clock counts the whole run or the end of the range, one before it has expired.
TEST(OfferTimerTest, AStoredStartAtTheLimitsGivesADefinedCountdown) {
    auto config = std::make_shared<OfferConfig>();
    config->Timing->Duration = 3600;
    // Read once, while the timer reads the clock anew at each call. The bounds are therefore ten
    // seconds wide, to allow for time that passes during the loop.
    const std::int64_t now = Core::Common::TimeMachine::NowUnixSeconds(true);
    struct Case {
        std::int64_t start;
        std::int64_t atLeast;
        std::int64_t atMost;
    };
    // Near the minimum the end of the run lies so low that subtracting the clock overflows, which
    // gives 0. A start 600 seconds ago leaves 3600 - 600 = 3000. Near the maximum adding the
    // duration overflows, so the end is held at INT64_MAX and the countdown is INT64_MAX less the
    // clock.
    for (const Case& c : std::vector<Case>{{INT64_MIN, 0, 0},
                                           {INT64_MIN + 1, 0, 0},
                                           {now - 600, 2990, 3000},
                                           {INT64_MAX - 10, INT64_MAX - now - 10, INT64_MAX - now},
                                           {INT64_MAX, INT64_MAX - now - 10, INT64_MAX - now}}) {
        auto record = std::make_shared<OfferRecord>();
        record->SetProduceTimestamp(c.start);
        // The countdown uses the config and the record but not the params, so null will do here.
        const OfferTimer timer(config, record, nullptr);
        EXPECT_GE(timer.Countdown(), c.atLeast) << c.start;
        EXPECT_LE(timer.Countdown(), c.atMost) << c.start;
        // Expiry must agree with the countdown: true for the two starts with an upper bound of 0,
        // false for the other three.
        EXPECT_EQ(timer.IsExpired(), c.atMost == 0) << c.start;
    }
}

}  // namespace
