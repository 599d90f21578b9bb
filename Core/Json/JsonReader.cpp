/*
 * Reads values out of a parsed nlohmann tree through light cursors, each pointing at one node and
 * at the cursor it was reached from. Element, MemberAt and FindMember make child cursors; the Read
 * functions check type and range and throw through FailConversion and Fail. Cursors own none of
 * the data, so the tree, settings, text and parent cursors have to outlive them. Positions are
 * worked out on request: Path climbs the parents, and LineInfo hands the same steps to
 * TextLocator, which scans the source text for them.
 */
#include "Core/Json/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <vector>

#include "Core/Json/JsonClassRegistry.h"
#include "Core/Json/JsonDocument.h"
#include "Core/Json/JsonException.h"
#include "Core/Json/JsonPath.h"
#include "Core/Json/JsonText.h"
#include "Engine/Text/Utf8.h"

namespace Core::Json {

namespace {

using Tree = nlohmann::ordered_json;
// The member at `index`: ordered_json objects keep their members in a random-access
// sequence, so this is constant time.
const Tree::object_t::value_type& MemberAtIndex(const Tree& node, std::size_t index) {
    // The index has to be below the member count; it is not checked here. On a node that is not an
    // object, get_ref throws nlohmann's type error.
    const auto& members = node.get_ref<const Tree::object_t&>();
    return *std::next(members.begin(), static_cast<std::ptrdiff_t>(index));
}

// std::to_chars without a precision gives the fewest digits that read back as the same double. The
// exponent letter is then raised, so 1e21 becomes "1E+21". The names for NaN and the infinities
// are the ones ReadDouble accepts.
std::string ShortestText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    (void)ec;
    for (char* p = buffer; p != end; ++p) {
        if (*p == 'e') *p = 'E';
    }
    return std::string(buffer, end);
}

// Finds where a value stands in the text, walking its path. Runs only when a read fails,
// so it favours simplicity over speed.
class TextLocator {
public:
    // A UTF-8 byte order mark is stepped over, but offsets still count from the start of the text.
    explicit TextLocator(std::string_view text) : _t(text) {
        if (_t.substr(0, 3) == "\xEF\xBB\xBF") _i = 3;
    }

    // One step of a path: index counts when isIndex is set, key otherwise. The key is a view and
    // has to outlive the search.
    struct Segment {
        bool isIndex;
        std::size_t index;
        std::string_view key;
    };

    // The offset of the last character of the value (of the opening bracket for
    // containers), or npos.
    std::size_t Find(const std::vector<Segment>& segments) {
        Blank();
        for (const Segment& segment : segments) {
            Blank();
            if (segment.isIndex) {
                if (!Take('[')) return npos;
                // Reaching element 2 means skipping two values and the comma after each. A closing
                // bracket or the end of the text before that means the element is not there.
                for (std::size_t k = 0;; ++k) {
                    Blank();
                    if (Peek() == ']' || Peek() == 0) return npos;
                    if (k == segment.index) break;
                    if (!SkipValue()) return npos;
                    Blank();
                    if (!Take(',')) return npos;
                }
            } else {
                if (!Take('{')) return npos;
                for (;;) {
                    Blank();
                    if (Peek() != '"') return npos;
                    std::string key;
                    if (!ReadString(&key)) return npos;
                    Blank();
                    if (!Take(':')) return npos;
                    Blank();
                    // Leaves the position on the first character of the value, where the next
                    // segment or the final step goes on.
                    if (key == segment.key) break;
                    if (!SkipValue()) return npos;
                    Blank();
                    if (!Take(',')) return npos;
                }
            }
        }
        Blank();
        if (Peek() == '{' || Peek() == '[') return _i;
        // SkipValue stops one past the value, so the last character is one back. In {"A":12} the
        // value takes offsets 5 and 6, _i ends at 7 and 6 is returned.
        if (!SkipValue() || _i == 0) return npos;
        return _i - 1;
    }

