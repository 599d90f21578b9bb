/*
 * Looks up what the client supports by content type: the entries the settings were built with come
 * first, then those added at run time, and an unknown type gets a fallback answer. A version an
 * entry lacks is read from the running build at the moment of the call and not stored.
 */
#include "Game/ExportedContent/ContentSettings.h"

#include "Core/Common/Device/BuildConstants.h"

namespace Game::ExportedContent {

namespace {
std::string AppVersion() {
    return Core::Common::BuildConstants::ApplicationVersion();
}
}  // namespace

std::string ContentConfiguration::MinClientVersion() const {
    return _minClientVersion.value_or(AppVersion());
}
std::string ContentConfiguration::MaxClientVersion() const {
    return _maxClientVersion.value_or(AppVersion());
}

// Starts a new generation, so both ends of the version range move to the running app.
// UpdateGeneration keeps the generation and the lower end.
void ContentConfiguration::UpgradeGeneration() {
    ++_generation;
    _minClientVersion = AppVersion();
    _maxClientVersion = AppVersion();
}

void ContentConfiguration::UpdateGeneration() {
    _maxClientVersion = AppVersion();
}

// The pointer leads into one of the two vectors, so an Add that grows _runtime can leave it
// dangling.
const ContentConfiguration* ContentSettings::Get(std::string_view type) const {
    for (const auto& entry : _configurations)
        if (entry.Type() == type) return &entry;
    for (const auto& entry : _runtime)
        if (entry.Type() == type) return &entry;
    return nullptr;
}

void ContentSettings::Add(ContentConfiguration configuration) {
    if (!Get(configuration.Type())) _runtime.push_back(std::move(configuration));
}

std::int32_t ContentSettings::GetGeneration(std::string_view type) const {
    const auto* entry = Get(type);
    return entry ? entry->Generation() : -1;
}

std::string ContentSettings::GetSupertype(std::string_view type) const {
    const auto* entry = Get(type);
    return entry && !entry->Supertype().empty() ? entry->Supertype() : std::string(type);
}

std::string ContentSettings::GetMinClientVersion(std::string_view type) const {
    const auto* entry = Get(type);
    return entry ? entry->MinClientVersion() : AppVersion();
}

std::string ContentSettings::GetMaxClientVersion(std::string_view type) const {
    const auto* entry = Get(type);
    return entry ? entry->MaxClientVersion() : AppVersion();
}

}  // namespace Game::ExportedContent
