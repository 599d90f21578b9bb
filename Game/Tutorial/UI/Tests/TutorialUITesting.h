/*
 * Extends the window fixture with stub texts for the tutorial keys and installs the tutorial UI
 * into the container, so that the tests can show real tutorial windows and notices.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Localization/ILocalizationManager.h"
#include "Core/UI/Testing/StubTexts.h"
#include "Core/UI/Testing/WindowTesting.h"
#include "Game/Tutorial/UI/TutorialUIInstaller.h"

namespace TutorialUITesting {

// The window fixture with the tutorials' presentation installed and texts for its keys.
class TutorialUIFixture : public WindowTesting::WindowFixture {
public:
    TutorialUIFixture() {
        // The stub is ready here although it is declared below: the base class and the default
        // member initialisers are done before the constructor's body runs.
        container->Bind<Core::Interface::Localization::ILocalizationManager>().FromInstance(texts);
        container->Install<Game::Tutorial::UI::TutorialUIInstaller>();
    }

    // True only when all four stages of the model were cancelled; one that is pending or completed
    // makes it false.
    bool AllCanceled(const Core::UI::UIModel& model) const {
        return model.ShowInitiation().IsCanceled() && model.ShowCompletion().IsCanceled() &&
               model.HideInitiation().IsCanceled() && model.HideCompletion().IsCanceled();
    }

    // Shared with the container, so a test that edits the table changes the text the views get for
    // that key.
    std::shared_ptr<WindowTesting::StubTexts> texts = std::make_shared<WindowTesting::StubTexts>(
        WindowTesting::StubTexts::Table{{"tutorial.notice.first", "Swipe to move"},
                                        {"tutorial.notice.second", "Clean every cell"},
                                        {"tutorial.window.hint", "Hi! I am the cleaner."},
                                        {"tutorial.window.tap_to_continue", "Tap to continue"}});
};

}  // namespace TutorialUITesting
