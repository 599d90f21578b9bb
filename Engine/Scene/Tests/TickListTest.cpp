#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Scene/GameObject.h"
#include "SceneTestSupport.h"

// The scene manager keeps the list of components it ticks between frames: each change of
// the hierarchy must show in the next frame's ticks as if the scene were walked afresh.
namespace Engine::Scene {
namespace {

using Testing::SceneTest;
using Journal = std::vector<std::string>;

class Ticker : public Component {
public:
    Journal* journal = nullptr;

protected:
    void Update() override { journal->push_back(Name()); }
};

// Has no update of its own: ticks skip it.
class Quiet : public Component {};

class TickListTest : public SceneTest {
protected:
    std::shared_ptr<GameObject> Make(const std::string& name,
                                     const std::shared_ptr<GameObject>& parent = {}) {
        auto object = GameObject::Create(name, parent);
        object->AddComponent<Ticker>()->journal = &journal;
        return object;
    }
    Journal Frame() {
        journal.clear();
        loop.Step();
        return journal;
    }
    Journal journal;
};

TEST_F(TickListTest, EachHierarchyChangeShowsInTheNextFrame) {
    auto a = Make("A");
    auto b = Make("B");
    auto child = Make("Child", a);
    a->AddComponent<Quiet>();
    EXPECT_EQ(Frame(), (Journal{"A", "Child", "B"}));
    EXPECT_EQ(Frame(), (Journal{"A", "Child", "B"}));

    auto c = Make("C", b);  // added: starts this frame, ticks from the next
    EXPECT_EQ(Frame(), (Journal{"A", "Child", "B", "C"}));

    child->SetParent(b);
    EXPECT_EQ(Frame(), (Journal{"A", "B", "C", "Child"}));

    a->SetSiblingIndex(1);
    EXPECT_EQ(Frame(), (Journal{"B", "C", "Child", "A"}));

    b->SetActive(false);
    EXPECT_EQ(Frame(), (Journal{"A"}));
    b->SetActive(true);
    c->GetComponent<Ticker>()->SetEnabled(false);
    EXPECT_EQ(Frame(), (Journal{"B", "Child", "A"}));

    Destroy(child);
    EXPECT_EQ(Frame(), (Journal{"B", "A"}));
    std::weak_ptr<GameObject> gone = a;
    DestroyImmediate(a);
    a.reset();
    EXPECT_TRUE(gone.expired());  // the kept list does not hold it
    EXPECT_EQ(Frame(), (Journal{"B"}));

    b->AddComponent<Ticker>()->journal = &journal;
    EXPECT_EQ(Frame(), (Journal{"B", "B"}));
    Destroy(b->GetComponent<Ticker>());
    EXPECT_EQ(Frame(), (Journal{"B"}));
}

// Only the late update, or only Start.
class LateTicker : public Component {
public:
    Journal* journal = nullptr;

protected:
    void LateUpdate() override { journal->push_back(Name() + ".late"); }
};

class StartOnly : public Component {
public:
    Journal* journal = nullptr;

protected:
    void Start() override { journal->push_back(Name() + ".start"); }
};

// Frames without a hierarchy change leave out what has nothing to tick any more; the rest
// keeps its updates, and a component switched on later still starts once.
TEST_F(TickListTest, ComponentsWithNothingToTickDropOutWhileTheOthersKeepTicking) {
    auto a = Make("A");
    a->AddComponent<LateTicker>()->journal = &journal;
    auto starter = a->AddComponent<StartOnly>();
    starter->journal = &journal;
    a->AddComponent<Quiet>();
    auto waiting = a->AddComponent<StartOnly>();
    waiting->journal = &journal;
    waiting->SetEnabled(false);
    EXPECT_EQ(Frame(), (Journal{"A.start", "A", "A.late"}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Frame(), (Journal{"A", "A.late"}));
    waiting->SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"A.start", "A", "A.late"}));
    EXPECT_EQ(Frame(), (Journal{"A", "A.late"}));
    starter->SetEnabled(false);
    starter->SetEnabled(true);
    EXPECT_EQ(Frame(), (Journal{"A", "A.late"}));
}

// An update that destroys, at once, a later object that only the scene holds and makes a
// new one: the walk skips the freed one and the new one ticks from the next frame.
class Spawner : public Component {
public:
    Journal* journal = nullptr;
    std::weak_ptr<GameObject> victim;

protected:
    void Update() override {
        journal->push_back(Name());
        if (auto target = victim.lock()) {
            victim.reset();
            DestroyImmediate(target);
            GameObject::Create("Spawned")->AddComponent<Ticker>()->journal = journal;
        }
    }
};

TEST_F(TickListTest, AnUpdateDestroyingALaterObjectThatOnlyTheSceneHolds) {
    auto killer = GameObject::Create("Killer");
    auto spawner = killer->AddComponent<Spawner>();
    spawner->journal = &journal;
    std::weak_ptr<GameObject> victim = Make("Victim");
    Make("After");
    loop.Step();
    spawner->victim = victim;
    EXPECT_EQ(Frame(), (Journal{"Killer", "After"}));
    EXPECT_TRUE(victim.expired());
    EXPECT_EQ(Frame(), (Journal{"Killer", "After", "Spawned"}));
}

}  // namespace
}  // namespace Engine::Scene
