/*
 * Builds, refreshes and serves one owner's leaderboard. Initialize repeats Refresh until it
 * succeeds and then starts Background, which repeats it periodically. Refresh gets a leaderboard
 * from Update, which combines Real and Bots, reconciles it with the record and stores it in
 * _update. FlushLeaderboard makes that one _origin, the one GetLeaderboard prefers, so later
 * refreshes do not change what is shown until the next flush. The coroutines hold a shared pointer
 * to the model across their waits, so a running Background ends through Dispose or the owner's
 * expiry, not through the destructor.
 */
#include "Game/Leaderboards/LeaderboardModel.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>

#include "Core/Common/Device/Device.h"
#include "Engine/Container/Injector.h"
#include "Engine/Log/Log.h"
#include "Engine/Random/Guid.h"
#include "Engine/Tasks/Awaitables.h"
#include "Game/Leaderboards/ILeaderboardOwner.h"
#include "Game/Leaderboards/Leaderboard.h"
#include "Game/Leaderboards/LeaderboardMachine.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Leaderboards/LeaderboardServer.h"
#include "Game/Player/PlayerManager.h"

namespace Game::Leaderboards {

using Engine::Tasks::Task;

namespace {

bool Reachable() {
    return Core::Common::Device::IsNetworkReachable();
}

}  // namespace

// A null record is replaced by a fresh one, so the other methods use _record without a check.
LeaderboardModel::LeaderboardModel(Services services, std::weak_ptr<const ILeaderboardOwner> owner,
                                   std::shared_ptr<LeaderboardRecord> record)
    : _services(std::move(services)),
      _owner(std::move(owner)),
      _record(record ? std::move(record) : std::make_shared<LeaderboardRecord>()),
      _cancellation(std::make_shared<Engine::Tasks::CancellationTokenSource>()) {}

LeaderboardModel::~LeaderboardModel() {
    _cancellation->Cancel();
}

// Null until a Refresh has succeeded. Before the first flush the latest update is returned.
std::shared_ptr<Leaderboard> LeaderboardModel::GetLeaderboard() const {
    return _origin ? _origin : _update;
}

bool LeaderboardModel::IsJoined() const {
    return _record->IsJoined();
}

std::int32_t LeaderboardModel::GetActualPlace(std::string_view board) const {
    return _record->GetActualPlace(board);
}
std::int32_t LeaderboardModel::GetActualScore(std::string_view board) const {
    return _record->GetActualScore(board);
}
std::int32_t LeaderboardModel::GetVisualPlace(std::string_view board) const {
    return _record->GetVisualPlace(board);
}
std::int32_t LeaderboardModel::GetVisualScore(std::string_view board) const {
    return _record->GetVisualScore(board);
}

void LeaderboardModel::AddActualScore(std::string_view board, std::int32_t score) {
    // Saturating: a score never wraps into a negative one.
    const std::int64_t sum = static_cast<std::int64_t>(_record->GetActualScore(board)) + score;
    // Adding 100 to 2147483640 gives 2147483740 in 64 bits, which is stored as 2147483647.
    SetActualScore(board, static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX)));
}

// Writes the score to the record and to both leaderboards held, sorting before the place is read
// so that the place matches the new score. The recorded place comes from the leaderboard
// GetLeaderboard returns.
void LeaderboardModel::SetActualScore(std::string_view board, std::int32_t score) {
    _record->SetActualScore(board, score);
    if (_origin) {
        _origin->SetPlayerScore(board, score);
        _origin->Sort(board);
    }
    if (_update) {
        // After a flush both pointers name the same object, which has just been scored and sorted
        // above.
        if (_update == _origin) {
            _record->SetActualPlace(board, _update->GetPlayerPlace(board));
            return;
        }
        _update->SetPlayerScore(board, score);
        _update->Sort(board);
    }
    const auto& shown = _origin ? _origin : _update;
    // Without a leaderboard the place is recorded as 0.
    _record->SetActualPlace(board, shown ? shown->GetPlayerPlace(board) : 0);
}

