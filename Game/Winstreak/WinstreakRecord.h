/*
 * Holds the player's saved state in three layers: a profile over the campaign records, the
 * campaign record, and inside it the ladder record with positions, flags and the reminder time.
 * Setters go through the base class's Set, while creating or dropping the ladder record calls
 * SetDirty. Describe hands each layer's fields to a visitor by name, and the two outer layers let
 * their base class describe itself first.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Core/Interface/Profile/ProfileRecord.h"
#include "Game/LoadableContent/LCRecord.h"
#include "Game/LoadableContent/LCRecordProfile.h"

namespace Game::Winstreak {

// The player's place on the ladder of one campaign: the current position, the one last
// shown and settled, and the highest reached since then.
class WinstreakRecord final : public Core::Interface::Profile::ProfileRecord {
public:
    bool Started() const { return _started; }
    int CurrentCheckpoint() const { return _currentCheckpoint; }
    int CurrentStreak() const { return _currentStreak; }
    int LastCheckpoint() const { return _lastCheckpoint; }
    int LastStreak() const { return _lastStreak; }
    int CollectedCheckpoints() const { return _collectedCheckpoints; }
    int MaxCheckpoint() const { return _maxCheckpoint; }
    int MaxStreak() const { return _maxStreak; }
    int BestResult() const { return _bestResult; }
    bool Introduced() const { return _introduced; }
    bool MainOpened() const { return _mainOpened; }
    bool LostLastMatch() const { return _lostLastMatch; }
    float ProgressVisual() const { return _progressVisual; }
    std::int64_t StartNotificationTime() const { return _startNotificationTime; }
    const std::string& Segment() const { return _segment; }

    // Each setter touches one field and checks nothing against the others: whoever moves the
    // current position also has to keep the last and maximum ones consistent.
    void SetStarted(bool value) { Set(_started, value); }
    void SetCurrentCheckpoint(int value) { Set(_currentCheckpoint, value); }
    void SetCurrentStreak(int value) { Set(_currentStreak, value); }
    void SetLastCheckpoint(int value) { Set(_lastCheckpoint, value); }
    void SetLastStreak(int value) { Set(_lastStreak, value); }
    void SetCollectedCheckpoints(int value) { Set(_collectedCheckpoints, value); }
    void SetMaxCheckpoint(int value) { Set(_maxCheckpoint, value); }
    void SetMaxStreak(int value) { Set(_maxStreak, value); }
    void SetBestResult(int value) { Set(_bestResult, value); }
    void SetIntroduced(bool value) { Set(_introduced, value); }
    void SetMainOpened(bool value) { Set(_mainOpened, value); }
    void SetLostLastMatch(bool value) { Set(_lostLastMatch, value); }
    void SetProgressVisual(float value) { Set(_progressVisual, value); }
    void SetStartNotificationTime(std::int64_t value) { Set(_startNotificationTime, value); }
    void SetSegment(std::string value) { Set(_segment, std::move(value)); }

    // Fields go to the visitor by reference, so it can fill them as well as read them. A new field
    // must be listed here or the visitor never sees it.
    template <class V>
    void Describe(V& v) {
        v("Started", _started);
        v("CurrentCheckpoint", _currentCheckpoint);
        v("CurrentStreak", _currentStreak);
        v("LastCheckpoint", _lastCheckpoint);
        v("LastStreak", _lastStreak);
        v("CollectedCheckpoints", _collectedCheckpoints);
        v("MaxCheckpoint", _maxCheckpoint);
        v("MaxStreak", _maxStreak);
        v("BestResult", _bestResult);
        v("Introduced", _introduced);
        v("MainOpened", _mainOpened);
        v("LostLastMatch", _lostLastMatch);
        v("ProgressVisual", _progressVisual);
        v("StartNotificationTime", _startNotificationTime);
        v("Segment", _segment);
    }

private:
    bool _started = false;
    int _currentCheckpoint = 0;
    int _currentStreak = 0;
    int _lastCheckpoint = 0;
    int _lastStreak = 0;
    int _collectedCheckpoints = 0;
    int _maxCheckpoint = 0;
    int _maxStreak = 0;
    int _bestResult = 0;
    // Either this or _started being true makes a queued welcome action return before it opens its
    // window.
    bool _introduced = false;
    bool _mainOpened = false;
    bool _lostLastMatch = false;
    float _progressVisual = 0.f;
    // Zero means no start reminder was planned yet; the notification producer stores now + 7200
    // here.
    std::int64_t _startNotificationTime = 0;
    std::string _segment;
};

// The campaign record with the player's ladder record inside.
class LoadableWinstreakRecord final : public Game::LoadableContent::LCRecord {
public:
    LoadableWinstreakRecord() = default;
    explicit LoadableWinstreakRecord(std::string id) : LCRecord(std::move(id)) {}

    // Made on first read when missing.
    const std::shared_ptr<WinstreakRecord>& Record() {
        if (!_record) {
            _record = std::make_shared<WinstreakRecord>();
            // Creating the record changes this object, so even a plain read can mark it dirty.
            SetDirty();
        }
        return _record;
    }
    // Drops the whole ladder record; the next Record() call starts from the defaults. Pointers
    // copied earlier keep the old object, whose changes no longer reach this campaign.
    void Clear() {
        _record.reset();
        SetDirty();
    }

    template <class V>
    void Describe(V& v) {
        LCRecord::Describe(v);
        // Passes the pointer itself instead of calling Record(), so a missing ladder record is not
        // created just by describing.
        v("Record", _record);
    }

private:
    std::shared_ptr<WinstreakRecord> _record;
};

// Every campaign's record and the best position of the completed ones.
class WinstreakProfile final : public Game::LoadableContent::LCRecordProfile<LoadableWinstreakRecord> {
public:
    // Separate from the ladder record's BestResult, which is lost when that record is cleared.
    int BestResult() const { return _bestResult; }
    void SetBestResult(int value) { Set(_bestResult, value); }

    template <class V>
    void Describe(V& v) {
        LCRecordProfile::Describe(v);
        v("BestResult", _bestResult);
    }

private:
    int _bestResult = 0;
};

}  // namespace Game::Winstreak
