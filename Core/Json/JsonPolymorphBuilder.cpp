/*
 * Splits a registered type name into the parts of a JsonClassInfo and applies the polymorph mark.
 * NameInfo has to run before Apply, because the default mark copies the SimpleName it fills in.
 */
#include "Core/Json/JsonPolymorphBuilder.h"

#include <fmt/format.h>

#include "Engine/Text/TextUtil.h"

namespace Core::Json {

namespace {

// Type names are trimmed of spaces only.
std::string_view Trim(std::string_view text) {
    return Engine::Text::Trim(text, " ");
}

}  // namespace

JsonClassInfo JsonPolymorphBuilder::NameInfo(std::string_view typeName) {
    const std::size_t comma = typeName.find(',');
    const std::string_view fullName = Trim(typeName.substr(0, comma));
    const std::string_view module =
        comma == std::string_view::npos ? std::string_view() : Trim(typeName.substr(comma + 1));
    // A second comma is refused, so "A.B, M, X" throws.
    if (fullName.empty() || module.empty() || module.find(',') != std::string_view::npos) {
        throw std::logic_error(fmt::format(
            "[JsonPolymorphBuilder] A class name has the form \"Namespace.Class, Module\": \"{}\"",
            typeName));
    }
    JsonClassInfo info;
    info.FullName = fullName;
    info.Module = module;
    // Rebuilt from the trimmed parts, so "A.B ,M" is stored as "A.B, M".
    info.TypeName = fmt::format("{}, {}", fullName, module);
    const std::size_t point = fullName.rfind('.');
    // "Game.Rules.TimeRule" gives "TimeRule"; a name without a point is kept whole.
    info.SimpleName = point == std::string_view::npos ? fullName : fullName.substr(point + 1);
    return info;
}

void JsonPolymorphBuilder::Apply(JsonClassInfo& info, const JsonPolymorphAttribute& mark) {
    info.Key = mark.Type() == JsonPolymorphAttribute::TYPE ? info.SimpleName : mark.Type();
}

}  // namespace Core::Json
