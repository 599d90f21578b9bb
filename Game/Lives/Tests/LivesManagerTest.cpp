#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemConfig.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/RechargeManager.h"
#include "Core/Items/RechargeableProfile.h"
#include "Core/Items/TransactionEvent.h"
#include "Core/Items/TransientPack.h"
#include "Core/Items/UnlimitedPack.h"
#include "Core/Json/Json.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/Rewards/RewardProfile.h"
#include "Core/Testing/MemoryProfile.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Sdk/AnalyticsSdk.h"
#include "Game/Lives/LivesConfig.h"
#include "Game/Lives/LivesInstaller.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Lives/LivesNotificationProducer.h"
#include "Game/Lives/LivesProvider.h"
#include "Game/Lives/NotificationScheduler.h"
#include "Game/Lives/RecordingNotificationManager.h"

namespace {

using Core::Interface::Items::ItemReference;
using Core::Interface::Items::TransactionType;
using Core::Items::ConsumablePack;
using Core::Items::Transaction;
using Core::Items::TransientPack;
using Core::Items::UnlimitedPack;
using namespace Game::Lives;

const ItemReference Lives("lives-guid", "lives");
const ItemReference Coins("coins-guid", "coins");

// Serves the coins beside the lives provider.
class CoinsProvider final : public Core::Items::AbstractItemProvider {
public:
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return profile; }
    std::vector<ItemReference> Items() const override { return {Coins}; }
    std::string Name() const override { return "CoinsProvider"; }
    bool Apply(const Core::Interface::Items::IPack& pack) override {
        if (failApply) throw std::runtime_error("disk full");
        return AbstractItemProvider::Apply(pack);
    }
    bool failApply = false;
    std::shared_ptr<Core::Items::ItemProfile> profile = std::make_shared<Core::Items::ItemProfile>();
};

std::shared_ptr<LivesConfig> Config() {
    auto config = std::make_shared<LivesConfig>();
    config->Items = {Lives};
    config->Rechargeables = {Core::Items::RechargeableConfig{Lives, 1800, 5}};
    config->Lives = Lives;
    config->Price = ConsumablePack(Coins, 100);
    config->Notifications =
        Core::Json::Json::Deserialize<std::vector<Core::Interface::Notifications::NotificationData>>(
            R"([{"_id":"lives_maximum","_priority":1,"_delay":60,"_range":600,"_title":"t","_text":"x"}])");
    return config;
}

class LivesManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        items->SetDispatcher(dispatcher);
        provider->Set(profile, config, recharge);
        items->Register(provider);
        items->Register(coins);
        recharge->Set(profile, {}, dispatcher, items);
        rewards->Set(profile, items, nullptr);
        rewards->SetPresenter(
            [this](const Core::Rewards::RewardManager::ScreenPtr& screen) { screens.push_back(screen); });
        rewards->Initialize();
        qan->SetSdk(sdk);
        auto itemConfig = std::make_shared<Core::Items::ItemConfig>();
        itemConfig->Soft = Coins;
        lives->Set(items, recharge, rewards, config, itemConfig, qan);
        Listen(lives);
        scheduler->Set(lives, notifications);
        Listen(scheduler);
    }
    void TearDown() override {
        for (const auto& handler : handlers) dispatcher->RemoveListener(handler);
        lives->Dispose();
        rewards->Dispose();
        recharge->Dispose();
        Core::Common::TimeMachine::SetTimelapse(0);
    }

    template <class T>
    void Listen(const std::shared_ptr<T>& owner) {
        std::shared_ptr<Core::Events::IEventHandlerOwner> handlerOwner = owner;
        handlerOwner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
            handlers.emplace_back(handlerOwner, "Project", method);
            dispatcher->AddListener(handlers.back());
        });
    }
    // The profile load as the lives see it: the refill rule registered, the life left in
    // play dropped, the global parameter set.
    void Load() {
        provider->OnProfileLoaded();
        lives->Initialize();
        lives->UpdateGlobalLives();
    }
    void Give(Core::Interface::Items::PackPtr pack) {
        ASSERT_TRUE(items->Apply(std::make_shared<Transaction>(TransactionType::Free, pack, "test")));
    }
    int Held() const { return items->Get<ConsumablePack>(Lives)->Amount(); }
    int InPlay() const { return items->Get<TransientPack>(Lives)->Amount(); }
    std::string GlobalLives() const {
        std::optional<std::string> value;
        qan->Parameters().TryGetValue("global_lives", value);
        return value.value_or("");
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher =
        std::make_shared<Core::Events::EventDispatcher>();
    std::shared_ptr<Core::Testing::MemoryProfile> profile = std::make_shared<Core::Testing::MemoryProfile>();
    std::shared_ptr<LivesConfig> config = Config();
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<Core::Items::RechargeManager> recharge = std::make_shared<Core::Items::RechargeManager>();
    std::shared_ptr<LivesProvider> provider = std::make_shared<LivesProvider>();
    std::shared_ptr<CoinsProvider> coins = std::make_shared<CoinsProvider>();
    std::shared_ptr<Core::Rewards::RewardManager> rewards = std::make_shared<Core::Rewards::RewardManager>();
    std::shared_ptr<Engine::Sdk::AnalyticsSdk> sdk = std::make_shared<Engine::Sdk::AnalyticsSdk>();
    std::shared_ptr<Core::Analytics::QAN> qan = std::make_shared<Core::Analytics::QAN>();
    std::shared_ptr<LivesManager> lives = std::make_shared<LivesManager>();
    std::shared_ptr<RecordingNotificationManager> notifications =
        std::make_shared<RecordingNotificationManager>();
    std::shared_ptr<NotificationScheduler> scheduler = std::make_shared<NotificationScheduler>();
    std::vector<Core::Rewards::RewardManager::ScreenPtr> screens;
    std::vector<Core::Events::EventHandler> handlers;
};

