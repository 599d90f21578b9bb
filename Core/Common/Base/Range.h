#pragma once

#include <memory>
#include <string>

#include <fmt/format.h>

#include "Core/Common/Base/InvariantText.h"
#include "Engine/Random/IRandom.h"
#include "Engine/Random/Random.h"

namespace Core::Common {

// A pair of numbers, From and To, with the arithmetic that configuration and scheduling
// code needs. Nothing orders the ends: From may lie above To, and each operation then
// yields what its rule yields. The concrete kinds are RangeInt, RangeLong and RangeFloat;
// they are copyable values.
template <class T>
class Range {
public:
    virtual ~Range() = default;

    // "[{From}:{To}]" with the ends in their invariant text.
    virtual std::string ToString() const {
        return fmt::format("[{}:{}]", ToInvariantTextOrEmpty(From()), ToInvariantTextOrEmpty(To()));
    }

    virtual T From() const = 0;
    virtual void SetFrom(T value) = 0;
    virtual T To() const = 0;
    virtual void SetTo(T value) = 0;

    // Where the value lies between the ends: 0 at or below From, 1 at or above To.
    virtual float Ratio(T value) const = 0;
    // The value at the fraction of the way from From to To.
    virtual T Lerp(float ratio) const = 0;
    // A random value inside, drawn from the given generator.
    virtual T Random(::Engine::Random::IRandom& random) const = 0;
    // The same, drawn from the engine's shared generator.
    T Random() const { return Random(*::Engine::Random::Shared()); }
    virtual T Center() const = 0;
    virtual T Length() const = 0;
    virtual bool Contains(float value) const = 0;
    // False for a null range or one of another kind; touching ends do not count.
    virtual bool IsIntersects(const Range* range) const = 0;
    bool IsIntersects(const Range& range) const { return IsIntersects(&range); }
    // A new range of the same kind from the larger From to the smaller To; null when the
    // ranges do not intersect.
    virtual std::shared_ptr<Range> Intersect(const Range* range) const = 0;

protected:
    Range() = default;
    Range(const Range&) = default;
    Range& operator=(const Range&) = default;
};

}  // namespace Core::Common