    static constexpr std::size_t npos = std::string_view::npos;

private:
    // Gives 0 at the end of the text, which matches no bracket, quote or separator, so cut-off
    // input fails the ordinary checks without a bounds test at each call.
    char Peek() const { return _i < _t.size() ? _t[_i] : 0; }
    bool Take(char c) {
        if (Peek() != c) return false;
        ++_i;
        return true;
    }
    void Blank() {
        while (_i < _t.size() && (_t[_i] == ' ' || _t[_i] == '\t' || _t[_i] == '\n' || _t[_i] == '\r')) ++_i;
    }
    // With fewer than four characters left it gives 0 and does not advance.
    unsigned Hex4() {
        if (_i + 4 > _t.size()) return 0;
        unsigned value = 0;
        std::from_chars(_t.data() + _i, _t.data() + _i + 4, value, 16);
        _i += 4;
        return value;
    }
    // Expects the position on the opening quote and leaves it after the closing one. With a null
    // out the string is only skipped; false means it never closed.
    bool ReadString(std::string* out) {
        if (!Take('"')) return false;
        while (_i < _t.size()) {
            const char c = _t[_i++];
            if (c == '"') return true;
            if (c != '\\') {
                if (out) out->push_back(c);
                continue;
            }
            if (_i >= _t.size()) return false;
            const char e = _t[_i++];
            if (!out) {
                continue;
            }
            switch (e) {
                case 'n':
                    out->push_back('\n');
                    break;
                case 'r':
                    out->push_back('\r');
                    break;
                case 't':
                    out->push_back('\t');
                    break;
                case 'b':
                    out->push_back('\b');
                    break;
                case 'f':
                    out->push_back('\f');
                    break;
                case 'u': {
                    unsigned code = Hex4();
                    if (code >= 0xD800 && code <= 0xDBFF && _t.substr(_i, 2) == "\\u") {
                        _i += 2;
                        const unsigned low = Hex4();
                        code = low >= 0xDC00 && low <= 0xDFFF
                                   ? 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00)
                                   : 0xFFFD;
                    }
                    Engine::Text::Utf8::Append(*out, static_cast<char32_t>(code));
                    break;
                }
                // The quote, the backslash and the slash stand for themselves after a backslash.
                default:
                    out->push_back(e);
            }
        }
        return false;
    }
    bool SkipValue() {
        Blank();
        const char c = Peek();
        if (c == '"') return ReadString(nullptr);
        if (c == '{' || c == '[') {
            // Both kinds of bracket share one counter, and the value ends when it returns to 0.
            // Strings go through ReadString so that brackets inside them are not counted.
            int depth = 0;
            while (_i < _t.size()) {
                const char d = _t[_i];
                if (d == '"') {
                    if (!ReadString(nullptr)) return false;
                    continue;
                }
                ++_i;
                if (d == '{' || d == '[') ++depth;
                if ((d == '}' || d == ']') && --depth == 0) return true;
            }
            return false;
        }
        // Numbers, true, false and null run up to the next separator, closing bracket or blank. An
        // empty run is a failure, so a missing value is not taken for one.
        const std::size_t start = _i;
        while (_i < _t.size() && std::string_view(",}] \t\r\n").find(_t[_i]) == std::string_view::npos) ++_i;
        return _i > start;
    }

    std::string_view _t;
    std::size_t _i = 0;
};

}  // namespace

JsonReader::JsonReader(const nlohmann::ordered_json& root, const JsonSettings& settings,
                       std::string_view text)
    : _node(&root), _settings(&settings), _text(text) {}

JsonReader JsonReader::OverDisposableTree(nlohmann::ordered_json& root, const JsonSettings& settings,
                                          std::string_view text) {
    // Only the root cursor carries the flag; TakeString looks it up there, so it holds for every
    // cursor below.
    JsonReader reader(root, settings, text);
    reader._disposable = true;
    return reader;
}

// A child keeps the address of its parent, so the parent must neither die nor move while the child
// is in use. The root is copied down from the parent, which spares the climb when the text or the
// disposable flag is needed.
JsonReader::JsonReader(const JsonReader& parent, const nlohmann::ordered_json& node, std::string_view key)
    : _node(&node), _parent(&parent), _root(&parent.Root()), _key(key) {}

JsonReader::JsonReader(const JsonReader& parent, const nlohmann::ordered_json& node, std::size_t index)
    : _node(&node), _parent(&parent), _root(&parent.Root()), _index(index), _isIndex(true) {}

