#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "Core/Json/JsonSettings.h"

namespace Core::Json {

class JsonClassRegistry;

// A cursor on one value of a parsed document: what the value is, its contents, and where
// it stands (the JSON path, and line and position when the document's text is known).
// Children refer to their parent, so a child must not outlive the reader it came from.
//
// The reading functions check the kind and the range of the value and fail with
// JsonException "Error converting value {0} to type '{1}'." and the path: 300 does not
// become a uint8_t and 1.5 does not become an int.
class JsonReader {
public:
    // The token kinds, named as error messages name them.
    enum class Token { Null, Boolean, Integer, Float, String, StartObject, StartArray };

    JsonReader() = default;
    // The root of a document. `text` is the document's text, used only to find line and
    // position when a read fails; it must outlive the reader.
    JsonReader(const nlohmann::ordered_json& root, const JsonSettings& settings, std::string_view text = {});
    // A root over a tree that is discarded after the read: strings may be moved out of it
    // (TakeString) instead of being copied.
    static JsonReader OverDisposableTree(nlohmann::ordered_json& root, const JsonSettings& settings,
                                         std::string_view text = {});

    Token TokenType() const;
    static std::string_view TokenName(Token token);
    std::string_view TokenName() const { return TokenName(TokenType()); }
    bool IsNull() const;
    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;

    // The value as error messages show it: strings as they are, True/False, numbers.
    std::string ValueText() const;

    bool ReadBoolean(std::string_view typeName = "bool") const;
    // A JSON integer, or a float with a whole value, inside [min, max].
    std::int64_t ReadInt64(std::int64_t min, std::int64_t max, std::string_view typeName) const;
    std::uint64_t ReadUInt64(std::uint64_t max, std::string_view typeName) const;
    // The same without failing (the caller names the type only when it fails).
    bool TryReadInt64(std::int64_t min, std::int64_t max, std::int64_t& value) const;
    bool TryReadUInt64(std::uint64_t max, std::uint64_t& value) const;
    // Numbers, and the strings "NaN", "Infinity" and "-Infinity" that the writer uses.
    double ReadDouble(std::string_view typeName = "double") const;
    // As ReadDouble; a finite value beyond the float range fails.
    float ReadFloat(std::string_view typeName = "float") const;
    // Strings, and numbers as their text.
    std::string ReadString(std::string_view typeName = "string") const;
    // As ReadString; over a disposable tree the string is moved out of it, so it can be
    // taken once.
    std::string TakeString(std::string_view typeName = "string") const;
    // The text of a string token; the value must be a string.
    std::string_view StringValue() const;

    // Members of an object or elements of an array.
    std::size_t Size() const;
    JsonReader Element(std::size_t index) const;
    JsonReader MemberAt(std::size_t index) const;
    // The member name of a reader made by MemberAt or FindMember.
    std::string_view Key() const { return _key; }
    // Looks the member up, first at `hint` (where members usually are when the document
    // was written by the same class), then everywhere; on success `hint` moves past it.
    bool FindMember(std::string_view name, std::size_t& hint, JsonReader& out) const;
    bool FindMember(std::string_view name, JsonReader& out) const;
    // The text of the object's first member when it has that name and is a string.
    bool FirstMemberString(std::string_view name, std::string_view& value) const;

    std::string Path() const;
    bool HasLineInfo() const { return !Root()._text.empty(); }
    // Line (from 1) and position in the line of the value; 0 without line information.
    void LineInfo(int& lineNumber, int& linePosition) const;

    // The value's JSON text (nlohmann's dump: compact, or indented by two blanks).
    std::string Dump(Formatting formatting) const;

    [[noreturn]] void Fail(const std::string& message, std::exception_ptr inner = nullptr) const;
    // "Error converting value {0} to type '{1}'."
    [[noreturn]] void FailConversion(std::string_view typeName, std::exception_ptr inner = nullptr) const;

    const nlohmann::ordered_json& Node() const { return *_node; }
    const JsonSettings& Settings() const { return *Root()._settings; }
    const JsonClassRegistry& Registry() const;
    bool IgnoreNulls() const { return Settings().NullValues == NullValueHandling::Ignore; }
    bool ReadsTypeNames() const { return Settings().TypeNames == TypeNameHandling::Auto; }

private:
    JsonReader(const JsonReader& parent, const nlohmann::ordered_json& node, std::string_view key);
    JsonReader(const JsonReader& parent, const nlohmann::ordered_json& node, std::size_t index);
    const JsonReader& Root() const { return _parent ? *_root : *this; }

    const nlohmann::ordered_json* _node = nullptr;
    const JsonReader* _parent = nullptr;
    const JsonReader* _root = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
    bool _isIndex = false;
    // Root only.
    const JsonSettings* _settings = nullptr;
    std::string_view _text;
    bool _disposable = false;
};

}  // namespace Core::Json
