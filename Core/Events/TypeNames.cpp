/*
 * Turns type information into names fit for messages. SimpleTypeName starts from the result of
 * TypeName, so it sees the shortened string name too.
 */
#include "Core/Events/TypeNames.h"

#include "Engine/Text/TextUtil.h"

namespace Core::Events {

std::string TypeName(const std::type_info& type) {
    std::string name = Engine::Text::TypeName(type);
    // The one library name that reads badly in messages.
    static const std::string longString =
        "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >";
    // Each search resumes at the replaced spot; the shorter text does not contain the long one, so
    // the loop ends.
    for (auto at = name.find(longString); at != std::string::npos; at = name.find(longString, at))
        name.replace(at, longString.size(), "std::string");
    return name;
}

std::string SimpleTypeName(const std::type_info& type) {
    std::string name = TypeName(type);
    // The last "::" outside template arguments starts the simple name.
    int depth = 0;
    // Stays 0 when there is no outer "::", which returns the whole name. For "A::Box<B::C>" it
    // becomes 3, the "::" inside the brackets is ignored at depth 1, and the result is
    // "Box<B::C>".
    std::size_t start = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return name.substr(start);
}

}  // namespace Core::Events
