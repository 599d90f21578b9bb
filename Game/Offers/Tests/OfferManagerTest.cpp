#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Json/Json.h"
#include "Core/Testing/MemoryProfile.h"
#include "Core/UI/UIModel.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/AnalyticsSdk.h"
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

class Remote : public Core::Interface::RemoteConfig::IRemoteConfigRepository {
public:
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    bool TryRead(std::string_view key, const ValueReader& read) const override {
        auto found = values.find(std::string(key));
        if (found == values.end()) return false;
        try {
            read(Core::Json::JsonReader(*found, Core::Json::Json::SETTINGS()));
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }
};

// Every offer event, as "TYPE:offer id".
class Recorder : public Core::Events::HandlesEvents<Recorder> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<Recorder>& t) {
        t.On(OfferEvent::PRODUCE, &Recorder::Record)
            .On(OfferEvent::DESTROY, &Recorder::Record)
            .On(OfferEvent::FULFILL, &Recorder::Record);
    }
    void Record(OfferEvent& event) {
        lines.push_back(event.Type() + ":" +
                        (event.Model() ? event.Model()->Config()->Id : std::string("?")));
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
        ++asked;
        return offer->Config()->Id == _offer ? std::make_shared<Widget>() : nullptr;
    }
    int asked = 0;

private:
    std::string _offer;
};

std::shared_ptr<OfferConfig> Config(std::int64_t duration = 0) {
    auto config = std::make_shared<OfferConfig>();
    config->Timing.Duration = duration;
    config->Balance.Products = {"offer_pack_a", "offer_pack_b"};
    return config;
}

class OfferManagerTest : public ::testing::Test {
protected:
    OfferManagerTest() {
        OffersInstaller::RegisterTypes();
        Core::Common::TimeMachine::SetTimelapse(0);
        std::shared_ptr<Core::Events::IEventHandlerOwner> owner = recorder;
        owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            dispatcher->AddListener(Core::Events::EventHandler(owner, "Project", method));
        });
        analytics->SetSdk(sdk);
        OfferModel::Services services;
        services.Dispatcher = dispatcher;
        services.Analytics = analytics;
        services.WidgetFactories = {std::make_shared<WidgetFactory>("other"), first, second};
        manager->Set(profile, remote, services);
    }
    ~OfferManagerTest() override { Core::Common::TimeMachine::SetTimelapse(0); }

    bool Run(Engine::Tasks::Task<bool> task) {
        loop.StepUntil([&] { return task.IsCompleted(); }, 10);
        return task.IsCompleted() && task.Result();
    }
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
    std::shared_ptr<Engine::Sdk::AnalyticsSdk> sdk = std::make_shared<Engine::Sdk::AnalyticsSdk>();
    std::shared_ptr<Core::Analytics::QAN> analytics = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<WidgetFactory> first = std::make_shared<WidgetFactory>("sale");
    std::shared_ptr<WidgetFactory> second = std::make_shared<WidgetFactory>("sale");
    std::shared_ptr<OfferManager> manager = std::make_shared<OfferManager>();
};

TEST_F(OfferManagerTest, ARegistrationBeforeTheManagerIsReadyIsQueuedAndCompletesLater) {
    auto queued = manager->Register("sale", Config(), nullptr);
    EXPECT_FALSE(queued.IsCompleted());
    EXPECT_EQ(manager->TryGet("sale"), nullptr);
    EXPECT_FALSE(Run(manager->Register("sale", Config(), nullptr))) << "an id already queued";
    EXPECT_TRUE(log.Contains("[Offer] Already registered sale"));
    Ready();
    ASSERT_TRUE(queued.IsCompleted());
    EXPECT_TRUE(queued.Result());
    auto model = manager->TryGet("sale");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Status(), OfferStatus::Initial);
    EXPECT_EQ(recorder->lines, (std::vector<std::string>{"OfferEvent.PRODUCE:sale"}));
}

TEST_F(OfferManagerTest, ARegistrationIsRefusedForAMissingConfigARepeatedIdAndAnUnknownModelClass) {
    Ready();
    EXPECT_FALSE(Run(manager->Register("none", nullptr, nullptr)));
    EXPECT_TRUE(log.Contains("[Offer] No config for none"));
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    EXPECT_FALSE(Run(manager->Register("sale", Config(), nullptr)));
    EXPECT_TRUE(log.Contains("[Offer] Already registered sale"));

    class Special : public OfferConfig {
    public:
        std::string ModelType() const override { return "SpecialOfferModel"; }

    protected:
        std::shared_ptr<OfferConfig> Clone() const override { return std::make_shared<Special>(*this); }
    };
    EXPECT_FALSE(Run(manager->Register("special", std::make_shared<Special>(), nullptr)));
    EXPECT_TRUE(log.Contains("[Offer] Can not create special"));
    manager->RegisterModelType("SpecialOfferModel", [] { return std::make_shared<OfferModel>(); });
    EXPECT_TRUE(Run(manager->Register("special", std::make_shared<Special>(), nullptr)));
}

