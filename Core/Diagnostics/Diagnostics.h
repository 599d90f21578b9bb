#pragma once

#include <memory>
#include <string>

#include "Core/Diagnostics/CrashReportMetadata.h"
#include "Core/Interface/Diagnostics/IDiagnostics.h"
#include "Engine/Container/IInitializable.h"

namespace Engine::Sdk {
class CrashReporter;
}

namespace Core::Diagnostics {

// Tracing and crash-report facts over the crash-report SDK. Tags go to the engine's
// crash-report metadata first, then onto the SDK's scope. When the application container
// starts it, it tags "Game.VendorID" and "Game.BuildType". Main thread only.
class Diagnostics final : public Core::Interface::Diagnostics::IDiagnostics,
                          public Engine::Container::IInitializable {
public:
    Diagnostics(std::shared_ptr<Engine::Sdk::CrashReporter> reporter,
                std::shared_ptr<CrashReportMetadata> metadata);

    // The process's instance, made on first use over its own reporter and metadata.
    static const std::shared_ptr<Diagnostics>& Instance();
    // Registers Instance() as DiagnosticsAPI's service. The app calls it first thing at
    // start, before any scene or container exists.
    static void InitializeApi();

    // Start-up tags.
    void Initialize() override;

    std::shared_ptr<Core::Interface::Diagnostics::IScope> StartScope(std::string name, std::string operation,
                                                                     std::string description) override;
    void SetTag(std::string tag, std::string value) override;
    void SetTags(const Core::Interface::Diagnostics::TagList& tags) override;
    void AddBreadcrumb(std::string message, std::string category, std::string type,
                       const Core::Interface::Diagnostics::BreadcrumbData& data) override;

    const std::shared_ptr<Engine::Sdk::CrashReporter>& Reporter() const { return _reporter; }
    const std::shared_ptr<CrashReportMetadata>& Metadata() const { return _metadata; }

private:
    std::shared_ptr<Engine::Sdk::CrashReporter> _reporter;
    std::shared_ptr<CrashReportMetadata> _metadata;
};

}  // namespace Core::Diagnostics
