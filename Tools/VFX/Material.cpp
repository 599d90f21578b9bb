/*
 * Creates materials, each under its own process-wide id, and reads their named values. A copy goes
 * through the constructor, so it gets a fresh id before taking over the source's maps and flags;
 * the shader and textures stay shared.
 */
#include "Tools/VFX/Material.h"

#include <atomic>

namespace Tools::VFX {

namespace {

std::uint64_t NextId() {
    static std::atomic<std::uint64_t> next{1};
    // The atomic increment keeps ids distinct even when several threads create materials; the
    // first is 1.
    return next++;
}

}  // namespace

Material::Material(std::string name, std::shared_ptr<Shader> shader)
    : _id(NextId()), _name(std::move(name)), _shader(std::move(shader)) {}

std::shared_ptr<Material> Material::CopyOf(const Material& source) {
    auto copy = std::make_shared<Material>(source._name, source._shader);
    copy->_floats = source._floats;
    copy->_textures = source._textures;
    copy->_keywords = source._keywords;
    copy->_instancing = source._instancing;
    copy->_dontSave = source._dontSave;
    return copy;
}

// A lookup never inserts, so HasProperty stays false for a name that was only read.
float Material::GetFloat(const std::string& name) const {
    auto found = _floats.find(name);
    return found == _floats.end() ? 0.f : found->second;
}

std::shared_ptr<Engine::Render::Texture> Material::GetTexture(const std::string& name) const {
    auto found = _textures.find(name);
    return found == _textures.end() ? nullptr : found->second;
}

const std::shared_ptr<Engine::Render::Texture>& WhiteTexture() {
    static const auto white = Engine::Render::Texture::Solid(1, 1, 255, 255, 255, 255);
    return white;
}

}  // namespace Tools::VFX
