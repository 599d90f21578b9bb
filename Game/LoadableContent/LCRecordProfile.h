#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "Engine/Log/Log.h"
#include "Game/ExportedContent/ContentRecordProfile.h"
#include "Game/LoadableContent/LCRecord.h"

namespace Game::LoadableContent {

using ILCRecordProfile = Game::ExportedContent::IContentRecordProfile<LCRecord>;

// The records of one loadable feature (T derives from LCRecord), kept under "Records". The
// list keeps at most LIMIT records, and its clean removes records completed more than a year
// ago and truncates the other completed ones.
template <class T>
class LCRecordProfile : public Game::ExportedContent::ContentRecordProfile<LCRecord, T> {
public:
    using Base = Game::ExportedContent::ContentRecordProfile<LCRecord, T>;
    using typename Base::RecordList;

    static constexpr std::size_t LIMIT = 10;
    static constexpr std::int64_t RetentionSeconds = 31536000;

    RecordList& Records() override { return _records; }
    using Base::Records;

    void Clean() override {
        const auto now = Game::ExportedContent::ContentRecord::Now();
        for (auto index = _records.size(); index-- > 0;) {
            auto record = _records[index];
            if (!record || !record->IsCompleted()) continue;
            if (record->CompletedTimestamp() + RetentionSeconds < now) {
                _records.erase(_records.begin() + static_cast<std::ptrdiff_t>(index));
                this->SetDirty();
            } else if (!record->IsTruncated()) {
                record->Truncate();
                Engine::Log::Info("[LCProfile] " + record->ID() + " record has been truncated!");
            }
        }
    }

    template <class V>
    void Describe(V& v) {
        v("Records", _records);
    }

protected:
    // Only completed records give way, oldest first: a running campaign's progress is never
    // dropped, so the list may stay above the limit while its records are live.
    void Erase() override {
        while (_records.size() > LIMIT) {
            auto oldest = std::find_if(_records.begin(), _records.end(),
                                       [](const auto& record) { return !record || record->IsCompleted(); });
            if (oldest == _records.end()) break;
            _records.erase(oldest);
        }
    }

private:
    RecordList _records;
};

}  // namespace Game::LoadableContent
