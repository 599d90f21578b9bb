#pragma once

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "Core/Common/Base/ArgumentException.h"
#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Scene/Math.h"

// Non-uniform Catmull-Rom curves whose knots are the keyframe times, so a keyframe far (in
// time) from its neighbours bends the curve less than a close one. The classes are templates
// over their keyframe type so that other families of splines (with their own stored field
// names) share the arithmetic and give the same values bit for bit. Evaluation allocates
// nothing: one binary search and six blends.
namespace Tools::Splines {

// The rotation scaled to unit length; the identity when it has (next to) no length.
inline Engine::Scene::Quaternion NormalizeRotation(Engine::Scene::Quaternion q) {
    float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (length < std::numeric_limits<float>::denorm_min()) return Engine::Scene::Quaternion::Identity();
    return {q.x / length, q.y / length, q.z / length, q.w / length};
}

namespace detail {

using Engine::Scene::Quaternion;
using Engine::Scene::Vec3;

inline constexpr float SmallestFloat = std::numeric_limits<float>::denorm_min();
// Successive raw values closer than this are repetitions of each other.
inline constexpr float RepeatMeasure = 8.f * SmallestFloat;

// (t - a) / (b - a), unclamped; 1 when the two knots coincide.
inline float Ratio(float t, float a, float b) {
    float span = b - a;
    return std::fabs(span) <= SmallestFloat ? 1.f : (t - a) / span;
}

inline float Lerp(float a, float b, float r) {
    return a + (b - a) * r;
}
inline Vec3 Lerp(Vec3 a, Vec3 b, float r) {
    return {Lerp(a.x, b.x, r), Lerp(a.y, b.y, r), Lerp(a.z, b.z, r)};
}

inline Quaternion Negated(Quaternion q) {
    return {-q.x, -q.y, -q.z, -q.w};
}

template <class P>
auto ValueOf(const P& point) {
    if constexpr (requires { point.Rotation(); }) {
        return point.Rotation();
    } else if constexpr (requires { point.Rotation; }) {
        return point.Rotation;
    } else {
        return point.Position;
    }
}

template <class P>
float TimeOf(const P& point) {
    if constexpr (requires { point.Time(); }) {
        return point.Time();
    } else {
        return point.Time;
    }
}

// Segment lookup: the keyframe at or before the time; the last index for a time before the
// first keyframe; -1 without keyframes.
template <class P>
int GetIndex(const std::vector<P>* points, float time) {
    if (!points || points->empty()) return -1;
    const int last = static_cast<int>(points->size()) - 1;
    int lo = 0;
    int hi = last;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        float at = TimeOf((*points)[mid]);
        if (time > at) {
            lo = mid + 1;
        } else if (time < at) {
            hi = mid - 1;
        } else {
            return mid;
        }
    }
    return lo > 0 ? lo - 1 : last;
}

// The four keyframes and knot times around a time, already mapped into the spline's range.
struct Segment {
    int i0, i1, i2, i3;
    float t, t0, t1, t2, t3;
};

template <class P>
Segment Locate(const std::vector<P>& points, float time, bool loop, float from, float to, float duration) {
    const int last = static_cast<int>(points.size()) - 1;
    // A closed curve needs a positive period and a keyframe besides the repeated one; any other
    // looping spline would divide by zero or index outside its keyframes, so it is evaluated open.
    loop = loop && duration > 0.f && last > 0;
    if (!loop) {
        time = time < from ? from : (time > to ? to : time);
    } else if (time >= from) {
        time = from + std::fmod(time - from, duration);
    } else {
        time = to - std::fmod(from - time, duration);
    }
    Segment s{};
    s.t = time;
    s.i1 = GetIndex(&points, time);
    if (!loop) {
        s.i0 = s.i1 - 1 < 0 ? 0 : s.i1 - 1;
        s.i2 = s.i1 + 1 > last ? last : s.i1 + 1;
        s.i3 = s.i1 + 2 > last ? last : s.i1 + 2;
    } else {
        // The last keyframe repeats the first, so indices wrap by last, not by the count.
        s.i0 = s.i1 - 1;
        while (s.i0 < 0) s.i0 += last;
        s.i2 = s.i1 + 1;
        while (s.i2 > last) s.i2 -= last;
        s.i3 = s.i1 + 2;
        while (s.i3 > last) s.i3 -= last;
    }
    s.t1 = TimeOf(points[s.i1]);
    s.t0 = TimeOf(points[s.i0]) - (s.i0 > s.i1 ? duration : 0.f);
    s.t2 = TimeOf(points[s.i2]) + (s.i2 < s.i1 ? duration : 0.f);
    s.t3 = TimeOf(points[s.i3]) + (s.i3 < s.i1 ? duration : 0.f);
    return s;
}

// The spherical blend along the shorter arc; r outside [0, 1] extrapolates along it.
inline Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float r) {
    float d = Quaternion::Dot(a, b);
    if (d < 0.f) {
        b = Negated(b);
        d = -d;
    }
    if (d > 0.9995f) {
        return NormalizeRotation(
            {Lerp(a.x, b.x, r), Lerp(a.y, b.y, r), Lerp(a.z, b.z, r), Lerp(a.w, b.w, r)});
    }
    float theta = std::acos(d);
    float s = std::sin(theta);
    float wa = std::sin((1.f - r) * theta) / s;
    float wb = std::sin(r * theta) / s;
    return {a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb};
}

