/*
 * Builds a small level with goals, a clock and a canvas in one container, so HUD tests can drive
 * it by events and inspect views and controllers. Construction clears the process-wide scene and
 * template state, binds the services and injects the canvas and pool. A test then usually calls
 * Prepare, adds a HUD, and uses Start or Fill to push state through the dispatcher. The goals
 * manager, the clock and the helpers all share the scene's one game context.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/EventLayer.h"
#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Base/UICanvas.h"
#include "Core/UI/Base/UIPool.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/UIInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/UI/Canvas.h"
#include "Game/Quillon/Events/CoreGameplayEvent.h"
#include "Game/Quillon/Events/FillEvent.h"
#include "Game/Quillon/Goals/GoalControllerFactory.h"
#include "Game/Quillon/Goals/GoalsManager.h"
#include "Game/Quillon/Manager/QuillonTimeManager.h"
#include "Game/Quillon/Tests/LevelFixtures.h"
#include "Game/Quillon/UI/Hud/GoalLooks.h"
#include "Game/Quillon/UI/Hud/LevelHudViews.h"

namespace LevelHudTesting {

using namespace Game::Quillon;

// T must derive from GoalData and be default constructible. The result is typed as the base so
// that different goals fit in one list.
template <class T>
std::shared_ptr<GoalData> Goal(int count) {
    auto goal = std::make_shared<T>();
    goal->Count = count;
    return goal;
}

// A level scene with its goals, clock and UI (a canvas on layer 5 with its pool), the level HUD's
// templates registered; Prepare makes the goals as the level start does.
struct LevelHudFixture {
    explicit LevelHudFixture(std::vector<std::shared_ptr<GoalData>> goals, int levelTime = 0)
        : scene(MakeLevel(std::move(goals), levelTime)) {
        Engine::Scene::SceneManager::Instance().Reset();
        // Cleared before registering, so templates left by an earlier test can't mix with the
        // HUD's own.
        Engine::Scene::TemplateRegistry::Instance().Clear();
        RegisterLevelHudTemplates();
        auto& c = *scene.container;
        dispatcher = Core::Events::AttachEventLayer(c);
        c.Install<Core::UI::UIInstaller>();
        c.Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
            std::make_shared<WindowTesting::StubTexts>(WindowTesting::StubTexts::Table{
                {"core.level.start", "Go!"}, {"core.timer.finish", "{0} seconds left!"}}));
        // Binds the context the scene already created. A second one would cut the goals and clock
        // off from the values Prepare and Fill set.
        c.Bind<QuillonGameContext>().FromInstance(scene.context);
        c.Bind<GoalsConfig>().FromInstance(GoalLooks::DefaultConfig());
        c.Bind<GoalControllerFactory>().AsSingle();
        c.Bind<GoalsManager>().AsSingle();
        // Both the class and its interface lead to one singleton, so `clock` is the same object
        // that code asking for the interface receives.
        c.Bind<QuillonTimeManager, Game::Interface::Quillon::IQuillonTimeManager>()
            .To<QuillonTimeManager>()
            .AsSingle();
        // Runs after the bindings above, since the roots may depend on any of them.
        c.ResolveRoots();
        goalsManager = c.Resolve<GoalsManager>();
        clock = c.Resolve<QuillonTimeManager>();
        auto root = Engine::Scene::GameObject::CreateUI("UI");
        auto canvasObject = Engine::Scene::GameObject::CreateUI("Canvas", root);
        canvasObject->SetLayer(5);
        canvasObject->AddComponent<Engine::UI::Canvas>();
        canvas = canvasObject->AddComponent<Core::UI::UICanvas>();
        auto pool = root->AddComponent<Core::UI::UIPool>();
        pool->SetCanvases({canvas});
        // AddComponent creates components outside the container, so their dependencies are filled
        // in here. The pool already has its canvas list by then.
        c.Inject(canvas);
        c.Inject(pool);
    }
    ~LevelHudFixture() {
        // Scene objects go while the container they were injected from still works; only then is
        // it torn down.
        Engine::Scene::SceneManager::Instance().Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        scene.container->Teardown();
    }
    // The destructor resets process-wide state, so a copy would wipe the scene under the fixture
    // still in use.
    LevelHudFixture(const LevelHudFixture&) = delete;
    LevelHudFixture& operator=(const LevelHudFixture&) = delete;

    // Static because the constructor calls it in its initializer list, before `scene` exists. The
    // level is 2 x 2 cells with the player at (0, 0).
    static std::shared_ptr<LevelData> MakeLevel(std::vector<std::shared_ptr<GoalData>> goals, int levelTime) {
        auto level = Game::Quillon::Testing::RectangleLevel(0, 0, 1, 1);
        level->Goals = std::move(goals);
        level->LevelTime = levelTime;
        return level;
    }

    void Prepare() {
        // The context is prepared first, so handlers of the event already see it ready.
        scene.context->Prepare(1);
        dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME_PREPARE));
    }
    void Start() { dispatcher->Dispatch(CoreGameplayEvent(CoreGameplayEvent::START_GAME)); }
    void Fill(float fraction) {
        // The event carries no amount, so the fraction must be in the context before the dispatch;
        // the other way round, listeners would read the previous value.
        scene.context->SetFillPercent(fraction);
        dispatcher->Dispatch(FillEvent(FillEvent::FILL));
    }
    template <class T>
    std::shared_ptr<T> Controller(std::size_t index) const {
        // Gives null when the controller at the index isn't a T. The list is filled by Prepare, so
        // call that first.
        return std::dynamic_pointer_cast<T>(goalsManager->Controllers().at(index));
    }

    // A HUD node stretched over the canvas holding the level's views, injected through the scene
    // (while still inactive, unless `active`).
    LevelHudViews AddHud(bool active = true) {
        hud = Engine::Scene::GameObject::CreateUI("HUD", canvas->GetGameObject());
        hud->SetActive(active);
        auto rect = hud->GetRectTransform();
        // Anchors at opposite corners with a zero size delta make the node exactly as large as the
        // canvas.
        rect->SetAnchorMin({0.f, 0.f});
        rect->SetAnchorMax({1.f, 1.f});
        rect->SetSizeDelta({0.f, 0.f});
        auto views = AddLevelHudViews(hud);
        // Passing true includes inactive nodes; without it a HUD added with `active` false would
        // get no injection. Transforms are skipped.
        for (auto& component : hud->GetComponentsInChildren<Engine::Scene::Component>(true)) {
            if (dynamic_cast<Engine::Scene::Transform*>(component.get())) continue;
            scene.container->Inject(component);
        }
        return views;
    }

    template <class T>
    bool Finish(const Engine::Tasks::Task<T>& task, int frames = 600) {
        // Waits for completion, not success, so a caller that cares checks the task's outcome
        // itself.
        return loop.StepUntil([&] { return task.IsCompleted(); }, frames);
    }

    // Declared before `scene`, the loop and log capture exist when the container is created and
    // outlive it.
    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
    Game::Quillon::Testing::LevelScene scene;
    std::shared_ptr<Core::Events::EventDispatcher> dispatcher;
    std::shared_ptr<GoalsManager> goalsManager;
    std::shared_ptr<QuillonTimeManager> clock;
    std::shared_ptr<Core::UI::UICanvas> canvas;
    std::shared_ptr<Engine::Scene::GameObject> hud;
};

}  // namespace LevelHudTesting
