#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Core/Admin/CheatItem.h"

namespace Core::Admin {

// A line of text that a provider may change later.
class Text : public CheatItem {
public:
    explicit Text(std::string value) : _value(std::move(value)) {}

    std::string_view Template() const override { return "Text"; }
    CheatAction Execute(const CheatData&) override { return CheatAction::None; }

    const std::string& Value() const { return _value; }
    // A different value is stored and then reported through OnValueChange.
    void SetValue(std::string value) {
        if (value == _value) return;
        _value = std::move(value);
        if (OnValueChange) OnValueChange();
    }

    std::function<void()> OnValueChange;

private:
    std::string _value;
};

}  // namespace Core::Admin