// Barry and Goldman's pyramid.
template <class T>
T Pyramid(T p0, T p1, T p2, T p3, float t, float t0, float t1, float t2, float t3) {
    T a1 = Lerp(p0, p1, Ratio(t, t0, t1));
    T a2 = Lerp(p1, p2, Ratio(t, t1, t2));
    T a3 = Lerp(p2, p3, Ratio(t, t2, t3));
    T b1 = Lerp(a1, a2, Ratio(t, t0, t2));
    T b2 = Lerp(a2, a3, Ratio(t, t1, t3));
    return Lerp(b1, b2, Ratio(t, t1, t2));
}

inline Vec3 VectorPyramid(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t, float t0, float t1, float t2, float t3,
                          bool linearZ) {
    Vec3 result = Pyramid(p0, p1, p2, p3, t, t0, t1, t2, t3);
    if (linearZ) result.z = Lerp(p1.z, p2.z, Ratio(t, t1, t2));
    return result;
}

inline Quaternion Blend(Quaternion a, Quaternion b, float r) {
    return NormalizeRotation({Lerp(a.x, b.x, r), Lerp(a.y, b.y, r), Lerp(a.z, b.z, r), Lerp(a.w, b.w, r)});
}

inline Quaternion BlendS(Quaternion a, Quaternion b, float r) {
    return NormalizeRotation(SlerpUnclamped(a, b, r));
}

inline Quaternion RotationPyramid(Quaternion p0, Quaternion p1, Quaternion p2, Quaternion p3, float t,
                                  float t0, float t1, float t2, float t3) {
    // q and -q are one rotation: blend within p1's hemisphere.
    if (Quaternion::Dot(p0, p1) < 0.f) p0 = Negated(p0);
    if (Quaternion::Dot(p2, p1) < 0.f) p2 = Negated(p2);
    if (Quaternion::Dot(p3, p1) < 0.f) p3 = Negated(p3);
    Quaternion a1 = Blend(p0, p1, Ratio(t, t0, t1));
    Quaternion a2 = BlendS(p1, p2, Ratio(t, t1, t2));
    Quaternion a3 = Blend(p2, p3, Ratio(t, t2, t3));
    Quaternion b1 = Blend(a1, a2, Ratio(t, t0, t2));
    Quaternion b2 = Blend(a2, a3, Ratio(t, t1, t3));
    return Blend(b1, b2, Ratio(t, t1, t2));
}

