/*
 * Stamps a record's lifecycle moments from one clock, setting the status first where one is given.
 */
#include "Game/ExportedContent/ContentRecord.h"

#include "Core/Common/Time/TimeMachine.h"

namespace Game::ExportedContent {

std::int64_t ContentRecord::Now() {
    return Core::Common::TimeMachine::NowUnixSeconds(true);
}

void ContentRecord::Activate(ContentStatus status) {
    SetStatus(status);
    SetActivatedTimestamp(Now());
}

void ContentRecord::Complete(ContentStatus status) {
    SetStatus(status);
    SetCompletedTimestamp(Now());
}

// Leaves the status as it was; only the timestamp changes.
void ContentRecord::Truncate() {
    SetTruncatedTimestamp(Now());
}

}  // namespace Game::ExportedContent
