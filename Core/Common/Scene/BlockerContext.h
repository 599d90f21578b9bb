#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "Core/Json/JsonTypeName.h"

namespace Core::Common {

// Names whoever raises or lowers the input-blocker count, for the log: "null" for no
// context, a text as it stands, a type by its name, and any other object by the full name
// of its runtime type.
class BlockerContext {
public:
    BlockerContext() : _text("null") {}
    BlockerContext(std::nullptr_t) : BlockerContext() {}
    BlockerContext(const char* text) : _text(text ? text : "null") {}
    BlockerContext(std::string text) : _text(std::move(text)) {}
    BlockerContext(std::string_view text) : _text(text) {}
    BlockerContext(const std::type_info& type) : _text(Core::Json::JsonTypeName::Of(type)) {}

    template <class T>
    BlockerContext(const std::shared_ptr<T>& object) : BlockerContext(object.get()) {}

    template <class T>
    requires(!std::is_same_v<std::remove_cv_t<T>, char>) BlockerContext(T* object)
        : _text(object ? NameOf(*object) : std::string("null")) {}

    template <class T>
    requires(std::is_class_v<T> && !std::is_convertible_v<const T&, std::string_view> &&
             !std::is_same_v<T, BlockerContext> && !std::is_same_v<T, std::type_info>)
        BlockerContext(const T& object)
        : _text(NameOf(object)) {}

    const std::string& Text() const { return _text; }

private:
    template <class T>
    static std::string NameOf(const T& object) {
        if constexpr (std::is_polymorphic_v<T>) {
            return Core::Json::JsonTypeName::Of(typeid(object));
        } else {
            return Core::Json::JsonTypeName::Of(typeid(T));
        }
    }

    std::string _text;
};

}  // namespace Core::Common
