#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "Core/Json/JsonSettings.h"

namespace Core::Json {

class JsonConverterBase;

// Streaming JSON text writer with the house formatting: compact, or indented by two
// blanks with a blank after each colon. Strings are escaped minimally (quotation mark,
// backslash, control characters, U+2028 and U+2029) and must be valid UTF-8; anything
// else is written unchanged. Floating-point values are written in their shortest
// round-trip form with a point or an exponent; NaN and the infinities as the strings
// "NaN", "Infinity" and "-Infinity".
//
// The writer also carries what a write needs besides the text: the settings, the class
// registry, the reference-loop guard and the converters given to the facade.
class JsonWriter {
public:
    explicit JsonWriter(Formatting formatting = Formatting::None,
                        const JsonSettings& settings = JsonSettings::Defaults());

    void StartObject();
    void EndObject();
    void StartArray();
    void EndArray();
    void PropertyName(std::string_view name);

    void String(std::string_view value);
    void Integer(std::int64_t value);
    void Unsigned(std::uint64_t value);
    void Double(double value);
    void Float(float value);
    void Boolean(bool value);
    void Null();
    // Text written as a value without quotes or checks (document-database shell notation).
    void RawValue(std::string_view text);

    // The JSON path of the value being written ("Offers[0].Status").
    std::string Path() const;
    int Depth() const { return static_cast<int>(_frames.size()); }

    const JsonSettings& Settings() const { return _settings; }
    const JsonClassRegistry& Registry() const;
    bool IgnoreNulls() const { return _settings.NullValues == NullValueHandling::Ignore; }
    bool WritesTypeNames() const { return _settings.TypeNames == TypeNameHandling::Auto; }

    std::string_view Text() const { return std::string_view(_text.data(), _size); }
    std::string TakeText();

    // Reference-loop guard: an object that is already being written fails the write.
    void EnterReference(const void* object, const std::type_info& type);
    void LeaveReference(const void* object);

    // Converters that apply to every value of their type (the facade's converter overload).
    void SetConverters(std::span<const JsonConverterBase* const> converters);
    const JsonConverterBase* FindConverter(const std::type_info& type) const {
        return _converters.empty() ? nullptr : FindConverterSlow(type);
    }

private:
    struct Frame {
        bool object;
        int count;
        std::string name;
    };

    // Room for n more characters; Commit sets the end after writing into it.
    char* Reserve(std::size_t n) {
        if (_text.size() - _size < n) Grow(n);
        return _text.data() + _size;
    }
    void Commit(const char* end) { _size = static_cast<std::size_t>(end - _text.data()); }
    void Grow(std::size_t n);
    void Append(std::string_view text);
    void AppendEscaped(std::string_view text);
    template <class F>
    void AppendFloating(F value);

    void BeforeValue();
    void NewLine(std::size_t depth);
    void Open(char bracket, bool object);
    void Close(char bracket, bool object);
    const JsonConverterBase* FindConverterSlow(const std::type_info& type) const;
    [[noreturn]] void Fail(const std::string& message) const;

    Formatting _formatting;
    JsonSettings _settings;
    std::string _text;  // the text is _text[0, _size); the rest is room to write into
    std::size_t _size = 0;
    std::vector<Frame> _frames;
    std::vector<const void*> _references;
    std::vector<const JsonConverterBase*> _converters;
    bool _afterName = false;
};

}  // namespace Core::Json
