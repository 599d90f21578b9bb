#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Json/JsonConverterStringEnum.h"
#include "Core/Json/JsonEnumTable.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Game/Leaderboards/LeaderboardRecord.h"
#include "Game/Score/ScoreProfile.h"

namespace Game::Tournaments {

enum class TournamentStatus { Unknown = 0, Initial = 1, Active = 2, Result = 3, Fulfill = 4 };
CORE_JSON_ENUM(TournamentStatus, Unknown, Initial, Active, Result, Fulfill)

// How long a run is kept after its latest phase change; written as the sum of its flags.
enum class TournamentRetention : std::int32_t {
    None = 0,
    KeepD7 = 1,
    KeepD14 = 2,
    KeepD30 = 4,
    KeepD180 = 8,
    KeepLast = 16,
};
constexpr TournamentRetention operator|(TournamentRetention a, TournamentRetention b) {
    return static_cast<TournamentRetention>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool Has(TournamentRetention flags, TournamentRetention flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

// The asset kind of tournament configurations.
struct TournamentAsset {};

// A tournament configuration by its asset GUID; written as the bare GUID.
class TournamentReference final : public Core::Common::AssetReference<TournamentAsset> {
public:
    using AssetReference::AssetReference;
    using JsonConverterType = Core::Common::JsonConverterAssetReference<TournamentReference>;

    TournamentReference(std::string guid, std::string name) : AssetReference(std::move(guid)) {
        SetAssetName(std::move(name));
    }
    friend bool operator==(const TournamentReference& a, const TournamentReference& b) {
        return a.Guid() == b.Guid();
    }
};

// A variant's own data in a run's record (leagues, sprints).
class TournamentData : public Core::Interface::Profile::ProfileRecord {
public:
    template <class V>
    void Describe(V&) {}
};

// One run of a tournament configuration: its number, retention, segment, the time of each
// phase change, its status and its own stores (score items, score records, leaderboard).
class TournamentRecord : public Core::Interface::Profile::ProfileRecord {
public:
    TournamentRecord();
    TournamentRecord(TournamentReference reference, std::int32_t number, TournamentRetention retention);

    template <class V>
    void Describe(V& v) {
        v("Reference", _reference);
        v("Number", _number);
        v("Retention", _retention);
        v("SegmentGUID", _segmentGUID);
        v("InitiateTimestamp", _initiateTimestamp);
        v("ActivateTimestamp", _activateTimestamp);
        v("CompleteTimestamp", _completeTimestamp);
        v("ConcludeTimestamp", _concludeTimestamp);
        v("DisplayTimestamp", _displayTimestamp);
        v("Status", _status, Core::Json::StringEnum);
        v("Data", _data, Core::Json::Polymorph);
        v("ItemProfile", _itemProfile);
        v("ScoreProfile", _scoreProfile);
        v("LeaderboardRecord", _leaderboardRecord);
    }

    const TournamentReference& Reference() const { return _reference; }
    std::int32_t Number() const { return _number; }
    TournamentRetention Retention() const { return _retention; }
    const std::optional<std::string>& SegmentGUID() const { return _segmentGUID; }
    std::int64_t InitiateTimestamp() const { return _initiateTimestamp; }
    std::int64_t ActivateTimestamp() const { return _activateTimestamp; }
    std::int64_t CompleteTimestamp() const { return _completeTimestamp; }
    std::int64_t ConcludeTimestamp() const { return _concludeTimestamp; }
    std::int64_t DisplayTimestamp() const { return _displayTimestamp; }
    TournamentStatus Status() const { return _status; }
    const std::shared_ptr<TournamentData>& Data() const { return _data; }
    const std::shared_ptr<Core::Items::ItemProfile>& ItemProfile() const { return _itemProfile; }
    const std::shared_ptr<Game::Score::ScoreProfile>& ScoreProfile() const { return _scoreProfile; }
    const std::shared_ptr<Game::Leaderboards::LeaderboardRecord>& LeaderboardRecord() const {
        return _leaderboardRecord;
    }
    // The latest of the four phase changes.
    std::int64_t LatestTimestamp() const;

    void SetSegmentGUID(std::optional<std::string> value) { Set(_segmentGUID, std::move(value)); }
    void SetInitiateTimestamp(std::int64_t value) { Set(_initiateTimestamp, value); }
    void SetActivateTimestamp(std::int64_t value) { Set(_activateTimestamp, value); }
    void SetCompleteTimestamp(std::int64_t value) { Set(_completeTimestamp, value); }
    void SetConcludeTimestamp(std::int64_t value) { Set(_concludeTimestamp, value); }
    void SetDisplayTimestamp(std::int64_t value) { Set(_displayTimestamp, value); }
    void SetStatus(TournamentStatus value) { Set(_status, value); }
    void SetData(std::shared_ptr<TournamentData> value) { Set(_data, std::move(value)); }
    void SetLeaderboardRecord(std::shared_ptr<Game::Leaderboards::LeaderboardRecord> value) {
        Set(_leaderboardRecord, std::move(value));
    }

private:
    TournamentReference _reference;
    std::int32_t _number = 0;
    TournamentRetention _retention = TournamentRetention::None;
    std::optional<std::string> _segmentGUID;
    std::int64_t _initiateTimestamp = 0;
    std::int64_t _activateTimestamp = 0;
    std::int64_t _completeTimestamp = 0;
    std::int64_t _concludeTimestamp = 0;
    std::int64_t _displayTimestamp = 0;
    TournamentStatus _status = TournamentStatus::Unknown;
    std::shared_ptr<TournamentData> _data;
    std::shared_ptr<Core::Items::ItemProfile> _itemProfile;
    std::shared_ptr<Game::Score::ScoreProfile> _scoreProfile;
    std::shared_ptr<Game::Leaderboards::LeaderboardRecord> _leaderboardRecord;
};

// The kept runs of tournaments, in creation order.
//     {"Tournaments":[{"Reference":"<guid>","Number":1,"Retention":4,...}]}
class TournamentProfile : public Core::Interface::Profile::ProfileRecord {
public:
    using Predicate = std::function<bool(const TournamentRecord&)>;

    template <class V>
    void Describe(V& v) {
        v("Tournaments", _tournaments);
    }

    const std::vector<std::shared_ptr<TournamentRecord>>& Tournaments() const { return _tournaments; }
    // The newest run of the configuration that the predicate accepts.
    std::shared_ptr<TournamentRecord> Get(const TournamentReference& reference,
                                          const Predicate& predicate = {}) const;
    int Count(const TournamentReference& reference, const Predicate& predicate = {}) const;
    // The next run: one more than the number of the configuration's last run, or 1.
    std::shared_ptr<TournamentRecord> Create(const TournamentReference& reference,
                                             TournamentRetention retention);
    void Erase(const std::shared_ptr<TournamentRecord>& record);
    // Erases every run that no retention flag keeps at the game clock's now.
    void Clean();
    void Clean(std::int64_t now);

private:
    std::vector<std::shared_ptr<TournamentRecord>> _tournaments;
};

// The parameters of one registration: the live-ops campaign, empty for a catalog tournament.
class TournamentParams {
public:
    static const std::shared_ptr<TournamentParams>& Default();
    virtual ~TournamentParams() = default;
    const std::optional<std::string>& Campaign() const { return _campaign; }
    void SetCampaign(std::optional<std::string> campaign) { _campaign = std::move(campaign); }

private:
    std::optional<std::string> _campaign;
};

}  // namespace Game::Tournaments
