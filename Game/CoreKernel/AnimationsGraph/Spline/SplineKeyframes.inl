#pragma once

#include "Game/CoreKernel/AnimationsGraph/StoredFields.h"

namespace Game::CoreKernel::AnimationsGraph::Spline::detail {

struct StoredVec3 {
    Engine::Scene::Vec3 value;

    template <class V>
    void Describe(V& v) {
        RequiredField(v, {"x"}, value.x);
        RequiredField(v, {"y"}, value.y);
        RequiredField(v, {"z"}, value.z);
    }
};

struct StoredQuaternion {
    Engine::Scene::Quaternion value;

    template <class V>
    void Describe(V& v) {
        RequiredField(v, {"x"}, value.x);
        RequiredField(v, {"y"}, value.y);
        RequiredField(v, {"z"}, value.z);
        RequiredField(v, {"w"}, value.w);
    }
};

}  // namespace Game::CoreKernel::AnimationsGraph::Spline::detail

namespace Game::CoreKernel::AnimationsGraph::Spline {

template <class V>
void CatmullRomSplinePoint::Describe(V& v) {
    detail::StoredVec3 position{Position};
    RequiredField(v, {"Position"}, position);
    RequiredField(v, {"Time"}, Time);
    if constexpr (V::IsReading) Position = position.value;
}

template <class V>
void CatmullRomSplineQPoint::Describe(V& v) {
    detail::StoredQuaternion rotation{_rotation};
    RequiredField(v, {"_rotation", "Rotation"}, rotation);
    RequiredField(v, {"_time", "Time"}, _time);
    if constexpr (V::IsReading) _rotation = rotation.value;
}

}  // namespace Game::CoreKernel::AnimationsGraph::Spline
