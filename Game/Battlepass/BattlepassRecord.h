#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Common/AssetReferences/AssetReference.h"
#include "Core/Common/AssetReferences/JsonConverterAssetReference.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Items/ItemProfile.h"
#include "Core/Json/JsonConverterStringEnum.h"
#include "Core/Json/JsonDescribe.h"
#include "Core/Json/JsonEnumTable.h"
#include "Core/Json/JsonPolymorphConverter.h"
#include "Game/Score/ScoreProfile.h"

namespace Game::Offers {
class OfferParams;
}

namespace Game::Battlepass {

enum class BattlepassStatus { Unknown = 0, Active = 1, Result = 2, Fulfill = 3 };
CORE_JSON_ENUM(BattlepassStatus, Unknown, Active, Result, Fulfill)

// How long a run is kept after its latest phase change; written as the sum of its flags.
enum class BattlepassRetention : std::int32_t {
    None = 0,
    KeepD7 = 1,
    KeepD14 = 2,
    KeepD30 = 4,
    KeepD180 = 8,
    KeepLast = 16,
};
constexpr BattlepassRetention operator|(BattlepassRetention a, BattlepassRetention b) {
    return static_cast<BattlepassRetention>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr bool Has(BattlepassRetention flags, BattlepassRetention flag) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

// The asset kind of season-pass configurations.
struct BattlepassAsset {};

// A season-pass configuration by its asset GUID; written as the bare GUID.
class BattlepassReference final : public Core::Common::AssetReference<BattlepassAsset> {
public:
    using AssetReference::AssetReference;
    using JsonConverterType = Core::Common::JsonConverterAssetReference<BattlepassReference>;

    BattlepassReference(std::string guid, std::string name) : AssetReference(std::move(guid)) {
        SetAssetName(std::move(name));
    }
    friend bool operator==(const BattlepassReference& a, const BattlepassReference& b) {
        return a.Guid() == b.Guid();
    }
};

// A concrete pass's own data in a run's record.
class BattlepassData : public Core::Interface::Profile::ProfileRecord {
public:
    template <class V>
    void Describe(V&) {}
};

// One run of a season pass: its number, retention, segment, the time of each phase change,
// its status, the cells already claimed, its last level and its own item and score stores.
class BattlepassRecord : public Core::Interface::Profile::ProfileRecord {
public:
    BattlepassRecord();
    BattlepassRecord(BattlepassReference reference, std::int32_t number, BattlepassRetention retention);

    template <class V>
    void Describe(V& v) {
        v("Reference", _reference);
        v("Number", _number);
        v("Retention", _retention);
        v("SegmentGUID", _segmentGUID);
        v("ActivateTimestamp", _activateTimestamp);
        v("CompleteTimestamp", _completeTimestamp);
        v("ConcludeTimestamp", _concludeTimestamp);
        v("DisplayTimestamp", _displayTimestamp);
        v("Status", _status, Core::Json::StringEnum);
        v("Data", _data, Core::Json::Polymorph);
        v("Claimed", _claimed);
        v("Level", _level);
        v("ItemProfile", _itemProfile);
        v("ScoreProfile", _scoreProfile);
        if constexpr (V::IsReading) Normalize();
    }

    const BattlepassReference& Reference() const { return _reference; }
    std::int32_t Number() const { return _number; }
    BattlepassRetention Retention() const { return _retention; }
    const std::string& SegmentGUID() const { return _segmentGUID; }
    std::int64_t ActivateTimestamp() const { return _activateTimestamp; }
    std::int64_t CompleteTimestamp() const { return _completeTimestamp; }
    std::int64_t ConcludeTimestamp() const { return _concludeTimestamp; }
    std::int64_t DisplayTimestamp() const { return _displayTimestamp; }
    BattlepassStatus Status() const { return _status; }
    const std::shared_ptr<BattlepassData>& Data() const { return _data; }
    const std::vector<std::string>& Claimed() const { return _claimed; }
    bool IsClaimed(const std::string& id) const;
    std::int32_t Level() const { return _level; }
    const std::shared_ptr<Core::Items::ItemProfile>& ItemProfile() const { return _itemProfile; }
    const std::shared_ptr<Game::Score::ScoreProfile>& ScoreProfile() const { return _scoreProfile; }
    bool IsActivated() const { return _activateTimestamp > 0; }
    // The latest of activation, completion and conclusion (the display does not count).
    std::int64_t LatestTimestamp() const;

    void SetSegmentGUID(std::string value) { Set(_segmentGUID, std::move(value)); }
    void SetActivateTimestamp(std::int64_t value) { Set(_activateTimestamp, value); }
    void SetCompleteTimestamp(std::int64_t value) { Set(_completeTimestamp, value); }
    void SetConcludeTimestamp(std::int64_t value) { Set(_concludeTimestamp, value); }
    void SetDisplayTimestamp(std::int64_t value) { Set(_displayTimestamp, value); }
    void SetStatus(BattlepassStatus value) { Set(_status, value); }
    void SetData(std::shared_ptr<BattlepassData> value) { Set(_data, std::move(value)); }
    void SetLevel(std::int32_t value) { Set(_level, value); }
    // Adds the id once.
    void AddClaimed(const std::string& id);

private:
    // A stored document may carry a negative level or number, or lack its stores.
    void Normalize();

    BattlepassReference _reference;
    std::int32_t _number = 0;
    BattlepassRetention _retention = BattlepassRetention::None;
    std::string _segmentGUID;
    std::int64_t _activateTimestamp = 0;
    std::int64_t _completeTimestamp = 0;
    std::int64_t _concludeTimestamp = 0;
    std::int64_t _displayTimestamp = 0;
    BattlepassStatus _status = BattlepassStatus::Unknown;
    std::shared_ptr<BattlepassData> _data;
    std::vector<std::string> _claimed;
    std::int32_t _level = 0;
    std::shared_ptr<Core::Items::ItemProfile> _itemProfile;
    std::shared_ptr<Game::Score::ScoreProfile> _scoreProfile;
};

// The JSON form of the run list: a stored run that does not read (an unknown status name, a
// value of another type) is dropped with a warning, and the other runs are kept.
class JsonConverterBattlepassRecords {
public:
    using List = std::vector<std::shared_ptr<BattlepassRecord>>;
    void WriteJson(Core::Json::JsonWriter& writer, const List& list) const {
        Core::Json::detail::WriteValue(writer, list);
    }
    void ReadJson(const Core::Json::JsonReader& reader, List& list) const;
};

// The kept runs of season passes, in creation order.
//     {"Battlepass":[{"Reference":"<guid>","Number":1,"Retention":4,...}]}
class BattlepassProfile : public Core::Interface::Profile::ProfileRecord {
public:
    using Predicate = std::function<bool(const BattlepassRecord&)>;

    template <class V>
    void Describe(V& v) {
        v("Battlepass", _battlepass, JsonConverterBattlepassRecords());
    }

    const std::vector<std::shared_ptr<BattlepassRecord>>& Battlepass() const { return _battlepass; }
    // The newest run of the configuration that the predicate accepts.
    std::shared_ptr<BattlepassRecord> Get(const BattlepassReference& reference,
                                          const Predicate& predicate = {}) const;
    int Count(const BattlepassReference& reference, const Predicate& predicate = {}) const;
    // The next run: one more than the number of the configuration's newest run, or 1.
    std::shared_ptr<BattlepassRecord> Create(const BattlepassReference& reference,
                                             BattlepassRetention retention);
    void Erase(const std::shared_ptr<BattlepassRecord>& record);
    // Erases every run that no retention flag keeps at the game clock's now.
    void Clean();
    void Clean(std::int64_t now);

private:
    std::vector<std::shared_ptr<BattlepassRecord>> _battlepass;
};

// What a registrant hands to a pass's timer and model; empty for a catalog pass.
class BattlepassParams {
public:
    static const std::shared_ptr<BattlepassParams>& DEFAULT();
    virtual ~BattlepassParams() = default;
    // What the pass's offer is registered with; none by default.
    virtual std::shared_ptr<Game::Offers::OfferParams> OfferParams() const { return nullptr; }
};

}  // namespace Game::Battlepass
