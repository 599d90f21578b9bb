#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Core/Interface/Diagnostics/IDiagnostics.h"

namespace Core::Interface::Diagnostics {

// Static facade over the registered IDiagnostics, usable before any container exists (the
// launcher traces through it). Without a registered service every call does nothing and
// StartScope yields none. Main thread only.
class DiagnosticsAPI {
public:
    DiagnosticsAPI() = delete;

    static std::shared_ptr<IDiagnostics> Diagnostics() { return Slot(); }
    // Set once at start by the diagnostics service; none unregisters (tests).
    static void SetDiagnostics(std::shared_ptr<IDiagnostics> diagnostics) { Slot() = std::move(diagnostics); }

    static std::shared_ptr<IScope> StartScope(std::string name, std::string operation,
                                              std::string description) {
        auto diagnostics = Slot();
        return diagnostics
                   ? diagnostics->StartScope(std::move(name), std::move(operation), std::move(description))
                   : nullptr;
    }
    static void SetTag(std::string tag, std::string value) {
        if (auto diagnostics = Slot()) diagnostics->SetTag(std::move(tag), std::move(value));
    }
    static void SetTags(const TagList& tags) {
        if (auto diagnostics = Slot()) diagnostics->SetTags(tags);
    }
    static void AddBreadcrumb(std::string message, std::string category, std::string type,
                              const BreadcrumbData& data = {}) {
        if (auto diagnostics = Slot())
            diagnostics->AddBreadcrumb(std::move(message), std::move(category), std::move(type), data);
    }

private:
    static std::shared_ptr<IDiagnostics>& Slot() {
        static std::shared_ptr<IDiagnostics> diagnostics;
        return diagnostics;
    }
};

}  // namespace Core::Interface::Diagnostics
