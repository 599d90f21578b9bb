/*
 * Draws the tutorial window and the tutorial notice through a rendering host and checks the
 * captured frames by sampling single pixels and counting text-coloured ones. Each test scales the
 * canvas to the reference size, puts a blue backdrop behind it, shows a model, steps the host
 * until the model's ShowCompletion ends and only then captures. The sampled coordinates belong to
 * that reference layout, so moving or resizing a panel means updating them. The window test takes
 * two captures, one in the middle of typing and one after a tap, and compares the same areas in
 * both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Host/EngineHost.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Testing/ScreenshotFrame.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Game/Tutorial/UI/Tests/TutorialUITesting.h"
#include "Game/Tutorial/UI/TutorialNotice.h"
#include "Game/Tutorial/UI/TutorialNoticeController.h"
#include "Game/Tutorial/UI/TutorialNoticeModel.h"
#include "Game/Tutorial/UI/TutorialTextTooltip.h"
#include "Game/Tutorial/UI/TutorialWindow.h"
#include "Game/Tutorial/UI/TutorialWindowModel.h"

namespace {

using Engine::Render::Rgba8;
using Engine::Testing::Frame;
using Engine::Testing::Near;
using Game::Tutorial::UI::TutorialWindow;
using Game::Tutorial::UI::TutorialWindowModel;
using States = Game::Tutorial::UI::TutorialWindowStates;

// Pixels of the text's colour in the rect [x0, x1) x [y0, y1).
int DarkPixels(const Frame& frame, int x0, int y0, int x1, int y1) {
    // The right and bottom bounds are excluded: the rect 215, 190, 470, 212 covers 255 x 22 = 5610
    // pixels.
    int count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (Near(frame.At(x, y), Rgba8::FromHex("#2A2A40"), 40)) ++count;
    return count;
}

class TutorialScreenshotTest : public ::testing::Test, public TutorialUITesting::TutorialUIFixture {
protected:
    TutorialScreenshotTest() {
        // Replaces the fixture's short hint with 56 characters, long enough to wrap, since the
        // window test needs a second line to look at.
        texts->table["tutorial.window.hint"] = "Swipe to steer the cleaner over every cell of the board!";
    }

    std::shared_ptr<TutorialWindow> Open(Engine::Host::EngineHost& host,
                                         const std::shared_ptr<TutorialWindowModel>& model) {
        // The view is found by its model once showing has finished. A null result means that
        // showing did not finish or that no view holds the model, so callers assert on it before
        // use.
        windows->ShowInstant(model);
        if (!FinishOn(host, model->ShowCompletion())) return nullptr;
        for (auto& view : Views<TutorialWindow>())
            if (view->Model() == model) return view;
        return nullptr;
    }
};

TEST_F(TutorialScreenshotTest, ATutorialWindowDrawsItsSpeakerAndTypesItsTextIntoTheBubble) {
    auto host = Engine::Testing::CreateHiddenHost();
    // The checks read real pixels, so a headless host ends the test here.
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    auto backdrop = Engine::Testing::FillScreen("Backdrop", canvas->GetGameObject(), "#3D8BFF");

    auto model = std::make_shared<TutorialWindowModel>("tutorial.window.hint", States::SpeakerUpLeft, true);
    auto window = Open(*host, model);
    ASSERT_TRUE(window);
    auto tooltip = window->Views().tooltip.lock();
    auto label = tooltip->Text();
    // Halfway through the typing.
    auto typedSoFar = [&] {
        // The alpha check matters: while the tooltip measures its box, the label already holds all
        // 56 characters but is still clear, so the length alone would pass too early. At 24
        // characters the label reads "Swipe to steer the clean".
        return tooltip->IsTyping() && tooltip->Group()->Alpha() > 0.f && label->GetText().size() >= 24;
    };
    // The loop ends on success or after 600 steps, so the condition is asserted again below to
    // tell the two apart.
    for (int i = 0; i < 600 && !typedSoFar(); ++i) host->Step();
    ASSERT_TRUE(typedSoFar());
    Frame typing = Engine::Testing::Capture(*host, "tutorial-window-typing.png");
    ASSERT_TRUE(host->ScreenshotWritten());
    ASSERT_TRUE(typing.Valid());
    // The veil (#10113A at 60 %) over the blue backdrop.
    EXPECT_TRUE(Near(typing.At(20, 20), Rgba8{33, 65, 135, 255})) << "the veil dims the screen";
    EXPECT_TRUE(Near(typing.At(400, 600), Rgba8{33, 65, 135, 255}));
    EXPECT_TRUE(Near(typing.At(102, 255), Rgba8::FromHex("#FFD23F"))) << "the speaker at the top left";
    EXPECT_TRUE(Near(typing.At(470, 250), Rgba8::FromHex("#FFFFFF"))) << "the bubble beside it";
    EXPECT_TRUE(Near(typing.At(140, 900), Rgba8{29, 36, 84, 255})) << "the tap-to-continue pill";
    // The box has its final size already; its second and third lines are still to type.
    EXPECT_TRUE(Near(typing.At(350, 230), Rgba8::FromHex("#FFFFFF")));
    // The same rect must hold more than 300 dark pixels after the tap, which shows that zero here
    // means untyped text and not a misplaced rect.
    EXPECT_EQ(DarkPixels(typing, 215, 190, 470, 212), 0) << "the second line is not typed yet";

    // Called while typing, this completes the text and leaves the window open. It goes straight to
    // the handler, without a click on the veil.
    window->OnTapToContinue();
    EXPECT_TRUE(window->TextShownCompletely());
    // A few frames pass so that the changed text is drawn before the capture.
    for (int i = 0; i < 3; ++i) host->Step();
    Frame complete = Engine::Testing::Capture(*host, "tutorial-window-complete.png");
    ASSERT_TRUE(complete.Valid());
    EXPECT_GT(DarkPixels(complete, 215, 190, 470, 212), 300) << "the whole text after the tap";
    EXPECT_TRUE(Near(complete.At(470, 250), Rgba8::FromHex("#FFFFFF"))) << "in the same box";

    // The text is complete now, so the same call closes the window.
    window->OnTapToContinue();
    EXPECT_TRUE(FinishOn(*host, model->HideCompletion()));
}

TEST_F(TutorialScreenshotTest, ATutorialNoticeRestsInTheUpperPartOfTheScreen) {
    auto host = Engine::Testing::CreateHiddenHost();
    ASSERT_FALSE(host->Headless());
    ScaleToReference();
    auto backdrop = Engine::Testing::FillScreen("Backdrop", canvas->GetGameObject(), "#3D8BFF");
    auto controller = container->Resolve<Game::Tutorial::UI::TutorialNoticeController>();
    auto model = std::make_shared<Game::Tutorial::UI::TutorialNoticeModel>("tutorial.notice.first");
    controller->Show(model);
    // The controller returns no view to look up here; the model's completion tells when the notice
    // has come to rest.
    ASSERT_TRUE(FinishOn(*host, model->ShowCompletion()));
    Frame shot = Engine::Testing::Capture(*host, "tutorial-notice.png");
    ASSERT_TRUE(shot.Valid());
    EXPECT_TRUE(Near(shot.At(60, 240), Rgba8::FromHex("#FFFFFF"), 20)) << "the panel";
    EXPECT_TRUE(Near(shot.At(33, 268), Rgba8::FromHex("#5A4FCF"))) << "its rim";
    // The rect covers 180 x 30 = 5400 pixels, and over 200 of them must have the text's colour.
    EXPECT_GT(DarkPixels(shot, 180, 255, 360, 285), 200) << "its text";
    EXPECT_TRUE(Near(shot.At(270, 400), Rgba8::FromHex("#3D8BFF")))
        << "no veil: the notice lets taps through";
    model->Hide();
    EXPECT_TRUE(FinishOn(*host, model->HideCompletion()));
}

}  // namespace
