/*
 * Keeps named vectors, matrices and textures in three separate maps, so one name can exist in each
 * kind without conflict. Setters add or overwrite, and getters fall back to a default without
 * inserting, so reading never makes an empty block non-empty. Copying a block copies the maps but
 * shares the textures.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Math.h"

namespace Tools::VFX {

// Per-renderer values that override the material's without copying it.
class MaterialPropertyBlock {
public:
    void Clear() {
        _vectors.clear();
        _matrices.clear();
        _textures.clear();
    }
    // A name set to a null texture still counts as an entry, so the block is then not empty
    // although GetTexture returns null.
    bool IsEmpty() const { return _vectors.empty() && _matrices.empty() && _textures.empty(); }

    void SetVector(const std::string& name, Engine::Scene::Vec4 value) { _vectors[name] = value; }
    void SetMatrix(const std::string& name, const Engine::Scene::Matrix4x4& value) {
        _matrices[name] = value;
    }
    void SetTexture(const std::string& name, std::shared_ptr<Engine::Render::Texture> texture) {
        _textures[name] = std::move(texture);
    }
    bool HasVector(const std::string& name) const { return _vectors.count(name) != 0; }
    bool HasMatrix(const std::string& name) const { return _matrices.count(name) != 0; }
    // A missing name and a stored default vector read the same; HasVector tells them apart.
    Engine::Scene::Vec4 GetVector(const std::string& name) const {
        auto found = _vectors.find(name);
        return found == _vectors.end() ? Engine::Scene::Vec4{} : found->second;
    }
    // Falls back to identity, which leaves points unchanged where a zero matrix would collapse
    // them.
    Engine::Scene::Matrix4x4 GetMatrix(const std::string& name) const {
        auto found = _matrices.find(name);
        return found == _matrices.end() ? Engine::Scene::Matrix4x4::Identity() : found->second;
    }
    std::shared_ptr<Engine::Render::Texture> GetTexture(const std::string& name) const {
        auto found = _textures.find(name);
        return found == _textures.end() ? nullptr : found->second;
    }

private:
    std::map<std::string, Engine::Scene::Vec4> _vectors;
    std::map<std::string, Engine::Scene::Matrix4x4> _matrices;
    std::map<std::string, std::shared_ptr<Engine::Render::Texture>> _textures;
};

}  // namespace Tools::VFX
