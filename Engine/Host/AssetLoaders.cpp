/*
 * Turns the raw bytes of a catalog entry into the object for its kind, through one loader
 * registered per kind name. Each loader returns a shared_ptr<void>, so whoever takes the asset
 * must cast it back to exactly the type that its kind produces. Bytes that cannot be decoded end
 * in an exception, not in a null pointer.
 */
#include "Engine/Host/AssetLoaders.h"

#include <stdexcept>
#include <string>

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Render/FontAsset.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/Texture.h"

namespace Engine::Host {

namespace {

// Shared by the texture and sprite loaders. It never returns null, so Sprite::Create always gets a
// texture.
std::shared_ptr<Engine::Render::Texture> DecodeTexture(const std::vector<std::uint8_t>& bytes,
                                                       const Engine::Assets::ResourceLocation& location) {
    std::string error;
    auto texture = Engine::Render::Texture::FromMemory(bytes.data(), bytes.size(), &error);
    if (!texture) throw std::runtime_error("Unable to decode " + location.key + ": " + error);
    return texture;
}

}  // namespace

void RegisterDefaultLoaders(Engine::Assets::AssetSystem& assets) {
    assets.RegisterLoader("texture", [](const auto& bytes, const auto& location) -> std::shared_ptr<void> {
        return DecodeTexture(bytes, location);
    });
    assets.RegisterLoader("sprite", [](const auto& bytes, const auto& location) -> std::shared_ptr<void> {
        // Each sprite load decodes a texture of its own here; nothing is shared with a "texture"
        // load of the same bytes.
        return Engine::Render::Sprite::Create(DecodeTexture(bytes, location), 100.f, location.address);
    });
    assets.RegisterLoader("audio", [](const auto& bytes, const auto& location) -> std::shared_ptr<void> {
        auto clip = Engine::Audio::AudioClip::LoadWavFromMemory(location.address, bytes);
        if (!clip) throw std::runtime_error("Unable to decode " + location.key);
        return clip;
    });
    // A font asset's file names the system face it stands for ("DejaVuSans.ttf"); the face
    // itself is installed with the system, not shipped in the content.
    assets.RegisterLoader("font", [](const auto& bytes, const auto& location) -> std::shared_ptr<void> {
        std::string name(bytes.begin(), bytes.end());
        auto first = name.find_first_not_of(" \t\r\n");
        auto last = name.find_last_not_of(" \t\r\n");
        // "DejaVuSans.ttf\n" has first 0 and last 13, so 14 characters are kept and the line end
        // is dropped. For blank contents first is npos, and substr would throw.
        name = first == std::string::npos ? std::string() : name.substr(first, last - first + 1);
        std::string path = Engine::Render::FontAsset::ResolveSystemFace(name);
        if (path.empty())
            throw std::runtime_error("Font face not installed for " + location.key + ": " + name);
        return Engine::Render::FontAsset::ForFile(path);
    });
    // The text kinds differ in name only: the bytes are copied unchanged into a string, with no
    // parsing or check of the encoding.
    for (const char* kind : {"text", "config", "level", "stylesheet"}) {
        assets.RegisterLoader(kind, [](const auto& bytes, const auto&) -> std::shared_ptr<void> {
            return std::make_shared<std::string>(bytes.begin(), bytes.end());
        });
    }
}

}  // namespace Engine::Host
