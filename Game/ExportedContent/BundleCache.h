#pragma once

#include <string>
#include <string_view>

#include "Core/Cache/IBundleCache.h"

namespace Game::ExportedContent {

// Downloaded bundles in the data folder, one folder per bundle name and hash:
// "Bundles/{name}/{hash}/...". Folders stand in for the phone engine's bundle archives.
class BundleCache final : public Core::Cache::IBundleCache {
public:
    static constexpr const char* Root = "Bundles";

    // The data-folder path of that version; empty for a name or hash that is no plain path.
    static std::string Folder(std::string_view name, std::string_view hash);
    static bool IsCached(std::string_view name, std::string_view hash);
    // Written after the last file of a download.
    static bool MarkComplete(std::string_view name, std::string_view hash);

    void MarkAsUsed(std::string_view name, std::string_view hash) override;
    bool ClearAllCachedVersions(std::string_view name) override;
};

}  // namespace Game::ExportedContent
