/*
 * Implements trimming, ASCII case folding and readable names for types and exceptions. The trim
 * functions return views into the caller's text without copying, so that storage must outlive the
 * result. Exceptions are inspected by rethrowing them and catching by type.
 */
#include "Engine/Text/TextUtil.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine::Text {

std::string_view TrimStart(std::string_view text, std::string_view chars) {
    const std::size_t first = text.find_first_not_of(chars);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view TrimEnd(std::string_view text, std::string_view chars) {
    const std::size_t last = text.find_last_not_of(chars);
    // The index of the last kept character plus one is the length: "ab  " gives last = 1 and keeps
    // 2 characters.
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string_view Trim(std::string_view text, std::string_view chars) {
    return TrimEnd(TrimStart(text, chars), chars);
}

bool IsBlank(std::string_view text, std::string_view chars) {
    return text.find_first_not_of(chars) == std::string_view::npos;
}

char ToLowerAscii(char c) {
    // Shifts within the alphabet: 'C' is 2 past 'A' and becomes 'c'. Other bytes pass unchanged.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToLowerAscii(c);
    return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLowerAscii(a[i]) != ToLowerAscii(b[i])) return false;
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // The size test comes first, so the compared slice has exactly the prefix's length.
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc buffer, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string DescribeException(const std::exception_ptr& error, std::string_view unknown) {
    // Rethrowing a null pointer is undefined.
    if (!error) return std::string(unknown);
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        // The text is copied into the returned string before the handler ends, so it does not
        // depend on the exception's lifetime.
        return exception.what();
    } catch (...) {
        return std::string(unknown);
    }
}

std::string DescribeCurrentException(std::string_view unknown) {
    // std::current_exception is null outside a handler, which gives `unknown`.
    return DescribeException(std::current_exception(), unknown);
}

std::optional<std::string> ExceptionTypeName(const std::exception_ptr& error) {
    if (!error) return std::nullopt;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        // typeid on the reference gives the thrown class, not std::exception.
        return TypeName(typeid(exception));
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace Engine::Text
