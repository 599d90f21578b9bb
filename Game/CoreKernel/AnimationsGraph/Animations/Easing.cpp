/*
 * Maps a normalised time to an eased progress, one pure function per curve. In forms start slowly,
 * Out forms end slowly, and InOut forms double the time and join a half-height In to a half-height
 * Out at 0.5. Mix combines two such functions into a new one, and DEFAULT hands out a shared
 * instance; nothing else here outlives a call.
 */
#include "Game/CoreKernel/AnimationsGraph/Animations/Easing.h"

#include <cmath>
#include <utility>

namespace Game::CoreKernel::AnimationsGraph::Animations {

namespace {

constexpr float Pi = 3.14159265358979323846f;

float Clamp01(float k) {
    return k < 0.f ? 0.f : (k > 1.f ? 1.f : k);
}
float Pow2(float e) {
    return std::pow(2.f, e);
}

}  // namespace

const Easing::EasingFunc& Easing::DEFAULT() {
    // Built on the first call, so it can be used during static initialisation elsewhere, and the
    // returned reference stays valid afterwards.
    static const EasingFunc function = &Quadratic::Out;
    return function;
}

float Easing::Linear(float k) {
    return Clamp01(k);
}

float Easing::Quadratic::In(float k) {
    float c = Clamp01(k);
    return c * c;
}
float Easing::Quadratic::Out(float k) {
    float c = Clamp01(k);
    // The same as 1 - (1 - c)²: 0.25 gives 0.25 * 1.75 = 0.4375.
    return c * (2.f - c);
}
float Easing::Quadratic::InOut(float k) {
    float m = 2.f * Clamp01(k);
    if (m < 1.f) return 0.5f * m * m;
    // The second half takes m from 1 to 2: k = 0.75 gives m = 1.5 and -0.5 * (0.5 * -1.5 - 1) =
    // 0.875.
    return -0.5f * ((m - 1.f) * (m - 3.f) - 1.f);
}

float Easing::Cubic::In(float k) {
    float c = Clamp01(k);
    return c * c * c;
}
float Easing::Cubic::Out(float k) {
    // Shifted to [-1, 0], where an odd power is negative and 1 is added. The even power in
    // Quartic::Out is subtracted from 1 instead.
    float c = Clamp01(k) - 1.f;
    return c * c * c + 1.f;
}
float Easing::Cubic::InOut(float k) {
    float m = 2.f * Clamp01(k);
    if (m < 1.f) return 0.5f * m * m * m;
    // Shifts m from [1, 2] to [-1, 0], so the curve ends flat at 1.
    m -= 2.f;
    return 0.5f * (m * m * m + 2.f);
}

float Easing::Quartic::In(float k) {
    float c = Clamp01(k);
    return c * c * c * c;
}
float Easing::Quartic::Out(float k) {
    float c = Clamp01(k) - 1.f;
    return 1.f - c * c * c * c;
}
float Easing::Quartic::InOut(float k) {
    float m = 2.f * Clamp01(k);
    if (m < 1.f) return 0.5f * m * m * m * m;
    m -= 2.f;
    return -0.5f * (m * m * m * m - 2.f);
}

float Easing::Quintic::In(float k) {
    float c = Clamp01(k);
    return c * c * c * c * c;
}
float Easing::Quintic::Out(float k) {
    float c = Clamp01(k) - 1.f;
    return c * c * c * c * c + 1.f;
}
float Easing::Quintic::InOut(float k) {
    float m = 2.f * Clamp01(k);
    if (m < 1.f) return 0.5f * m * m * m * m * m;
    m -= 2.f;
    return 0.5f * (m * m * m * m * m + 2.f);
}

float Easing::Sinusoidal::In(float k) {
    return 1.f - std::cos(Clamp01(k) * Pi / 2.f);
}
float Easing::Sinusoidal::Out(float k) {
    return std::sin(Clamp01(k) * Pi / 2.f);
}
float Easing::Sinusoidal::InOut(float k) {
    return 0.5f * (1.f - std::cos(Pi * Clamp01(k)));
}

float Easing::Exponential::In(float k) {
    // The formula alone would give 2^-10, about 0.001, at 0, so the start is set by hand.
    if (k <= 0.f) return 0.f;
    if (k >= 1.f) return 1.f;
    return Pow2(10.f * (k - 1.f));
}
float Easing::Exponential::Out(float k) {
    if (k <= 0.f) return 0.f;
    if (k >= 1.f) return 1.f;
    return 1.f - Pow2(-10.f * k);
}
float Easing::Exponential::InOut(float k) {
    float c = Clamp01(k);
    // Exact comparison works here because the clamp returns the constants 0 and 1 themselves at
    // and beyond the ends.
    if (c == 0.f) return 0.f;
    if (c == 1.f) return 1.f;
    float m = 2.f * c;
    if (m < 1.f) return 0.5f * Pow2(10.f * (m - 1.f));
    return 0.5f * (2.f - Pow2(-10.f * (m - 1.f)));
}

float Easing::Circular::In(float k) {
    float c = Clamp01(k);
    // A quarter circle: c = 0.6 gives 1 - 0.8 = 0.2. The clamp also keeps the root's argument from
    // going negative.
    return 1.f - std::sqrt(1.f - c * c);
}
float Easing::Circular::Out(float k) {
    float c = Clamp01(k) - 1.f;
    return std::sqrt(1.f - c * c);
}
float Easing::Circular::InOut(float k) {
    float m = 2.f * Clamp01(k);
    if (m < 1.f) return -0.5f * (std::sqrt(1.f - m * m) - 1.f);
    m -= 2.f;
    return 0.5f * (std::sqrt(1.f - m * m) + 1.f);
}

float Easing::Elastic::In(float k) {
    if (k <= 0.f) return 0.f;
    if (k >= 1.f) return 1.f;
    // A sine with a period of 0.4 under a growing envelope. The 1.1 sets the phase so that the
    // curve runs into 1 at k = 1, where the sine is -1.
    return -Pow2(10.f * (k - 1.f)) * std::sin((k - 1.1f) * 5.f * Pi);
}
float Easing::Elastic::Out(float k) {
    if (k <= 0.f) return 0.f;
    if (k >= 1.f) return 1.f;
    return Pow2(-10.f * k) * std::sin((k - 0.1f) * 5.f * Pi) + 1.f;
}
float Easing::Elastic::InOut(float k) {
    // No exact ends: 0 and 1 leave residues of about 1/2048.
    float m = 2.f * Clamp01(k);
    if (m < 1.f) return -0.5f * Pow2(10.f * (m - 1.f)) * std::sin((m - 1.1f) * 5.f * Pi);
    return Pow2(-10.f * (m - 1.f)) * std::sin((m - 1.1f) * 5.f * Pi) * 0.5f + 1.f;
}

float Easing::Back::In(float k) {
    float c = Clamp01(k);
    // Dips below 0 before rising: c = 0.5 gives about -0.088. Callers must accept results outside
    // [0, 1]; Out overshoots 1 in the same way.
    return c * c * ((S + 1.f) * c - S);
}
float Easing::Back::Out(float k) {
    float c = Clamp01(k) - 1.f;
    return c * c * ((S + 1.f) * c + S) + 1.f;
}
float Easing::Back::InOut(float k) {
    float m = 2.f * Clamp01(k);
    if (m < 1.f) return 0.5f * (m * m * ((S2 + 1.f) * m - S2));
    m -= 2.f;
    return 0.5f * (m * m * ((S2 + 1.f) * m + S2) + 2.f);
}

float Easing::Bounce::In(float k) {
    return 1.f - Out(1.f - Clamp01(k));
}
float Easing::Bounce::Out(float k) {
    float c = Clamp01(k);
    // Four parabolas of the same steepness, 7.5625 being 2.75². Each later piece is centred on its
    // own low point (0.75, 0.9375, 0.984375), and the pieces meet at 1, so the curve has no jumps.
    if (c < 1.f / 2.75f) return 7.5625f * c * c;
    if (c < 2.f / 2.75f) {
        c -= 1.5f / 2.75f;
        return 7.5625f * c * c + 0.75f;
    }
    if (c < 2.5f / 2.75f) {
        c -= 2.25f / 2.75f;
        return 7.5625f * c * c + 0.9375f;
    }
    c -= 2.625f / 2.75f;
    return 7.5625f * c * c + 0.984375f;
}
float Easing::Bounce::InOut(float k) {
    float c = Clamp01(k);
    if (c < 0.5f) return In(c * 2.f) * 0.5f;
    // At c = 0.5 this is Out(0) * 0.5 + 0.5 = 0.5, which meets the end of the first half.
    return Out(c * 2.f - 1.f) * 0.5f + 0.5f;
}

Easing::EasingFunc Easing::Mix(EasingFunc a, EasingFunc b, float weight) {
    // The result owns both functions, so it may outlive the arguments. Weight 0 gives a, 1 gives
    // b, and 2 goes as far beyond b as b is from a.
    return [a = std::move(a), b = std::move(b), weight](float k) {
        float va = a ? a(k) : Linear(k);
        float vb = b ? b(k) : Linear(k);
        return va + (vb - va) * weight;
    };
}

}  // namespace Game::CoreKernel::AnimationsGraph::Animations
