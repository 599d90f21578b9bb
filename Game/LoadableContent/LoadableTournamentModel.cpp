/*
 * Ties one tournament run to one loadable campaign, with the campaign's ID() as the key both sides
 * use in the tournament manager. Initialisation hands the wrapped config and the campaign's record
 * to the manager. After that an end can travel either way: OnComplete passes the campaign's end to
 * the run, while OnConcluded brings the end of a calendar-timed run back through
 * CompleteNextFrame. The manager pointer may be null, so each path that uses it checks it first,
 * and initialisation then returns false.
 */
#include "Game/LoadableContent/LoadableTournamentModel.h"

#include "Core/Events/HandlerTable.h"
#include "Core/Quorrel/Distribution.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/ExportedContent/ContentRecord.h"
#include "Game/Tournaments/TournamentEvent.h"
#include "Game/Tournaments/TournamentManager.h"
#include "Game/Tournaments/TournamentModel.h"

namespace Game::LoadableContent {

using Game::Tournaments::TournamentStatus;

void LoadableTournamentModel::Inject(Engine::Container::Injector& injector) {
    Base::Inject(injector);
    _manager = injector.TryGet<Game::Tournaments::TournamentManager>();
}

void LoadableTournamentModel::DeclareHandlers(Core::Events::HandlerTable<LoadableTournamentModel>& t) {
    t.On(Game::Tournaments::TournamentEvent::CONCLUDED, &LoadableTournamentModel::OnConcluded, 0);
}

Engine::Tasks::Task<bool> LoadableTournamentModel::OnInitialize() {
    // This pointer lives in the coroutine's frame and keeps the model alive until Register has
    // finished.
    auto self = std::static_pointer_cast<LoadableTournamentModel>(shared_from_this());
    auto config = self->TypedConfig();
    auto record = self->TypedRecord();
    if (!self->_manager || !config || !config->TournamentConfig() || !record) co_return false;
    const auto& wrapped = config->TournamentConfig();
    // A config inside a campaign's asset has no asset name of its own: the run ids and the
    // registration's messages take the campaign's content name.
    if (wrapped->Reference().AssetName().empty() && !self->Content().empty())
        wrapped->SetReference(Game::Tournaments::TournamentReference(wrapped->Reference().Guid().value_or(""),
                                                                     self->Content()));
    auto params = std::make_shared<LoadableTournamentParams>(self);
    co_return co_await self->_manager->Register(self->ID(), record->Tournament(), config->TournamentConfig(),
                                                params);
}

void LoadableTournamentModel::OnComplete(ContentStatus) {
    if (!_manager) return;
    auto tournament = _manager->TryGet(ID());
    // A run whose status is already past Result is left as it is.
    if (tournament && tournament->Status() <= TournamentStatus::Result) tournament->Complete();
}

void LoadableTournamentModel::OnDispose() {
    if (_manager) _manager->Unregister(ID());
}

bool LoadableTournamentModel::IsExpired() const {
    const auto* distribution = Distribution();
    // Without a distribution the end counts as 0, which lies before the present, so the campaign
    // reads as ended.
    const bool ended =
        (distribution ? distribution->MainTill() : 0) < Game::ExportedContent::ContentRecord::Now();
    auto tournament = _manager ? _manager->TryGet(ID()) : nullptr;
    if (tournament && tournament->Guaranteed() && tournament->Status() > TournamentStatus::Unknown)
        return ended && tournament->IsDisposed();
    return ended;
}

void LoadableTournamentModel::OnConcluded(Game::Tournaments::TournamentEvent& event) {
    const auto& tournament = event.Tournament();
    auto config = TypedConfig();
    if (!tournament || !tournament->Config() || !config || !config->TournamentConfig()) return;
    const auto& wrapped = config->TournamentConfig();
    // The event may come from another campaign's tournament; equal references mark the one this
    // campaign wraps.
    if (!(tournament->Config()->Reference() == wrapped->Reference())) return;
    // A run on a fixed duration leaves the campaign to its own end.
    if (!dynamic_cast<const CalendarTournamentTiming*>(wrapped->Timing().get())) return;
    CompleteNextFrame().Forget();
}

Engine::Tasks::Task<> LoadableTournamentModel::CompleteNextFrame() {
    auto self = std::static_pointer_cast<LoadableTournamentModel>(shared_from_this());
    // Waiting a frame takes the completion, and the OnComplete call it leads to, out of the event
    // dispatch that reported the conclusion.
    co_await Engine::Tasks::NextFrame();
    self->Complete(ContentStatus::Success);
}

}  // namespace Game::LoadableContent
