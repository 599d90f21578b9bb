#include "Engine/Net/FormEncoding.h"

#include <string_view>

namespace Engine::Net {

std::string FormEscape(std::string_view text) {
    static constexpr std::string_view Reserved = "&;:<>=?'/\\!#%+$,{}|^[]@\"`";
    static constexpr char Hex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ') {
            out += "%20";
        } else if (byte < 32 || byte > 126 || Reserved.find(c) != std::string_view::npos) {
            out.push_back('%');
            out.push_back(Hex[byte >> 4]);
            out.push_back(Hex[byte & 0x0F]);
        } else {
            out.push_back(c);
        }
    }
    return out;
}

std::string FormEncode(const FormFields& fields) {
    std::string out;
    for (const auto& [key, value] : fields) {
        if (!out.empty()) out.push_back('&');
        out += FormEscape(key);
        out.push_back('=');
        out += FormEscape(value);
    }
    return out;
}

}  // namespace Engine::Net
