#pragma once

#include <memory>

#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Core/UI/Notices/Notice.h"
#include "Game/Quillon/UI/Notices/HardLevelNoticeModel.h"

namespace Core::Common {
class AnimatorAsyncProxy;
}
namespace Core::Interface::Audio {
class IAudioManager;
}

namespace Game::Quillon {

// The hard-level notice: its sound when an audio manager is bound, the "Show" trigger until
// "ShowFinished", then it hides itself.
class HardLevelNotice final : public Core::UI::Notice<HardLevelNoticeModel> {
public:
    void Inject(Engine::Container::Injector& injector) override;

    // Held weakly: it lives in the notice's tree.
    void SetViews(const std::shared_ptr<Core::Common::AnimatorAsyncProxy>& animator) { _animator = animator; }
    void SetSoundShow(Core::Interface::Audio::AudioReference sound) { _soundShow = std::move(sound); }

protected:
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> Run(Engine::Tasks::CancellationToken token);

    std::weak_ptr<Core::Common::AnimatorAsyncProxy> _animator;
    Core::Interface::Audio::AudioReference _soundShow;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
};

}  // namespace Game::Quillon
