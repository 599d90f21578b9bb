#include "Engine/Net/HttpHeader.h"

#include "Engine/Text/TextUtil.h"

namespace Engine::Net {

bool HeaderNameEquals(std::string_view a, std::string_view b) {
    return Engine::Text::EqualsIgnoreCase(a, b);
}

std::optional<std::string> FindHeader(const std::vector<HttpHeader>& headers, std::string_view name) {
    for (const HttpHeader& header : headers) {
        if (HeaderNameEquals(header.name, name)) return header.value;
    }
    return std::nullopt;
}

}  // namespace Engine::Net
