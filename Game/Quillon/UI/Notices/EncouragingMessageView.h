#pragma once

#include <memory>

#include "Core/UI/Notices/Notice.h"
#include "Game/Quillon/UI/Notices/EncouragingMessageModel.h"

namespace Core::Localization {
class LocalizationModule;
}
namespace Engine::Animation {
class Animator;
}

namespace Game::Quillon {

// An encouraging message: it takes its text as its show starts and hides itself
// `AutoHideDelay` seconds of scaled time after its show has completed.
class EncouragingMessageView final : public Core::UI::Notice<EncouragingMessageModel> {
public:
    // Held weakly: they live in the notice's tree.
    void SetViews(const std::shared_ptr<Core::Localization::LocalizationModule>& message,
                  const std::shared_ptr<Engine::Animation::Animator>& animator) {
        _message = message;
        _animator = animator;
    }
    float AutoHideDelay() const { return _autoHideDelay; }
    void SetAutoHideDelay(float seconds) { _autoHideDelay = seconds; }

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> AutoHide(Engine::Tasks::CancellationToken token);

    std::weak_ptr<Core::Localization::LocalizationModule> _message;
    std::weak_ptr<Engine::Animation::Animator> _animator;
    float _autoHideDelay = 2.f;
};

}  // namespace Game::Quillon
