/*
 * Drives the tooltip with small fixed time steps and records every text change and every callback
 * with its time. The tests rely on the order that Show follows: the whole text goes into a clear
 * label to be measured, then the label is emptied and typed character by character, and the
 * callback comes one interval after the last character. The fixture's recordings are shared by the
 * tests, which compare them with expected steps or check that skipping, a new text or destruction
 * stops the callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Core/UI/Testing/UITesting.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Layout.h"
#include "Engine/UI/Text.h"
#include "Game/Tutorial/UI/TutorialTextTooltip.h"

namespace {

using Engine::Runtime::Time;
using Game::Tutorial::UI::TutorialTextTooltip;

// Steps of 1/128 s: a wait ends within one of them.
constexpr float Dt = 1.f / 128.f;

// One text the label has held, with the time in seconds since the start at which it was set.
struct Change {
    std::string text;
    double at;
};

class TutorialTextTooltipTest : public ::testing::Test, public UITesting::UIFixture {
protected:
    TutorialTextTooltipTest() {
        object = Engine::Scene::GameObject::CreateUI("Tooltip", canvas->GetGameObject());
        group = object->AddComponent<Engine::UI::CanvasGroup>();
        fitter = object->AddComponent<Engine::UI::ContentSizeFitter>();
        // Disabled at first, so that finding it enabled after Show proves that Show turned it on.
        fitter->SetEnabled(false);
        auto textObject = Engine::Scene::GameObject::CreateUI("Text", object);
        text = textObject->AddComponent<Engine::UI::Text>();
        tooltip = object->AddComponent<TutorialTextTooltip>();
        tooltip->SetViews(text, fitter, group);
        // The label is captured weakly because its own event stores this listener: a shared
        // pointer would form a cycle and keep the text alive after its object is destroyed.
        text->TextChanged.Add([this, label = std::weak_ptr<Engine::UI::Text>(text)] {
            if (auto held = label.lock()) changes.push_back({held->GetText(), Time::TimeSinceStart()});
        });
    }

    // Shows the text, noting when the callback came.
    void Show(const std::string& shown) {
        tooltip->Show(shown, [this] { calledBack.push_back(Time::TimeSinceStart()); });
    }
    // The default limit is 2000 / 128 = 15.6 s of simulated time. It returns true at once when a
    // callback has been recorded before.
    bool StepUntilCalledBack(int frames = 2000) {
        return loop.StepUntil([&] { return !calledBack.empty(); }, frames, Dt);
    }

    std::shared_ptr<Engine::Scene::GameObject> object;
    std::shared_ptr<Engine::UI::CanvasGroup> group;
    std::shared_ptr<Engine::UI::ContentSizeFitter> fitter;
    std::shared_ptr<Engine::UI::Text> text;
    std::shared_ptr<TutorialTextTooltip> tooltip;
    std::vector<Change> changes;
    std::vector<double> calledBack;
};

struct TypingCase {
    const char* name;
    // Zero means no wait between the characters.
    int charactersPerSecond;
    std::string text;
    std::vector<std::string> steps;  // after the whole text, which is measured first
    // Seconds between neighbouring steps, and also from the last step to the callback.
    double interval;

    // GoogleTest finds this by argument lookup and prints the case's name instead of its raw
    // bytes.
    friend void PrintTo(const TypingCase& c, std::ostream* os) { *os << c.name; }
};

class TutorialTypingTest : public TutorialTextTooltipTest,
                           public ::testing::WithParamInterface<TypingCase> {};

// The first change is the measured whole text, so step i is found at changes[i + 1]. For "abc" at
// 10 per second five changes are expected: "abc", "", "a", "ab", "abc", with 0.1 s between each of
// the last four and 0.1 s more before the callback.
TEST_P(TutorialTypingTest, ShowsOneCharacterMorePerIntervalAndCallsBackOneIntervalAfterTheWholeText) {
    const auto& c = GetParam();
    tooltip->SetCharacterPerSecond(c.charactersPerSecond);
    Show(c.text);
    EXPECT_EQ(text->GetText(), c.text) << "measured with the whole text";
    EXPECT_TRUE(fitter->Enabled());
    // The whole text is in the label but must not be seen while it is measured.
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    ASSERT_TRUE(StepUntilCalledBack());
    EXPECT_FALSE(fitter->Enabled()) << "the box keeps its measured size while it types";
    EXPECT_FLOAT_EQ(group->Alpha(), 1.f);
    ASSERT_EQ(changes.size(), c.steps.size() + 1);
    EXPECT_EQ(changes.front().text, c.text);
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        EXPECT_EQ(changes[i + 1].text, c.steps[i]) << "step " << i;
        // The gap before the empty text is the measuring time, not a typing interval, so it is not
        // compared.
        if (i > 0) {
            // A wait can only end on a step. 0.1 s is 12.8 steps, so it ends on the 13th, at
            // 0.1016 s; the allowed error is one step plus 1 % for rounding.
            EXPECT_NEAR(changes[i + 1].at - changes[i].at, c.interval, Dt * 1.01) << "step " << i;
        }
    }
    EXPECT_NEAR(calledBack.front() - changes.back().at, c.interval, Dt * 1.01);
    // A second more gives a repeated callback the time to show up.
    loop.StepSeconds(1.0, Dt);
    EXPECT_EQ(calledBack.size(), 1u) << "once";
    EXPECT_FALSE(tooltip->IsTyping());
    EXPECT_TRUE(NothingLogged());
}

// The last argument turns each case's name into the test's suffix, so the names must be unique and
// made of characters valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Rates, TutorialTypingTest,
    ::testing::Values(TypingCase{"ThreeAtTenPerSecond", 10, "abc", {"", "a", "ab", "abc"}, 0.1},
                      // 1000 / 3 ms in whole milliseconds.
                      TypingCase{"TwoAtThreePerSecond", 3, "ab", {"", "a", "ab"}, 0.333},
                      TypingCase{"NoWaitAtZero", 0, "abc", {"", "a", "ab", "abc"}, 0.0},
                      // Characters, not bytes: each Cyrillic letter is two bytes of UTF-8.
                      TypingCase{"CyrillicByCodePoints", 10, "Да!", {"", "Д", "Да", "Да!"}, 0.1},
                      // A tag comes whole with the character after it and takes no step.
                      TypingCase{"RichTagsWhole", 10, "a<b>c</b>", {"", "a<b>", "a<b>c</b>"}, 0.1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTextTooltipTest, SkippingShowsTheWholeTextAtOnceAndNeverCallsBack) {
    Show("abcdef");
    loop.StepSeconds(0.25, Dt);
    // Proves that the skip comes during typing: in the measuring phase the label would hold the
    // whole text, and the checks below would pass without any skip.
    ASSERT_NE(text->GetText(), "abcdef");
    tooltip->SkipTextAnimation();
    EXPECT_EQ(text->GetText(), "abcdef");
    EXPECT_FALSE(tooltip->IsTyping());
    loop.StepSeconds(2.0, Dt);
    EXPECT_TRUE(calledBack.empty());
    EXPECT_EQ(text->GetText(), "abcdef");
}

TEST_F(TutorialTextTooltipTest, ANewTextStopsTheOldTypingAndOnlyItsOwnCallbackComes) {
    bool oldCalled = false;
    // The old callback sets its own flag, because StepUntilCalledBack looks only at calledBack and
    // would otherwise stop for either of them.
    tooltip->Show("abcdef", [&] { oldCalled = true; });
    loop.StepSeconds(0.25, Dt);
    Show("xy");
    ASSERT_TRUE(StepUntilCalledBack());
    // Runs on past the new callback, so that a leftover typing of "abcdef" would overwrite "xy" or
    // set the flag.
    loop.StepSeconds(1.0, Dt);
    EXPECT_FALSE(oldCalled);
    EXPECT_EQ(text->GetText(), "xy");
    EXPECT_EQ(calledBack.size(), 1u);
}

TEST_F(TutorialTextTooltipTest, HideMakesTheTooltipClearWhileTheTextStays) {
    Show("ab");
    ASSERT_TRUE(StepUntilCalledBack());
    // Only the group's alpha changes; the label keeps its last text.
    tooltip->Hide();
    EXPECT_FLOAT_EQ(group->Alpha(), 0.f);
    EXPECT_EQ(text->GetText(), "ab");
}

// The tooltip's object is held by the scene alone; the callback destroys it, and a second
// tooltip destroys its neighbour while that one types.
TEST_F(TutorialTextTooltipTest, ACallbackMayDestroyTheTooltipOrItsTypingNeighbour) {
    std::weak_ptr<TutorialTextTooltip> watch = tooltip;
    auto other = Engine::Scene::GameObject::CreateUI("Other", canvas->GetGameObject());
    auto otherText = Engine::Scene::GameObject::CreateUI("Text", other)->AddComponent<Engine::UI::Text>();
    auto neighbour = other->AddComponent<TutorialTextTooltip>();
    // Without a fitter and a group the tooltip must still type its text.
    neighbour->SetViews(otherText, nullptr, nullptr);
    std::weak_ptr<TutorialTextTooltip> neighbourWatch = neighbour;
    bool neighbourCalled = false;
    neighbour->Show("abcdefgh", [&] { neighbourCalled = true; });
    // Every strong reference held by the test has to go, here and further down, or the weak
    // watches could not expire at the end.
    neighbour.reset();
    otherText.reset();
    // The callback gets weak references, as a tooltip holding a callback that owns its own object
    // would never be freed.
    std::weak_ptr<Engine::Scene::GameObject> mine = object;
    std::weak_ptr<Engine::Scene::GameObject> theirs = other;
    other.reset();
    // With two characters against the neighbour's eight at the same default rate, this callback
    // comes while the neighbour is still typing. It goes on using its captures after destroying
    // its own tooltip's object, so the callback has to stay alive until it returns.
    tooltip->Show("ab", [this, mine, theirs] {
        if (auto neighbourObject = theirs.lock()) Engine::Scene::Destroy(neighbourObject);
        if (auto own = mine.lock()) Engine::Scene::Destroy(own);
        calledBack.push_back(Time::TimeSinceStart());
    });
    tooltip.reset();
    text.reset();
    group.reset();
    fitter.reset();
    object.reset();
    ASSERT_TRUE(StepUntilCalledBack());
    loop.StepSeconds(1.0, Dt);
    EXPECT_FALSE(neighbourCalled) << "a destroyed tooltip stops typing";
    EXPECT_TRUE(watch.expired());
    EXPECT_TRUE(neighbourWatch.expired());
    EXPECT_TRUE(NothingLogged());
}

}  // namespace
