#pragma once

#include <algorithm>
#include <memory>
#include <optional>

#include "Core/Common/Base/Range.h"

namespace Core::Common {

// What RangeInt, RangeLong and RangeFloat share: the two ends, containment, intersection,
// equality and the JSON form {"From": …, "To": …}. Each kind (Self) adds the arithmetic
// whose rounding is its own: Ratio, Lerp, Random, Center and Length.
template <class T, class Self>
class NumericRange : public Range<T> {
public:
    NumericRange() = default;
    NumericRange(T from, T to) : _from(from), _to(to) {}

    T From() const override { return _from; }
    void SetFrom(T value) override { _from = value; }
    T To() const override { return _to; }
    void SetTo(T value) override { _to = value; }

    // The ends are converted to float: the test is made at single precision.
    bool Contains(float value) const override {
        return static_cast<float>(_from) <= value && value <= static_cast<float>(_to);
    }

    bool IsIntersects(const Range<T>* range) const override {
        const auto* other = dynamic_cast<const Self*>(range);
        return other != nullptr && other->_from < _to && _from < other->_to;
    }
    using Range<T>::IsIntersects;

    std::shared_ptr<Range<T>> Intersect(const Range<T>* range) const override {
        if (!IsIntersects(range)) return nullptr;
        const auto& other = static_cast<const Self&>(*range);
        return std::make_shared<Self>(std::max(_from, other._from), std::min(_to, other._to));
    }
    std::optional<Self> Intersect(const Self& range) const {
        if (!IsIntersects(&range)) return std::nullopt;
        return Self(std::max(_from, range._from), std::min(_to, range._to));
    }

    friend bool operator==(const Self& a, const Self& b) { return a._from == b._from && a._to == b._to; }

    template <class V>
    void Describe(V& v) {
        v("From", _from);
        v("To", _to);
    }

protected:
    T _from{};
    T _to{};
};

}  // namespace Core::Common
