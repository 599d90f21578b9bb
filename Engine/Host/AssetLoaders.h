#pragma once

namespace Engine::Assets {
class AssetSystem;
}

namespace Engine::Host {

// Registers the engine's asset kinds with the catalog: "sprite" (PNG -> Render::Sprite),
// "texture" (PNG -> Render::Texture), "audio" (WAV -> Audio::AudioClip) and the text kinds
// "text", "config" and "level" (-> std::string).
void RegisterDefaultLoaders(Engine::Assets::AssetSystem& assets);

}  // namespace Engine::Host