inline float Distance(Vec3 a, Vec3 b, bool is2d) {
    float dx = a.x - b.x;
    float dy = a.y - b.y;
    float dz = is2d ? 0.f : a.z - b.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// Degrees between the two rotations' images of the up direction.
inline float TurnAngle(Quaternion a, Quaternion b, bool is2d) {
    Vec3 u = a * Vec3{0.f, 1.f, 0.f};
    Vec3 v = b * Vec3{0.f, 1.f, 0.f};
    if (is2d) u.z = v.z = 0.f;
    float lengths =
        std::sqrt(u.x * u.x + u.y * u.y + u.z * u.z) * std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    if (lengths < 1e-15f) return 0.f;
    float cosine = (u.x * v.x + u.y * v.y + u.z * v.z) / lengths;
    cosine = cosine < -1.f ? -1.f : (cosine > 1.f ? 1.f : cosine);
    return std::acos(cosine) * Engine::Scene::Mathf::Rad2Deg;
}

inline float Measure(Vec3 a, Vec3 b, bool is2d) {
    return Distance(a, b, is2d);
}
inline float Measure(Quaternion a, Quaternion b, bool is2d) {
    return TurnAngle(a, b, is2d);
}

// Drops each value that repeats the one before it in the input; the input itself when none does.
template <class T>
std::shared_ptr<const std::vector<T>> PreprocessPoints(std::shared_ptr<const std::vector<T>> points,
                                                       bool is2d) {
    if (!points) throw Core::Common::ArgumentNullException("points");
    const std::vector<T>& in = *points;
    std::size_t first = in.size();
    for (std::size_t k = 1; k < in.size(); ++k) {
        if (Measure(in[k - 1], in[k], is2d) < RepeatMeasure) {
            first = k;
            break;
        }
    }
    if (first == in.size()) return points;
    auto kept = std::make_shared<std::vector<T>>(in.begin(), in.begin() + static_cast<std::ptrdiff_t>(first));
    for (std::size_t k = first + 1; k < in.size(); ++k) {
        if (Measure(in[k - 1], in[k], is2d) >= RepeatMeasure) kept->push_back(in[k]);
    }
    return kept;
}

// Keyframes whose times run from start to start + duration in proportion to the measure.
template <class P, class T>
std::shared_ptr<std::vector<P>> SpreadKeyframes(const std::shared_ptr<const std::vector<T>>& raw,
                                                float duration, float start, bool is2d) {
    if (!raw) throw Core::Common::ArgumentNullException("points");
    if (!(duration > 0.f))
        throw Core::Common::ArgumentException("duration must be greater than zero", "duration");
    auto keyframes = std::make_shared<std::vector<P>>();
    if (raw->empty()) return keyframes;
    std::shared_ptr<const std::vector<T>> values = PreprocessPoints(raw, is2d);
    float total = 0.f;
    for (std::size_t k = 1; k < values->size(); ++k) total += Measure((*values)[k - 1], (*values)[k], is2d);
    const float perTime = total / duration;
    keyframes->reserve(values->size());
    float time = start;
    keyframes->emplace_back((*values)[0], time);
    for (std::size_t k = 1; k < values->size(); ++k) {
        float measure = Measure((*values)[k - 1], (*values)[k], is2d);
        time += perTime == 0.f ? measure : measure / perTime;
        keyframes->emplace_back((*values)[k], time);
    }
    return keyframes;
}

}  // namespace detail

// A curve through 3D vector keyframes. `P` has public `Position` and `Time` and a
// (position, time) constructor.
template <class P>
class BasicCatmullRomSpline final {
public:
    using Point = P;
    using Vec3 = Engine::Scene::Vec3;

    // Keeps the array itself (no copy, no sorting); times must not decrease.
    BasicCatmullRomSpline(std::shared_ptr<std::vector<Point>> points, bool loop, bool linearZ)
        : _points(std::move(points)), _loop(loop), _linearZ(linearZ) {
        if (!_points) throw Core::Common::ArgumentNullException("points");
        TakeRange();
    }

    // Keyframes spaced in time by the distance between the points, repetitions dropped.
    BasicCatmullRomSpline(std::shared_ptr<const std::vector<Vec3>> points, bool loop, float duration,
                          float start, bool is2d, bool linearZ)
        : _points(detail::SpreadKeyframes<Point>(points, duration, start, is2d)),
          _loop(loop),
          _linearZ(linearZ) {
        TakeRange();
    }

    int Keyframes() const { return _points ? static_cast<int>(_points->size()) : 0; }
    float Duration() const { return _duration; }

    Vec3 Get(float time) const {
        if (Keyframes() == 0) return {};
        const std::vector<Point>& p = *_points;
        detail::Segment s = detail::Locate(p, time, _loop, _from, _to, _duration);
        return detail::VectorPyramid(p[s.i0].Position, p[s.i1].Position, p[s.i2].Position, p[s.i3].Position,
                                     s.t, s.t0, s.t1, s.t2, s.t3, _linearZ);
    }

    // The pyramid over four explicit keyframes with their own times, no wrap-around.
    static Vec3 Get(const Point& a, const Point& b, const Point& c, const Point& d, float time) {
        return detail::VectorPyramid(a.Position, b.Position, c.Position, d.Position, time, a.Time, b.Time,
                                     c.Time, d.Time, false);
    }

    int GetIndex(float time) const { return detail::GetIndex(_points.get(), time); }

