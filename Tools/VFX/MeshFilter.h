#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Tools/VFX/Mesh.h"

namespace Tools::VFX {

// Holds the mesh its object's MeshDrawer draws.
class MeshFilter : public Engine::Scene::Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    // An editor's view of the component: hidden while a render tool manages it.
    bool HiddenInInspector() const { return _hidden; }
    void SetHiddenInInspector(bool hidden) { _hidden = hidden; }

private:
    std::shared_ptr<Mesh> _mesh;
    bool _hidden = false;
};

}  // namespace Tools::VFX
