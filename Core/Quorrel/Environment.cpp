/*
 * Converts environments to names and back, with EnvironmentName as the one source of the spellings
 * that parsing compares against.
 */
#include "Core/Quorrel/Environment.h"

#include "Engine/Text/TextUtil.h"

namespace Core::Quorrel {

namespace {

using Engine::Text::EqualsIgnoreCase;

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
    // The output parameter is untouched here, so the caller keeps its earlier value.
    return false;
}

}  // namespace Core::Quorrel
