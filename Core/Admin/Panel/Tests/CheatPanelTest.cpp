/*
 * Drives the cheat panel through the objects it draws: a test binds providers, opens the panel,
 * works controls found in their items' rows, then reads rows, texts and logs back. A control's
 * handler runs within the click itself, while rows are drawn again on a later loop step, so tests
 * check the game first, step the loop and only then read the texts. Closing has two stages as
 * well: IsOpen turns false at once, and the view goes once the hide has finished. Input, the
 * container context and the main loop are reached through shared instances, while the controller
 * and its container belong to each test's fixture. The last tests let a control's handler release
 * the very objects that are around it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/Button.h"
#include "Core/Admin/CheatEvent.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Input.h"
#include "Core/Admin/Panel/Tests/CheatPanelTesting.h"
#include "Core/Admin/Text.h"
#include "Core/Bootstrapper/DebugConsoleHolder.h"
#include "Core/Events/ContainerContext.h"
#include "Engine/Input/Input.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Toggle.h"

namespace {

using namespace CheatPanelTesting;
using namespace Core::Admin;
using Items = std::vector<std::shared_ptr<CheatItem>>;

// Compares whole texts: "Press" is not found in {"Pressed"}, which keeps short expectations such
// as "4" or "15" exact.
bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// What the rig's controls change.
struct Game {
    // The starting values differ from what each kind case expects afterwards, so a handler that
    // did not run shows up: coins go from 5 to 15 or 4, speed from 1 to 2, level from "easy" to
    // "hard".
    int presses = 0;
    bool flag = false;
    std::string name = "Ann";
    int coins = 5;
    float speed = 1.f;
    std::string level = "easy";
    int left = 0;
    int right = 0;
    bool inner = false;
};

// One control of each kind over a Game, kept so that tests can find their rows.
struct Rig {
    // Each handler that changes the Game captures its own shared pointer to it, so the Game lives
    // as long as any such control, even one that outlives the Rig.
    std::shared_ptr<Game> game = std::make_shared<Game>();
    std::shared_ptr<Core::Admin::Button> button;
    std::shared_ptr<Checkbox> checkbox;
    std::shared_ptr<Core::Admin::Input> input;
    std::shared_ptr<IncrementInt> coins;
    std::shared_ptr<IncrementFloat> speed;
    std::shared_ptr<Dropdown> level;
    std::shared_ptr<Core::Admin::Text> note;
    std::shared_ptr<Core::Admin::Button> left, right;
    std::shared_ptr<GroupH> row;
    std::shared_ptr<Checkbox> inner;
    std::shared_ptr<Core::Admin::Container> box;

    Rig() {
        auto g = game;
        button = std::make_shared<Core::Admin::Button>("Press", [g] {
            ++g->presses;
            return CheatAction::None;
        });
        // The assignment both stores the wish and answers it, so this box ends up as it was asked
        // to be. A handler may answer otherwise, and the box then follows the answer.
        checkbox = std::make_shared<Checkbox>("Flag", false, [g](bool on) { return g->flag = on; });
        // The answer differs from the typed text on purpose: "Bob" is stored as the name, while
        // the row is to show "<Bob>". Finding "<Bob>" proves that the field shows the handler's
        // answer and not just what was typed.
        input = std::make_shared<Core::Admin::Input>(g->name, [g](std::string text) {
            g->name = text;
            return std::pair{CheatAction::None, "<" + text + ">"};
        });
        // Two steps give two pairs of buttons, numbered from 0: Minus0 takes 5 to 4, and Plus1
        // takes 5 to 15.
        coins = std::make_shared<IncrementInt>(
            g->coins, [g](int v) { return g->coins = v; }, std::vector<int>{1, 10});
        // No steps are passed, so the control falls back on its default; the kind test expects a
        // single Plus0 button press to take 1 to 2.
        speed = std::make_shared<IncrementFloat>(g->speed, [g](float v) { return g->speed = v; });
        level = std::make_shared<Dropdown>(g->level, std::vector<std::string>{"easy", "hard"},
                                           [g](std::string v) { return g->level = v; });
        note = std::make_shared<Core::Admin::Text>("Just a line");
        left = std::make_shared<Core::Admin::Button>("Left", [g] {
            ++g->left;
            return CheatAction::None;
        });
        right = std::make_shared<Core::Admin::Button>("Right", [g] {
            ++g->right;
            return CheatAction::None;
        });
        // The two buttons are controls of their own inside the group, so a test can click one by
        // its item and read the texts of the whole group's row.
        row = std::make_shared<GroupH>(Items{left, right});
        inner = std::make_shared<Checkbox>("Inner", false, [g](bool on) { return g->inner = on; });
        box = std::make_shared<Core::Admin::Container>(Items{inner});
    }
    // The controls are copied into the provider now, so a test that swaps one in the rig must do
    // so before this call. Every opening gets the same control objects, which is what lets tests
    // find rows by item.
    std::shared_ptr<Provider> Provide() const {
        Items items{button, checkbox, input, coins, speed, level, note, row, box};
        return std::make_shared<Provider>(
            0, [items] { return std::vector<CheatList>{CheatList("Rig", items)}; });
    }
};

// PanelFixture is a public base so that the kind cases, whose lambdas stand outside the class, can
// call Click and Control on the test.
class CheatPanelTest : public ::testing::Test, public PanelFixture {
protected:
    // The panel goes into the same container that Bind fills, so the providers a test binds are
    // within the controller's reach.
    CheatPanelTest() { Install(container); }
};

// One row of the kind test: act works the control, changed checks the Game, and redrawn picks the
// item whose row must then hold the text in shows. That item need not be the one clicked: for a
// grouped button it is the group.
struct KindCase {
    const char* name;
    std::function<void(CheatPanelTest&, Rig&)> act;
    std::function<bool(const Game&)> changed;
    // A text the control's row shows once drawn again.
    std::function<std::shared_ptr<CheatItem>(Rig&)> redrawn;
    const char* shows;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class CheatPanelKindTest : public CheatPanelTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(CheatPanelKindTest, AControlActsOnItsProviderAndIsDrawnAgain) {
    Rig rig;
    Bind(rig.Provide());
    ASSERT_TRUE(Open());
    GetParam().act(*this, rig);
    // Checked before the loop steps: the handler has to run inside the click, not on the next
    // frame.
    EXPECT_TRUE(GetParam().changed(*rig.game));
    // The rows are drawn again during this step, so their texts may be read only after it.
    loop.Step();
    EXPECT_TRUE(Has(Texts(GetParam().redrawn(rig)), GetParam().shows)) << GetParam().name;
    EXPECT_TRUE(panel->IsOpen());
    EXPECT_TRUE(NothingLogged());
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, CheatPanelKindTest,
    ::testing::Values(
        KindCase{"button", [](auto& t, Rig& r) { t.Click(r.button, "Action"); },
                 [](const Game& g) { return g.presses == 1; }, [](Rig& r) { return r.button; }, "Press"},
        KindCase{"checkbox",
                 [](auto& t, Rig& r) {
                     // The lambda's first parameter is generic, which makes Control a dependent
                     // name; without the template keyword the angle bracket would parse as
                     // less-than.
                     t.template Control<Engine::UI::Toggle>(r.checkbox, "Toggle")->SetIsOn(true);
                 },
                 [](const Game& g) { return g.flag; }, [](Rig& r) { return r.checkbox; }, "Flag"},
        KindCase{"input",
                 [](auto& t, Rig& r) {
                     // The text has to be in the field before Set is clicked, as the click is what
                     // hands it to the handler.
                     t.template Control<Engine::UI::InputField>(r.input, "Field")->SetText("Bob");
                     t.Click(r.input, "Set");
                 },
                 [](const Game& g) { return g.name == "Bob"; }, [](Rig& r) { return r.input; }, "<Bob>"},
        KindCase{"increment up by its second step", [](auto& t, Rig& r) { t.Click(r.coins, "Plus1"); },
                 [](const Game& g) { return g.coins == 15; }, [](Rig& r) { return r.coins; }, "15"},
        KindCase{"increment down", [](auto& t, Rig& r) { t.Click(r.coins, "Minus0"); },
                 [](const Game& g) { return g.coins == 4; }, [](Rig& r) { return r.coins; }, "4"},
        KindCase{"float increment with the default step", [](auto& t, Rig& r) { t.Click(r.speed, "Plus0"); },
                 [](const Game& g) { return g.speed == 2.f; }, [](Rig& r) { return r.speed; }, "2"},
        KindCase{"dropdown", [](auto& t, Rig& r) { t.Click(r.level, "Option1"); },
                 [](const Game& g) { return g.level == "hard"; }, [](Rig& r) { return r.level; }, "hard"},
        KindCase{"a row's second button", [](auto& t, Rig& r) { t.Click(r.right, "Action"); },
                 [](const Game& g) { return g.right == 1 && g.left == 0; }, [](Rig& r) { return r.row; },
                 "Right"},
        KindCase{
            "a container's checkbox",
            [](auto& t, Rig& r) { t.template Control<Engine::UI::Toggle>(r.inner, "Toggle")->SetIsOn(true); },
            [](const Game& g) { return g.inner; }, [](Rig& r) { return r.box; }, "Inner"}),
    [](const auto& info) {
        std::string name = info.param.name;
        // Test names may not hold spaces or punctuation, so "a row's second button" becomes
        // "a_row_s_second_button". The cast matters because isalnum is undefined for negative char
        // values.
        std::replace_if(
            name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
            '_');
        return name;
    });

TEST_F(CheatPanelTest, TheRowsShowEachControlsStateAndTheCheckboxFollowsItsHandler) {
    Rig rig;
    // The handler refuses: the box shows what the handler answered.
    rig.checkbox = std::make_shared<Checkbox>("Locked", false, [](bool) { return false; });
    // Provide copies the controls, so the locked checkbox had to take its place in the rig before
    // this line.
    Bind(rig.Provide());
    ASSERT_TRUE(Open());
    EXPECT_TRUE(Has(Texts(rig.coins), "5"));
    EXPECT_TRUE(Has(Texts(rig.speed), "1"));
    EXPECT_TRUE(Has(Texts(rig.input), "Ann"));
    EXPECT_TRUE(Has(Texts(rig.level), "easy"));
    EXPECT_TRUE(Has(Texts(rig.note), "Just a line"));
    Control<Engine::UI::Toggle>(rig.checkbox, "Toggle")->SetIsOn(true);
    loop.Step();
    // The toggle was set to true and the handler answered false, so the drawn box must have gone
    // back. It is looked up anew because drawing again may give the item another row.
    EXPECT_FALSE(Control<Engine::UI::Toggle>(rig.checkbox, "Toggle")->IsOn());
    // A provider's own change reaches the panel through the control's callback.
    rig.note->SetValue("Changed");
    // SetValue alone does not promise a new text on screen; the row is read after a step.
    loop.Step();
    EXPECT_TRUE(Has(Texts(rig.note), "Changed"));
}

TEST_F(CheatPanelTest, ListsFollowProviderPriorityAndEachOpeningAsksAgain) {
    auto low = Lists(1, {"b", "a"});
    auto high = Lists(5, {"High"});
    Bind(low);
    Bind(high);
    ASSERT_TRUE(Open());
    // Priority decides between providers, so 5 comes before 1 although it was bound second. Within
    // one provider the lists are sorted: {"b", "a"} shows as "a", "b".
    EXPECT_EQ(Headers(), (std::vector<std::string>{"High", "a", "b"}));
    panel->Close();
    EXPECT_FALSE(panel->IsOpen());
    // The view outlasts Close while it hides, so the frames have to run before it can be gone.
    loop.StepFrames(30);
    EXPECT_EQ(View(), nullptr);

    // Bound between two openings: shown at the next.
    Bind(Lists(9, {"Late"}));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Headers(), (std::vector<std::string>{"Late", "High", "a", "b"}));
    // Two openings and two calls mean that each opening asks a provider exactly once.
    EXPECT_EQ(low->asked, 2);
    EXPECT_EQ(high->asked, 2);
}

// The running state's scene container hangs below the panel's: its lists show while it is
// the current one, and the providers it sees through its parents come once.
TEST_F(CheatPanelTest, TheCurrentSceneContainersListsShowBesideThePanelsOwn) {
    Bind(Lists(1, {"Project"}));
    auto scene = container->CreateChild("Level");
    scene->Bind<ICheatProvider>().FromInstance(Lists(1, {"Level"}));
    // Makes the child the current container; until then the panel has no reason to look below its
    // own.
    Core::Events::ContainerContext::Instance().Setup(*scene);
    ASSERT_TRUE(Open());
    // Both providers have priority 1 and "Level" sorts before "Project", so it is not the header
    // that orders lists of different providers here.
    EXPECT_EQ(Headers(), (std::vector<std::string>{"Project", "Level"}));
    panel->Close();
    loop.StepFrames(30);

    scene->Teardown();  // the state has left
    // The context has not been given another container since the teardown, so this opening must do
    // without the lists of the one that has left.
    ASSERT_TRUE(Open());
    EXPECT_EQ(Headers(), (std::vector<std::string>{"Project"}));
    // The context outlives this test, so it is pointed away from the torn-down scene container.
    Core::Events::ContainerContext::Instance().Setup(*container);
}

TEST_F(CheatPanelTest, AFailingProviderIsLoggedAndLeftOut) {
    Bind(std::make_shared<Provider>(
        3, []() -> std::vector<CheatList> { throw std::runtime_error("no lists"); }));
    Bind(Lists(1, {"Fine"}));
    ASSERT_TRUE(Open());
    // The failing provider has the higher priority, yet its exception neither stops the opening
    // nor costs the other provider its list.
    EXPECT_EQ(Headers(), (std::vector<std::string>{"Fine"}));
    EXPECT_TRUE(log.Contains("no lists"));
}

TEST_F(CheatPanelTest, F12OpensAndClosesThePanel) {
    Bind(Lists(0, {"Cheats"}));
    auto& input = Engine::Input::Input::Instance();
    // Press and release each get a step of their own, so one call is a whole keystroke and the
    // next call starts with the key up.
    auto press = [&] {
        input.Enqueue(Engine::Input::InputEvent::KeyPress(Engine::Input::Key::F12));
        loop.Step();
        input.Enqueue(Engine::Input::InputEvent::KeyRelease(Engine::Input::Key::F12));
        loop.Step();
    };
    press();
    ASSERT_TRUE(panel->IsOpen());
    auto first = panel->Current();
    ASSERT_TRUE(Finish(first->ShowCompletion()));
    EXPECT_EQ(first->Layer(), Core::Interface::UI::UILayer::Overlay);
    EXPECT_NE(View(), nullptr);
    press();
    EXPECT_FALSE(panel->IsOpen());
    // The model is kept in first because the controller has let go of this opening by now, while
    // the view is still hiding.
    ASSERT_TRUE(Finish(first->HideCompletion()));
    EXPECT_EQ(View(), nullptr);
    press();
    EXPECT_TRUE(panel->IsOpen());
    // first still holds the old model, so its address cannot have been used again: a different
    // pointer really is a new model.
    EXPECT_NE(panel->Current(), first) << "a new opening";
}

TEST_F(CheatPanelTest, CheatEventsOpenCloseAndShowInfo) {
    Bind(Lists(0, {"Cheats"}));
    CheatEvent show(CheatEvent::SHOW, "");
    // The dispatch opens the panel before it returns, as the check below runs without a step. The
    // info row, by contrast, is read after one.
    dispatcher->Dispatch(show);
    ASSERT_TRUE(panel->IsOpen());
    ASSERT_TRUE(Finish(panel->Current()->ShowCompletion()));
    CheatEvent info(CheatEvent::SHOW_INFO, "Loading...");
    dispatcher->Dispatch(info);
    loop.Step();
    ASSERT_FALSE(Rows().empty());
    EXPECT_EQ(Rows().front()->Name(), "Info");
    EXPECT_EQ(Rows().front()->GetComponentInChildren<Engine::UI::Text>()->GetText(), "Loading...");
    CheatEvent hideInfo(CheatEvent::HIDE_INFO, "");
    dispatcher->Dispatch(hideInfo);
    loop.Step();
    // With the info row gone the first list's header is on top again, so the info takes a row
    // above the lists rather than replacing them.
    EXPECT_EQ(Rows().front()->Name(), "Header");
    CheatEvent hide(CheatEvent::HIDE, "");
    dispatcher->Dispatch(hide);
    EXPECT_FALSE(panel->IsOpen());
}

TEST_F(CheatPanelTest, TheConsolesLastLinesShowUnderTheLists) {
    // The holder has to exist before the lines are logged, or it would have nothing to show.
    auto console = Engine::Scene::GameObject::Create("DebugConsole");
    console->AddComponent<Core::Bootstrapper::DebugConsoleHolder>();
    for (int i = 0; i < 20; ++i) Engine::Log::Info("[Test] line " + std::to_string(i));
    Engine::Log::Error("[Test] broke");
    Bind(Lists(0, {"Cheats"}));
    ASSERT_TRUE(Open());
    auto rows = Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.back()->Name(), "Console");
    std::vector<std::string> lines;
    for (auto& text : rows.back()->GetComponentsInChildren<Engine::UI::Text>())
        lines.push_back(text->GetText());
    ASSERT_EQ(lines.size(), 12u) << "the last twelve";
    EXPECT_EQ(lines.front(), "[Test] line 9");
    EXPECT_EQ(lines.back(), "[Test] broke");
    Engine::Scene::DestroyImmediate(console);
}

TEST_F(CheatPanelTest, HideQuitAndAFailingControlAreHandled) {
    int runs = 0;
    auto hide = std::make_shared<Core::Admin::Button>("Hide", [&runs] {
        ++runs;
        return CheatAction::Hide;
    });
    auto quit = std::make_shared<Core::Admin::Button>("Quit", [] { return CheatAction::Quit; });
    auto broken = std::make_shared<Core::Admin::Button>(
        "Broken", []() -> CheatAction { throw std::runtime_error("cheat broke"); });
    Bind(std::make_shared<Provider>(0, [=] {
        return std::vector<CheatList>{CheatList("Cheats", {hide, quit, broken})};
    }));
    ASSERT_TRUE(Open());
    Click(broken, "Action");
    // The exception ends up in the log and does not leave the click, and the panel stays open for
    // the next control.
    EXPECT_TRUE(log.Contains("cheat broke"));
    EXPECT_TRUE(panel->IsOpen());
    // Taken before the click, since the hide completion is awaited on this model after the panel
    // has closed.
    auto model = panel->Current();
    Click(hide, "Action");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(panel->IsOpen());
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_EQ(View(), nullptr);
    // Hide closes the panel only; the quit request must not appear until the Quit control runs
    // below.
    EXPECT_FALSE(Engine::Runtime::MainLoop::Instance().QuitRequested());

    ASSERT_TRUE(Open());
    model = panel->Current();
    Click(quit, "Action");
    EXPECT_TRUE(Engine::Runtime::MainLoop::Instance().QuitRequested());
    EXPECT_FALSE(panel->IsOpen());
    ASSERT_TRUE(Finish(model->HideCompletion()));
}

TEST_F(CheatPanelTest, ALongPanelScrollsAndKeepsItsPlaceWhenDrawnAgain) {
    int presses = 0;
    Items buttons;
    for (int i = 0; i < 30; ++i)
        buttons.push_back(std::make_shared<Core::Admin::Button>("Button " + std::to_string(i), [&presses] {
            ++presses;
            return CheatAction::None;
        }));
    Bind(std::make_shared<Provider>(
        0, [buttons] { return std::vector<CheatList>{CheatList("Many", buttons)}; }));
    ASSERT_TRUE(Open());
    auto scroll = View()->Scroll();
    auto content = View()->Content();
    // The distance the content can travel: with 1800 of content in a viewport of 800, the end is
    // reached at an anchored y of 1000.
    const float overflow = content->Height() - scroll->Viewport()->Height();
    // Content that fits would make the position checks below hold without any scrolling.
    ASSERT_GT(overflow, 0.f);
    // Zero is the bottom end of the normalized range, so the last button comes into view.
    scroll->SetVerticalNormalizedPosition(0.f);
    loop.Step();
    EXPECT_NEAR(content->AnchoredPosition().y, overflow, 1.f) << "scrolled to the end";
    Click(buttons.back(), "Action");
    loop.StepFrames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_NE(Row(buttons.back()), nullptr);
    // Rows built again at the top would leave y short of the overflow. The tolerance of one unit
    // allows for rounding.
    EXPECT_NEAR(content->AnchoredPosition().y, overflow, 1.f) << "drawing the rows again does not jump back";
}

// The panel is the only holder of what it shows; callbacks destroy what is around them.
TEST_F(CheatPanelTest, AControlThatClosesThePanelFromItsOwnClick) {
    auto self = panel;
    std::weak_ptr<Core::Admin::Button> watch;
    {
        auto close = std::make_shared<Core::Admin::Button>("Close", [self] {
            self->Close();
            // The panel is already closed when this answer asks for it to be hidden, so the second
            // request has to do nothing harmful; the test expects an empty log.
            return CheatAction::Hide;
        });
        watch = close;
        Bind(std::make_shared<Provider>(
            0, [close] { return std::vector<CheatList>{CheatList("Cheats", {close})}; }));
    }
    ASSERT_TRUE(Open());
    auto model = panel->Current();
    // The pointer made by lock() lives until the end of this statement, so the button survives its
    // own click whatever the handler releases.
    Click(watch.lock(), "Action");
    EXPECT_FALSE(panel->IsOpen());
    ASSERT_TRUE(Finish(model->HideCompletion()));
    // Drops the test's own hold on the model, so that the following frames run with whatever the
    // panel itself keeps.
    model.reset();
    loop.StepFrames(3);
    EXPECT_EQ(View(), nullptr);
    EXPECT_TRUE(NothingLogged());
}

TEST_F(CheatPanelTest, AControlThatEmptiesItsOwnContainerIsDrawnAway) {
    auto box = std::make_shared<Core::Admin::Container>();
    // The handler gets a weak pointer because the container owns the button: a strong one would
    // close a ring, and neither would ever be freed.
    std::weak_ptr<Core::Admin::Container> weakBox = box;
    std::weak_ptr<Core::Admin::Button> watch;
    {
        // The container holds the button alone; the button replaces the container's controls.
        auto drop = std::make_shared<Core::Admin::Button>("Drop", [weakBox] {
            if (auto b = weakBox.lock()) b->Update({std::make_shared<Core::Admin::Text>("Emptied")});
            return CheatAction::None;
        });
        watch = drop;
        box->Update({drop});
    }
    Bind(std::make_shared<Provider>(0, [box] { return std::vector<CheatList>{CheatList("Cheats", {box})}; }));
    ASSERT_TRUE(Open());
    Click(watch.lock(), "Action");
    // The pointer made by lock() ended with the statement above and the container has replaced its
    // controls, so any owner left would be the panel. This is checked before the step, while the
    // old row has not yet been drawn away.
    EXPECT_TRUE(watch.expired()) << "its row did not keep it";
    loop.Step();
    EXPECT_TRUE(Has(Texts(box), "Emptied"));
    EXPECT_FALSE(Has(Texts(box), "Drop"));
}

TEST(CheatPanelLifetimeTest, AControlThatTearsDownItsProviderAndThePanelsContainer) {
    // A local fixture, not a test base, because the panel must be installed in a child container
    // that the test can let go.
    PanelFixture fixture;
    // The child container holds the panel's controller and the provider; the holder below is
    // its only owner, and the provider's own control lets it go.
    auto holder = std::make_shared<std::shared_ptr<Engine::Container::Container>>(
        fixture.container->CreateChild("Cheats"));
    std::weak_ptr<Engine::Container::Container> weakChild = *holder;
    fixture.Install(*holder);
    struct Owner : ICheatProvider {
        int Priority() const override { return 0; }
        std::vector<CheatList> Cheats() override {
            // The handler copies the holder and not the provider, so the button itself does not
            // keep its provider alive.
            auto tear = std::make_shared<Core::Admin::Button>("Tear down", [where = holder] {
                // Moving the pointer out empties the holder and leaves c as the container's last
                // owner; the container is torn down first and released when the if statement ends.
                // A second click would find null and do nothing.
                if (auto c = std::move(*where)) c->Teardown();
                return CheatAction::None;
            });
            return {CheatList("Owner", {tear})};
        }
        std::shared_ptr<std::shared_ptr<Engine::Container::Container>> holder;
    };
    std::weak_ptr<Owner> watch;
    {
        auto owner = std::make_shared<Owner>();
        owner->holder = holder;
        watch = owner;
        (*holder)->Bind<ICheatProvider>().FromInstance(owner);
    }
    // From here the holder lives through the provider, which the container in it owns: a ring that
    // the control's handler opens.
    holder.reset();
    ASSERT_TRUE(fixture.Open());
    auto model = fixture.panel->Current();
    // Gives up the test's hold on the controller too, so that the container's going can take it
    // along. The model was fetched first because it is out of reach afterwards.
    fixture.panel.reset();
    // The button is taken from the open model because Cheats() makes a new one on each call, and a
    // fresh one would have no row to click.
    auto tear = model->Lists().front().Cheats().front();
    fixture.Click(tear, "Action");
    // The button is still held here, and through it the holder, but the slot inside the holder is
    // empty.
    EXPECT_TRUE(weakChild.expired()) << "the container went with the control's last holder";
    EXPECT_TRUE(watch.expired()) << "and the provider with it";
    ASSERT_TRUE(fixture.Finish(model->HideCompletion())) << "the disposed controller closed the panel";
    fixture.loop.StepFrames(3);
    EXPECT_EQ(fixture.View(), nullptr);
}

}  // namespace
