#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Admin/CheatData.h"
#include "Core/Admin/CheatItem.h"
#include "Core/Admin/CheatList.h"
#include "Engine/Sdk/DebugConsole.h"

namespace Engine::Scene {
class GameObject;
}

namespace Core::Admin::Panel {

// Lays the panel's rows out top down inside the scroll content, each control by its
// Template. Every method places its rows at `y` below the content's top and answers the
// height it took. The controls' buttons hand the tester's input to `act`, and hold the
// control weakly: the row never keeps a control alive.
class CheatRowBuilder {
public:
    using Act = std::function<void(const std::shared_ptr<CheatItem>&, const CheatData&)>;

    static constexpr float Gap = 16.f;
    static constexpr float RowHeight = 104.f;
    static constexpr float CaptionHeight = 52.f;
    static constexpr float HeaderHeight = 96.f;
    static constexpr float ConsoleLineHeight = 44.f;
    static constexpr std::size_t ConsoleLines = 12;

    CheatRowBuilder(std::shared_ptr<Engine::Scene::GameObject> content, Act act);

    float Info(const std::string& text, float x, float y, float width) const;
    float Header(const CheatList& list, float x, float y, float width) const;
    float Item(const std::shared_ptr<CheatItem>& item, float x, float y, float width) const;
    // The console's last lines, oldest first, coloured by level.
    float Console(const std::vector<Engine::Sdk::ConsoleLine>& lines, float x, float y, float width) const;

private:
    using Runner = std::function<void(const CheatData&)>;

    float Place(const std::shared_ptr<Engine::Scene::GameObject>& parent,
                const std::shared_ptr<CheatItem>& item, float x, float y, float width) const;
    float Controls(const std::shared_ptr<Engine::Scene::GameObject>& row,
                   const std::shared_ptr<CheatItem>& item, float top, float width) const;
    float Stack(const std::shared_ptr<Engine::Scene::GameObject>& row,
                const std::vector<std::shared_ptr<CheatItem>>& items, float top, float width) const;
    float Line(const std::shared_ptr<Engine::Scene::GameObject>& row,
               const std::vector<std::shared_ptr<CheatItem>>& items, float top, float width) const;
    template <class T>
    float Stepper(const std::shared_ptr<Engine::Scene::GameObject>& row,
                  const std::shared_ptr<CheatItem>& item, float top, float width) const;
    // Runs `item` (held weakly) through `act` with the given data.
    Runner Run(const std::shared_ptr<CheatItem>& item) const;

    std::shared_ptr<Engine::Scene::GameObject> _content;
    Act _act;
};

}  // namespace Core::Admin::Panel
