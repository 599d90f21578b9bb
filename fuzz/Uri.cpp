// The live-ops URI parser and the query building of request targets. The input is the URI
// text, then optionally "\n" and a host for WithHost, then "\n" and a query key, "\n" and
// its value.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Core/Quorrel/RequestExtensions.h"
#include "Core/Quorrel/Uri.h"
#include "Core/Quorrel/UriFormatException.h"
#include "fuzz/FuzzSupport.h"

namespace {

using Core::Quorrel::Uri;
using Fuzz::Fail;

// Cuts the text up to the next line break off the front of rest and returns it without the break.
// With no break left it returns everything and empties rest, so later calls yield empty views:
// "a\nb" gives "a", then "b", then "".
std::string_view TakeLine(std::string_view& rest) {
    const std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return line;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes percent escapes in one pass, so "a%3Db" becomes "a=b" and "%253D" becomes "%3D", not "=".
// A '%' without two hex digits after it is copied as it stands, and '+' is not turned into a
// space.
std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The same URI: the text form writes an empty path as "/".
bool SameUri(const Uri& a, const Uri& b) {
    const auto path = [](const Uri& uri) { return uri.Path().empty() ? std::string("/") : uri.Path(); };
    return a.Scheme() == b.Scheme() && a.UserInfo() == b.UserInfo() && a.Host() == b.Host() &&
           a.Port() == b.Port() && path(a) == path(b) && a.Query() == b.Query() &&
           a.Fragment() == b.Fragment();
}

// The URI written and read back must be the same URI.
void CheckReparse(const Uri& uri, std::string_view origin) {
    const std::string text = uri.ToString();
    try {
        const Uri again(text);
        if (!SameUri(again, uri)) Fail("the written URI reads back as another", origin, text);
        // Comparing the text as well catches what SameUri lets pass, such as an empty path against
        // "/": writing must settle after one round.
        if (again.ToString() != text) Fail("the URI read back writes differently", text, again.ToString());
    } catch (const Core::Quorrel::UriFormatException& error) {
        Fail(std::string("the written URI is refused: ") + error.what(), origin, text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::Initialize();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = Fuzz::AsText(data, size);
    const std::string_view text = TakeLine(rest);
    const std::string_view host = TakeLine(rest);
    const std::string_view key = TakeLine(rest);
    // The value is all that remains, so unlike the host and key it can itself hold line breaks.
    const std::string_view value = rest;

    // The result is dropped: the call runs here on arbitrary text, including text the parser
    // refuses below.
    Uri::IsValidHost(text);
    std::optional<Uri> parsed;
    try {
        parsed.emplace(text);
    } catch (const Core::Quorrel::UriFormatException&) {
        // A refusal is a valid outcome for malformed text. Any other exception type is not caught
        // here and ends the run.
        return 0;
    }
    const Uri& uri = *parsed;
    CheckReparse(uri, text);

    // Taken before the try block because both outcomes are held against it: WithHost must succeed
    // exactly when IsValidHost says yes, also for the empty host of a one-line input.
    const bool validHost = Uri::IsValidHost(host);
    try {
        const Uri moved = uri.WithHost(host);
        if (!validHost) Fail("WithHost took a host IsValidHost refuses", text, host);
        if (moved.Path() != uri.Path() || moved.Query() != uri.Query() || moved.Fragment() != uri.Fragment())
            Fail("WithHost changed more than the host", uri.ToString(), moved.ToString());
        CheckReparse(moved, text);
    } catch (const Core::Quorrel::UriFormatException&) {
        if (validHost) Fail("WithHost refused a host IsValidHost accepts", text, host);
    }

    // An outside key or value adds exactly one pair and nothing else.
    const Uri queried = Core::Quorrel::RequestExtensions::Query(uri, key, value);
    CheckReparse(queried, text);
    if (queried.Path() != uri.Path() || queried.Fragment() != uri.Fragment() || queried.Host() != uri.Host())
        Fail("a query pair changed more than the query", uri.ToString(), queried.ToString());
    const std::string& query = queried.Query();
    // The new pair starts after the old query and one separator: for "a=1" the prefix is 4, so
    // "a=1&b=2" leaves "b=2". An empty query has no separator to skip.
    const std::size_t prefix = uri.Query().empty() ? 0 : uri.Query().size() + 1;
    // The size test covers a result too short to hold the separator, for which substr(prefix)
    // below would throw.
    if (query.compare(0, uri.Query().size(), uri.Query()) != 0 || query.size() < prefix)
        Fail("a query pair rewrote the query before it", uri.ToString(), queried.ToString());
    const std::string_view pair = std::string_view(query).substr(prefix);
    const std::size_t equals = pair.find('=');
    // Exactly one '=' and no '&' may appear in the pair, so those characters in the key or value
    // must arrive escaped.
    if (equals == std::string_view::npos || pair.find('&') != std::string_view::npos ||
        pair.find('=', equals + 1) != std::string_view::npos)
        Fail("an escaped query pair holds its own separators", uri.ToString(), queried.ToString());
    if (PercentDecoded(pair.substr(0, equals)) != key || PercentDecoded(pair.substr(equals + 1)) != value)
        Fail("the query pair does not decode to its key and value", queried.ToString(),
             std::string(key) + "=" + std::string(value));
    return 0;
}
