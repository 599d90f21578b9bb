/*
 * Keeps one shared asset per font path in a process-wide map, and turns font file names into
 * paths. ForFile makes the entry on first use, while Find only looks it up. Face goes through
 * Font::Open with the asset's path at the size asked for.
 */
#include "Engine/Render/FontAsset.h"

#include <filesystem>
#include <map>
#include <system_error>

#include "Engine/Render/Font.h"

namespace Engine::Render {

namespace {

std::map<std::string, std::shared_ptr<FontAsset>>& Assets() {
    static std::map<std::string, std::shared_ptr<FontAsset>> assets;
    return assets;
}

}  // namespace

std::shared_ptr<FontAsset> FontAsset::ForFile(const std::string& path) {
    auto& assets = Assets();
    // Indexing inserts a null slot for a new path, which the next line fills. The key is the exact
    // string, so two spellings of one file give two assets.
    auto& slot = assets[path];
    if (!slot) slot.reset(new FontAsset(path));
    return slot;
}

std::shared_ptr<FontAsset> FontAsset::Find(const std::string& path) {
    auto& assets = Assets();
    auto found = assets.find(path);
    return found == assets.end() ? nullptr : found->second;
}

std::string FontAsset::ResolveSystemFace(const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (name.empty()) return {};
    fs::path given(name);
    if (given.is_absolute()) return fs::is_regular_file(given, error) ? name : std::string();
    // A relative name with a folder in it is refused; only bare file names are searched for.
    if (given.has_parent_path()) return {};
    // The main faces' folder first, so that they resolve to the path the text layout uses.
    fs::path dejavu = fs::path(Font::SystemFontPath(FontStyle::Regular)).parent_path();
    if (fs::is_regular_file(dejavu / given, error)) return (dejavu / given).string();
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        if (!fs::is_directory(root, error)) continue;
        for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, error),
             end;
             !error && it != end; it.increment(error)) {
            if (it->path().filename() == given && it->is_regular_file(error)) return it->path().string();
        }
        // An error ends the walk of this root only; the next root starts with a clear code.
        error.clear();
    }
    return {};
}

std::shared_ptr<Font> FontAsset::Face(int pixelSize) const {
    return Font::Open(_path, pixelSize);
}

}  // namespace Engine::Render
