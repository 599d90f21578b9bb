#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Game/Tutorial/TutorialRecord.h"
#include "Game/Tutorial/TutorialScriptReference.h"

namespace Game::Tutorial {

// The tutorials in the player profile, under "TutorialProfile":
//     {"Completed":["<guidA>"],"Markers":[],"Records":{"<guidB>":{"step":"Step1"}}}
// "Completed" keeps the order of completion and may name a tutorial twice (readers test
// membership only); "Markers" is a set of free flags; "Records" holds the progress of
// unfinished tutorials by GUID. Records of tutorials that no config lists any more are
// kept as they are.
class TutorialProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    using Records_t = std::map<std::string, std::shared_ptr<TutorialRecord>>;

    bool IsCompleted(const TutorialScriptReference& reference) const;
    // Appends to "Completed" (no presence check) and drops the tutorial's record.
    void CompleteTutorial(const TutorialScriptReference& reference);
    // Drops the record and the first completion entry.
    void Remove(const TutorialScriptReference& reference);

    // Throws Core::Common::ArgumentException for an empty marker; marks dirty only when new.
    void AddMarker(const std::string& marker);
    bool HasMarker(const std::string& marker) const;

    bool TryGetRecord(const TutorialScriptReference& reference,
                      std::shared_ptr<TutorialRecord>& record) const;
    // The record, made and stored (empty) when absent.
    std::shared_ptr<TutorialRecord> AcquireRecord(const TutorialScriptReference& reference);

    const std::vector<TutorialScriptReference>& Completed() const { return _completed; }
    const std::vector<std::string>& Markers() const { return _markers; }
    const Records_t& Records() const { return _records; }

    template <class V>
    void Describe(V& v) {
        v("Completed", _completed);
        v("Markers", _markers);
        v("Records", _records);
    }

private:
    std::vector<TutorialScriptReference> _completed;
    std::vector<std::string> _markers;
    Records_t _records;
};

}  // namespace Game::Tutorial
