#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Admin/CheatItem.h"
#include "Engine/Runtime/Signal.h"

namespace Core::Admin {

// Controls laid out together; GroupH is a row, GroupV a column.
class Group : public CheatItem {
public:
    std::string_view Template() const override { return _template; }
    CheatAction Execute(const CheatData&) override { return CheatAction::None; }

    const std::vector<std::shared_ptr<CheatItem>>& Cheats() const { return _cheats; }
    // Tells the panel that the controls of the group changed.
    void Update() { OnUpdated.Invoke(); }

    Engine::Runtime::Signal<> OnUpdated;

protected:
    Group(std::string templateName, std::vector<std::shared_ptr<CheatItem>> cheats)
        : _template(std::move(templateName)), _cheats(std::move(cheats)) {}

private:
    std::string _template;
    std::vector<std::shared_ptr<CheatItem>> _cheats;
};

class GroupH : public Group {
public:
    explicit GroupH(std::vector<std::shared_ptr<CheatItem>> cheats) : Group("GroupH", std::move(cheats)) {}
};

class GroupV : public Group {
public:
    explicit GroupV(std::vector<std::shared_ptr<CheatItem>> cheats) : Group("GroupV", std::move(cheats)) {}
};

}  // namespace Core::Admin
