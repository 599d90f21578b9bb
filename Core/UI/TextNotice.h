#pragma once

#include <memory>
#include <utility>

#include "Core/UI/Notice.h"
#include "Core/UI/TextNoticeModel.h"
#include "Engine/Tasks/CancellationToken.h"
#include "Engine/Tasks/Task.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Engine::UI {
class CanvasGroup;
}

namespace Core::UI {

// The kit's notice: the group slides from _showYPosition to 0 while it fades in (2 s,
// out-back), then at once starts its own hide, sliding to _hideYPosition while it fades out
// (1 s, in-back); about 3 s in all.
class TextNotice final : public Notice<TextNoticeModel> {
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
    std::shared_ptr<Core::Localization::LocalizationModule> _locale;
    std::shared_ptr<Engine::UI::CanvasGroup> _group;
    float _showYPosition = 0.f;
    float _hideYPosition = 250.f;
};

}  // namespace Core::UI
