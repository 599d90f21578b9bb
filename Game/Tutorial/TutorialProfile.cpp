/*
 * Finds completed tutorials and markers by linear search, and progress records by the reference's
 * asset GUID. CompleteTutorial moves a tutorial from the records to the completed list, and Remove
 * erases from both. These two mark the profile dirty on each call, while AddMarker and
 * AcquireRecord do so only when they add something.
 */
#include "Game/Tutorial/TutorialProfile.h"

#include <algorithm>

#include "Core/Common/Base/ArgumentException.h"

namespace Game::Tutorial {

bool TutorialProfile::IsCompleted(const TutorialScriptReference& reference) const {
    return std::find(_completed.begin(), _completed.end(), reference) != _completed.end();
}

void TutorialProfile::CompleteTutorial(const TutorialScriptReference& reference) {
    _completed.push_back(reference);
    // A script that still holds this record through its shared pointer keeps the object, but the
    // profile no longer reaches it.
    _records.erase(reference.AssetGUID());
    SetDirty();
}

void TutorialProfile::Remove(const TutorialScriptReference& reference) {
    _records.erase(reference.AssetGUID());
    if (const auto found = std::find(_completed.begin(), _completed.end(), reference);
        found != _completed.end())
        _completed.erase(found);
    SetDirty();
}

void TutorialProfile::AddMarker(const std::string& marker) {
    if (marker.empty())
        throw Core::Common::ArgumentException(
            "[TutorialProfile] AddMarker: Specified marker is null or empty", "marker");
    if (std::find(_markers.begin(), _markers.end(), marker) != _markers.end()) return;
    _markers.push_back(marker);
    SetDirty();
}

bool TutorialProfile::HasMarker(const std::string& marker) const {
    if (marker.empty())
        throw Core::Common::ArgumentException(
            "[TutorialProfile] HasMarker: Specified marker is null or empty", "marker");
    return std::find(_markers.begin(), _markers.end(), marker) != _markers.end();
}

bool TutorialProfile::TryGetRecord(const TutorialScriptReference& reference,
                                   std::shared_ptr<TutorialRecord>& record) const {
    // A stored null counts as absent; on false the caller's pointer is left as it was.
    const auto found = _records.find(reference.AssetGUID());
    if (found == _records.end() || !found->second) return false;
    record = found->second;
    return true;
}

std::shared_ptr<TutorialRecord> TutorialProfile::AcquireRecord(const TutorialScriptReference& reference) {
    // operator[] inserts a null for an unknown GUID, and the reference lets the branch below fill
    // that slot in place.
    auto& record = _records[reference.AssetGUID()];
    // A stored null (a hand-edited file) is replaced like an absent record.
    if (!record) {
        record = std::make_shared<TutorialRecord>();
        SetDirty();
    }
    return record;
}

}  // namespace Game::Tutorial