TEST_F(OfferManagerTest, TheConfigTakesItsRemoteOverrides) {
    remote->values["offer_sale_timing"] = {{"Duration", 3600}, {"TimerType", "OfferTimer"}};
    remote->values["offer_sale_balance"] = {{"Products", {"remote_pack"}}};
    remote->values["offer_sale_visual"] = {{"Window", "Offers/Sale"}, {"Widget", "Offers/SaleWidget"}};
    remote->values["offer_sale_settings"] = "not an object";
    remote->values["offer_other_timing"] = {{"Duration", 5}};
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(60), nullptr)));
    auto config = manager->TryGet("sale")->Config();
    EXPECT_EQ(config->Timing.Duration, 3600);
    EXPECT_EQ(config->Balance.Products, (std::vector<std::string>{"remote_pack"}));
    EXPECT_EQ(config->Visual.Widget, "Offers/SaleWidget");
    EXPECT_TRUE(config->Settings.AutoProduce)
        << "an override that does not read leaves the part as configured";
}

TEST_F(OfferManagerTest, FulfilLogsAndTracksOnceAndAlwaysCompletesTheModel) {
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    auto model = manager->TryGet("sale");
    auto completion = model->Completion();
    model->Fulfill(OfferStatus::Failure, "home");
    model->Fulfill(OfferStatus::Success, "again");
    EXPECT_TRUE(completion.IsCompleted());
    EXPECT_EQ(log.Count("[Offer] sale - Fulfill with status Failure - home"), 1);
    EXPECT_EQ(log.Count("- Fulfill with status"), 1);
    EXPECT_EQ(model->Status(), OfferStatus::Failure);
    EXPECT_TRUE(model->IsFulfill());
    EXPECT_GT(model->Record()->FulfillTimestamp(), 0);
    EXPECT_EQ(sdk->EventsNamed("offer_fulfill").size(), 1u);
    EXPECT_EQ(recorder->lines,
              (std::vector<std::string>{"OfferEvent.PRODUCE:sale", "OfferEvent.FULFILL:sale"}));
}

TEST_F(OfferManagerTest, ARunEndsWithTimeoutWhenTheGameClockPassesItsDuration) {
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(600), nullptr)));
    auto model = manager->TryGet("sale");
    EXPECT_GT(model->Timer()->Countdown(), 590);
    manager->Tick();
    EXPECT_FALSE(model->IsFulfill());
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
    EXPECT_EQ(second->asked, 0);
}

TEST_F(OfferManagerTest, BuyingEveryProductFulfilsTheRunAndAHandledProductIsTheOffersOwn) {
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(), nullptr)));
    auto model = manager->TryGet("sale");
    EXPECT_TRUE(model->Handle("offer_pack_b"));
    EXPECT_FALSE(model->Handle("coins_small"));
    model->OnPurchaseSuccess({"offer_pack_a", "p1", "offer"});
    EXPECT_FALSE(model->IsFulfill());
    model->OnPurchaseSuccess({"offer_pack_b", "p2", "offer"});
    EXPECT_EQ(model->Status(), OfferStatus::Success);
    EXPECT_EQ(model->Record()->Purchases(), (std::vector<std::string>{"offer_pack_a", "offer_pack_b"}));
    EXPECT_EQ(sdk->EventsNamed("offer_purchase_success").size(), 2u);
    // The stored run keeps what was bought.
    const auto text = Core::Json::Json::Serialize(*profile->Get<OfferProfile>());
    EXPECT_NE(text.find("offer_pack_b"), std::string::npos);
}

// The manager is the only owner of the controllers: a fulfil handler that unregisters the
// offer being fulfilled, and another, leaves the tick to finish safely.
TEST_F(OfferManagerTest, AFulfilHandlerThatUnregistersOffersEndsTheTickSafely) {
    Ready();
    ASSERT_TRUE(Run(manager->Register("sale", Config(10), nullptr)));
    ASSERT_TRUE(Run(manager->Register("other", Config(10), nullptr)));
    std::weak_ptr<OfferModel> sale = manager->TryGet("sale");
    recorder->onEvent = [this](OfferEvent& event) {
        if (event.Type() != OfferEvent::FULFILL) return;
        manager->Unregister("sale");
        manager->Unregister("other");
    };
    Core::Common::TimeMachine::SetTimelapse(11);
    manager->Tick();
    EXPECT_TRUE(manager->Controllers().empty());
    EXPECT_TRUE(sale.expired());
    EXPECT_EQ(std::count(recorder->lines.begin(), recorder->lines.end(), "OfferEvent.DESTROY:sale"), 1);
    EXPECT_EQ(std::count(recorder->lines.begin(), recorder->lines.end(), "OfferEvent.DESTROY:other"), 1);
}

}  // namespace
