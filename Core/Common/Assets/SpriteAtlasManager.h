#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Core/Common/Assets/SpriteAtlas.h"
#include "Engine/Runtime/Signal.h"

namespace Core::Common {

// The late-binding atlas request: drawing code that needs an atlas that is not loaded asks
// for it by name and is answered through the callback, possibly much later. Stands in for
// the engine's request until the render layer has one. Main thread only.
class SpriteAtlasManager {
public:
    using AtlasCallback = std::function<void(const std::shared_ptr<SpriteAtlas>&)>;

    SpriteAtlasManager() = delete;

    // Raised for every request; without a subscriber the request goes unanswered.
    static Engine::Runtime::Signal<const std::string&, const AtlasCallback&>& AtlasRequested() {
        static Engine::Runtime::Signal<const std::string&, const AtlasCallback&> signal;
        return signal;
    }

    static void RequestAtlas(const std::string& atlasName, const AtlasCallback& callback) {
        AtlasRequested().Invoke(atlasName, callback);
    }
};

}  // namespace Core::Common
