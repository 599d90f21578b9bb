/*
 * Passes tracing, tag and breadcrumb calls on to the crash-report SDK and mirrors the tags into
 * the metadata store. InitializeApi puts the process's instance behind the static API; Initialize
 * adds the start-up tags by way of SetTag. A scope from StartScope wraps an SDK transaction, which
 * the caller ends by disposing the scope.
 */
#include "Core/Diagnostics/Diagnostics.h"

#include <utility>

#include "Core/Common/Device/Constants.h"
#include "Core/Common/Device/Device.h"
#include "Core/Diagnostics/TransactionScope.h"
#include "Core/Interface/Diagnostics/DiagnosticsAPI.h"
#include "Engine/Sdk/CrashReporter.h"

namespace Core::Diagnostics {

using Core::Interface::Diagnostics::IScope;

Diagnostics::Diagnostics(std::shared_ptr<Engine::Sdk::CrashReporter> reporter,
                         std::shared_ptr<CrashReportMetadata> metadata)
    : _reporter(std::move(reporter)), _metadata(std::move(metadata)) {}

const std::shared_ptr<Diagnostics>& Diagnostics::Instance() {
    static const std::shared_ptr<Diagnostics> instance = std::make_shared<Diagnostics>(
        std::make_shared<Engine::Sdk::CrashReporter>(), std::make_shared<CrashReportMetadata>());
    return instance;
}

void Diagnostics::InitializeApi() {
    Core::Interface::Diagnostics::DiagnosticsAPI::SetDiagnostics(Instance());
}

void Diagnostics::Initialize() {
    SetTag("Game.VendorID", Core::Common::Device::VendorID());
    SetTag(Core::Common::Constants::BuildTypeTag, std::string(Core::Common::Constants::BuildType()));
}

std::shared_ptr<IScope> Diagnostics::StartScope(std::string name, std::string operation,
                                                std::string description) {
    return std::make_shared<TransactionScope>(
        _reporter->StartTransaction(std::move(name), std::move(operation), std::move(description)));
}

void Diagnostics::SetTag(std::string tag, std::string value) {
    // Copies both strings, because the reporter call below moves them; in the other order the
    // metadata would get moved-from text.
    _metadata->Set(tag, value);
    _reporter->SetTag(std::move(tag), std::move(value));
}

void Diagnostics::SetTags(const Core::Interface::Diagnostics::TagList& tags) {
    // Two passes, so that the metadata holds the whole list before the reporter gets its first
    // tag.
    for (auto& [tag, value] : tags) _metadata->Set(tag, value);
    for (auto& [tag, value] : tags) _reporter->SetTag(tag, value);
}

void Diagnostics::AddBreadcrumb(std::string message, std::string category, std::string type,
                                const Core::Interface::Diagnostics::BreadcrumbData& data) {
    Engine::Sdk::Breadcrumb breadcrumb;
    breadcrumb.message = std::move(message);
    breadcrumb.category = std::move(category);
    breadcrumb.type = std::move(type);
    breadcrumb.data = data;
    // Breadcrumbs all go out at Info, as the parameters give callers no level to choose.
    breadcrumb.level = Engine::Sdk::CrashLevel::Info;
    _reporter->AddBreadcrumb(std::move(breadcrumb));
}

}  // namespace Core::Diagnostics
