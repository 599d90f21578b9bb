/*
 * Builds JSON text in one growing buffer while a stack of frames tracks the open containers.
 * Values pass through BeforeValue, which settles the comma and line break, and then go into
 * reserved room whose new end is committed. Inside an object a name must come before each value; a
 * breach of that, invalid UTF-8 or too deep nesting ends in Fail, which throws with a path derived
 * from the same frames. TakeText hands the text over and leaves its size behind as a starting
 * point for the next writer on the thread.
 */
#include "Core/Json/JsonWriter.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "Core/Json/JsonClassRegistry.h"
#include "Core/Json/JsonConverterBase.h"
#include "Core/Json/JsonException.h"
#include "Core/Json/JsonPath.h"
#include "Core/Json/JsonTypeName.h"
#include "Engine/Text/Utf8.h"

namespace Core::Json {

namespace {

// True when one of the eight bytes is a control character, a quote, a backslash or not
// ASCII.
bool HasSpecialByte(std::uint64_t word) {
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    // A zero byte borrows and gets its high bit set: 0x22 ^ 0x22 = 0x00, and 0x00 - 0x01 = 0xFF
    // keeps 0x80 after the masks. A borrow can also flag the byte above, but only when a lower
    // byte matched, so the answer for the whole word is right.
    const auto zeroByte = [](std::uint64_t v) { return (v - ones) & ~v & highs; };
    return (((word - ones * 0x20) & ~word & highs) | zeroByte(word ^ (ones * '"')) |
            zeroByte(word ^ (ones * '\\')) | (word & highs)) != 0;
}

}  // namespace

namespace {

// The size of the last text this thread wrote: documents of one kind are written again and
// again (the profile on its save thread), so starting there saves the regrowth.
thread_local std::size_t lastTextSize = 0;

}  // namespace

JsonWriter::JsonWriter(Formatting formatting, const JsonSettings& settings)
    : _formatting(formatting), _settings(settings) {
    // An eighth is added to the last size, so 8000 gives 9000, within 256 bytes and 4 MiB. The
    // string is resized, not just reserved, since Reserve hands out pointers into its characters.
    _text.resize(std::clamp<std::size_t>(lastTextSize + lastTextSize / 8, 256, std::size_t{4} << 20));
}

const JsonClassRegistry& JsonWriter::Registry() const {
    return _settings.Registry ? *_settings.Registry : JsonClassRegistry::Shared();
}

std::string JsonWriter::TakeText() {
    lastTextSize = _size;
    // Cuts off the unwritten room. _size must go back to zero with the move, because Reserve
    // subtracts it from the size of the string left behind.
    _text.resize(_size);
    _size = 0;
    return std::move(_text);
}

void JsonWriter::Grow(std::size_t n) {
    _text.resize(std::max(_text.size() * 2, _size + n));
}

void JsonWriter::Append(std::string_view text) {
    char* out = Reserve(text.size());
    std::memcpy(out, text.data(), text.size());
    Commit(out + text.size());
}

// The end is committed only after the closing quote, so a failure midway adds nothing of the
// string to the text.
void JsonWriter::AppendEscaped(std::string_view s) {
    static constexpr char hex[] = "0123456789abcdef";
    // Escaping grows a byte to at most six characters.
    char* out = Reserve(s.size() * 6 + 2);
    *out++ = '"';
    const char* p = s.data();
    const char* const end = p + s.size();
    while (p < end) {
        // Copies eight plain bytes at once; memcpy reads them at any alignment. A word with a
        // special byte drops to the path below, which handles one character and then returns here.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, 8);
            if (HasSpecialByte(word)) break;
            std::memcpy(out, p, 8);
            out += 8;
            p += 8;
        }
        if (p >= end) break;
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            ++p;
            if (c >= 0x20 && c != '"' && c != '\\') {
                *out++ = static_cast<char>(c);
                continue;
            }
            *out++ = '\\';
            switch (c) {
                case '"':
                    *out++ = '"';
                    break;
                case '\\':
                    *out++ = '\\';
                    break;
                case '\n':
                    *out++ = 'n';
                    break;
                case '\r':
                    *out++ = 'r';
                    break;
                case '\t':
                    *out++ = 't';
                    break;
                case '\b':
                    *out++ = 'b';
                    break;
                case '\f':
                    *out++ = 'f';
                    break;
                default:
                    *out++ = 'u';
                    *out++ = '0';
                    *out++ = '0';
                    *out++ = hex[c >> 4];
                    *out++ = hex[c & 0xF];
            }
            continue;
        }
        const auto index = static_cast<std::size_t>(p - s.data());
        std::size_t next = index;
        if (Engine::Text::Utf8::DecodeNext(s, next) == Engine::Text::Utf8::Invalid)
            Fail(fmt::format("Text is not valid UTF-8 (byte {} of the string).", index));
        const std::size_t length = next - index;
        // E2 80 A8 and E2 80 A9 are U+2028 and U+2029, which older JavaScript treats as line ends
        // inside string literals.
        if (length == 3 && c == 0xE2 && static_cast<unsigned char>(p[1]) == 0x80 &&
            (static_cast<unsigned char>(p[2]) == 0xA8 || static_cast<unsigned char>(p[2]) == 0xA9)) {
            // Six escape bytes into the output, not a string.
            // NOLINTNEXTLINE(bugprone-not-null-terminated-result)
            std::memcpy(out, static_cast<unsigned char>(p[2]) == 0xA8 ? "\\u2028" : "\\u2029", 6);
            out += 6;
        } else {
            std::memcpy(out, p, length);
            out += length;
        }
        p += length;
    }
    *out++ = '"';
    Commit(out);
}

