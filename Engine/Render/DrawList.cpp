/*
 * Appends triangles to shared vertex and index arrays and records each Add as one batch, with
 * AddQuad building on Add.
 */
#include "Engine/Render/DrawList.h"

namespace Engine::Render {

void DrawList::Add(const Texture* texture, const WorldVertex* vertices, std::size_t vertexCount,
                   const int* indices, std::size_t indexCount) {
    // The offsets must be read before the arrays grow. Indices are stored unshifted: after one
    // quad the next batch has firstVertex 4 and firstIndex 6, yet its indices still count from 0.
    Batch batch{texture, _vertices.size(), vertexCount, _indices.size(), indexCount};
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    for (std::size_t i = 0; i < indexCount; ++i) _indices.push_back(indices[i]);
    _batches.push_back(batch);
}

void DrawList::AddQuad(const Texture* texture, const Engine::Scene::Vec3 corners[4], Rgba8 color,
                       Engine::Scene::Vec4 uv) {
    // uv: x,y = top left, z,w = bottom right in texture space (v down).
    WorldVertex quad[4] = {{corners[0], color, uv.x, uv.w},
                           {corners[1], color, uv.z, uv.w},
                           {corners[2], color, uv.z, uv.y},
                           {corners[3], color, uv.x, uv.y}};
    static const int indices[6] = {0, 1, 2, 0, 2, 3};
    Add(texture, quad, 4, indices, 6);
}

}  // namespace Engine::Render
