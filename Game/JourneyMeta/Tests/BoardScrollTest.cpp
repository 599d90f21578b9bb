/*
 * Drives BoardScroll by hand against a camera and a token placed at round numbers, so that the
 * expected camera position can be worked out on paper. The tests snap with Initialize first and
 * then call Tick with their own time steps, which makes the easing independent of real frame time.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Render/Camera.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Game/JourneyMeta/View/BoardScroll.h"
#include "Game/JourneyMeta/View/TokenView.h"
#include "Game/JourneyMeta/View/ViewConfig.h"

namespace {

using Engine::Scene::GameObject;
using Engine::Scene::Vec3;
using Game::JourneyMeta::View::BoardScroll;
using Game::JourneyMeta::View::TokenView;
using Game::JourneyMeta::View::ViewConfig;

class BoardScrollTest : public ::testing::Test {
protected:
    BoardScrollTest() {
        camera = GameObject::Create("CameraGameplay")->AddComponent<Engine::Render::Camera>();
        camera->SetOrthographicSize(5.f);
        camera->Owner().GetTransform()->SetPosition({0.f, 0.f, -10.f});
        config->CameraTopOffsetInPercents = 0.1f;  // 2 x 5 x 0.1 = 1 above the token
        config->ScrollSmoothTime = 0.3f;
        tokenObject = GameObject::Create("Token");
        // The token's y of 2 plus the offset of 1 gives the camera y 3, and x is the token's own
        // 1.
        tokenObject->GetTransform()->SetPosition({1.f, 2.f, -2.f});
        token = tokenObject->AddComponent<TokenView>();
        scroll.Set(camera, config);
    }
    ~BoardScrollTest() override { Engine::Scene::SceneManager::Instance().Reset(); }
    Vec3 CameraAt() const { return camera->Owner().GetTransform()->Position(); }

    // Declared first, so it exists before the constructor body creates objects and is destroyed
    // after the other members.
    Engine::Runtime::TestLoop loop;
    std::shared_ptr<Engine::Render::Camera> camera;
    std::shared_ptr<ViewConfig> config = std::make_shared<ViewConfig>();
    std::shared_ptr<GameObject> tokenObject;
    std::shared_ptr<TokenView> token;
    BoardScroll scroll;
};

TEST_F(BoardScrollTest, SnapsAboveTheTokenThenEasesAfterItWithoutOvershoot) {
    scroll.Initialize(token);
    EXPECT_FLOAT_EQ(CameraAt().x, 1.f);
    EXPECT_FLOAT_EQ(CameraAt().y, 3.f);
    EXPECT_FLOAT_EQ(CameraAt().z, -10.f) << "the snap keeps the camera's depth";

    // Moving the token up by 10 shifts the goal from 3 to 12 + 1 = 13. The 120 frames of 1/60 s
    // make 2 s, over six times the smooth time of 0.3 s, enough to come within 0.01.
    tokenObject->GetTransform()->SetPosition({1.f, 12.f, -2.f});
    float last = CameraAt().y;
    for (int frame = 0; frame < 120; ++frame) {
        scroll.Tick(1.f / 60.f);
        ASSERT_GE(CameraAt().y, last) << "frame " << frame;
        ASSERT_LE(CameraAt().y, 13.f + 1e-4f) << "frame " << frame;
        last = CameraAt().y;
    }
    EXPECT_NEAR(CameraAt().y, 13.f, 0.01f);
    EXPECT_FLOAT_EQ(CameraAt().z, 0.f);
    scroll.Tick(0.f);
    EXPECT_NEAR(CameraAt().y, 13.f, 0.01f) << "no time, no move";
}

TEST_F(BoardScrollTest, AGoneTokenOrMissingCollaboratorLeavesTheCameraAlone) {
    scroll.Initialize(token);
    const Vec3 before = CameraAt();
    Engine::Scene::Destroy(tokenObject);
    // The test lets go of its own references too, so they cannot keep the token alive for the
    // scroll.
    token.reset();
    tokenObject.reset();
    loop.Step();
    scroll.Tick(1.f / 60.f);
    scroll.SyncCamera();
    EXPECT_FLOAT_EQ(CameraAt().y, before.y);

    // This one never had Set called and gets a null token, so it has neither camera nor config to
    // work with.
    BoardScroll bare;
    bare.Initialize(nullptr);
    bare.Tick(1.f / 60.f);
    EXPECT_FLOAT_EQ(CameraAt().y, before.y);
}

}  // namespace
