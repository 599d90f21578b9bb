#pragma once

#include <cstdint>
#include <string>

#include "Core/Interface/Content/ContentStatus.h"
#include "Core/Interface/Profile/ProfileRecord.h"
#include "Core/Json/JsonConverterStringEnum.h"

namespace Game::ExportedContent {

using Core::Interface::Content::ContentStatus;

// The persisted record of one campaign's content: when it was activated, completed and
// truncated, and with which status. The timestamps are unix seconds of the game clock with
// its time-lapse offset, so the time-travel cheats move them too.
class ContentRecord : public Core::Interface::Profile::ProfileRecord {
public:
    ContentRecord() = default;
    explicit ContentRecord(std::string id) : _id(std::move(id)) {}

    const std::string& ID() const { return _id; }
    std::int64_t ActivatedTimestamp() const { return _activatedTimestamp; }
    std::int64_t CompletedTimestamp() const { return _completedTimestamp; }
    std::int64_t TruncatedTimestamp() const { return _truncatedTimestamp; }
    ContentStatus Status() const { return _status; }
    void SetActivatedTimestamp(std::int64_t value) { Set(_activatedTimestamp, value); }
    void SetCompletedTimestamp(std::int64_t value) { Set(_completedTimestamp, value); }
    void SetTruncatedTimestamp(std::int64_t value) { Set(_truncatedTimestamp, value); }
    void SetStatus(ContentStatus value) { Set(_status, value); }

    // Decided by the timestamps alone: the status plays no part.
    bool IsActivated() const { return _activatedTimestamp > 0; }
    bool IsCompleted() const { return _completedTimestamp > 0; }
    bool IsTruncated() const { return _truncatedTimestamp > 0; }

    virtual void Activate(ContentStatus status);
    virtual void Complete(ContentStatus status);
    virtual void Truncate();

    template <class V>
    void Describe(V& v) {
        v("ID", _id);
        v("ActivatedTimestamp", _activatedTimestamp);
        v("CompletedTimestamp", _completedTimestamp);
        v("TruncatedTimestamp", _truncatedTimestamp);
        v("Status", _status, Core::Json::JsonConverterStringEnum(ContentStatus::Unknown));
    }

    static std::int64_t Now();

private:
    std::string _id;
    std::int64_t _activatedTimestamp = 0;
    std::int64_t _completedTimestamp = 0;
    std::int64_t _truncatedTimestamp = 0;
    ContentStatus _status = ContentStatus::Unknown;
};

}  // namespace Game::ExportedContent
