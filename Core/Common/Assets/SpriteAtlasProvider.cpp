/*
 * Routes atlas requests from the global signal to registered providers. A request goes to the
 * first provider, in registration order, that can serve it; otherwise its callback waits in a list
 * grouped by atlas name. Registering a provider answers the waiting requests it can serve.
 * Initialize must run before requests can arrive, and OnDestroy ends the subscription.
 */
#include "Core/Common/Assets/SpriteAtlasProvider.h"

#include <algorithm>

#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Log/Log.h"

namespace Core::Common {

// The callback captures this component, so the kept id is needed to remove it later. Call this
// once: a second call would overwrite the first id.
void SpriteAtlasProvider::Initialize() {
    _subscription = SpriteAtlasManager::AtlasRequested().Add(
        [this](const std::string& atlas, const SpriteAtlasManager::AtlasCallback& callback) {
            OnAtlasRequested(atlas, callback);
        });
}

void SpriteAtlasProvider::OnDestroy() {
    // The signal outlives the component; a request after destruction must not reach it.
    if (_subscription != 0) SpriteAtlasManager::AtlasRequested().Remove(_subscription);
    _subscription = 0;
}

void SpriteAtlasProvider::OnAtlasRequested(const std::string& atlas,
                                           SpriteAtlasManager::AtlasCallback callback) {
    Engine::Log::Info("[Sprite Atlas Provider] Atlas requested: " + atlas);
    for (const auto& provider : _providers) {
        if (provider->CanProvide(atlas)) {
            // Moving the callback inside the loop is sound because the function returns right
            // after.
            provider->Provide(atlas, std::move(callback));
            return;
        }
    }
    auto it = std::find_if(_requests.begin(), _requests.end(),
                           [&](const auto& entry) { return entry.first == atlas; });
    if (it == _requests.end()) {
        _requests.emplace_back(atlas, Callbacks{});
        it = std::prev(_requests.end());
    }
    it->second.push_back(std::move(callback));
}

void SpriteAtlasProvider::Register(std::shared_ptr<IAtlasProvider> provider) {
    if (!provider) throw ArgumentNullException("provider");
    Engine::Log::Info("[Sprite Atlas Provider] Provider registered: " + provider->ToString());
    // The names are collected first because Provide may run callbacks at once, and these may raise
    // new requests that change the list during iteration.
    std::vector<std::string> served;
    for (const auto& [atlas, callbacks] : _requests) {
        if (provider->CanProvide(atlas)) served.push_back(atlas);
    }
    for (const auto& atlas : served) {
        // Looked up again for each name, since an earlier Provide may have changed the list. The
        // entry is erased before its callbacks are handed over, so they are not answered twice.
        auto it = std::find_if(_requests.begin(), _requests.end(),
                               [&](const auto& entry) { return entry.first == atlas; });
        if (it == _requests.end()) continue;
        Callbacks callbacks = std::move(it->second);
        _requests.erase(it);
        provider->Provide(atlas, std::move(callbacks));
    }
    _providers.push_back(std::move(provider));
}

void SpriteAtlasProvider::Unregister(const std::string& id) {
    // Copied first, since the overload called below erases from the provider list. The copies also
    // keep the providers alive until the loop ends.
    std::vector<std::shared_ptr<IAtlasProvider>> matching;
    for (const auto& provider : _providers) {
        if (provider->ID() == id) matching.push_back(provider);
    }
    for (const auto& provider : matching) Unregister(provider);
}

// Removes one entry per call; waiting requests are left as they are.
void SpriteAtlasProvider::Unregister(const std::shared_ptr<IAtlasProvider>& provider) {
    if (!provider) return;
    Engine::Log::Info("[Sprite Atlas Provider] Provider unregistered: " + provider->ToString());
    auto it = std::find(_providers.begin(), _providers.end(), provider);
    if (it != _providers.end()) _providers.erase(it);
}

// Counts waiting callbacks, not names: two unanswered requests for one atlas give 2.
std::size_t SpriteAtlasProvider::WaitingCount(const std::string& atlas) const {
    auto it = std::find_if(_requests.begin(), _requests.end(),
                           [&](const auto& entry) { return entry.first == atlas; });
    return it == _requests.end() ? 0 : it->second.size();
}

}  // namespace Core::Common
