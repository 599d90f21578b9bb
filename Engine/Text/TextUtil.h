#pragma once

#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

// Small text chores shared by every module. Whitespace and case are ASCII only: bytes
// above 0x7F (UTF-8 sequences included) are never trimmed or folded, whatever the locale.
namespace Engine::Text {

// What std::isspace accepts in the C locale.
inline constexpr std::string_view AsciiWhitespace = " \t\n\v\f\r";

// The text without leading and/or trailing characters of `chars`.
std::string_view Trim(std::string_view text, std::string_view chars = AsciiWhitespace);
std::string_view TrimStart(std::string_view text, std::string_view chars = AsciiWhitespace);
std::string_view TrimEnd(std::string_view text, std::string_view chars = AsciiWhitespace);
// True when the text is empty or holds only characters of `chars`.
bool IsBlank(std::string_view text, std::string_view chars = AsciiWhitespace);

char ToLowerAscii(char c);
std::string ToLowerAscii(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);

// The demangled name of a type ("Game::Bank::Wallet"); the compiler's name when it cannot
// be demangled.
std::string TypeName(const std::type_info& type);
template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

// The what() of a std::exception; `unknown` for anything else and for a null pointer.
std::string DescribeException(const std::exception_ptr& error,
                              std::string_view unknown = "unknown exception");
// The same for the exception being handled; `unknown` outside a handler.
std::string DescribeCurrentException(std::string_view unknown = "unknown exception");
// The demangled dynamic type of a std::exception; nothing for anything else.
std::optional<std::string> ExceptionTypeName(const std::exception_ptr& error);

}  // namespace Engine::Text
