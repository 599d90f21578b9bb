#include "Game/Offers/OfferConfig.h"

#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"

namespace Game::Offers {

namespace {

template <class T>
void Override(const Core::Interface::RemoteConfig::IRemoteConfigRepository& remote, const std::string& key,
              T& part) {
    T read;
    if (remote.TryGet(key, read)) part = std::move(read);
}

}  // namespace

std::shared_ptr<OfferConfig> OfferConfig::WithOverrides(
    const std::string& id, const Core::Interface::RemoteConfig::IRemoteConfigRepository* remote) const {
    auto config = Clone();
    config->Id = id;
    if (!remote) return config;
    Override(*remote, OverrideKey(id, "_timing"), config->Timing);
    Override(*remote, OverrideKey(id, "_settings"), config->Settings);
    Override(*remote, OverrideKey(id, "_balance"), config->Balance);
    Override(*remote, OverrideKey(id, "_visual"), config->Visual);
    return config;
}

}  // namespace Game::Offers
