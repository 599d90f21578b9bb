/*
 * Decides once per run whether to prompt for an update or to reward one already made. A state
 * change leads to Produce, which compares the current version with the configured thresholds and
 * queues either the window or the reward action. The link between the two runs is LAST_VERSION in
 * the storage profile: written when a prompt is queued, read by HasRewards, deleted once the
 * reward is stored. Remote configuration reaches the decision through the settings, so an update
 * that arrives after it does not reopen it in the same run.
 */
#include "Core/HardSoftUpdate/HardSoftUpdateManager.h"

#include <climits>
#include <optional>

#include "Core/Analytics/QAN.h"
#include "Core/Common/Device/Device.h"
#include "Core/Events/HandlerTable.h"
#include "Core/HardSoftUpdate/HardSoftUpdateModel.h"
#include "Core/HardSoftUpdate/HardSoftUpdateRewardAction.h"
#include "Core/HardSoftUpdate/HardSoftUpdateSettings.h"
#include "Core/Interface/ActionQueue/IActionQueue.h"
#include "Core/Interface/GameState/GameStateEvent.h"
#include "Core/Interface/GameState/InitState.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Core/Interface/Profile/StorageProfile.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Core/Json/Version.h"
#include "Core/RemoteConfig/RemoteConfigEvent.h"
#include "Core/Requirements/RequirementChecker.h"
#include "Core/Rewards/RewardManager.h"
#include "Core/UI/Windows/WindowDisplayAction.h"
#include "Core/UI/Windows/WindowManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Device/Network.h"

