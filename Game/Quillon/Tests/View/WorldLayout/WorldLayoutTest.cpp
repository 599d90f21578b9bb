#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Render/Camera.h"
#include "Engine/Render/Screen.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Game/Quillon/View/WorldLayout/WorldLayout.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutManager.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutRect.h"
#include "Game/Quillon/View/WorldLayout/WorldLayoutTarget.h"

using namespace Game::Quillon;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;

namespace {

// Both cameras at the origin with the same view, so a UI world point maps to the same
// gameplay world point; a 1080 x 1920 canvas with a full-screen rectangle.
struct Layout {
    Layout() {
        ui = GameObject::Create("CameraUI")->AddComponent<Engine::Render::Camera>();
        gameplay = GameObject::Create("CameraGameplay")->AddComponent<Engine::Render::Camera>();
        for (auto& camera : {ui, gameplay}) {
            camera->SetAspect(1080.f / 1920.f);
            camera->SetOrthographicSize(10.f);
        }
        manager = std::make_shared<WorldLayoutManager>(gameplay, ui);
        rect.AnchorMin = {0.f, 0.f};
        rect.AnchorMax = {1.f, 1.f};
        rect.CanvasWidth = 1080.f;
        rect.CanvasHeight = 1920.f;
    }

    std::shared_ptr<WorldLayoutTarget> Target(const std::string& id, Vec2 size, bool zoom, Vec3 extents) {
        auto target = GameObject::Create("Board")->AddComponent<WorldLayoutTarget>();
        target->SetElementId(id);
        target->SetSize(size);
        target->SetUpdateCameraOrthographicSize(zoom);
        target->SetBounds({{0.f, 0.f, 0.f}, extents});
        target->Inject(manager);
        return target;
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Render::Camera> ui;
    std::shared_ptr<Engine::Render::Camera> gameplay;
    std::shared_ptr<WorldLayoutManager> manager;
    WorldLayoutRectInfo rect;
};

}  // namespace

TEST(WorldLayout, ZoomIsHalfTheLargerNeededSizeAtLeastSixAndChosenOnce) {
    // Full screen: the needed height is 2 e.y + padding, the needed width (2 e.x + padding) x H / W.
    struct Case {
        Vec3 extents;
        LayoutPadding padding;
        float expected;
    };
    const Case cases[] = {
        {{2.f, 3.f, 0.f}, {}, 6.f},                      // small board: never closer than 6
        {{4.f, 10.f, 0.f}, {0.f, 0.f, 1.f, 1.f}, 11.f},  // height: (20 + 2) / 2
        {{5.f, 3.f, 0.f}, {0.5f, 0.5f, 0.f, 0.f}, 11.f * 1920.f / 1080.f / 2.f},  // width: 11 x H / W / 2
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(WorldLayoutManager::OrthographicSizeFor(c.extents, c.padding, Layout().rect), c.expected,
                    1e-4f);
    }

    Layout layout;
    auto first = layout.Target(std::string(WorldLayout::BoardView), {2.f, 2.f}, true, {4.f, 10.f, 0.f});
    auto second = layout.Target(std::string(WorldLayout::BoardView), {4.f, 4.f}, true, {40.f, 40.f, 0.f});
    layout.rect.WorldCenter = {0.f, -5.f, 0.f};
    layout.manager->LayoutElement(WorldLayout::BoardView, layout.rect);
    EXPECT_FLOAT_EQ(layout.gameplay->OrthographicSize(), 10.f);  // 2 x 10 / 2: the first one chose
    // Both are centred under the rectangle's centre.
    EXPECT_NEAR(first->Position().x, -1.f, 1e-4f);
    EXPECT_NEAR(first->Position().y, -6.f, 1e-4f);
    EXPECT_NEAR(second->Position().y, -7.f, 1e-4f);

    // Later frames move the targets but keep the zoom.
    layout.gameplay->SetOrthographicSize(10.f);
    layout.rect.WorldCenter = {0.f, 0.f, 0.f};
    layout.manager->LayoutElement(WorldLayout::BoardView, layout.rect);
    EXPECT_FLOAT_EQ(layout.gameplay->OrthographicSize(), 10.f);
    EXPECT_NEAR(first->Position().y, -1.f, 1e-4f);
}

TEST(WorldLayout, ADisabledTargetHasNoIdAndIsNotMoved) {
    Layout layout;
    auto target = layout.Target("BoardView", {2.f, 2.f}, true, {1.f, 1.f, 0.f});
    target->GetTransform()->SetPosition({3.f, 3.f, 1.f});
    target->SetEnabled(false);
    EXPECT_EQ(target->ElementId(), "");
    layout.rect.WorldCenter = {0.f, 0.f, 0.f};
    layout.manager->LayoutElement("BoardView", layout.rect);
    EXPECT_FLOAT_EQ(target->Position().x, 3.f);
    EXPECT_FALSE(layout.manager->SizeSet());

    target->SetEnabled(true);
    layout.manager->LayoutElement("BoardView", layout.rect);
    EXPECT_NEAR(target->Position().x, -1.f, 1e-4f);
    EXPECT_FLOAT_EQ(target->Position().z, 1.f);  // the target keeps its depth
}

// A physics sync (a callback of the layout) destroys the other target registered with the id.
TEST(WorldLayout, ATargetDestroyedDuringALayoutIsSkipped) {
    Layout layout;
    auto first = layout.Target("BoardView", {2.f, 2.f}, false, {1.f, 1.f, 0.f});
    first->SetUpdatePhysics(true);
    auto second = layout.Target("BoardView", {2.f, 2.f}, false, {1.f, 1.f, 0.f});
    std::weak_ptr<WorldLayoutTarget> watched = second;
    int syncs = 0;
    layout.manager->SyncPhysics = [&] {
        ++syncs;
        Engine::Scene::DestroyImmediate(second->GetGameObject());
        second.reset();
    };
    layout.rect.WorldCenter = {5.f, 5.f, 0.f};
    layout.manager->LayoutElement("BoardView", layout.rect);
    EXPECT_EQ(syncs, 1);
    EXPECT_TRUE(watched.expired());
}

// A rectangle over the lower half of a 1080 x 1920 screen keeps the board's centre under
// its own, frame after frame, through the UI camera that sees the canvas.
TEST(WorldLayout, ARectangleInTheLowerHalfPlacesTheBoardUnderItsCentre) {
    Layout layout;
    Engine::Scene::SceneManager::Instance().AttachToLoop();
    Engine::Render::Screen::SetSize(1080, 1920);
    layout.ui->GetTransform()->SetPosition({540.f, 960.f, 0.f});
    layout.ui->SetOrthographicSize(960.f);
    auto canvasObject = GameObject::CreateUI("Canvas");
    auto canvas = canvasObject->AddComponent<Engine::UI::Canvas>();
    canvas->UpdatePlacement();
    auto rectObject = GameObject::CreateUI("BoardArea", canvasObject);
    rectObject->GetRectTransform()->SetAnchorMin({0.f, 0.f});
    rectObject->GetRectTransform()->SetAnchorMax({1.f, 0.5f});
    rectObject->GetRectTransform()->SetSizeDelta({0.f, 0.f});
    auto rect = rectObject->AddComponent<WorldLayoutRect>();
    rect->SetElementId("BoardView");
    auto board = layout.Target("BoardView", {2.f, 2.f}, true, {4.f, 4.f, 0.f});
    board->SetOffset({0.5f, 0.f});

    layout.loop.Step();  // not injected yet: nothing moves
    EXPECT_FLOAT_EQ(board->Position().x, 0.f);
    rect->Inject(layout.manager);
    layout.loop.Step();
    EXPECT_NEAR(board->Position().x, -0.5f, 1e-3f);
    EXPECT_NEAR(board->Position().y, -6.f, 1e-3f);
    // Half of the screen's height holds 2 x 4: the needed height is 16, the size 8.
    EXPECT_NEAR(layout.gameplay->OrthographicSize(), 8.f, 1e-3f);
    Engine::Render::Screen::Reset();
}

TEST(WorldLayout, ARectangleDoesNotKeepItsDestroyedObjectAlive) {
    Engine::Runtime::TestLoop loop;
    Engine::Scene::SceneManager::Instance().AttachToLoop();
    auto object = GameObject::CreateUI("BoardArea");
    object->AddComponent<WorldLayoutRect>()->SetElementId("BoardView");
    loop.Step();
    std::weak_ptr<GameObject> watch = object;
    Engine::Scene::Destroy(object);
    object.reset();
    loop.Step();
    EXPECT_TRUE(watch.expired()) << "the rectangle's handle on its own transform holds the object";
    Engine::Scene::SceneManager::Instance().Reset();
}
