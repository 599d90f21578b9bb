/*
 * Registers offers whose configs name their own classes and checks which C++ classes the manager
 * then builds for model, timing, timer, settings and controller. The names come from two places:
 * "__type" keys, which the JSON layer resolves to config classes, and the strings returned by
 * ModelType, TimerType and ControllerType, which the manager resolves through factories. The
 * fixture fills both registries before Setup. Tests then register a config, find its controller by
 * offer id and compare runtime types, while refused registrations are read from the log and the
 * empty profile.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Json/Json.h"
#include "Core/Json/JsonPolymorphAttribute.h"
#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Log/LogCapture.h"
#include "Game/Offers/OfferConfig.h"
#include "Game/Offers/OfferController.h"
#include "Game/Offers/OfferManager.h"
#include "Game/Offers/OfferParams.h"
#include "Game/Offers/OfferProfile.h"
#include "Game/Offers/OfferTimer.h"
#include "Game/Offers/OffersInstaller.h"
#include "Game/Offers/TriggerOfferController.h"

namespace {

using namespace Game::Offers;

// Serves remote values from memory. The manager shares this object with the fixture, so a test
// changes what the next registration reads by assigning values first.
class Remote : public Core::Interface::RemoteConfig::IRemoteConfigRepository {
public:
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    bool TryRead(std::string_view key, const ValueReader& read) const override {
        auto found = values.find(std::string(key));
        if (found == values.end()) return false;
        // A value that fails to convert is reported like a missing key, so the caller sees false
        // instead of an exception.
        try {
            read(Core::Json::JsonReader(*found, Core::Json::Json::SETTINGS()));
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }
};

class SpecialOfferConfig : public OfferConfig {
public:
    // Must equal the name the fixture passes to RegisterModelType, or the offer is refused.
    std::string ModelType() const override { return "SpecialOfferModel"; }
    int Bonus = 0;
    template <class V>
    void Describe(V& v) {
        // A member template can't be virtual, so the base fields are visited only through this
        // explicit call; without it they would be neither read nor written.
        OfferConfig::Describe(v);
        v("Bonus", Bonus);
    }

protected:
    // Copies as its own class. A copy made as OfferConfig would lose Bonus and this ModelType.
    std::shared_ptr<OfferConfig> Clone() const override {
        return std::make_shared<SpecialOfferConfig>(*this);
    }
};
// Adds nothing; its distinct runtime type is what the test looks for.
class SpecialOfferModel : public OfferModel {};

class TestOfferTiming : public OfferTiming {
public:
    std::string Campaign;
    template <class V>
    void Describe(V& v) {
        OfferTiming::Describe(v);
        v("Campaign", Campaign);
    }
};

class TestOfferTimer : public OfferTimer {
public:
    using OfferTimer::OfferTimer;
    // Forwards to the base so that Mutex still reads the new value, then counts the call, which
    // proves that a call through OfferTimer arrives here.
    void SetMutex(bool mutex) override {
        OfferTimer::SetMutex(mutex);
        ++mutexWrites;
    }
    int mutexWrites = 0;
};

class TestOfferSettings : public TriggerOfferSettings {
public:
    std::string ControllerType() const override { return "TestOfferController"; }
    template <class V>
    void Describe(V& v) {
        TriggerOfferSettings::Describe(v);
    }
};
class TestOfferController : public TriggerOfferController {
public:
    using TriggerOfferController::TriggerOfferController;
};

// Runs again for each test, since gtest builds a new fixture each time, so registering the same
// names repeatedly has to work. The names carry a namespace and an assembly, while the JSON below
// uses just the class part: "Tests.TestOfferTiming, Tests" is found as "TestOfferTiming".
void RegisterTestTypes() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    OffersInstaller::RegisterTypes();
    JsonPolymorphBuilder::Register<SpecialOfferConfig>("Tests.SpecialOfferConfig, Tests",
                                                       JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TestOfferTiming>("Tests.TestOfferTiming, Tests", JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<TestOfferSettings>("Tests.TestOfferSettings, Tests",
                                                      JsonPolymorphAttribute());
}

class OfferTypesTest : public ::testing::Test {
protected:
    // JSON classes come first, then the manager's services and factories, and Setup last. The
    // result is checked with EXPECT because gtest's ASSERT macros can't be used in a constructor.
    OfferTypesTest() {
        RegisterTestTypes();
        manager->Set(profile, remote, {});
        manager->RegisterModelType("SpecialOfferModel", [] { return std::make_shared<SpecialOfferModel>(); });
        manager->RegisterTimerType(
            "TestOfferTimer", [this](std::shared_ptr<OfferConfig> config, std::shared_ptr<OfferRecord> record,
                                     std::shared_ptr<OfferParams> params) {
                // Keeps the very pointers the factory was given, so a test can compare identity
                // rather than content.
                timerArgs = {config, record, params};
                return std::make_shared<TestOfferTimer>(config, record, params);
            });
        manager->RegisterControllerType("TestOfferController", [](std::shared_ptr<OfferModel> model,
                                                                  std::shared_ptr<OfferParams> params) {
            return std::make_shared<TestOfferController>(std::move(model), std::move(params));
        });
        auto setup = manager->Setup();
        EXPECT_TRUE(setup.IsCompleted());
    }

    // Counts a registration as successful only if it finishes synchronously; Result is not read
    // from a task that is still pending.
    bool Register(const std::string& id, std::shared_ptr<OfferConfig> config,
                  std::shared_ptr<OfferParams> params = nullptr) {
        auto task = manager->Register(id, std::move(config), std::move(params));
        return task.IsCompleted() && task.Result();
    }
    // Returns null when no running controller has the id, which tests must check before using it.
    std::shared_ptr<OfferController> ControllerOf(const std::string& id) const {
        for (const auto& controller : manager->Controllers())
            if (controller->Model()->Config()->Id == id) return controller;
        return nullptr;
    }

    struct TimerArgs {
        std::shared_ptr<OfferConfig> config;
        std::shared_ptr<OfferRecord> record;
        std::shared_ptr<OfferParams> params;
    } timerArgs;
    Engine::Log::LogCapture log;
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<Remote> remote = std::make_shared<Remote>();
    // Declared last and so released first, while timerArgs, which the timer factory writes through
    // the captured this, still exists.
    std::shared_ptr<OfferManager> manager = std::make_shared<OfferManager>();
};

struct TypeCase {
    const char* name;
    const char* json;
    // Remote overrides of the offer "sale", none when empty.
    const char* overrides;
    // References suffice here, as type_info objects live until the program ends.
    const std::type_info& config;
    const std::type_info& model;
    const std::type_info& timing;
    const std::type_info& timer;
    const std::type_info& settings;
    const std::type_info& controller;
};

TEST_F(OfferTypesTest, EachRegistrationMakesTheClassesItsConfigNames) {
    // The overrides carry no "__type". In the timer case the remote timing sets Duration to 5, yet
    // the class must stay TestOfferTiming; in the controller case Priority goes from 2 to 7 inside
    // the same TestOfferSettings.
    const TypeCase cases[] = {
        {"a subclass with its model", R"({"__type":"SpecialOfferConfig","Reference":"guid-1","Bonus":3})",
         R"({"offer_sale_balance":{"Products":["p"]}})", typeid(SpecialOfferConfig),
         typeid(SpecialOfferModel), typeid(OfferTiming), typeid(OfferTimer), typeid(TriggerOfferSettings),
         typeid(TriggerOfferController)},
        {"a timing without a type", R"({"Reference":"guid-1","Timing":{"Duration":60}})", "",
         typeid(OfferConfig), typeid(OfferModel), typeid(OfferTiming), typeid(OfferTimer),
         typeid(TriggerOfferSettings), typeid(TriggerOfferController)},
        {"a test timer",
         R"({"Reference":"guid-1","Timing":{"__type":"TestOfferTiming","TimerType":"TestOfferTimer","Campaign":"c"}})",
         R"({"offer_sale_timing":{"Duration":5,"TimerType":"TestOfferTimer"}})", typeid(OfferConfig),
         typeid(OfferModel), typeid(TestOfferTiming), typeid(TestOfferTimer), typeid(TriggerOfferSettings),
         typeid(TriggerOfferController)},
        {"a test controller",
         R"({"Reference":"guid-1","Settings":{"__type":"TestOfferSettings","Priority":2}})",
         R"({"offer_sale_settings":{"Priority":7}})", typeid(OfferConfig), typeid(OfferModel),
         typeid(OfferTiming), typeid(OfferTimer), typeid(TestOfferSettings), typeid(TestOfferController)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the whole object, so keys of the previous case can't reach this one. It must
        // happen before Register, which applies the overrides.
        remote->values =
            *c.overrides ? nlohmann::ordered_json::parse(c.overrides) : nlohmann::ordered_json::object();
        auto config = OfferConfig::FromJson(c.json);
        ASSERT_NE(config, nullptr);
        ASSERT_TRUE(Register("sale", config));
        auto controller = ControllerOf("sale");
        ASSERT_NE(controller, nullptr);
        // References keep the dynamic type, so typeid below reports the derived class and not the
        // declared one.
        const auto& model = *controller->Model();
        const auto& made = *model.Config();
        EXPECT_EQ(typeid(made), c.config);
        EXPECT_EQ(typeid(model), c.model);
        EXPECT_EQ(typeid(*made.Timing), c.timing) << "an override without a type keeps the class";
        EXPECT_EQ(typeid(*model.Timer()), c.timer);
        EXPECT_EQ(typeid(*made.Settings), c.settings) << "an override without a type keeps the class";
        EXPECT_EQ(typeid(*controller), c.controller);
        EXPECT_EQ(made.Reference().Guid(), "guid-1") << "the identity survives the overrides";
        // The config writes as it reads.
        auto again = OfferConfig::FromJson(made.ToJson());
        ASSERT_NE(again, nullptr);
        // Compares text with text after a second read, so a field lost or changed on the way shows
        // up without an equality operator on the config.
        EXPECT_EQ(again->ToJson(), made.ToJson());
        // Frees the id for the next case; the id stays "sale" because the override keys contain
        // it, as in "offer_sale_timing".
        manager->Unregister("sale");
    }
    auto special = std::dynamic_pointer_cast<SpecialOfferConfig>(OfferConfig::FromJson(cases[0].json));
    ASSERT_NE(special, nullptr);
    // Bonus defaults to 0, so 3 shows that the derived Describe was used in reading.
    EXPECT_EQ(special->Bonus, 3);
}

TEST_F(OfferTypesTest, TheTestTimerGetsItsArgumentsAndTheVirtualMutex) {
    auto config =
        OfferConfig::FromJson(R"({"Timing":{"__type":"TestOfferTiming","TimerType":"TestOfferTimer"}})");
    auto params = std::make_shared<OfferParams>();
    ASSERT_TRUE(Register("sale", config, params));
    auto model = manager->TryGet("sale");
    // Compared with the model's config and record, not with the local config, because the timer
    // must work on the same objects as its model.
    EXPECT_EQ(timerArgs.config, model->Config());
    EXPECT_EQ(timerArgs.record, model->Record());
    EXPECT_EQ(timerArgs.params, params);
    OfferTimer& timer = *model->Timer();
    timer.SetMutex(true);
    EXPECT_TRUE(timer.Mutex());
    // The call went through an OfferTimer reference, so a count of 1 needs virtual dispatch, and
    // it also means registration made no counted write of its own.
    EXPECT_EQ(static_cast<TestOfferTimer&>(timer).mutexWrites, 1);
}

TEST_F(OfferTypesTest, AnUnknownClassRefusesTheRegistrationAndLeavesNoRecord) {
    struct Unknown {
        const char* name;
        const char* json;
    };
    const Unknown cases[] = {
        {"model", R"({"__type":"OfferConfig"})"},  // made unknown below
        {"timer", R"({"Timing":{"TimerType":"NoTimer"}})"},
        {"timing class", R"({"Timing":{"__type":"NoTiming"}})"},
        {"settings class", R"({"Settings":{"__type":"NoSettings"}})"},
        {"reward screen class", R"({"Visual":{"RewardScreen":{"__type":"NoScreen"}}})"},
    };
    // ModelType is code and not a JSON field, so an unknown model needs a class of its own.
    class NoModelConfig : public OfferConfig {
    public:
        std::string ModelType() const override { return "NoModel"; }

    protected:
        std::shared_ptr<OfferConfig> Clone() const override { return std::make_shared<NoModelConfig>(*this); }
    };
    auto unknownModel = std::make_shared<NoModelConfig>();
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The increment happens here, so in the first pass the id is "offer0" and n is already 1;
        // the next line therefore picks unknownModel for that case alone. Separate ids keep one
        // case's log line from satisfying another's check.
        const std::string id = "offer" + std::to_string(n++);
        auto config = n == 1 ? std::shared_ptr<OfferConfig>(unknownModel) : OfferConfig::FromJson(c.json);
        ASSERT_NE(config, nullptr);
        EXPECT_FALSE(Register(id, config));
        EXPECT_TRUE(log.Contains("[Offer] Can not create " + id));
        // Checked after each refusal, so a record created before the failure must have been taken
        // back.
        EXPECT_EQ(profile->Get<OfferProfile>()->Records().size(), 0u);
    }
    // An unknown class at the root yields no config at all, whereas the nested ones above still
    // yield a config that Register refuses.
    EXPECT_EQ(OfferConfig::FromJson(R"({"__type":"NoSuchOfferConfig"})"), nullptr);
}

TEST_F(OfferTypesTest, AnUnknownControllerRefusesTheRegistration) {
    class Orphan : public TriggerOfferSettings {
    public:
        std::string ControllerType() const override { return "NoController"; }
    };
    auto config = std::make_shared<OfferConfig>();
    // Set directly on the config, so Orphan needs no JSON registration and only the controller
    // lookup can fail.
    config->Settings = std::make_shared<Orphan>();
    EXPECT_FALSE(Register("orphan", config));
    EXPECT_TRUE(log.Contains("[Offer] Can not create orphan"));
}

}  // namespace
