#pragma once

#include <memory>
#include <optional>

#include "Core/Common/Base/Range.h"

namespace Core::Common {

// Range of 32-bit integers; Lerp and Random include both ends.
class RangeInt final : public Range<int> {
public:
    RangeInt() = default;
    RangeInt(int from, int to) : _from(from), _to(to) {}

    int From() const override { return _from; }
    void SetFrom(int value) override { _from = value; }
    int To() const override { return _to; }
    void SetTo(int value) override { _to = value; }

    // (value - From) / Length in double precision, returned as float.
    float Ratio(int value) const override;
    // From for ratio <= 0; else From + ratio x (To - From) in double, rounded half to
    // even. No upper clamp: a ratio above 1 goes beyond To (saturating at the int limits).
    int Lerp(float ratio) const override;
    // Uniform from From to To, both included. A reversed range gives From.
    int Random(::Engine::Random::IRandom& random) const override;
    using Range<int>::Random;
    // (From + To) / 2, truncated toward zero.
    int Center() const override;
    // To - From (wrapping as 32-bit arithmetic does).
    int Length() const override;
    bool Contains(float value) const override;
    bool IsIntersects(const Range<int>* range) const override;
    using Range<int>::IsIntersects;
    std::shared_ptr<Range<int>> Intersect(const Range<int>* range) const override;
    std::optional<RangeInt> Intersect(const RangeInt& range) const;

    friend bool operator==(const RangeInt& a, const RangeInt& b) {
        return a._from == b._from && a._to == b._to;
    }

    // The JSON form: {"From": …, "To": …}.
    template <class V>
    void Describe(V& v) {
        v("From", _from);
        v("To", _to);
    }

private:
    int _from = 0;
    int _to = 0;
};

}  // namespace Core::Common
