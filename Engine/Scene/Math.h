/*
 * Defines the scalar helpers, vectors, colours, boxes, rotations and matrices, together with the
 * conventions they share. The scalar functions sit at the bottom: vector and colour blending clamp
 * through them, and tolerant vector comparison applies them per component. Short operations are
 * inline here, while the longer quaternion and matrix ones are only declared. Equality operators
 * compare components exactly, so computed values usually call for the Approximately functions
 * instead. Matrices and quaternions both act on the operand to their right, so the rightmost
 * factor of a product applies first.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

// Small value types shared by scene objects, rendering, UI and tweens. Plain aggregates
// (Vec3{1, 2} leaves z at 0) with the operators those modules need; nothing allocates.
namespace Engine::Scene {

// Stateless scalar functions, grouped in a struct so that calls read Mathf::Name.
struct Mathf {
    static constexpr float Pi = 3.14159265358979323846f;
    static constexpr float Deg2Rad = Pi / 180.f;
    static constexpr float Rad2Deg = 180.f / Pi;
    // Default tolerance of Approximately; it is far larger than the smallest float.
    static constexpr float Epsilon = 1e-5f;

    // Requires lo <= hi. A NaN fails both comparisons and passes through unchanged.
    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
    // t is held to [0, 1], so the result stays between the ends apart from rounding; use
    // LerpUnclamped to go past them.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Fraction of the way from a to b, with equal ends giving 0 instead of a division by zero.
    // Reversed ranges work too: InverseLerp(10, 0, 2.5) is -7.5 / -10 = 0.75.
    static float InverseLerp(float a, float b, float v) { return a == b ? 0.f : Clamp01((v - a) / (b - a)); }
    // Relative tolerance, so large coordinates compare as sensibly as small ones.
    static bool Approximately(float a, float b, float eps = Epsilon) {
        // The 1 in the maximum makes the tolerance absolute for small values: 0.00001 up to
        // magnitude 1, but 0.01 at 1000.
        return std::fabs(a - b) <= eps * std::max({1.f, std::fabs(a), std::fabs(b)});
    }
    // Relative to the larger magnitude, with a floor of a few of the smallest floats so that
    // values next to zero still compare equal to zero.
    static bool NearlyEqual(float a, float b) {
        // Without a floor of 1, tiny values stay distinct: 1e-6 and 2e-6 differ here but are equal
        // under Approximately.
        const float bound = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.f * std::numeric_limits<float>::denorm_min());
        // The comparison is strict, so two zeros match only because the bound above is never zero.
        return std::fabs(a - b) < bound;
    }
    // v wrapped into [0, length).
    static float Repeat(float v, float length) {
        // floor rounds towards minus infinity, so negatives wrap upwards: Repeat(-90, 360) is -90
        // + 360 = 270. length must be positive.
        float r = v - std::floor(v / length) * length;
        // For a tiny negative v the sum rounds up to length itself, which would break the
        // half-open range.
        return r >= length ? 0.f : r;
    }
    // Shortest signed difference between two angles in degrees, in (-180, 180].
    static float DeltaAngle(float from, float to) {
        // From 350 to 10 the wrapped difference is 20. From 10 to 350 it is 340, which becomes
        // -20, while exactly 180 stays positive.
        float d = Repeat(to - from, 360.f);
        return d > 180.f ? d - 360.f : d;
    }
};

// 2D float vector; components default to zero.
struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    static constexpr Vec2 Zero() { return {0.f, 0.f}; }
    static constexpr Vec2 One() { return {1.f, 1.f}; }
    static constexpr Vec2 Half() { return {0.5f, 0.5f}; }
    static constexpr Vec2 Up() { return {0.f, 1.f}; }
    static constexpr Vec2 Right() { return {1.f, 0.f}; }

    // Index 0 is x and any other value gives y; the index is not range checked.
    float& operator[](int i) { return i == 0 ? x : y; }
    float operator[](int i) const { return i == 0 ? x : y; }

    // Enough for comparing lengths, and it avoids the square root.
    float SqrLength() const { return x * x + y * y; }
    float Length() const { return std::sqrt(SqrLength()); }
    Vec2 Normalized() const {
        float l = Length();
        // Vectors too short to have a direction become zero instead of dividing by almost nothing,
        // so callers may get a result whose length is not 1.
        return l > 1e-12f ? Vec2{x / l, y / l} : Vec2{};
    }
    static float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return Vec2{a.x - b.x, a.y - b.y}.Length(); }
    static Vec2 Scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
    // Works per component, so the result may equal neither input: Min of (1, 5) and (3, 2) is (1,
    // 2). Bounding corners are built this way.
    static Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
    static Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside [0, 1] extrapolates: from 0 to 10 at 1.5 gives 15, which suits overshooting
    // motion.
    static Vec2 LerpUnclamped(Vec2 a, Vec2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }

    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // The divisor is not checked; dividing by zero gives infinities or NaN under IEEE floats.
    Vec2& operator/=(float s) {
        x /= s;
        y /= s;
        return *this;
    }
    // Exact comparison with no tolerance; a vector holding NaN does not even equal itself.
    bool operator==(const Vec2&) const = default;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}
inline Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator*(float s, Vec2 a) {
    return {a.x * s, a.y * s};
}
inline Vec2 operator/(Vec2 a, float s) {
    return {a.x / s, a.y / s};
}

// Integer pair for exact coordinates. Arithmetic is plain int, so results must stay within int
// range.
struct Vec2Int {
    int x = 0;
    int y = 0;
    Vec2Int& operator+=(Vec2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2Int& operator-=(Vec2Int o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    bool operator==(const Vec2Int&) const = default;
    // Orders by x, then y, so (1, 9) comes before (2, 0). This lets the type serve as a key in
    // ordered containers; it says nothing about length.
    auto operator<=>(const Vec2Int&) const = default;
};

inline Vec2Int operator+(Vec2Int a, Vec2Int b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2Int operator-(Vec2Int a, Vec2Int b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2Int operator-(Vec2Int a) {
    return {-a.x, -a.y};
}
inline Vec2Int operator*(Vec2Int a, int s) {
    return {a.x * s, a.y * s};
}

// 3D float vector. The named directions fix the axes: x is right, y is up and z is forward.
struct Vec3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    static constexpr Vec3 Zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vec3 One() { return {1.f, 1.f, 1.f}; }
    static constexpr Vec3 Up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vec3 Down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vec3 Right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vec3 Left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vec3 Forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vec3 Back() { return {0.f, 0.f, -1.f}; }

    // Lifts a 2D vector into 3D, on the z = 0 plane unless told otherwise; XY goes back and drops
    // z.
    static constexpr Vec3 From(Vec2 v, float z = 0.f) { return {v.x, v.y, z}; }
    constexpr Vec2 XY() const { return {x, y}; }

    // Index 0 is x, 1 is y and anything else gives z, without a range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    float SqrLength() const { return x * x + y * y + z * z; }
    float Length() const { return std::sqrt(SqrLength()); }
    // As in Vec2, a vector with almost no length yields zero, which Quaternion::AngleAxis relies
    // on to detect a missing axis.
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-12f ? Vec3{x / l, y / l, z / l} : Vec3{};
    }
    static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and swapping them flips the sign. Cross(Right(), Up()) gives
    // (0, 0, 1), which is Forward().
    static Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}.Length(); }
    static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vec3 Min(Vec3 a, Vec3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
    static Vec3 Max(Vec3 a, Vec3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // Each component is judged on its own scale, so a large x does not loosen the check on z. The
    // default is ten times looser than the scalar one.
    static bool Approximately(Vec3 a, Vec3 b, float eps = 1e-4f) {
        return Mathf::Approximately(a.x, b.x, eps) && Mathf::Approximately(a.y, b.y, eps) &&
               Mathf::Approximately(a.z, b.z, eps);
    }

    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    Vec3& operator/=(float s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    bool operator==(const Vec3&) const = default;
};

inline Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}
inline Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline Vec3 operator*(float s, Vec3 a) {
    return {a.x * s, a.y * s, a.z * s};
}
inline Vec3 operator/(Vec3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}

// Integer counterpart of Vec3, with the same int range limits as Vec2Int.
struct Vec3Int {
    int x = 0;
    int y = 0;
    int z = 0;
    constexpr Vec2Int XY() const { return {x, y}; }
    Vec3Int& operator+=(Vec3Int o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3Int& operator-=(Vec3Int o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    bool operator==(const Vec3Int&) const = default;
    // Compares x, then y, then z, giving a strict order for sorted containers.
    auto operator<=>(const Vec3Int&) const = default;
};

inline Vec3Int operator+(Vec3Int a, Vec3Int b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3Int operator-(Vec3Int a, Vec3Int b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3Int operator-(Vec3Int a) {
    return {-a.x, -a.y, -a.z};
}

// Plain storage for four floats; equality is the one operation it offers.
struct Vec4 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    float w = 0.f;
    bool operator==(const Vec4&) const = default;
};

// Linear RGBA in [0, 1]; a default colour is transparent black.
struct Color {
    // Nothing here clamps the channels, so arithmetic can carry them outside the nominal range.
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;

    static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color Red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color Green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color Blue() { return {0.f, 0.f, 1.f, 1.f}; }
    static constexpr Color Yellow() { return {1.f, 0.92f, 0.016f, 1.f}; }
    static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }

    // Returns a copy with alpha replaced; red, green and blue are not multiplied by it.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    // Blends the four channels independently, alpha included. Fading from Clear() therefore also
    // passes through darker colours, since its red, green and blue are 0.
    static Color LerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    bool operator==(const Color&) const = default;
};

// Alpha is added as well, so the sum of two opaque colours has alpha 2.
inline Color operator+(Color a, Color b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline Color operator-(Color a, Color b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
// Tints channel by channel: White() leaves the other colour unchanged, and two alphas of 0.5 give
// 0.25.
inline Color operator*(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
// Scales alpha together with the colour. To change only one of them, use WithAlpha.
inline Color operator*(Color a, float s) {
    return {a.r * s, a.g * s, a.b * s, a.a * s};
}

// Axis-aligned rectangle: (x, y) is the minimum corner.
struct Rect {
    // Size is stored rather than the far corner, so changing x or y moves the whole rectangle.
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    // Expects ordered corners. Swapped ones are kept as negative sizes, and Contains is then false
    // for every point.
    static constexpr Rect MinMax(float xMin, float yMin, float xMax, float yMax) {
        return {xMin, yMin, xMax - xMin, yMax - yMin};
    }
    constexpr float XMin() const { return x; }
    constexpr float YMin() const { return y; }
    constexpr float XMax() const { return x + width; }
    constexpr float YMax() const { return y + height; }
    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    constexpr Vec2 Position() const { return {x, y}; }
    constexpr Vec2 Size() const { return {width, height}; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Minimum edges inside, maximum edges outside.
    constexpr bool Contains(Vec2 p) const {
        // Rectangles sharing an edge do not both claim a point on it: with x = 0 and width 10, a
        // point at 0 is inside and one at 10 is not.
        return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    // Strict comparisons mean rectangles that merely touch along an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return o.XMax() > x && o.x < XMax() && o.YMax() > y && o.y < YMax();
    }
    bool operator==(const Rect&) const = default;
};

// Axis-aligned box by centre and half-size.
struct Bounds {
    // A default box is a single point at the origin. Growing one from there includes the origin,
    // so start from the first real point when that is unwanted.
    Vec3 center;
    Vec3 extents;

    // min must not exceed max on any axis, or the extents turn negative. Corners (0, 0, 0) and (4,
    // 2, 0) give centre (2, 1, 0) and extents (2, 1, 0).
    static Bounds FromMinMax(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
    Vec3 Min() const { return center - extents; }
    Vec3 Max() const { return center + extents; }
    Vec3 Size() const { return extents * 2.f; }
    // Grows through the corners and converts back, so the centre shifts as well: a box from 0 to 2
    // on x, given a point at 6, becomes centre 3 with extent 3.
    void Encapsulate(Vec3 p) { *this = FromMinMax(Vec3::Min(Min(), p), Vec3::Max(Max(), p)); }
    void Encapsulate(const Bounds& b) {
        *this = FromMinMax(Vec3::Min(Min(), b.Min()), Vec3::Max(Max(), b.Max()));
    }
    bool Contains(Vec3 p) const {
        Vec3 lo = Min(), hi = Max();
        // Both faces count as inside, unlike Rect::Contains. A flat box with zero z extent can
        // therefore still contain points on its plane.
        return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
    }
    bool operator==(const Bounds&) const = default;
};

// Unit quaternion rotation. Euler angles are degrees, applied Z first, then X, then Y,
// so a 2D rotation is just the Z angle.
struct Quaternion {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
    // w defaults to 1, so a default quaternion is the identity rotation and not an all-zero value,
    // which would be no rotation at all.
    float w = 1.f;

    static constexpr Quaternion Identity() { return {0.f, 0.f, 0.f, 1.f}; }
    static Quaternion Euler(Vec3 degrees);
    static Quaternion Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
    static Quaternion AngleAxis(float degrees, Vec3 axis);
    // Each angle in [0, 360).
    Vec3 EulerAngles() const;

    Quaternion Inverse() const;
    Quaternion Normalized() const;
    // For unit quaternions this is the cosine of half the angle between them. A negative value
    // means one of them sits on the far sign of its rotation.
    static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    // Angle in degrees between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    // Same rotation (q and -q are equal rotations).
    static bool Approximately(Quaternion a, Quaternion b, float eps = 1e-4f) {
        // Meant for unit inputs. eps applies to the cosine of the half angle, so the default of
        // 1e-4 accepts rotations up to about 1.6 degrees apart.
        return std::fabs(Dot(a, b)) >= 1.f - eps;
    }
    // Compares components, so q and -q are unequal here although they rotate alike.
    bool operator==(const Quaternion&) const = default;
};

Quaternion operator*(Quaternion a, Quaternion b);
Vec3 operator*(Quaternion q, Vec3 v);

// 4x4 matrix acting on column vectors; m[row][column].
struct Matrix4x4 {
    // Defaults to the identity. The builders depend on this, because they leave the entries they
    // do not write, such as the bottom row, as they are.
    std::array<std::array<float, 4>, 4> m{
        {{1.f, 0.f, 0.f, 0.f}, {0.f, 1.f, 0.f, 0.f}, {0.f, 0.f, 1.f, 0.f}, {0.f, 0.f, 0.f, 1.f}}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vec3 t);
    static Matrix4x4 Rotate(Quaternion q);
    static Matrix4x4 Scale(Vec3 s);
    // Translation * rotation * scale.
    static Matrix4x4 TRS(Vec3 t, Quaternion r, Vec3 s);

    float operator()(int row, int col) const { return m[row][col]; }
    // Writes straight into m; neither row nor col is range checked.
    float& operator()(int row, int col) { return m[row][col]; }

    Vec3 MultiplyPoint(Vec3 p) const;     // full projective transform
    Vec3 MultiplyPoint3x4(Vec3 p) const;  // affine: rotation, scale and translation
    Vec3 MultiplyVector(Vec3 v) const;    // no translation
    // Reads the translation column, which is where the origin ends up under an affine matrix; for
    // a TRS result it is t.
    Vec3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
    // A singular matrix produces all zeros instead of an error, so callers that need a true
    // inverse must check for that.
    Matrix4x4 Inverse() const;
    Matrix4x4 Transposed() const;
    bool operator==(const Matrix4x4&) const = default;
};

// With a parent's matrix on the left and a child's local matrix on the right, the product takes
// child-space points to the space above the parent.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);

}  // namespace Engine::Scene