JsonReader::Token JsonReader::TokenType() const {
    switch (_node->type()) {
        case Tree::value_t::boolean:
            return Token::Boolean;
        case Tree::value_t::number_integer:
        // nlohmann stores whole numbers as signed or unsigned; callers see one Integer token for
        // both.
        case Tree::value_t::number_unsigned:
            return Token::Integer;
        case Tree::value_t::number_float:
            return Token::Float;
        case Tree::value_t::string:
            return Token::String;
        case Tree::value_t::object:
            return Token::StartObject;
        case Tree::value_t::array:
            return Token::StartArray;
        default:
            return Token::Null;
    }
}

std::string_view JsonReader::TokenName(Token token) {
    switch (token) {
        case Token::Null:
            return "Null";
        case Token::Boolean:
            return "Boolean";
        case Token::Integer:
            return "Integer";
        case Token::Float:
            return "Float";
        case Token::String:
            return "String";
        case Token::StartObject:
            return "StartObject";
        case Token::StartArray:
            return "StartArray";
    }
    return "None";
}

bool JsonReader::IsNull() const {
    return _node->is_null();
}
bool JsonReader::IsObject() const {
    return _node->is_object();
}
bool JsonReader::IsArray() const {
    return _node->is_array();
}
bool JsonReader::IsString() const {
    return _node->is_string();
}
bool JsonReader::IsNumber() const {
    return _node->is_number();
}

// Gives the text of a scalar, with booleans as "True" and "False". Null, objects and arrays give
// an empty text, so that result alone does not tell null from "".
std::string JsonReader::ValueText() const {
    switch (_node->type()) {
        case Tree::value_t::boolean:
            return _node->get<bool>() ? "True" : "False";
        case Tree::value_t::number_integer:
            return std::to_string(_node->get<std::int64_t>());
        case Tree::value_t::number_unsigned:
            return std::to_string(_node->get<std::uint64_t>());
        case Tree::value_t::number_float:
            return ShortestText(_node->get<double>());
        case Tree::value_t::string:
            return _node->get_ref<const std::string&>();
        default:
            return std::string();
    }
}

bool JsonReader::ReadBoolean(std::string_view typeName) const {
    if (!_node->is_boolean()) FailConversion(typeName);
    return _node->get<bool>();
}

// Accepts any number with a whole value inside min..max, so 5.0 reads as 5 while 5.5 is refused.
// On false, result is left untouched.
bool JsonReader::TryReadInt64(std::int64_t min, std::int64_t max, std::int64_t& result) const {
    switch (_node->type()) {
        case Tree::value_t::number_integer: {
            const auto value = _node->get<std::int64_t>();
            if (value < min || value > max) return false;
            result = value;
            return true;
        }
        case Tree::value_t::number_unsigned: {
            const auto value = _node->get<std::uint64_t>();
            // The order matters. A negative max would turn into a huge unsigned number, so it is
            // ruled out first; once value is known to be at most max, the cast to signed cannot
            // overflow.
            if (max < 0 || value > static_cast<std::uint64_t>(max) || static_cast<std::int64_t>(value) < min)
                return false;
            result = static_cast<std::int64_t>(value);
            return true;
        }
        case Tree::value_t::number_float: {
            const double value = _node->get<double>();
            // Converting a double outside the target range is undefined, so the range is tested
            // before the cast. The upper bound is 2^63 itself and is excluded: the largest int64,
            // 2^63 - 1, has no exact double. The lower bound, -2^63, is a valid int64 and passes.
            if (!std::isfinite(value) || std::floor(value) != value || value < -9223372036854775808.0 ||
                value >= 9223372036854775808.0) {
                return false;
            }
            const auto whole = static_cast<std::int64_t>(value);
            if (whole < min || whole > max) return false;
            result = whole;
            return true;
        }
        default:
            return false;
    }
}

