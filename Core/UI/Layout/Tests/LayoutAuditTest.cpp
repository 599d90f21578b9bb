/*
 * Builds small screens and compares the faults that LayoutAudit reports with the expected ones.
 * Each case supplies a build function and the beginnings of its fault lines, and one test body
 * builds the screen, updates the layout and runs the audit. Label and Box place centred texts and
 * filled shapes, so positions in the cases are offsets from the parent's centre. Sound screens sit
 * beside faulty ones to show where the audit must stay silent.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Base/Layered.h"
#include "Core/UI/Base/TemplateShapes.h"
#include "Core/UI/Layout/LayoutAudit.h"
#include "Engine/Runtime/TestLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"

namespace {

using Core::UI::TemplateShapes::Hex;
using Core::UI::TemplateShapes::Place;
using Core::UI::TemplateShapes::Shape;
using Engine::Scene::GameObject;
using Engine::Scene::Vec2;

// The defaults give wrapped text at a fixed size of 44. Cases turn wrapping off to make a line run
// past its box, or turn auto size on to let it shrink as far as 30.
std::shared_ptr<Engine::UI::Text> Label(const std::shared_ptr<GameObject>& parent, const std::string& name,
                                        Vec2 position, Vec2 size, const std::string& shown,
                                        bool autoSize = false, bool wrap = true) {
    auto object = Place(name, parent, {0.5f, 0.5f}, position, size);
    auto text = object->AddComponent<Engine::UI::Text>();
    text->SetFontSize(44);
    text->SetAlignment(Engine::UI::TextAnchor::MiddleCenter);
    text->SetWrap(wrap);
    if (autoSize) text->SetAutoSize(true, 30, 44);
    text->SetText(shown);
    return text;
}

// Gives the object a visible fill, since a bare rect would leave the overlap cases without a drawn
// shape.
std::shared_ptr<GameObject> Box(const std::shared_ptr<GameObject>& parent, const std::string& name,
                                Vec2 position, Vec2 size) {
    auto object = Place(name, parent, {0.5f, 0.5f}, position, size);
    Shape(object, Hex("#3DC25B"), 0.f);
    return object;
}

struct Case {
    const char* name;
    std::function<void(const std::shared_ptr<GameObject>& screen)> build;
    // The start of each fault expected, in order; none for a sound screen.
    std::vector<std::string> faults;
};

// Lets the test framework print a case by its name when it reports the parameter.
std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.name;
}

class LayoutAuditTest : public ::testing::TestWithParam<Case> {
protected:
    LayoutAuditTest() { Engine::Scene::SceneManager::Instance().Reset(); }
    ~LayoutAuditTest() override { Engine::Scene::SceneManager::Instance().Reset(); }
    Engine::Runtime::TestLoop loop;
};

TEST_P(LayoutAuditTest, FindsCutTextsAndOverlapsTheTemplateDidNotMean) {
    auto canvasObject = GameObject::CreateUI("Canvas");
    canvasObject->AddComponent<Engine::UI::Canvas>();
    // Anchors from 0 to 1 with no offset or extra size make the screen fill the canvas.
    auto screen = Place("Screen", canvasObject, {0.f, 0.f}, {1.f, 1.f}, {0.f, 0.f}, {0.f, 0.f});
    GetParam().build(screen);
    // The loop is not stepped here, so the layout is brought up to date by hand before the audit
    // reads it.
    Engine::UI::UISystem::Instance().UpdateLayout();
    const auto faults = Core::UI::LayoutAudit::Check({screen});
    // The counts must agree before the loop below indexes both lists; on a mismatch the faults
    // found are printed.
    ASSERT_EQ(faults.size(), GetParam().faults.size()) << ::testing::PrintToString(faults);
    // A match at position 0 means the fault starts with the expected text, so a case may leave out
    // the details that follow.
    for (std::size_t i = 0; i < faults.size(); ++i)
        EXPECT_EQ(faults[i].rfind(GetParam().faults[i], 0), 0u) << faults[i];
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutAuditTest,
    ::testing::Values(
        Case{"TextOnItsButton",
             [](const std::shared_ptr<GameObject>& screen) {
                 // The caption lies on its own parent and leaves 20 units free on either side of
                 // the 400 wide button, so it counts neither as an overlap nor as crowded.
                 auto button = Box(screen, "Button", {0.f, 0.f}, {400.f, 128.f});
                 Label(button, "Caption", {0.f, 0.f}, {360.f, 100.f}, "Play");
             },
             {}},
        Case{"TextTooWideForItsBox",
             [](const std::shared_ptr<GameObject>& screen) {
                 Label(screen, "Title", {0.f, 0.f}, {200.f, 60.f}, "Leaving already?", false, false);
             },
             {"cut: Screen/Title \"Leaving already?\""}},
        Case{"TextWrappedPastItsBox",
             [](const std::shared_ptr<GameObject>& screen) {
                 // Wrapping keeps the text within the width but makes it too tall for a box 60
                 // high.
                 Label(screen, "Body", {0.f, 0.f}, {200.f, 60.f}, "Coming soon");
             },
             {"cut: Screen/Body"}},
        Case{"ShrunkToFitItsBox",
             [](const std::shared_ptr<GameObject>& screen) {
                 // The same text as in the case above passes here, because it may shrink and the
                 // box is wider.
                 Label(screen, "Fitted", {0.f, 0.f}, {260.f, 60.f}, "Coming soon", true, false);
             },
             {}},
        Case{"WordBrokenOverTwoLines",
             [](const std::shared_ptr<GameObject>& screen) {
                 // The box is tall enough for several lines, so the height is no problem; the
                 // single word is too wide for 120 and has to break.
                 Label(screen, "Word", {0.f, 0.f}, {120.f, 200.f}, "Nickname");
             },
             {"broken word: Screen/Word"}},
        Case{"CaptionFillingItsButton",
             [](const std::shared_ptr<GameObject>& screen) {
                 // The caption's box is 260 wide on a button of 230, so the text fits its own box
                 // and yet leaves the button no margin.
                 auto button = Box(screen, "Button", {0.f, 0.f}, {230.f, 128.f});
                 Label(button, "Caption", {0.f, 0.f}, {260.f, 100.f}, "Play again", false, false);
             },
             {"crowded: Screen/Button/Caption"}},
        Case{"SiblingShapesOverlapping",
             [](const std::shared_ptr<GameObject>& screen) {
                 // Timer spans -140 to 140 and Coins 50 to 350, so they share the strip from 50 to
                 // 140.
                 Box(screen, "Timer", {0.f, 0.f}, {280.f, 120.f});
                 Box(screen, "Coins", {200.f, 0.f}, {300.f, 104.f});
             },
             {"overlap: Screen/Timer with Screen/Coins"}},
        Case{"ShapesSharingAnEdge",
             [](const std::shared_ptr<GameObject>& screen) {
                 // Left ends at 0 where Right begins, and touching without a shared area is no
                 // overlap.
                 Box(screen, "Left", {-100.f, 0.f}, {200.f, 100.f});
                 Box(screen, "Right", {100.f, 0.f}, {200.f, 100.f});
             },
             {}},
        Case{"TextAgainstAButton",
             [](const std::shared_ptr<GameObject>& screen) {
                 // The title's box ends at 100 and Close begins at 72, so the two overlap by 28
                 // although the text may shrink.
                 Label(screen, "Title", {-100.f, 0.f}, {400.f, 80.f}, "Leaving already?", true, false);
                 Box(screen, "Close", {120.f, 0.f}, {96.f, 96.f});
             },
             {"overlap: Screen/Title \"Leaving already?\" with Screen/Close"}},
        Case{"BadgeLayeredOnPurpose",
             [](const std::shared_ptr<GameObject>& screen) {
                 // The badge is centred on the pill's top right corner at 150, 52 and would be an
                 // overlap without the Layered mark.
                 Box(screen, "Pill", {0.f, 0.f}, {300.f, 104.f});
                 auto badge = Box(screen, "Badge", {150.f, 52.f}, {48.f, 48.f});
                 badge->AddComponent<Core::UI::Layered>();
             },
             {}},
        Case{"OnlyTheMarkedSubtreeIsExempt",
             [](const std::shared_ptr<GameObject>& screen) {
                 // The mark on the pill covers it against what lies around it, not its children
                 // against each other. Icon spans -142 to -58 and Amount -120 to 40, so they still
                 // clash.
                 auto pill = Box(screen, "Pill", {0.f, 0.f}, {300.f, 104.f});
                 pill->AddComponent<Core::UI::Layered>();
                 Box(pill, "Icon", {-100.f, 0.f}, {84.f, 84.f});
                 Label(pill, "Amount", {-40.f, 0.f}, {160.f, 60.f}, "1 630", true, false);
             },
             {"overlap: Screen/Pill/Icon with Screen/Pill/Amount \"1 630\""}},
        Case{"HiddenAndClearViewsDoNotCount",
             [](const std::shared_ptr<GameObject>& screen) {
                 // Three boxes share one place, but one is inactive and one has a clear colour,
                 // which leaves a single visible shape.
                 Box(screen, "Shown", {0.f, 0.f}, {200.f, 100.f});
                 Box(screen, "Hidden", {0.f, 0.f}, {200.f, 100.f})->SetActive(false);
                 Box(screen, "Clear", {0.f, 0.f}, {200.f, 100.f})
                     ->GetComponent<Engine::UI::Image>()
                     ->SetColor(Engine::Scene::Color::Clear());
             },
             {}},
        Case{"MaskedAwayViewsDoNotCount",
             [](const std::shared_ptr<GameObject>& screen) {
                 // The viewport spans -350 to -50 vertically. The cell sits 260 above its centre,
                 // from 0 to 120, fully outside the mask. Counter spans 98 to 202 and would
                 // overlap the cell if the masked part counted.
                 auto viewport = Place("Viewport", screen, {0.5f, 0.5f}, {0.f, -200.f}, {600.f, 300.f});
                 viewport->AddComponent<Engine::UI::Mask>();
                 Box(viewport, "Cell", {0.f, 260.f}, {120.f, 120.f});
                 Box(screen, "Counter", {0.f, 150.f}, {300.f, 104.f});
             },
             {}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
