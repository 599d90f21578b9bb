#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

// The render system keeps its renderer list between frames: each change of the hierarchy
// must show in the next frame's drawing as if the scene were walked afresh.
namespace Engine::Render {
namespace {

using Engine::Scene::GameObject;
using Journal = std::vector<std::string>;

// Records its object's name when drawn.
class Probe : public Renderer {
public:
    Journal* journal = nullptr;

    void Emit(DrawList&, const Camera&) override { journal->push_back(Name()); }
};

// Destroys a neighbour at once while drawing, holding it only for the call.
class Destroyer : public Renderer {
public:
    Journal* journal = nullptr;
    std::weak_ptr<GameObject> victim;

    void Emit(DrawList&, const Camera&) override {
        journal->push_back(Name());
        Engine::Scene::DestroyImmediate(victim.lock());
    }
};

class RendererListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Scene::SceneManager::Instance().Reset();
        auto& system = RenderSystem::Instance();
        system.Reset();
        Screen::Reset();
        system.SetBackend(std::make_shared<HeadlessBackend>(100, 100));
        system.AttachToLoop();
        auto camera = GameObject::Create("Camera");
        camera->GetTransform()->SetPosition({0.f, 0.f, -10.f});
        camera->AddComponent<Camera>()->SetOrthographicSize(10.f);
    }
    void TearDown() override {
        RenderSystem::Instance().Reset();
        Engine::Scene::SceneManager::Instance().Reset();
        Screen::Reset();
    }
    std::shared_ptr<GameObject> Make(const std::string& name,
                                     const std::shared_ptr<GameObject>& parent = {}) {
        auto object = GameObject::Create(name, parent);
        object->AddComponent<Probe>()->journal = &journal;
        return object;
    }
    Journal Frame() {
        journal.clear();
        loop.Step();
        return journal;
    }
    Engine::Runtime::TestLoop loop;
    Journal journal;
};

TEST_F(RendererListTest, EachHierarchyChangeShowsInTheNextFrame) {
    auto a = Make("A");
    auto b = Make("B");
    auto child = Make("Child", a);
    EXPECT_EQ(Frame(), (Journal{"A", "Child", "B"}));
    EXPECT_EQ(Frame(), (Journal{"A", "Child", "B"}));

    auto c = Make("C", b);  // added
    EXPECT_EQ(Frame(), (Journal{"A", "Child", "B", "C"}));

    child->SetParent(b);  // reparented: last under its new parent
    EXPECT_EQ(Frame(), (Journal{"A", "B", "C", "Child"}));

    a->SetAsLastSibling();  // reordered
    EXPECT_EQ(Frame(), (Journal{"B", "C", "Child", "A"}));

    b->SetActive(false);  // deactivated with its subtree
    EXPECT_EQ(Frame(), (Journal{"A"}));
    b->SetActive(true);
    c->GetComponent<Probe>()->SetEnabled(false);  // one renderer switched off
    EXPECT_EQ(Frame(), (Journal{"B", "Child", "A"}));

    Engine::Scene::Destroy(child);  // removed at the end of the frame, not drawn from now
    EXPECT_EQ(Frame(), (Journal{"B", "A"}));
    Engine::Scene::DestroyImmediate(a);
    a.reset();
    EXPECT_EQ(Frame(), (Journal{"B"}));

    // A renderer added to an existing object, and a sorting group added above it.
    auto d = Make("D");
    b->AddComponent<Probe>()->journal = &journal;
    EXPECT_EQ(Frame(), (Journal{"B", "B", "D"}));
    auto group = b->AddComponent<SortingGroup>();
    group->SetSortingOrder(3);
    EXPECT_EQ(Frame(), (Journal{"D", "B", "B"}));
    Engine::Scene::Destroy(std::static_pointer_cast<Engine::Scene::Component>(group));
    EXPECT_EQ(Frame(), (Journal{"B", "B", "D"}));
}

TEST_F(RendererListTest, ARendererDestroyingANeighbourThatOnlyTheSceneHoldsWhileDrawing) {
    auto killer = GameObject::Create("Killer");
    auto destroyer = killer->AddComponent<Destroyer>();
    destroyer->journal = &journal;
    std::weak_ptr<GameObject> victim = Make("Victim");
    std::weak_ptr<GameObject> child = Make("VictimChild", victim.lock());
    Make("After");
    destroyer->victim = victim;
    EXPECT_EQ(Frame(), (Journal{"Killer", "After"}));
    EXPECT_TRUE(victim.expired());
    EXPECT_TRUE(child.expired());
    EXPECT_EQ(Frame(), (Journal{"Killer", "After"}));
}

}  // namespace
}  // namespace Engine::Render
