#pragma once

#include <string>
#include <string_view>

namespace Engine::Hash {

// MD5 digests of texts, for telling two versions of a configuration apart and for the
// request stamp. Not a security measure.
class Md5 {
public:
    // The lowercase hexadecimal MD5 digest (32 characters, two per byte in byte order) of
    // the text's UTF-8 bytes.
    static std::string Compute(std::string_view text);
};

}  // namespace Engine::Hash
