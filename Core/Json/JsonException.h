#pragma once

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Core::Json {

class JsonReader;

// The error of the JSON layer. Every failure of a facade call reaches the caller as this
// type (nlohmann's own parse and type errors are wrapped, with the original as the inner
// error), so callers that read outside documents need to handle one type only.
class JsonException : public std::runtime_error {
public:
    explicit JsonException(const std::string& message);
    JsonException(const std::string& message, std::exception_ptr inner);
    // The message gets the reader's path, line and position appended (FormatMessage).
    JsonException(const std::string& message, const JsonReader& reader, std::exception_ptr inner = nullptr);
    // For failures where the position is known but no reader exists (parse errors).
    JsonException(const std::string& message, std::string path, int lineNumber, int linePosition,
                  std::exception_ptr inner = nullptr);

    const std::string& Path() const { return _path; }
    // 0 when the failure carries no line information.
    int LineNumber() const { return _lineNumber; }
    int LinePosition() const { return _linePosition; }
    std::exception_ptr InnerException() const { return _inner; }

    // The reader's line and position, 0 without a reader or without line information.
    static int GetLineNumber(const JsonReader* reader);
    static int GetLinePosition(const JsonReader* reader);

    // "<message>. Path '<path>', line <n>, position <m>." (the line part only with line
    // information); a message ending with a line break is kept as it is.
    static std::string FormatMessage(bool hasLineInfo, int lineNumber, int linePosition,
                                     std::string_view path, std::string_view message);

    // Input as an error message quotes it: up to ExcerptLength bytes, cut at a character
    // boundary, with "..." when cut. Documents can be megabytes, and messages get logged.
    static constexpr std::size_t ExcerptLength = 48;
    static std::string Excerpt(std::string_view input);

private:
    std::string _path;
    int _lineNumber = 0;
    int _linePosition = 0;
    std::exception_ptr _inner;
};

}  // namespace Core::Json
