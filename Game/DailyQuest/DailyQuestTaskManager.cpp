/*
 * Keeps one quest model per stored record that has a catalogue entry, and passes each game result
 * to all of them. ReloadQuests must run after the profile's set changes, because models are bound
 * to slots and configurations at that moment. Results are dropped while the profile is inactive.
 */
#include "Game/DailyQuest/DailyQuestTaskManager.h"

#include <fmt/format.h>

#include "Core/Events/ApplicationEventSignal.h"
#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Interface/Profile/IProfileManager.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Game/DailyQuest/DailyQuestConfig.h"
#include "Game/DailyQuest/DailyQuestProfile.h"
#include "Game/DailyQuest/DailyQuestTracker.h"

namespace Game::DailyQuest {

void DailyQuestTaskManager::DeclareHandlers(Core::Events::HandlerTable<DailyQuestTaskManager>& t) {
    t.On(Core::Events::ApplicationEventSignal::STARTED, &DailyQuestTaskManager::ReloadQuests, 0);
}

void DailyQuestTaskManager::Inject(Engine::Container::Injector& injector) {
    // The optional services may be null; settings and profiles are checked here before use, the
    // dispatcher and tracker inside the models.
    Set({injector.TryGet<DailyQuestSettings>(), injector.Get<Core::Interface::Profile::IProfileManager>(),
         injector.TryGet<Core::Events::EventDispatcher>(), injector.TryGet<DailyQuestTracker>()});
}

void DailyQuestTaskManager::ReloadQuests() {
    // Cleared before the service check, so a reload without settings or profiles leaves no stale
    // models.
    _models.clear();
    if (!_services.settings || !_services.profiles) return;
    auto profile = _services.profiles->Get<DailyQuestProfile>();
    const auto& records = profile->Quests();
    for (std::size_t slot = 0; slot < records.size(); ++slot) {
        const auto* config = _services.settings->FindQuest(records[slot].Reference);
        if (!config) {
            Engine::Log::Warning(
                fmt::format("[DailyQuest] No quest {} in the catalogue", records[slot].Reference));
            continue;
        }
        // The slot is the record's index, not the model's: if the second of three records is
        // skipped, the two models hold slots 0 and 2.
        _models.push_back(
            std::make_shared<QuestModel>(*config, profile, slot, _services.dispatcher, _services.tracker));
    }
}

void DailyQuestTaskManager::DispatchResult(const DailyQuestResult& result) {
    if (!_services.profiles || !_services.profiles->Get<DailyQuestProfile>()->IsActive()) return;
    // A model may complete and dispatch; the list is copied so a listener that reloads is safe.
    const auto models = _models;
    // The copied pointers also keep each model alive until its TryApply returns, even if a
    // listener clears the list.
    for (const auto& model : models) model->TryApply(result);
}

}  // namespace Game::DailyQuest
