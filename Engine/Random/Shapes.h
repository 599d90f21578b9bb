#pragma once

#include "Engine/Random/IRandom.h"

// Random points in unit shapes, by rejection from the enclosing square or cube (uniform,
// and repeatable for a seeded source: the number of draws depends only on the draws).
namespace Engine::Random {

struct Point2 {
    float x = 0.f;
    float y = 0.f;
};

struct Point3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
};

// Uniform in the disc of radius 1 (boundary included).
Point2 InsideUnitCircle(IRandom& random);
Point2 InsideUnitCircle();  // shared generator

// Uniform in the ball of radius 1 (boundary included).
Point3 InsideUnitSphere(IRandom& random);
Point3 InsideUnitSphere();

// Uniform on the sphere of radius 1.
Point3 OnUnitSphere(IRandom& random);
Point3 OnUnitSphere();

}  // namespace Engine::Random
