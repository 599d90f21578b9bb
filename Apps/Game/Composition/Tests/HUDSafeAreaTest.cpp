// The shipped HUDs on a screen with a notch and a system bar: every view they draw stays in
// the part of the screen the device leaves free.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/LevelInGame.h"
#include "Engine/Device/Display.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Game/Core/CoreHUD.h"
#include "Game/Interface/GameFlow/IGameStateGateway.h"
#include "Game/Interface/Progression/IProgressionManager.h"
#include "Game/Lives/LivesManager.h"
#include "Game/Meta/MetaHUD.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Engine::Device::Display;
using Engine::Device::ScreenRect;

// The drawn views of `root` that reach out of `safe` (screen pixels), by name.
std::string OutOf(const Engine::Scene::GameObject& root, ScreenRect safe) {
    // Half a pixel of tolerance, so rounding in the conversion to the screen does not report a
    // view that sits right on the edge.
    constexpr float Slack = 0.5f;
    std::string out;
    for (auto& graphic : root.GetComponentsInChildren<Engine::UI::Graphic>(false)) {
        // Views without a rect or a canvas cannot be measured, and those with no alpha are not
        // seen, so neither can be out of the area.
        auto rect = graphic->GetGameObject()->GetRectTransform();
        auto canvas = graphic->GetGameObject()->GetComponentInParent<Engine::UI::Canvas>();
        if (!rect || !canvas || graphic->Alpha() <= 0.f) continue;
        for (auto corner : rect->WorldCorners()) {
            // The corners are in the canvas's world space and the safe area is in screen pixels,
            // so they are converted before they are compared.
            const auto at = canvas->CanvasWorldToScreen(corner);
            // With the area starting at y 40, a corner at 39.6 passes and one at 39.4 is out. The
            // first such corner is enough, so a view is named once however many corners reach out.
            if (at.x < safe.x - Slack || at.y < safe.y - Slack || at.x > safe.x + safe.width + Slack ||
                at.y > safe.y + safe.height + Slack) {
                out += graphic->GetGameObject()->Name() + " ";
                break;
            }
        }
    }
    return out;
}

// The safe area is set on the static display, not on the game, so it outlasts a test. The reset
// sits in the tear-down because that also runs when an assertion ends the test early.
class HUDSafeAreaTest : public ::testing::Test {
protected:
    void TearDown() override { Display::SetSafeArea(std::nullopt); }
};

TEST_F(HUDSafeAreaTest, BothHUDsKeepTheirViewsOutOfTheNotchAndTheSystemBar) {
    ComposedGame play("hud-safe-area");
    ASSERT_TRUE(play.loop.StepUntil([&] {
        auto level = Apps::Game::Composition::Testing::Level(*play.game);
        return play.game->Started() && level && level->IsStarted();
    }));
    // A notch of 90 pixels over the top and a bar of 40 under the bottom.
    const auto width = static_cast<float>(Display::ScreenWidth());
    const auto height = static_cast<float>(Display::ScreenHeight());
    // y counts up from the bottom: on a screen 1920 high the area runs from 40 to 1830, which
    // leaves 40 below and 90 above.
    const ScreenRect safe{0.f, 40.f, width, height - 130.f};
    Display::SetSafeArea(safe);
    // Gives the HUD frames to lay itself out in the new area before it is measured.
    play.loop.StepFrames(2);
    auto level = Apps::Game::Composition::Testing::LevelHUD(*play.game);
    ASSERT_NE(level, nullptr);
    // An empty string means that no view reaches out; otherwise the failure prints the names of
    // those that do.
    EXPECT_EQ(OutOf(*level->GetGameObject(), safe), "") << "out of the safe area on the level HUD";

    // The safe area stays set through the change of state, so the home HUD comes up with it
    // already in force.
    auto progression = play.Get<::Game::Interface::Progression::IProgressionManager>();
    progression->LevelWin(true);
    play.Get<::Game::Lives::LivesManager>()->RecoverLives();
    play.Get<::Game::Interface::GameFlow::IGameStateGateway>()->EnterMeta();
    ASSERT_TRUE(play.loop.StepUntil(
        [&] { return play.game->StateName() == "MetaState" && !play.game->InTransition(); }));
    play.loop.StepFrames(2);
    // Only a home HUD active in the hierarchy is taken, since the measuring is about views that
    // are drawn.
    std::shared_ptr<::Game::Meta::MetaHUD> home;
    for (auto& hud : Engine::Scene::SceneManager::Instance().FindObjectsOfType<::Game::Meta::MetaHUD>())
        if (hud->GetGameObject()->ActiveInHierarchy()) home = hud;
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(OutOf(*home->GetGameObject(), safe), "") << "out of the safe area on the home HUD";
}

}  // namespace