void LeaderboardModel::FlushBoardScore(std::string_view board) {
    _record->FlushBoardScore(board);
}

void LeaderboardModel::FlushLeaderboard() {
    // Copies the pointer, not the leaderboard: both share one object until the next successful
    // Refresh replaces _update.
    _origin = _update;
}

// An owner that has expired counts as not wanting real players.
bool LeaderboardModel::UsesService() const {
    auto owner = _owner.lock();
    return owner && owner->Settings().Real() && _services.server && _services.server->IsConfigured();
}

// Completes after the first successful Refresh; Background then runs on its own and is not
// awaited.
Task<> LeaderboardModel::Initialize() {
    auto self = shared_from_this();
    const auto token = self->_cancellation->Token();
    while (!Reachable()) co_await Engine::Tasks::Delay(RetryPeriod, token);
    while (!co_await self->Refresh()) co_await Engine::Tasks::Delay(RetryPeriod, token);
    self->Background(token).Forget();
}

Task<> LeaderboardModel::Background(Engine::Tasks::CancellationToken token) {
    auto self = shared_from_this();
    co_await Engine::Tasks::NextFrame(token);
    while (!token.IsCancellationRequested()) {
        auto owner = self->_owner.lock();
        if (!owner) co_return;
        // A setting below 1 counts as one second, so the loop cannot spin without waiting.
        const double period = static_cast<double>(std::max<std::int64_t>(1, owner->Settings().Refresh()));
        // The strong reference is dropped before the wait. Held across it, the sleeping loop would
        // keep the owner alive, and with it the model.
        owner.reset();
        co_await Engine::Tasks::Delay(period, token);
        while (!Reachable()) co_await Engine::Tasks::Delay(RetryPeriod, token);
        // The result is ignored: after a failure _update stays as it was and the next period tries
        // again.
        co_await self->Refresh();
    }
}

// Returns false when the owner is gone or no leaderboard was obtained, leaving _update untouched.
Task<bool> LeaderboardModel::Refresh() {
    auto self = shared_from_this();
    auto owner = self->_owner.lock();
    if (!owner) co_return false;
    std::shared_ptr<Leaderboard> leaderboard = co_await self->Update(owner);
    if (!leaderboard) co_return false;
    auto& record = *self->_record;
    // Only a different ID initializes the record again, so refreshing the same leaderboard keeps
    // its figures and bots. This comes before SetPlayer, which reads the player's ID from the
    // record.
    if (record.ID() != leaderboard->ID) record.Initialize(owner->PlayerID(), *leaderboard);
    leaderboard->SetPlayer(record.PlayerID());
    if (auto user = leaderboard->Users.find(leaderboard->Player); user != leaderboard->Users.end()) {
        // The player's own entry shows the local nickname, avatar and frame, whatever the service
        // returned for them.
        if (const auto& player = self->_services.player) {
            user->second.Nickname = player->Nickname();
            user->second.Avatar = player->Avatar().Guid().value_or("");
            user->second.Frame = player->Frame().Guid().value_or("");
        }
    }
    // The score kept here wins over the service's.
    for (const auto& [board, figures] : record.Take({}))
        leaderboard->SetPlayerScore(board, figures->ActualScore());
    if (leaderboard->Data) {
        for (const auto& [name, board] : *leaderboard->Data) {
            // Sorting follows the score changes above, so the places read below already reflect
            // the recorded scores.
            leaderboard->Sort(name);
            // A player listed on the board gets the figures read from it. One who is not listed
            // can still get a score and place for the GLOBAL board from the user attributes, with
            // the place capped at GLOBAL_MAX_PLACE.
            if (leaderboard->HasPlayer(name)) {
                record.SetActualScore(name, leaderboard->GetPlayerScore(name));
                record.SetActualPlace(name, leaderboard->GetPlayerPlace(name));
            } else if (auto attributes = leaderboard->TryGetUserAttributes();
                       attributes && name == Leaderboard::GLOBAL) {
                record.SetActualScore(name, attributes->GlobalScore);
                record.SetActualPlace(name, std::min(attributes->GlobalPlace, Leaderboard::GLOBAL_MAX_PLACE));
            }
        }
    }
    self->_update = std::move(leaderboard);
    co_return true;
}

