/*
 * Checks that the antialiasing mode moves the global multisampling level, the camera's MSAA flag
 * and the component's own enabled state together. The component tests wake a camera object with
 * its mode already set, then switch modes or destroy objects and read those states back. The last
 * test runs the FXAA filter directly on a pixel buffer. The shader registry outlives a test, so
 * the fixture restores it.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Tools/VFX/Antialiasing.h"
#include "Tools/VFX/FxaaPass.h"
#include "Tools/VFX/QualitySettings.h"
#include "Tools/VFX/Shader.h"
#include "Tools/VFX/Tests/VfxFixture.h"

namespace Tools::VFX {
namespace {

using Algorithm = Antialiasing::Algorithm;

class AntialiasingTest : public Testing::VfxFixture {
protected:
    // One test removes this shader; restoring it here works even when an assertion ends that test
    // early.
    ~AntialiasingTest() override { Shader::Add(std::make_shared<Shader>(FxaaPass::ShaderName)); }

    // The mode is set while the object is inactive, so waking already applies it. A second call
    // makes `camera` point to the newer camera.
    std::shared_ptr<Antialiasing> OnCamera(Algorithm mode) {
        auto object = Engine::Scene::GameObject::Create("Camera");
        object->SetActive(false);
        camera = object->AddComponent<Engine::Render::Camera>();
        auto antialiasing = object->AddComponent<Antialiasing>();
        antialiasing->SetMode(mode);
        object->SetActive(true);
        return antialiasing;
    }
    std::shared_ptr<Engine::Render::Camera> camera;
};

TEST_F(AntialiasingTest, LeavingMultisamplingTurnsItOff) {
    auto antialiasing = OnCamera(Algorithm::MSAAx4);
    EXPECT_EQ(QualitySettings::AntiAliasing(), 4);
    EXPECT_TRUE(camera->AllowMsaa());
    EXPECT_FALSE(antialiasing->Enabled());
    antialiasing->SetMode(Algorithm::None);
    EXPECT_EQ(QualitySettings::AntiAliasing(), 0);
    EXPECT_FALSE(camera->AllowMsaa());
}

TEST_F(AntialiasingTest, FxaaRunsItsPassOnlyWhileItsMaterialExists) {
    auto antialiasing = OnCamera(Algorithm::FXAA);
    EXPECT_TRUE(antialiasing->Enabled());
    EXPECT_TRUE(antialiasing->FxaaMaterial());
    EXPECT_TRUE(antialiasing->PassInstalled());
    // Held here so that its destruction can still be observed after the component has let go of
    // it.
    auto material = antialiasing->FxaaMaterial();
    antialiasing->SetMode(Algorithm::MSAAx2);
    EXPECT_TRUE(material->IsDestroyed());
    EXPECT_FALSE(antialiasing->Enabled());
    EXPECT_FALSE(antialiasing->PassInstalled());
    EXPECT_EQ(QualitySettings::AntiAliasing(), 2);
}

TEST_F(AntialiasingTest, FxaaWithoutItsShaderDisablesTheComponent) {
    Shader::Remove(FxaaPass::ShaderName);
    auto antialiasing = OnCamera(Algorithm::FXAA);
    EXPECT_FALSE(antialiasing->Enabled());
    EXPECT_FALSE(antialiasing->FxaaMaterial());
    EXPECT_FALSE(antialiasing->PassInstalled());
}

// The first component set 4, but the level is 8 by the time it dies, so it must leave it alone;
// the second finds its own 8 and resets it to 0.
TEST_F(AntialiasingTest, DestroyingAComponentResetsOnlyTheLevelItSet) {
    auto first = OnCamera(Algorithm::MSAAx4);
    auto second = OnCamera(Algorithm::MSAAx8);
    EXPECT_EQ(QualitySettings::AntiAliasing(), 8);
    Engine::Scene::Destroy(first->GetGameObject());
    loop.Step();
    EXPECT_EQ(QualitySettings::AntiAliasing(), 8);
    Engine::Scene::Destroy(second->GetGameObject());
    loop.Step();
    EXPECT_EQ(QualitySettings::AntiAliasing(), 0);
}

TEST(FxaaPassTest, SoftensAHardEdgeAndLeavesFlatAreas) {
    const int width = 8, height = 8;
    std::vector<std::uint8_t> image(width * height * 4, 255);
    // Black on the left half, white on the right.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width / 2; ++x)
            for (int k = 0; k < 3; ++k) image[(y * width + x) * 4 + k] = 0;
    std::vector<std::uint8_t> out;
    FxaaPass::Apply(image, out, width, height);
    ASSERT_EQ(out.size(), image.size());
    auto red = [&](int x, int y) { return out[(y * width + x) * 4]; };
    // The edge lies between columns 3 and 4, so columns 0 and 7 are out of its reach and keep
    // their exact values.
    EXPECT_EQ(red(0, 4), 0);
    EXPECT_EQ(red(7, 4), 255);
    EXPECT_GT(red(3, 4), 0);
    EXPECT_LT(red(4, 4), 255);
    EXPECT_EQ(out[(4 * width + 4) * 4 + 3], 255);
}

}  // namespace
}  // namespace Tools::VFX
