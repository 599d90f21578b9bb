#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Core/Events/MemberValue.h"

namespace Core::Events {

class Event;

// One named member of an event class: reads its value from an event of that class (or of a
// class derived from it).
class EventMemberInfo {
public:
    using Getter = std::function<MemberValue(const Event&)>;

    EventMemberInfo(std::string name, Getter getter) : _name(std::move(name)), _getter(std::move(getter)) {}

    const std::string& Name() const { return _name; }
    MemberValue GetValue(const Event& event) const { return _getter(event); }

private:
    std::string _name;
    Getter _getter;
};

using EventFieldInfo = EventMemberInfo;
using EventPropertyInfo = EventMemberInfo;

// The member table of one event class: its own fields, then its base class's, up to and
// including Event; the properties in the same order.
class EventTypeInfo {
public:
    EventTypeInfo(const std::type_info& type, std::vector<EventFieldInfo> fields,
                  std::vector<EventPropertyInfo> properties)
        : _type(&type), _fields(std::move(fields)), _properties(std::move(properties)) {}

    const std::type_info& Type() const { return *_type; }
    const std::vector<EventFieldInfo>& Fields() const { return _fields; }
    const std::vector<EventPropertyInfo>& Properties() const { return _properties; }

    // The first field, else the first property, whose name equals `name` ignoring ASCII case;
    // an empty value when none does.
    MemberValue GetMemberValue(std::string_view name, const Event& event) const;

private:
    const std::type_info* _type;
    std::vector<EventFieldInfo> _fields;
    std::vector<EventPropertyInfo> _properties;
};

}  // namespace Core::Events
