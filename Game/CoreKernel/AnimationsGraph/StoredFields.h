#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "Core/Json/JsonDescribe.h"

namespace Game::CoreKernel::AnimationsGraph {

// Reads the member under the first of its names present (the current name first, then the
// former ones); a member under none of them, or null, fails the read. Writes the current name.
template <class V, class T>
void RequiredField(V& v, std::initializer_list<std::string_view> names, T& member) {
    if constexpr (V::IsWriting) {
        v(*names.begin(), member);
    } else {
        for (std::string_view name : names) {
            Core::Json::JsonReader child;
            if (!v.Reader().FindMember(name, child)) continue;
            if (child.IsNull()) child.Fail("'" + std::string(name) + "' is null");
            v(name, member);
            return;
        }
        v.Reader().Fail("Missing '" + std::string(*names.begin()) + "'");
    }
}

}  // namespace Game::CoreKernel::AnimationsGraph
