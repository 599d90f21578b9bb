#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine::Render {

class Font;

// A font asset: one face file and its fallback font table. Text layout draws a character
// that the face lacks with the first fallback that has it. One asset per face file, kept
// for the whole run (loaded fonts are never released). Main thread only.
class FontAsset {
public:
    // The asset of a face file; the same object for the same path.
    static std::shared_ptr<FontAsset> ForFile(const std::string& path);
    // The asset of a face file when one was made, else null (makes nothing).
    static std::shared_ptr<FontAsset> Find(const std::string& path);
    // The installed face file of this name ("DejaVuSans.ttf"), searched under the system's
    // font folders; an absolute path that exists is taken as it is. Empty when missing.
    static std::string ResolveSystemFace(const std::string& name);

    const std::string& Path() const { return _path; }
    // The face at a pixel size; null when it cannot be opened.
    std::shared_ptr<Font> Face(int pixelSize) const;

    std::vector<std::shared_ptr<FontAsset>>& FallbackFontTable() { return _fallbacks; }
    const std::vector<std::shared_ptr<FontAsset>>& FallbackFontTable() const { return _fallbacks; }

private:
    explicit FontAsset(std::string path) : _path(std::move(path)) {}

    std::string _path;
    std::vector<std::shared_ptr<FontAsset>> _fallbacks;
};

}  // namespace Engine::Render
