#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Apps/LevelSession/LevelSession.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventHandler.h"
#include "Core/Events/HandlerClass.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Engine/Container/Container.h"
#include "Engine/Testing/TestPaths.h"
#include "Game/Quillon/Data/LevelData.h"
#include "Game/Quillon/Manager/QuillonGameplayManager.h"
#include "Game/Quillon/Mechanics/Cherry/CherryEvent.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerController.h"
#include "Game/Quillon/Mechanics/Cherry/CherrySpawnerLevelController.h"
#include "Game/Quillon/Tests/LevelSessionFixtures.h"

namespace {

using namespace Game::Quillon;

// Runs before the level's own handler of a collected cherry.
class EarlierCollected final : public Core::Events::HandlesEvents<EarlierCollected> {
public:
    static void DeclareHandlers(Core::Events::HandlerTable<EarlierCollected>& t) {
        t.On(CherryEvent::COLLECTED, &EarlierCollected::OnCollected, -1);
    }
    void OnCollected() {
        if (run) run();
    }
    std::function<void()> run;
};

// The shipped cherry level's session is the only owner of its scene, and with it of the
// cherry spawner's level controller; a handler of "CherryEvent.COLLECTED" that runs before
// the controller's drops the session, tearing the level down in the middle of the dispatch.
TEST(CherrySpawnerLevelTest, ACollectedHandlerMayTearTheLevelDownUnderTheController) {
    Testing::AppContainers app;
    LevelSession::Options options;
    options.parent = app.project;
    options.level = LevelSession::LoadLevel("Levels/Level_11", std::string(GAME_SOURCE_DIR) + "/Content");
    options.levelName = "Levels/Level_11";
    options.seed = 5;
    auto session = LevelSession::Create(std::move(options));
    session->Start();
    for (int frame = 0; frame < 600 && !session->Gameplay()->IsStarted(); ++frame) session->Step(1.f / 60.f);
    ASSERT_TRUE(session->Gameplay()->IsStarted());
    std::weak_ptr<CherrySpawnerLevelController> controller =
        session->Scene()->Resolve<CherrySpawnerLevelController>();
    std::weak_ptr<CherrySpawnerController> spawner = controller.lock()->Spawner();
    ASSERT_NE(spawner.lock()->Spawner(), nullptr) << "the level's spawner is running";
    std::weak_ptr<Engine::Container::Container> scene = session->Scene();

    auto dispatcher = app.root->Resolve<Core::Events::EventDispatcher>();
    auto earlier = std::make_shared<EarlierCollected>();
    earlier->run = [&] { session.reset(); };
    std::shared_ptr<Core::Events::IEventHandlerOwner> owner = earlier;
    owner->EventHandlerClass().ForEachTopDown([&](const Core::Events::HandleMethodInfo& method) {
        dispatcher->AddListener(Core::Events::EventHandler(owner, "Static", method));
    });

    dispatcher->Dispatch(CherryEvent(CherryEvent::COLLECTED, {0, 0}));
    EXPECT_EQ(session, nullptr);
    app.loop.StepFrames(2);
    EXPECT_TRUE(scene.expired());
    EXPECT_TRUE(controller.expired());
    EXPECT_TRUE(spawner.expired());
    // A later pick-up finds no level to tell.
    dispatcher->Dispatch(CherryEvent(CherryEvent::COLLECTED, {0, 0}));
}

}  // namespace
