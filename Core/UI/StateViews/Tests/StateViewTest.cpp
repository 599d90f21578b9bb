/*
 * Checks state views on real scene objects: a container sits on a root, views sit on objects below
 * it, Validate links them, and the effect of SetState is read back from canvas group alphas or
 * from an object's active flag. The cases cover the choice of an entry, nested containers,
 * destroyed views and targets, destruction in the middle of an apply, random states and the
 * language container. The scene manager is shared by the whole process, so the fixture clears it
 * around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "Core/UI/StateViews/StateViewActivity.h"
#include "Core/UI/StateViews/StateViewCanvasGroup.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/StateViews/StateViewLanguageContainer.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"

namespace {

using Core::UI::StateViewCanvasGroup;
using Core::UI::StateViewCanvasGroupData;
using Core::UI::StateViewContainer;
using Engine::Scene::GameObject;

// Builds one entry; with an empty list it names no state, which is how the default look is made.
StateViewCanvasGroupData Look(std::vector<std::string> states, float alpha) {
    StateViewCanvasGroupData data;
    data.SetStates(std::move(states));
    data.Alpha = alpha;
    return data;
}

class StateViewTest : public ::testing::Test {
protected:
    // The constructor body runs after loop and log are built, and the destructor body before they
    // are destroyed, so the scene is cleared while both still exist.
    StateViewTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~StateViewTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // A state view on `parent`'s child "Part": 0.25 in "On" and "Both", 0.5 in "Both" and
    // "Off", 1 by default.
    std::shared_ptr<StateViewCanvasGroup> AddAlphaView(const std::shared_ptr<GameObject>& parent) {
        auto part = GameObject::CreateUI("Part", parent);
        // No target is set here and Alpha reads it unchecked, so the view has to find this canvas
        // group on its own object.
        part->AddComponent<Engine::UI::CanvasGroup>();
        auto view = part->AddComponent<StateViewCanvasGroup>();
        view->SetData({Look({"On", "Both"}, 0.25f), Look({"Both", "Off"}, 0.5f)});
        view->SetDefault(Look({}, 1.f));
        return view;
    }
    // Needs a living target: Target() is null once the component it points to is destroyed.
    static float Alpha(const std::shared_ptr<StateViewCanvasGroup>& view) { return view->Target()->Alpha(); }

    Engine::Runtime::TestLoop loop;
    Engine::Log::LogCapture log;
};

struct StateCase {
    const char* name;
    std::string state;
    float alpha;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StateCase; a failure then prints the case name instead of the struct's bytes.
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class StateViewLookTest : public StateViewTest, public ::testing::WithParamInterface<StateCase> {};

// "Both" is the telling case: the two entries list it, with 0.25 and 0.5, and 0.25 must win
// because its entry comes first. Names that neither entry lists, the empty one and other letter
// cases included, end at the default's 1.
TEST_P(StateViewLookTest, AppliesTheFirstEntryListingTheStateElseTheDefault) {
    auto root = GameObject::CreateUI("Root");
    auto container = root->AddComponent<StateViewContainer>();
    container->SetStates({"On", "Both", "Off"});
    auto first = AddAlphaView(root);
    auto second = AddAlphaView(root);
    // Links both views to the container; one SetState must then reach the two of them.
    container->Validate();

    container->SetState(GetParam().state);
    EXPECT_EQ(container->State(), GetParam().state);
    EXPECT_FLOAT_EQ(Alpha(first), GetParam().alpha);
    EXPECT_FLOAT_EQ(Alpha(second), GetParam().alpha);
}

// The lambda turns each case name into the suffix of a test name, so the names must be unique and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(StateView, StateViewLookTest,
                         ::testing::Values(StateCase{"Listed", "On", 0.25f},
                                           StateCase{"FirstMatchWins", "Both", 0.25f},
                                           StateCase{"SecondEntry", "Off", 0.5f},
                                           StateCase{"UnlistedAppliesTheDefault", "Missing", 1.f},
                                           StateCase{"EmptyAppliesTheDefault", "", 1.f},
                                           StateCase{"MatchingIsCaseSensitive", "on", 1.f},
                                           StateCase{"UpperCaseIsAnotherName", "OFF", 1.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StateViewTest, ValidationGivesEachViewToItsNearestContainerAndAppliesTheStoredState) {
    auto root = GameObject::CreateUI("Root");
    auto outer = root->AddComponent<StateViewContainer>();
    outer->SetStates({"On", "Off"});
    // Set before the view exists, so the 0.5 expected below can only come from Validate applying
    // the stored name.
    outer->SetState("Off");
    auto outerView = AddAlphaView(root);
    auto nestedObject = GameObject::CreateUI("Nested", root);
    nestedObject->SetActive(false);  // inactive views are driven too
    auto nested = nestedObject->AddComponent<StateViewContainer>();
    nested->SetStates({"On", "Both"});
    nested->SetState("On");
    auto nestedView = AddAlphaView(nestedObject);

    // One call on the outer container validates the nested one as well. Outer holds "Off", which
    // gives its view 0.5; nested holds "On", which gives its own view 0.25.
    outer->Validate();
    EXPECT_EQ(outer->Views(), std::vector<std::shared_ptr<Core::UI::StateView<>>>{outerView});
    EXPECT_EQ(nested->Views(), std::vector<std::shared_ptr<Core::UI::StateView<>>>{nestedView});
    EXPECT_FLOAT_EQ(Alpha(outerView), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(nestedView), 0.25f);
    // The owning container's state names must reach the view and also each of its entries, where
    // the editor reads them.
    EXPECT_EQ(nestedView->Values(), (std::vector<std::string>{"On", "Both"}));
    EXPECT_EQ(*nestedView->Data().front().Values(), (std::vector<std::string>{"On", "Both"}));

    // The outer container's state leaves the nested one's view alone; the same state set
    // again re-applies it.
    outer->SetState("On");
    EXPECT_FLOAT_EQ(Alpha(nestedView), 0.25f);
    // Moves the alpha away from the state's value, so only a second apply of the unchanged "On"
    // can bring back 0.25.
    outerView->Target()->SetAlpha(0.9f);
    outer->SetState("On");
    EXPECT_FLOAT_EQ(Alpha(outerView), 0.25f);
}

TEST_F(StateViewTest, ActivityDrivesItsOwnObjectAndDestroyedViewsAndTargetsAreSkipped) {
    auto root = GameObject::CreateUI("Root");
    auto container = root->AddComponent<StateViewContainer>();
    container->SetStates({"Shown", "Hidden"});
    auto badge = GameObject::CreateUI("Badge", root);
    auto activity = badge->AddComponent<Core::UI::StateViewActivity>();
    Core::UI::StateViewActivityData shown;
    shown.SetStates({"Shown"});
    shown.Active = true;
    // No entry lists "Hidden" and no default is set, so that state applies the view's initial
    // default, which must hide the object.
    activity->SetData({shown});
    auto gone = AddAlphaView(root);
    auto targetGone = AddAlphaView(root);
    auto other = GameObject::CreateUI("Other", root);
    // Points the view at a canvas group on another object, so that the target can be destroyed
    // while the view lives on.
    targetGone->SetTarget(other->AddComponent<Engine::UI::CanvasGroup>());
    container->Validate();

    Engine::Scene::DestroyImmediate(gone->GetGameObject());
    Engine::Scene::DestroyImmediate(other);
    container->SetState("Hidden");
    EXPECT_FALSE(badge->ActiveSelf());
    container->SetState("Shown");
    EXPECT_TRUE(badge->ActiveSelf());
    // Three views were linked. The one on the destroyed object is dropped, while targetGone still
    // counts, since it lost only its target.
    EXPECT_EQ(container->Views().size(), 2u);
    EXPECT_EQ(targetGone->Target(), nullptr);
}

// On the hidden object: when disabled, destroys the container's object and a neighbour.
class DestroyOnDisable final : public Engine::Scene::Component {
public:
    std::weak_ptr<GameObject> first;
    std::weak_ptr<GameObject> second;

protected:
    void OnDisable() override {
        if (auto object = first.lock()) Engine::Scene::DestroyImmediate(object);
        // Locked only after the first object is destroyed, so a second one that went with it is
        // skipped.
        if (auto object = second.lock()) Engine::Scene::DestroyImmediate(object);
    }
};

TEST_F(StateViewTest, AViewWhoseApplyDestroysTheContainerAndANeighbourEndsTheLoopSafely) {
    auto holder = GameObject::CreateUI("Holder");
    auto root = GameObject::CreateUI("Root", holder);
    auto container = root->AddComponent<StateViewContainer>();
    container->SetStates({"Shown"});
    auto hidden = GameObject::CreateUI("Hidden", root);
    auto activity = hidden->AddComponent<Core::UI::StateViewActivity>();
    Core::UI::StateViewActivityData shown;
    shown.SetStates({"Shown"});
    shown.Active = true;
    activity->SetData({shown});
    // Placed under the holder, outside the container's tree: destroying the root does not take it
    // along, and Validate would not list it, which is why SetViews is used.
    auto neighbour = AddAlphaView(holder);
    container->SetState("Shown");
    // The activity view comes first, so its apply destroys the neighbour before the loop gets
    // there.
    container->SetViews({activity, neighbour});
    auto trap = hidden->AddComponent<DestroyOnDisable>();
    trap->first = root;
    trap->second = neighbour->GetGameObject();

    // Only the scene holds the objects now.
    StateViewContainer* raw = container.get();
    // Weak pointers show whether the objects really die; any shared pointer kept by the test would
    // hold them alive, hence the resets below.
    std::weak_ptr<GameObject> watchRoot = root;
    std::weak_ptr<GameObject> watchNeighbour = neighbour->GetGameObject();
    container.reset();
    activity.reset();
    neighbour.reset();
    trap.reset();
    hidden.reset();
    root.reset();

    // No entry lists "Gone", so the activity view deactivates its object, and the trap then
    // destroys the root with its container and after that the neighbour, all within this call. The
    // raw pointer must not be used afterwards.
    raw->SetState("Gone");
    EXPECT_TRUE(watchRoot.expired());
    EXPECT_TRUE(watchNeighbour.expired());
}

TEST_F(StateViewTest, RandomizePicksOneOfTheStatesOnEnableAndNeedsOne) {
    auto root = GameObject::CreateUI("Root");
    // Inactive from the start, so that no enable happens before the states and the flag are set.
    root->SetActive(false);
    auto container = root->AddComponent<StateViewContainer>();
    container->SetStates({"On", "Off"});
    container->SetRandomize(true);
    // Not one of the states: if an enable kept it, it would turn up in the set and fail the
    // comparison.
    container->SetState("Unset");
    std::set<std::string> seen;
    // If the two states are equally likely, 64 enables miss one of them with a chance of 2 / 2^64,
    // so a false failure is not a practical concern.
    for (int i = 0; i < 64; ++i) {
        root->SetActive(true);
        seen.insert(container->State());
        root->SetActive(false);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"On", "Off"}));

    // With nothing to pick from, an enable must keep the stored state and log a single warning.
    container->SetStates({});
    container->SetState("Kept");
    root->SetActive(true);
    EXPECT_EQ(container->State(), "Kept");
    EXPECT_EQ(log.Texts(Engine::Log::Level::Warning).size(), 1u);
}

TEST_F(StateViewTest, ALanguageContainerWithoutLocalizationShowsEnglish) {
    auto root = GameObject::CreateUI("Root");
    auto container = root->AddComponent<Core::UI::StateViewLanguageContainer>();
    container->SetStates({"EN", "RU"});
    auto view = AddAlphaView(root);
    // Replaces the entries from AddAlphaView but leaves its default of 1, so 0.25 proves that the
    // "EN" entry was applied.
    view->SetData({Look({"EN"}, 0.25f), Look({"RU"}, 0.5f)});
    container->Validate();
    // This container binds no localization manager, so the lookup during injection yields null and
    // the fallback name is used.
    auto injection = Engine::Container::Container::CreateRoot();
    injection->Inject(container);
    EXPECT_EQ(container->State(), "EN");
    EXPECT_FLOAT_EQ(Alpha(view), 0.25f);
    injection->Teardown();
}

}  // namespace
