/*
 * Keeps the stored runs of season passes: reads them from JSON, repairs their values, finds and
 * numbers them, and erases those past their retention. Runs stand in creation order, on which Get
 * and Create rely to find the newest one. Changes to the list or to the claimed cells mark their
 * owner dirty, and calls that change nothing do not.
 */
#include "Game/Battlepass/BattlepassRecord.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "Core/Common/Time/TimeMachine.h"
#include "Engine/Log/Log.h"

namespace Game::Battlepass {

namespace {

constexpr std::int64_t Day = 86400;
// The last second of the year 9999: stored dates beyond it (or before 1970) are not real and
// would overflow the timers' sums.
constexpr std::int64_t LastTimestamp = 253402300799;

// A negative date becomes 0, which the record treats as "not happened": an activation of -5 reads
// as not activated.
std::int64_t Date(std::int64_t seconds) {
    return std::clamp<std::int64_t>(seconds, 0, LastTimestamp);
}

}  // namespace

void JsonConverterBattlepassRecords::ReadJson(const Core::Json::JsonReader& reader, List& list) const {
    // Runs gather in a separate list that replaces the caller's only at the end, so a JSON null
    // leaves an empty list and old entries never mix with new ones.
    List fresh;
    if (!reader.IsNull()) {
        if (!reader.IsArray()) Core::Json::detail::FailNotAnArray(reader);
        const std::size_t size = reader.Size();
        for (std::size_t i = 0; i < size; ++i) {
            const Core::Json::JsonReader element = reader.Element(i);
            try {
                // An unknown status name would read as Unknown and restart a finished run.
                Core::Json::JsonReader status;
                // A run without a status member passes this check and keeps the default, Unknown.
                if (element.IsObject() && element.FindMember("Status", status)) {
                    bool known = false;
                    if (status.IsString()) {
                        const auto name = status.ReadString();
                        known =
                            name == "Unknown" || name == "Active" || name == "Result" || name == "Fulfill";
                    } else {
                        std::int64_t number = -1;
                        // The range 0 to 3 spans the values of BattlepassStatus and must grow with
                        // it, as must the list of names above.
                        known = status.TryReadInt64(0, 3, number);
                    }
                    // Caught by the handler below, so a bad status drops this run alone.
                    if (!known) throw std::invalid_argument("unknown status " + status.ValueText());
                }
                std::shared_ptr<BattlepassRecord> record;
                Core::Json::detail::ReadValue(element, record);
                if (record) fresh.push_back(std::move(record));
            } catch (const std::exception& error) {
                Engine::Log::Warning("[Battlepass] Dropped a stored run that does not read: " +
                                     std::string(error.what()));
            }
        }
    }
    list = std::move(fresh);
}

// Both stores exist from the start, so users of a fresh record need no null check. The other
// constructor delegates here for the same reason.
BattlepassRecord::BattlepassRecord()
    : _itemProfile(std::make_shared<Core::Items::ItemProfile>()),
      _scoreProfile(std::make_shared<Game::Score::ScoreProfile>()) {}

BattlepassRecord::BattlepassRecord(BattlepassReference reference, std::int32_t number,
                                   BattlepassRetention retention)
    : BattlepassRecord() {
    _reference = std::move(reference);
    _number = number;
    _retention = retention;
}

// Runs after each read, since a document can overwrite the constructor's stores with null or carry
// values out of range.
void BattlepassRecord::Normalize() {
    _level = std::max(_level, 0);
    _number = std::max(_number, 0);
    _activateTimestamp = Date(_activateTimestamp);
    _completeTimestamp = Date(_completeTimestamp);
    _concludeTimestamp = Date(_concludeTimestamp);
    _displayTimestamp = Date(_displayTimestamp);
    if (!_itemProfile) _itemProfile = std::make_shared<Core::Items::ItemProfile>();
    if (!_scoreProfile) _scoreProfile = std::make_shared<Game::Score::ScoreProfile>();
}

// Gives 0 for a run that has passed no phase; Clean then treats it as very old.
std::int64_t BattlepassRecord::LatestTimestamp() const {
    return std::max({_activateTimestamp, _completeTimestamp, _concludeTimestamp});
}

bool BattlepassRecord::IsClaimed(const std::string& id) const {
    return std::find(_claimed.begin(), _claimed.end(), id) != _claimed.end();
}

void BattlepassRecord::AddClaimed(const std::string& id) {
    if (IsClaimed(id)) return;
    _claimed.push_back(id);
    SetDirty();
}

std::shared_ptr<BattlepassRecord> BattlepassProfile::Get(const BattlepassReference& reference,
                                                         const Predicate& predicate) const {
    // Walks backwards because Create appends, so the first match is the newest. An empty predicate
    // accepts every run.
    for (auto it = _battlepass.rbegin(); it != _battlepass.rend(); ++it) {
        if (*it && (*it)->Reference() == reference && (!predicate || predicate(**it))) return *it;
    }
    return nullptr;
}

int BattlepassProfile::Count(const BattlepassReference& reference, const Predicate& predicate) const {
    return static_cast<int>(std::count_if(_battlepass.begin(), _battlepass.end(), [&](const auto& record) {
        return record && record->Reference() == reference && (!predicate || predicate(*record));
    }));
}

// The number follows the newest run still stored: after runs 1, 2 and 3 comes 4, but once all are
// erased counting restarts at 1. KeepLast prevents that by holding on to the highest number.
std::shared_ptr<BattlepassRecord> BattlepassProfile::Create(const BattlepassReference& reference,
                                                            BattlepassRetention retention) {
    const auto last = Get(reference);
    auto record = std::make_shared<BattlepassRecord>(reference, last ? last->Number() + 1 : 1, retention);
    _battlepass.push_back(record);
    SetDirty();
    return record;
}

void BattlepassProfile::Erase(const std::shared_ptr<BattlepassRecord>& record) {
    auto it = std::find(_battlepass.begin(), _battlepass.end(), record);
    if (it == _battlepass.end()) return;
    _battlepass.erase(it);
    SetDirty();
}

void BattlepassProfile::Clean() {
    Clean(Core::Common::TimeMachine::NowUnixSeconds(true));
}

void BattlepassProfile::Clean(std::int64_t now) {
    // The highest number per configuration is gathered before anything is erased, so the outcome
    // does not depend on the order in which runs are tested.
    std::map<std::string, std::int32_t> last;
    for (const auto& record : _battlepass) {
        if (!record) continue;
        auto& number = last[record->Reference().Guid().value_or("")];
        number = std::max(number, record->Number());
    }
    // Compared as "later than now - span" so that no stored date is summed.
    const auto within = [now](std::int64_t latest, std::int64_t days) { return latest > now - days * Day; };
    const auto size = _battlepass.size();
    std::erase_if(_battlepass, [&](const std::shared_ptr<BattlepassRecord>& record) {
        // Null entries are left in place, as they have no retention to judge.
        if (!record) return false;
        const std::int64_t latest = record->LatestTimestamp();
        const auto flags = record->Retention();
        // One satisfied flag is enough, so the longest span set decides. A run with no flags is
        // erased at the next cleaning, whatever its status.
        const bool kept = (Has(flags, BattlepassRetention::KeepD7) && within(latest, 7)) ||
                          (Has(flags, BattlepassRetention::KeepD14) && within(latest, 14)) ||
                          (Has(flags, BattlepassRetention::KeepD30) && within(latest, 30)) ||
                          (Has(flags, BattlepassRetention::KeepD180) && within(latest, 180)) ||
                          (Has(flags, BattlepassRetention::KeepLast) &&
                           record->Number() == last[record->Reference().Guid().value_or("")]);
        return !kept;
    });
    if (_battlepass.size() != size) SetDirty();
}

const std::shared_ptr<BattlepassParams>& BattlepassParams::DEFAULT() {
    // Created on first use and then shared by all callers, so it should be treated as read-only.
    static const auto instance = std::make_shared<BattlepassParams>();
    return instance;
}

}  // namespace Game::Battlepass