// Bots are added to the service's result, or stand alone when the service is not used. With
// neither source the result is null, which Refresh reports as false.
Task<std::shared_ptr<Leaderboard>> LeaderboardModel::Update(std::shared_ptr<const ILeaderboardOwner> owner) {
    auto self = shared_from_this();
    const auto settings = owner->Settings();
    std::shared_ptr<Leaderboard> leaderboard;
    if (self->UsesService()) {
        leaderboard = co_await self->Real(owner);
        if (!leaderboard) co_return nullptr;
    }
    if (settings.Bots()) co_return self->Bots(std::move(leaderboard), *owner);
    co_return leaderboard;
}

// Picks the request by what is already known: a player who has not joined is inserted, one with a
// leaderboard in memory sends the recorded figures with an update, and one who joined earlier but
// holds none yet, as after a restart, only selects it.
Task<std::shared_ptr<Leaderboard>> LeaderboardModel::Real(std::shared_ptr<const ILeaderboardOwner> owner) {
    auto self = shared_from_this();
    if (!Reachable()) co_return nullptr;
    const auto& record = *self->_record;
    if (!record.IsJoined()) co_return co_await self->_services.server->Insert(owner);
    if (self->_origin || self->_update)
        co_return co_await self->_services.server->Update(owner, record.ID(), record.Take({}));
    co_return co_await self->_services.server->Select(owner, record.ID());
}

// Given no leaderboard, builds a local one holding just the player before the machine fills it. An
// exception is logged and whatever exists by then is returned, so the service's players are not
// lost to a bot error.
std::shared_ptr<Leaderboard> LeaderboardModel::Bots(std::shared_ptr<Leaderboard> leaderboard,
                                                    const ILeaderboardOwner& owner) {
    try {
        if (!leaderboard) {
            leaderboard = std::make_shared<Leaderboard>();
            // Reusing the joined ID keeps Refresh from initializing the record again, which would
            // happen with a new Guid each time.
            leaderboard->ID = _record->IsJoined() ? _record->ID() : Engine::Random::NewGuid();
            leaderboard->Tournament = owner.Campaign();
            User user;
            if (_services.player) {
                user.Nickname = _services.player->Nickname();
                user.Avatar = _services.player->Avatar().Guid().value_or("");
                user.Frame = _services.player->Frame().Guid().value_or("");
            }
            leaderboard->Users[owner.PlayerID()] = std::move(user);
        }
        if (_services.machine) _services.machine->Process(*leaderboard, owner, *_record);
    } catch (const std::exception& error) {
        Engine::Log::Exception("[Leaderboard] Adding bots", error);
    }
    return leaderboard;
}

// Asks the service for the removal only; the record and the leaderboards held here stay as they
// are.
Task<> LeaderboardModel::Cleanup(bool everything) {
    auto self = shared_from_this();
    auto owner = self->_owner.lock();
    if (!owner || !self->UsesService()) co_return;
    co_await self->_services.server->Remove(owner, everything ? std::string() : self->_record->ID());
}

// Cancels the waits of Initialize and Background. The figures and leaderboards remain readable.
void LeaderboardModel::Dispose() {
    _cancellation->Cancel();
}

void LeaderboardFactory::Inject(Engine::Container::Injector& injector) {
    _services.player = injector.Get<Game::Player::PlayerManager>();
    _services.server = injector.Get<LeaderboardServer>();
    _services.machine = injector.Get<LeaderboardMachine>();
}

std::shared_ptr<ILeaderboardModel> LeaderboardFactory::Create(
    std::weak_ptr<const ILeaderboardOwner> owner, std::shared_ptr<LeaderboardRecord> record) const {
    // The model has to be owned by a shared pointer, since its coroutines call shared_from_this.
    return std::make_shared<LeaderboardModel>(_services, std::move(owner), std::move(record));
}

}  // namespace Game::Leaderboards
