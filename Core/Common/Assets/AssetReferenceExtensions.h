#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Core/Common/AssetReferences/AssetReferenceBase.h"
#include "Engine/Assets/AssetHandle.h"
#include "Engine/Tasks/Task.h"

namespace Engine::UI {
class Image;
}
namespace Engine::Render {
class SpriteRenderer;
}

namespace Core::Common {

// Validity and existence tests of references, sprite loading into images and sprite
// renderers, and safe release of a load handle. Main thread only.
class AssetReferenceExtensions {
public:
    AssetReferenceExtensions() = delete;

    // The asset kind sprites are loaded as.
    static constexpr std::string_view SpriteType = "sprite";

    // False for a missing reference; true when the runtime key passes the catalog's test,
    // otherwise exactly when it is a text that is not empty or blank.
    static bool IsReferenceValid(const AssetReferenceBase* reference);
    static bool IsReferenceValid(const AssetReferenceBase& reference) { return IsReferenceValid(&reference); }

    // Valid, and some registered locator (asked in order) locates the runtime key as the
    // asset kind `type` ("" any kind).
    static bool IsReferenceExist(const AssetReferenceBase& reference, const std::string& type = {});

    // Loads the sprite the reference addresses and shows it: one sprite load stays alive
    // per object (kept by its HandlerContainer), so a new load releases the previous one
    // and destroying the object releases the last. A failed load fails the task and leaves
    // the old sprite; a target destroyed meanwhile gets nothing and the load is released.
    static Engine::Tasks::Task<> LoadAsset(std::shared_ptr<Engine::UI::Image> image,
                                           const AssetReferenceBase& reference);
    static Engine::Tasks::Task<> LoadAsset(std::shared_ptr<Engine::Render::SpriteRenderer> renderer,
                                           const AssetReferenceBase& reference);

    // Releases a valid handle that holds a result; otherwise does nothing.
    static void ReleaseSafe(Engine::Assets::AssetHandle& handle);
};

}  // namespace Core::Common
