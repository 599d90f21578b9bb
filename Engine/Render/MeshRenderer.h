#pragma once

#include <memory>
#include <vector>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Texture.h"

namespace Engine::Render {

// Vertices in local space with colours and uvs; every three indices make a triangle.
struct Mesh {
    std::vector<Engine::Scene::Vec3> vertices;
    std::vector<Engine::Scene::Color> colors;  // one per vertex, or empty for white
    std::vector<Engine::Scene::Vec2> uvs;      // one per vertex, or empty
    std::vector<int> indices;

    void Clear() {
        vertices.clear();
        colors.clear();
        uvs.clear();
        indices.clear();
    }
};

// Draws a custom mesh with one draw call.
class MeshRenderer : public Renderer {
public:
    Mesh& GetMesh() { return _mesh; }
    const Mesh& GetMesh() const { return _mesh; }
    void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }
    const std::shared_ptr<Texture>& GetTexture() const { return _texture; }
    void SetTexture(std::shared_ptr<Texture> texture) { _texture = std::move(texture); }
    Engine::Scene::Color Tint() const { return _tint; }
    void SetTint(Engine::Scene::Color tint) { _tint = tint; }

    void Emit(DrawList& list, const Camera& camera) override;
    Engine::Scene::Bounds WorldBounds() const override;

private:
    Mesh _mesh;
    std::shared_ptr<Texture> _texture;
    Engine::Scene::Color _tint = Engine::Scene::Color::White();
    std::vector<WorldVertex> _scratch;
};

// A polyline of world (or local) points drawn as quads of a width.
class LineRenderer : public Renderer {
public:
    const std::vector<Engine::Scene::Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Engine::Scene::Vec3> points) { _points = std::move(points); }
    void SetPosition(std::size_t index, Engine::Scene::Vec3 point);
    std::size_t PositionCount() const { return _points.size(); }
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    Engine::Scene::Color GetColor() const { return _color; }
    void SetColor(Engine::Scene::Color color) { _color = color; }
    bool UseWorldSpace() const { return _worldSpace; }
    void SetUseWorldSpace(bool world) { _worldSpace = world; }

    void Emit(DrawList& list, const Camera& camera) override;
    Engine::Scene::Bounds WorldBounds() const override;

private:
    std::vector<Engine::Scene::Vec3> _points;
    bool _loop = false;
    float _width = 0.1f;
    Engine::Scene::Color _color = Engine::Scene::Color::White();
    bool _worldSpace = true;
};

}  // namespace Engine::Render