TEST_F(LivesManagerTest, ALifeMovesIntoPlayAndBack) {
    Give(std::make_shared<ConsumablePack>(Lives, 3));
    Load();
    EXPECT_EQ(lives->CurrentLives(), 3);
    lives->ConsumeLives();
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(InPlay(), 1);
    EXPECT_EQ(lives->CurrentLives(), 3) << "a life in play still counts";
    EXPECT_TRUE(lives->HasTransientLives());
    lives->RecoverLives();
    EXPECT_EQ(Held(), 3);
    EXPECT_EQ(InPlay(), 0);

    lives->ConsumeLives();
    lives->ForfeitLives();
    EXPECT_EQ(lives->CurrentLives(), 2);
    EXPECT_FALSE(lives->HasTransientLives());
}

TEST_F(LivesManagerTest, WithoutLivesOrWhileUnlimitedNothingMoves) {
    Load();
    lives->ConsumeLives();
    EXPECT_EQ(InPlay(), 0);
    EXPECT_FALSE(lives->HasLives());
    const auto before = profile->Get<Core::Items::ItemProfile>()->Transient().size();
    lives->RecoverLives();
    lives->ForfeitLives();
    EXPECT_EQ(profile->Get<Core::Items::ItemProfile>()->Transient().size(), before);

    Give(std::make_shared<UnlimitedPack>(Lives, 600));
    EXPECT_TRUE(lives->HasLives());
    lives->ConsumeLives();
    EXPECT_EQ(InPlay(), 0);
}

TEST_F(LivesManagerTest, TheProfileLoadDropsALifeLeftInPlay) {
    Give(std::make_shared<ConsumablePack>(Lives, 2));
    Give(std::make_shared<TransientPack>(Lives, 1));
    Load();
    EXPECT_EQ(InPlay(), 0);
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(GlobalLives(), "2");
}

TEST_F(LivesManagerTest, RestoreChargesThePricePerMissingLifeAndLogsAfterPaying) {
    Give(std::make_shared<ConsumablePack>(Lives, 2));
    Give(std::make_shared<ConsumablePack>(Coins, 250));
    Load();
    EXPECT_EQ(lives->RestorePrice().Amount(), 300);
    EXPECT_FALSE(lives->RestoreLives("widget", false));
    EXPECT_TRUE(sdk->EventsNamed("lives_restore_success").empty());
    EXPECT_EQ(items->Get<ConsumablePack>(Coins)->Amount(), 250);

    Give(std::make_shared<ConsumablePack>(Coins, 100));
    coins->failApply = true;  // the check passes, the payment does not go through
    EXPECT_FALSE(lives->RestoreLives("widget", false));
    EXPECT_TRUE(sdk->EventsNamed("lives_restore_success").empty());
    coins->failApply = false;

    EXPECT_TRUE(lives->RestoreLives("widget", false));
    EXPECT_EQ(items->Get<ConsumablePack>(Coins)->Amount(), 50);
    const auto logged = sdk->EventsNamed("lives_restore_success");
    ASSERT_EQ(logged.size(), 1u);
    std::vector<std::string> names;
    for (const auto& parameter : logged[0].parameters) names.push_back(parameter.name);
    EXPECT_EQ(names[0], "current_count");
    EXPECT_EQ(std::get<std::string>(logged[0].parameters[0].value), "2");
    // The lives arrive with the reward, after the event.
    EXPECT_EQ(std::get<std::string>(logged[0].parameters[1].value), "3");
    EXPECT_EQ(std::get<std::string>(logged[0].parameters[2].value), "300");
    EXPECT_EQ(std::get<std::string>(logged[0].parameters[3].value), "widget");

    // The missing lives arrive as a stored reward, granted when its screen starts to close.
    ASSERT_EQ(screens.size(), 1u);
    EXPECT_TRUE(screens[0]->AutoTake);
    ASSERT_EQ(rewards->Profile()->Records().size(), 1u);
    EXPECT_EQ(rewards->Profile()->Records()[0]->Source(), "restore_lives");
    EXPECT_EQ(Held(), 2);
    screens[0]->HideInitiationSource->TrySetResult();
    EXPECT_EQ(Held(), 5);
    EXPECT_EQ(lives->MissingLives(), 0);
}

