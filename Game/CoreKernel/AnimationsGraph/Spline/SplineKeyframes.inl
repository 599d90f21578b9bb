#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Core/Json/JsonDescribe.h"

namespace Game::CoreKernel::AnimationsGraph::Spline::detail {

// Reads the member under the first of its names present (the current name first, then the
// former ones); a member under none of them, or null, fails the read. Writes the current name.
template <class V, class T>
void Required(V& v, std::initializer_list<std::string_view> names, T& member) {
    if constexpr (V::IsWriting) {
        v(*names.begin(), member);
    } else {
        for (std::string_view name : names) {
            Core::Json::JsonReader child;
            if (!v.Reader().FindMember(name, child)) continue;
            if (child.IsNull()) child.Fail("'" + std::string(name) + "' is null");
            v(name, member);
            return;
        }
        v.Reader().Fail("Missing '" + std::string(*names.begin()) + "'");
    }
}

struct StoredVec3 {
    Engine::Scene::Vec3 value;

    template <class V>
    void Describe(V& v) {
        Required(v, {"x"}, value.x);
        Required(v, {"y"}, value.y);
        Required(v, {"z"}, value.z);
    }
};

struct StoredQuaternion {
    Engine::Scene::Quaternion value;

    template <class V>
    void Describe(V& v) {
        Required(v, {"x"}, value.x);
        Required(v, {"y"}, value.y);
        Required(v, {"z"}, value.z);
        Required(v, {"w"}, value.w);
    }
};

}  // namespace Game::CoreKernel::AnimationsGraph::Spline::detail

namespace Game::CoreKernel::AnimationsGraph::Spline {

template <class V>
void CatmullRomSplinePoint::Describe(V& v) {
    detail::StoredVec3 position{Position};
    detail::Required(v, {"Position"}, position);
    detail::Required(v, {"Time"}, Time);
    if constexpr (V::IsReading) Position = position.value;
}

template <class V>
void CatmullRomSplineQPoint::Describe(V& v) {
    detail::StoredQuaternion rotation{_rotation};
    detail::Required(v, {"_rotation", "Rotation"}, rotation);
    detail::Required(v, {"_time", "Time"}, _time);
    if constexpr (V::IsReading) _rotation = rotation.value;
}

}  // namespace Game::CoreKernel::AnimationsGraph::Spline
