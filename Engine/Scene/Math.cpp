/*
 * Builds rotations from angles and axes, blends and measures them, and turns them into 4x4
 * matrices that move points and directions. Euler and AngleAxis go through one half-angle helper,
 * and products apply the right-hand operand first. EulerAngles runs the other way: it normalises
 * the quaternion, expands it with Matrix4x4::Rotate and reads the angles back from the matrix
 * entries. The matrix builders start from the identity that a default Matrix4x4 holds and
 * overwrite just the entries they need. Results are returned by value and no state is shared
 * between calls.
 */
#include "Engine/Scene/Math.h"

namespace Engine::Scene {

namespace {

// The axis must already have unit length, or the result is not a unit quaternion. Half the angle
// goes in because rotating a vector uses the quaternion twice: 90 degrees about z gives (0, 0,
// 0.707, 0.707).
Quaternion AxisRotation(float radians, float ax, float ay, float az) {
    float s = std::sin(radians * 0.5f);
    return {ax * s, ay * s, az * s, std::cos(radians * 0.5f)};
}

// Brings asin and atan2 results, which may be negative, into [0, 360): -90 becomes 270. The
// tolerance is relative, so at 360 it spans about 0.00036 degrees.
float WrapDegrees(float degrees) {
    float wrapped = Mathf::Repeat(degrees, 360.f);
    // Values a hair under 360 read as 0, so exact quarter turns come back clean.
    return Mathf::Approximately(wrapped, 360.f, 1e-6f) ? 0.f : wrapped;
}

}  // namespace

Quaternion Quaternion::Euler(Vec3 degrees) {
    Quaternion qx = AxisRotation(degrees.x * Mathf::Deg2Rad, 1.f, 0.f, 0.f);
    Quaternion qy = AxisRotation(degrees.y * Mathf::Deg2Rad, 0.f, 1.f, 0.f);
    Quaternion qz = AxisRotation(degrees.z * Mathf::Deg2Rad, 0.f, 0.f, 1.f);
    // The rightmost factor acts first, giving Z, then X, then Y. EulerAngles is derived for
    // exactly this order, so the two must change together.
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.Normalized();
    // Normalized returns an exact zero vector for an axis too short to have a direction, which
    // makes this equality test sufficient.
    if (n.SqrLength() == 0.f) return Identity();
    return AxisRotation(degrees * Mathf::Deg2Rad, n.x, n.y, n.z);
}

// Several triples describe one rotation, so the input of Euler may not come back unchanged. X
// comes from asin and lies within 90 degrees of zero before wrapping: Euler(100, 0, 0) reads back
// as about (80, 180, 180).
Vec3 Quaternion::EulerAngles() const {
    // Rotation matrix of Ry * Rx * Rz: m12 = -sin(x), m02/m22 give y, m10/m11 give z.
    Matrix4x4 r = Matrix4x4::Rotate(Normalized());
    // Rounding can push the entry slightly past 1, where asin would return NaN.
    float sx = Mathf::Clamp(-r.m[1][2], -1.f, 1.f);
    float ex = std::asin(sx);
    float ey, ez;
    // Within about 0.26 degrees of straight up or down, cos(x) is nearly zero. The entries used
    // below are scaled by it and become too small to give y and z.
    if (std::fabs(sx) < 0.99999f) {
        ey = std::atan2(r.m[0][2], r.m[2][2]);
        ez = std::atan2(r.m[1][0], r.m[1][1]);
    } else {
        // Gimbal lock: fold the z turn into y.
        ey = std::atan2(-r.m[2][0], r.m[0][0]);
        // At the pole y and z turn about the same line, so one angle carries both: Euler(90, 30,
        // 10) reads back as about (90, 20, 0).
        ez = 0.f;
    }
    return {WrapDegrees(ex * Mathf::Rad2Deg), WrapDegrees(ey * Mathf::Rad2Deg),
            WrapDegrees(ez * Mathf::Rad2Deg)};
}

// Conjugate divided by the squared length, so it also inverts quaternions that are not unit
// length: (0, 0, 0, 2) gives w = 2 / 4 = 0.5. All zeros yields the identity.
Quaternion Quaternion::Inverse() const {
    float n = x * x + y * y + z * z + w * w;
    if (n <= 0.f) return Identity();
    return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(x * x + y * y + z * z + w * w);
    if (n <= 1e-12f) return Identity();
    return {x / n, y / n, z / n, w / n};
}

// The absolute value makes q and -q count as the same rotation, which limits the result to 0 to
// 180. Capping at 1 keeps acos in its domain, and rotations closer than about 0.16 degrees read as
// exactly 0.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a.Normalized(), b.Normalized())), 1.f);
    return d > 1.f - 1e-6f ? 0.f : 2.f * std::acos(d) * Mathf::Rad2Deg;
}

