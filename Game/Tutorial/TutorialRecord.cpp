#include "Game/Tutorial/TutorialRecord.h"

#include <algorithm>

namespace Game::Tutorial {

void TutorialRecord::AddCustomRecord(std::shared_ptr<ITutorialCustomRecord> record) {
    // A null element would fail every later save of the profile.
    if (!record) return;
    _customRecords.push_back(std::move(record));
    SetDirty();
}

void TutorialRecord::RemoveCustomRecord(const std::shared_ptr<ITutorialCustomRecord>& record) {
    const auto found = std::find(_customRecords.begin(), _customRecords.end(), record);
    if (found == _customRecords.end()) return;
    _customRecords.erase(found);
    SetDirty();
}

}  // namespace Game::Tutorial
