#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include "Engine/Render/Texture.h"
#include "Engine/Render/Vertex.h"
#include "Engine/Scene/Math.h"

namespace Engine::Render {

struct WorldVertex {
    Engine::Scene::Vec3 position;
    Rgba8 color;
    float u = 0.f, v = 0.f;
};

// Converts a colour in [0, 1] to 8-bit channels.
inline Rgba8 ToRgba8(Engine::Scene::Color c) {
    auto channel = [](float v) {
        v = v < 0.f ? 0.f : (v > 1.f ? 1.f : v);
        return static_cast<std::uint8_t>(std::lround(v * 255.f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

inline Engine::Scene::Color ToColor(Rgba8 c) {
    return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f};
}

// A colour written "#RRGGBB" or "#RRGGBBAA" (the style sheet's form); white when malformed.
inline Engine::Scene::Color ColorFromHex(const char* hex) {
    return ToColor(Rgba8::FromHex(hex));
}

// Triangles that renderers hand to the camera pass, in world space.
class DrawList {
public:
    struct Batch {
        const Texture* texture = nullptr;
        std::size_t firstVertex = 0;
        std::size_t vertexCount = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    void Clear() {
        _vertices.clear();
        _indices.clear();
        _batches.clear();
    }
    // Indices are relative to the given vertices.
    void Add(const Texture* texture, const WorldVertex* vertices, std::size_t vertexCount, const int* indices,
             std::size_t indexCount);
    // A quad from four corners (bottom left, bottom right, top right, top left) and uvs.
    void AddQuad(const Texture* texture, const Engine::Scene::Vec3 corners[4], Rgba8 color,
                 Engine::Scene::Vec4 uv);

    const std::vector<WorldVertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const std::vector<Batch>& Batches() const { return _batches; }

private:
    std::vector<WorldVertex> _vertices;
    std::vector<int> _indices;
    std::vector<Batch> _batches;
};

}  // namespace Engine::Render
