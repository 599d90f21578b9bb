/*
 * Keeps a process-wide table of shaders by name, created on first use with the FXAA shader already
 * in it, which Find, Add and Remove all share.
 */
#include "Tools/VFX/Shader.h"

#include "Tools/VFX/FxaaPass.h"

namespace Tools::VFX {

std::map<std::string, std::shared_ptr<Shader>>& Shader::Library() {
    static std::map<std::string, std::shared_ptr<Shader>> library{
        {FxaaPass::ShaderName, std::make_shared<Shader>(FxaaPass::ShaderName)}};
    return library;
}

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& library = Library();
    auto found = library.find(name);
    return found == library.end() ? nullptr : found->second;
}

void Shader::Add(std::shared_ptr<Shader> shader) {
    if (!shader) return;
    // The key is copied out first because the pointer is moved away in the next statement.
    auto name = shader->Name();
    Library()[name] = std::move(shader);
}

void Shader::Remove(const std::string& name) {
    Library().erase(name);
}

}  // namespace Tools::VFX
