#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "Core/Admin/CheatData.h"
#include "Core/Admin/CheatItem.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Panel/CheatPanelModel.h"
#include "Core/UI/Windows/Window.h"
#include "Engine/Runtime/Signal.h"

namespace Engine::Scene {
class RectTransform;
}
namespace Engine::UI {
class ScrollRect;
}
namespace Core::UI {
class UIModuleInjector;
}

namespace Core::Admin::Panel {

// The cheat panel's view: a scroll view of the model's lists (a header band, then a row per
// control laid out by its Template) and the debug console's last lines. A control that
// reports a change (a new value, label, title or content) marks the rows stale; they are
// drawn again on the next frame, never inside the control's callback, so a control may
// change or empty its own list while it runs. While shown, the panel owns the change
// callbacks of the controls it shows and clears them when it goes.
class CheatPanel final : public Core::UI::Window<CheatPanelModel> {
public:
    void SetParts(const std::shared_ptr<Engine::UI::ScrollRect>& scroll,
                  const std::shared_ptr<Engine::Scene::RectTransform>& content) {
        _scroll = scroll;
        _content = content;
    }
    // The injector and the "root" above the lists that the admin modules go into.
    void SetModuleParts(const std::shared_ptr<Core::UI::UIModuleInjector>& injector,
                        const std::shared_ptr<Engine::Scene::RectTransform>& modules) {
        _injector = injector;
        _modules = modules;
    }
    std::shared_ptr<Engine::UI::ScrollRect> Scroll() const { return _scroll.lock(); }
    std::shared_ptr<Engine::Scene::RectTransform> Modules() const { return _modules.lock(); }

    static constexpr const char* ModulesRoot = "root";
    static constexpr float ModuleHeight = 120.f;
    std::shared_ptr<Engine::Scene::RectTransform> Content() const { return _content.lock(); }

    // Runs a control with the tester's input: Hide closes the panel, Quit also asks the loop
    // to end; a failure of the control is logged. Then the rows are drawn again. The caller
    // holds `item` for the call.
    void Act(const std::shared_ptr<CheatItem>& item, const CheatData& data);
    void Invalidate() { _stale = true; }
    bool Stale() const { return _stale; }

protected:
    Engine::Tasks::Task<> OnInitialize() override;
    Engine::Tasks::Task<> HideCompletion(Engine::Tasks::CancellationToken token) override;
    void Update() override;
    void OnDestroyed() override;

private:
    void Build();
    // Every opening shows the opening's modules afresh.
    void InjectModules();
    void Hook(const std::shared_ptr<CheatItem>& item);
    void Unhook();

    std::weak_ptr<Engine::UI::ScrollRect> _scroll;
    std::weak_ptr<Engine::Scene::RectTransform> _content;
    std::weak_ptr<Core::UI::UIModuleInjector> _injector;
    std::weak_ptr<Engine::Scene::RectTransform> _modules;
    bool _stale = false;
    std::uint64_t _revision = 0;
    std::vector<std::weak_ptr<CheatItem>> _hooked;
    std::vector<std::pair<std::weak_ptr<Group>, Engine::Runtime::Signal<>::Handle>> _groups;
};

}  // namespace Core::Admin::Panel
