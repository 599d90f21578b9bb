/*
 * Plays a level from the game's own content catalog and taps its slowdown trick button, checking
 * what the tap costs, when the button refuses and how the bots' time scale changes. The fixture
 * fills process-wide scene and asset singletons and binds an item manager into the project
 * container, which the session takes as its parent. The test then works in a fixed order: grant
 * one item, start the session, add the trick panel, wait for play, tap twice. Item amounts are
 * read back from the fixture's item manager, the number of uses from the scene's tricks manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Apps/LevelSession/LevelSession.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Items/ItemReference.h"
#include "Core/Items/AbstractItemProvider.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/ItemManager.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Items/ItemTypes.h"
#include "Core/Items/Transaction.h"
#include "Core/UI/Lists/ListView.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Runtime/WorkerWait.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/CoreKernel/Tricks/TricksManager.h"
#include "Game/CoreKernel/Tricks/TricksPanel.h"
#include "Game/Interface/Quillon/ITrickUseRestriction.h"
#include "Game/Quillon/Config/SlowdownTrickConfig.h"
#include "Game/Quillon/Data/QuillonJsonTypes.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/Tests/LevelSessionFixtures.h"
#include "Game/Quillon/Tests/TimedLevelNotices.h"
#include "Game/Quillon/UI/Hud/QuillonTrickButton.h"
#include "Game/Quillon/UI/Hud/QuillonTricks.h"

namespace {

using namespace Game::Quillon;
using Core::Interface::Items::ItemReference;
using Core::Items::ConsumablePack;
using State = Game::CoreKernel::Tricks::TrickButton::StateEnum;

const ItemReference Slowdown("95f0f35d3b7f24ab4aa9a4e436d94bfd", "Slowdown");
const ItemReference Coins("c01e5000000040000000000000000001", "Coins");

// Lists both items as consumables, so the manager can keep an amount for each. Every Profile()
// call hands out the same shared object.
class TestItems final : public Core::Items::AbstractItemProvider {
public:
    std::shared_ptr<Core::Items::ItemProfile> Profile() override { return profile; }
    std::vector<ItemReference> Items() const override { return {Slowdown, Coins}; }
    std::vector<ItemReference> Consumable() const override { return Items(); }
    std::string Name() const override { return "TestItems"; }
    std::shared_ptr<Core::Items::ItemProfile> profile = std::make_shared<Core::Items::ItemProfile>();
};

// The game's content catalog and tricks config, an application with an item manager and a
// level scene with its boosters panel.
class QuillonTricksTest : public ::testing::Test {
protected:
    // The singletons are reset before the catalog goes in, so nothing from an earlier test in the
    // process is mixed with it. The JSON types are registered before a session reads any content.
    QuillonTricksTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Assets::AssetSystem::Instance().Reset();
        Engine::Assets::AssetSystem::Instance().AddLocator(
            Engine::Assets::Catalog::LoadFile(std::string(GAME_SOURCE_DIR) + "/Content/catalog.json"));
        Core::Items::ItemTypes::Register();
        QuillonJsonTypes::Register();
        // Uses the dispatcher of the root container rather than a new one, so item events travel
        // on the one the application resolves.
        items->SetDispatcher(app.root->Resolve<Core::Events::EventDispatcher>());
        items->Register(provider);
        app.project->Bind<Core::Items::ItemManager>().FromInstance(items);
    }
    ~QuillonTricksTest() override {
        // A failed assertion can end the test before a session exists, hence the null check. An
        // existing session closes before the scenes and assets it uses are reset.
        if (session) session->Close();
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Assets::AssetSystem::Instance().Reset();
    }

    // Members are destroyed in reverse order, so the containers declared first outlive the items,
    // the provider and the session.
    Testing::AppContainers app;
    std::shared_ptr<Core::Items::ItemManager> items = std::make_shared<Core::Items::ItemManager>();
    std::shared_ptr<TestItems> provider = std::make_shared<TestItems>();
    std::shared_ptr<LevelSession> session;
};

TEST_F(QuillonTricksTest, TheLevelsSlowdownButtonUsesItsItemAndSlowsTheBots) {
    // Granted before the session starts: with exactly one owned, the first tap can use it and the
    // second finds none.
    ASSERT_TRUE(items->Apply(
        std::make_shared<Core::Items::Transaction>(Core::Interface::Items::TransactionType::Free,
                                                   std::make_shared<ConsumablePack>(Slowdown, 1), "test")));
    auto level = Testing::RectangleLevel(0, 0, 3, 0);
    // Zero means a level without a time limit, so the wait for play cannot run the level out of
    // time.
    level->LevelTime = 0;
    LevelSession::Options options;
    options.parent = app.project;
    options.level = level;
    options.levelName = "Strip";
    // Popups that take their time, so the level has a moment before play.
    options.notices = std::make_shared<Testing::TimedLevelNotices>();
    session = LevelSession::Create(std::move(options));
    session->Start();
    ASSERT_NE(session->Scene(), nullptr);
    const auto manager = session->Scene()->Resolve<Game::CoreKernel::Tricks::TricksManager>();
    // The expected time scale comes from the loaded config, so tuning the ratio in the content
    // does not break this test.
    const auto config = manager->GetConfig<SlowdownTrickConfig>();
    ASSERT_NE(config, nullptr);

    const auto panel =
        QuillonTricks::AddPanel(Engine::Scene::GameObject::CreateUI("tricks_panel"), *session->Scene());
    ASSERT_NE(panel, nullptr);
    session->Step(1.f / 60.f);
    // Only active buttons are collected. Exactly one is expected, which makes front() the slowdown
    // button for the rest of the test.
    const auto buttons = panel->TrickButtons()->ActiveInstances<QuillonTrickButton>();
    ASSERT_EQ(buttons.size(), 1u);
    const auto& button = buttons.front();
    // State and permission are separate: one owned item makes the button Available, while MayUse()
    // stays false until play begins.
    EXPECT_EQ(button->State(), State::Available);
    EXPECT_FALSE(button->MayUse()) << "no trick before play begins";
    // The level's content loads on worker threads: the bound is the wall clock.
    Engine::Runtime::StepUntil([&] { return session->Gameplay()->IsStarted(); },
                               [&] { session->Step(1.f / 60.f); });
    ASSERT_TRUE(session->Gameplay()->IsStarted());

    const auto count = [&] { return items->Get<ConsumablePack>(Slowdown)->Amount(); };
    button->OnButtonClick();
    session->Step(1.f / 60.f);
    // The single item is spent, 1 to 0, and one use is counted. With none left the button falls
    // from Available to Unlocked.
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(manager->TricksUsedCount(), 1);
    EXPECT_EQ(button->State(), State::Unlocked);
    const auto handler = session->Scene()->Resolve<SlowdownTrickHandler>();
    EXPECT_FLOAT_EQ(handler->TimeScale(), config->Ratio);
    EXPECT_FALSE(button->MayUse()) << "the running slow-down holds its button back";

    // A second tap while it runs buys nothing, though the coins would pay for it.
    ASSERT_TRUE(items->Apply(
        std::make_shared<Core::Items::Transaction>(Core::Interface::Items::TransactionType::Free,
                                                   std::make_shared<ConsumablePack>(Coins, 500), "test")));
    button->OnButtonClick();
    session->Step(1.f / 60.f);
    // A balance still at 500 rules out a purchase, and a count still at 1 rules out a second use.
    EXPECT_EQ(items->Get<ConsumablePack>(Coins)->Amount(), 500);
    EXPECT_EQ(manager->TricksUsedCount(), 1);
}

}  // namespace
