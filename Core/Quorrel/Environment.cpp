#include "Core/Quorrel/Environment.h"

#include <cctype>

namespace Core::Quorrel {

namespace {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string_view EnvironmentName(Environment environment) {
    return environment == Environment::Staging ? "Staging" : "Production";
}

bool TryParseEnvironment(std::string_view text, Environment& environment) {
    for (Environment candidate : {Environment::Production, Environment::Staging}) {
        if (EqualsIgnoreCase(text, EnvironmentName(candidate))) {
            environment = candidate;
            return true;
        }
    }
    return false;
}

}  // namespace Core::Quorrel
