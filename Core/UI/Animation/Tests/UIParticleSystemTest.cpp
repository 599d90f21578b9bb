/*
 * Covers the canvas particle component from both ends: the live path, where it takes over a
 * particle system, steps it and fills a draw list, and the static geometry helpers, which are
 * called directly with chosen numbers. The fixture makes a still burst of three particles at a
 * known place, so vertex counts and positions can be worked out by hand. Scene state is reset
 * around each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Core/UI/Animation/UIParticleSystem.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/ParticleSystem.h"
#include "Engine/Render/Texture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Transform.h"

namespace {

using Core::UI::UIParticleSystem;
using Engine::Render::ParticleSystem;
using Engine::Scene::GameObject;
using Engine::Scene::Vec3;

class UIParticleSystemTest : public ::testing::Test {
protected:
    UIParticleSystemTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~UIParticleSystemTest() override { Engine::Scene::SceneManager::Instance().Reset(); }

    // A sparkle at (100, 50) with a burst of three and no motion.
    std::shared_ptr<UIParticleSystem> Sparkle(int maxParticles = 200) {
        auto object = GameObject::CreateUI("Sparkle");
        object->GetTransform()->SetLocalPosition({100.f, 50.f, 0.f});
        system = object->AddComponent<ParticleSystem>();
        // The settings are filled in before the UI component is added, because that component caps
        // the particle limit when it wakes.
        auto& settings = system->GetSettings();
        settings.maxParticles = maxParticles;
        settings.burst = 3;
        settings.rate = 0.f;
        settings.speedMin = settings.speedMax = 0.f;
        settings.lifetime = 1.f;
        settings.startSize = settings.endSize = 20.f;
        return object->AddComponent<UIParticleSystem>();
    }

    Engine::Runtime::TestLoop loop;
    std::shared_ptr<ParticleSystem> system;
};

TEST_F(UIParticleSystemTest, CapsTheParticleCountAndTakesOverTheSimulation) {
    auto ui = Sparkle(20000);
    EXPECT_EQ(system->GetSettings().maxParticles, UIParticleSystem::MaxParticles);
    EXPECT_FALSE(system->Enabled());
    system->Play();
    // With a lifetime of 1 s the burst is still alive after 0.5 s and gone after 0.5 + 0.6 = 1.1
    // s.
    loop.Step(0.5f);
    EXPECT_EQ(system->ParticleCount(), 3u);
    loop.Step(0.6f);
    EXPECT_EQ(system->ParticleCount(), 0u) << "the component advanced the disabled system";
}

TEST_F(UIParticleSystemTest, WithoutAParticleSystemItDisablesItself) {
    auto ui = GameObject::CreateUI("Empty")->AddComponent<UIParticleSystem>();
    EXPECT_FALSE(ui->Enabled());
    Engine::Render::DrawList list;
    // Drawing without a particle system must return early and leave the list as it was.
    ui->Populate(list, 1.f, 1.f);
    EXPECT_TRUE(list.Vertices().empty());
}

TEST_F(UIParticleSystemTest, DrawsOneAxisAlignedSquarePerParticleInLocalSpace) {
    auto ui = Sparkle();
    ui->SetUse3dRotation(true);
    system->Play();
    Engine::Render::DrawList list;
    ui->Populate(list, 1.f, 1.f);
    // Three particles with four corners each make 12 vertices.
    ASSERT_EQ(list.Vertices().size(), 12u);
    // The particles sit at the object's own position, which is the origin in local space, so a
    // size of 20 spans -10 to 10. Vertices 0 and 2 are opposite corners.
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.x, -10.f);
    EXPECT_FLOAT_EQ(list.Vertices()[0].position.y, -10.f);
    EXPECT_FLOAT_EQ(list.Vertices()[2].position.x, 10.f);
    EXPECT_FLOAT_EQ(list.Vertices()[2].position.y, 10.f);
}

TEST_F(UIParticleSystemTest, AStretchedParticleTrailsBehindItsDirection) {
    const auto corners = UIParticleSystem::Corners({0.f, 0.f}, 10.f, std::atan2(1.f, 0.f), true, 2.f);
    // Heading up: the trailing edge (length 2 x 2 x 10 - 10 = 30) lies below.
    EXPECT_NEAR(corners[0].y, -30.f, 1e-4f);
    // Only the trailing side is stretched; the leading edge stays half a size, 10, ahead of the
    // centre.
    EXPECT_NEAR(corners[2].y, 10.f, 1e-4f);
}

TEST_F(UIParticleSystemTest, TextureSheetFramesFollowTheLife) {
    UIParticleSystem::TextureSheetAnimation sheet;
    sheet.enabled = true;
    sheet.tilesX = 4;
    sheet.tilesY = 2;
    sheet.curve = Engine::Animation::AnimationCurve::Linear(0.f, 0.f, 1.f, 1.f);
    // With 0.4 of the life left, 0.6 has passed, and 0.6 x 8 frames = 4.8 gives frame 4. On four
    // columns that is column 0 of row 1, so x runs from 0 to 0.25 and y from 0.5 to 1.
    const auto rect = UIParticleSystem::FrameRect(sheet, 0.4f, 1.f);
    EXPECT_FLOAT_EQ(rect.x, 0.f);
    EXPECT_FLOAT_EQ(rect.z, 0.25f);
    EXPECT_FLOAT_EQ(rect.y, 0.5f);
    EXPECT_FLOAT_EQ(rect.w, 1.f);

    sheet.mode = UIParticleSystem::SheetMode::SingleRow;
    sheet.rowIndex = 1;
    // In single-row mode 0.6 x 4 columns = 2.4 gives column 2, and row 1 adds 4, so frame 6 starts
    // at (0.5, 0.5).
    const auto row = UIParticleSystem::FrameRect(sheet, 0.4f, 1.f);
    EXPECT_FLOAT_EQ(row.x, 0.5f);
    EXPECT_FLOAT_EQ(row.y, 0.5f);
    // A particle without a lifetime: no division by zero, the last frame of its cycle.
    const auto ended = UIParticleSystem::FrameRect(sheet, 0.f, 0.f);
    EXPECT_TRUE(std::isfinite(ended.x));
}

TEST_F(UIParticleSystemTest, ANewTextureReinitializesAtTheNextStep) {
    auto ui = Sparkle();
    EXPECT_EQ(ui->MainTexture(), nullptr);
    auto texture =
        std::make_shared<Engine::Render::Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    ui->SetParticlesTexture(texture);
    // Assigning the texture only records it; the component compares it with the one in use during
    // its frame and then sets itself up again.
    loop.Step();
    EXPECT_EQ(ui->MainTexture(), texture);
    EXPECT_TRUE(ui->Enabled());
}

}  // namespace
