/*
 * Checks where a sprite's mesh lands in its rectangle, when it is rebuilt and what reaches the
 * drawer. Images are configured while inactive and build their mesh on activation, so geometry can
 * be read at once; a colour needs a loop step. Expected edges are in the object's local units,
 * where the default square sprite measures 1 by 1 (100 pixels at 100 per unit).
 */
#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderBackend.h"
#include "Engine/Scene/Transform.h"
#include "Tools/VFX/SpriteImageRenderer.h"
#include "Tools/VFX/Tests/VfxFixture.h"

namespace Tools::VFX {
namespace {

using Engine::Scene::Vec2;

// The rectangle's edges expected for one combination of aspect setting and anchor.
struct FitCase {
    const char* name;
    bool preserve;
    Vec2 anchor;
    float left, right, bottom, top;
};

class SpriteImageTest : public Testing::VfxFixture {
protected:
    std::shared_ptr<SpriteImageRenderer> Image(std::shared_ptr<Engine::Render::Sprite> sprite, Vec2 size,
                                               bool preserve = true, Vec2 anchor = {0.5f, 0.5f}) {
        auto image = Make<SpriteImageRenderer>("Image");
        image->SetSprite(std::move(sprite));
        image->SetSize(size);
        image->SetPreserveAspectRatio(preserve);
        image->SetAnchor(anchor);
        image->GetGameObject()->SetActive(true);
        return image;
    }
    static Engine::Scene::Rect Extent(const Mesh& mesh) {
        const auto bounds = mesh.LocalBounds();
        return Engine::Scene::Rect::MinMax(bounds.Min().x, bounds.Min().y, bounds.Max().x, bounds.Max().y);
    }
};

class SpriteImageFitTest : public SpriteImageTest, public ::testing::WithParamInterface<FitCase> {};

// The rectangle spans -1 to 1 across and -0.5 to 0.5 up. With the aspect kept the sprite is 1
// wide, leaving 1 unit free: anchor 0 starts it at -1, 0.5 at -0.5 and 1 at 0. Stretched, it fills
// the full width.
TEST_P(SpriteImageFitTest, FitsASquareSpriteIntoATwoByOneRectangle) {
    const auto& c = GetParam();
    auto image = Image(SquareSprite(), {2.f, 1.f}, c.preserve, c.anchor);
    const auto extent = Extent(*image->GetMesh());
    EXPECT_NEAR(extent.x, c.left, 1e-5f);
    EXPECT_NEAR(extent.x + extent.width, c.right, 1e-5f);
    EXPECT_NEAR(extent.y, c.bottom, 1e-5f);
    EXPECT_NEAR(extent.y + extent.height, c.top, 1e-5f);
    EXPECT_EQ(image->GetMesh()->Triangles().size(), 6u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SpriteImageFitTest,
                         ::testing::Values(FitCase{"Centred", true, {0.5f, 0.5f}, -0.5f, 0.5f, -0.5f, 0.5f},
                                           FitCase{"Left", true, {0.f, 0.5f}, -1.f, 0.f, -0.5f, 0.5f},
                                           FitCase{"Right", true, {1.f, 0.5f}, 0.f, 1.f, -0.5f, 0.5f},
                                           FitCase{"Stretched", false, {0.5f, 0.5f}, -1.f, 1.f, -0.5f, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Here the free unit lies along the height: the rectangle spans -1 to 1, and anchor 1 puts the
// sprite at the top, from 0 to 1.
TEST_F(SpriteImageTest, ATallRectangleMovesTheSpriteAlongItsHeight) {
    auto image = Image(SquareSprite(), {1.f, 2.f}, true, {0.5f, 1.f});
    const auto extent = Extent(*image->GetMesh());
    EXPECT_NEAR(extent.y, 0.f, 1e-5f);
    EXPECT_NEAR(extent.y + extent.height, 1.f, 1e-5f);
}

TEST_F(SpriteImageTest, AColourReachesTheMeshOnTheNextFrame) {
    auto image = Image(SquareSprite(), {1.f, 1.f});
    image->SetColor({1.f, 0.f, 0.f, 1.f});
    // The setter only stores the colour, so the mesh is still white until the frame update
    // compares and rebuilds.
    EXPECT_EQ(image->GetMesh()->Colors().front(), (Engine::Render::Rgba8{255, 255, 255, 255}));
    loop.Step();
    EXPECT_EQ(image->GetMesh()->Colors().front(), (Engine::Render::Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(image->GetMesh()->Vertices().size(), 4u);
}

TEST_F(SpriteImageTest, AnOffsetWithinTheToleranceDoesNotRebuild) {
    auto image = Image(SquareSprite(), {1.f, 1.f});
    const int built = image->Rebuilds();
    image->SetOffset({1e-6f, 0.f});
    EXPECT_EQ(image->Rebuilds(), built);
    image->SetOffset({1.f, 0.f});
    EXPECT_EQ(image->Rebuilds(), built + 1);
    // The sprite is 1 wide and now centred on x = 1, so its left edge is at 0.5.
    EXPECT_NEAR(Extent(*image->GetMesh()).x, 0.5f, 1e-5f);
}

TEST_F(SpriteImageTest, ASpriteWithoutExtentDrawsNothing) {
    // The sprite's rectangle is 0 wide and 4 high. Fitting by its aspect could divide by zero, so
    // the loop below would report any infinite or NaN vertex.
    auto flat = Engine::Render::Sprite::Create(Engine::Render::Texture::Solid(4, 4, 255, 255, 255),
                                               {0.f, 0.f, 0.f, 4.f});
    auto image = Image(flat, {1.f, 1.f});
    for (const auto& v : image->GetMesh()->Vertices()) {
        EXPECT_TRUE(std::isfinite(v.x));
        EXPECT_TRUE(std::isfinite(v.y));
    }
    EXPECT_TRUE(image->GetMesh()->Vertices().empty());
}

TEST_F(SpriteImageTest, DrawsItsMeshWithTheSpriteTexture) {
    auto backend = std::make_shared<Engine::Render::HeadlessBackend>(200, 200);
    Engine::Render::RenderSystem::Instance().SetBackend(backend);
    // Ties rendering to the loop, so that the single step below both updates the image and draws
    // it. The fixture's reset undoes this.
    Engine::Render::RenderSystem::Instance().AttachToLoop();
    auto cameraObject = Engine::Scene::GameObject::Create("Camera");
    cameraObject->GetTransform()->SetPosition({0.f, 0.f, -10.f});
    cameraObject->AddComponent<Engine::Render::Camera>();
    auto sprite = SquareSprite();
    auto image = Image(sprite, {1.f, 1.f});
    loop.Step();
    EXPECT_EQ(backend->Triangles(), 2);
    // The texture is passed in the drawer's property block.
    EXPECT_EQ(image->GetComponent<MeshDrawer>()->PropertyBlock().GetTexture(SpriteImageRenderer::MainTexId),
              sprite->GetTexture());
}

}  // namespace
}  // namespace Tools::VFX