template <class F>
void JsonWriter::AppendFloating(F value) {
    if (std::isnan(value)) {
        Append("\"NaN\"");
        return;
    }
    if (std::isinf(value)) {
        Append(value > 0 ? "\"Infinity\"" : "\"-Infinity\"");
        return;
    }
    // to_chars gets 32 characters, and the other eight leave room for the ".0" below. It picks the
    // shortest form for F itself, so 0.1f gives 0.1.
    char* out = Reserve(40);
    auto [end, ec] = std::to_chars(out, out + 32, value);
    (void)ec;
    // 1e+20 becomes 1E+20 and is marked by its exponent; a whole 1 has no mark and becomes 1.0.
    bool marked = false;
    for (char* c = out; c != end; ++c) {
        if (*c == 'e') *c = 'E';
        if (*c == '.' || *c == 'E') marked = true;
    }
    if (!marked) {
        *end++ = '.';
        *end++ = '0';
    }
    Commit(end);
}

void JsonWriter::NewLine(std::size_t depth) {
    char* out = Reserve(1 + depth * 2);
    *out++ = '\n';
    std::memset(out, ' ', depth * 2);
    Commit(out + depth * 2);
}

void JsonWriter::BeforeValue() {
    if (_afterName) {
        _afterName = false;
        return;
    }
    if (_frames.empty()) return;
    Frame& frame = _frames.back();
    if (frame.object) Fail("A value in an object needs a property name first.");
    if (frame.count > 0) Append(",");
    if (_formatting == Formatting::Indented) NewLine(_frames.size());
    // Counted before the value is written, so Path names the element under way: a count of 3 means
    // index 2.
    ++frame.count;
}

void JsonWriter::PropertyName(std::string_view name) {
    if (_frames.empty() || !_frames.back().object || _afterName)
        Fail("A property name is allowed only inside an object.");
    Frame& frame = _frames.back();
    if (frame.count > 0) Append(",");
    if (_formatting == Formatting::Indented) NewLine(_frames.size());
    ++frame.count;
    // Kept for Path, and set before the name is escaped so that a failure there reports this name.
    frame.name.assign(name);
    AppendEscaped(name);
    Append(_formatting == Formatting::Indented ? ": " : ":");
    _afterName = true;
}

