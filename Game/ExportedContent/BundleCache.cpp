/*
 * Maps a bundle's name and hash to a folder and decides from a marker file whether that folder
 * holds a finished download. Folder does the path checks for a single version and answers an empty
 * string on refusal, which IsCached and MarkComplete turn into false before touching storage.
 */
#include "Game/ExportedContent/BundleCache.h"

#include <fmt/format.h>

#include "Core/Persistence/Persistence.h"
#include "Game/ExportedContent/ContentCatalog.h"

namespace Game::ExportedContent {

namespace {
// A finished download leaves this marker last, so a folder cut off midway is no cache hit.
constexpr const char* CompleteMarker = ".complete";
}  // namespace

std::string BundleCache::Folder(std::string_view name, std::string_view hash) {
    // An empty hash still needs a folder level of its own: name "ui/main" without a hash gives
    // "Bundles/ui/main/0". The name may contain slashes, the version may not.
    const std::string version = hash.empty() ? std::string("0") : std::string(hash);
    if (!ContentCatalog::IsInsidePath(name) || !ContentCatalog::IsInsidePath(version) ||
        version.find('/') != std::string::npos)
        return {};
    return fmt::format("{}/{}/{}", Root, name, version);
}

bool BundleCache::IsCached(std::string_view name, std::string_view hash) {
    const auto folder = Folder(name, hash);
    return !folder.empty() && Core::Persistence::Persistence::Exists(folder + "/" + CompleteMarker);
}

bool BundleCache::MarkComplete(std::string_view name, std::string_view hash) {
    const auto folder = Folder(name, hash);
    return !folder.empty() && Core::Persistence::Persistence::Save(folder + "/" + CompleteMarker, "");
}

void BundleCache::MarkAsUsed(std::string_view, std::string_view) {}

bool BundleCache::ClearAllCachedVersions(std::string_view name) {
    if (!ContentCatalog::IsInsidePath(name)) return false;
    const auto folder = fmt::format("{}/{}", Root, name);
    Core::Persistence::Persistence::Delete(folder, true);
    // Success is judged by the folder's absence, so clearing a bundle that was never stored also
    // returns true.
    return !Core::Persistence::Persistence::Exists(folder);
}

}  // namespace Game::ExportedContent
