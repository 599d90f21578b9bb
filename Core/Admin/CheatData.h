#pragma once

#include <string>
#include <variant>

namespace Core::Admin {

// The tester's input handed to CheatItem::Execute: nothing (buttons), the new flag
// (checkboxes), an option index (drop-downs), the new value (steppers) or the entered text.
// A control given another kind than its own fails with std::bad_variant_access.
using CheatData = std::variant<std::monostate, bool, int, float, std::string>;

}  // namespace Core::Admin
