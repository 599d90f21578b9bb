/*
 * Checks rendering from several sides: camera conversions, tilemap cell geometry, a frame drawn by
 * SDL in software and read back pixel by pixel, and the alpha ramp of the hole mask. The fixture
 * clears the shared scene, render system and screen state around its tests, and its loop drives
 * the drawn frames. Expected values follow from the sizes and positions set in each test, so
 * changing one of those means recomputing the numbers below it.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "Engine/Render/Camera.h"
#include "Engine/Render/HoleMaskOverlay.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Render/Screen.h"
#include "Engine/Render/SdlBackend.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/Tilemap.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Testing/ScratchFolder.h"

using namespace Engine::Render;
using Engine::Scene::Color;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;
using Engine::Scene::Vec3Int;

class RenderSystemTest : public ::testing::Test {
protected:
    // The scene manager, render system and screen state outlive a single test, so they are reset
    // before as well as after; a test then does not depend on what ran earlier in the same
    // process.
    void SetUp() override {
        Engine::Scene::SceneManager::Instance().Reset();
        RenderSystem::Instance().Reset();
        Screen::Reset();
    }
    void TearDown() override {
        RenderSystem::Instance().Reset();
        Engine::Scene::SceneManager::Instance().Reset();
        Screen::Reset();
    }
    // The size is half the visible height in world units, so the default 5 shows 10 units from
    // bottom to top. At z -10 the camera stands ten units away from objects left at z 0.
    std::shared_ptr<Camera> MakeCamera(float size = 5.f) {
        auto object = GameObject::Create("Camera");
        object->SetTag("MainCamera");
        object->GetTransform()->SetPosition({0.f, 0.f, -10.f});
        auto camera = object->AddComponent<Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
    Engine::Runtime::TestLoop loop;
};

TEST_F(RenderSystemTest, CameraConvertsBetweenWorldScreenAndViewport) {
    Screen::SetSize(1080, 1920);
    auto camera = MakeCamera(8.f);
    camera->GetTransform()->SetPosition({2.f, 1.f, -10.f});
    loop.Step();
    // 1080 / 1920 = 0.5625. With half height 8 and half width 8 * 0.5625 = 4.5 around (2, 1), the
    // view spans x -2.5 to 6.5 and y -7 to 9.
    EXPECT_NEAR(camera->Aspect(), 0.5625f, 1e-5f);
    auto screen = camera->WorldToScreenPoint({2.f, 1.f, 0.f});
    EXPECT_NEAR(screen.x, 540.f, 1e-3f);
    EXPECT_NEAR(screen.y, 960.f, 1e-3f);
    auto top = camera->WorldToScreenPoint({2.f, 9.f, 0.f});
    EXPECT_NEAR(top.y, 1920.f, 1e-3f);
    // Screen y grows upward: (1080, 0) is the lower right corner and maps to (2 + 4.5, 1 - 8) =
    // (6.5, -7).
    auto back = camera->ScreenToWorldPoint({1080.f, 0.f, 10.f});
    EXPECT_NEAR(back.x, 2.f + 8.f * 0.5625f, 1e-4f);
    EXPECT_NEAR(back.y, -7.f, 1e-4f);
    // World y 5 lies 12 units above the lower edge at -7, and 12 / 16 = 0.75 of the view height.
    EXPECT_NEAR(camera->WorldToViewportPoint({2.f, 5.f, 0.f}).y, 0.75f, 1e-5f);
    EXPECT_TRUE(camera->IsVisible({{2.f, 1.f, 0.f}, {0.1f, 0.1f, 0.f}}));
    EXPECT_FALSE(camera->IsVisible({{30.f, 1.f, 0.f}, {0.1f, 0.1f, 0.f}}));
    EXPECT_EQ(Camera::Main(), camera);
}

TEST_F(RenderSystemTest, TilemapMapsCellsAndBoundsAndSpawnsTileObjects) {
    auto gridObject = GameObject::Create("Grid");
    auto grid = gridObject->AddComponent<Grid>();
    grid->SetCellSize({2.f, 2.f, 0.f});
    auto mapObject = GameObject::Create("Board", gridObject);
    auto map = mapObject->AddComponent<Tilemap>();
    auto tile = std::make_shared<Tile>();
    int spawned = 0;
    auto spawning = std::make_shared<Tile>();
    spawning->spawn = [&](Tilemap&, Vec3Int) {
        ++spawned;
        return GameObject::Create("Spawned");
    };
    map->SetTile({0, 0, 0}, tile);
    map->SetTile({2, 1, 0}, spawning);
    // The callback runs inside SetTile, so the count is already 1 without stepping the loop.
    EXPECT_EQ(spawned, 1);
    EXPECT_EQ(map->CellToWorld({2, 1, 0}), (Vec3{4.f, 2.f, 0.f}));
    EXPECT_EQ(map->GetCellCenterWorld({2, 1, 0}), (Vec3{5.f, 3.f, 0.f}));
    EXPECT_EQ(map->WorldToCell({5.9f, 3.9f, 0.f}), (Vec3Int{2, 1, 0}));
    // -0.1 / 2 = -0.05 must round down to cell -1; truncation toward zero would put it in cell 0.
    EXPECT_EQ(map->WorldToCell({-0.1f, 0.f, 0.f}), (Vec3Int{-1, 0, 0}));
    auto bounds = map->LocalBounds();
    EXPECT_EQ(bounds.Min(), (Vec3{0.f, 0.f, 0.f}));
    // The highest painted cell (2, 1) starts at (4, 2), and its own size of 2 by 2 carries the
    // bounds to (6, 4).
    EXPECT_EQ(bounds.Max(), (Vec3{6.f, 4.f, 0.f}));
    auto object = map->GetInstantiatedObject({2, 1, 0});
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetTransform()->Position(), (Vec3{5.f, 3.f, 0.f}));
    // Setting null clears the cell, which must also end the life of the object spawned into it and
    // leave just the plain tile at (0, 0).
    map->SetTile({2, 1, 0}, nullptr);
    EXPECT_FALSE(Engine::Scene::IsAlive(object));
    EXPECT_EQ(map->TileCount(), 1u);
}

TEST_F(RenderSystemTest, DrawsSortedRenderersOfTheCameraLayersIntoAnSdlFrame) {
    // SDL picks its video driver when the video subsystem starts, so the variable has to be set
    // before that call; the dummy driver needs no display.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0);
    SDL_Window* window = SDL_CreateWindow("t", 0, 0, 100, 200, SDL_WINDOW_HIDDEN);
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr);
    {
        auto backend = std::make_shared<SdlBackend>(sdl);
        auto& system = RenderSystem::Instance();
        system.SetBackend(backend);
        system.AttachToLoop();
        auto camera = MakeCamera(10.f);  // 10 x 20 world units on 100 x 200 pixels
        camera->SetBackgroundColor(Color::Black());

        // At 10 pixels per unit and centred on (50, 100), this square fills the full width over
        // rows 50 to 150, while the 2 by 2 one in front covers 40 to 60 by 90 to 110.
        auto back = GameObject::Create("Back")->AddComponent<SpriteRenderer>();
        back->SetSize({10.f, 10.f});
        back->SetColor(Color::Red());
        back->SetSortingOrder(0);
        auto front = GameObject::Create("Front")->AddComponent<SpriteRenderer>();
        front->SetSize({2.f, 2.f});
        front->SetColor(Color::Blue());
        front->SetSortingOrder(5);
        // Declared first but drawn last: order beats hierarchy.
        front->Owner().SetSiblingIndex(0);
        // At 20 by 40 units and the highest sorting order, this sprite would cover the whole frame
        // in green if the culling mask, which has bit 5 cleared, let it through.
        auto hidden = GameObject::Create("Hidden")->AddComponent<SpriteRenderer>();
        hidden->SetSize({20.f, 40.f});
        hidden->SetColor(Color::Green());
        hidden->SetSortingOrder(10);
        hidden->Owner().SetLayer(5);
        camera->SetCullingMask(~(1u << 5));

        auto mesh = GameObject::Create("Mesh")->AddComponent<MeshRenderer>();
        // Centred at y 8, the triangle reaches from y 7 to 9, which is rows 30 up to 10 counted
        // from the top.
        mesh->GetTransform()->SetPosition({0.f, 8.f, 0.f});
        mesh->SetMesh({{{-1.f, -1.f, 0.f}, {1.f, -1.f, 0.f}, {0.f, 1.f, 0.f}}, {}, {}, {0, 1, 2}});
        mesh->SetTint(Color::White());

        HoleMaskOverlay veil;
        veil.SetCenter({50.f, 100.f});
        veil.SetRadius(90.f);
        veil.SetColor(Color::White());
        veil.SetBaseAlpha(1.f);
        // The pass captures the veil by reference, so it must not run after this block ends; the
        // system is reset before then.
        system.AddScreenPass(0, [&](IRenderBackend& b) { veil.Draw(b); });

        loop.Step();
        loop.Step();
        // Back, front and mesh count as renderers, the culled sprite does not; the veil's screen
        // pass adds the fourth draw call.
        EXPECT_EQ(system.LastRendererCount(), 3);
        EXPECT_EQ(backend->DrawCalls(), 4);
        std::vector<std::uint8_t> pixels;
        ASSERT_TRUE(backend->ReadPixels(pixels));
        auto at = [&](int x, int yFromTop) {
            std::size_t i = (static_cast<std::size_t>(yFromTop) * 100 + x) * 4;
            return Rgba8{pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
        };
        EXPECT_EQ(at(50, 100), (Rgba8{0, 0, 255, 255}));     // front over back at the centre
        EXPECT_EQ(at(30, 100), (Rgba8{255, 0, 0, 255}));     // back around it
        EXPECT_EQ(at(50, 180).g, 0);                         // the culled green layer is not drawn
        EXPECT_EQ(at(50, 25), (Rgba8{255, 255, 255, 255}));  // mesh triangle near the top
        // 70 pixels from the hole's centre, so within its radius of 90, and below the red square,
        // which ends at row 150. The corner checked next is about 109 pixels away.
        EXPECT_EQ(at(50, 170), (Rgba8{0, 0, 0, 255}));       // inside the veil's hole: background
        EXPECT_EQ(at(2, 198), (Rgba8{255, 255, 255, 255}));  // the white veil outside the hole
        EXPECT_TRUE(backend->WriteFramePng(Engine::Testing::ScratchFolder().string() + "/scene.png"));
        // Reset while the backend is still held here, so that the block's end comes before the SDL
        // renderer it was built on is destroyed.
        system.Reset();
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
}

TEST(HoleMaskOverlayTest, AlphaFadesFromTheHoleOutward) {
    HoleMaskOverlay mask;
    mask.SetCenter({0.f, 0.f});
    mask.SetRadius(10.f);
    mask.SetSmoothRadius(10.f);
    mask.SetBaseAlpha(0.8f);
    EXPECT_FLOAT_EQ(mask.AlphaAt({5.f, 0.f}), 0.f);
    // Alpha is 0 up to the radius, then rises over the smooth radius: (15 - 10) / 10 = 0.5, times
    // the base alpha 0.8 gives 0.4. Beyond 20 it stays at 0.8.
    EXPECT_FLOAT_EQ(mask.AlphaAt({15.f, 0.f}), 0.4f);
    EXPECT_FLOAT_EQ(mask.AlphaAt({100.f, 0.f}), 0.8f);
    HeadlessBackend backend(100, 100);
    backend.BeginFrame({});
    mask.Draw(backend);
    EXPECT_EQ(backend.DrawCalls(), 1);
}
