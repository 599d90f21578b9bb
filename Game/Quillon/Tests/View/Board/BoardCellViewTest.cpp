/*
 * Exercises cell views, the cell highlight, the destroy effect and the slot layout on bare scene
 * objects, without a level behind them. Each test builds a CellScene, which empties the scene and
 * the journal, and then steps its loop so that delays and destruction can run. The removal tests
 * follow a view from Add through TryRemoveMechanicView to its death, and read the order of sound
 * and effect from the journal. Liveness is asked of the scene, since a held pointer says nothing
 * about it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Quillon/Mechanics/IDestroyAsyncAbility.h"
#include "Game/Quillon/Mechanics/IDestroySoundAbility.h"
#include "Game/Quillon/Tests/TestMechanics.h"
#include "Game/Quillon/View/Board/BoardCellView.h"
#include "Game/Quillon/View/Board/CellHighlight.h"
#include "Game/Quillon/View/Effects/DestroyEffectView.h"
#include "Game/Quillon/View/Mechanics/IMechanicDestroyView.h"
#include "Game/Quillon/View/Mechanics/MechanicView.h"
#include "Game/Quillon/View/WorldLayout/DynamicWorldLayout.h"

namespace {

using namespace Game::Quillon;
using namespace Game::Quillon::Testing;
using Engine::Scene::GameObject;
using Game::Interface::Quillon::CellMechanicProperty;

// One list shared by the views and the tests, as a view made by AddComponent gets no reference to
// the test. It outlives a test, so CellScene clears it.
std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// A view with a destroy sound, its own destroy effect and a half-second destroy animation
// that fails on request.
class AnimatedView final : public MechanicView<FlagMechanic>,
                           public IDestroySoundAbility,
                           public IMechanicDestroyView,
                           public IDestroyAsyncAbility {
public:
    void PlayDestroySound() override { Journal().push_back("sound"); }
    void PlayDestroyEffect() override { Journal().push_back("effect"); }
    Engine::Tasks::Task<> DestroyViewAsync() override { return Animate(fail); }
    bool fail = false;

private:
    // Static and given its flag by value, so the suspended coroutine keeps its own copy and
    // touches no member of the view after the delay.
    static Engine::Tasks::Task<> Animate(bool fail) {
        co_await Engine::Tasks::Delay(0.5);
        // Thrown after the delay, so a failing view stands as long as a finishing one and both can
        // be checked at the same times.
        if (fail) throw std::runtime_error("the destroy animation broke");
    }
};

// Has no destroy ability of its own, so its removal has no animation to wait for.
class PlainView final : public MechanicView<FlagMechanic> {};

struct CellScene {
    CellScene() {
        // Comes before the cell is created, as a reset afterwards would take the cell with it.
        scenes.Reset();
        Journal().clear();
        cell = GameObject::Create("Cell")->AddComponent<BoardCellView>();
    }
    // The scene manager is shared by the whole process, so objects left behind would be found by
    // the next test.
    ~CellScene() { scenes.Reset(); }

    template <class V>
    std::shared_ptr<V> Add(const std::shared_ptr<FlagMechanic>& mechanic) {
        auto view = GameObject::Create("View")->AddComponent<V>();
        // The model is set first, because the cell looks its views up by their mechanic.
        view->SetModel(mechanic);
        cell->AddMechanicView(view);
        return view;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    std::shared_ptr<BoardCellView> cell;
    std::shared_ptr<FlagMechanic> mechanic = std::make_shared<FlagMechanic>(CellMechanicProperty::Visible);
};

class BoardCellViewRemoval : public ::testing::TestWithParam<bool> {};

TEST_P(BoardCellViewRemoval, ViewLeavesAtOnceSoundBeforeEffectAndDiesAfterItsAnimation) {
    CellScene scene;
    Engine::Log::LogCapture log;
    auto view = scene.Add<AnimatedView>(scene.mechanic);
    view->fail = GetParam();
    // From here on the test holds the object only weakly, so it cannot be what keeps the view
    // alive through the animation.
    std::weak_ptr<GameObject> object = view->GetGameObject();
    view.reset();
    EXPECT_TRUE(scene.cell->TryRemoveMechanicView(*scene.mechanic));
    EXPECT_TRUE(scene.cell->Views().empty());
    EXPECT_FALSE(scene.cell->HasView(*scene.mechanic));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"sound", "effect"}));
    // 0.4 s lies inside the half-second animation; the 0.2 s below bring the sum to 0.6 s, just
    // past it.
    scene.loop.StepSeconds(0.4);
    EXPECT_TRUE(Engine::Scene::IsAlive(object.lock()));
    scene.loop.StepSeconds(0.2);
    // Destroyed also when the animation failed: a broken animation must not leave the view
    // standing on the board; the failure is still reported.
    EXPECT_FALSE(Engine::Scene::IsAlive(object.lock()));
    EXPECT_EQ(log.Count("the destroy animation broke"), GetParam() ? 1 : 0);
    // The view left the cell at the first call, so a second removal finds nothing and answers
    // false.
    EXPECT_FALSE(scene.cell->TryRemoveMechanicView(*scene.mechanic));
}

INSTANTIATE_TEST_SUITE_P(Animation, BoardCellViewRemoval, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Failing" : "Finishing"; });

TEST(BoardCellView, OfTwoViewsOfOneMechanicTheFirstIsFoundAndRemoved) {
    CellScene scene;
    auto first = scene.Add<PlainView>(scene.mechanic);
    auto second = scene.Add<PlainView>(scene.mechanic);
    // Cast to the interface that the cell hands out, so that both sides compare as the same
    // pointer type.
    EXPECT_EQ(scene.cell->GetMechanicView(*scene.mechanic).get(), static_cast<IMechanicView*>(first.get()));
    EXPECT_TRUE(scene.cell->TryRemoveMechanicView(*scene.mechanic));
    ASSERT_EQ(scene.cell->Views().size(), 1u);
    EXPECT_EQ(scene.cell->Views()[0].get(), static_cast<IMechanicView*>(second.get()));
    // The test still holds the component, so this means destroyed in the scene, not freed. It is
    // already so without a step of the loop.
    EXPECT_FALSE(Engine::Scene::IsAlive(first));
    Engine::Log::LogCapture log;
    // A null view is reported in the log and does not throw.
    scene.cell->TransferMechanicView(nullptr);
    EXPECT_EQ(log.Count("Transferring null mechanic view"), 1);
}

TEST(CellHighlight, ShowsCleanedAndDirtiedCellsAndHidesOnNone) {
    CellScene scene;
    auto object = GameObject::Create("Highlight");
    auto states = object->AddComponent<Core::UI::StateViewContainer>();
    // The names match the highlight types, so setting Bot has a "Bot" state to switch to.
    states->SetStates({"None", "Player", "Bot"});
    auto highlight = object->AddComponent<CellHighlight>();
    highlight->SetStateViewContainer(states);
    highlight->SetHighlight(Game::Interface::Quillon::HighlightType::Bot);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(states->State(), "Bot");
    highlight->SetHighlight(Game::Interface::Quillon::HighlightType::None);
    EXPECT_FALSE(object->ActiveSelf());
}

TEST(DestroyEffectView, PlaysItsEventsAndWaitsScaledTimeBeforeItGoes) {
    CellScene scene;
    auto parent = GameObject::Create("Mechanic");
    auto object = GameObject::Create("Effect", parent);
    auto effect = object->AddComponent<DestroyEffectView>();
    effect->SetDestroyDelay(0.f);
    int raised = 0;
    effect->AddDestroyEvent([&] { ++raised; });
    // The first step puts the effect to sleep: it stays inactive until Play wakes it.
    scene.loop.Step();
    EXPECT_FALSE(object->ActiveSelf());
    effect->Play();
    EXPECT_EQ(raised, 1);
    // Play takes the effect out of its parent, so destroying the mechanic's object would not take
    // the effect along.
    EXPECT_EQ(object->Parent(), nullptr);
    // With a delay of 0 a single step is enough for the effect to go.
    scene.loop.Step();
    EXPECT_FALSE(Engine::Scene::IsAlive(object));

    auto paused = GameObject::Create("Paused")->AddComponent<DestroyEffectView>();
    paused->SetDestroyDelay(0.5f);
    scene.loop.Step();
    paused->Play();
    // At scale 0 the full second stepped below counts for nothing against the 0.5 s delay.
    Engine::Runtime::Time::SetTimeScale(0.f);
    scene.loop.StepSeconds(1.0);
    EXPECT_TRUE(Engine::Scene::IsAlive(paused));
    // The scale is global and has to return to 1 for later tests as well; 0.6 s at that scale then
    // exceeds the delay.
    Engine::Runtime::Time::SetTimeScale(1.f);
    scene.loop.StepSeconds(0.6);
    EXPECT_FALSE(Engine::Scene::IsAlive(paused));
}

TEST(DynamicWorldLayout, TakesTheSmallestGroupThatHoldsTheActiveChildren) {
    CellScene scene;
    auto root = GameObject::Create("Layout");
    std::vector<std::shared_ptr<GameObject>> groups;
    // Groups given largest first: the layout sorts them.
    for (int size : {5, 1, 3}) {
        auto group = GameObject::Create("Group" + std::to_string(size), root);
        // Each slot's position encodes its origin: x is the slot's index and y the group's size. A
        // child at (1, 3) was therefore placed by slot 1 of the group of three.
        for (int slot = 0; slot < size; ++slot)
            GameObject::Create("Slot", group)
                ->GetTransform()
                ->SetPosition({static_cast<float>(slot), static_cast<float>(size), 0.f});
        groups.push_back(group);
    }
    auto container = GameObject::Create("Children", root);
    std::vector<std::shared_ptr<GameObject>> children;
    for (int i = 0; i < 7; ++i) children.push_back(GameObject::Create("Child", container));
    // Two of the seven children stay active: too many for the group of one, so the group of three
    // is the smallest that fits.
    for (int i = 2; i < 7; ++i) children[static_cast<std::size_t>(i)]->SetActive(false);
    auto layout = root->AddComponent<DynamicWorldLayout>();
    layout->SetGroups(groups);
    layout->SetContainer(container);
    scene.loop.Step();
    ASSERT_NE(layout->CurrentGroup(), nullptr);
    EXPECT_EQ(layout->CurrentGroup()->Size(), 3);
    EXPECT_EQ(children[1]->GetTransform()->Position(), (Engine::Scene::Vec3{1.f, 3.f, 0.f}));
    // Seven active children exceed even the largest group; the layout then keeps the group of
    // five.
    for (auto& child : children) child->SetActive(true);
    scene.loop.Step();
    EXPECT_EQ(layout->CurrentGroup()->Size(), 5);
    EXPECT_EQ(children[4]->GetTransform()->Position(), (Engine::Scene::Vec3{4.f, 5.f, 0.f}));
    // Children beyond the last slot share it: indices 5 and 6 land on slot 4, where child 4
    // already is.
    EXPECT_EQ(children[5]->GetTransform()->Position(), (Engine::Scene::Vec3{4.f, 5.f, 0.f}));
    EXPECT_EQ(children[6]->GetTransform()->Position(), (Engine::Scene::Vec3{4.f, 5.f, 0.f}));
}

}  // namespace
