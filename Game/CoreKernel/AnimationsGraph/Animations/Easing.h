#pragma once

#include <functional>

// Easing functions over a normalised time. Each clamps its argument to [0, 1] first, except
// that the exponential and elastic In and Out forms answer exactly 0 and 1 at and beyond the
// ends.
namespace Game::CoreKernel::AnimationsGraph::Animations {

struct Easing {
    using EasingFunc = std::function<float(float)>;

    // Quadratic::Out.
    static const EasingFunc& DEFAULT();

    static float Linear(float k);

    struct Quadratic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Cubic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quartic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Quintic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Sinusoidal {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Exponential {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Circular {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Elastic {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Back {
        static constexpr float S = 1.70158f;
        static constexpr float S2 = 2.5949094f;
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };
    struct Bounce {
        static float In(float k);
        static float Out(float k);
        static float InOut(float k);
    };

    // a(k) + (b(k) - a(k)) * weight, weight unclamped; a missing function counts as Linear.
    static EasingFunc Mix(EasingFunc a, EasingFunc b, float weight);
};

}  // namespace Game::CoreKernel::AnimationsGraph::Animations
