#pragma once

#include "Engine/Assets/AssetHandle.h"
#include "Engine/Scene/Component.h"

namespace Core::Common {

// Keeps one asset load alive exactly as long as the object that shows the asset: a new
// handle releases the one held before, and the component's destruction releases the last.
// A handle that arrives after destruction is released at once.
class HandlerContainer : public Engine::Scene::Component {
public:
    ~HandlerContainer() override;

    void Initialize(Engine::Assets::AssetHandle handle);

    const Engine::Assets::AssetHandle& Handle() const { return _handle; }

protected:
    void OnDestroy() override;

private:
    void ReleaseHeld();

    Engine::Assets::AssetHandle _handle;
    bool _destroyed = false;
};

}  // namespace Core::Common
