#pragma once

#include <memory>
#include <string_view>

#include "Core/Events/EventDispatcher.h"
#include "Core/Events/HandlerTable.h"
#include "Core/Events/HandlesEvents.h"
#include "Core/Interface/Quorrel/IManifestParameters.h"
#include "Core/Interface/RemoteConfig/IRemoteConfigRepository.h"
#include "Engine/Container/IInjectable.h"

namespace Core::RemoteConfig {

// Remote configuration over the live-ops client's current manifest. It keeps no state of
// its own: every read looks at the manifest in force. Re-announces each installed manifest
// ("ManifestEventSignal.UPDATE") as "RemoteConfigEvent.UPDATE", inside the same dispatch.
class RemoteConfigRepository : public Core::Interface::RemoteConfig::IRemoteConfigRepository,
                               public Engine::Container::IInjectable,
                               public Core::Events::HandlesEvents<RemoteConfigRepository> {
public:
    RemoteConfigRepository() = default;
    RemoteConfigRepository(std::shared_ptr<Core::Events::EventDispatcher> dispatcher,
                           std::shared_ptr<Core::Interface::Quorrel::IManifestParameters> manifest)
        : _dispatcher(std::move(dispatcher)), _manifest(std::move(manifest)) {}

    void Inject(Engine::Container::Injector& injector) override;

    bool TryRead(std::string_view key, const ValueReader& read) const override;

    void OnManifestUpdate();

    static void DeclareHandlers(Core::Events::HandlerTable<RemoteConfigRepository>& table);

private:
    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::shared_ptr<Core::Interface::Quorrel::IManifestParameters> _manifest;
};

}  // namespace Core::RemoteConfig
