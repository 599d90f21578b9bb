#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Core/UI/Layout/AnchorPosition.h"
#include "Engine/Device/Display.h"
#include "Engine/Scene/Component.h"

namespace Core::UI {

// Devices whose safe areas a developer can try on the desktop.
enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

// Keeps its full-screen panel inside the drawable part of the screen: the device's safe
// area minus the bands the game covers itself (an ad banner), registered by id at an edge.
// Panels follow a change on their next frame. Main thread only.
class SafeArea final : public Engine::Scene::Component {
public:
    // The first registration of an id wins; a later one with the same id is ignored.
    static void RegisterUnsafeArea(const std::string& id, AnchorPosition edge, int size);
    static void UnregisterUnsafeArea(const std::string& id);
    static void ClearUnsafeAreas();

    static SimDevice Sim() { return _sim; }
    static void SetSim(SimDevice device) { _sim = device; }

    // The safe rectangle in screen pixels (origin bottom-left) for the current screen.
    static Engine::Device::ScreenRect ComputeSafeArea();

    bool ConformX() const { return _conformX; }
    void SetConformX(bool on) { _conformX = on; }
    bool ConformY() const { return _conformY; }
    void SetConformY(bool on) { _conformY = on; }
    Engine::Device::ScreenRect LastSafeArea() const { return _safeArea; }

    // Applies the current safe rectangle when it differs from the last one applied.
    void Refresh();

protected:
    void Awake() override;
    void Update() override;
    // A view is placed after it wakes (the UI layers put it at their centre), which moves the
    // panel off the anchors it took; it takes them again before its first frame.
    void Start() override;

private:
    void ApplySafeArea(Engine::Device::ScreenRect rect);

    static std::vector<std::pair<std::string, std::pair<AnchorPosition, int>>>& Unsafe();
    static inline SimDevice _sim = SimDevice::None;

    // The panel is this object's own rect: looked up, not held, since holding it would own itself.
    bool _hasPanel = false;
    bool _conformX = true;
    bool _conformY = true;
    Engine::Device::ScreenRect _safeArea{};
};

}  // namespace Core::UI
