/*
 * Finds an event member by name with a linear search.
 */
#include "Core/Events/EventTypeInfo.h"

#include "Engine/Text/TextUtil.h"

namespace Core::Events {

namespace {

using Engine::Text::EqualsIgnoreCase;

}  // namespace

MemberValue EventTypeInfo::GetMemberValue(std::string_view name, const Event& event) const {
    for (auto& field : _fields)
        if (EqualsIgnoreCase(field.Name(), name)) return field.GetValue(event);
    // Reached only when no field matched, so even an inherited field wins over the class's own
    // property of that name.
    for (auto& property : _properties)
        if (EqualsIgnoreCase(property.Name(), name)) return property.GetValue(event);
    return {};
}

}  // namespace Core::Events
