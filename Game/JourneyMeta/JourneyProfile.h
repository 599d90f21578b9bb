#pragma once

#include "Core/Interface/Profile/ProfileRecord.h"

namespace Game::JourneyMeta {

// The global level on which the map last placed the token; 0 in a new profile.
class JourneyProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    int CurrentLevel() const { return _currentLevel; }
    void SetCurrentLevel(int value) { Set(_currentLevel, value); }

    template <class V>
    void Describe(V& v) {
        v("CurrentLevel", _currentLevel);
    }

private:
    int _currentLevel = 0;
};

}  // namespace Game::JourneyMeta
