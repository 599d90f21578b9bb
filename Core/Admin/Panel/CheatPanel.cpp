/*
 * Draws the model's lists as rows and passes the tester's input on to their controls. The first
 * build follows the injection of the modules; after that, changes only set a stale flag or move
 * the model's revision on, and Update rebuilds the rows. A build unhooks the old controls, lays
 * the rows out from top to bottom and hooks the new controls as it goes. Hiding and destruction
 * unhook too, because controls can outlive the view.
 */
#include "Core/Admin/Panel/CheatPanel.h"

#include <exception>
#include <functional>
#include <utility>

#include "Core/Admin/Button.h"
#include "Core/Admin/Container.h"
#include "Core/Admin/Dropdown.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Panel/CheatRowBuilder.h"
#include "Core/Admin/Text.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/MainLoop.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Core::Admin::Panel {

namespace {

constexpr float Padding = 32.f;

}  // namespace

Engine::Tasks::Task<> CheatPanel::OnInitialize() {
    InjectModules();
    Build();
    return Engine::Tasks::CompletedTask();
}

void CheatPanel::InjectModules() {
    auto injector = _injector.lock();
    auto model = Model();
    if (!Engine::Scene::IsAlive(injector) || !model) return;
    // Clears what an earlier opening injected, so that a reused view does not show old modules
    // beside the new ones. The injections below are not awaited.
    injector->RejectAll();
    for (const auto& injection : model->AdminModules()) injector->Inject(injection).Forget();
}

void CheatPanel::Update() {
    auto model = Model();
    // Build records the revision it drew, so a difference means the info text was set since.
    // Several changes between two updates cost a single rebuild.
    if (model && model->Revision() != _revision) _stale = true;
    if (_stale) Build();
}

Engine::Tasks::Task<> CheatPanel::HideCompletion(Engine::Tasks::CancellationToken token) {
    // A hidden view waits in the pool: it no longer hears from the controls it showed.
    Unhook();
    return Window::HideCompletion(std::move(token));
}

void CheatPanel::OnDestroyed() {
    Unhook();
}

void CheatPanel::Act(const std::shared_ptr<CheatItem>& item, const CheatData& data) {
    // The control's callback may close the panel, destroy its rows or drop the control from
    // its list: the panel stays in memory through this holder (the caller holds the control),
    // and the view is looked at again.
    auto self = SharedFromThis<CheatPanel>();
    // Stays None when Execute throws, so a failing control neither hides the panel nor quits.
    CheatAction action = CheatAction::None;
    try {
        action = item->Execute(data);
    } catch (const std::exception& error) {
        Engine::Log::Exception("[CheatPanel] " + std::string(item->Template()), error);
    }
    if (!Engine::Scene::IsAlive(self)) return;
    // Runs after a failure too, as the handler may have changed something before it threw.
    // Checkbox and Input have no callback for a new value, so this redraw is what brings their
    // handler's answer to the screen.
    self->Invalidate();
    // Quit does not return here: it goes on to the hide below, like Hide.
    if (action == CheatAction::Quit) Engine::Runtime::MainLoop::Instance().RequestQuit();
    // The control may have closed the panel itself: hide it only once.
    auto model = self->Model();
    if (action != CheatAction::None && model && !model->HideInitiation().IsCompleted() && !self->IsHiding())
        self->Hide().Forget();
}

