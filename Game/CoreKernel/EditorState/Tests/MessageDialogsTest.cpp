/*
 * Checks the yes/no, info and plain message windows by clicking them on a real panel. A test shows
 * a model in a window, clicks a button found by position, and then looks at which handlers ran and
 * whether the window is still visible. The last test lets a handler destroy its own window in the
 * middle of a click.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/UI/Elements/Panel.h"
#include "Game/CoreKernel/EditorState/MessageDialogs.h"

using namespace Game::CoreKernel::EditorState;
using namespace Engine::UI::Elements;

namespace {

struct Page {
    Panel panel;
    // The size gives the windows an area to be laid out in, so the centres Click aims at are real
    // points.
    Page() { panel.SetSize({1000.f, 1000.f}); }
    void Click(VisualElement& e) {
        auto at = e.WorldBound().Center();
        panel.PointerDown(0, 0, at);
        panel.PointerUp(0, 0, at);
    }
    // The button is found by name and dereferenced at once, so the header must contain it.
    VisualElement& CloseOf(Core::UISolution::ModalWindow& w) { return *w.Header().Q("close-button"); }
};

}  // namespace

TEST(MessageDialogsTest, YesNoAnswersAndTheCloseButtonCountsAsNo) {
    Page p;
    YesNoModalWindow window(p.panel.Root());
    std::vector<std::string> heard;
    // Builds a new model per call without a title, which is why the default "Important Decision"
    // appears. Both handlers write to one list, so the order of the answers can be checked at the
    // end.
    auto model = [&] {
        return std::make_shared<YesNoModel>(
            "Delete level?", [&] { heard.push_back("yes"); }, [&] { heard.push_back("no"); });
    };
    window.Show(model());
    EXPECT_EQ(std::static_pointer_cast<Label>(window.Header().Q("title"))->Text(), "Important Decision");
    EXPECT_EQ(window.MessageLabel().Text(), "Delete level?");
    EXPECT_TRUE(window.YesButton().ClassListContains("button-secondary"));
    EXPECT_TRUE(window.NoButton().ClassListContains("button-primary"));
    p.Click(p.CloseOf(window));
    EXPECT_FALSE(window.IsVisible());
    window.Show(model());
    p.Click(window.YesButton());
    window.Show(std::make_shared<YesNoModel>("Sure", "Move?", nullptr, nullptr));
    EXPECT_EQ(std::static_pointer_cast<Label>(window.Header().Q("title"))->Text(), "Sure");
    p.Click(window.NoButton());  // no handler: only hides
    // Three clicks but two entries: the close button gave "no", Yes gave "yes", and the last model
    // had no handler to call.
    EXPECT_EQ(heard, (std::vector<std::string>{"no", "yes"}));
    EXPECT_FALSE(window.IsVisible());
}

TEST(MessageDialogsTest, TheInfoWindowsCloseButtonRunsItsOkHandler) {
    Page p;
    InfoModalWindow window(p.panel.Root());
    int oks = 0;
    auto model = std::make_shared<InfoMessageModel>();
    model->Title = "Save";
    model->Message = "Save success!";
    model->OkHandler = [&] { ++oks; };
    window.Show(model);
    EXPECT_EQ(window.MessageLabel().Text(), "Save success!");
    p.Click(p.CloseOf(window));
    window.Show(model);
    p.Click(window.OkButton());
    // One run came from the close button and one from OK, so closing counts as accepting here,
    // while in the yes/no window it counts as refusing.
    EXPECT_EQ(oks, 2);
    EXPECT_FALSE(window.IsVisible());
}

TEST(MessageDialogsTest, TheMessageWindowKeepsItsTextUntilRefresh) {
    Page p;
    MessageModalWindow window(p.panel.Root());
    auto model = std::make_shared<MessageModel>();
    model->Message = "Loading levels...";
    window.Show(model);
    // With header and footer hidden, the window offers no buttons, so the code that shows it must
    // also hide it.
    EXPECT_FALSE(window.Header().Visible());
    EXPECT_FALSE(window.Footer().Visible());
    auto changed = std::make_shared<MessageModel>();
    changed->Message = "Saving level...";
    // Showing another model while the window is open stores the model but leaves the label alone.
    // A caller who wants the new text must call Refresh as well.
    window.Show(changed);
    EXPECT_EQ(window.MessageLabel().Text(), "Loading levels...");
    window.Refresh();
    EXPECT_EQ(window.MessageLabel().Text(), "Saving level...");
}

TEST(MessageDialogsTest, AHandlerThatDropsItsWindowEndsCleanly) {
    Page p;
    auto window = std::make_unique<YesNoModalWindow>(p.panel.Root());
    // The handler destroys the window whose button is being clicked, so nothing may touch the
    // window once the handler returns.
    window->Show(std::make_shared<YesNoModel>(
        "Quit?", [&] { window.reset(); }, nullptr));
    p.Click(window->YesButton());
    EXPECT_EQ(window, nullptr);
    // Destroying the window must also take its elements out of the panel's root.
    EXPECT_EQ(p.panel.Root()->ChildCount(), 0);
}
