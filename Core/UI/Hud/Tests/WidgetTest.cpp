/*
 * Runs the widget manager with real widgets and window controllers. Activating, injecting or
 * disabling an object registers or unregisters it, and the manager then passes states from the
 * latest controller to the widgets within the same call. That is why the tests read State()
 * directly, without stepping the loop first. CounterWidget records the states it was asked to
 * present, which are fewer than the updates it gets, since an unchanged state is not presented.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Hud/Widget.h"
#include "Core/UI/Hud/WidgetController.h"
#include "Core/UI/Hud/WidgetManager.h"
#include "Core/UI/Hud/WidgetSettings.h"
#include "Core/UI/UIInstaller.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"

namespace {

using Core::UI::WidgetState;

class CounterWidget final : public Core::UI::Widget {
public:
    std::string ID() const override { return id; }
    // Can be changed after AddComponent, as the component is created before a test can name it.
    std::string id = "coins";
    std::vector<WidgetState> presented;
    std::function<void()> onUpdate;

protected:
    void OnUpdateState(bool) override {
        // State() is already the new state here, because UpdateState stores it before it calls
        // this method.
        presented.push_back(State());
        // Runs in the middle of the manager's pass over the widgets, so a test can change the
        // registry from inside an update.
        if (onUpdate) onUpdate();
    }
};

class WidgetTest : public ::testing::Test {
protected:
    WidgetTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        container->Install<Core::UI::UIInstaller>();
        container->ResolveRoots();
        widgets = container->Resolve<Core::UI::WidgetManager>();
    }
    ~WidgetTest() override {
        Engine::Scene::SceneManager::Instance().Reset();
        container->Teardown();
    }

    std::shared_ptr<CounterWidget> MakeWidget(const std::string& id) {
        auto widget = Engine::Scene::GameObject::CreateUI("Widget")->AddComponent<CounterWidget>();
        // Must come before Inject. When the component is added there is no manager yet and
        // OnEnable returns early; Inject then calls it again, and it registers under the id set
        // here.
        widget->id = id;
        container->Inject(widget);
        return widget;
    }
    // A window's widget settings, registered while its object is active.
    std::shared_ptr<Core::UI::WidgetController> MakeController(
        std::vector<std::shared_ptr<Core::UI::IWidgetSettings>> settings) {
        auto controller =
            Engine::Scene::GameObject::Create("Window")->AddComponent<Core::UI::WidgetController>();
        // Must come before Inject, which registers the controller and updates all widgets at once.
        // Settings given later would wait for the next update.
        controller->SetSettings(std::move(settings));
        container->Inject(controller);
        return controller;
    }
    static std::shared_ptr<Core::UI::IWidgetSettings> Setting(std::string id, WidgetState state) {
        return std::make_shared<Core::UI::WidgetSettings>(std::move(id), state);
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<Core::UI::WidgetManager> widgets;
};

TEST_F(WidgetTest, AWindowsSettingHoldsOnlyWhileItIsOpenAndThenThePreviousControllerRules) {
    auto coins = MakeWidget("coins");
    auto lives = MakeWidget("lives");
    EXPECT_EQ(coins->State(), WidgetState::BackgroundFull);
    // Coins is not in the shop's list, so this pass changes lives only.
    auto shop = MakeController({Setting("lives", WidgetState::Hidden)});
    EXPECT_EQ(lives->State(), WidgetState::Hidden);
    // Now the latest controller. Its loop stops at the first "coins" entry, so Highlight is never
    // applied.
    auto booster = MakeController(
        {Setting("coins", WidgetState::ForegroundFull), Setting("coins", WidgetState::Highlight)});
    EXPECT_EQ(coins->State(), WidgetState::ForegroundFull) << "the first entry of an id counts";
    EXPECT_EQ(lives->State(), WidgetState::Hidden) << "a widget the window does not list keeps its state";
    // Unregisters the booster and runs a pass with the shop, which does not name coins; coins
    // therefore keeps the booster's ForegroundFull.
    booster->GetGameObject()->SetActive(false);
    EXPECT_EQ(widgets->ControllerCount(), 1u);
    EXPECT_EQ(coins->State(), WidgetState::ForegroundFull) << "the shop does not list coins either";
    // With the last controller gone, the manager itself sets BackgroundFull on each registered
    // widget, listed or not.
    shop->GetGameObject()->SetActive(false);
    EXPECT_EQ(coins->State(), WidgetState::BackgroundFull);
    EXPECT_EQ(lives->State(), WidgetState::BackgroundFull);
    // Two entries for all the passes above: the update at registration brought the BackgroundFull
    // that coins already had, and the shop's passes did not touch it.
    EXPECT_EQ(coins->presented,
              (std::vector<WidgetState>{WidgetState::ForegroundFull, WidgetState::BackgroundFull}));
}

TEST_F(WidgetTest, AWidgetEnabledUnderAControllerTakesItsStateAtOnce) {
    auto booster = MakeController({Setting("coins", WidgetState::ForegroundFull)});
    auto coins = MakeWidget("coins");
    EXPECT_EQ(coins->State(), WidgetState::ForegroundFull);
    // The widget leaves the map but keeps ForegroundFull. The booster's end cannot reach it, so
    // the reset to BackgroundFull comes from registering again at the next enable.
    coins->GetGameObject()->SetActive(false);
    EXPECT_EQ(widgets->Find("coins"), nullptr);
    booster->GetGameObject()->SetActive(false);
    coins->GetGameObject()->SetActive(true);
    EXPECT_EQ(coins->State(), WidgetState::BackgroundFull);
}

TEST_F(WidgetTest, ADuplicateIdIsNeverManagedAndItsDisableLeavesTheFirst) {
    auto first = MakeWidget("coins");
    // The map keeps the first widget and no update follows, so second stays at its initial
    // BackgroundFull.
    auto second = MakeWidget("coins");
    auto booster = MakeController({Setting("coins", WidgetState::ForegroundFull)});
    EXPECT_EQ(first->State(), WidgetState::ForegroundFull);
    EXPECT_EQ(second->State(), WidgetState::BackgroundFull);
    // This widget still remembers "coins" as its registered id and asks to unregister it; the
    // manager compares the widget itself and leaves the first in place.
    second->GetGameObject()->SetActive(false);
    EXPECT_EQ(widgets->Find("coins"), first);
    EXPECT_EQ(widgets->Find(" "), nullptr);
}

TEST_F(WidgetTest, AControllerRegisteredDirectlyAsAWindowViewIsOneUntilUnregistered) {
    auto coins = MakeWidget("coins");
    // A window view that is its own controller: the window manager registers it.
    class Window final : public Core::UI::IWidgetController {
    public:
        void UpdateWidget(Core::UI::Widget& widget) override {
            if (widget.ID() == "coins") widget.UpdateState(WidgetState::ForegroundFull, false);
        }
    };
    auto view = std::make_shared<Window>();
    // No component is involved here, so nothing unregisters the view by itself; the test has to do
    // it with the same pointer.
    widgets->Register(view);
    EXPECT_EQ(coins->State(), WidgetState::ForegroundFull);
    widgets->Unregister(view);
    EXPECT_EQ(coins->State(), WidgetState::BackgroundFull);
}

TEST_F(WidgetTest, AnUpdateThatDestroysANeighbourWidgetWithTheManagerAsItsOnlyHolder) {
    // The prefixes set the order: the manager's map is sorted by id, so a_coins is updated before
    // b_lives and can destroy it ahead of its turn.
    auto coins = MakeWidget("a_coins");
    std::weak_ptr<CounterWidget> lives = MakeWidget("b_lives");
    coins->onUpdate = [&] {
        if (auto neighbour = lives.lock()) Engine::Scene::DestroyImmediate(neighbour->GetGameObject());
    };
    // Registering updates a_coins, whose callback destroys b_lives and so unregisters it. The pass
    // then finds no b_lives in the map and skips its copy.
    auto booster = MakeController(
        {Setting("a_coins", WidgetState::ForegroundFull), Setting("b_lives", WidgetState::Highlight)});
    EXPECT_EQ(coins->State(), WidgetState::ForegroundFull);
    EXPECT_EQ(widgets->Find("b_lives"), nullptr);
    loop.StepFrames(2);
    EXPECT_TRUE(lives.expired()) << "nothing keeps the destroyed widget";
    // Presents a new state on coins and runs the callback again; the weak pointer is empty by now,
    // so it does nothing.
    booster->GetGameObject()->SetActive(false);
    EXPECT_EQ(coins->State(), WidgetState::BackgroundFull);
}

TEST_F(WidgetTest, LeavingAStateForgetsWidgetsAndControllers) {
    auto coins = MakeWidget("coins");
    MakeController({Setting("coins", WidgetState::ForegroundFull)});
    // Both objects are still active. When they are disabled later, they ask to unregister, and the
    // manager finds nothing to remove.
    widgets->Clear();
    EXPECT_EQ(widgets->Find("coins"), nullptr);
    EXPECT_EQ(widgets->ControllerCount(), 0u);
}

}  // namespace
