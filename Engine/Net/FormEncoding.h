#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Net {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Escapes a form key or value, byte by byte over its UTF-8: a blank becomes "%20"; bytes
// below 32 or above 126 and each of & ; : < > = ? ' / \ ! # % + $ , { } | ^ [ ] @ " `
// become "%" and two lowercase hex digits; every other byte stays.
std::string FormEscape(std::string_view text);

// "key=value" pairs, escaped, joined by "&", in the given order.
std::string FormEncode(const FormFields& fields);

}  // namespace Engine::Net
