// The season pass's info window and its offer window with both tiers' rows, drawn by the
// composed game under staging in a hidden window and read back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "Apps/Game/Composition/Tests/ComposedGame.h"
#include "Apps/Game/Composition/Tests/DevServerRun.h"
#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Game/Battlepass/BattlepassGlobalModel.h"
#include "Game/Battlepass/BattlepassOffer.h"
#include "Game/Battlepass/UI/BattlepassInfoWindow.h"
#include "Game/Battlepass/UI/BattlepassMainScreen.h"
#include "Game/Battlepass/UI/BattlepassOfferViews.h"

namespace {

using Apps::Game::Composition::Testing::ComposedGame;
using Apps::Game::Composition::Testing::OpenWindow;
using namespace ::Game::Battlepass;

struct Spot {
    int x = 0;
    int y = 0;
};

// The first place, row by row from `top`, holding a patch of that colour.
std::optional<Spot> Find(const Engine::Testing::Frame& shot, const char* hex, int top = 0) {
    const auto colour = Engine::Render::Rgba8::FromHex(hex);
    for (int y = std::max(0, top) & ~1; y < 958; y += 2)
        for (int x = 0; x < 538; x += 2)
            if (Engine::Testing::Near(shot.At(x, y), colour, 6) &&
                Engine::Testing::Near(shot.At(x + 1, y + 1), colour, 6))
                return Spot{x, y};
    return std::nullopt;
}

// Stepped frames let the windows' show tweens end before the picture is taken.
Engine::Testing::Frame Settle(ComposedGame& play, const char* name) {
    play.loop.StepFrames(40);
    return Engine::Testing::Capture(*play.host, name);
}

TEST(BattlepassWindowsScreenshotTest, TheInfoWindowAndTheOfferWithBothTiersAreDrawn) {
    Apps::Game::Composition::Testing::ServerRun run("battlepass-windows-shot");
    const int port = run.server->Port();
    ComposedGame play("battlepass-windows-shot", ComposedGame::InHiddenWindow{},
                      [&] { return Apps::Game::Composition::Testing::ShippedServersOn(port, true); });
    ASSERT_FALSE(play.host->Headless());
    auto manager = play.Get<BattlepassGlobalManager>();
    std::shared_ptr<BattlepassGlobalModel> model;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        return (model = manager->Model()) && model->Status() == BattlepassStatus::Active;
    })) << "the campaign brought no pass";
    ASSERT_TRUE(play.EnterHomeAndCloseTheDaysWindows());
    model->Show("test");
    std::shared_ptr<BattlepassMainScreen> screen;
    ASSERT_TRUE(play.loop.StepUntil([&] {
        screen = OpenWindow<BattlepassMainScreen>();
        return screen && screen->Playing().IsCompleted();
    }));

    screen->OnInfoClick();
    std::shared_ptr<BattlepassInfoWindow> info;
    ASSERT_TRUE(play.loop.StepUntil([&] { return (info = OpenWindow<BattlepassInfoWindow>()) != nullptr; }));
    auto shot = Settle(play, "battlepass-info.png");
    ASSERT_TRUE(play.host->ScreenshotWritten());
    ASSERT_TRUE(shot.Valid());
    // The dialog's band and panel over the dimmed screen: the band above the panel's body.
    const auto band = Find(shot, "#5A4FCF");
    ASSERT_TRUE(band) << "the info window's title band";
    const auto panel = Find(shot, "#FFFFFF");
    ASSERT_TRUE(panel) << "the info window's panel";
    EXPECT_GT(band->y, 200) << "the dialog sits mid-screen, not at the top";
    EXPECT_FALSE(Find(shot, "#FFC83D")) << "the screen's ready cells are dimmed under the dialog";
    info->OnCloseClick();
    info.reset();
    ASSERT_TRUE(play.loop.StepUntil([&] { return OpenWindow<BattlepassInfoWindow>() == nullptr; }));

    screen->OnPassClick();
    std::shared_ptr<BattlepassOfferWindow> offer;
    ASSERT_TRUE(
        play.loop.StepUntil([&] { return (offer = OpenWindow<BattlepassOfferWindow>()) != nullptr; }));
    auto gold = std::dynamic_pointer_cast<BattlepassGoldOfferView>(offer->ProductView("battlepass_gold"));
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->InitialCap(), "5");
    EXPECT_EQ(gold->FinalCap(), "7");
    gold.reset();
    auto rows = Settle(play, "battlepass-offer.png");
    ASSERT_TRUE(rows.Valid());
    // The basic tier's violet gift above the gold tier's, which shines in gold beside the
    // heart and the green raised cap.
    const auto basicGift = Find(rows, "#B57BFF");
    const auto goldGift = Find(rows, "#FFC83D");
    ASSERT_TRUE(basicGift) << "the basic tier's row";
    ASSERT_TRUE(goldGift) << "the gold tier's row";
    EXPECT_LT(basicGift->y + 50, goldGift->y) << "two rows, one under the other";
    // Under the window's close cross, the basic row's goods show a heart, and so does the gold row's cap.
    const auto basicHeart = Find(rows, "#FF4D6D", basicGift->y - 40);
    ASSERT_TRUE(basicHeart) << "the basic tier's lives among its goods";
    EXPECT_LT(basicHeart->y, goldGift->y - 40) << "on the basic row";
    EXPECT_TRUE(Find(rows, "#FF4D6D", goldGift->y - 40)) << "the gold tier's lives cap";
    EXPECT_TRUE(Find(rows, "#3DC25B")) << "the raised cap";

    offer->OnCloseClick();
    screen->OnCloseClick();
    offer.reset();
    screen.reset();
    model.reset();
    manager.reset();
    Core::Common::TimeMachine::SetTimelapse(0);
}

}  // namespace
