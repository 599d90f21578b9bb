#pragma once

#include <memory>
#include <utility>

#include "Core/Interface/Localization/LocalizationText.h"
#include "Core/UI/Notices/NoticeModel.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Task.h"

namespace Game::Tutorial::UI {

// A tutorial's message: it stays on screen until the script calls Hide. Disposing the model
// (its view hid it, or it was destroyed) cancels a hide request that never came, so the
// view's watcher ends.
class TutorialNoticeModel : public Core::UI::NoticeModel {
public:
    // The tutorial notice's template.
    static constexpr const char* Address = "Game/Tutorial/TutorialNotice";

    explicit TutorialNoticeModel(Core::Interface::Localization::LocalizationText text)
        : NoticeModel(Address), _text(std::move(text)) {}

    const Core::Interface::Localization::LocalizationText& Text() const { return _text; }
    const std::shared_ptr<Engine::Tasks::CompletionSource<>>& HideSource() const { return _hideSource; }
    Engine::Tasks::Task<> HideTask() const { return _hideSource->Task(); }

    void Hide() { _hideSource->TrySetResult(); }

protected:
    void OnDispose() override { _hideSource->TrySetCanceled(); }

private:
    Core::Interface::Localization::LocalizationText _text;
    std::shared_ptr<Engine::Tasks::CompletionSource<>> _hideSource =
        std::make_shared<Engine::Tasks::CompletionSource<>>();
};

}  // namespace Game::Tutorial::UI