// The unsigned counterpart of TryReadInt64, with the same handling of whole floats and of result
// on failure.
bool JsonReader::TryReadUInt64(std::uint64_t max, std::uint64_t& result) const {
    switch (_node->type()) {
        case Tree::value_t::number_integer: {
            const auto value = _node->get<std::int64_t>();
            // The sign is tested before the cast, which would turn -1 into 18446744073709551615.
            if (value < 0 || static_cast<std::uint64_t>(value) > max) return false;
            result = static_cast<std::uint64_t>(value);
            return true;
        }
        case Tree::value_t::number_unsigned: {
            const auto value = _node->get<std::uint64_t>();
            if (value > max) return false;
            result = value;
            return true;
        }
        case Tree::value_t::number_float: {
            const double value = _node->get<double>();
            // The excluded upper bound is 2^64, for the same reason as in TryReadInt64. A value of
            // -0.0 is not below 0 and reads as 0.
            if (!std::isfinite(value) || std::floor(value) != value || value < 0 ||
                value >= 18446744073709551616.0)
                return false;
            const auto whole = static_cast<std::uint64_t>(value);
            if (whole > max) return false;
            result = whole;
            return true;
        }
        default:
            return false;
    }
}

std::int64_t JsonReader::ReadInt64(std::int64_t min, std::int64_t max, std::string_view typeName) const {
    std::int64_t value = 0;
    if (!TryReadInt64(min, max, value)) FailConversion(typeName);
    return value;
}

std::uint64_t JsonReader::ReadUInt64(std::uint64_t max, std::string_view typeName) const {
    std::uint64_t value = 0;
    if (!TryReadUInt64(max, value)) FailConversion(typeName);
    return value;
}

// JSON has no literals for NaN and the infinities, so they are taken from strings with exactly
// these spellings. Any other string fails, even one that holds digits such as "1.5".
double JsonReader::ReadDouble(std::string_view typeName) const {
    if (_node->is_number()) return _node->get<double>();
    if (_node->is_string()) {
        const auto& text = _node->get_ref<const std::string&>();
        if (text == "NaN") return std::numeric_limits<double>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<double>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<double>::infinity();
    }
    FailConversion(typeName);
}

float JsonReader::ReadFloat(std::string_view typeName) const {
    float value = 0;
    // A double that cannot be narrowed is reported as a conversion error under the caller's type
    // name.
    if (!JsonText::TryNarrowToFloat(ReadDouble(typeName), value)) FailConversion(typeName);
    return value;
}

std::string JsonReader::ReadString(std::string_view typeName) const {
    // A number is accepted where text is wanted: 5 reads as "5". Booleans, null and containers
    // fail.
    if (_node->is_string() || _node->is_number()) return ValueText();
    FailConversion(typeName);
}

std::string JsonReader::TakeString(std::string_view typeName) const {
    // Moving spares a copy but leaves the tree's string in an unspecified state, so each value may
    // be taken only once, and not read again afterwards. Casting const away is allowed because
    // OverDisposableTree requires a tree that is not const.
    if (Root()._disposable && _node->is_string()) {
        // The tree was handed over for this read only (OverDisposableTree).
        return std::move(const_cast<std::string&>(_node->get_ref<const std::string&>()));
    }
    return ReadString(typeName);
}

// The view points into the tree's own string. It ends with the tree, and its content is lost once
// TakeString has moved that string out.
std::string_view JsonReader::StringValue() const {
    if (!_node->is_string()) FailConversion("string");
    return _node->get_ref<const std::string&>();
}

std::size_t JsonReader::Size() const {
    // nlohmann reports size 1 for a scalar, so the size is asked only of objects and arrays.
    return _node->is_structured() ? _node->size() : 0;
}

// The node has to be an array and the index below Size(), as the access is not range-checked. The
// result points back at this cursor.
JsonReader JsonReader::Element(std::size_t index) const {
    return JsonReader(*this, _node->get_ref<const Tree::array_t&>()[index], index);
}

JsonReader JsonReader::MemberAt(std::size_t index) const {
    const auto& member = MemberAtIndex(*_node, index);
    return JsonReader(*this, member.second, std::string_view(member.first));
}

