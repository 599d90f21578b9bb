/*
 * Checks moving objects between layers and finding the camera that shows an object. Both tests
 * build small hierarchies in the scene manager, which is shared between tests, so the fixture
 * resets it before and after each one. The first test walks one object through a chain of layer
 * switches, the second adds a canvas camera and then takes both sources of a camera away.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Game/CoreKernel/AnimationsGraph/Animations/AnimationsHelper.h"
#include "Game/CoreKernel/AnimationsGraph/Extensions/SceneObjectExtensions.h"

namespace {

using Engine::Scene::GameObject;
using Game::CoreKernel::AnimationsGraph::Animations::AnimationsHelper;
using Game::CoreKernel::AnimationsGraph::Extensions::SceneObjectExtensions;
using Layer = AnimationsHelper::Layer;

class LayerHelpersTest : public ::testing::Test {
protected:
    LayerHelpersTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~LayerHelpersTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    static std::shared_ptr<GameObject> Child(const std::shared_ptr<GameObject>& parent, const char* name) {
        auto child = GameObject::Create(name);
        child->GetTransform()->SetParent(parent->GetTransform());
        return child;
    }
};

TEST_F(LayerHelpersTest, SwitchLayerMovesTheSubtreeAndShiftsTheSortingOrder) {
    EXPECT_EQ(AnimationsHelper::LAYER_UI_CAMERA(), 5);
    auto view = GameObject::Create("view");
    auto leaf = Child(Child(view, "middle"), "leaf");
    auto group = view->AddComponent<Engine::Render::SortingGroup>();
    group->SetSortingOrder(10);
    // The expected orders below count from this start: the gameplay layer with order 10.
    SceneObjectExtensions::SetLayer(*view, AnimationsHelper::LAYER_GAMEPLAY(), true);

    struct Step {
        Layer to;
        int layer;
        int order;
    };
    // Each step starts from the layer and order the previous one left, so the rows can't be
    // reordered freely. Leaving gameplay adds 5 (10 to 15) and coming back takes it off again. The
    // repeated overlay row would show 20 if the shift were applied twice.
    const Step steps[] = {
        {Layer::Overlay, AnimationsHelper::LAYER_OVERLAY(), 15},
        {Layer::Overlay, AnimationsHelper::LAYER_OVERLAY(), 15},  // already there: nothing
        {Layer::Gameplay, AnimationsHelper::LAYER_GAMEPLAY(), 10},
        {Layer::UI, AnimationsHelper::LAYER_UI_CAMERA(), 15},
        {Layer::Overlay, AnimationsHelper::LAYER_OVERLAY(), 15},  // UI to the overlay: no shift
        {Layer::Gameplay, AnimationsHelper::LAYER_GAMEPLAY(), 10},
    };
    for (const Step& s : steps) {
        AnimationsHelper::SwitchLayer(*view, s.to);
        EXPECT_EQ(view->Layer(), s.layer);
        // The leaf sits two levels down, so this fails if only direct children are moved.
        EXPECT_EQ(leaf->Layer(), s.layer);
        EXPECT_EQ(group->SortingOrder(), s.order);
    }
    // Without a sorting group only the layer changes.
    auto bare = GameObject::Create("bare");
    AnimationsHelper::SwitchLayer(*bare, Layer::UI);
    EXPECT_EQ(bare->Layer(), 5);
}

TEST_F(LayerHelpersTest, GetCameraPrefersTheCanvasCameraThenTheCullingMask) {
    auto uiCamera = GameObject::Create("ui camera")->AddComponent<Engine::Render::Camera>();
    uiCamera->SetCullingMask(1u << 5);
    auto worldCamera = GameObject::Create("world camera")->AddComponent<Engine::Render::Camera>();
    worldCamera->SetCullingMask(1u << 8);

    auto canvasObject = GameObject::Create("canvas");
    auto canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    auto item = Child(canvasObject, "item");
    // Layer 8 is in the world camera's mask only. The later switch to the UI camera, whose mask
    // has just bit 5, can therefore come only from the canvas.
    item->SetLayer(8);
    // A canvas without a world camera: the mask search.
    EXPECT_EQ(SceneObjectExtensions::GetCamera(*item), worldCamera);
    canvas->SetWorldCamera(uiCamera);
    EXPECT_EQ(SceneObjectExtensions::GetCamera(*item), uiCamera);

    Engine::Log::LogCapture log;
    auto stray = GameObject::Create("stray");
    // Bit 3 is in neither mask and no canvas is above this object, so both ways of finding a
    // camera fail.
    stray->SetLayer(3);
    EXPECT_EQ(SceneObjectExtensions::GetCamera(*stray), nullptr);
    EXPECT_EQ(log.Texts(Engine::Log::Level::Error),
              std::vector<std::string>{"Failed to find camera for object name: stray layer: 3"});
}

}  // namespace
