#pragma once

#include <string>
#include <string_view>

namespace Core::Json {

// The polymorph mark of a registered class: its key in "__type". TYPE ("$Type") as the
// argument means the class's simple name, which is what every class of the game uses.
class JsonPolymorphAttribute {
public:
    static constexpr std::string_view TYPE = "$Type";

    explicit JsonPolymorphAttribute(std::string_view type = TYPE) : _type(type) {}
    const std::string& Type() const { return _type; }

private:
    std::string _type;
};

}  // namespace Core::Json