namespace Core::HardSoftUpdate {

using Core::Interface::Profile::StorageProfile;

void HardSoftUpdateManager::DeclareHandlers(Core::Events::HandlerTable<HardSoftUpdateManager>& t) {
    t.On(Core::Interface::GameState::GameStateEvent::CHANGED, &HardSoftUpdateManager::Produce, INT_MIN)
        .On(Core::RemoteConfig::RemoteConfigEvent::UPDATE, &HardSoftUpdateManager::OnRemoteConfigUpdate);
}

void HardSoftUpdateManager::Inject(Engine::Container::Injector& injector) {
    // The values are positional and must follow the field order of Services. Those fetched with
    // TryGet are optional and are checked for null or passed on as they are.
    Set({injector.TryGet<Core::Analytics::QAN>(), injector.Get<Core::Interface::Profile::IProfileManager>(),
         injector.TryGet<Core::UI::WindowManager>(), injector.Get<Core::Rewards::RewardManager>(),
         injector.Get<Core::Interface::ActionQueue::IActionQueue>(),
         injector.TryGet<Core::Interface::RemoteConfig::IRemoteConfigRepository>(),
         injector.Get<Core::Requirements::RequirementChecker>(), injector.TryGet<HardSoftUpdateSettings>()});
    // Picks up a configuration the repository already holds, since its UPDATE event may have
    // passed before this object was injected.
    OnRemoteConfigUpdate();
}

// Without settings this is an empty configuration: its thresholds are empty, so GetStatus gives
// None, and its reward is null.
const HardSoftUpdateConfig& HardSoftUpdateManager::Config() const {
    static const HardSoftUpdateConfig none;
    return _services.settings ? _services.settings->Config() : none;
}

void HardSoftUpdateManager::OnRemoteConfigUpdate() {
    auto& settings = _services.settings;
    if (!settings || !_services.repository) return;
    // Apply runs only when Alter reports true for the repository's value; nullptr is the default
    // handed over when asking for the key.
    if (settings->Alter(
            _services.repository->Get<std::shared_ptr<HardSoftUpdateConfig>>(settings->Key(), nullptr)))
        settings->Apply();
}

// An empty or unparsable version gives false, so a mistyped threshold prompts nobody.
bool HardSoftUpdateManager::NeedsUpdate(const std::string& version) const {
    const auto threshold = Core::Json::Version::TryParse(version);
    return threshold && _services.profiles->CurrentVersion() <= *threshold;
}

// Hard is tested first because an old version usually meets both bounds. With hard "1.2" and soft
// "1.5", version 1.1 gives Hard, 1.4 and 1.5 give Soft, and 1.6 gives None.
UpdateStatus HardSoftUpdateManager::GetStatus() const {
    const auto& versions = Config().GetVersions(Core::Common::Device::Platform());
    const auto hard = versions.HardVersion();
    if (!hard.empty() && NeedsUpdate(hard)) return UpdateStatus::Hard;
    const auto soft = versions.SoftVersion();
    if (soft.empty() || !NeedsUpdate(soft)) return UpdateStatus::None;
    return UpdateStatus::Soft;
}

bool HardSoftUpdateManager::HasRewards() const {
    auto storage = _services.profiles->Get<StorageProfile>();
    if (!storage->HasKey(LAST_VERSION)) return false;
    // A stored text that is no version counts as none.
    const auto last = Core::Json::Version::TryParse(storage->GetString(LAST_VERSION));
    // Strictly less: coming back on the same version earns nothing, even if the thresholds have
    // since been lowered and no prompt is due.
    return last && *last < _services.profiles->CurrentVersion();
}

// Only builds the model; showing it is up to the caller. Without settings the window address falls
// back to the built-in template.
std::shared_ptr<HardSoftUpdateModel> HardSoftUpdateManager::CreateModel(bool hard) const {
    const auto& config = Config();
    return std::make_shared<HardSoftUpdateModel>(
        hard, hard ? config.DescriptionHardLocaleKey() : config.DescriptionSoftLocaleKey(), config.Reward(),
        _services.settings ? _services.settings->WindowAsset() : HardSoftUpdateSettings::DefaultWindow);
}

void HardSoftUpdateManager::Produce(const Core::Interface::GameState::GameStateEvent& event) {
    // The start state comes before the profile: the decision waits for a real state.
    if (event.CurrState() ==
        Core::Interface::GameState::StateType::Of<Core::Interface::GameState::InitState>())
        return;
    // These early returns leave _notified unset, so a later state change tries again, for example
    // once the network is back.
    if (_notified || !Engine::Device::Network::IsReachable()) return;
    if (_services.settings && _services.checker &&
        !_services.checker->Check(_services.settings->Requirements()))
        return;
    // Set before the outcome is known: from here on the run's single decision is spent, even if
    // nothing is due.
    _notified = true;
    const auto status = GetStatus();
    if (status != UpdateStatus::None) {
        auto model = CreateModel(status == UpdateStatus::Hard);
        _services.queue->Execute(HardSoftUpdateAction,
                                 std::make_shared<Core::UI::WindowDisplayAction<HardSoftUpdateModel>>(
                                     std::move(model), _services.windows));
        // Remembers the version that was prompted, whatever the player does with the window.
        // Prompted on 1.4 and back on 1.6 with a soft bound of 1.5, the player is rewarded; back
        // on 1.5 they are prompted again and "1.5" replaces "1.4".
        _services.profiles->Get<StorageProfile>()->Set(LAST_VERSION,
                                                       _services.profiles->CurrentVersion().ToString());
    } else if (HasRewards()) {
        ApplyRewards().Forget();
    }
}

// Queues the reward action and finishes when it completes. It does not check HasRewards; Produce
// does that before calling, the cheat does not.
Engine::Tasks::Task<> HardSoftUpdateManager::ApplyRewards() {
    // Keeps the manager alive across the wait. The action's callback gets only a weak pointer, so
    // a queued action does not prolong the manager's life by itself.
    auto self = shared_from_this();
    std::weak_ptr<HardSoftUpdateManager> weak = self;
    // The key goes in the frame the reward is stored: a kill during the screen grants the
    // stored reward at the next start, never a second one.
    auto action = std::make_shared<HardSoftUpdateRewardAction>(Config().Reward(), UPDATE_CLIENT,
                                                               _services.rewards, [weak] {
                                                                   if (auto manager = weak.lock())
                                                                       manager->ClearLastVersion();
                                                               });
    _services.queue->Execute(HardSoftUpdateAction, action);
    co_await action->Completion();
}

// After this HasRewards is false until another prompt stores a version. _notified is untouched, so
// no new prompt comes in this run.
void HardSoftUpdateManager::ClearLastVersion() {
    _services.profiles->Get<StorageProfile>()->DeleteKey(LAST_VERSION);
}

// The "type" is the status at the time of the call, not the kind of window on screen: a window
// opened by a cheat can be logged as "none".
void HardSoftUpdateManager::Track(const std::string& event) const {
    if (!_services.analytics) return;
    Core::Common::Properties properties;
    properties.Add("type", std::string(ToLowerString(GetStatus())));
    _services.analytics->LogEvent(event, properties);
}

}  // namespace Core::HardSoftUpdate
