/*
 * Checks how a list view fills itself from models: which rows it reuses, creates, hides or drops,
 * and what stays after a failed or cancelled fill. The fixture registers two row templates, gives
 * a list a counting instantiator and a container, and holds a factory that picks the template by a
 * model's first letter. A test starts a fill, steps the loop until its task completes and only
 * then asks for the result, which rethrows a failure. Comparing the creation count with the rows
 * shown tells reuse from replacement. Scene manager and template registry are shared instances, so
 * the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <any>
#include <cctype>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "Core/Common/Assets/AssetInstantiator.h"
#include "Core/UI/Lists/ListView.h"
#include "Engine/Container/Container.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/TemplateRegistry.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace {

using Core::Common::TemplateReference;
using Core::UI::ListView;
using Engine::Scene::GameObject;
using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

class Row : public Core::UI::ListViewComponent<std::string> {
public:
    std::string kind;
    int initializations = 0;
    // Runs in the middle of a fill, so a test can change the scene while the list is still working
    // through its rows.
    std::function<void()> onInitialize;

protected:
    Task<> OnInitialize(CancellationToken) override {
        ++initializations;
        if (onInitialize) onInitialize();
        return Engine::Tasks::CompletedTask();
    }
};

// Counts what it makes; holds the creations back while `hold` is set.
class CountingInstantiator final : public Core::Common::IAssetInstantiator {
public:
    int made = 0;
    bool hold = false;
    std::vector<std::shared_ptr<Engine::Tasks::CompletionSource<std::shared_ptr<GameObject>>>> held;

    Task<std::shared_ptr<GameObject>> InstantiateAsync(const Core::Common::AssetKey& key,
                                                       std::shared_ptr<Engine::Scene::Transform> parent,
                                                       Engine::Scene::Vec3 position,
                                                       Engine::Scene::Quaternion rotation) override {
        // Counted before the creation starts, so a creation that is held back, or whose fill is
        // cancelled later, counts too.
        ++made;
        auto task =
            Core::Common::AssetInstantiator::Shared()->InstantiateAsync(key, parent, position, rotation);
        // The real creation has already been started here; holding back delays only the delivery
        // of its object.
        if (!hold) return task;
        auto source = std::make_shared<Engine::Tasks::CompletionSource<std::shared_ptr<GameObject>>>();
        held.push_back(source);
        return Relay(std::move(task), source);
    }
    bool ReleaseInstance(const std::shared_ptr<GameObject>& instance) override {
        return Core::Common::AssetInstantiator::Shared()->ReleaseInstance(instance);
    }
    void Release() {
        // The value handed over does not matter: Relay waits for the source but returns the object
        // of the real creation.
        for (auto& source : held) source->TrySetResult(pendingResult(source));
        held.clear();
    }

private:
    std::function<std::shared_ptr<GameObject>(const std::shared_ptr<void>&)> pendingResult =
        [this](const auto&) { return results.empty() ? nullptr : results.front(); };
    std::vector<std::shared_ptr<GameObject>> results;
    // Waits for the creation first and for the release second. Both parameters come by value, so
    // the coroutine frame owns them while it is suspended.
    Task<std::shared_ptr<GameObject>> Relay(
        Task<std::shared_ptr<GameObject>> made,
        std::shared_ptr<Engine::Tasks::CompletionSource<std::shared_ptr<GameObject>>> source) {
        auto object = co_await made;
        co_await source->Task();
        co_return object;
    }
};

// "a1" gives "a" and "-" gives "-". A model that is no std::string makes any_cast throw
// std::bad_any_cast.
std::string KindOf(const std::any& model) {
    return std::any_cast<std::string>(model).substr(0, 1);
}

// Accepts either case: the template kind "A" and the model kind "a" both give "rowa", so
// registration and factory meet at one address.
std::string Address(std::string kind) {
    // The cast to unsigned char matters because tolower is undefined for negative character
    // values.
    for (auto& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "row" + kind;
}

class ListViewTest : public ::testing::Test {
protected:
    ListViewTest() {
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        // Template GUIDs are lower case.
        for (std::string kind : {"A", "B"}) {
            Engine::Scene::TemplateRegistry::Instance().Register(Address(kind), [kind] {
                auto root = GameObject::CreateUI("Row" + kind);
                root->AddComponent<Row>()->kind = kind;
                return root;
            });
        }
        auto object = GameObject::CreateUI("List");
        // Added before any row, so tests can check that rows line up behind a child the list did
        // not make.
        GameObject::CreateUI("Header", object);
        list = object->AddComponent<ListView>();
        // The template for fills that pass no factory; the factory leads models starting with "a"
        // to the same one.
        list->SetElement(TemplateReference("rowa"));
        list->SetInstantiator(instantiator);
        container->Inject(list);
    }
    ~ListViewTest() override {
        scenes.Reset();
        Engine::Scene::TemplateRegistry::Instance().Clear();
        container->Teardown();
    }

    // Counts its calls, so a test can see how often the list asks per model. A "-" model gets an
    // empty reference, meaning no template.
    ListView::Factory factory = [this](const std::any& model) {
        ++factoryCalls;
        const std::string kind = KindOf(model);
        return kind == "-" ? TemplateReference() : TemplateReference(Address(kind));
    };

    template <class T>
    bool Finish(const Task<T>& task) {
        // Tells whether the task completed. Callers assert this before they touch Result().
        return loop.StepUntil([&] { return task.IsCompleted(); }, 60);
    }
    void Fill(const std::vector<std::string>& models) {
        auto task = list->Spawn<std::string, Row>(models, factory);
        // A failed ASSERT leaves only this helper, not the calling test.
        ASSERT_TRUE(Finish(task));
        // Rethrows the error of a failed fill, so that it cannot pass unnoticed.
        task.Result();
    }
    // Shown rows as "kind:model", in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> shown;
        for (auto& row : list->ActiveInstances<Row>()) shown.push_back(row->kind + ":" + row->Model());
        return shown;
    }
    // Builds a row by hand, without the instantiator, so `made` does not change. The reference
    // gives it the key of a template, and the "Placed" name tells it from template-made rows,
    // which are called "RowA" or "RowB".
    std::shared_ptr<Row> PlaceRow(const std::string& kind) {
        auto object = GameObject::CreateUI("Placed" + kind, list->GetGameObject());
        auto row = object->AddComponent<Row>();
        row->kind = kind;
        row->SetReference(TemplateReference(Address(kind)));
        return row;
    }

    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager& scenes = Engine::Scene::SceneManager::Instance();
    std::shared_ptr<Engine::Container::Container> container = Engine::Container::Container::CreateRoot();
    std::shared_ptr<CountingInstantiator> instantiator = std::make_shared<CountingInstantiator>();
    std::shared_ptr<ListView> list;
    int factoryCalls = 0;
};

TEST_F(ListViewTest, RefillsReuseKeptElementsAndCreateOnlyWhatIsMissing) {
    auto task = list->Spawn<std::string, Row>({"a1", "a2", "a3"});
    ASSERT_TRUE(Finish(task));
    EXPECT_EQ(instantiator->made, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A:a1", "A:a2", "A:a3"}));
    // Behind the header that stood there first.
    EXPECT_EQ(list->Owner().GetChild(0)->Name(), "Header");

    // Two models for three rows: the third row stays tracked but inactive, ready for a later fill.
    Fill({"a4", "a5"});
    EXPECT_EQ(instantiator->made, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A:a4", "A:a5"}));
    EXPECT_EQ(list->Instances().size(), 3u);
    EXPECT_FALSE(list->Instances()[2]->Owner().ActiveSelf());

    // Four models for three tracked rows: the hidden one comes back and a single creation takes
    // `made` from 3 to 4.
    Fill({"a6", "a7", "a8", "a9"});
    EXPECT_EQ(instantiator->made, 4);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A:a6", "A:a7", "A:a8", "A:a9"}));

    // An empty fill hides the rows and creates nothing.
    Fill({});
    EXPECT_EQ(instantiator->made, 4);
    EXPECT_TRUE(list->ActiveInstances().empty());
}

TEST_F(ListViewTest, TrackedAAWithModelsABACreatesOneBAndSwapsItIntoPlace) {
    auto first = PlaceRow("A");
    auto second = PlaceRow("A");
    list->SetInstances({first, second});
    Fill({"a1", "b", "a2"});
    EXPECT_EQ(instantiator->made, 1);
    // Three models, two calls each.
    EXPECT_EQ(factoryCalls, 6);  // twice per model
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A:a1", "B:b", "A:a2"}));
    EXPECT_EQ(list->Instances()[1]->AssetKey(), Core::Common::AssetKey(TemplateReference("rowb")));
    // The children follow the models too.
    std::vector<std::string> children;
    for (auto& child : list->Owner().Children()) children.push_back(child->Name());
    // The last two of Header, PlacedA, RowB, PlacedA: the second placed row moved behind the new
    // one to show "a2".
    EXPECT_EQ(children.back(), "PlacedA");
    EXPECT_EQ(children[children.size() - 2], "RowB");
}

TEST_F(ListViewTest, ModelWithoutTemplateIsSkippedAndTheRestStayInOrder) {
    Fill({"a1", "a2", "b1"});
    // The "-" model takes no row, so the two A rows and the B row of the first fill serve the
    // other three models and `made` stays at 3.
    Fill({"a3", "-", "a4", "b2"});
    EXPECT_EQ(instantiator->made, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A:a3", "A:a4", "B:b2"}));
}

TEST_F(ListViewTest, ElementDestroyedFromOutsideIsDroppedAndMadeAgainNextFill) {
    Fill({"a1", "a2"});
    Engine::Scene::DestroyImmediate(list->Instances()[1]->GetGameObject());
    // This refill creates nothing: it shows only "a3" and drops the dead entry. The next fill
    // finds one row for two models and makes the second, taking `made` from 2 to 3.
    Fill({"a3", "a4"});
    EXPECT_EQ(instantiator->made, 2);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A:a3"}));
    EXPECT_EQ(list->Instances().size(), 1u);
    Fill({"a5", "a6"});
    EXPECT_EQ(instantiator->made, 3);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A:a5", "A:a6"}));
}

TEST_F(ListViewTest, MissingContainerFailsOnlyFillsThatCreate) {
    Fill({"a1"});
    list->SetContainer(nullptr);
    // One model and one kept row need no creation, so the missing container is not noticed. The
    // two models below need a second row and fail.
    Fill({"a2"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A:a2"}));
    auto task = list->Spawn<std::string, Row>(std::vector<std::string>{"a3", "a4"}, factory);
    ASSERT_TRUE(Finish(task));
    try {
        task.Result();
        FAIL() << "no error";
    } catch (const Engine::Tasks::OperationCanceledException& error) {
        // The match ends at "<", leaving the text after it open.
        EXPECT_NE(std::string(error.what()).find("container is not set in the list view <"),
                  std::string::npos)
            << error.what();
    }
}

// The view pool injects a spawned view's components through their base type.
TEST_F(ListViewTest, AListInjectedAsAPlainComponentTakesItsContainer) {
    auto object = GameObject::CreateUI("PooledList");
    auto pooled = object->AddComponent<ListView>();
    EXPECT_EQ(pooled->Container(), nullptr);
    container->Inject(std::static_pointer_cast<Engine::Scene::Component>(pooled));
    EXPECT_EQ(pooled->Container(), container);
}

TEST_F(ListViewTest, WrongModelTypeFailsTheFill) {
    // No factory is passed, so KindOf plays no part: the error comes from giving an int to a row
    // whose model is a string.
    auto task = list->Spawn<int, Row>(std::vector<int>{1});
    ASSERT_TRUE(Finish(task));
    EXPECT_THROW(task.Result(), std::bad_any_cast);
}

TEST_F(ListViewTest, CancelWhileCreatingLeavesTheOldRowsShown) {
    Fill({"a1"});
    // Set after the first fill, so only the B row needed for "b" is held back.
    instantiator->hold = true;
    Engine::Tasks::CancellationTokenSource cancel;
    auto task = list->Spawn<std::string, Row>(std::vector<std::string>{"a2", "b"}, factory, cancel.Token());
    loop.Step(1.f / 60.f);
    EXPECT_FALSE(task.IsCompleted());
    cancel.Cancel();
    ASSERT_TRUE(Finish(task));
    EXPECT_THROW(task.Result(), Engine::Tasks::OperationCanceledException);
    // The kept row still shows "a1", not "a2": the cancelled fill has not touched it.
    EXPECT_EQ(Shown(), (std::vector<std::string>{"A:a1"}));
    EXPECT_EQ(list->Instances().size(), 1u);
    // The held object arrives after the cancellation and must not enter the list.
    instantiator->Release();
    loop.Step(1.f / 60.f);
    EXPECT_EQ(list->Instances().size(), 1u);
}

// The scene owns the list and its rows; a row's initialization destroys the row after it.
TEST_F(ListViewTest, RowDestroyingItsNeighbourDuringInitialization) {
    Fill({"a1", "a2", "a3"});
    std::weak_ptr<Row> second = list->ActiveInstances<Row>()[1];
    std::weak_ptr<ListView> weakList = list;
    // A weak capture, so the hook does not itself keep the neighbour alive.
    list->ActiveInstances<Row>()[0]->onInitialize = [second] {
        if (auto row = second.lock()) Engine::Scene::DestroyImmediate(row->GetGameObject());
    };
    auto task = list->Spawn<std::string, Row>(std::vector<std::string>{"a4", "a5", "a6"}, factory);
    // Gives up the test's own reference while the fill is running.
    list.reset();
    ASSERT_TRUE(Finish(task));
    task.Result();
    auto owner = weakList.lock();
    ASSERT_TRUE(owner);
    std::vector<std::string> shown;
    for (auto& row : owner->ActiveInstances<Row>()) shown.push_back(row->Model());
    // Two rows are left for three models: "a4" and "a5" are shown, "a6" is not.
    EXPECT_EQ(shown, (std::vector<std::string>{"a4", "a5"}));
}

}  // namespace
