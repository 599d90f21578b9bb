#pragma once

#include "Game/ExportedContent/ContentRecordProfile.h"
#include "Game/ExtendedContent/ECRecord.h"

namespace Game::ExtendedContent {

using IECRecordProfile = Game::ExportedContent::IContentRecordProfile<ECRecord>;

// The records of one extended feature, kept under "Records": neither trimmed nor cleaned.
template <class T>
class ECRecordProfile : public Game::ExportedContent::ContentRecordProfile<ECRecord, T> {
public:
    using Base = Game::ExportedContent::ContentRecordProfile<ECRecord, T>;
    using typename Base::RecordList;

    RecordList& Records() override { return _records; }
    using Base::Records;

    template <class V>
    void Describe(V& v) {
        v("Records", _records);
    }

private:
    RecordList _records;
};

}  // namespace Game::ExtendedContent
