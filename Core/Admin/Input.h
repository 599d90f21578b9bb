#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "Core/Admin/CheatItem.h"

namespace Core::Admin {

// A text field: the handler gets the entered text and answers the action and the text to show.
class Input : public CheatItem {
public:
    using TextHandler = std::function<std::pair<CheatAction, std::string>(std::string)>;

    Input(std::string value, TextHandler handler) : _value(std::move(value)), _handler(std::move(handler)) {}

    std::string_view Template() const override { return "Input"; }
    CheatAction Execute(const CheatData& data) override {
        auto [action, shown] = _handler(std::get<std::string>(data));
        _value = std::move(shown);
        return action;
    }

    const std::string& Value() const { return _value; }
    void SetValue(std::string value) { _value = std::move(value); }

private:
    std::string _value;
    TextHandler _handler;
};

}  // namespace Core::Admin
