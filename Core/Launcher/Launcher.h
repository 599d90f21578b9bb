#pragma once

#include <functional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Engine/Tasks/Task.h"

namespace Core::Launcher {

// The first scene's entry component. From its first frame, one step per frame: logs the
// build and the user's identity, initialises the asset system, loads the bootstrap scene
// (replacing every open scene), waits one more frame and destroys its own object. Each step
// is traced under "Launcher" when a diagnostics service is registered. A failed
// initialisation or scene load is logged and the sequence goes on.
class Launcher final : public Engine::Scene::Component {
public:
    using AssetInitializer = std::function<Engine::Tasks::Task<>()>;

    // The bootstrap scene (the scene's registered name).
    const std::string& BootstrapScene() const { return _bootstrapper; }
    void SetBootstrapScene(std::string scene) { _bootstrapper = std::move(scene); }

    // Brings the asset system up (adds its catalogs); none completes at once.
    void SetAssetInitializer(AssetInitializer initializer) { _initializeAssets = std::move(initializer); }

    // The first line of every run. Only the user id identifies the device: the vendor id
    // can be the phone's telephony or secure id, which never goes into a log.
    static std::string StartLine(const std::string& version, const std::string& userId);

protected:
    void Start() override;

private:
    Engine::Tasks::Task<> Launch();

    std::string _bootstrapper;
    AssetInitializer _initializeAssets;
};

}  // namespace Core::Launcher
