/*
 * Checks how SafeArea turns registered edge bands, the display's own safe rectangle and a
 * simulated device into the anchors of a panel. Some tests read the rectangle straight from
 * ComputeSafeArea, others step the loop and look at the panel's RectTransform, since a band
 * registered later reaches the panel on a frame. Bands, simulation, display and scene are
 * process-wide state, so the fixture resets them on both sides of a test. Rectangles are x, y,
 * width, height, with y counted from the bottom.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/UI/Layout/SafeArea.h"
#include "Engine/Device/Display.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"

namespace {

using Core::UI::AnchorPosition;
using Core::UI::SafeArea;
using Engine::Device::Display;
using Engine::Scene::GameObject;

class SafeAreaTest : public ::testing::Test {
protected:
    SafeAreaTest() {
        Engine::Scene::SceneManager::Instance().Reset();
        Display::Reset();
        // Set after the reset, so the expected fractions can divide by 1080 and 2340.
        Display::SetScreenSize(1080, 2340);
        SafeArea::ClearUnsafeAreas();
        SafeArea::SetSim(Core::UI::SimDevice::None);
    }
    ~SafeAreaTest() override {
        SafeArea::ClearUnsafeAreas();
        SafeArea::SetSim(Core::UI::SimDevice::None);
        Display::Reset();
        Engine::Scene::SceneManager::Instance().Reset();
    }

    std::shared_ptr<Engine::Scene::RectTransform> Panel(bool conformX = true) {
        auto object = GameObject::CreateUI("Panel");
        // The object is inactive while the component is added, so SetConformX is applied before
        // activation wakes it. On an active object the component acts as soon as it is added, as
        // the test of an object without a rect shows.
        object->SetActive(false);
        object->AddComponent<SafeArea>()->SetConformX(conformX);
        object->SetActive(true);
        return object->GetRectTransform();
    }

    Engine::Runtime::TestLoop loop;
};

TEST_F(SafeAreaTest, BottomBandRaisesTheMinimumAnchorOnTheNextFrame) {
    auto panel = Panel();
    EXPECT_FLOAT_EQ(panel->AnchorMin().y, 0.f);
    SafeArea::RegisterUnsafeArea("banner", AnchorPosition::BottomCenter, 150);
    loop.Step(1.f / 60.f);
    EXPECT_FLOAT_EQ(panel->AnchorMin().y, 150.f / 2340.f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().y, 1.f);
    EXPECT_FLOAT_EQ(panel->AnchorMin().x, 0.f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().x, 1.f);

    SafeArea::UnregisterUnsafeArea("banner");
    loop.Step(1.f / 60.f);
    EXPECT_FLOAT_EQ(panel->AnchorMin().y, 0.f);
}

TEST_F(SafeAreaTest, FirstRegistrationOfAnIdWins) {
    SafeArea::RegisterUnsafeArea("banner", AnchorPosition::BottomCenter, 150);
    // The repeated id is ignored: the bottom stays at 150, neither replaced by 300 nor summed to
    // 450.
    SafeArea::RegisterUnsafeArea("banner", AnchorPosition::BottomCenter, 300);
    EXPECT_FLOAT_EQ(SafeArea::ComputeSafeArea().y, 150.f);
    EXPECT_FLOAT_EQ(SafeArea::ComputeSafeArea().height, 2340.f - 150.f);
    // Removing an unknown id must leave the banner's band in place.
    SafeArea::UnregisterUnsafeArea("never registered");
    EXPECT_FLOAT_EQ(SafeArea::ComputeSafeArea().y, 150.f);
}

struct BandCase {
    AnchorPosition edge;
    Engine::Device::ScreenRect expected;
};

class SafeAreaBandTest : public SafeAreaTest, public ::testing::WithParamInterface<BandCase> {};

// A corner or the centre belongs to no single side, so its band takes nothing. The top band only
// cuts the height to 2240, whereas the bottom one also lifts y to 100.
TEST_P(SafeAreaBandTest, EachEdgeShrinksItsSideAndCornersNothing) {
    SafeArea::RegisterUnsafeArea("band", GetParam().edge, 100);
    EXPECT_EQ(SafeArea::ComputeSafeArea(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Edges, SafeAreaBandTest,
                         ::testing::Values(BandCase{AnchorPosition::TopCenter, {0, 0, 1080, 2240}},
                                           BandCase{AnchorPosition::BottomCenter, {0, 100, 1080, 2240}},
                                           BandCase{AnchorPosition::CenterLeft, {100, 0, 980, 2340}},
                                           BandCase{AnchorPosition::CenterRight, {0, 0, 980, 2340}},
                                           BandCase{AnchorPosition::BottomLeft, {0, 0, 1080, 2340}},
                                           BandCase{AnchorPosition::TopRight, {0, 0, 1080, 2340}},
                                           BandCase{AnchorPosition::Centered, {0, 0, 1080, 2340}}));

TEST_F(SafeAreaTest, DeviceNotchFollowsOnlyTheConformingAxes) {
    // The rectangle ends at 120 + 960 = 1080, the full width, so only the left anchor moves in x.
    // In y it spans 60 to 2260.
    Display::SetSafeArea(Engine::Device::ScreenRect{120.f, 60.f, 960.f, 2200.f});
    auto conforming = Panel();
    auto vertical = Panel(false);
    EXPECT_FLOAT_EQ(conforming->AnchorMin().x, 120.f / 1080.f);
    EXPECT_FLOAT_EQ(conforming->AnchorMax().x, 1080.f / 1080.f);
    EXPECT_FLOAT_EQ(vertical->AnchorMin().x, 0.f);
    EXPECT_FLOAT_EQ(vertical->AnchorMax().x, 1.f);
    EXPECT_FLOAT_EQ(vertical->AnchorMin().y, 60.f / 2340.f);
    EXPECT_FLOAT_EQ(vertical->AnchorMax().y, 2260.f / 2340.f);
}

TEST_F(SafeAreaTest, SimulatedDeviceUsesItsPortraitRectangle) {
    Display::SetScreenSize(1125, 2436);
    SafeArea::SetSim(Core::UI::SimDevice::iPhoneX);
    const auto area = SafeArea::ComputeSafeArea();
    // The area ends at 102 + 2202 = 2304, which leaves 132 of the 2436 out at the top.
    EXPECT_FLOAT_EQ(area.y, 102.f);
    EXPECT_FLOAT_EQ(area.height, 2202.f);
}

TEST_F(SafeAreaTest, APanelPlacedAfterItWokeTakesTheSafeAreaBeforeItsFirstFrame) {
    Display::SetSafeArea(Engine::Device::ScreenRect{0.f, 100.f, 1080.f, 2040.f});
    auto screen = GameObject::CreateUI("Screen");
    screen->AddComponent<Engine::UI::Canvas>();
    loop.Step(1.f / 60.f);
    // The panel wakes here without a parent, so the placement below comes after its first look at
    // the safe area.
    auto panel = Panel();
    panel->Owner().SetParent(screen, false);
    // Where the UI layers put a view they create: the middle of the screen.
    panel->SetPosition(screen->GetTransform()->Position());
    // If SetPosition left the anchored position at zero, the final checks for zero would pass
    // without proving that the frame reset it.
    ASSERT_NE(panel->AnchoredPosition().y, 0.f) << "the fixture does not move the panel";
    loop.Step(1.f / 60.f);
    EXPECT_FLOAT_EQ(panel->AnchorMin().y, 100.f / 2340.f);
    EXPECT_FLOAT_EQ(panel->AnchorMax().y, 2140.f / 2340.f);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().x, 0.f);
    EXPECT_FLOAT_EQ(panel->AnchoredPosition().y, 0.f);
}

TEST_F(SafeAreaTest, ObjectWithoutRectIsDestroyedWithAnError) {
    Engine::Log::LogCapture log;
    auto object = GameObject::Create("Plain");
    object->AddComponent<SafeArea>();
    // The error appears while the component is being added; the destruction is checked only after
    // a frame.
    EXPECT_TRUE(log.Contains("Cannot apply safe area - no RectTransform found on Plain"));
    loop.Step(1.f / 60.f);
    EXPECT_TRUE(object->IsDestroyed());
}

}  // namespace
