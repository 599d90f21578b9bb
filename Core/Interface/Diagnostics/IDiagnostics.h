#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Interface/Diagnostics/IScope.h"

namespace Core::Interface::Diagnostics {

// Tag pairs in the order they are to be applied.
using TagList = std::vector<std::pair<std::string, std::string>>;
using BreadcrumbData = std::map<std::string, std::string>;

// Tracing and crash-report facts. Tag names begin with "Game.".
class IDiagnostics {
public:
    virtual ~IDiagnostics() = default;

    virtual std::shared_ptr<IScope> StartScope(std::string name, std::string operation,
                                               std::string description) = 0;
    virtual void SetTag(std::string tag, std::string value) = 0;
    virtual void SetTags(const TagList& tags) = 0;
    virtual void AddBreadcrumb(std::string message, std::string category, std::string type,
                               const BreadcrumbData& data) = 0;
};

}  // namespace Core::Interface::Diagnostics
