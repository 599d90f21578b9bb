/*
 * Drives a Button and a Toggle with simulated taps and presses, and checks what listeners hear and
 * which colours the graphics end up with. The fixture builds a fresh button for each test, and the
 * tests reach it through screen points inside its rect. Where a colour fades, the test steps the
 * loop before comparing; elsewhere it checks right after the input.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Toggle.h"
#include "EventTestSupport.h"

using namespace Engine::UI;
using namespace Engine::UI::Testing;
using Engine::Scene::Color;

namespace {

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Covers x 100 to 300 and y 100 to 200, so the point 150, 150 used by the tests hits it.
        object = MakeRect("Button", canvas, 100.f, 100.f, 200.f, 100.f);
        image = object->AddComponent<Image>();
        button = object->AddComponent<Button>();
        loop.Step();
    }
    std::shared_ptr<GameObject> object;
    std::shared_ptr<Image> image;
    std::shared_ptr<Button> button;
};

// Tints are float products, so the channels are compared with a tolerance.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

}  // namespace

TEST_F(ButtonTest, ListenersAreReplaceable) {
    std::vector<std::string> heard;
    button->OnClick().AddListener([&] { heard.push_back("old"); });
    auto handle = button->OnClick().AddListener([&] { heard.push_back("removed"); });
    EXPECT_TRUE(button->OnClick().RemoveListener(handle));
    Tap(150.f, 150.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"old"}));

    // The list of heard names is not cleared, so a surviving listener would show up as a second
    // "old".
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([&] { heard.push_back("new"); });
    Engine::Runtime::Signal<>& asSignal = button->OnClick();
    EXPECT_EQ(asSignal.Count(), 1u);
    Tap(150.f, 150.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"old", "new"}));
}

TEST_F(ButtonTest, NonInteractableOrDisabledButtonDoesNotClick) {
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    Tap(150.f, 150.f);
    EXPECT_EQ(clicks, 0);
    button->SetInteractable(true);
    button->SetEnabled(false);
    Tap(150.f, 150.f);
    EXPECT_EQ(clicks, 0);
    button->SetEnabled(true);
    // The count of 1 also shows that the two blocked taps were dropped, not kept until the button
    // worked again.
    Tap(150.f, 150.f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, TintMultipliesTheGraphicsOwnColourPerState) {
    // Set after the button exists: the tint takes the graphic's colour as it finds it.
    const Color green{0.24f, 0.76f, 0.36f, 1.f};
    image->SetColor(green);
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.f};
    colors.disabledColor = {1.f, 1.f, 1.f, 0.25f};
    colors.fadeDuration = 0.1f;
    button->SetColors(colors);
    // SetColors applies the tint without a fade, and the normal tint is white, so green must
    // already show.
    ExpectColor(image->GetColor(), green);

    Press(150.f, 150.f);
    // The state switches at once; only the colour takes time.
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Pressed);
    loop.StepFrames(10);
    // Half of each colour channel: 0.24 to 0.12, 0.76 to 0.38, 0.36 to 0.18, with alpha kept at 1.
    // The ten frames have to outlast the 0.1 s fade.
    ExpectColor(image->GetColor(), {0.12f, 0.38f, 0.18f, 1.f});
    Release(150.f, 150.f);
    loop.StepFrames(10);
    // Selected by the click, with a white selected tint: the plain colour again.
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Selected);
    ExpectColor(image->GetColor(), green);

    // A colour set by game code while idle becomes the new base.
    const Color red{1.f, 0.3f, 0.4f, 1.f};
    image->SetColor(red);
    // The first write of this fade finds a colour the button did not write and takes red as the
    // base. The disabled tint then scales only alpha, 1 * 0.25.
    button->SetInteractable(false);
    loop.StepFrames(10);
    EXPECT_EQ(button->CurrentSelectionState(), SelectionState::Disabled);
    ExpectColor(image->GetColor(), red.WithAlpha(0.25f));
    button->SetInteractable(true);
    loop.StepFrames(10);
    // The button is still selected from the earlier click, so the tint returns to white over the
    // red base.
    ExpectColor(image->GetColor(), red);
}

TEST_F(ButtonTest, ExplicitTargetGraphicAndNoTransition) {
    auto label = MakeRect("Label", object, 0.f, 0.f, 200.f, 100.f)->AddComponent<Image>();
    // The label lies over the button's rect, so it must not catch the press itself.
    label->SetRaycastTarget(false);
    ColorBlock colors;
    colors.pressedColor = {0.5f, 0.5f, 0.5f, 1.f};
    // Without a fade the tint is written during the call and can be checked without stepping the
    // loop.
    colors.fadeDuration = 0.f;
    button->SetColors(colors);
    // Retargeting first hands the image its own colour back; from here on the press tints only the
    // label.
    button->SetTargetGraphic(label);
    Press(150.f, 150.f);
    ExpectColor(label->GetColor(), {0.5f, 0.5f, 0.5f, 1.f});
    ExpectColor(image->GetColor(), Color::White());
    // Leaving the tint gives the graphic its colour back.
    button->SetTransition(SelectableTransition::None);
    ExpectColor(label->GetColor(), Color::White());
    // The release still changes the state, but with no transition nothing is written to the label.
    Release(150.f, 150.f);
    ExpectColor(label->GetColor(), Color::White());
}

TEST_F(ButtonTest, ToggleFlipsOnClickAndShowsItsCheckmark) {
    auto toggleObject = MakeRect("Toggle", canvas, 100.f, 400.f, 100.f, 100.f);
    toggleObject->AddComponent<Image>();
    auto toggle = toggleObject->AddComponent<Toggle>();
    auto check = MakeRect("Check", toggleObject, 0.f, 0.f, 100.f, 100.f)->AddComponent<Image>();
    toggle->SetCheckmark(check);
    // Attaching the checkmark already matches it to the toggle's off state, before a frame has
    // run.
    EXPECT_FALSE(check->Enabled());
    std::vector<bool> heard;
    toggle->OnValueChanged.Add([&](bool on) { heard.push_back(on); });
    loop.Step();

    Tap(150.f, 450.f);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(check->Enabled());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(check->Enabled());
    toggle->SetIsOn(true);
    toggle->SetIsOn(true);
    // The first true comes from the tap, the second from the first SetIsOn(true). The silent reset
    // and the repeated SetIsOn add nothing.
    EXPECT_EQ(heard, (std::vector<bool>{true, true}));
}