    float GetTime(int keyframe) const { return InRange(keyframe) ? (*_points)[keyframe].Time : 0.f; }
    void SetPosition(int keyframe, Vec3 position) {
        if (InRange(keyframe)) (*_points)[keyframe].Position = position;
    }
    void SetTime(int keyframe, float time) {
        if (InRange(keyframe)) (*_points)[keyframe].Time = time;
    }
    void SetKeyframe(int keyframe, Vec3 position, float time) {
        SetPosition(keyframe, position);
        SetTime(keyframe, time);
    }

    static Vec3 Interpolate(const Point& a, const Point& b, float time, float from, float to) {
        return Interpolate(a.Position, b.Position, time, from, to);
    }
    static Vec3 Interpolate(const Vec3& a, const Vec3& b, float time, float from, float to) {
        return detail::Lerp(a, b, detail::Ratio(time, from, to));
    }
    static Vec3 InterpolateXY(const Point& a, const Point& b, float time, float from, float to) {
        return InterpolateXY(a.Position, b.Position, time, from, to);
    }
    static Vec3 InterpolateXY(const Vec3& a, const Vec3& b, float time, float from, float to) {
        float r = detail::Ratio(time, from, to);
        return {detail::Lerp(a.x, b.x, r), detail::Lerp(a.y, b.y, r), a.z};
    }

    static std::shared_ptr<const std::vector<Vec3>> PreprocessPoints(
        std::shared_ptr<const std::vector<Vec3>> points, bool is2d) {
        return detail::PreprocessPoints(std::move(points), is2d);
    }

private:
    bool InRange(int keyframe) const { return keyframe >= 0 && keyframe < Keyframes(); }
    void TakeRange() {
        if (_points->empty()) return;
        _from = _points->front().Time;
        _to = _points->back().Time;
        _duration = _to - _from;
    }

    std::shared_ptr<std::vector<Point>> _points;
    bool _loop = false;
    float _from = 0.f;
    float _to = 0.f;
    float _duration = 0.f;
    bool _linearZ = false;
};

// A curve through rotation keyframes; every result is a unit quaternion. `P` gives its
// rotation and time (as fields or as read-only accessors) and has a (rotation, time)
// constructor that normalises the rotation.
template <class P>
class BasicCatmullRomSplineQ final {
public:
    using Point = P;
    using Quaternion = Engine::Scene::Quaternion;

    BasicCatmullRomSplineQ(std::shared_ptr<std::vector<Point>> points, bool loop)
        : _points(std::move(points)), _loop(loop) {
        if (!_points) throw Core::Common::ArgumentNullException("points");
        TakeRange();
    }

    // Keyframes spaced in time by how far the up direction turns, repetitions dropped.
    BasicCatmullRomSplineQ(std::shared_ptr<const std::vector<Quaternion>> points, bool loop, float duration,
                           float start, bool is2d)
        : _points(detail::SpreadKeyframes<Point>(points, duration, start, is2d)), _loop(loop) {
        TakeRange();
    }

    int Keyframes() const { return _points ? static_cast<int>(_points->size()) : 0; }
    float Duration() const { return _duration; }

    Quaternion Get(float time) const {
        if (Keyframes() == 0) return {0.f, 0.f, 0.f, 0.f};
        const std::vector<Point>& p = *_points;
        detail::Segment s = detail::Locate(p, time, _loop, _from, _to, _duration);
        return detail::RotationPyramid(detail::ValueOf(p[s.i0]), detail::ValueOf(p[s.i1]),
                                       detail::ValueOf(p[s.i2]), detail::ValueOf(p[s.i3]), s.t, s.t0, s.t1,
                                       s.t2, s.t3);
    }

    static Quaternion Get(const Point& a, const Point& b, const Point& c, const Point& d, float time) {
        return detail::RotationPyramid(detail::ValueOf(a), detail::ValueOf(b), detail::ValueOf(c),
                                       detail::ValueOf(d), time, detail::TimeOf(a), detail::TimeOf(b),
                                       detail::TimeOf(c), detail::TimeOf(d));
    }

    int GetIndex(float time) const { return detail::GetIndex(_points.get(), time); }

    // The normalised linear and spherical blends by the knot ratio, unclamped.
    static Quaternion Interpolate(const Point& a, const Point& b, float time, float from, float to) {
        return detail::Blend(detail::ValueOf(a), detail::ValueOf(b), detail::Ratio(time, from, to));
    }
    static Quaternion InterpolateS(const Point& a, const Point& b, float time, float from, float to) {
        return detail::BlendS(detail::ValueOf(a), detail::ValueOf(b), detail::Ratio(time, from, to));
    }

