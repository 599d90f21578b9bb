/*
 * Exercises the hint manager with real text and asset presenters, and with a probe, inside a test
 * container. The fixture installs the hint bindings and a sound recorder; Text and Asset then
 * build a root object, configure its presenter and inject it, which registers it with the manager.
 * Show starts a request and steps the loop until the task completes, so a test reads the outcome
 * as a plain bool. Results are checked through presenter state, scene objects, recorded sounds and
 * captured error logs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/ICheatProvider.h"
#include "Core/Common/Device/Constants.h"
#include "Core/Events/ContainerContext.h"
#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Interface/Audio/Testing/SoundRecorder.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Engine/Container/Container.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Scene/Transform.h"
#include "Game/Hint/AssetHintModel.h"
#include "Game/Hint/AssetHintPresenter.h"
#include "Game/Hint/HintAdmin.h"
#include "Game/Hint/HintInstaller.h"
#include "Game/Hint/HintManager.h"
#include "Game/Hint/TextHintModel.h"
#include "Game/Hint/TextHintPresenter.h"

namespace {

using Core::Common::TemplateReference;
using Engine::Scene::GameObject;
using Game::Hint::AssetHintModel;
using Game::Hint::AssetHintPresenter;
using Game::Hint::HintManager;
using Game::Hint::TextHintModel;
using Game::Hint::TextHintPresenter;
using Reference = Core::Interface::Audio::AudioReference;

using Sounds = Core::Interface::Audio::Testing::SoundRecorder;

// A presenter that runs a callback when hidden.
class Probe final : public Game::Hint::AbstractHintPresenter {
public:
    // Stays false, so HintManager::Hide would skip a probe and only HideAll reaches its Hide.
    bool IsShowing() const override { return false; }
    Engine::Tasks::Task<bool> Show(std::shared_ptr<Game::Hint::IHintModel>) override {
        return Engine::Tasks::FromResult(true);
    }
    void Hide() override {
        ++hides;
        if (onHide) onHide();
    }
    void OnDispose() override {}
    int hides = 0;
    std::function<void()> onHide;
};

// The one template id the fixture registers; a load with another id, such as missing-guid, fails.
constexpr const char* HintView = "hint-view-guid";

class HintTest : public ::testing::Test {
protected:
    // The scene manager and the template registry are shared between tests, so both are emptied
    // first. The bindings are complete before ResolveRoots runs, and the container context is set
    // up before a hint loads, because AssetHintPresenter injects loaded views through it.
    HintTest() {
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        Engine::Scene::TemplateRegistry::Instance().Register(HintView,
                                                             [] { return GameObject::Create("HintView"); });
        container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds);
        container->Install<Game::Hint::HintInstaller>();
        Game::Hint::HintInstaller::BindCheats(*container);
        container->ResolveRoots();
        Core::Events::ContainerContext::Instance().Setup(*container);
        manager = container->Resolve<HintManager>();
    }
    // Empties the shared scene manager and registry again so that nothing reaches the next test,
    // and tears the container down last.
    ~HintTest() override {
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        container->Teardown();
    }

    // Builds a root object with an inactive Hint child, so that a show has a visible effect. The
    // root id comes before Inject, because injection registers the presenter under the id it has
    // at that moment.
    std::shared_ptr<TextHintPresenter> Text(const std::string& root) {
        auto object = GameObject::Create("TextRoot");
        auto hint = GameObject::Create("Hint", object);
        hint->SetActive(false);
        auto presenter = object->AddComponent<TextHintPresenter>();
        presenter->SetRootID(root);
        presenter->SetViews(hint->AddComponent<Core::Localization::LocalizationModule>(), hint);
        presenter->SetSounds(Reference("show"), Reference("hide"));
        container->Inject(presenter);
        objects.push_back(object);
        return presenter;
    }
    // Builds a root whose own transform serves as the hint root, so a loaded view becomes a direct
    // child of the object. The state container knows both states that the presenter switches
    // between.
    std::shared_ptr<AssetHintPresenter> Asset(const std::string& root) {
        auto object = GameObject::Create("AssetRoot");
        auto states = object->AddComponent<Core::UI::StateViewContainer>();
        states->SetStates({AssetHintPresenter::Hidden, AssetHintPresenter::Shown});
        auto presenter = object->AddComponent<AssetHintPresenter>();
        presenter->SetRootID(root);
        presenter->SetViews(states, object->GetTransform());
        container->Inject(presenter);
        objects.push_back(object);
        return presenter;
    }
    // Gives true only when the task finished without an exception and its result is true. A task
    // still pending when the wait runs out fails the expectation and gives false.
    bool Show(std::shared_ptr<Game::Hint::IHintModel> model) {
        auto task = manager->TryShow(std::move(model));
        EXPECT_TRUE(loop.StepUntil([&] { return task.IsCompleted(); }, 60));
        return task.IsCompletedSuccessfully() && task.Result();
    }

    // Declared first, so it is destroyed last, after the members that may depend on it.
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    Engine::Log::LogCapture log;
    std::shared_ptr<Sounds> sounds = std::make_shared<Sounds>();
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<HintManager> manager;
    // Keeps the roots alive in creation order; tests take front for the first root and back for
    // the latest.
    std::vector<std::shared_ptr<GameObject>> objects;
};

// With nothing registered, Find returns null on all three paths: the show gives false, and both
// Hide overloads end without calling a presenter.
TEST_F(HintTest, ARootWithoutPresenterShowsNothingAndHidesNothing) {
    EXPECT_FALSE(Show(std::make_shared<TextHintModel>("hint.key", "nowhere")));
    manager->Hide("nowhere");
    manager->Hide(TextHintModel("hint.key", "nowhere"));
    EXPECT_TRUE(sounds->played.empty());
}

TEST_F(HintTest, ATextRootShowsOneHintAtATimeWithItsSounds) {
    auto presenter = Text("top");
    // Child 0 is the Hint object made by Text, the one its presenter activates and deactivates.
    auto hint = objects.back()->GetTransform()->GetChild(0)->GetGameObject();
    EXPECT_TRUE(Show(std::make_shared<TextHintModel>("hint.first", "top")));
    EXPECT_TRUE(presenter->IsShowing());
    EXPECT_TRUE(hint->ActiveSelf());
    // The root is busy, so TryShow returns before it reaches the presenter and the key of the
    // first hint stays in place.
    EXPECT_FALSE(Show(std::make_shared<TextHintModel>("hint.second", "top")));
    EXPECT_EQ(hint->GetComponent<Core::Localization::LocalizationModule>()->Key(), "hint.first");
    manager->Hide("top");
    EXPECT_FALSE(presenter->IsShowing());
    EXPECT_FALSE(hint->ActiveSelf());
    // The refused hint adds no sound: one show and one hide leave exactly two entries.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"show", "hide"}));
    EXPECT_TRUE(Show(std::make_shared<TextHintModel>("hint.second", "top")));
}

TEST_F(HintTest, ASecondPresenterOfARootIsRefusedAndLeavingDoesNotTakeTheRootFromTheFirst) {
    auto first = Text("top");
    auto second = Text("top");
    EXPECT_EQ(
        log.Texts(Engine::Log::Level::Error),
        (std::vector<std::string>{"[HintManager] Hin presenter with roodID top is already registered.]"}));
    EXPECT_EQ(manager->Find("top"), first);
    // The last object carries the refused duplicate. Its disposal finds an entry for the id, but
    // with a different presenter in it, so the entry stays.
    Engine::Scene::DestroyImmediate(objects.back());
    EXPECT_EQ(manager->Find("top"), first);
    // Now the entry and the leaving presenter match, and the root becomes free.
    Engine::Scene::DestroyImmediate(objects.front());
    EXPECT_EQ(manager->Find("top"), nullptr);
}

// Both presenters check the kind of the model before they claim the root, so a refusal leaves
// IsShowing false and the root free.
TEST_F(HintTest, AModelOfTheOtherKindIsRefused) {
    Text("text");
    Asset("asset");
    EXPECT_FALSE(Show(std::make_shared<AssetHintModel>(TemplateReference(HintView), "text")));
    EXPECT_FALSE(Show(std::make_shared<TextHintModel>("hint.key", "asset")));
    EXPECT_FALSE(manager->Find("text")->IsShowing());
    EXPECT_FALSE(manager->Find("asset")->IsShowing());
}

TEST_F(HintTest, HideAllHintsHidesEveryPresenterAlsoThoseShowingNothing) {
    auto shown = Text("shown");
    Text("idle");
    auto asset = Asset("asset");
    ASSERT_TRUE(Show(std::make_shared<TextHintModel>("hint.key", "shown")));
    ASSERT_TRUE(Show(std::make_shared<AssetHintModel>(TemplateReference(HintView), "asset")));
    // Forgets the show sound, so that only the sounds caused by the cheat are compared below.
    sounds->played.clear();

    auto admin = container->Instantiate<Game::Hint::HintAdmin>();
    EXPECT_EQ(admin->Priority(), std::numeric_limits<int>::max());
    auto lists = admin->Cheats();
    ASSERT_EQ(lists.size(), 1u);
    EXPECT_EQ(lists[0].Header(), "UI");
    EXPECT_EQ(lists[0].Priority(), 0);
    ASSERT_EQ(lists[0].Cheats().size(), 1u);
    auto button = std::dynamic_pointer_cast<Core::Admin::Button>(lists[0].Cheats()[0]);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->Label(), "Hide all hints");
    // Runs the button's callback, which calls HideAll on the manager.
    EXPECT_EQ(button->Execute({}), Core::Admin::CheatAction::Hide);

    EXPECT_FALSE(shown->IsShowing());
    EXPECT_FALSE(asset->IsShowing());
    // The two text roots, one showing and one idle, play a hide sound each; the asset root plays
    // none.
    EXPECT_EQ(sounds->played, (std::vector<std::string>{"hide", "hide"}));
}

TEST_F(HintTest, TheCheatsAreBoundBehindTheCheatContract) {
    auto providers = container->ResolveAll<Core::Admin::ICheatProvider>();
    ASSERT_EQ(providers.size(), 1u);
    if (!providers.empty()) {
        EXPECT_TRUE(std::dynamic_pointer_cast<Game::Hint::HintAdmin>(providers.front()));
    }
}

TEST_F(HintTest, AnAssetRootLoadsItsViewUnderTheRootAndDestroysItOnHide) {
    auto presenter = Asset("asset");
    auto states = objects.back()->GetComponent<Core::UI::StateViewContainer>();
    ASSERT_TRUE(Show(std::make_shared<AssetHintModel>(TemplateReference(HintView), "asset")));
    // A copy of the pointer, because the presenter drops its own on Hide and the test still has to
    // ask whether the object is alive.
    auto instance = presenter->Instance();
    ASSERT_TRUE(instance);
    EXPECT_EQ(instance->GetTransform()->Parent(), objects.back()->GetTransform());
    EXPECT_EQ(states->State(), AssetHintPresenter::Shown);

    manager->Hide("asset");
    EXPECT_EQ(states->State(), AssetHintPresenter::Hidden);
    EXPECT_FALSE(presenter->Instance());
    EXPECT_FALSE(Engine::Scene::IsAlive(instance));
    EXPECT_FALSE(presenter->IsShowing());
    EXPECT_TRUE(presenter->HintViewHandle().has_value());
}

TEST_F(HintTest, AFailedTemplateLoadLogsAndFreesTheRoot) {
    auto presenter = Asset("asset");
    // The load throws inside ShowAsset, which frees the root and rethrows; TryShow logs the error
    // once and turns it into false.
    EXPECT_FALSE(Show(std::make_shared<AssetHintModel>(TemplateReference("missing-guid"), "asset")));
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error).size(), 1u);
    EXPECT_FALSE(presenter->IsShowing());
    // The same root takes a valid template straight afterwards, with no Hide in between.
    EXPECT_TRUE(Show(std::make_shared<AssetHintModel>(TemplateReference(HintView), "asset")));
}

// The manager's table is ordered by id, so the probe of "a" is hidden first, and its callback
// destroys the other two while they are still ahead in HideAll's copied list. Their entries leave
// the table, yet the loop can still call them through its own pointers.
TEST_F(HintTest, APresenterWhoseHideDestroysANeighbourDuringHideAll) {
    auto make = [&](const std::string& root) {
        auto object = GameObject::Create(root);
        auto presenter = object->AddComponent<Probe>();
        presenter->SetRootID(root);
        container->Inject(presenter);
        return object;
    };
    auto a = make("a");
    std::weak_ptr<GameObject> b = make("b");
    std::weak_ptr<GameObject> c = make("c");
    // Only the scene and the manager's table hold b and c.
    a->GetComponent<Probe>()->onHide = [&] {
        if (auto neighbour = b.lock()) Engine::Scene::DestroyImmediate(neighbour);
        if (auto neighbour = c.lock()) Engine::Scene::DestroyImmediate(neighbour);
    };
    manager->HideAll();
    EXPECT_EQ(a->GetComponent<Probe>()->hides, 1);
    EXPECT_EQ(manager->Find("b"), nullptr);
    EXPECT_EQ(manager->Find("c"), nullptr);
    EXPECT_EQ(manager->Find("a"), a->GetComponent<Probe>());
    // The callback refers to local variables of this test, so its presenter leaves the manager
    // before they go out of scope.
    Engine::Scene::DestroyImmediate(a);
}

}  // namespace
