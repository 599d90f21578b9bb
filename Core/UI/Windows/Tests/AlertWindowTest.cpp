/*
 * Drives alert and confirm windows through the window manager and checks their labels, button
 * states and results. Each test builds a model, opens it with Open, acts on the view, and reads
 * the model's Result once the hide has completed. Views are pooled, so several tests open a second
 * model to see that nothing of the first remains.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/UI/Injection/UIModule.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Notices/NoConnectionAlertIcon.h"
#include "Core/UI/StateViews/StateViewContainer.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Core/UI/Windows/AlertWindow.h"
#include "Core/UI/Windows/ConfirmWindow.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace {

using namespace WindowTesting;
using Core::UI::AlertResult;
using Core::UI::AlertWindow;
using Core::UI::AlertWindowModel;
using Core::UI::ConfirmWindow;
using Core::UI::ConfirmWindowModel;

class AlertWindowTest : public ::testing::Test, public WindowFixture {
protected:
    AlertWindowTest() {
        // Upper-cases each key as its text, so "alert.title" must appear as "ALERT.TITLE". A label
        // that shows the raw key, without asking the localisation, fails the comparison.
        container->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(
            std::make_shared<WindowTesting::StubTexts>(
                WindowTesting::StubTexts::Table{}, [](const std::string& key) {
                    std::string text = key;
                    // The cast to unsigned char is needed because std::toupper is undefined for
                    // negative values, which a plain char may hold.
                    for (auto& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
                    return text;
                }));
    }

    // Shows the model, waits for the show to complete and steps one more frame before looking for
    // its view. Returns null if the show does not finish or no view has the model, so callers
    // assert the result before using it.
    template <class V, class M>
    std::shared_ptr<V> Open(const std::shared_ptr<M>& model) {
        windows->ShowInstant(model);
        if (!Finish(model->ShowCompletion())) return nullptr;
        loop.Step();
        // Matched by model, since there may be more than one view of the type.
        for (auto& view : Views<V>())
            if (view->Model() == model) return view;
        return nullptr;
    }
    // An expired reference counts as inactive, the same as a hidden button.
    static bool Active(const std::weak_ptr<Core::UI::StateViewContainer>& button) {
        auto locked = button.lock();
        return locked && locked->GetGameObject()->ActiveSelf();
    }
    // Locks without a check, so the button must still exist.
    static std::string StateOf(const std::weak_ptr<Core::UI::StateViewContainer>& button) {
        return button.lock()->State();
    }
};

TEST_F(AlertWindowTest, AnAlertWithoutDeclineShowsOnlyConfirmOnTheOverlayAndConfirmingYieldsItsResult) {
    // Running both results shows that Confirm passes on the model's ConfirmResult: with Failure
    // set, a fixed Success would be caught.
    for (auto result : {AlertResult::Success, AlertResult::Failure}) {
        auto model = std::make_shared<AlertWindowModel>("alert.title", "alert.text");
        model->ConfirmResult = result;
        EXPECT_EQ(model->Layer(), Core::Interface::UI::UILayer::Overlay);
        auto view = Open<AlertWindow>(model);
        ASSERT_TRUE(view);
        EXPECT_TRUE(
            view->GetGameObject()->GetTransform()->IsChildOf(*overlay->GetGameObject()->GetTransform()));
        auto& views = view->Views();
        EXPECT_EQ(views.title.lock()->Target()->GetText(), "ALERT.TITLE");
        EXPECT_EQ(views.description.lock()->Target()->GetText(), "ALERT.TEXT");
        EXPECT_EQ(views.confirmLabel.lock()->Target()->GetText(), "BUTTON.OK");
        EXPECT_TRUE(Active(views.confirmButton));
        EXPECT_EQ(StateOf(views.confirmButton), "Positive");
        EXPECT_FALSE(Active(views.declineButton)) << "no decline text, no decline button";
        view->Confirm();
        // The result is read after the hide has completed, when the window is done with the model.
        ASSERT_TRUE(Finish(model->HideCompletion()));
        EXPECT_EQ(model->Result, result);
        loop.Step();
    }
    EXPECT_TRUE(NothingLogged());
}

TEST_F(AlertWindowTest, DeclineAndTheBackKeySetTheirResults) {
    // Two edge cases in one model: the description is empty, so its label must be hidden, and the
    // decline text set below must bring out the second button.
    auto declined = std::make_shared<AlertWindowModel>("alert.title", "");
    declined->Decline = "button.no";
    auto view = Open<AlertWindow>(declined);
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->Views().description.lock()->GetGameObject()->ActiveSelf())
        << "an empty text hides its label";
    EXPECT_TRUE(Active(view->Views().declineButton));
    EXPECT_EQ(StateOf(view->Views().declineButton), "Negative");
    view->Decline();
    ASSERT_TRUE(Finish(declined->HideCompletion()));
    EXPECT_EQ(declined->Result, AlertResult::Failure);
    loop.Step();

    // No decline text here, yet the back key still closes the alert, and its Cancel differs from
    // the Failure that declining gives.
    auto backed = std::make_shared<AlertWindowModel>("alert.title", "alert.text");
    ASSERT_TRUE(Open<AlertWindow>(backed));
    PressBack();
    ASSERT_TRUE(Finish(backed->HideCompletion()));
    EXPECT_EQ(backed->Result, AlertResult::Cancel);
}

TEST_F(AlertWindowTest, TheConfirmWordEnablesConfirmAndEveryShowStartsDisabled) {
    auto model = std::make_shared<ConfirmWindowModel>("confirm.title", "confirm.text");
    auto view = Open<ConfirmWindow>(model);
    ASSERT_TRUE(view);
    auto input = view->Input();
    ASSERT_TRUE(input);
    // Checked before any typing: the window must open with confirm disabled.
    EXPECT_EQ(StateOf(view->Views().confirmButton), "Disabled");
    struct Case {
        const char* text;
        const char* state;
    };
    // Whitespace around the word is ignored, tabs and line breaks included, but a space inside it
    // is not: " 42 " passes and "4 2" does not. The cases alternate, so each one has to change the
    // state left by the one before, and the last leaves confirm enabled for the call below.
    for (auto [text, state] : {Case{" 42 ", "Positive"}, Case{"4 2", "Disabled"}, Case{"42", "Positive"},
                               Case{"", "Disabled"}, Case{"\t42\n", "Positive"}}) {
        input->SetText(text);
        EXPECT_EQ(StateOf(view->Views().confirmButton), state) << '"' << text << '"';
    }
    view->Confirm();
    ASSERT_TRUE(Finish(model->HideCompletion()));
    EXPECT_EQ(model->Result, AlertResult::Success);
    loop.Step();

    // The first use left "\t42\n" in the field and confirm enabled. `input` belongs to the reused
    // view, so the checks below see whether showing it again cleared both.
    auto again = std::make_shared<ConfirmWindowModel>("confirm.title", "confirm.text");
    auto reused = Open<ConfirmWindow>(again);
    ASSERT_EQ(reused, view) << "the pool gives the same view back";
    EXPECT_EQ(input->GetText(), "");
    EXPECT_EQ(StateOf(view->Views().confirmButton), "Disabled");
}

TEST_F(AlertWindowTest, TheNoConnectionIconIsInjectedIntoContentAndLeavesWithItsAlert) {
    auto offline = std::make_shared<AlertWindowModel>("alert.offline", "alert.offline.text",
                                                      std::make_shared<Core::UI::NoConnectionAlertIcon>());
    auto view = Open<AlertWindow>(offline);
    ASSERT_TRUE(view);
    auto injector = view->Views().injector.lock();
    // Asking for the base module type finds modules of derived types too, so the count of one also
    // rules out a stray second module.
    auto icons = injector->Get<Core::UI::UIModule<>>();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons.front()->InstanceID(), "icon");
    // The parent's name tells which root the icon landed under.
    EXPECT_EQ(icons.front()->GetGameObject()->GetTransform()->Parent()->GetGameObject()->Name(), "Content");
    view->Confirm();
    ASSERT_TRUE(Finish(offline->HideCompletion()));
    loop.Step();

    auto plain = std::make_shared<AlertWindowModel>("alert.title", "alert.text");
    // It must be the same pooled view, or the empty list below would say nothing about the icon
    // having been removed.
    ASSERT_EQ(Open<AlertWindow>(plain), view);
    EXPECT_TRUE(injector->Get<Core::UI::UIModule<>>().empty()) << "no module without an injection";
}

}  // namespace
