#pragma once

#include <map>
#include <memory>

#include "Core/Common/Base/Disposable.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Audio/AudioAsset.h"
#include "Core/Interface/Audio/AudioReference.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"
#include "Game/Quillon/Mechanics/Player/IPlayerMoveSound.h"
#include "Game/Quillon/View/Feedback/QuillonAudioMediator.h"
#include "Game/Quillon/View/Feedback/QuillonAudioNotificationConfig.h"

namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::Items {
class TransactionEvent;
}

namespace Game::Quillon {

// The level's gameplay sounds: named notifications, sounds relayed by the board's views through
// QuillonAudioMediator, looping sounds with a stop handle and the coin sound of a hard-currency
// spend. One per level container; the config and the audio service are optional (without the
// service every request is dropped). From its injection to its disposal it owns the mediator's
// handlers; disposing it removes only its own, so a level torn down after the next one has
// registered never silences that one. Main thread only.
class QuillonAudioManager final : public Engine::Container::IInjectable,
                                  public Engine::Container::IDisposable,
                                  public Core::Events::HandlesEvents<QuillonAudioManager>,
                                  public IPlayerMoveSound,
                                  public std::enable_shared_from_this<QuillonAudioManager> {
public:
    static constexpr const char* ConfigName = "QuillonAudioNotificationConfig";

    static void DeclareHandlers(Core::Events::HandlerTable<QuillonAudioManager>& t);
    void Inject(Engine::Container::Injector& injector) override;
    void Dispose() override;

    void OnAudioNotification(QuillonAudioNotification notification);
    // Now, or after `delay` seconds of scaled game time when it is above 0.
    void OnPlaySound(const Core::Interface::Audio::AudioReference& sound, float delay);
    void PlaySound(const Core::Interface::Audio::AudioReference& sound);
    // Plays the sound; disposing the handle stops it.
    Core::Common::Disposable PlaySoundContinuous(const Core::Interface::Audio::AudioReference& sound);
    // A notification without a sound logs the warning of OnAudioNotification and returns a
    // handle that stops nothing: a level without that sound still plays.
    Core::Common::Disposable PlaySoundContinuous(QuillonAudioNotification notification);
    Core::Common::Disposable StartMoveSound() override {
        return PlaySoundContinuous(QuillonAudioNotification::PlayerMove);
    }
    void OnTransactionComplete(Core::Items::TransactionEvent& event);

    const std::shared_ptr<const QuillonAudioNotificationConfig>& Config() const { return _config; }

private:
    static Engine::Tasks::Task<> PlayLater(std::weak_ptr<QuillonAudioManager> self,
                                           Core::Interface::Audio::AudioReference sound, float delay,
                                           Engine::Tasks::CancellationToken token);
    void WarnMissing(QuillonAudioNotification notification) const;

    std::shared_ptr<const QuillonAudioNotificationConfig> _config;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audioManager;
    std::map<QuillonAudioNotification, Core::Interface::Audio::AudioReference> _audioReferences;
    QuillonAudioMediator::HandlerId _notificationHandler = 0;
    QuillonAudioMediator::HandlerId _playSoundHandler = 0;
    std::shared_ptr<Engine::Tasks::CancellationTokenSource> _lifetime =
        std::make_shared<Engine::Tasks::CancellationTokenSource>();
};

}  // namespace Game::Quillon
