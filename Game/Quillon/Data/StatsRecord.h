#pragma once

#include "Core/Interface/Profile/ProfileRecord.h"

namespace Game::Quillon {

// The level statistics kept in the player profile: {"LastAttempt": n, "FreeReviveUsed": b}.
class StatsRecord final : public Core::Interface::Profile::ProfileRecord {
public:
    // Starts of the current level since the last won level.
    int LastAttempt() const { return _lastAttempt; }
    void SetLastAttempt(int value) { Set(_lastAttempt, value); }
    // The one free revive has been taken; never cleared.
    bool FreeReviveUsed() const { return _freeReviveUsed; }
    void SetFreeReviveUsed(bool value) { Set(_freeReviveUsed, value); }

    template <class V>
    void Describe(V& v) {
        v("LastAttempt", _lastAttempt);
        v("FreeReviveUsed", _freeReviveUsed);
    }

private:
    int _lastAttempt = 0;
    bool _freeReviveUsed = false;
};

}  // namespace Game::Quillon
