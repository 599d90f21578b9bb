/*
 * Shows the player window on a hidden host and checks single pixels of the captured frame against
 * expected colours. The fixture supplies the canvas, the window manager and the item grant, while
 * the host steps the frames and writes the picture. The backdrop and the grant come before the
 * show, and the capture comes after the show has completed.
 */
#include <memory>

#include <gtest/gtest.h>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Game/Player/UI/Tests/PlayerWindowTesting.h"

namespace Game::Player::UI {
namespace {

using namespace Game::Player::UI::Testing;
using Engine::Render::Rgba8;
using Engine::Testing::Near;

TEST_F(PlayerWindowTest, ThePlayerWindowDrawsItsTabsTheOwnedAvatarsWithTheSelectedOneMarkedAndSave) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    Engine::Testing::FillScreen("Backdrop", canvas->GetGameObject(), "#3D8BFF");
    Grant(Owl);
    // Open is not used here because it waits with the fixture's own Finish; this show has to
    // complete on the frames of the host that takes the picture.
    model = std::make_shared<PlayerWindowModel>();
    windows->ShowInstant(model);
    ASSERT_TRUE(FinishOn(*host, model->ShowCompletion()));
    for (int i = 0; i < 5; ++i) host->Step();
    Engine::Testing::Frame shot = Engine::Testing::Capture(*host, "player-window.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    EXPECT_TRUE(Near(shot.At(100, 150), Rgba8::FromHex("#5A4FCF"))) << "the title band";
    EXPECT_TRUE(Near(shot.At(115, 320), Rgba8::FromHex("#5A4FCF"))) << "the active avatar tab";
    EXPECT_TRUE(Near(shot.At(305, 320), Rgba8::FromHex("#B8BCCF"))) << "the inactive frame tab";
    EXPECT_TRUE(Near(shot.At(160, 570), Rgba8::FromHex("#3DC25B"))) << "the selected avatar's mark";
    // Fox is the initial avatar, so only its cell carries the mark; Owl is owned but not selected.
    EXPECT_FALSE(Near(shot.At(255, 570), Rgba8::FromHex("#3DC25B"))) << "no mark on the other avatar";
    EXPECT_TRUE(Near(shot.At(200, 795), Rgba8::FromHex("#B8BCCF"))) << "save, disabled";
}

}  // namespace
}  // namespace Game::Player::UI
