#pragma once

#include <memory>
#include <optional>

#include "Core/Common/Base/Range.h"

namespace Core::Common {

// Range of floats; Lerp clamps its ratio to [0, 1].
class RangeFloat final : public Range<float> {
public:
    RangeFloat() = default;
    RangeFloat(float from, float to) : _from(from), _to(to) {}

    float From() const override { return _from; }
    void SetFrom(float value) override { _from = value; }
    float To() const override { return _to; }
    void SetTo(float value) override { _to = value; }

    float Ratio(float value) const override;
    float Lerp(float ratio) const override;
    // From + (To - From) x u with u a float draw in [0, 1].
    float Random(::Engine::Random::IRandom& random) const override;
    using Range<float>::Random;
    float Center() const override;
    float Length() const override;
    bool Contains(float value) const override;
    bool IsIntersects(const Range<float>* range) const override;
    using Range<float>::IsIntersects;
    std::shared_ptr<Range<float>> Intersect(const Range<float>* range) const override;
    std::optional<RangeFloat> Intersect(const RangeFloat& range) const;

    friend bool operator==(const RangeFloat& a, const RangeFloat& b) {
        return a._from == b._from && a._to == b._to;
    }

    // The JSON form: {"From": …, "To": …}.
    template <class V>
    void Describe(V& v) {
        v("From", _from);
        v("To", _to);
    }

private:
    float _from = 0.f;
    float _to = 0.f;
};

}  // namespace Core::Common
