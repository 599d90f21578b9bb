#pragma once

#include <cstdint>
#include <vector>

#include "Core/Common/Time/Period.h"
#include "Core/Interface/Profile/ProfileRecord.h"

namespace Game::RateUs {

// When the rate-us window was shown, whether the player chose to rate and the level of the
// last show by the manager:
//
//     "RateUsProfile": {"Shows": [1700000000], "IsRated": false, "LastShownLevel": 12}
class RateUsProfile final : public Core::Interface::Profile::ProfileRecord {
public:
    static constexpr std::size_t LIMIT = 100;

    // Registers the record class under its class name; safe to call more than once.
    static void Register();

    const std::vector<std::int64_t>& Shows() const { return _shows; }
    bool IsRated() const { return _isRated; }
    std::int32_t LastShownLevel() const { return _lastShownLevel; }
    void SetLastShownLevel(std::int32_t level) { Set(_lastShownLevel, level); }

    // Appends unix now, first dropping the oldest while more than LIMIT are kept.
    void RecordShow();
    void SetRated() { Set(_isRated, true); }
    // Shows less than the period ago.
    int GetPlaceCount(Core::Common::Period period) const;

    template <class V>
    void Describe(V& v) {
        v("Shows", _shows);
        v("IsRated", _isRated);
        v("LastShownLevel", _lastShownLevel);
    }

private:
    std::vector<std::int64_t> _shows;
    bool _isRated = false;
    std::int32_t _lastShownLevel = 0;
};

}  // namespace Game::RateUs
