/*
 * Composes the messages for the Describe templates and converters, and throws or logs them. Read
 * failures go through reader.Fail, while write failures throw JsonException with the writer's
 * path. Two functions at the end only log and return, so their callers carry on.
 */
#include "Core/Json/JsonDescribe.h"

#include <fmt/format.h>

#include "Engine/Log/Log.h"

namespace Core::Json::detail {

// Used when a container, described class or pointer finds the wrong kind of JSON token. It is
// declared [[noreturn]], so reader.Fail must throw: coming back from it would be undefined
// behaviour.
void FailExpected(const JsonReader& reader, std::string_view expected, const std::type_info& type) {
    reader.Fail(fmt::format(
        "Cannot deserialize the current JSON {} into type '{}' because the type requires a JSON {}.",
        reader.TokenName(), JsonTypeName::Of(type), expected));
}

void FailNotRegistered(const JsonWriter& writer, const std::type_info& runtime,
                       const std::type_info& declared) {
    throw JsonException(
        fmt::format("Type '{}' is not registered with JsonPolymorphBuilder, so it cannot be written where "
                    "'{}' is declared.",
                    JsonTypeName::Of(runtime), JsonTypeName::Of(declared)),
        writer.Path(), 0, 0);
}

// Reached for abstract classes and also for classes without a default constructor, since
// ReadNewDeclared treats both alike.
void FailCannotCreate(const JsonReader& reader, const std::type_info& type) {
    reader.Fail(fmt::format(
        "Could not create an instance of type {}. Type is an interface or abstract class and cannot "
        "be instantiated.",
        JsonTypeName::Of(type)));
}

// Reports a class found by its "__type" key that is not a T; the "$type" counterpart is
// FailTypeNameNotCompatible, which quotes the name from the document instead.
void FailCast(const JsonReader& reader, const std::type_info& from, const std::type_info& to) {
    reader.Fail(fmt::format("Unable to cast object of type '{}' to type '{}'.", JsonTypeName::Of(from),
                            JsonTypeName::Of(to)));
}

void FailTypeNameNotResolved(const JsonReader& reader, std::string_view typeName) {
    reader.Fail(
        fmt::format("Type specified in JSON '{}' was not resolved.", JsonException::Excerpt(typeName)));
}

void FailTypeNameNotCompatible(const JsonReader& reader, std::string_view typeName,
                               const std::type_info& to) {
    reader.Fail(fmt::format("Type specified in JSON '{}' is not compatible with '{}'.",
                            JsonException::Excerpt(typeName), JsonTypeName::Of(to)));
}

// Document text is passed as a format argument, not as part of the format string, so braces in a
// key are printed as they stand.
void FailDictionaryKey(const JsonReader& reader, std::string_view key, const std::type_info& type) {
    reader.Fail(fmt::format("Could not convert string '{}' to dictionary key type '{}'.",
                            JsonException::Excerpt(key), JsonTypeName::Of(type)));
}

// JsonConverterTimeSpan throws the same wording itself, so a change to this message has to be made
// in both places.
void FailTicksOverflow(const JsonWriter& writer) {
    throw JsonException("The date or time span is beyond the range of 100 ns ticks in 64 bits.",
                        writer.Path(), 0, 0);
}

void FailDateOutOfRange(const JsonReader& reader) {
    reader.Fail(
        fmt::format("Could not convert string to DateTime: {}. The date is outside 0001-01-01T00:00:00Z "
                    "to 9999-12-31T23:59:59.9999999Z.",
                    JsonException::Excerpt(reader.ValueText())));
}

// The polymorphic converters use this and FailNotAnArray; ReadValue and ReadPointer report a wrong
// token through FailExpected, which also names the target type.
void FailNotAnObject(const JsonReader& reader) {
    reader.Fail(
        fmt::format("Error reading JObject from JsonReader. Current JsonReader item is not an object: {}.",
                    reader.TokenName()));
}

void FailNotAnArray(const JsonReader& reader) {
    reader.Fail(
        fmt::format("Error reading JArray from JsonReader. Current JsonReader item is not an array: {}.",
                    reader.TokenName()));
}

void FailNullElement(const JsonWriter& writer) {
    throw JsonException("A polymorphic list or dictionary cannot hold null.", writer.Path(), 0, 0);
}

void FailEnumNull(const JsonReader& reader, std::string_view enumName) {
    reader.Fail(fmt::format("Cannot convert null value to {}.", enumName));
}

void FailEnumToken(const JsonReader& reader) {
    reader.Fail(fmt::format("Unexpected token {} when parsing enum.", reader.TokenName()));
}

// Does not throw, so the caller decides what happens to the entry whose key was not parsed.
void LogEnumKeyError(std::string_view key, std::string_view enumName) {
    Engine::Log::Error(fmt::format("[JsonConverterEnumDictionary] Unable to parse enum value {} of type {}",
                                   JsonException::Excerpt(key), enumName));
}

void LogPolymorphIgnoredError(std::string_view simpleName, const std::exception& error) {
    Engine::Log::Exception(fmt::format("JSON: {} parsing exception!", simpleName), error);
}

}  // namespace Core::Json::detail