// Expects unit inputs, since the dot product is taken as the cosine of half the angle between
// them. From identity to 90 degrees about z at t = 0.5, both weights are 0.541 and the result is
// 45 degrees about z.
Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    // Negating b keeps its rotation but picks the shorter of the two arcs.
    if (d < 0.f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // For rotations under about 3.6 degrees apart, sin(theta) nears zero and the divisions below
    // lose precision. A straight blend is close enough there, but it shortens the quaternion and
    // so needs normalising.
    if (d > 0.9995f) {
        Quaternion r{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                     a.w + (b.w - a.w) * t};
        return r.Normalized();
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.f - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Hamilton product: a * b rotates by b first, then by a. Swapping the operands generally gives
// another rotation.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vec3 operator*(Quaternion q, Vec3 v) {
    // v' = v + 2w (u x v) + 2 u x (u x v), u the vector part.
    Vec3 u{q.x, q.y, q.z};
    // Holding the doubled cross product lets both remaining terms reuse it. This form needs a unit
    // q; 90 degrees about z takes (1, 0, 0) to (0, 1, 0).
    Vec3 t = Vec3::Cross(u, v) * 2.f;
    return v + t * q.w + Vec3::Cross(u, t);
}

Matrix4x4 Matrix4x4::Translate(Vec3 t) {
    Matrix4x4 r;
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

// Needs a unit quaternion, otherwise the matrix also scales or skews. Each term is a product of
// two components, so q and -q give the same matrix.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    Matrix4x4 r;
    r.m[0] = {1.f - 2.f * (yy + zz), 2.f * (xy - wz), 2.f * (xz + wy), 0.f};
    r.m[1] = {2.f * (xy + wz), 1.f - 2.f * (xx + zz), 2.f * (yz - wx), 0.f};
    r.m[2] = {2.f * (xz - wy), 2.f * (yz + wx), 1.f - 2.f * (xx + yy), 0.f};
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vec3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vec3 t, Quaternion q, Vec3 s) {
    Matrix4x4 r = Rotate(q);
    // Scaling the columns equals multiplying by a scale matrix on the right, so scale acts along
    // the local axes before rotation. Translation is written afterwards and stays unscaled.
    for (int row = 0; row < 3; ++row) {
        r.m[row][0] *= s.x;
        r.m[row][1] *= s.y;
        r.m[row][2] *= s.z;
    }
    r.m[0][3] = t.x;
    r.m[1][3] = t.y;
    r.m[2][3] = t.z;
    return r;
}

Vec3 Matrix4x4::MultiplyPoint(Vec3 p) const {
    Vec3 r = MultiplyPoint3x4(p);
    float w = m[3][0] * p.x + m[3][1] * p.y + m[3][2] * p.z + m[3][3];
    // A w of 1 needs no division, as with affine matrices. With w at 0 there is no finite point,
    // and the undivided coordinates are returned.
    if (w != 0.f && w != 1.f) r /= w;
    return r;
}

Vec3 Matrix4x4::MultiplyPoint3x4(Vec3 p) const {
    return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
            m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
            m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

// For directions and offsets: the fourth column is skipped, but rotation and scale still apply, so
// the length can change.
Vec3 Matrix4x4::MultiplyVector(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Matrix4x4 Matrix4x4::Transposed() const {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
    return r;
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Cofactor expansion in double precision; a singular matrix (zero scale) gives zero.
    double a[16];
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) a[i * 4 + j] = m[i][j];
    double inv[16];
    // inv collects the cofactors already transposed, in the same row-major layout as a, so one
    // division by the determinant finishes the inverse.
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // Expansion along the first row, reusing the cofactors computed above.
    double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    if (std::fabs(det) < 1e-30) {
        // r starts as the identity, so it has to be cleared explicitly. MultiplyPoint on this zero
        // matrix then sees w = 0 and returns the origin without dividing.
        for (auto& row : r.m) row = {0.f, 0.f, 0.f, 0.f};
        return r;
    }
    double invDet = 1.0 / det;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) r.m[i][j] = static_cast<float>(inv[i * 4 + j] * invDet);
    return r;
}

// The product applies b first, then a. Summing into a separate result leaves both operands intact
// while they are still being read.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 r;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            float s = 0.f;
            for (int k = 0; k < 4; ++k) s += a.m[i][k] * b.m[k][j];
            r.m[i][j] = s;
        }
    return r;
}

}  // namespace Engine::Scene