TEST_F(LivesManagerTest, LivesAboveTheMaximumCostNothingToRestore) {
    Give(std::make_shared<ConsumablePack>(Lives, 7));
    Load();
    EXPECT_EQ(lives->MissingLives(), 0);
    EXPECT_EQ(lives->RestorePrice().Amount(), 0);
    EXPECT_TRUE(lives->RestoreLives("play", true));
    EXPECT_EQ(Held(), 7);
    EXPECT_TRUE(rewards->Profile()->Records().empty());
}

TEST_F(LivesManagerTest, GlobalLivesReadsMinusOneWhileUnlimitedThenTheCountWithOneFollowUp) {
    Give(std::make_shared<ConsumablePack>(Lives, 4));
    Load();
    Give(std::make_shared<UnlimitedPack>(Lives, 120));
    Give(std::make_shared<UnlimitedPack>(Lives, 60));  // a second lives transaction while unlimited
    EXPECT_EQ(GlobalLives(), "-1");

    // The second transaction replaced the first follow-up: nothing runs at the first one's
    // time, even once the unlimited time is over.
    qan->SetParameter("global_lives", std::string("probe"));
    Core::Common::TimeMachine::SetTimelapse(1000);
    loop.StepSeconds(125, 1.f);
    EXPECT_EQ(GlobalLives(), "probe");
    loop.StepSeconds(60, 1.f);
    EXPECT_EQ(GlobalLives(), "4");
}

TEST_F(LivesManagerTest, NotificationsPlanTheMaximumOnlyWhenLivesAreMissing) {
    LivesNotificationProducer producer;
    producer.Set(lives, config);
    notifications->SetProducers({std::make_shared<LivesNotificationProducer>(producer)});
    Give(std::make_shared<ConsumablePack>(Lives, 5));
    EXPECT_TRUE(notifications->Requests().empty()) << "before the lives initialised";
    Load();
    Give(std::make_shared<ConsumablePack>(Lives, 1));
    EXPECT_TRUE(notifications->Requests().empty()) << "no life missing";
    for (int i = 0; i < 2; ++i) {
        lives->ConsumeLives();
        lives->ForfeitLives();
    }
    ASSERT_EQ(notifications->Requests().size(), 1u);
    EXPECT_EQ(notifications->Requests()[0], 3);

    const auto now = Core::Common::TimeMachine::NowUnixSeconds(true);
    const auto debug = producer.ProduceNotification("lives_maximum");
    ASSERT_EQ(debug.size(), 1u);
    EXPECT_GE(debug[0].Schedule.From(), now + 10 + 60);
    EXPECT_LE(debug[0].Schedule.From(), now + 10 + 60 + 1);
    EXPECT_EQ(debug[0].Schedule.To() - debug[0].Schedule.From(), 600);
    EXPECT_TRUE(producer.ProduceNotification("other").empty());
}

}  // namespace

namespace {

TEST(LivesConfigTest, TheShippedConfigReadsWithItsNotification) {
    std::ifstream file(std::string(GAME_SOURCE_DIR) + "/Content/Lives/LivesConfig.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto config = Game::Lives::LivesSettingsInstaller::FromJson(text).Config();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->Items.size(), 1u);
    EXPECT_EQ(config->Items[0], config->Lives);
    ASSERT_EQ(config->Rechargeables.size(), 1u);
    EXPECT_GT(config->Rechargeables[0].Maximum, 0);
    EXPECT_GT(config->Price.Amount(), 0);
    EXPECT_TRUE(config->GetNotification("lives_maximum").has_value());
    EXPECT_FALSE(config->GetNotification("Lives_maximum").has_value());
    EXPECT_EQ(config->InitialItems.size(), 1u);
}

}  // namespace
