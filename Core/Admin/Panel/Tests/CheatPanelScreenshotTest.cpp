#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Panel/Tests/CheatPanelTesting.h"
#include "Engine/Host/EngineHost.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/DrawList.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"

namespace {

using namespace CheatPanelTesting;
using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;

class CheatPanelScreenshotTest : public ::testing::Test, public PanelFixture {
protected:
    CheatPanelScreenshotTest() { Install(container); }
};

// At 540 x 960 (half the reference size) the panel spans x 24..516 and y 60..900 from the
// top; its title band ends at y 140, where the rows begin 16 px in: the list's header band
// (y 156..204), the button (212..260), the checkbox with its box at the right (272..320).
TEST_F(CheatPanelScreenshotTest, ThePanelDrawsItsBandAndAListsRowsWhereTheLayoutPutsThem) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    // A plain full-screen panel stands for the state's screen.
    auto screen = Engine::Testing::FillScreen("Screen", canvas->GetGameObject(), "#3D8BFF");

    int presses = 0;
    auto press = std::make_shared<Core::Admin::Button>("Press", [&presses] {
        ++presses;
        return Core::Admin::CheatAction::None;
    });
    auto flag = std::make_shared<Core::Admin::Checkbox>("Flag", true, [](bool on) { return on; });
    Bind(std::make_shared<Provider>(0, [=] {
        return std::vector<Core::Admin::CheatList>{Core::Admin::CheatList("Rig", {press, flag})};
    }));
    panel->Open();
    auto model = panel->Current();
    ASSERT_TRUE(FinishOn(*host, model->ShowCompletion()));
    for (int i = 0; i < 5; ++i) host->Step();
    Frame shot = Engine::Testing::Capture(*host, "cheat-panel.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The veil (#10113A at 80 %) over the screen's blue.
    EXPECT_TRUE(Near(shot.At(10, 500), Rgba8{25, 41, 97, 255})) << "the veil";
    EXPECT_TRUE(Near(shot.At(40, 100), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(30, 500), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    EXPECT_TRUE(Near(shot.At(480, 180), Rgba8::FromHex("#5A4FCF"))) << "the list's header band";
    EXPECT_TRUE(Near(shot.At(480, 236), Rgba8::FromHex("#3D8BFF"))) << "the button";
    EXPECT_TRUE(Near(shot.At(480, 262), Rgba8::FromHex("#2E6BC4"))) << "the button's bottom edge";
    EXPECT_TRUE(Near(shot.At(456, 296), Rgba8::FromHex("#E9ECF5"))) << "the checkbox";
    EXPECT_TRUE(Near(shot.At(476, 296), Rgba8::FromHex("#3DC25B"))) << "its check";
    EXPECT_TRUE(Near(shot.At(30, 296), Rgba8::FromHex("#FFFFFF"), 20)) << "rows keep the padding";

    // A real tap where the button is drawn runs it (input comes from the bottom left).
    auto& input = Engine::Input::Input::Instance();
    input.Enqueue(Engine::Input::InputEvent::MousePress(480.f, 960.f - 236.f));
    host->Step();
    input.Enqueue(Engine::Input::InputEvent::MouseRelease(480.f, 960.f - 236.f));
    host->Step();
    EXPECT_EQ(presses, 1);

    panel->Close();
    EXPECT_TRUE(FinishOn(*host, model->HideCompletion()));
}

}  // namespace
