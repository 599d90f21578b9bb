#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Scene/Math.h"
#include "Tools/Splines/CatmullRom.h"

// The animation kit's own splines: the library's curves over keyframe types whose stored
// field names belong to the kit. Values are the library's, bit for bit.
namespace Game::CoreKernel::AnimationsGraph::Spline {

namespace detail {

class KeyframeVisitor;

}  // namespace detail

// A position or scale keyframe, stored as "Position" and "Time".
struct CatmullRomSplinePoint {
    Engine::Scene::Vec3 Position;
    float Time = 0.f;

    CatmullRomSplinePoint() = default;
    CatmullRomSplinePoint(Engine::Scene::Vec3 position, float time) : Position(position), Time(time) {}

    template <class V>
    void Describe(V& v);
};

// A rotation keyframe, stored as "_rotation" and "_time"; data stored under the former
// names "Rotation" and "Time" reads into them.
class CatmullRomSplineQPoint {
public:
    CatmullRomSplineQPoint() = default;
    // Keeps the rotation normalised (the identity for one of no length).
    CatmullRomSplineQPoint(Engine::Scene::Quaternion rotation, float time)
        : _rotation(Tools::Splines::NormalizeRotation(rotation)), _time(time) {}

    Engine::Scene::Quaternion Rotation() const { return _rotation; }
    float Time() const { return _time; }

    template <class V>
    void Describe(V& v);

private:
    Engine::Scene::Quaternion _rotation;
    float _time = 0.f;
};

using CatmullRomSpline = Tools::Splines::BasicCatmullRomSpline<CatmullRomSplinePoint>;
using CatmullRomSplineQ = Tools::Splines::BasicCatmullRomSplineQ<CatmullRomSplineQPoint>;

// The keyframes of a stored array, or nothing when any entry does not read in full (a
// missing or null field, a wrong kind, times out of order): then the asset is refused with
// "[AnimationsGraph] Keyframes of '{asset}' refused: {reason}" and nothing is half-loaded.
std::optional<std::vector<CatmullRomSplinePoint>> ReadPositionKeyframes(std::string_view text,
                                                                        std::string_view asset);
std::optional<std::vector<CatmullRomSplineQPoint>> ReadRotationKeyframes(std::string_view text,
                                                                         std::string_view asset);

}  // namespace Game::CoreKernel::AnimationsGraph::Spline

#include "Game/CoreKernel/AnimationsGraph/Spline/SplineKeyframes.inl"
