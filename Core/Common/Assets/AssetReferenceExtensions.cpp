/*
 * Loads sprites addressed by asset references into images and sprite renderers, and tests whether
 * such references are usable. Both LoadAsset overloads run the same coroutine, which awaits the
 * load, checks that the target still lives, and hands the load handle to the HandlerContainer on
 * the target's object. On each path the handle ends up either with that container or released.
 */
#include "Core/Common/Assets/AssetReferenceExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/Common/Assets/AssetSystemToolkit.h"
#include "Core/Common/Assets/HandlerContainer.h"
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Text/TextUtil.h"
#include "Engine/UI/Image.h"

namespace Core::Common {

using Engine::Assets::AssetHandle;
using Engine::Assets::AssetSystem;

namespace {

using Engine::Text::IsBlank;

// Both arguments are taken by value because the coroutine outlives its caller: the frame must own
// the key and keep the target's memory valid across the await.
template <class Target>
Engine::Tasks::Task<> LoadInto(std::shared_ptr<Target> target, std::string key) {
    auto pending = AssetSystemToolkit::Completion(
        AssetSystem::Instance().LoadAsync(key, std::string(AssetReferenceExtensions::SpriteType)));
    AssetHandle handle = co_await pending;
    if (handle.Status() != Engine::Assets::LoadStatus::Succeeded) {
        // Copied first, so the message does not depend on the handle after its release.
        std::string error = handle.Error();
        // A failed load left unreleased would stay cached, and every later load of the key
        // would join it and fail again.
        AssetSystem::Instance().Release(handle);
        throw std::runtime_error(error);
    }
    // The target may have been destroyed while the load was pending; holding its pointer does not
    // keep it alive in the scene.
    if (!Engine::Scene::IsAlive(target)) {
        AssetSystem::Instance().Release(handle);
        co_return;
    }
    auto holder = target->GetGameObject()->template GetOrAddComponent<HandlerContainer>();
    // Without a live container nothing would release this load later, so it ends here and the
    // sprite is not set.
    if (!Engine::Scene::IsAlive(holder)) {
        AssetSystem::Instance().Release(handle);
        co_return;
    }
    // Taken out before the handle is moved away. Initialize then releases the previous load, and
    // the new sprite replaces the old one with no suspension in between.
    auto sprite = handle.Result<Engine::Render::Sprite>();
    holder->Initialize(std::move(handle));
    target->SetSprite(std::move(sprite));
}

}  // namespace

bool AssetReferenceExtensions::IsReferenceValid(const AssetReferenceBase* reference) {
    if (reference == nullptr) return false;
    if (reference->RuntimeKeyIsValid()) return true;
    const std::string key = reference->RuntimeKey();
    return !key.empty() && !IsBlank(key);
}

// Validity is tested first, so a blank key never reaches the lookup.
bool AssetReferenceExtensions::IsReferenceExist(const AssetReferenceBase& reference,
                                                const std::string& type) {
    return IsReferenceValid(reference) && AssetSystem::Instance().Exists(reference.RuntimeKey(), type);
}

Engine::Tasks::Task<> AssetReferenceExtensions::LoadAsset(std::shared_ptr<Engine::UI::Image> image,
                                                          const AssetReferenceBase& reference) {
    return LoadInto(std::move(image), reference.RuntimeKey());
}

Engine::Tasks::Task<> AssetReferenceExtensions::LoadAsset(
    std::shared_ptr<Engine::Render::SpriteRenderer> renderer, const AssetReferenceBase& reference) {
    return LoadInto(std::move(renderer), reference.RuntimeKey());
}

void AssetReferenceExtensions::ReleaseSafe(AssetHandle& handle) {
    AssetSystem::Instance().ReleaseSafe(handle);
}

}  // namespace Core::Common