void JsonWriter::Open(char bracket, bool object) {
    // Has to run while the parent is still the top frame. With a MaxDepth of 256, the 256th
    // container opens on 255 frames and the 257th fails.
    BeforeValue();
    if (static_cast<int>(_frames.size()) >= _settings.MaxDepth) {
        Fail(fmt::format("The writer's MaxDepth of {} has been exceeded.", _settings.MaxDepth));
    }
    Append(std::string_view(&bracket, 1));
    _frames.push_back({object, 0, {}});
}

void JsonWriter::Close(char bracket, bool object) {
    if (_frames.empty() || _frames.back().object != object || _afterName)
        Fail("Unbalanced end of a JSON container.");
    // Read before the frame goes. An empty container stays on one line, as [] or {}, even when
    // indented.
    const bool empty = _frames.back().count == 0;
    _frames.pop_back();
    if (!empty && _formatting == Formatting::Indented) NewLine(_frames.size());
    Append(std::string_view(&bracket, 1));
}

void JsonWriter::StartObject() {
    Open('{', true);
}
void JsonWriter::EndObject() {
    Close('}', true);
}
void JsonWriter::StartArray() {
    Open('[', false);
}
void JsonWriter::EndArray() {
    Close(']', false);
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendEscaped(value);
}

void JsonWriter::Integer(std::int64_t value) {
    BeforeValue();
    // Twenty characters hold any 64-bit integer with its sign, so to_chars cannot fail here.
    char* out = Reserve(24);
    auto [end, ec] = std::to_chars(out, out + 24, value);
    (void)ec;
    Commit(end);
}

void JsonWriter::Unsigned(std::uint64_t value) {
    BeforeValue();
    char* out = Reserve(24);
    auto [end, ec] = std::to_chars(out, out + 24, value);
    (void)ec;
    Commit(end);
}

void JsonWriter::Double(double value) {
    BeforeValue();
    AppendFloating(value);
}

void JsonWriter::Float(float value) {
    BeforeValue();
    AppendFloating(value);
}

void JsonWriter::Boolean(bool value) {
    BeforeValue();
    Append(value ? "true" : "false");
}

void JsonWriter::Null() {
    BeforeValue();
    Append("null");
}

void JsonWriter::RawValue(std::string_view text) {
    BeforeValue();
    Append(text);
}

std::string JsonWriter::Path() const {
    std::string path;
    for (const Frame& frame : _frames) {
        // A container just opened has no current element, and nothing can lie deeper, since
        // opening a child counts it in its parent.
        if (frame.count == 0) break;
        if (frame.object) {
            detail::AppendPathKey(path, frame.name);
        } else {
            detail::AppendPathIndex(path, static_cast<std::size_t>(frame.count - 1));
        }
    }
    return path;
}

void JsonWriter::EnterReference(const void* object, const std::type_info& type) {
    // Holds only the objects entered and not yet left, so one object may appear twice side by side
    // but not inside itself.
    if (std::find(_references.begin(), _references.end(), object) != _references.end()) {
        Fail(fmt::format("Self referencing loop detected with type '{}'.", JsonTypeName::Of(type)));
    }
    _references.push_back(object);
}

void JsonWriter::LeaveReference(const void* object) {
    // Only the top entry is removed, so calls must mirror EnterReference in reverse order; another
    // pointer is ignored.
    if (!_references.empty() && _references.back() == object) _references.pop_back();
}

void JsonWriter::SetConverters(std::span<const JsonConverterBase* const> converters) {
    // Copies the pointers, not the converters, which must outlive their use by the writer.
    _converters.assign(converters.begin(), converters.end());
}

const JsonConverterBase* JsonWriter::FindConverterSlow(const std::type_info& type) const {
    // The first converter in list order that accepts the type wins; null entries are skipped.
    for (const JsonConverterBase* converter : _converters) {
        if (converter && converter->CanConvert(type)) return converter;
    }
    return nullptr;
}

void JsonWriter::Fail(const std::string& message) const {
    throw JsonException(message, Path(), 0, 0);
}

}  // namespace Core::Json
