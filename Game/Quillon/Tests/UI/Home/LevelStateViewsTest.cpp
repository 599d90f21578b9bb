/*
 * Checks small views that turn game data into a named state, and the restart button that turns a
 * click into a retry. The view tests build a UI object, give the view its StateViewContainer, then
 * inject it or call it and read the state back. The home screen and button tests bind what the
 * component needs in the fixture's container before injecting. The last test goes through a whole
 * board build instead of calling the view itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Container.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Button.h"
#include "Game/Interface/Quillon/IGameplayWinLoseManager.h"
#include "Game/Interface/Quillon/MetaStateContext.h"
#include "Game/Quillon/Data/QuillonMetaContextData.h"
#include "Game/Quillon/Tests/BoardViewFixtures.h"
#include "Game/Quillon/UI/Home/MetaLevelState.h"
#include "Game/Quillon/UI/WinLose/RestartButton.h"
#include "Game/Quillon/View/Board/BackgroundView.h"

namespace {

using namespace Game::Quillon;
using Game::Interface::Levels::Difficulty;

// Stands in for the win and lose manager. Its tasks are complete when returned, so a caller that
// awaits them does not wait for a later frame.
class Retries final : public Game::Interface::Quillon::IGameplayWinLoseManager {
public:
    void Initialize() override {}
    Engine::Tasks::Task<> Exit(std::string) override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> Win(std::string) override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> Lose(std::string) override { return Engine::Tasks::CompletedTask(); }
    Engine::Tasks::Task<> Retry(std::string source) override {
        sources.push_back(std::move(source));
        return Engine::Tasks::CompletedTask();
    }
    // The source string of each Retry call in order, so a test can check both how often and with
    // what name a retry was asked for.
    std::vector<std::string> sources;
};

class LevelStateViewsTest : public ::testing::Test {
protected:
    LevelStateViewsTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    // The scene is reset before the container is torn down, so the scene's objects go first and
    // the container they were injected from goes last. The reset in the constructor gives each
    // test an empty scene even if something ran before it.
    ~LevelStateViewsTest() override {
        Engine::Scene::SceneManager::Instance().Reset();
        container->Teardown();
    }
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
};

// Hard is the single difficulty with a look of its own; SuperHard and Bonus share "Positive" with
// Normal.
TEST_F(LevelStateViewsTest, TheHomeScreenMarksOnlyAHardNextLevel) {
    const std::vector<std::pair<Difficulty, const char*>> cases{{Difficulty::Normal, "Positive"},
                                                                {Difficulty::Hard, "HardLevel"},
                                                                {Difficulty::SuperHard, "Positive"},
                                                                {Difficulty::Bonus, "Positive"}};
    auto context = std::make_shared<Game::Interface::Quillon::MetaStateContext>();
    container->Bind<Game::Interface::Quillon::MetaStateContext>().FromInstance(context);
    for (const auto& [difficulty, state] : cases) {
        // The data is set before the view is injected, and each case gets a new object, so a state
        // left by the previous difficulty cannot make the next one pass.
        context->SetContextData(std::make_shared<QuillonMetaContextData>(difficulty));
        auto object = Engine::Scene::GameObject::CreateUI("LevelState");
        auto states = object->AddComponent<Core::UI::StateViewContainer>();
        auto view = object->AddComponent<MetaLevelState>();
        view->SetStateViewContainer(states);
        container->Inject(view);
        EXPECT_EQ(states->State(), state) << static_cast<int>(difficulty);
    }
    context->SetContextData(nullptr);
    auto object = Engine::Scene::GameObject::CreateUI("LevelState");
    auto states = object->AddComponent<Core::UI::StateViewContainer>();
    // A state that the view does not use itself, set before injection, so that any write by the
    // view would show up as a change.
    states->SetState("Before");
    auto view = object->AddComponent<MetaLevelState>();
    view->SetStateViewContainer(states);
    container->Inject(view);
    EXPECT_EQ(states->State(), "Before") << "other state data leaves the view as it is";
}

TEST_F(LevelStateViewsTest, TheRestartButtonRetriesWhileItIsEnabled) {
    auto retries = std::make_shared<Retries>();
    container->Bind<Game::Interface::Quillon::IGameplayWinLoseManager>().FromInstance(retries);
    auto object = Engine::Scene::GameObject::CreateUI("Restart");
    auto button = object->AddComponent<Engine::UI::Button>();
    // The object stays inactive while the component gets its button and its manager, and is
    // activated when both are in place.
    object->SetActive(false);
    auto restart = object->AddComponent<RestartButton>();
    restart->SetButton(button);
    container->Inject(restart);
    object->SetActive(true);
    button->OnClick().Invoke();
    EXPECT_EQ(retries->sources, std::vector<std::string>{"retry_core"});
    // Three clicks are made in all: one enabled, one disabled, one enabled again. The expected
    // total is 1 + 0 + 1 = 2. A listener that stayed on while disabled, or was added twice on
    // enabling, would give 3.
    restart->SetEnabled(false);
    button->OnClick().Invoke();
    restart->SetEnabled(true);
    button->OnClick().Invoke();
    EXPECT_EQ(retries->sources.size(), 2u) << "one listener however often it is enabled";
}

TEST_F(LevelStateViewsTest, TheBackgroundShowsByItsName) {
    auto object = Engine::Scene::GameObject::CreateUI("Background");
    auto states = object->AddComponent<Core::UI::StateViewContainer>();
    auto view = object->AddComponent<BackgroundView>();
    view->SetStateViewContainer(states);
    // The same view is switched from one type to the next, so each call must also replace the
    // state the last one set.
    for (auto [type, name] :
         {std::pair{BackgroundType::Violet, "Violet"}, std::pair{BackgroundType::Yellow, "Yellow"},
          std::pair{BackgroundType::Blue, "Blue"}, std::pair{BackgroundType::Green, "Green"}}) {
        view->SetBackground(type);
        EXPECT_EQ(states->State(), name);
    }
}

TEST(BoardBackgroundTest, TheBoardTellsTheGameplayCamerasBackgroundTheLevels) {
    auto level = Testing::CellsLevel({{0, 0}, {1, 0}});
    // The level data stores the background as a plain integer, hence the cast from the enum.
    level->BackgroundType = static_cast<int>(BackgroundType::Violet);
    Testing::BoardViewScene board(level);
    auto cameraObject = Engine::Scene::GameObject::Create("CameraGameplay");
    auto camera = cameraObject->AddComponent<Engine::Render::Camera>();
    auto states = cameraObject->AddComponent<Core::UI::StateViewContainer>();
    // The view sits on the camera's own object, and the board is handed just the camera. For
    // "Violet" to appear, Build has to find the view through the camera, as the test never calls
    // SetBackground.
    cameraObject->AddComponent<BackgroundView>()->SetStateViewContainer(states);
    board.view->SetServices({board.scene.context, board.factory, camera, nullptr, BoardTemplates::Config()});
    board.Build();
    EXPECT_EQ(states->State(), "Violet");
}

}  // namespace
