#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Core/Admin/CheatItem.h"

namespace Core::Admin {

class Dropdown : public CheatItem {
public:
    using OptionHandler = std::function<std::string(std::string)>;

    Dropdown(std::string value, std::vector<std::string> options, OptionHandler handler);

    std::string_view Template() const override { return "Dropdown"; }
    // Data is the chosen option's index; Value becomes Handler of that option. An index
    // outside Options throws std::out_of_range.
    CheatAction Execute(const CheatData& data) override;

    // Replaces the options; a value no longer offered becomes the first option (empty when
    // there is none). Then reports through Updated.
    void UpdateOptions(std::vector<std::string> options);

    const std::string& Value() const { return _value; }
    void SetValue(std::string value) { _value = std::move(value); }
    const std::vector<std::string>& Options() const { return _options; }

    OptionHandler Handler;
    std::function<void()> Updated;

private:
    std::string _value;
    std::vector<std::string> _options;
};

}  // namespace Core::Admin
