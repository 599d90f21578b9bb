/*
 * Stores and copies mesh data, widening every texture coordinate to four components so that all
 * channels share one layout. Bounds are not kept in step with the vertices: RecalculateBounds has
 * to be called after they change.
 */
#include "Tools/VFX/Mesh.h"

#include <algorithm>

namespace Tools::VFX {

using Engine::Scene::Vec2;
using Engine::Scene::Vec3;
using Engine::Scene::Vec4;

std::shared_ptr<Mesh> Mesh::CopyOf(const Mesh& source) {
    auto copy = std::make_shared<Mesh>(source._name);
    copy->_dontSave = source._dontSave;
    copy->_vertices = source._vertices;
    copy->_channels = source._channels;
    copy->_colors = source._colors;
    copy->_indices = source._indices;
    copy->_bounds = source._bounds;
    return copy;
}

// The name and the don't-save flag survive, so the same mesh object can be refilled in place.
void Mesh::Clear() {
    _vertices.clear();
    for (auto& channel : _channels) channel = {};
    _colors.clear();
    _indices.clear();
    _bounds = {};
}

// The coordinate (0.5, 1) is stored as (0.5, 1, 0, 0) with dimension 2, which records how many
// components were really given.
void Mesh::SetUVs(int channel, const std::vector<Vec2>& values) {
    std::vector<Vec4> wide;
    wide.reserve(values.size());
    for (const auto& v : values) wide.push_back({v.x, v.y, 0.f, 0.f});
    SetUVs(channel, std::move(wide), 2);
}

void Mesh::SetUVs(int channel, const std::vector<Vec3>& values) {
    std::vector<Vec4> wide;
    wide.reserve(values.size());
    for (const auto& v : values) wide.push_back({v.x, v.y, v.z, 0.f});
    SetUVs(channel, std::move(wide), 3);
}

void Mesh::SetUVs(int channel, std::vector<Vec4> values, int dimension) {
    // A channel outside 0 to 7 is ignored without a change.
    if (channel < 0 || channel >= ChannelCount) return;
    _channels[static_cast<std::size_t>(channel)] = {dimension, std::move(values)};
}

const Mesh::Channel& Mesh::UVs(int channel) const {
    // The result is a reference, so an invalid channel needs an empty object that outlives the
    // call.
    static const Channel none;
    if (channel < 0 || channel >= ChannelCount) return none;
    return _channels[static_cast<std::size_t>(channel)];
}

void Mesh::RecalculateBounds() {
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out: vertices with x from 5 to 7 give 5 to 7,
    // not 0 to 7.
    Vec3 min = _vertices.front(), max = _vertices.front();
    for (const auto& v : _vertices) {
        min = {std::min(min.x, v.x), std::min(min.y, v.y), std::min(min.z, v.z)};
        max = {std::max(max.x, v.x), std::max(max.y, v.y), std::max(max.z, v.z)};
    }
    _bounds = Engine::Scene::Bounds::FromMinMax(min, max);
}

}  // namespace Tools::VFX
