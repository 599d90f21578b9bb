#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Runtime/Signal.h"
#include "Engine/Scene/Math.h"

namespace Engine::Scene {

class GameObject;

// Builds the object tree of one view template and returns its root. Runs with new roots
// going nowhere ("free" objects), so no component lifecycle runs while it builds.
using TemplateBuilder = std::function<std::shared_ptr<GameObject>()>;
// Sees a freshly built tree before it joins its parent (the container layer injects it).
using TemplatePrepare = std::function<void(const std::shared_ptr<GameObject>& root)>;

// View templates by asset address. Main thread only.
class TemplateRegistry {
public:
    static TemplateRegistry& Instance();

    // Replaces an earlier builder of that address.
    void Register(std::string address, TemplateBuilder builder);
    bool Unregister(std::string_view address);
    bool Contains(std::string_view address) const;
    std::vector<std::string> Addresses() const;
    // Forgets every template and hook.
    void Clear();
    // Runs `registering` and answers each address it registered, first one first, with the
    // builder the address had before (empty when it had none), so the caller can put them back.
    struct Replaced {
        std::string address;
        TemplateBuilder previous;
    };
    std::vector<Replaced> Track(const std::function<void()>& registering);

    // Builds the template, marks its root with a TemplateMarker, runs the Instantiating
    // hooks and then `prepare` on the still inactive tree, and puts it under `parent`
    // keeping the local placement the builder gave it (without a parent: a root of the
    // scene being loaded, else of the active scene). Awake and OnEnable run when it lands
    // in a loaded scene. Throws std::invalid_argument for an unknown address and
    // std::runtime_error when the builder returns no object.
    std::shared_ptr<GameObject> Instantiate(std::string_view address,
                                            const std::shared_ptr<GameObject>& parent = nullptr,
                                            const TemplatePrepare& prepare = {});
    // The same, placing the root at this world position and rotation before it wakes.
    std::shared_ptr<GameObject> Instantiate(std::string_view address,
                                            const std::shared_ptr<GameObject>& parent, Vec3 position,
                                            Quaternion rotation, const TemplatePrepare& prepare = {});

    // Runs for every instantiated tree, before the per-call prepare.
    Engine::Runtime::Signal<const std::shared_ptr<GameObject>&> Instantiating;

private:
    TemplateRegistry() = default;
    std::shared_ptr<GameObject> Build(std::string_view address, const TemplatePrepare& prepare,
                                      const Vec3* position, const Quaternion* rotation,
                                      const std::shared_ptr<GameObject>& parent);

    std::map<std::string, TemplateBuilder, std::less<>> _builders;
    std::vector<Replaced>* _tracked = nullptr;
};

}  // namespace Engine::Scene