void CheatPanel::Build() {
    // Cleared before the work, so a change reported while the rows are being built still leads to
    // another build.
    _stale = false;
    // Must come before the Hook calls below: without it a group would get a second listener and
    // _hooked would grow with each build.
    Unhook();
    auto content = _content.lock();
    auto model = Model();
    if (!Engine::Scene::IsAlive(content) || !model) return;
    _revision = model->Revision();
    auto contentObject = content->GetGameObject();
    // The modules' root stays: its modules are injected once per opening.
    auto modules = _modules.lock();
    auto modulesObject = Engine::Scene::IsAlive(modules) ? modules->GetGameObject() : nullptr;
    for (auto& child : contentObject->Children())
        if (child != modulesObject) Engine::Scene::Destroy(child);

    // Weak, so that a callback kept by a row does not hold the panel in memory.
    std::weak_ptr<CheatPanel> weak = SharedFromThis<CheatPanel>();
    CheatRowBuilder rows(contentObject,
                         [weak](const std::shared_ptr<CheatItem>& item, const CheatData& data) {
                             if (auto panel = weak.lock(); Engine::Scene::IsAlive(panel))
                                 panel->Act(item, data);
                         });
    const float width = content->Width() - 2.f * Padding;
    // y is the distance from the content's top and grows downwards; it is negated where it becomes
    // an anchored position.
    float y = Padding;
    if (modulesObject) {
        const auto count = static_cast<float>(model->AdminModules().size());
        // Reserves the height from the number of modules: two take 2 * 120 plus one Gap. Zero is
        // handled apart, since the formula would give minus one Gap.
        const float height = count > 0.f ? count * ModuleHeight + (count - 1.f) * CheatRowBuilder::Gap : 0.f;
        modules->SetAnchoredPosition({Padding, -y});
        modules->SetSizeDelta({width, height});
        if (height > 0.f) y += height + CheatRowBuilder::Gap;
    }
    if (!model->Info().empty()) y += rows.Info(model->Info(), Padding, y, width) + CheatRowBuilder::Gap;
    for (const auto& list : model->Lists()) {
        y += rows.Header(list, Padding, y, width) + CheatRowBuilder::Gap;
        for (const auto& item : list.Cheats()) {
            const float height = rows.Item(item, Padding, y, width);
            // A control with no height adds no gap either, so it leaves no hole. It is hooked all
            // the same, so a later change can bring it into view.
            if (height > 0.f) y += height + CheatRowBuilder::Gap;
            Hook(item);
        }
        y += CheatRowBuilder::Gap;
    }
    y += rows.Console(model->Console(), Padding, y, width) + Padding;
    auto size = content->SizeDelta();
    // y now covers everything laid out plus the bottom padding; only the content's height changes.
    content->SetSizeDelta({size.x, y});
}

// Walks nested containers and groups, so a change deep in the tree also marks the panel stale. The
// callbacks are single function slots, and assigning one replaces what it held. Null entries are
// skipped.
void CheatPanel::Hook(const std::shared_ptr<CheatItem>& item) {
    if (!item) return;
    std::weak_ptr<CheatPanel> weak = SharedFromThis<CheatPanel>();
    auto stale = [weak] {
        if (auto panel = weak.lock(); Engine::Scene::IsAlive(panel)) panel->Invalidate();
    };
    _hooked.push_back(item);
    item->OnTitleChange = stale;
    if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item)) button->OnLabelChange = stale;
    if (auto text = std::dynamic_pointer_cast<Core::Admin::Text>(item)) text->OnValueChange = stale;
    if (auto stepper = std::dynamic_pointer_cast<Increment<int>>(item)) stepper->OnValueChange = stale;
    if (auto stepper = std::dynamic_pointer_cast<Increment<float>>(item)) stepper->OnValueChange = stale;
    if (auto dropdown = std::dynamic_pointer_cast<Dropdown>(item)) dropdown->Updated = stale;
    if (auto container = std::dynamic_pointer_cast<Core::Admin::Container>(item)) {
        container->Updated = stale;
        for (const auto& child : container->Cheats()) Hook(child);
    }
    if (auto group = std::dynamic_pointer_cast<Group>(item)) {
        // A signal can have several listeners, so the handle is kept to remove just this one
        // later.
        _groups.emplace_back(group, group->OnUpdated.Add(stale));
        for (const auto& child : group->Cheats()) Hook(child);
    }
}

// Goes through the recorded controls, not the current tree, so a child that its container has
// since dropped loses its callback too. Controls that no longer exist are passed over.
void CheatPanel::Unhook() {
    for (auto& weak : _hooked) {
        auto item = weak.lock();
        if (!item) continue;
        item->OnTitleChange = nullptr;
        if (auto button = std::dynamic_pointer_cast<Core::Admin::Button>(item))
            button->OnLabelChange = nullptr;
        if (auto text = std::dynamic_pointer_cast<Core::Admin::Text>(item)) text->OnValueChange = nullptr;
        if (auto stepper = std::dynamic_pointer_cast<Increment<int>>(item)) stepper->OnValueChange = nullptr;
        if (auto stepper = std::dynamic_pointer_cast<Increment<float>>(item))
            stepper->OnValueChange = nullptr;
        if (auto dropdown = std::dynamic_pointer_cast<Dropdown>(item)) dropdown->Updated = nullptr;
        if (auto container = std::dynamic_pointer_cast<Core::Admin::Container>(item))
            container->Updated = nullptr;
    }
    // Emptying both records makes a repeated call harmless, as when destruction follows a hide.
    _hooked.clear();
    for (auto& [weak, handle] : _groups)
        if (auto group = weak.lock()) group->OnUpdated.Remove(handle);
    _groups.clear();
}

}  // namespace Core::Admin::Panel
