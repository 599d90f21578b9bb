#pragma once

#include <memory>
#include <utility>

#include "Core/UI/Notice.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"
#include "Game/Tutorial/UI/TutorialNoticeModel.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Engine::UI {
class CanvasGroup;
}

namespace Game::Tutorial::UI {

// A tutorial notice: the group slides from _showYPosition to its place while it fades in
// (2 s, out-back) and stays there until the model's hide is asked for; then it slides to
// _hideYPosition while it fades out (1 s, in-back).
class TutorialNotice final : public Core::UI::Notice<TutorialNoticeModel> {
public:
    static constexpr float ShowDuration = 2.f;
    static constexpr float HideDuration = 1.f;

    void SetViews(std::shared_ptr<Core::Localization::LocalizationModule> locale,
                  std::shared_ptr<Engine::UI::CanvasGroup> group) {
        _locale = std::move(locale);
        _group = std::move(group);
    }
    const std::shared_ptr<Core::Localization::LocalizationModule>& Locale() const { return _locale; }
    const std::shared_ptr<Engine::UI::CanvasGroup>& Group() const { return _group; }
    float ShowYPosition() const { return _showYPosition; }
    void SetShowYPosition(float y) { _showYPosition = y; }
    float HideYPosition() const { return _hideYPosition; }
    void SetHideYPosition(float y) { _hideYPosition = y; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;

private:
    // Hides the notice once the model asks for it, while the notice still shows that model.
    Engine::Tasks::Task<> WatchHide(std::shared_ptr<TutorialNoticeModel> model);

    std::shared_ptr<Core::Localization::LocalizationModule> _locale;
    std::shared_ptr<Engine::UI::CanvasGroup> _group;
    float _showYPosition = 0.f;
    float _hideYPosition = 250.f;
};

}  // namespace Game::Tutorial::UI
