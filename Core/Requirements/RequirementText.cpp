/*
 * Turns requirement nodes and their classes into short texts, with the class name as the fallback
 * for a node without text of its own.
 */
#include "Core/Requirements/RequirementText.h"

#include <string_view>

#include "Core/Events/TypeNames.h"

namespace Core::Requirements {

std::string RequirementText::ShortName(const std::type_info& type) {
    return Core::Events::SimpleTypeName(type);
}

std::string RequirementText::ParameterOf(const std::type_info& type) {
    constexpr std::string_view prefix = "Requirement";
    std::string name = ShortName(type);
    if (name.starts_with(prefix)) name.erase(0, prefix.size());
    return name;
}

std::string RequirementText::Of(const Core::Interface::Requirements::IRequirement* requirement) {
    if (!requirement) return "null";
    std::string text = requirement->ToString();
    // typeid on the dereferenced node names its runtime class, not the interface.
    return text.empty() ? ShortName(typeid(*requirement)) : text;
}

}  // namespace Core::Requirements
