#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Core::Quorrel {

// The calendar of a live-ops campaign, in unix seconds.
class Distribution {
public:
    static constexpr const char* Permanent = "permanent";
    // How long downloaded content outlives the end of its campaign (thirty days).
    static constexpr std::int64_t RetentionMs = 2'592'000'000;

    Distribution() = default;
    Distribution(std::optional<std::string> type, std::int64_t from, std::int64_t mainFrom,
                 std::int64_t mainTill, std::int64_t till)
        : _type(std::move(type)), _from(from), _mainFrom(mainFrom), _mainTill(mainTill), _till(till) {}

    // "permanent" for a campaign without end; any other text for a dated one.
    const std::optional<std::string>& Type() const { return _type; }
    std::int64_t From() const { return _from; }
    std::int64_t MainFrom() const { return _mainFrom; }
    std::int64_t MainTill() const { return _mainTill; }
    std::int64_t Till() const { return _till; }

    bool IsPermanent() const { return _type && *_type == Permanent; }

    // Expiry of the campaign's downloaded content in unix milliseconds: the largest value
    // for a permanent campaign, else Till x 1000 + thirty days (saturating instead of
    // overflowing for a Till no calendar reaches).
    std::int64_t TTL() const;

    template <class V>
    void Describe(V& v) {
        v("type", _type);
        v("from", _from);
        v("mainPhaseFrom", _mainFrom);
        v("mainPhaseTill", _mainTill);
        v("till", _till);
    }

private:
    std::optional<std::string> _type;
    std::int64_t _from = 0;
    std::int64_t _mainFrom = 0;
    std::int64_t _mainTill = 0;
    std::int64_t _till = 0;
};

}  // namespace Core::Quorrel
