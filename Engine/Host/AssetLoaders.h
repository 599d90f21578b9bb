#pragma once

namespace Engine::Assets {
class AssetSystem;
}

namespace Engine::Host {

// Registers the engine's asset kinds with the catalog: "sprite" (PNG -> Render::Sprite),
// "texture" (PNG -> Render::Texture), "audio" (WAV -> Audio::AudioClip), "font" (a text
// naming an installed system face file -> Render::FontAsset; a face that is not installed
// fails the load) and the text kinds "text", "config", "level" and "stylesheet" (-> std::string).
void RegisterDefaultLoaders(Engine::Assets::AssetSystem& assets);

}  // namespace Engine::Host
