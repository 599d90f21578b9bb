/*
 * Builds the errors of the JSON layer and the text they carry. A constructor given a position
 * folds it into what() and also keeps path, line and position as fields. The one taking a reader
 * asks that reader for all three and delegates to the one taking plain values, so both produce the
 * same text.
 */
#include "Core/Json/JsonException.h"

#include <fmt/format.h>

#include "Core/Json/JsonReader.h"
#include "Engine/Text/TextUtil.h"

namespace Core::Json {

namespace {

using Engine::Text::Trim;

}  // namespace

JsonException::JsonException(const std::string& message) : std::runtime_error(message) {}

JsonException::JsonException(const std::string& message, std::exception_ptr inner)
    : std::runtime_error(message), _inner(std::move(inner)) {}

// The base is built before the members, so FormatMessage still sees the full path before it is
// moved into _path. A line number of 0 leaves the line part out of the text.
JsonException::JsonException(const std::string& message, std::string path, int lineNumber, int linePosition,
                             std::exception_ptr inner)
    : std::runtime_error(FormatMessage(lineNumber > 0, lineNumber, linePosition, path, message)),
      _path(std::move(path)),
      _lineNumber(lineNumber),
      _linePosition(linePosition),
      _inner(std::move(inner)) {}

JsonException::JsonException(const std::string& message, const JsonReader& reader, std::exception_ptr inner)
    : JsonException(message, reader.Path(), GetLineNumber(&reader), GetLinePosition(&reader),
                    std::move(inner)) {}

int JsonException::GetLineNumber(const JsonReader* reader) {
    if (!reader || !reader->HasLineInfo()) return 0;
    int line = 0, position = 0;
    reader->LineInfo(line, position);
    return line;
}

int JsonException::GetLinePosition(const JsonReader* reader) {
    if (!reader || !reader->HasLineInfo()) return 0;
    int line = 0, position = 0;
    reader->LineInfo(line, position);
    return position;
}

std::string JsonException::FormatMessage(bool hasLineInfo, int lineNumber, int linePosition,
                                         std::string_view path, std::string_view message) {
    std::string text;
    if (message.ends_with('\n')) {
        text = message;
    } else {
        text = Trim(message);
        if (!text.ends_with('.')) text += '.';
        text += ' ';
    }
    text += fmt::format("Path '{}'", path);
    if (hasLineInfo) text += fmt::format(", line {}, position {}", lineNumber, linePosition);
    text += '.';
    return text;
}

std::string JsonException::Excerpt(std::string_view input) {
    if (input.size() <= ExcerptLength) return std::string(input);
    // input[cut] is the first byte left out, and it exists because the input is longer than the
    // limit. With a two-byte character at offsets 47 and 48, cut drops to 47 and the whole
    // character goes.
    std::size_t cut = ExcerptLength;
    // Back off continuation bytes so the excerpt does not end inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(input[cut]) & 0xC0) == 0x80) --cut;
    std::string text(input.substr(0, cut));
    text += "...";
    return text;
}

}  // namespace Core::Json
