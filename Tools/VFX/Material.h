#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "Engine/Render/Texture.h"
#include "Engine/Scene/Object.h"
#include "Tools/VFX/Shader.h"

namespace Tools::VFX {

// What a draw asks of its shader: numbers, textures, keywords and per-instance drawing. The
// engine's renderer reads only the main texture ("_MainTex"); stencil values and keywords
// are recorded for the effect shaders of a renderer that has them. Owned by shared_ptr;
// Destroy marks it gone, as the engine's destroyed objects read.
class Material : public Engine::Scene::Object {
public:
    explicit Material(std::string name = "Material", std::shared_ptr<Shader> shader = nullptr);
    // A copy of every value under a new instance id.
    static std::shared_ptr<Material> CopyOf(const Material& source);

    // Unique per material made in this process.
    std::uint64_t InstanceId() const { return _id; }
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::shared_ptr<Shader>& GetShader() const { return _shader; }

    void SetFloat(const std::string& name, float value) { _floats[name] = value; }
    void SetInt(const std::string& name, int value) { _floats[name] = static_cast<float>(value); }
    float GetFloat(const std::string& name) const;
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    bool HasProperty(const std::string& name) const { return _floats.count(name) || _textures.count(name); }

    void SetTexture(const std::string& name, std::shared_ptr<Engine::Render::Texture> texture) {
        _textures[name] = std::move(texture);
    }
    std::shared_ptr<Engine::Render::Texture> GetTexture(const std::string& name) const;
    std::shared_ptr<Engine::Render::Texture> MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::shared_ptr<Engine::Render::Texture> texture) {
        SetTexture("_MainTex", std::move(texture));
    }

    void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.count(keyword) != 0; }

    bool EnableInstancing() const { return _instancing; }
    void SetEnableInstancing(bool on) { _instancing = on; }
    // Made at run time, never written with the scene.
    bool DontSave() const { return _dontSave; }
    void SetDontSave(bool on) { _dontSave = on; }

    void Destroy() { MarkDestroyed(); }

private:
    std::uint64_t _id;
    std::string _name;
    std::shared_ptr<Shader> _shader;
    std::map<std::string, float> _floats;
    std::map<std::string, std::shared_ptr<Engine::Render::Texture>> _textures;
    std::set<std::string> _keywords;
    bool _instancing = false;
    bool _dontSave = false;
};

// The engine's plain white texture (1 x 1).
const std::shared_ptr<Engine::Render::Texture>& WhiteTexture();

}  // namespace Tools::VFX
