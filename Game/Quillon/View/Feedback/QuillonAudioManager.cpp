/*
 * Turns notification values and direct sound requests into calls on the audio service. Inject
 * fills a map from notification to sound and hooks two callbacks into the static mediator; a
 * request then either plays at once or waits in a coroutine. One cancellation source covers every
 * play request and every wait, so Dispose ends them together. The callbacks and the waiting
 * coroutine hold the manager weakly and lock it only when they run.
 */
#include "Game/Quillon/View/Feedback/QuillonAudioManager.h"

#include <fmt/format.h>

#include <utility>

#include "Core/Interface/Audio/IAudioManager.h"
#include "Core/Items/ConsumablePack.h"
#include "Core/Items/TransactionEvent.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Tasks/Awaitables.h"

namespace Game::Quillon {

using Core::Interface::Audio::AudioReference;

void QuillonAudioManager::DeclareHandlers(Core::Events::HandlerTable<QuillonAudioManager>& t) {
    t.On(Core::Items::TransactionEvent::COMPLETE, &QuillonAudioManager::OnTransactionComplete);
}

void QuillonAudioManager::Inject(Engine::Container::Injector& injector) {
    // Without a config the map stays empty and no notification handler is registered; direct calls
    // with a notification then end in WarnMissing, while the play-sound handler below works as
    // usual.
    _config = injector.TryGet<QuillonAudioNotificationConfig>();
    _audioManager = injector.TryGet<Core::Interface::Audio::IAudioManager>();
    // The mediator does not keep the manager alive: the level's container does.
    std::weak_ptr<QuillonAudioManager> weak = weak_from_this();
    if (_config) {
        // A later entry for the same notification replaces an earlier one.
        for (const auto& entry : _config->Entries()) _audioReferences[entry.Type] = entry.Reference;
        // Registering replaces whatever handlers the slot held, so the id must be kept: it is what
        // lets Dispose remove this handler and no later one.
        _notificationHandler = QuillonAudioMediator::RegisterNotification([weak](QuillonAudioNotification n) {
            if (auto self = weak.lock()) self->OnAudioNotification(n);
        });
    }
    _playSoundHandler =
        QuillonAudioMediator::RegisterPlaySound([weak](const AudioReference& sound, float delay) {
            if (auto self = weak.lock()) self->OnPlaySound(sound, delay);
        });
}

void QuillonAudioManager::Dispose() {
    // Handler ids start at 1, so the 0 left by the exchange matches no entry and a repeated
    // removal does nothing.
    QuillonAudioMediator::RemoveNotification(std::exchange(_notificationHandler, 0));
    QuillonAudioMediator::RemovePlaySound(std::exchange(_playSoundHandler, 0));
    _lifetime->Cancel();
}

void QuillonAudioManager::WarnMissing(QuillonAudioNotification notification) const {
    Engine::Log::Warning(fmt::format("[{0}] Audio reference for notification {1} not found in {2}.",
                                     "QuillonAudioManager", QuillonAudioNotificationName(notification),
                                     ConfigName));
}

void QuillonAudioManager::OnAudioNotification(QuillonAudioNotification notification) {
    const auto found = _audioReferences.find(notification);
    if (found == _audioReferences.end()) {
        WarnMissing(notification);
        return;
    }
    PlaySound(found->second);
}

void QuillonAudioManager::OnPlaySound(const AudioReference& sound, float delay) {
    // A delay of 0 or below plays within this call; 0.5 goes through PlayLater and returns
    // immediately.
    if (delay > 0.f) {
        PlayLater(weak_from_this(), sound, delay, _lifetime->Token()).Forget();
        return;
    }
    PlaySound(sound);
}

// Static, with the sound taken by value: the coroutine outlives the caller's reference, and the
// weak pointer lets the manager be destroyed during the wait.
Engine::Tasks::Task<> QuillonAudioManager::PlayLater(std::weak_ptr<QuillonAudioManager> self,
                                                     AudioReference sound, float delay,
                                                     Engine::Tasks::CancellationToken token) {
    // A level that ends first cancels the wait, and the sound is dropped.
    co_await Engine::Tasks::Delay(delay, token);
    if (auto manager = self.lock()) manager->PlaySound(sound);
}

void QuillonAudioManager::PlaySound(const AudioReference& sound) {
    if (_audioManager) _audioManager->PlaySound(sound, _lifetime->Token());
}

// The handle holds the service weakly and its own copy of the sound, so it can outlive this
// manager. When there is no service the weak pointer is empty and disposing does nothing.
Core::Common::Disposable QuillonAudioManager::PlaySoundContinuous(const AudioReference& sound) {
    PlaySound(sound);
    std::weak_ptr<Core::Interface::Audio::IAudioManager> audio = _audioManager;
    return Core::Common::Disposable([audio, sound] {
        if (auto manager = audio.lock()) manager->StopSound(sound, {});
    });
}

Core::Common::Disposable QuillonAudioManager::PlaySoundContinuous(QuillonAudioNotification notification) {
    const auto found = _audioReferences.find(notification);
    if (found == _audioReferences.end()) {
        WarnMissing(notification);
        return Core::Common::Disposable([] {});
    }
    return PlaySoundContinuous(found->second);
}

void QuillonAudioManager::OnTransactionComplete(Core::Items::TransactionEvent& event) {
    const auto& transaction = event.Transaction();
    if (!_config || !transaction) return;
    // Only the first consumable pack decides: a transaction that first gains plays no spend.
    for (const auto& pack : transaction->GetPacks()) {
        const auto* consumable = dynamic_cast<const Core::Items::ConsumablePack*>(pack.get());
        if (!consumable) continue;
        // With packs of -50 hard currency and then +1 of an item, CoinsSpent plays; with -1 of
        // another consumable first, the return below ends the search before the hard currency is
        // seen.
        if (consumable->Amount() < 0 && consumable->Reference() == _config->HardCurrency())
            OnAudioNotification(QuillonAudioNotification::CoinsSpent);
        return;
    }
}

}  // namespace Game::Quillon
