/*
 * Models an on/off control whose handler has the last word: the tester's flag passes through it,
 * and its answer is what gets stored.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <variant>

#include "Core/Admin/CheatItem.h"

namespace Core::Admin {

class Checkbox : public CheatItem {
public:
    using Handler = std::function<bool(bool)>;

    Checkbox(std::string label, bool value, Handler handler)
        : _label(std::move(label)), _value(value), _handler(std::move(handler)) {}

    std::string_view Template() const override { return "Checkbox"; }
    // The handler decides the value that the box then shows.
    CheatAction Execute(const CheatData& data) override {
        // A handler refuses a change by returning the old flag. If it throws, or the data holds no
        // bool, nothing is assigned and the box keeps its value.
        _value = _handler(std::get<bool>(data));
        return CheatAction::None;
    }

    const std::string& Label() const { return _label; }
    void SetLabel(std::string label) { _label = std::move(label); }
    bool Value() const { return _value; }
    // Stores the flag without running the handler.
    void SetValue(bool value) { _value = value; }

private:
    std::string _label;
    bool _value;
    Handler _handler;
};

}  // namespace Core::Admin
