#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Core/Common/Time/TimeMachine.h"
#include "Core/Items/Rechargeable.h"
#include "Core/Items/RechargeableConfig.h"
#include "Core/Items/UI/ItemCounters.h"
#include "Core/Items/UI/ItemWidget.h"
#include "Core/Items/UI/ItemsUITemplates.h"
#include "Core/Items/UI/PackView.h"
#include "Core/Items/UI/RechargeableWidget.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Host/AssetLoaders.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "ItemsUITesting.h"

namespace {

using namespace ItemsUITesting;
using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

// The shipped coins and lives items, with their pictures from the content catalog.
const ItemReference ShippedCoins("c01e5000000040000000000000000001", "Coins");
const ItemReference ShippedLives("11fe5000000040000000000000000003", "Lives");

class ShippedProvider final : public Core::Items::AbstractItemProvider {
public:
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return profile; }
    std::shared_ptr<Core::Items::RechargeableProfile> RechargeProfile() override { return recharge; }
    std::vector<ItemReference> Items() const override { return {ShippedCoins, ShippedLives}; }
    std::string Name() const override { return "ShippedProvider"; }
    std::shared_ptr<Core::Items::ItemProfile> profile = std::make_shared<Core::Items::ItemProfile>();
    std::shared_ptr<Core::Items::RechargeableProfile> recharge =
        std::make_shared<Core::Items::RechargeableProfile>();
};

class ItemsScreenshotTest : public ::testing::Test, public ItemsFixture {
protected:
    ~ItemsScreenshotTest() override { Engine::Assets::AssetSystem::Instance().Reset(); }
    // Pictures load on worker threads: the bound is the wall clock, not frames.
    template <class Done>
    bool StepUntil(Done done) {
        return Engine::Runtime::StepUntil(done, [this] { host->Step(); });
    }
    bool Run(const Engine::Tasks::Task<>& task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.IsCompletedSuccessfully();
    }
    std::unique_ptr<Engine::Host::EngineHost> host = Engine::Testing::CreateHiddenHost();
};

// The coins and lives counters at the top of the screen and a pack view in its middle, over the game's
// background (the window is half the reference size).
TEST_F(ItemsScreenshotTest, DrawsTheCoinsAndLivesCountersAndAPackView) {
    ASSERT_FALSE(host->Headless());
    auto& assets = Engine::Assets::AssetSystem::Instance();
    assets.Reset();
    Engine::Host::RegisterDefaultLoaders(assets);
    std::string error;
    ASSERT_TRUE(assets.LoadBundle((std::filesystem::path(GAME_SOURCE_DIR) / "Content").string(), &error))
        << error;
    Core::Items::UI::ItemsUITemplates::Register();
    auto provider = std::make_shared<ShippedProvider>();
    items->Register(provider);
    ASSERT_TRUE(Grant(std::make_shared<Core::Items::ConsumablePack>(ShippedCoins, 1250), nullptr));
    ASSERT_TRUE(Grant(std::make_shared<Core::Items::ConsumablePack>(ShippedLives, 3), nullptr));
    recharge->Register(Core::Items::RechargeableConfig{ShippedLives, 1800, 5, false, false},
                       provider->recharge->Get(ShippedLives));
    recharge->Get(ShippedLives)->Record()->SetTimestamp(Core::Common::TimeMachine::NowUnixSeconds(true));

    auto screen = canvas->GetGameObject();
    screen->AddComponent<Engine::UI::CanvasScaler>()->SetReferenceResolution({1080.f, 1920.f});
    Engine::Testing::FillScreen("Background", screen, "#2B2D6E");
    auto counter = Core::Items::UI::ItemCounters::AddItemCounter(
        screen, ShippedCoins, Core::Items::UI::ItemCounters::Coins(), {0.5f, 1.f}, {-190.f, -100.f});
    InjectTree(counter->GetGameObject());
    auto lives = Core::Items::UI::ItemCounters::AddRechargeableCounter(
        screen, ShippedLives, Core::Items::UI::ItemCounters::Lives(), {0.5f, 1.f}, {190.f, -100.f});
    InjectTree(lives->GetGameObject());
    auto root = Engine::Scene::TemplateRegistry::Instance().Instantiate(
        Core::Items::UI::ItemsUITemplates::PackView, screen);
    InjectTree(root);
    auto pack = root->GetComponent<Core::Items::UI::PackView>();
    ASSERT_TRUE(Run(pack->Initialize(
        std::any(PackPtr(std::make_shared<Core::Items::ConsumablePack>(ShippedCoins, 120))), {})));
    EXPECT_EQ(counter->Amount()->GetText(), "1 250");
    // The counter's flat icon gives way to the item's own picture once it has loaded.
    EXPECT_TRUE(StepUntil([&] { return counter->Icon()->GetSprite() != nullptr; }));
    EXPECT_EQ(counter->Icon()->GetColor().a, 1.f);
    EXPECT_FALSE(counter->GetGameObject()->FindChild("IconFlat")->ActiveSelf());
    EXPECT_EQ(pack->Label()->GetText(), "120");
    EXPECT_EQ(lives->Amount()->GetText(), "3");
    for (int i = 0; i < 10; ++i) host->Step();

    Frame frame = Engine::Testing::Capture(*host, "items-counter-and-pack.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(frame.Valid());
    // Pills of 170 x 52 px from 24 px under the top, centred at x 175 and 365; icons 59 px left of
    // their centres; the lives' "+" 59 px right of its centre.
    EXPECT_TRUE(Near(frame.At(116, 50), Rgba8::FromHex("#FFC83D"))) << "the coin";
    EXPECT_TRUE(Near(frame.At(253, 50), Rgba8{33, 34, 81, 255})) << "the coins pill's dark fill";
    EXPECT_TRUE(Near(frame.At(306, 50), Rgba8::FromHex("#FF4D6D"), 30)) << "the life";
    EXPECT_TRUE(Near(frame.At(424, 39), Rgba8::FromHex("#3DC25B"))) << "the more button";
    EXPECT_TRUE(Near(frame.At(270, 10), Rgba8::FromHex("#2B2D6E"))) << "the margin above the counters";
    EXPECT_TRUE(Near(frame.At(270, 50), Rgba8::FromHex("#2B2D6E"))) << "between the counters";
    // The pack view's disc 84 px wide centred 15 px above the screen's centre, its coin inside.
    EXPECT_TRUE(Near(frame.At(232, 465), Rgba8::FromHex("#E9ECF5"))) << "the disc";
    EXPECT_TRUE(Near(frame.At(270, 465), Rgba8::FromHex("#FFC83D"))) << "the coin of the pack";
    EXPECT_TRUE(Near(frame.At(150, 465), Rgba8::FromHex("#2B2D6E"))) << "beside the pack view";
}

}  // namespace
