#pragma once

#include <list>
#include <map>
#include <memory>
#include <string>

#include "Core/Interface/GameState/IGameStateContainer.h"

namespace Core::UI {

class IWidgetController;
class Widget;

// The HUD widgets by id and the widget controllers in registration order: every registered
// widget takes its state from the most recently registered controller, or BackgroundFull when
// none is left. The first widget of an id keeps it. Main thread only; a widget or controller
// may register or unregister others from inside an update.
class WidgetManager final : public Core::Interface::GameState::IGameStateContainer {
public:
    // An empty or white-space id is ignored.
    void Register(const std::string& id, const std::shared_ptr<Widget>& widget);
    // Takes the id away only when that widget holds it, so a refused duplicate cannot drop the
    // managed one.
    void Unregister(const std::string& id, const Widget& widget);
    void Register(const std::shared_ptr<IWidgetController>& controller);
    void Unregister(const std::shared_ptr<IWidgetController>& controller);

    std::shared_ptr<Widget> Find(const std::string& id) const;
    std::size_t ControllerCount() const { return _controllers.size(); }

    void Clear() override;

private:
    void UpdateAll();
    void Update(Widget& widget) const;

    std::map<std::string, std::shared_ptr<Widget>> _widgets;
    std::list<std::shared_ptr<IWidgetController>> _controllers;
};

}  // namespace Core::UI
