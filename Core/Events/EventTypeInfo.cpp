#include "Core/Events/EventTypeInfo.h"

#include <cstddef>

namespace Core::Events {

namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

}  // namespace

MemberValue EventTypeInfo::GetMemberValue(std::string_view name, const Event& event) const {
    for (auto& field : _fields)
        if (EqualsIgnoreCase(field.Name(), name)) return field.GetValue(event);
    for (auto& property : _properties)
        if (EqualsIgnoreCase(property.Name(), name)) return property.GetValue(event);
    return {};
}

}  // namespace Core::Events