    static std::shared_ptr<const std::vector<Quaternion>> PreprocessPoints(
        std::shared_ptr<const std::vector<Quaternion>> points, bool is2d) {
        return detail::PreprocessPoints(std::move(points), is2d);
    }

private:
    void TakeRange() {
        if (_points->empty()) return;
        _from = detail::TimeOf(_points->front());
        _to = detail::TimeOf(_points->back());
        _duration = _to - _from;
    }

    std::shared_ptr<std::vector<Point>> _points;
    bool _loop = false;
    float _from = 0.f;
    float _to = 0.f;
    float _duration = 0.f;
};

// A curve through float keyframes that keeps one list for its whole life, so that a caller can
// rebuild it every gesture without allocating: fill `Points()` (or pass keyframes) and activate.
class CatmullRomSplineFloat {
public:
    struct Point {
        float Position = 0.f;
        float Time = 0.f;

        Point() = default;
        Point(float position, float time) : Position(position), Time(time) {}
    };

    static constexpr int CAPACITY = 50;

    CatmullRomSplineFloat() { _points.reserve(CAPACITY); }

    bool IsActive() const { return _isActive; }
    void SetIsActive(bool active) { _isActive = active; }

    int Keyframes() const { return static_cast<int>(_points.size()); }
    float Duration() const { return _duration; }
    // The live keyframe list, to be filled before `ActivateRomSpline(loop)`.
    std::vector<Point>& Points() { return _points; }
    const std::vector<Point>& Points() const { return _points; }

    void ActivateRomSpline(const std::vector<Point>& points, bool loop) {
        _isActive = true;
        _points.clear();
        _points.insert(_points.end(), points.begin(), points.end());
        Activate(loop);
    }
    void ActivateRomSpline(bool loop) {
        _isActive = true;
        Activate(loop);
    }
    void DeactivateRomSpline() {
        _isActive = false;
        _points.clear();
    }

    float Get(float time) const {
        if (_points.empty()) return 0.f;
        detail::Segment s = detail::Locate(_points, time, _loop, _from, _to, _duration);
        return detail::Pyramid(_points[s.i0].Position, _points[s.i1].Position, _points[s.i2].Position,
                               _points[s.i3].Position, s.t, s.t0, s.t1, s.t2, s.t3);
    }

    int GetIndex(float time) const { return detail::GetIndex(&_points, time); }

    float GetTime(int keyframe) const { return InRange(keyframe) ? _points[keyframe].Time : 0.f; }
    void SetPosition(int keyframe, float position) {
        if (InRange(keyframe)) _points[keyframe].Position = position;
    }
    void SetTime(int keyframe, float time) {
        if (InRange(keyframe)) _points[keyframe].Time = time;
    }
    void SetKeyframe(int keyframe, float position, float time) {
        SetPosition(keyframe, position);
        SetTime(keyframe, time);
    }

    static float Interpolate(const Point& a, const Point& b, float time, float from, float to) {
        return Interpolate(a.Position, b.Position, time, from, to);
    }
    static float Interpolate(float a, float b, float time, float from, float to) {
        return detail::Lerp(a, b, detail::Ratio(time, from, to));
    }

private:
    bool InRange(int keyframe) const { return keyframe >= 0 && keyframe < Keyframes(); }
    void Activate(bool loop) {
        _loop = loop;
        // Without keyframes the range of the last activation stays.
        if (_points.empty()) return;
        _from = _points.front().Time;
        _to = _points.back().Time;
        _duration = _to - _from;
    }

    std::vector<Point> _points;
    bool _loop = false;
    float _from = 0.f;
    float _to = 0.f;
    float _duration = 0.f;
    bool _isActive = false;
};

// The library's keyframes.
struct CatmullRomSplinePoint {
    Engine::Scene::Vec3 Position;
    float Time = 0.f;

    CatmullRomSplinePoint() = default;
    CatmullRomSplinePoint(Engine::Scene::Vec3 position, float time) : Position(position), Time(time) {}
};

struct CatmullRomSplineQPoint {
    Engine::Scene::Quaternion Rotation;
    float Time = 0.f;

    CatmullRomSplineQPoint() = default;
    CatmullRomSplineQPoint(Engine::Scene::Quaternion rotation, float time)
        : Rotation(NormalizeRotation(rotation)), Time(time) {}
};

using CatmullRomSpline = BasicCatmullRomSpline<CatmullRomSplinePoint>;
using CatmullRomSplineQ = BasicCatmullRomSplineQ<CatmullRomSplineQPoint>;

}  // namespace Tools::Splines
