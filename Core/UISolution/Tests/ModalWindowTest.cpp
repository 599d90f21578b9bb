/*
 * Checks the life of a modal window: its element tree, the hooks around Show and Hide, stacking,
 * and what a click on the close button sets off. A window gets the panel's root when it is built
 * but joins it only while shown, so the tests read visibility from the root's children as well as
 * from IsVisible. Presses go through the panel's picking, which is how they show that an upper
 * container shields what lies beneath it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/UISolution/ModalWindow.h"
#include "Core/UISolution/WindowModel.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Testing/TestPaths.h"
#include "Engine/UI/Elements/Panel.h"
#include "Engine/UI/Elements/StyleSheet.h"

using namespace Core::UISolution;
using namespace Engine::UI::Elements;

namespace {

// Records its hooks with the visibility each saw.
class Recorded : public ModalWindow {
public:
    using ModalWindow::ModalWindow;
    std::vector<std::string> calls;

protected:
    // The digit is the visibility at the moment of the hook, so a hook that runs on the wrong side
    // of the change alters the recorded text.
    void BeforeShow() override { calls.push_back(std::string("BeforeShow:") + (IsVisible() ? "1" : "0")); }
    void AfterShow() override { calls.push_back("AfterShow"); }
    void BeforeHide() override { calls.push_back(std::string("BeforeHide:") + (IsVisible() ? "1" : "0")); }
    void AfterHide() override { calls.push_back("AfterHide"); }
};

// No style sheet is set here, so a test that needs the container to cover the root has to call
// Cover or load the shipped sheet.
struct Page {
    Panel panel;
    Page() { panel.SetSize({1000.f, 1000.f}); }
    void Click(VisualElement& e) {
        auto at = e.WorldBound().Center();
        panel.PointerDown(0, 0, at);
        panel.PointerUp(0, 0, at);
    }
};

// The container covers the root, as the kit's style sheet has it.
void Cover(ModalWindow& window) {
    auto& s = window.Container()->Style();
    // An absolute element with all four offsets at zero stretches over its parent.
    s.position = Position::Absolute;
    s.left = s.top = s.right = s.bottom = Length::Px(0.f);
}

}  // namespace

TEST(ModalWindowTest, TheTreeIsContainerFrameHeaderBodyFooter) {
    Page p;
    ModalWindow window(p.panel.Root());
    const auto& c = window.Container();
    EXPECT_TRUE(c->ClassListContains("modal-window-root-container"));
    ASSERT_EQ(c->ChildCount(), 1);
    auto frame = c->ChildAt(0);
    EXPECT_TRUE(frame->ClassListContains("modal-window"));
    ASSERT_EQ(frame->ChildCount(), 3);
    EXPECT_EQ(frame->ChildAt(0)->Name(), "header");
    EXPECT_EQ(frame->ChildAt(1)->Name(), "body");
    EXPECT_EQ(frame->ChildAt(2)->Name(), "footer");
    auto title = std::dynamic_pointer_cast<Label>(window.Header().ChildAt(0));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->Name(), "title");
    EXPECT_EQ(title->Text(), "Header");
    auto close = std::dynamic_pointer_cast<Button>(window.Header().ChildAt(1));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Name(), "close-button");
    // The button has no text of its own; the "cross-icon" class is there for its look.
    EXPECT_EQ(close->Text(), "");
    EXPECT_EQ(close->ClassList(),
              (std::vector<std::string>{"button-primary", "cross-icon", "toolbar-button"}));
    // Building the window attaches nothing to the root.
    EXPECT_EQ(p.panel.Root()->ChildCount(), 0);
    window.SetTitle("Save level");
    EXPECT_EQ(title->Text(), "Save level");
}

TEST(ModalWindowTest, ShowAndHideRunTheirHooksOnceAndSeeTheRightVisibility) {
    Page p;
    Recorded window(p.panel.Root());
    window.Show();
    window.Show();
    window.Hide();
    window.Hide();
    // The repeated Show and Hide leave no trace: four calls are recorded, not eight. BeforeShow
    // still sees the window hidden, and BeforeHide still sees it visible.
    EXPECT_EQ(window.calls,
              (std::vector<std::string>{"BeforeShow:0", "AfterShow", "BeforeHide:1", "AfterHide"}));
    EXPECT_EQ(p.panel.Root()->ChildCount(), 0);
}

TEST(ModalWindowTest, WindowsStackInTheOrderShownAndHidingTheUpperUncoversTheLower) {
    Page p;
    auto filler = Make<VisualElement>("board");
    filler->Style().height = Length::Px(1000.f);
    p.panel.Root()->Add(filler);
    ModalWindow lower(p.panel.Root()), upper(p.panel.Root());
    for (auto* w : {&lower, &upper}) {
        Cover(*w);
        w->Body().Style().height = Length::Px(200.f);
    }
    lower.Show();
    upper.Show();
    lower.Show();  // already shown: not raised
    // The filler is child 0, lower is 1 and upper is 2. Had the second Show raised lower, upper
    // would have dropped to 1.
    EXPECT_EQ(p.panel.Root()->IndexOf(upper.Container().get()), 2);
    // The upper container covers everything beneath.
    auto* picked = p.panel.Pick({500.f, 900.f});
    // At y = 900 the point is clear of the frame with its 200 px body, so the container itself is
    // picked.
    EXPECT_EQ(picked, upper.Container().get());
    upper.Hide();
    EXPECT_EQ(p.panel.Pick({500.f, 900.f}), lower.Container().get());
    lower.Hide();
    EXPECT_EQ(p.panel.Pick({500.f, 900.f}), filler.get());
}

TEST(ModalWindowTest, TheCloseButtonHidesThenRaisesTheHandler) {
    Page p;
    ModalWindow window(p.panel.Root());
    std::vector<bool> visibleInHandler;
    window.OnCloseHandler().Add([&] {
        visibleInHandler.push_back(window.IsVisible());
        // Only the first click shows the window again. This works because the window is hidden
        // before the handler runs; the second click leaves it hidden.
        if (visibleInHandler.size() == 1) window.Show();  // it finds the window hidden
    });
    window.Show();
    auto close = window.Header().ChildAt(1);
    p.Click(*close);
    EXPECT_EQ(visibleInHandler, (std::vector<bool>{false}));
    EXPECT_TRUE(window.IsVisible());
    p.Click(*close);
    EXPECT_FALSE(window.IsVisible());
}

TEST(ModalWindowTest, AnOverrideTakesTheCloseClickAndAModelIsReplacedOnShow) {
    struct Model : WindowModel {
        int id = 0;
    };
    struct Confirm : ModalWindowOf<Model> {
        using ModalWindowOf::ModalWindowOf;
        int closes = 0;
        int shows = 0;

    protected:
        void CloseClicked() override { ++closes; }
        void BeforeShow() override { ++shows; }
    };
    Page p;
    Confirm window(p.panel.Root());
    auto first = std::make_shared<Model>(), second = std::make_shared<Model>();
    window.Show(first);
    window.Show(second);
    EXPECT_EQ(window.Model(), second);
    // Showing a second model on a visible window swaps the model without running BeforeShow again.
    EXPECT_EQ(window.shows, 1);
    p.Click(*window.Header().ChildAt(1));
    EXPECT_EQ(window.closes, 1);
    // The override doesn't call the base method, so the click is counted but hides nothing.
    EXPECT_TRUE(window.IsVisible());
    window.Hide();
    // Hiding keeps the model.
    EXPECT_EQ(window.Model(), second);
}

TEST(ModalWindowTest, AWindowDestroyedByItsCloseHandlerLeavesThePanelWhole) {
    Page p;
    auto window = std::make_unique<ModalWindow>(p.panel.Root());
    auto other = std::make_unique<ModalWindow>(p.panel.Root());
    other->Show();
    window->Show();
    // The owner drops both windows, the one being closed among them.
    window->OnCloseHandler().Add([&] {
        // This runs inside the window's own close click, so the event dispatch and the handler
        // being run both have to outlive the window they belong to.
        other.reset();
        window.reset();
    });
    // Click works out the button's centre before it sends any event, so it doesn't touch the
    // button once the handler has destroyed it.
    p.Click(*window->Header().ChildAt(1));
    EXPECT_EQ(window, nullptr);
    EXPECT_EQ(other, nullptr);
    EXPECT_EQ(p.panel.Root()->ChildCount(), 0);
}

TEST(ModalWindowTest, TheShippedSheetReadsCleanlyAndItsContainerTakesEveryPressBeneathADialog) {
    // The capture has to exist before the sheet is loaded, or warnings from the parsing would be
    // missed.
    Engine::Log::LogCapture capture;
    auto sheet = StyleSheet::LoadFile(std::string(GAME_SOURCE_DIR) + "/Content/UISolution/WindowKit.uss");
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(capture.Texts(Engine::Log::Level::Warning).empty());
    Page p;
    p.panel.SetStyleSheet(sheet);
    int pressed = 0;
    auto beneath = Make<Button>("Beneath", [&] { ++pressed; });
    p.panel.Root()->Add(beneath);
    ModalWindow window(p.panel.Root());
    window.Body().Add(Make<Label>("Are you sure?"));
    window.Show();
    EXPECT_EQ(window.Container()->WorldBound(), (Engine::Scene::Rect{0.f, 0.f, 1000.f, 1000.f}));
    // The frame is centred in the container.
    auto frame = window.Frame()->WorldBound();
    EXPECT_NEAR(frame.Center().x, 500.f, 1.f);
    EXPECT_NEAR(frame.Center().y, 500.f, 1.f);
    // The click aims at the button's centre, but the container lies over it, so the count stays at
    // 0 until the window is hidden.
    p.Click(*beneath);
    EXPECT_EQ(pressed, 0);
    window.Hide();
    p.Click(*beneath);
    EXPECT_EQ(pressed, 1);
}
