/*
 * Draws points from a square or cube until one falls inside the unit shape, and scales ball points
 * to length 1 for the sphere's surface. The versions without an argument use the shared generator
 * and so advance it.
 */
#include "Engine/Random/Shapes.h"

#include <cmath>

#include "Engine/Random/Random.h"

namespace Engine::Random {

Point2 InsideUnitCircle(IRandom& random) {
    for (;;) {
        const float x = random.Range(-1.f, 1.f);
        const float y = random.Range(-1.f, 1.f);
        // Accepts about 79% of the pairs (pi/4); the ball below accepts about 52% (pi/6).
        if (x * x + y * y <= 1.f) return {x, y};
    }
}

Point3 InsideUnitSphere(IRandom& random) {
    for (;;) {
        const float x = random.Range(-1.f, 1.f);
        const float y = random.Range(-1.f, 1.f);
        const float z = random.Range(-1.f, 1.f);
        if (x * x + y * y + z * z <= 1.f) return {x, y, z};
    }
}

Point3 OnUnitSphere(IRandom& random) {
    for (;;) {
        const Point3 p = InsideUnitSphere(random);
        // Computed in double to keep precision for small coordinates before the division.
        const double length = std::sqrt(double(p.x) * p.x + double(p.y) * p.y + double(p.z) * p.z);
        // Points near the centre have no reliable direction.
        if (length < 1e-4) continue;
        return {static_cast<float>(p.x / length), static_cast<float>(p.y / length),
                static_cast<float>(p.z / length)};
    }
}

Point2 InsideUnitCircle() {
    return InsideUnitCircle(*Shared());
}
Point3 InsideUnitSphere() {
    return InsideUnitSphere(*Shared());
}
Point3 OnUnitSphere() {
    return OnUnitSphere(*Shared());
}

}  // namespace Engine::Random
