/*
 * Both overloads copy the URI's current query, extend it through one shared helper and return a
 * new URI, leaving the argument unchanged.
 */
#include "Core/Quorrel/RequestExtensions.h"

#include <string>

namespace Core::Quorrel {

namespace {

void Append(std::string& query, std::string_view key, std::string_view value) {
    // The separator goes in only after existing text: adding b and 2 to "a=1" gives "a=1&b=2", to
    // an empty query "b=2".
    if (!query.empty()) query.push_back('&');
    query += Engine::Net::FormEscape(key);
    query.push_back('=');
    query += Engine::Net::FormEscape(value);
}

}  // namespace

Uri RequestExtensions::Query(const Uri& uri, const Engine::Net::FormFields& parameters) {
    std::string query = uri.Query();
    for (const auto& [key, value] : parameters) Append(query, key, value);
    return uri.WithQuery(std::move(query));
}

Uri RequestExtensions::Query(const Uri& uri, std::string_view key, std::string_view value) {
    std::string query = uri.Query();
    Append(query, key, value);
    return uri.WithQuery(std::move(query));
}

}  // namespace Core::Quorrel
