#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnimationSettings.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/IGraphViewContext.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/LayoutDeclarations.h"

namespace Game::CoreKernel::AnimationsGraph {

// An operation the receiver does not support.
class NotSupportedException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A value that must be there is missing.
class NullReferenceException : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Turns an animation into node settings by its field declarations, and fills its view fields
// with the views of their models when its node may start. The declarations of every animation
// type come from the modules given to InitializeAnimationCache. Main thread only.
class GraphAnimationInjector {
public:
    enum class SetupResult { Failed = 0, Success = 1, Skipped = 2 };

    struct RefSettings {
        const GraphAnimField* Field = nullptr;
        LayoutRefFlags Flags = LayoutRefFlags::Default;
        float Delay = 0.f;
    };
    struct ViewSettings {
        const GraphAnimField* ModelField = nullptr;
        const GraphAnimField* ViewField = nullptr;
        LayoutInjectViewFlags Flags = LayoutInjectViewFlags::Default;
    };
    struct AnimationSettings {
        std::string TypeName;
        std::vector<GraphAnimField> Fields;
        std::vector<RefSettings> Refs;
        std::vector<ViewSettings> Views;
    };

    // The kit's own animation types; cached before any module of the caller.
    static AnimationModule& KitModule();

    // Builds the declaration cache from the kit's types and then the module's (a type cached
    // again replaces its earlier entry). A type whose view declaration fails a check is left out,
    // its error logged.
    static void InitializeAnimationCache(const AnimationModule& module);
    static bool IsCached(std::type_index type);

    // Throws ArgumentNullException naming "anim", NotSupportedException for an uncached type and
    // std::logic_error "{type}.{field} must be not null!" for a null reference without AllowNull.
    static std::shared_ptr<GraphAnimationSettings> CreateSettings(const std::shared_ptr<GraphAnim>& anim,
                                                                  const std::string& nodeName,
                                                                  std::vector<GraphObject> setSyncObjects,
                                                                  std::vector<GraphObject> waitSyncObjects);

    // Gives the animation the view context and its views, then reports through the callback
    // (at once, or when the views it had to create have arrived). Throws ArgumentNullException
    // naming "callback", NotSupportedException for an uncached type, and NullReferenceException
    // for a missing model or view that no flag allows.
    static void Setup(const std::shared_ptr<GraphAnim>& anim,
                      const std::shared_ptr<IGraphViewContext>& viewContext,
                      std::function<void(SetupResult)> callback);

private:
    static const AnimationSettings& Find(const GraphAnim& anim);
};

}  // namespace Game::CoreKernel::AnimationsGraph
