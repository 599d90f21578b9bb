/*
 * Keeps the registry and pushes states: a new widget is updated alone, while a controller coming
 * or going updates them all. Updates run inside these calls and may call back into the manager.
 */
#include "Core/UI/Hud/WidgetManager.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "Core/UI/Hud/IWidgetController.h"
#include "Core/UI/Hud/Widget.h"

namespace Core::UI {

namespace {

// True for an empty id too. The unsigned char matters, as isspace is undefined for negative
// values.
bool IsBlank(const std::string& id) {
    return std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

void WidgetManager::Register(const std::string& id, const std::shared_ptr<Widget>& widget) {
    if (!widget || IsBlank(id)) return;
    // emplace leaves an existing entry untouched, and the refused widget gets no update.
    if (!_widgets.emplace(id, widget).second) return;
    // The caller holds the widget while the update may unregister it.
    Update(*widget);
}

void WidgetManager::Unregister(const std::string& id, const Widget& widget) {
    auto found = _widgets.find(id);
    if (found != _widgets.end() && found->second.get() == &widget) _widgets.erase(found);
}

void WidgetManager::Register(const std::shared_ptr<IWidgetController>& controller) {
    if (!controller) return;
    _controllers.push_back(controller);
    UpdateAll();
}

void WidgetManager::Unregister(const std::shared_ptr<IWidgetController>& controller) {
    auto found = std::find(_controllers.begin(), _controllers.end(), controller);
    if (found == _controllers.end()) return;
    _controllers.erase(found);
    UpdateAll();
}

std::shared_ptr<Widget> WidgetManager::Find(const std::string& id) const {
    auto found = _widgets.find(id);
    return found == _widgets.end() ? nullptr : found->second;
}

// Widgets keep their last state; no update is sent.
void WidgetManager::Clear() {
    _widgets.clear();
    _controllers.clear();
}

void WidgetManager::UpdateAll() {
    // A copy that holds every widget: an update may change the map or destroy a neighbour,
    // which is then skipped.
    std::vector<std::pair<std::string, std::shared_ptr<Widget>>> widgets(_widgets.begin(), _widgets.end());
    for (auto& [id, widget] : widgets) {
        auto found = _widgets.find(id);
        // Compares the widget as well as the id, so an id taken over by another widget during the
        // pass is not updated through the old copy.
        if (found != _widgets.end() && found->second == widget) Update(*widget);
    }
}

void WidgetManager::Update(Widget& widget) const {
    if (_controllers.empty()) {
        widget.UpdateState(WidgetState::BackgroundFull, false);
        return;
    }
    // A copy of the pointer, so the controller outlives its own removal during the call.
    auto controller = _controllers.back();
    controller->UpdateWidget(widget);
}

}  // namespace Core::UI
