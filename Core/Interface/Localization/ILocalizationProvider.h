#pragma once

#include <optional>
#include <string>

#include "Core/Interface/Localization/Locale.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Localization {

// One source of a localization table ("key = value" lines), by locale.
class ILocalizationProvider {
public:
    virtual ~ILocalizationProvider() = default;
    virtual const std::string& ID() const = 0;
    // The table's text for the locale; nothing when there is none. A failed load fails the task.
    virtual Engine::Tasks::Task<std::optional<std::string>> Load(Locale locale) = 0;
};

}  // namespace Core::Interface::Localization
