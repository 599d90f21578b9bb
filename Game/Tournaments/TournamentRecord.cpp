/*
 * Keeps the list of tournament runs, numbers them per reference and drops those whose retention
 * has lapsed. Create appends, so the newest run of a reference is the last one, and Get searches
 * from the back to find it. Clean removes through Erase, which marks the profile dirty for each
 * record it takes out.
 */
#include "Game/Tournaments/TournamentRecord.h"

#include <algorithm>
#include <map>

#include "Core/Common/Time/TimeMachine.h"

namespace Game::Tournaments {

namespace {

constexpr std::int64_t Day = 86400;

}  // namespace

TournamentRecord::TournamentRecord()
    : _itemProfile(std::make_shared<Core::Items::ItemProfile>()),
      _scoreProfile(std::make_shared<Game::Score::ScoreProfile>()) {}

// Delegates first, so the item and score profiles exist whichever constructor is used.
TournamentRecord::TournamentRecord(TournamentReference reference, std::int32_t number,
                                   TournamentRetention retention)
    : TournamentRecord() {
    _reference = std::move(reference);
    _number = number;
    _retention = retention;
}

// Timestamps of 1000, 1500, 0 and 0 give 1500: retention counts from the latest step reached.
std::int64_t TournamentRecord::LatestTimestamp() const {
    return std::max({_initiateTimestamp, _activateTimestamp, _completeTimestamp, _concludeTimestamp});
}

std::shared_ptr<TournamentRecord> TournamentProfile::Get(const TournamentReference& reference,
                                                         const Predicate& predicate) const {
    for (auto it = _tournaments.rbegin(); it != _tournaments.rend(); ++it) {
        if (*it && (*it)->Reference() == reference && (!predicate || predicate(**it))) return *it;
    }
    return nullptr;
}

int TournamentProfile::Count(const TournamentReference& reference, const Predicate& predicate) const {
    return static_cast<int>(std::count_if(_tournaments.begin(), _tournaments.end(), [&](const auto& record) {
        return record && record->Reference() == reference && (!predicate || predicate(*record));
    }));
}

std::shared_ptr<TournamentRecord> TournamentProfile::Create(const TournamentReference& reference,
                                                            TournamentRetention retention) {
    // Looked up before the append, so the number follows the newest stored run: 3 after run 2, or
    // 1 when none is stored.
    const auto last = Get(reference);
    auto record = std::make_shared<TournamentRecord>(reference, last ? last->Number() + 1 : 1, retention);
    _tournaments.push_back(record);
    SetDirty();
    return record;
}

void TournamentProfile::Erase(const std::shared_ptr<TournamentRecord>& record) {
    // Matches the very same object, not an equal one; an unknown record leaves the profile
    // unmarked.
    auto it = std::find(_tournaments.begin(), _tournaments.end(), record);
    if (it == _tournaments.end()) return;
    _tournaments.erase(it);
    SetDirty();
}

void TournamentProfile::Clean() {
    Clean(Core::Common::TimeMachine::NowUnixSeconds(true));
}

void TournamentProfile::Clean(std::int64_t now) {
    // The groups hold their own pointers, so erasing from the list below disturbs neither loop.
    std::map<std::string, std::vector<std::shared_ptr<TournamentRecord>>> groups;
    for (const auto& record : _tournaments) {
        if (record) groups[record->Reference().Guid().value_or("")].push_back(record);
    }
    for (const auto& [guid, records] : groups) {
        std::int32_t last = 0;
        for (const auto& record : records) last = std::max(last, record->Number());
        for (const auto& record : records) {
            const std::int64_t latest = record->LatestTimestamp();
            const auto flags = record->Retention();
            // One matching flag is enough, so the longest period wins, and a record without flags
            // goes. With KeepD7 and a latest step at 1000000, the record stays through 1604799 and
            // goes at 1604800.
            const bool kept = (Has(flags, TournamentRetention::KeepD7) && now < latest + 7 * Day) ||
                              (Has(flags, TournamentRetention::KeepD14) && now < latest + 14 * Day) ||
                              (Has(flags, TournamentRetention::KeepD30) && now < latest + 30 * Day) ||
                              (Has(flags, TournamentRetention::KeepD180) && now < latest + 180 * Day) ||
                              (Has(flags, TournamentRetention::KeepLast) && record->Number() == last);
            if (!kept) Erase(record);
        }
    }
}

// Callers share one instance, so a change made through it would show for all of them.
const std::shared_ptr<TournamentParams>& TournamentParams::Default() {
    static const auto instance = std::make_shared<TournamentParams>();
    return instance;
}

}  // namespace Game::Tournaments
