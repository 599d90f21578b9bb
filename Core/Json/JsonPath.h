#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// JSON paths in the usual notation: Offers[0].Status; a name with blanks, points,
// brackets or quotes goes into ['...']; a long name is cut to an excerpt.
namespace Core::Json::detail {

void AppendPathKey(std::string& path, std::string_view key);
void AppendPathIndex(std::string& path, std::size_t index);

}  // namespace Core::Json::detail