// Looks first at the position in hint, then searches from the start. A hit moves hint past the
// found member, so a caller asking for names in document order needs one comparison each. A miss
// leaves both hint and out as they were.
bool JsonReader::FindMember(std::string_view name, std::size_t& hint, JsonReader& out) const {
    if (!_node->is_object()) return false;
    const auto& members = _node->get_ref<const Tree::object_t&>();
    if (hint < members.size()) {
        const auto& member = MemberAtIndex(*_node, hint);
        if (member.first == name) {
            out = JsonReader(*this, member.second, std::string_view(member.first));
            ++hint;
            return true;
        }
    }
    // With members A, B, C and hint 0, a search for C ends here with i = 2 and sets hint to 3.
    // That is past the end, so the next call skips the hint and searches again.
    std::size_t i = 0;
    for (const auto& member : members) {
        if (member.first == name) {
            out = JsonReader(*this, member.second, std::string_view(member.first));
            hint = i + 1;
            return true;
        }
        ++i;
    }
    return false;
}

bool JsonReader::FindMember(std::string_view name, JsonReader& out) const {
    std::size_t hint = 0;
    return FindMember(name, hint, out);
}

// Looks at the first member alone, so the same name further down gives false. The value is set
// only on success and views the tree's string.
bool JsonReader::FirstMemberString(std::string_view name, std::string_view& value) const {
    if (!_node->is_object() || _node->empty()) return false;
    const auto& first = *_node->get_ref<const Tree::object_t&>().begin();
    if (first.first != name || !first.second.is_string()) return false;
    value = first.second.get_ref<const std::string&>();
    return true;
}

std::string JsonReader::Path() const {
    std::vector<const JsonReader*> chain;
    // Cursors link upwards, so the chain is gathered from the inside out and written in reverse.
    // The root has no parent and adds no step; its own path is empty.
    for (const JsonReader* reader = this; reader->_parent; reader = reader->_parent) chain.push_back(reader);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if ((*it)->_isIndex) {
            detail::AppendPathIndex(path, (*it)->_index);
        } else {
            detail::AppendPathKey(path, (*it)->_key);
        }
    }
    return path;
}

void JsonReader::LineInfo(int& lineNumber, int& linePosition) const {
    lineNumber = 0;
    linePosition = 0;
    // Both numbers stay 0 when the root has no text or the value cannot be found in it. Each call
    // scans the text from its start, which costs time on large documents.
    const std::string_view text = Root()._text;
    if (text.empty()) return;
    std::vector<TextLocator::Segment> segments;
    for (const JsonReader* reader = this; reader->_parent; reader = reader->_parent) {
        segments.push_back({reader->_isIndex, reader->_index, reader->_key});
    }
    std::reverse(segments.begin(), segments.end());
    TextLocator locator(text);
    const std::size_t offset = locator.Find(segments);
    if (offset == TextLocator::npos) return;
    JsonDocument::LineAt(text, offset, lineNumber, linePosition);
}

std::string JsonReader::Dump(Formatting formatting) const {
    // An indent of -1 makes nlohmann write everything on one line; 2 gives line breaks with two
    // blanks per level.
    return _node->dump(formatting == Formatting::Indented ? 2 : -1);
}

void JsonReader::Fail(const std::string& message, std::exception_ptr inner) const {
    // The exception copies path and position out of this cursor while the chain of parents is
    // still alive, so it can travel beyond them.
    throw JsonException(message, *this, std::move(inner));
}

// Does not return: it ends in Fail, and callers such as ReadDouble have no return after it.
// Strings are quoted and cut to an excerpt, numbers and booleans appear bare, and a container
// shows only its token, as in "Error converting value {StartObject} to type 'int'."
void JsonReader::FailConversion(std::string_view typeName, std::exception_ptr inner) const {
    std::string shown;
    switch (_node->type()) {
        case Tree::value_t::null:
            shown = "{null}";
            break;
        case Tree::value_t::string:
            shown = fmt::format("\"{}\"", JsonException::Excerpt(_node->get_ref<const std::string&>()));
            break;
        case Tree::value_t::object:
        case Tree::value_t::array:
            shown = fmt::format("{{{}}}", TokenName());
            break;
        default:
            shown = ValueText();
    }
    Fail(fmt::format("Error converting value {} to type '{}'.", shown, typeName), std::move(inner));
}

const JsonClassRegistry& JsonReader::Registry() const {
    const JsonSettings& settings = Settings();
    // A registry carried by the settings replaces the shared one completely; the two are not
    // searched together.
    return settings.Registry ? *settings.Registry : JsonClassRegistry::Shared();
}

}  // namespace Core::Json
