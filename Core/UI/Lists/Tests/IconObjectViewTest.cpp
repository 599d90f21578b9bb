/*
 * Checks that an icon view which loads its object asynchronously ends up with just the latest
 * reference on show. A fake instantiator needs a few frames per object, which leaves room to
 * change the reference while a load is still running, and it keeps what it made and counts what is
 * given back. The test steps the loop by hand, so the overlap of the two loads is set by frame
 * counts and not by timing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Common/Assets/IAssetInstantiator.h"
#include "Core/UI/Lists/IconObjectView.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Tasks/Awaitables.h"

namespace {

using Engine::Scene::GameObject;

// Makes an object named after the key, a few frames later; releases what it made.
class SlowInstantiator final : public Core::Common::IAssetInstantiator {
public:
    Engine::Tasks::Task<std::shared_ptr<GameObject>> InstantiateAsync(
        const Core::Common::AssetKey& key, std::shared_ptr<Engine::Scene::Transform> parent,
        Engine::Scene::Vec3, Engine::Scene::Quaternion) override {
        // Copied before the first wait: the key comes by reference, and the caller's object may be
        // gone when the coroutine resumes.
        const std::string name = key.RuntimeKey();
        co_await Engine::Tasks::WaitFrames(frames);
        auto object = GameObject::Create(name, parent ? parent->GetGameObject() : nullptr);
        made.push_back(object);
        co_return object;
    }
    bool ReleaseInstance(const std::shared_ptr<GameObject>& instance) override {
        ++released;
        Engine::Scene::Destroy(instance);
        return true;
    }
    int frames = 3;
    int released = 0;
    std::vector<std::shared_ptr<GameObject>> made;
};

TEST(IconObjectViewTest, ANewReferenceWhileTheOldOneLoadsShowsOnlyTheNewestIcon) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().Reset();
    auto instantiator = std::make_shared<SlowInstantiator>();
    auto view = GameObject::Create("Icon")->AddComponent<Core::UI::IconObjectView>();
    view->UseInstantiator(instantiator);
    view->SetReference(Core::Common::TemplateReference("first"));
    // One frame of the three has passed, so the first load is still waiting when the second
    // reference arrives.
    loop.Step();
    view->SetReference(Core::Common::TemplateReference("second"));
    loop.StepFrames(10);
    ASSERT_NE(view->IconObject(), nullptr);
    EXPECT_EQ(view->IconObject()->Name(), "second");
    EXPECT_EQ(instantiator->released, 1) << "the late first icon is released";
    view->SetReference(Core::Common::TemplateReference("third"));
    EXPECT_EQ(view->IconObject(), nullptr) << "the shown icon goes at once";
    loop.StepFrames(10);
    EXPECT_EQ(view->IconObject()->Name(), "third");
    // Drops the test's strong references first, so that they don't keep the objects alive past the
    // reset.
    instantiator->made.clear();
    Engine::Scene::SceneManager::Instance().Reset();
}

}  // namespace
