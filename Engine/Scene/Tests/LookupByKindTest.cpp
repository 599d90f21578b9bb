#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/Transform.h"
#include "SceneTestSupport.h"

// Lookups by kind are kept per object; each change of the component list or of a
// destroyed flag must show in the next lookup exactly as a walk over the components would.
namespace Engine::Scene {
namespace {

using Testing::SceneTest;

struct IMarker {
    virtual ~IMarker() = default;
    virtual int Id() const = 0;
};

class Tagged : public Component, public IMarker {
public:
    explicit Tagged(int id = 0) : _id(id) {}
    int Id() const override { return _id; }

private:
    int _id;
};

class Other : public Component {};

// What a plain walk over the visible components finds first.
template <class T>
T* Walked(const GameObject& object) {
    for (auto& component : object.Components())
        if (auto* typed = dynamic_cast<T*>(component.get())) return typed;
    return nullptr;
}

// Asks every kind, so that the object keeps an answer for each before the change.
void AskAll(const GameObject& object) {
    (void)object.FindComponent<Component>();
    (void)object.FindComponent<Tagged>();
    (void)object.FindComponent<IMarker>();
    (void)object.FindComponent<Other>();
    (void)object.FindComponent<Transform>();
    (void)object.FindComponent<RectTransform>();
    (void)object.GetRectTransform();
}

void ExpectAsWalked(const GameObject& object, const char* when) {
    SCOPED_TRACE(when);
    EXPECT_EQ(object.FindComponent<Component>(), Walked<Component>(object));
    EXPECT_EQ(object.FindComponent<Tagged>(), Walked<Tagged>(object));
    EXPECT_EQ(object.GetComponent<Tagged>().get(), Walked<Tagged>(object));
    EXPECT_EQ(object.FindComponent<IMarker>(), Walked<IMarker>(object));
    EXPECT_EQ(object.FindComponent<Other>(), Walked<Other>(object));
    EXPECT_EQ(object.FindComponent<Transform>(), Walked<Transform>(object));
    EXPECT_EQ(object.GetRectTransform().get(), Walked<RectTransform>(object));
    EXPECT_EQ(object.GetComponents<Tagged>().size(), object.GetComponents<IMarker>().size());
}

struct Step {
    const char* name;
    std::function<void(const std::shared_ptr<GameObject>&)> change;
    int taggedAfter;  // id of the first Tagged found after the change, 0 for none
};

void PrintTo(const Step& step, std::ostream* out) {
    *out << step.name;
}

class LookupByKindTest : public SceneTest, public ::testing::WithParamInterface<Step> {};
using LookupInCallbackTest = SceneTest;

std::shared_ptr<Tagged> TaggedWith(const std::shared_ptr<GameObject>& object, int id) {
    for (auto& tagged : object->GetComponents<Tagged>())
        if (tagged->Id() == id) return tagged;
    return nullptr;
}

TEST_P(LookupByKindTest, TheNextLookupFollowsTheChange) {
    auto object = GameObject::Create("Object");
    object->AddComponent<Tagged>(1);
    object->AddComponent<Tagged>(2);
    AskAll(*object);
    GetParam().change(object);
    ExpectAsWalked(*object, "right after the change");
    Tagged* first = object->FindComponent<Tagged>();
    EXPECT_EQ(first ? first->Id() : 0, GetParam().taggedAfter);
    loop.Step();
    ExpectAsWalked(*object, "after the end of the frame");
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LookupByKindTest,
    ::testing::Values(Step{"AddAKindNotThereBefore", [](auto& o) { o->template AddComponent<Other>(); }, 1},
                      Step{"AddAnotherOfAKindThere", [](auto& o) { o->template AddComponent<Tagged>(3); }, 1},
                      Step{"DestroyTheFirst", [](auto& o) { Destroy(TaggedWith(o, 1)); }, 2},
                      Step{"DestroyTheFirstNow", [](auto& o) { DestroyImmediate(TaggedWith(o, 1)); }, 2},
                      Step{"DestroyBoth",
                           [](auto& o) {
                               Destroy(TaggedWith(o, 1));
                               DestroyImmediate(TaggedWith(o, 2));
                           },
                           0},
                      Step{"DestroyTheSecond", [](auto& o) { Destroy(TaggedWith(o, 2)); }, 1},
                      Step{"ReplaceTheTransform", [](auto& o) { o->template AddComponent<RectTransform>(); },
                           1},
                      // Its own destroyed components show again from a destroyed object (for OnDestroy).
                      Step{"DestroyOneThenTheObject",
                           [](auto& o) {
                               Destroy(TaggedWith(o, 1));
                               AskAll(*o);
                               Destroy(o);
                           },
                           1},
                      Step{"DestroyTheObjectNow", [](auto& o) { DestroyImmediate(o); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// Destroys its neighbour from its update and looks the kind up at once.
class NeighbourKiller : public Component {
public:
    std::function<void(GameObject&)> action;
    std::vector<int> seen;

protected:
    void Update() override {
        if (!action) return;
        auto run = std::move(action);
        action = nullptr;
        run(Owner());
        auto* found = Owner().FindComponent<IMarker>();
        seen.push_back(found ? found->Id() : 0);
    }
};

// Tells what its own object's lookups find while it is being destroyed.
class Witness : public Component {
public:
    explicit Witness(std::vector<int>* seen) : _seen(seen) {}

protected:
    void OnDestroy() override {
        auto* found = Owner().FindComponent<Tagged>();
        _seen->push_back(found ? found->Id() : 0);
    }

private:
    std::vector<int>* _seen;
};

TEST_F(LookupInCallbackTest, AComponentDestroyedByACallbackIsNotFoundAfter) {
    struct Case {
        const char* name;
        bool immediate;
        int expected;
    };
    for (const Case& c :
         {Case{"destroyed now", true, 2}, Case{"destroyed at the end of the frame", false, 2}}) {
        SCOPED_TRACE(c.name);
        std::weak_ptr<GameObject> weakObject;
        std::weak_ptr<Tagged> weakVictim;
        NeighbourKiller* killer = nullptr;
        {
            // Only the scene holds the object, and only the object its components.
            auto object = GameObject::Create("Owner");
            auto victim = object->AddComponent<Tagged>(1);
            object->AddComponent<Tagged>(2);
            killer = object->AddComponent<NeighbourKiller>().get();
            AskAll(*object);
            weakObject = object;
            weakVictim = victim;
            killer->action = [immediate = c.immediate](GameObject& owner) {
                auto first = owner.GetComponent<Tagged>();
                if (immediate)
                    DestroyImmediate(first);
                else
                    Destroy(first);
            };
        }
        loop.Step();
        ASSERT_FALSE(weakObject.expired());
        EXPECT_EQ(killer->seen, (std::vector<int>{c.expected}));
        EXPECT_FALSE(IsAlive(weakVictim.lock()));
        ExpectAsWalked(*weakObject.lock(), "after the frame");
        DestroyImmediate(weakObject.lock());
        EXPECT_TRUE(weakObject.expired());
    }
}

TEST_F(LookupInCallbackTest, ACallbackDestroyingTheObjectLeavesItsLookupsToItsOwnComponents) {
    std::vector<int> seen;
    std::weak_ptr<GameObject> weakObject;
    NeighbourKiller* killer = nullptr;
    {
        auto object = GameObject::Create("Owner");
        object->AddComponent<Tagged>(1);
        object->AddComponent<Witness>(&seen);
        killer = object->AddComponent<NeighbourKiller>().get();
        AskAll(*object);
        weakObject = object;
        killer->action = [&seen](GameObject& owner) {
            Destroy(owner.GetComponent<Tagged>());
            seen.push_back(owner.FindComponent<Tagged>() ? 1 : 0);
            DestroyImmediate(owner.shared_from_this());
        };
    }
    loop.Step();
    // Gone for the living object; seen again by the destroyed object's own callbacks, and
    // by the killer's lookup after them (its object is held for the call).
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_TRUE(weakObject.expired());
}

}  // namespace
}  // namespace Engine::Scene
