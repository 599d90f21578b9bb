#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Events/EventDispatcher.h"
#include "Core/Interface/Diagnostics/IScope.h"
#include "Core/Interface/Setup/ISetupManager.h"
#include "Core/Interface/Setup/ISetupable.h"
#include "Core/Interface/Setup/SetupAttribute.h"
#include "Core/Interface/Setup/SetupID.h"
#include "Core/Setup/SetupData.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/Injector.h"
#include "Engine/Tasks/CancellationTokenSource.h"
#include "Engine/Tasks/Task.h"

namespace Core::Setup {

// Runs every registered setupable once, as soon as the ids it depends on are granted.
// Before the first Setup call it only records registrations; from then on a registration
// whose dependencies are ready starts at once, and every success starts the setupables
// that were waiting for its ids. Each finished set-up logs
// "[Loading] {class}: success!|failure! ({ms}ms)" and sends "SetupEvent.SUCCESS" or
// "SetupEvent.FAILURE"; a set-up that throws logs the error instead of the "[Loading]" line
// and counts as failed. Failures are final: nothing is retried, and whatever depends on a
// failed id waits for the rest of the run. Bookkeeping, logs and events stay on the main
// thread even when a set-up completes on a worker.
class SetupManager final : public Core::Interface::Setup::ISetupManager,
                           public Engine::Container::IDisposable,
                           public std::enable_shared_from_this<SetupManager> {
public:
    using SetupID = Core::Interface::Setup::SetupID;

    void Inject(Engine::Container::Injector& injector);
    void Dispose() override;

    Engine::Tasks::Task<> Setup(std::vector<SetupID> ids,
                                std::shared_ptr<Core::Interface::Diagnostics::IScope> scope) override;
    bool IsReady(SetupID id) const override;
    bool IsReady(const std::vector<SetupID>& ids) const override;
    float Progress(const std::vector<SetupID>& ids) const override;

    // The status of a registered setupable (its first registration); none when unknown.
    std::optional<Core::Interface::Setup::SetupStatus> StatusOf(
        const Core::Interface::Setup::ISetupable& setupable) const;

protected:
    void RegisterSetupable(std::shared_ptr<Core::Interface::Setup::ISetupable> setupable,
                           Core::Interface::Setup::SetupAttribute attribute, std::string className) override;

private:
    struct Entry {
        std::shared_ptr<Core::Interface::Setup::ISetupable> setupable;
        std::string className;
        SetupData data;
    };

    void Scan();
    Engine::Tasks::Task<> Run(std::shared_ptr<Entry> entry);
    void Finish(Entry& entry, bool success);

    std::shared_ptr<Core::Events::EventDispatcher> _dispatcher;
    std::vector<std::shared_ptr<Entry>> _setupables;
    bool _initialized = false;
    std::shared_ptr<Core::Interface::Diagnostics::IScope> _scope;
    Engine::Tasks::CancellationTokenSource _cancellation;
};

}  // namespace Core::Setup
