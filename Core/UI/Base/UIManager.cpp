/*
 * Spawns views through a weakly held scene pool and looks up single-instance views by their exact
 * runtime class. CreateUI answers with a live registered instance first and turns to the pool only
 * when there is none. It adds no entry itself, so a spawned single-instance view is found later
 * only once Register has been called with it. RemoveUI hands the view to the pool and does not
 * touch the entries either.
 */
#include "Core/UI/Base/UIManager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "Core/Events/TypeNames.h"
#include "Core/Interface/UI/ISingleInstance.h"
#include "Core/UI/Base/UIPool.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/OperationCanceledException.h"

namespace Core::UI {

using Core::Interface::UI::IUIComponent;
using Core::Interface::UI::UILayer;
using Engine::Tasks::Task;

namespace {

bool IsAliveView(const std::shared_ptr<IUIComponent>& view) {
    return Engine::Scene::IsAlive(std::dynamic_pointer_cast<Engine::Scene::Component>(view));
}

}  // namespace

std::shared_ptr<UIPool> UIManager::Pool() const {
    auto pool = _pool.lock();
    return Engine::Scene::IsAlive(pool) ? pool : nullptr;
}

std::shared_ptr<Engine::Scene::RectTransform> UIManager::GetCanvasTransform(UILayer layer) const {
    auto pool = Pool();
    if (!pool) return nullptr;
    return std::dynamic_pointer_cast<Engine::Scene::RectTransform>(pool->GetCanvas(layer));
}

void UIManager::Register(const std::shared_ptr<IUIComponent>& view) {
    // Views without the ISingleInstance marker are ignored, so several of one class may exist side
    // by side.
    if (!view || !dynamic_cast<Core::Interface::UI::ISingleInstance*>(view.get())) return;
    const std::type_index type(typeid(*view));
    // An existing entry is left as it is by try_emplace, so the checks below see the earlier
    // holder. Registering the same view twice changes nothing.
    auto [entry, added] = _singletons.try_emplace(type, view);
    if (added) return;
    auto held = entry->second.lock();
    if (held == view) return;
    if (!IsAliveView(held)) {
        // The instance it held was destroyed without unregistering.
        entry->second = view;
        return;
    }
    Engine::Log::Error(fmt::format("[UI Manager] singleton instance of {} already exists!",
                                   Core::Events::TypeName(typeid(*view))));
}

void UIManager::Unregister(const std::shared_ptr<IUIComponent>& view) {
    if (!view) return;
    auto entry = _singletons.find(std::type_index(typeid(*view)));
    if (entry == _singletons.end()) return;
    auto held = entry->second.lock();
    if (held == view || !IsAliveView(held)) _singletons.erase(entry);
}

std::shared_ptr<IUIComponent> UIManager::Registered(const std::type_info& type) const {
    auto entry = _singletons.find(std::type_index(type));
    if (entry == _singletons.end()) return nullptr;
    auto view = entry->second.lock();
    return IsAliveView(view) ? view : nullptr;
}

Task<std::shared_ptr<IUIComponent>> UIManager::CreateUI(ViewType type, std::string address, UILayer layer,
                                                        Engine::Tasks::CancellationToken token) {
    // A registered instance is returned whatever address, layer or token was passed, even when the
    // token is already cancelled.
    if (auto single = Registered(type.type)) co_return single;
    try {
        auto pool = Pool();
        if (!pool)
            throw std::logic_error(fmt::format("[UI Manager] No UI pool to spawn <{}> {}",
                                               Core::Events::TypeName(type.type), address));
        auto view = co_await pool->Spawn(type, address, layer, token);
        auto component = std::dynamic_pointer_cast<Engine::Scene::Component>(view);
        if (Engine::Scene::IsAlive(component)) component->GetGameObject()->SetAsLastSibling();
        co_return view;
    } catch (const Engine::Tasks::OperationCanceledException&) {
    } catch (const std::exception& error) {
        Engine::Log::Exception("[UI Manager] CreateUI", error);
    }
    // Both handlers fall through to here. Callers must test for null: UIController, for one, then
    // destroys the model so that its phases end.
    co_return nullptr;
}

void UIManager::RemoveUI(const std::shared_ptr<IUIComponent>& view) {
    if (auto pool = Pool()) pool->Despawn(view);
}

// The registrations stay. An entry whose view has died reads as absent in Registered and is
// overwritten by the next Register of that class.
void UIManager::Clear() {
    _pool.reset();
}

}  // namespace Core::UI
