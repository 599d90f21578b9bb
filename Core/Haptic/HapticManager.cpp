/*
 * Gates requests to play on a usable backend, the phone's ringer mode and a switch kept in the
 * profile. The profile's loaded signal starts the backend, and requests made before it are
 * dropped. The manager holds no copy of the switch, so a change in storage counts from the next
 * request.
 */
#include "Core/Haptic/HapticManager.h"

#include "Core/Events/ProfileEventSignal.h"
#include "Core/Haptic/IHapticPlayer.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Profile/StorageProfile.h"
#include "Engine/Container/Injector.h"

namespace Core::Haptic {

using Core::Interface::Haptic::HapticType;
using Core::Interface::Profile::StorageProfile;

void HapticManager::Inject(Engine::Container::Injector& injector) {
    _profileManager = injector.Get<Core::Interface::Profile::IProfileManager>();
    // TryGet may leave _player null, whereas the profile manager is required and used without a
    // check.
    _player = injector.TryGet<IHapticPlayer>();
}

void HapticManager::DeclareHandlers(Core::Events::HandlerTable<HapticManager>& t) {
    t.On(Core::Events::ProfileEventSignal::LOADED, &HapticManager::Initialize);
}

void HapticManager::Initialize() {
    if (_player) _player->Initialize(StoredSwitch());
}

bool HapticManager::StoredSwitch() const {
    return _profileManager->Get<StorageProfile>()->GetBool(SETTINGS, true);
}

bool HapticManager::IsAvailable() const {
    return _player && _player->IsAvailable();
}

bool HapticManager::Enabled() const {
    return IsAvailable() && StoredSwitch();
}

void HapticManager::SetEnabled(bool value) {
    // Stored whatever the backend's state: with no backend available yet, the value waits for
    // Initialize to read it.
    _profileManager->Get<StorageProfile>()->Set(SETTINGS, value);
    // The library's global flag was taken from the switch at start; a switch turned on
    // later would otherwise stay silent until the next run.
    if (IsAvailable()) _player->Initialize(value);
}

bool HapticManager::CanPlay() const {
    // IsAvailable has to come first, since it is also the null check for _player.
    return IsAvailable() && !_player->IsMutedBySystem() && StoredSwitch();
}

void HapticManager::Play(HapticType type) {
    if (CanPlay()) _player->Play(type);
}

void HapticManager::Play(float amplitude, float frequency, float duration) {
    if (CanPlay()) _player->Play(amplitude, frequency, duration);
}

void HapticManager::Stop() {
    // The switch is not asked, so a vibration already running can be stopped after it is turned
    // off.
    if (_player) _player->Stop();
}

}  // namespace Core::Haptic
