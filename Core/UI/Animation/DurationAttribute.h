#pragma once

namespace Core::UI {

enum class DurationDefine { Seconds = 0, Minutes = 1, Hours = 2, Days = 3 };

// Marks a number field as a duration held in a unit, for editors and debug views; it has no
// effect at run time.
struct DurationAttribute {
    constexpr explicit DurationAttribute(DurationDefine define) : Define(define) {}
    DurationDefine Define;
};

}  // namespace Core::UI
