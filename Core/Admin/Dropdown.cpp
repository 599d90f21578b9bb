/*
 * Keeps a selected text beside the options on offer, turning a chosen index into a handler call
 * and repairing the selection when the options change.
 */
#include "Core/Admin/Dropdown.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <variant>

namespace Core::Admin {

Dropdown::Dropdown(std::string value, std::vector<std::string> options, OptionHandler handler)
    : Handler(std::move(handler)), _value(std::move(value)), _options(std::move(options)) {}

CheatAction Dropdown::Execute(const CheatData& data) {
    const int index = std::get<int>(data);
    // With three options 0 to 2 pass; with none every index throws, before the handler runs.
    if (index < 0 || static_cast<std::size_t>(index) >= _options.size())
        throw std::out_of_range("Dropdown option index is out of range");
    _value = Handler(_options[static_cast<std::size_t>(index)]);
    return CheatAction::None;
}

void Dropdown::UpdateOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // With "b" selected, new options "a" and "c" select "a" without calling Handler.
    if (std::find(_options.begin(), _options.end(), _value) == _options.end())
        _value = _options.empty() ? std::string() : _options.front();
    if (Updated) Updated();
}

}  // namespace Core::Admin
