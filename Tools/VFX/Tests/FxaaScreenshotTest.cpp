/*
 * Renders a tilted white square on black through a real host, captures it before and after FXAA is
 * switched on, and compares how many pixels have in-between values. The same scene and camera
 * serve both captures, so the pass alone accounts for the difference.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Tools/VFX/Antialiasing.h"

namespace Tools::VFX {
namespace {

// Pixels strictly between the black backdrop and the white shape.
int Blended(const Engine::Testing::Frame& frame) {
    // Reads every second row of a window around the shape. The bounds 24 and 231 leave out nearly
    // black and nearly white pixels, and red is enough because the scene is grey.
    int count = 0;
    for (int y = 300; y < 660; y += 2)
        for (int x = 100; x < 440; ++x) {
            const auto c = frame.At(x, y);
            if (c.r > 24 && c.r < 231) ++count;
        }
    return count;
}

TEST(FxaaScreenshotTest, ThePassSoftensTheStepsOfADiagonalEdge) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    auto cameraObject = Engine::Scene::GameObject::Create("Camera");
    cameraObject->SetActive(false);
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    auto camera = cameraObject->AddComponent<Engine::Render::Camera>();
    camera->SetBackgroundColor({0.f, 0.f, 0.f, 1.f});
    auto antialiasing = cameraObject->AddComponent<Antialiasing>();
    cameraObject->SetActive(true);

    auto shape = Engine::Scene::GameObject::Create("Shape");
    auto mesh = shape->AddComponent<Engine::Render::MeshRenderer>();
    Engine::Render::Mesh quad;
    quad.vertices = {{-2.f, -2.f, 0.f}, {2.f, -2.f, 0.f}, {2.f, 2.f, 0.f}, {-2.f, 2.f, 0.f}};
    quad.indices = {0, 1, 2, 0, 2, 3};
    mesh->SetMesh(quad);
    // The tilt makes the edges cross the pixel grid in steps; upright edges would give the pass
    // little to soften.
    shape->GetTransform()->SetRotation(Engine::Scene::Quaternion::Euler(0.f, 0.f, 20.f));

    for (int i = 0; i < 3; ++i) host->Step();
    auto plain = Engine::Testing::Capture(*host, "fxaa-off.png");
    ASSERT_TRUE(plain.Valid());

    antialiasing->SetMode(Antialiasing::Algorithm::FXAA);
    ASSERT_TRUE(antialiasing->PassInstalled());
    for (int i = 0; i < 3; ++i) host->Step();
    auto smoothed = Engine::Testing::Capture(*host, "fxaa-on.png");
    ASSERT_TRUE(smoothed.Valid());

    // The margin of 100 samples keeps a few stray pixels from passing as smoothing.
    EXPECT_GT(Blended(smoothed), Blended(plain) + 100);
    // Inside and outside the shape the picture is unchanged.
    EXPECT_EQ(smoothed.At(270, 480), plain.At(270, 480));
    EXPECT_EQ(smoothed.At(20, 20), plain.At(20, 20));
}

}  // namespace
}  // namespace Tools::VFX
