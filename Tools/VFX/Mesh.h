#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Vertex.h"
#include "Engine/Scene/Math.h"
#include "Engine/Scene/Object.h"

namespace Tools::VFX {

// A mesh with eight texture-coordinate channels of 2 to 4 components, vertex colours and one
// triangle list. Channel 0's x and y are what the engine's renderer draws with; the others
// are kept for the effect shaders. Owned by shared_ptr; Destroy marks it gone.
class Mesh : public Engine::Scene::Object {
public:
    static constexpr int ChannelCount = 8;
    struct Channel {
        int dimension = 0;  // 0: unset
        std::vector<Engine::Scene::Vec4> values;
    };

    explicit Mesh(std::string name = "Mesh") : _name(std::move(name)) {}
    static std::shared_ptr<Mesh> CopyOf(const Mesh& source);

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    bool DontSave() const { return _dontSave; }
    void SetDontSave(bool on) { _dontSave = on; }

    void Clear();
    void SetVertices(std::vector<Engine::Scene::Vec3> vertices) { _vertices = std::move(vertices); }
    const std::vector<Engine::Scene::Vec3>& Vertices() const { return _vertices; }
    void SetUVs(int channel, const std::vector<Engine::Scene::Vec2>& values);
    void SetUVs(int channel, const std::vector<Engine::Scene::Vec3>& values);
    void SetUVs(int channel, std::vector<Engine::Scene::Vec4> values, int dimension = 4);
    // Unset channels read as dimension 0 with no values.
    const Channel& UVs(int channel) const;
    void SetColors(std::vector<Engine::Render::Rgba8> colors) { _colors = std::move(colors); }
    const std::vector<Engine::Render::Rgba8>& Colors() const { return _colors; }
    void SetTriangles(std::vector<int> indices) { _indices = std::move(indices); }
    const std::vector<int>& Triangles() const { return _indices; }
    int SubMeshCount() const { return _indices.empty() ? 0 : 1; }

    void RecalculateBounds();
    const Engine::Scene::Bounds& LocalBounds() const { return _bounds; }

    void Destroy() { MarkDestroyed(); }

private:
    std::string _name;
    bool _dontSave = false;
    std::vector<Engine::Scene::Vec3> _vertices;
    std::array<Channel, ChannelCount> _channels;
    std::vector<Engine::Render::Rgba8> _colors;
    std::vector<int> _indices;
    Engine::Scene::Bounds _bounds{};
};

}  // namespace Tools::VFX
