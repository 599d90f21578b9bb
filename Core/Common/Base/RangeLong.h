#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Common/Base/Range.h"

namespace Core::Common {

// Range of 64-bit integers (the notification scheduler's windows of unix seconds).
class RangeLong final : public Range<std::int64_t> {
public:
    RangeLong() = default;
    RangeLong(std::int64_t from, std::int64_t to) : _from(from), _to(to) {}

    std::int64_t From() const override { return _from; }
    void SetFrom(std::int64_t value) override { _from = value; }
    std::int64_t To() const override { return _to; }
    void SetTo(std::int64_t value) override { _to = value; }

    float Ratio(std::int64_t value) const override;
    // As RangeInt, on 64-bit values.
    std::int64_t Lerp(float ratio) const override;
    // From + (To - From) x u with u a float draw in [0, 1], in double, rounded half to even.
    std::int64_t Random(::Engine::Random::IRandom& random) const override;
    using Range<std::int64_t>::Random;
    std::int64_t Center() const override;
    std::int64_t Length() const override;
    // The ends are converted to float: the test is made at single precision.
    bool Contains(float value) const override;
    bool IsIntersects(const Range<std::int64_t>* range) const override;
    using Range<std::int64_t>::IsIntersects;
    std::shared_ptr<Range<std::int64_t>> Intersect(const Range<std::int64_t>* range) const override;
    std::optional<RangeLong> Intersect(const RangeLong& range) const;

    // A new range with both ends shifted; the operand does not change.
    friend RangeLong operator+(const RangeLong& range, std::int64_t offset);
    friend RangeLong operator-(const RangeLong& range, std::int64_t offset);

    friend bool operator==(const RangeLong& a, const RangeLong& b) {
        return a._from == b._from && a._to == b._to;
    }

    // The JSON form: {"From": …, "To": …}.
    template <class V>
    void Describe(V& v) {
        v("From", _from);
        v("To", _to);
    }

private:
    std::int64_t _from = 0;
    std::int64_t _to = 0;
};

}  // namespace Core::Common
