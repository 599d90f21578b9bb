/*
 * Tests how the tutorial window reacts to taps, how it behaves when reused and how its state
 * chooses the layout. The windows are opened through the window manager with simulated time, and
 * taps go through the veil's click handler, as a tap anywhere on the screen would. The rule behind
 * most of the tests is that a tap during typing completes the text, while a tap on the complete
 * text closes the window only when the model allows tap to continue. The model's initiation and
 * completion tell how far hiding has come.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/UI/Layout/LayoutElementConstraint.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Windows/UIVeil.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Text.h"
#include "Game/Tutorial/UI/Tests/TutorialUITesting.h"
#include "Game/Tutorial/UI/TutorialTextTooltip.h"
#include "Game/Tutorial/UI/TutorialUITemplates.h"
#include "Game/Tutorial/UI/TutorialWindow.h"
#include "Game/Tutorial/UI/TutorialWindowModel.h"

namespace {

using Game::Tutorial::UI::TutorialTextTooltip;
using Game::Tutorial::UI::TutorialUITemplates;
using Game::Tutorial::UI::TutorialWindow;
using Game::Tutorial::UI::TutorialWindowModel;
using States = Game::Tutorial::UI::TutorialWindowStates;

class TutorialWindowTest : public ::testing::Test, public TutorialUITesting::TutorialUIFixture {
protected:
    // The audio manager is replaced by a recorder, so that the tests can read which sounds were
    // played.
    TutorialWindowTest() { container->Bind<Core::Interface::Audio::IAudioManager>().FromInstance(sounds); }

    // Returns the view that holds this model, or null when showing does not finish or no view has
    // it.
    std::shared_ptr<TutorialWindow> Open(const std::shared_ptr<TutorialWindowModel>& model) {
        windows->ShowInstant(model);
        if (!Finish(model->ShowCompletion())) return nullptr;
        for (auto& view : Views<TutorialWindow>())
            if (view->Model() == model) return view;
        return nullptr;
    }
    static std::shared_ptr<TutorialWindowModel> Model(bool tapToContinue,
                                                      States state = States::SpeakerDownMiddle) {
        return std::make_shared<TutorialWindowModel>("tutorial.window.hint", state, tapToContinue);
    }
    // Past the veil's guard against the tap that opened the window.
    void TapVeil(const std::shared_ptr<TutorialWindow>& window) {
        // The veil ignores clicks for InteractionDelay seconds; the extra 0.1 s makes sure that
        // the delay is over. Time also runs for the typing, so a long wait here could complete a
        // short text before the tap.
        loop.StepSeconds(Core::UI::UIVeil::InteractionDelay + 0.1);
        window->Veil()->OnClickHandler();
    }
    std::string Typed(const std::shared_ptr<TutorialWindow>& window) const {
        return window->Views().tooltip.lock()->Text()->GetText();
    }

    std::shared_ptr<WindowTesting::Sounds> sounds = std::make_shared<WindowTesting::Sounds>();
};

TEST_F(TutorialWindowTest, WithoutTapToContinueTheFirstTapCompletesTheTextAndNoTapCloses) {
    auto model = Model(false);
    auto window = Open(model);
    ASSERT_TRUE(window);
    EXPECT_FALSE(window->Views().tapToContinue.lock()->ActiveSelf());
    TapVeil(window);
    EXPECT_TRUE(window->TextShownCompletely());
    EXPECT_EQ(Typed(window), "Hi! I am the cleaner.") << "the typing is skipped";
    TapVeil(window);
    // Both ways to close by tapping, the veil and the handler itself, are tried on the complete
    // text.
    window->OnTapToContinue();
    // Leaves a hide that was wrongly requested the time to begin.
    loop.StepSeconds(1.0);
    EXPECT_FALSE(model->HideInitiation().IsCompleted()) << "only the script closes it";
    // Other sounds may have been played, so only the last one is compared.
    EXPECT_TRUE(sounds->played.empty() || sounds->played.back() != TutorialUITemplates::TapCloseSound);
    // The close button keeps its default behaviour.
    windows->Hide(model);
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_TRUE(NothingLogged());
}

TEST_F(TutorialWindowTest, WithTapToContinueATapOnTheCompleteTextClosesTheWindowWithItsSound) {
    auto model = Model(true);
    auto window = Open(model);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->Views().tapToContinue.lock()->ActiveSelf());
    // Here the text completes by typing, not by a tap, so the single tap that follows must already
    // close the window.
    ASSERT_TRUE(loop.StepUntil([&] { return window->TextShownCompletely(); }, 1200)) << "typed to the end";
    EXPECT_EQ(Typed(window), "Hi! I am the cleaner.");
    EXPECT_FALSE(model->HideInitiation().IsCompleted());
    TapVeil(window);
    // Hiding starts within the tap itself, before any further step; its completion is awaited
    // below.
    EXPECT_TRUE(model->HideInitiation().IsCompleted());
    ASSERT_FALSE(sounds->played.empty());
    EXPECT_EQ(sounds->played.back(), TutorialUITemplates::TapCloseSound);
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_TRUE(model->HideCompletion().IsCompletedSuccessfully());
}

TEST_F(TutorialWindowTest, ThePooledWindowStartsEveryShowingWithItsTextToType) {
    auto first = Model(true);
    auto window = Open(first);
    ASSERT_TRUE(window);
    // The first tap completes the text and the second closes the window. Both are needed to leave
    // the view in its finished state before it is reused.
    TapVeil(window);
    TapVeil(window);
    ASSERT_TRUE(Finish(first->HideCompletion()));

    auto second = Model(true);
    // Getting the same view back is what gives the test its meaning, as a new view would have no
    // old state to reset.
    ASSERT_EQ(Open(second), window) << "the same view again";
    EXPECT_FALSE(window->TextShownCompletely());
    TapVeil(window);
    // If the complete flag were left over from the first showing, this tap would close the window
    // instead of completing the text.
    EXPECT_FALSE(second->HideInitiation().IsCompleted()) << "the first tap completes the text";
    EXPECT_TRUE(window->TextShownCompletely());
}

// One row per state: the expected name of the state view, whether the speaker is shown, and which
// of the window's two maximum text widths applies.
struct LayoutCase {
    States state;
    const char* name;
    bool speaker;
    bool middleWidth;

    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

class TutorialWindowLayoutTest : public TutorialWindowTest,
                                 public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(TutorialWindowLayoutTest, TheStateSetsTheSpeakerLayoutAndTheTextWidth) {
    const auto& c = GetParam();
    auto window = Open(Model(true, c.state));
    ASSERT_TRUE(window);
    auto states = window->Views().stateViewContainer.lock();
    EXPECT_EQ(states->State(), c.name);
    auto speaker = window->GetGameObject()->GetComponentsInChildren<Engine::Scene::Transform>(true);
    // The slot is found by its object's name. If it were renamed, this would stay false and the
    // three cases with a speaker would fail.
    bool speakerShown = false;
    for (auto& transform : speaker)
        if (transform->GetGameObject()->Name() == "SpeakerSlot")
            speakerShown = transform->GetGameObject()->ActiveSelf();
    EXPECT_EQ(speakerShown, c.speaker);
    // Only SpeakerDownMiddle uses the middle width; WithoutSpeaker shares the other width with the
    // two left layouts.
    EXPECT_FLOAT_EQ(window->Views().textLayoutElementConstraint.lock()->maxWidth,
                    static_cast<float>(c.middleWidth ? window->MaxTooltipWidthWhenSpeakerInTheMiddle()
                                                     : window->MaxTooltipWidthWhenSpeakerAtTheTop()));
    // Whatever the state was, the window falls back to the layout without a speaker and the
    // tooltip turns clear.
    window->HideEverything();
    EXPECT_EQ(states->State(), "WithoutSpeaker");
    EXPECT_FLOAT_EQ(window->Views().tooltip.lock()->Group()->Alpha(), 0.f);
}

INSTANTIATE_TEST_SUITE_P(
    States, TutorialWindowLayoutTest,
    ::testing::Values(LayoutCase{States::SpeakerUpLeft, "SpeakerUpLeft", true, false},
                      LayoutCase{States::SpeakerDownMiddle, "SpeakerDownMiddle", true, true},
                      LayoutCase{States::SpeakerDownLeft, "SpeakerDownLeft", true, false},
                      LayoutCase{States::WithoutSpeaker, "WithoutSpeaker", false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
