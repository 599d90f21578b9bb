/*
 * Exercises the path from a sprite asset's mesh data to what a renderer draws: the asset validates
 * the data, builds one shared mesh, and picks the source material, a batched variant or a
 * per-instance variant. Renderers take a mesh reference and a material when they wake and give
 * both back when destroyed, so many tests destroy an object, step the loop and then read the
 * counts. Batched variants are counted across all assets, per-instance ones on their asset.
 */
#include <cmath>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Engine/Scene/Transform.h"
#include "Tools/VFX/CustomSpriteInfo.h"
#include "Tools/VFX/CustomSpriteRenderer.h"
#include "Tools/VFX/Material.h"
#include "Tools/VFX/MaterialInstances.h"
#include "Tools/VFX/Tests/VfxFixture.h"

namespace Tools::VFX {
namespace {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::Scene::Vec4;

// Builds small assets and waking renderers around one source material, which each test owns
// afresh, so variants made from it are not shared between tests.
class CustomSpriteTest : public Testing::VfxFixture {
protected:
    // A triangle over the sprite, with `extra` vertices on its hypotenuse.
    static std::shared_ptr<CustomSpriteInfo> Triangle(int extra = 0, std::vector<TexCoords> uv = {},
                                                      std::vector<int> indices = {0, 1, 2}) {
        std::vector<Vec3> vertices{{0.f, 0.f, 0.f}, {1.f, 0.f, 0.f}, {0.f, 1.f, 0.f}};
        // The extra vertices are used by no index; they only raise the vertex count, to push a
        // mesh over the batching limit without changing its shape.
        for (int i = 0; i < extra; ++i) vertices.push_back({0.5f, 0.5f, 0.f});
        auto info = std::make_shared<CustomSpriteInfo>("Spark");
        info->Set(SquareSprite(), 128, vertices, std::vector<Vec4>(vertices.size(), Vec4{1.f, 0.f, 0.f, 0.f}),
                  std::move(uv), std::move(indices));
        return info;
    }
    // Everything is set before activation, because an awake renderer outside edit mode ignores a
    // change such as the random offset.
    std::shared_ptr<CustomSpriteRenderer> Renderer(const std::shared_ptr<CustomSpriteInfo>& info,
                                                   std::shared_ptr<Material> material, bool random,
                                                   SpriteMaskInteraction mask = SpriteMaskInteraction::None) {
        auto renderer = Make<CustomSpriteRenderer>();
        renderer->SetSpriteInfo(info);
        renderer->SetMaterial(std::move(material));
        renderer->SetUseRandomOffset(random);
        renderer->SetMaskInteraction(mask);
        renderer->GetGameObject()->SetActive(true);
        return renderer;
    }
    std::shared_ptr<Material> source = std::make_shared<Material>("Glow");
};

// One row of mesh data and the verdict expected for it; `name` becomes the suffix of the test's
// name.
struct ValidityCase {
    const char* name;
    int vertices;
    std::vector<int> indices;
    bool atOrigin;
    std::vector<TexCoords> uv;
    bool valid;
};

class CustomSpriteValidityTest : public CustomSpriteTest,
                                 public ::testing::WithParamInterface<ValidityCase> {};

TEST_P(CustomSpriteValidityTest, ChecksItsMeshData) {
    const auto& c = GetParam();
    std::vector<Vec3> vertices;
    // Three vertices land on (0,0), (1,0) and (0,1), a real triangle; `atOrigin` collapses them
    // all to one point instead.
    for (int i = 0; i < c.vertices; ++i)
        vertices.push_back(c.atOrigin ? Vec3{}
                                      : Vec3{static_cast<float>(i % 2), static_cast<float>(i / 2), 0.f});
    CustomSpriteInfo info;
    info.Set(SquareSprite(), 64, vertices, std::vector<Vec4>(vertices.size()), c.uv, c.indices);
    EXPECT_EQ(info.IsValid(), c.valid);
}

// Each invalid row breaks one rule: indices in whole triangles, some vertex away from the origin,
// at least three vertices, and as many coordinates in a set as vertices. The arrays of a set are
// summed, so two Vec2 and one Vec3 satisfy three vertices, while two Vec2 alone do not.
INSTANTIATE_TEST_SUITE_P(
    Cases, CustomSpriteValidityTest,
    ::testing::Values(ValidityCase{"Triangle", 3, {0, 1, 2}, false, {}, true},
                      ValidityCase{"FourIndices", 3, {0, 1, 2, 0}, false, {}, false},
                      ValidityCase{"AllAtOrigin", 3, {0, 1, 2}, true, {}, false},
                      ValidityCase{"TwoVertices", 2, {0, 1, 1}, false, {}, false},
                      ValidityCase{
                          "SplitSetAddsUp", 3, {0, 1, 2}, false, {TexCoords{{{}, {}}, {{}}, {}}}, true},
                      ValidityCase{"SetShort", 3, {0, 1, 2}, false, {TexCoords{{{}, {}}, {}, {}}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both limits fit a budget of 900 values: 225 vertices at 4 each with the random vector, 300 at 3
// each without it. Each limit itself still batches and one vertex more does not.
TEST(CustomSpriteBatchingTest, CountsTheRandomOffsetAttributeAgainstTheLimits) {
    EXPECT_TRUE(CustomSpriteInfo::IsSupportDynamicBatching(225, true));
    EXPECT_FALSE(CustomSpriteInfo::IsSupportDynamicBatching(226, true));
    EXPECT_TRUE(CustomSpriteInfo::IsSupportDynamicBatching(300, false));
    EXPECT_FALSE(CustomSpriteInfo::IsSupportDynamicBatching(301, false));
}

TEST_F(CustomSpriteTest, FillsTheMeshOverTheSpriteTextureAndSkipsASetOfNoWidth) {
    // One set split over two arrays passes validity but fits no channel.
    auto info =
        Triangle(0, {TexCoords{{{}, {}}, {{}}, {}}, TexCoords{{}, {}, {{}, {}, Vec4{1.f, 2.f, 3.f, 4.f}}}});
    std::shared_ptr<Material> material;
    auto mesh = info->GetMesh(false, SpriteMaskInteraction::None, source, material);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->Name(), "Spark_mesh");
    const auto& uv = mesh->UVs(0);
    ASSERT_EQ(uv.dimension, 3);
    // The whole texture is the sprite: the mesh's corners are the texture's.
    EXPECT_FLOAT_EQ(uv.values[1].x, 1.f);
    EXPECT_FLOAT_EQ(uv.values[1].y, 0.f);
    EXPECT_FLOAT_EQ(uv.values[2].x, 0.f);
    EXPECT_FLOAT_EQ(uv.values[2].y, 1.f);
    // The 128 given to the asset in `Triangle` travels in z of the first channel.
    EXPECT_FLOAT_EQ(uv.values[0].z, 128.f);
    EXPECT_EQ(mesh->UVs(1).dimension, 4);
    EXPECT_EQ(mesh->UVs(2).dimension, 4);
    // The w of 4 comes from the second set, so the skipped first set leaves no empty channel: the
    // next usable set moves up into channel 2.
    EXPECT_EQ(mesh->UVs(2).values[2].w, 4.f);
    EXPECT_EQ(mesh->UVs(3).dimension, 0);
    // The release repeats the source, flag and mask of the request. It returns the only reference,
    // so the mesh is destroyed and the asset forgets it; the local handle keeps the object
    // readable for the check.
    info->ReleaseMesh(mesh, material, source, false, SpriteMaskInteraction::None);
    EXPECT_TRUE(mesh->IsDestroyed());
    EXPECT_EQ(info->SharedMesh(), nullptr);
}

// No variant is made here, so nothing is counted as a batched set, and the stencil reference is
// read from the source material.
TEST_F(CustomSpriteTest, WithoutMaskOrRandomOffsetItDrawsWithTheSourceMaterialItself) {
    auto renderer = Renderer(Triangle(), source, false);
    EXPECT_EQ(renderer->MeshMaterial(), source);
    EXPECT_EQ(renderer->GetComponent<MeshDrawer>()->SharedMaterial(), source);
    EXPECT_EQ(CustomSpriteInfo::BatchedSets(), 0u);
    EXPECT_EQ(source->GetInt(CustomSpriteInfo::StencilRefId), 1);
}

// Both renderers ask with the same source, random flag and mask, so they get one variant. With
// three vertices the mesh is under the batching limit, which is why instancing stays off.
TEST_F(CustomSpriteTest, RenderersShareAVariantThatDiesWithItsLastUser) {
    auto info = Triangle();
    auto first = Renderer(info, source, true, SpriteMaskInteraction::VisibleInsideMask);
    auto second = Renderer(info, source, true, SpriteMaskInteraction::VisibleInsideMask);
    auto variant = first->MeshMaterial();
    ASSERT_TRUE(variant);
    EXPECT_NE(variant, source);
    EXPECT_EQ(second->MeshMaterial(), variant);
    EXPECT_EQ(variant->Name(), "Glow (Batched, Randomized, VisibleInsideMask)");
    EXPECT_TRUE(variant->IsKeywordEnabled(MaterialInstances::RandomKeyword));
    EXPECT_EQ(variant->GetInt(MaterialInstances::StencilCompId), 4);
    EXPECT_FALSE(variant->EnableInstancing());
    // Batched: each renderer carries its random vector in its own copy of the mesh.
    EXPECT_NE(first->ShownMesh(), info->SharedMesh());
    EXPECT_EQ(first->ShownMesh()->UVs(2).values[0], first->Random());
    EXPECT_NE(first->Random(), second->Random());
    EXPECT_EQ(CustomSpriteInfo::BatchedSets(), 1u);

    // Destruction is complete only after the loop has stepped. One user remains, so the variant
    // lives and the mesh count falls from 2 to 1.
    Engine::Scene::Destroy(first->GetGameObject());
    loop.Step();
    EXPECT_FALSE(variant->IsDestroyed());
    EXPECT_EQ(info->MeshReferences(), 1);

    // Fetched before the last renderer goes, since the asset drops its shared mesh together with
    // the last reference.
    auto mesh = info->SharedMesh();
    Engine::Scene::Destroy(second->GetGameObject());
    loop.Step();
    EXPECT_TRUE(variant->IsDestroyed());
    EXPECT_TRUE(mesh->IsDestroyed());
    EXPECT_EQ(CustomSpriteInfo::BatchedSets(), 0u);
}

// Only weak handles leave the inner block, so from there on the scene's objects alone keep the
// asset alive. A strong reference kept by the table of batched variants would show up here as an
// asset that never expires.
TEST_F(CustomSpriteTest, AnAssetHeldOnlyByItsRenderersGoesWithTheLastOfThem) {
    std::weak_ptr<CustomSpriteInfo> asset;
    std::weak_ptr<Material> variant;
    std::vector<std::weak_ptr<Engine::Scene::GameObject>> objects;
    {
        auto info = Triangle();
        asset = info;
        for (int i = 0; i < 2; ++i) {
            auto renderer = Renderer(info, source, true);
            variant = renderer->MeshMaterial();
            objects.push_back(renderer->GetGameObject());
        }
    }
    ASSERT_FALSE(asset.expired());
    for (auto& object : objects) Engine::Scene::Destroy(object.lock());
    loop.Step();
    EXPECT_TRUE(asset.expired());
    EXPECT_TRUE(variant.expired());
    EXPECT_EQ(CustomSpriteInfo::BatchedSets(), 0u);
}

TEST_F(CustomSpriteTest, ALargeMeshTakesAPerInstanceVariantWithTheSpriteTexture) {
    // 3 + 230 = 233 vertices, over the limit of 225 that holds with a random offset.
    auto info = Triangle(230);
    auto renderer = Renderer(info, source, true, SpriteMaskInteraction::VisibleOutsideMask);
    auto variant = renderer->MeshMaterial();
    ASSERT_TRUE(variant);
    EXPECT_TRUE(variant->EnableInstancing());
    // A per-instance variant carries the sprite's texture itself, which ties it to this asset;
    // hence the count on `info` and none among the batched sets.
    EXPECT_EQ(variant->MainTexture(), info->Texture());
    EXPECT_EQ(variant->GetInt(MaterialInstances::StencilCompId), 5);
    EXPECT_EQ(info->InstancedSets(), 1u);
    EXPECT_EQ(CustomSpriteInfo::BatchedSets(), 0u);
    // Per instance: the shared mesh, and the random vector in the block.
    EXPECT_EQ(renderer->ShownMesh(), info->SharedMesh());
    EXPECT_EQ(renderer->GetComponent<MeshDrawer>()->PropertyBlock().GetVector(CustomSpriteRenderer::RandomId),
              renderer->Random());
    Engine::Scene::Destroy(renderer->GetGameObject());
    loop.Step();
    EXPECT_EQ(info->InstancedSets(), 0u);
}

// A variant is copied from a source, so with none there is nothing to carry the random offset and
// the renderer falls back to the shared mesh. It still holds a reference, which its destruction
// must return.
TEST_F(CustomSpriteTest, RandomOffsetWithoutSourceMaterialDrawsTheSharedMeshWithNoVariant) {
    auto info = Triangle();
    auto renderer = Renderer(info, nullptr, true);
    EXPECT_EQ(renderer->MeshMaterial(), nullptr);
    EXPECT_EQ(renderer->ShownMesh(), info->SharedMesh());
    EXPECT_EQ(CustomSpriteInfo::BatchedSets(), 0u);
    Engine::Scene::Destroy(renderer->GetGameObject());
    loop.Step();
    EXPECT_EQ(info->SharedMesh(), nullptr);
}

TEST_F(CustomSpriteTest, InvalidDataShowsNoMeshAndLogs) {
    Engine::Log::LogCapture log;
    auto info = Triangle(0, {}, {0, 1, 2, 0});
    auto renderer = Renderer(info, source, false);
    EXPECT_EQ(renderer->ShownMesh(), nullptr);
    EXPECT_EQ(log.Count("[CustomSpriteInfo] - invalid mesh data"), 1);
    // The failed request counts as a reference too, so taking and releasing stay paired whether or
    // not a mesh was built.
    EXPECT_EQ(info->MeshReferences(), 1);
}

TEST_F(CustomSpriteTest, ResendsThePropertyBlockOnlyForARealRotationOrScaleChange) {
    auto renderer = Renderer(Triangle(), source, false);
    auto drawer = renderer->GetComponent<MeshDrawer>();
    auto transform = renderer->GetTransform();
    loop.Step();
    // Taken after a first step, so that the writes made on waking are not counted as changes.
    const int sent = drawer->PropertyBlockWrites();

    // A turn of 0.01 degrees stays within the tolerance and sends nothing; the 30 degrees below
    // exceed it and cost exactly one write, as does the new scale.
    transform->SetRotation(Quaternion::Euler(0.f, 0.f, 0.01f));
    loop.Step();
    EXPECT_EQ(drawer->PropertyBlockWrites(), sent);

    transform->SetRotation(Quaternion::Euler(0.f, 0.f, 30.f));
    loop.Step();
    EXPECT_EQ(drawer->PropertyBlockWrites(), sent + 1);
    transform->SetLocalScale({2.f, 2.f, 1.f});
    loop.Step();
    EXPECT_EQ(drawer->PropertyBlockWrites(), sent + 2);
    const auto matrix = drawer->PropertyBlock().GetMatrix(CustomSpriteRenderer::OffsetTransform);
    // The translation is left empty: the matrix holds only rotation and scale.
    EXPECT_EQ(matrix, Engine::Scene::Matrix4x4::TRS({}, transform->Rotation(), transform->LossyScale()));
}

TEST_F(CustomSpriteTest, SettingsChangeOnlyInEditMode) {
    auto info = Triangle();
    auto renderer = Renderer(info, source, false);
    renderer->SetUseRandomOffset(true);
    EXPECT_FALSE(renderer->UseRandomOffset());

    EditMode::Set(true);
    renderer->SetUseRandomOffset(true);
    EXPECT_TRUE(renderer->UseRandomOffset());
    EXPECT_NE(renderer->MeshMaterial(), source);
    // Switching from the source to a variant takes the mesh anew; a count still at 1 shows that
    // the earlier reference was returned.
    EXPECT_EQ(info->MeshReferences(), 1);
}

}  // namespace
}  // namespace Tools::VFX
