/*
 * Drives an instance pool through spawn, despawn, insert, clear and destroy, then checks how the
 * asset toolkit maps tokens, finds dependencies and prints traces. Most pool tests use the
 * fixture's own pool, whose spawns have completed by the time they return, so results are read at
 * once. Two tests build a pool on a hand-driven instantiator instead, which lets a cancel or a
 * destroy fall between a request and its arrival. The templates, the catalog, the token mapping
 * and the debug flag sit in global objects, so a test that changes one has to keep the others'
 * expectations in mind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AssetTestSupport.h"
#include "Core/Common/Assets/AssetInstantiator.h"
#include "Core/Common/Assets/AssetPool.h"
#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Common/Assets/TemplateReference.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Core/Common/Device/Constants.h"
#include "Engine/Assets/Catalog.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/CompletionSource.h"

using namespace Core::Common;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;

namespace CommonTests {
namespace {

using Spawned = Engine::Tasks::Task<std::shared_ptr<GameObject>>;

// Instantiations that arrive only when the test lets them.
class HeldInstantiator final : public IAssetInstantiator {
public:
    // Builds nothing yet: it queues the request and returns a task that stays incomplete until
    // Arrive sets its result. Position and rotation are ignored, and the key's text later becomes
    // the object's name, which is why the names in these tests read "UI/Coin (1)" and not "Coin
    // (1)".
    Spawned InstantiateAsync(const AssetKey& key, std::shared_ptr<Engine::Scene::Transform> parent, Vec3,
                             Engine::Scene::Quaternion) override {
        auto source = std::make_shared<Engine::Tasks::CompletionSource<std::shared_ptr<GameObject>>>();
        pending.push_back({key.RuntimeKey(), parent ? parent->GetGameObject() : nullptr, source});
        return source->Task();
    }
    // Records the instance before destroying it, so a test can check which object the pool gave
    // back as well as how many.
    bool ReleaseInstance(const std::shared_ptr<GameObject>& instance) override {
        released.push_back(instance);
        Engine::Scene::Destroy(instance);
        return true;
    }
    // Builds the oldest pending instance and hands it over.
    std::shared_ptr<GameObject> Arrive() {
        // Requires a pending request, since front() on an empty vector is undefined. The entry is
        // copied out and erased before the result is set, so code that reacts to the result finds
        // a list that no longer holds this request.
        auto next = pending.front();
        pending.erase(pending.begin());
        auto object = GameObject::Create(next.name, next.parent);
        next.source->TrySetResult(object);
        return object;
    }

    // Keeps the completion source alive between the request and Arrive, and holds the parent so
    // the object can be created under it later.
    struct Pending {
        std::string name;
        std::shared_ptr<GameObject> parent;
        std::shared_ptr<Engine::Tasks::CompletionSource<std::shared_ptr<GameObject>>> source;
    };
    // Kept in request order; Arrive takes from the front.
    std::vector<Pending> pending;
    std::vector<std::shared_ptr<GameObject>> released;
};

class AssetPoolTest : public AssetTest {
protected:
    // "UI/Coin" is both a registered template and a catalog entry, while "UI/Gem" is registered
    // but has no entry. The objects are called "Coin" and "Gem", so the names the tests expect
    // come from the created object and not from its key.
    AssetPoolTest() {
        auto& templates = Engine::Scene::TemplateRegistry::Instance();
        templates.Register("UI/Coin", [] { return GameObject::Create("Coin"); });
        templates.Register("UI/Gem", [] { return GameObject::Create("Gem"); });
        // Makes the GUID "c0c0" lead to the same template as the address "UI/Coin". The trace test
        // prints this entry, so a change here changes its expected text too.
        Engine::Assets::AssetSystem::Instance().AddLocator(std::make_shared<Engine::Assets::Catalog>(
            "catalog", "",
            std::vector<Engine::Assets::CatalogEntry>{{"c0c0", "UI/Coin", "template", "coin"}}));
        root = GameObject::Create("Root");
        other = GameObject::Create("Other");
    }

    // Reads the result of a task that must already be complete. A faulted or canceled task also
    // gives null, so a test that cares about the difference has to look at the task itself.
    static std::shared_ptr<GameObject> Now(const Spawned& task) {
        EXPECT_TRUE(task.IsCompleted());
        return task.IsCompletedSuccessfully() ? task.Result() : nullptr;
    }

    // Googletest builds a new fixture for each test, so the numbering starts again at 1 every
    // time.
    AssetPool pool;
    std::shared_ptr<GameObject> root;
    std::shared_ptr<GameObject> other;
};

TEST_F(AssetPoolTest, SpawnDespawnSpawnGivesBackTheSameObject) {
    auto first = Now(pool.Spawn("UI/Coin", root->GetTransform(), Vec3{1, 2, 0}));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Coin (1)");
    EXPECT_EQ(first->Parent(), root);
    EXPECT_EQ(first->GetTransform()->LocalPosition(), (Vec3{1, 2, 0}));
    EXPECT_NE(first->GetComponent<AssetPool::InstancePoolLink>(), nullptr);

    // Despawning deactivates the object and keeps it alive under its old parent.
    pool.Despawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->Parent(), root);  // stays where it was

    // Reuse moves the object under the parent of the new request and activates it. Its name stays
    // "Coin (1)", because the number is given when an instance is made and not at each spawn.
    auto again = Now(pool.Spawn("UI/Coin", other->GetTransform()));
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->Parent(), other);
    EXPECT_EQ(again->Name(), "Coin (1)");
}

// The third spawn is named "Gem (1)" and not "Gem (3)", since the count belongs to the key.
TEST_F(AssetPoolTest, NewInstancesAreNumberedPerKey) {
    auto a = Now(pool.Spawn("UI/Coin", root->GetTransform()));
    auto b = Now(pool.Spawn("UI/Coin", root->GetTransform()));
    auto c = Now(pool.Spawn("UI/Gem", root->GetTransform()));
    EXPECT_EQ(a->Name(), "Coin (1)");
    EXPECT_EQ(b->Name(), "Coin (2)");
    EXPECT_EQ(c->Name(), "Gem (1)");
}

TEST_F(AssetPoolTest, ReferencesWithOneGuidShareAKeyPool) {
    // Each call builds its own reference object, so finding the same pool again depends on the
    // GUID's value and not on the reference's identity.
    auto first = Now(pool.Spawn(TemplateReference("c0c0"), root->GetTransform()));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Coin (1)");
    pool.Despawn(first);
    EXPECT_EQ(Now(pool.Spawn(TemplateReference("c0c0"), root->GetTransform())), first);
    // The address text is a different key.
    EXPECT_EQ(Now(pool.Spawn("UI/Coin", root->GetTransform()))->Name(), "Coin (1)");
    // Both pools lead to the same template, yet each has its own count and its own stored
    // instances.
    EXPECT_NE(pool.Find(TemplateReference("c0c0")), pool.Find(AssetKey("UI/Coin")));
}

// Were the object stored twice, the next two spawns would hand the same object to two users. With
// one stored copy the first spawn reuses it and the second has to make "Coin (2)".
TEST_F(AssetPoolTest, DespawningTwiceStoresOnce) {
    auto first = Now(pool.Spawn("UI/Coin", root->GetTransform()));
    pool.Despawn(first);
    pool.Despawn(first);
    EXPECT_EQ(pool.Find("UI/Coin")->StoredCount(), 1u);
    auto reused = Now(pool.Spawn("UI/Coin", root->GetTransform()));
    auto made = Now(pool.Spawn("UI/Coin", root->GetTransform()));
    EXPECT_EQ(reused, first);
    EXPECT_EQ(made->Name(), "Coin (2)");
}

// Both instances are stored, then one is destroyed behind the pool's back. The first spawn must
// pass over the dead one and return the live one; the second finds nothing left and makes a new
// object. It is number 3, so the number of a destroyed instance is not given out again.
TEST_F(AssetPoolTest, AStoredInstanceDestroyedFromOutsideIsSkipped) {
    auto a = Now(pool.Spawn("UI/Coin", root->GetTransform()));
    auto b = Now(pool.Spawn("UI/Coin", root->GetTransform()));
    pool.Despawn(a);
    pool.Despawn(b);
    Engine::Scene::Destroy(b);
    EXPECT_EQ(Now(pool.Spawn("UI/Coin", root->GetTransform())), a);
    EXPECT_EQ(Now(pool.Spawn("UI/Coin", root->GetTransform()))->Name(), "Coin (3)");
}

// A missing key or a token canceled beforehand ends in a completed task holding null, whereas a
// key that names no template ends in a faulted one.
TEST_F(AssetPoolTest, MissingKeysCancellationAndUnknownTemplates) {
    EXPECT_EQ(Now(pool.Spawn(AssetKey(), root->GetTransform())), nullptr);
    EXPECT_EQ(Now(pool.Spawn(static_cast<const char*>(nullptr), root->GetTransform())), nullptr);
    Engine::Tasks::CancellationTokenSource cancel;
    cancel.Cancel();
    EXPECT_EQ(Now(pool.Spawn("UI/Coin", root->GetTransform(), cancel.Token())), nullptr);
    // No children under the root shows that none of the three calls left an instance behind.
    EXPECT_EQ(root->ChildCount(), 0u);

    auto unknown = pool.Spawn("UI/Nothing", root->GetTransform());
    ASSERT_TRUE(unknown.IsFaulted());
    // Reading the result of a faulted task rethrows its exception.
    EXPECT_THROW(unknown.Result(), std::invalid_argument);
}

// The pointer to the destroyed object is not null, yet it gets the same warning as null. A live
// object the pool does not know is destroyed instead of being stored.
TEST_F(AssetPoolTest, DespawningNullWarnsAndAStrangerIsDestroyed) {
    Engine::Log::LogCapture log;
    pool.Despawn(nullptr);
    auto gone = GameObject::Create("Gone");
    Engine::Scene::Destroy(gone);
    pool.Despawn(gone);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Warning),
              (std::vector<std::string>{"[AssetSystem] Unable to despawn object: null",
                                        "[AssetSystem] Unable to despawn object: null"}));

    auto stranger = GameObject::Create("Stranger");
    pool.Despawn(stranger);
    EXPECT_FALSE(Engine::Scene::IsAlive(stranger));
}

TEST_F(AssetPoolTest, InsertedObjectsAreReusedBeforeNewOnes) {
    auto existing = GameObject::Create("Module", root);
    // With true the object is stored at once and goes inactive; with false, as in the clear test
    // below, it is taken on as an instance that is still out.
    pool.Insert("UI/Coin", existing, true);
    EXPECT_FALSE(existing->ActiveSelf());
    EXPECT_EQ(Now(pool.Spawn("UI/Coin", root->GetTransform())), existing);
    EXPECT_THROW(pool.Insert(AssetKey(), existing, false), ArgumentNullException);

    std::shared_ptr<GameObject> popped;
    // No pool exists for this key yet, and the call reports false instead of making an instance.
    EXPECT_FALSE(pool.TryGet("UI/Gem", popped));
    // The object was handed out by the spawn above, so it has to come back before TryGet can pop
    // it.
    pool.Despawn(existing);
    ASSERT_TRUE(pool.TryGet("UI/Coin", popped));
    EXPECT_EQ(popped, existing);
    EXPECT_FALSE(popped->ActiveSelf());  // left as it was stored
}

// Three instances cover the cases: one made by the pool and stored, one made and still out, and
// one adopted from outside and then stored. Clearing empties the store of both stored ones but
// destroys just the first.
TEST_F(AssetPoolTest, ClearReleasesStoredInstancesOnlyAndOutInstancesStillReturn) {
    auto stored = Now(pool.Spawn("UI/Coin", root->GetTransform()));
    auto out = Now(pool.Spawn("UI/Coin", root->GetTransform()));
    auto adopted = GameObject::Create("Adopted", root);
    pool.Insert("UI/Coin", adopted, false);
    pool.Despawn(stored);
    // The adopted object was inserted as out, so this stores it; an unknown object would have been
    // destroyed here.
    pool.Despawn(adopted);
    pool.Clear();
    EXPECT_FALSE(Engine::Scene::IsAlive(stored));
    // The asset system releases only what it instantiated.
    EXPECT_TRUE(Engine::Scene::IsAlive(adopted));
    EXPECT_EQ(pool.Find("UI/Coin")->StoredCount(), 0u);

    // The pool still recognizes the instance after the clear, so it is stored and reused as usual.
    pool.Despawn(out);
    EXPECT_EQ(Now(pool.Spawn("UI/Coin", root->GetTransform())), out);
}

// Two requests are in flight; the first arrives before the pool is destroyed and the second after
// it.
TEST_F(AssetPoolTest, AfterDestroySpawnsGiveNothingAndArrivalsAreReleased) {
    auto instantiator = std::make_shared<HeldInstantiator>();
    AssetPool held(instantiator);
    auto first = held.Spawn("UI/Coin", root->GetTransform());
    auto inFlight = held.Spawn("UI/Coin", root->GetTransform());
    EXPECT_FALSE(first.IsCompleted());
    auto made = instantiator->Arrive();
    ASSERT_EQ(Now(first), made);
    EXPECT_EQ(made->Name(), "UI/Coin (1)");

    held.Destroy();
    // This task is complete at once, so the spawn did not wait on the instantiator.
    EXPECT_EQ(Now(held.Spawn("UI/Coin", root->GetTransform())), nullptr);
    // The late instance has no pool to go to: the waiting caller gets null, and the object goes
    // back through ReleaseInstance so that it does not leak.
    auto late = instantiator->Arrive();
    EXPECT_EQ(Now(inFlight), nullptr);
    ASSERT_EQ(instantiator->released.size(), 1u);
    EXPECT_EQ(instantiator->released[0], late);

    // An instance that was out only goes inactive when it comes back.
    held.Despawn(made);
    EXPECT_FALSE(made->ActiveSelf());
    EXPECT_TRUE(Engine::Scene::IsAlive(made));
}

// Numbers are given on arrival and not on request. The second of three requests is canceled while
// it waits, so its instance is released unnumbered and the third request becomes number 2, not 3.
TEST_F(AssetPoolTest, OverlappingSpawnsAreNumberedInArrivalOrderAndCancellationReleases) {
    auto instantiator = std::make_shared<HeldInstantiator>();
    AssetPool held(instantiator);
    Engine::Tasks::CancellationTokenSource cancel;
    auto a = held.Spawn("UI/Coin", root->GetTransform());
    auto b = held.Spawn("UI/Coin", root->GetTransform(), cancel.Token());
    auto c = held.Spawn("UI/Coin", root->GetTransform());
    instantiator->Arrive();
    cancel.Cancel();
    auto canceled = instantiator->Arrive();
    instantiator->Arrive();
    EXPECT_EQ(Now(a)->Name(), "UI/Coin (1)");
    EXPECT_EQ(Now(b), nullptr);
    EXPECT_EQ(Now(c)->Name(), "UI/Coin (2)");
    ASSERT_EQ(instantiator->released.size(), 1u);
    EXPECT_EQ(instantiator->released[0], canceled);
}

// ---- Toolkit -------------------------------------------------------------------------

TEST_F(AssetPoolTest, RemappedTokensReachBundleLocations) {
    AssetSystemToolkit::Remap("$CDN_LC$", "https://cdn.example.com/lc");
    Engine::Assets::ResourceLocation bundle;
    bundle.type = "bundle";
    // Backslashes are turned into slashes when the token maps to a web address; the same location
    // keeps them below when it maps to the plain folder "Cache".
    bundle.internalId = "$CDN_LC$\\Android\\icons.bundle";
    EXPECT_EQ(AssetSystemToolkit::Transform(bundle), "https://cdn.example.com/lc/Android/icons.bundle");

    Engine::Assets::ResourceLocation sprite = bundle;
    sprite.type = "sprite";
    // Locations of a type other than "bundle" come back with the token still in place.
    EXPECT_EQ(AssetSystemToolkit::Transform(sprite), bundle.internalId);

    AssetSystemToolkit::Remap("$CDN_LC$", "Cache");
    EXPECT_EQ(AssetSystemToolkit::Transform(bundle), "Cache\\Android\\icons.bundle");
    // Mapping the same token again replaced its value and added no second entry.
    EXPECT_EQ(AssetSystemToolkit::MAPPING().size(), 1u);
    EXPECT_THROW(AssetSystemToolkit::Remap("", "x"), ArgumentException);

    // Installed as the asset system's hook.
    AssetSystemToolkit::Remap("$CDN_EC$", "http://cdn.example.com/ec");
    locator->Add({"", "Bundles/ec", "bundle", "$CDN_EC$\\ec.bundle", std::nullopt});
    // The handle's location already carries the replaced id, so the mapping took effect inside the
    // load and not through a direct call to Transform.
    auto handle = Engine::Assets::AssetSystem::Instance().LoadAsync("Bundles/ec", "bundle");
    ASSERT_NE(handle.Location(), nullptr);
    EXPECT_EQ(handle.Location()->internalId, "http://cdn.example.com/ec/ec.bundle");
    ASSERT_TRUE(StepUntil([&] { return handle.IsDone(); }));
    Engine::Assets::AssetSystem::Instance().Release(handle);
}

// "shared" is a dependency of both assets and must be listed once, "local" is no remote address
// and must be left out, and the empty key must be skipped. Three keys with five dependencies
// between them therefore give two results, in the order they were found.
TEST_F(AssetPoolTest, DependenciesListEachRemoteBundleOnce) {
    AssetSystemToolkit::Remap("$CDN_LC$", "https://cdn.example.com");
    Engine::Assets::ResourceLocation shared{"",    "", "", "bundle", "https://cdn.example.com/shared.bundle",
                                            "test"};
    Engine::Assets::ResourceLocation tokened{"", "", "", "bundle", "$CDN_LC$/a.bundle", "test"};
    Engine::Assets::ResourceLocation local{"", "", "", "bundle", "Content/local.bundle", "test"};
    locator->Add({"g1", "Live/A", "template", "a", std::vector{shared, tokened, local}});
    locator->Add({"g2", "Live/B", "template", "b", std::vector{local, shared}});
    auto found = AssetSystemToolkit::LocateDependencies(
        std::vector<AssetKey>{"Live/A", TemplateReference("g2"), AssetKey()});
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0].internalId, shared.internalId);
    // The returned entry keeps its token; a caller that needs the real address still has to
    // transform it.
    EXPECT_EQ(found[1].internalId, tokened.internalId);

    EXPECT_TRUE(AssetSystemToolkit::Contains("Live/A"));
    EXPECT_FALSE(AssetSystemToolkit::Contains("Live/C"));
    auto located = AssetSystemToolkit::Locate("g1", "template");
    ASSERT_TRUE(located.has_value());
    EXPECT_EQ(located->front().address, "Live/A");
    // The key exists but not for this type, and the answer is no value, not an empty list.
    EXPECT_FALSE(AssetSystemToolkit::Locate("g1", "sprite").has_value());
    EXPECT_EQ(AssetSystemToolkit::PlayMode(), AssetSystemPlayMode::Runtime);
}

TEST_F(AssetPoolTest, TracesAreWrittenOnlyInDebug) {
    // With debug off the trace is an empty string.
    EXPECT_EQ(AssetSystemToolkit::TraceResourceLocatorsDetailed(), "");
    Engine::Assets::ResourceLocation remote{"", "", "", "bundle", "https://cdn/x.bundle", "test"};
    locator->Add({"g1", "Live/A", "template", "a", std::vector{remote}});
    Constants::SetDebug(true);
    std::string text = AssetSystemToolkit::TraceResourceLocatorsDetailed();
    Engine::Log::LogCapture log;
    AssetSystemToolkit::TraceResourceLocators("test", "g1");
    // The flag is global, so it is switched off before the checks: a failing ASSERT returns from
    // the test early and would otherwise leave it on for later tests.
    Constants::SetDebug(false);
    // The catalog holds one entry but counts 2 locations, because it is listed once under its GUID
    // and once under its address.
    EXPECT_EQ(text,
              "Trace Locators Detailed\n"
              "test: 1 locations\n"
              "-key: Live/A--a: Live/A - dependencies: True\n"
              "---https://cdn/x.bundle:  - dependencies: False\n"
              "catalog: 2 locations\n"
              "-key: c0c0--coin: c0c0 - dependencies: False\n"
              "-key: UI/Coin--coin: UI/Coin - dependencies: False\n");
    // The whole trace is a single log message. Its "ref" tells whether that locator knows the key:
    // "g1" was added to the test locator and not to the catalog.
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_EQ(log.Texts()[0],
              "Trace Locators: test\n"
              "test: 1 locations, ref: True\n"
              "-a: g1 - dependencies: True\n"
              "--https://cdn/x.bundle:  - dependencies: False\n"
              "catalog: 2 locations, ref: False\n");
}

}  // namespace
}  // namespace CommonTests
