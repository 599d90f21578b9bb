#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Common/Assets/IAtlasProvider.h"
#include "Core/Common/Assets/SpriteAtlasManager.h"
#include "Core/Common/Scene/SceneSingleton.h"

namespace Core::Common {

// Answers the application's late-bound atlas requests: each request goes to the first
// registered provider that can serve it; a request none can serve waits until one that can
// registers, and waiting requests are then answered in the order they arrived. Main thread
// only.
class SpriteAtlasProvider final : public SceneSingleton<SpriteAtlasProvider> {
public:
    void OnAtlasRequested(const std::string& atlas, SpriteAtlasManager::AtlasCallback callback);
    // Hands the provider every waiting request it can serve, then appends it. Null throws
    // ArgumentNullException.
    void Register(std::shared_ptr<IAtlasProvider> provider);
    // Every provider with that id.
    void Unregister(const std::string& id);
    // The first occurrence.
    void Unregister(const std::shared_ptr<IAtlasProvider>& provider);

    const std::vector<std::shared_ptr<IAtlasProvider>>& Providers() const { return _providers; }
    // The number of callbacks waiting for an atlas.
    std::size_t WaitingCount(const std::string& atlas) const;

protected:
    // Subscribes to the atlas requests.
    void Initialize() override;
    void OnDestroy() override;

private:
    using Callbacks = std::vector<SpriteAtlasManager::AtlasCallback>;

    std::vector<std::shared_ptr<IAtlasProvider>> _providers;
    // In the order the atlases were first asked for.
    std::vector<std::pair<std::string, Callbacks>> _requests;
    Engine::Runtime::Signal<const std::string&, const SpriteAtlasManager::AtlasCallback&>::Handle
        _subscription = 0;
};

}  // namespace Core::Common
