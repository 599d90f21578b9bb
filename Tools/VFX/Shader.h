#pragma once

#include <map>
#include <memory>
#include <string>

namespace Tools::VFX {

// A shader by name. The engine draws textured, vertex-coloured triangles only, so a shader
// here names what a material asks for; the effect passes that have a drawing of their own
// (the FXAA pass) look theirs up by this name.
class Shader {
public:
    explicit Shader(std::string name) : _name(std::move(name)) {}
    const std::string& Name() const { return _name; }

    // The shaders the render tools ship with, by name: "Hidden/VFXTools/VfxFXAA". Null when
    // none has that name.
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Adds or replaces one (tests take one away with Remove, and put it back).
    static void Add(std::shared_ptr<Shader> shader);
    static void Remove(const std::string& name);

private:
    static std::map<std::string, std::shared_ptr<Shader>>& Library();
    std::string _name;
};

}  // namespace Tools::VFX
