/*
 * Sends a requirement node to the checker installed for its exact runtime class and turns a
 * failure along the way into a logged false or an empty value. Check and Eval both look the
 * checker up through Find and call it inside a try block; Test applies Check down a list. The map
 * holds weak pointers, so an entry can outlive its checker and is then treated as missing.
 */
#include "Core/Requirements/RequirementChecker.h"

#include <exception>

#include <fmt/format.h>

#include "Core/Requirements/RequirementText.h"
#include "Engine/Log/Log.h"

namespace Core::Requirements {

void RequirementChecker::Install(const std::shared_ptr<IRequirementChecker>& checker,
                                 const std::vector<std::type_index>& types) {
    for (const std::type_index& type : types) _checkers[type] = checker;
}

void RequirementChecker::Uninstall(const IRequirementChecker* checker) {
    // An entry whose checker has been destroyed is swept out in the same pass. A class since
    // mapped to another live checker keeps its entry, because the comparison is by address.
    std::erase_if(_checkers, [checker](const auto& entry) {
        const std::shared_ptr<IRequirementChecker> held = entry.second.lock();
        return !held || held.get() == checker;
    });
}

std::shared_ptr<RequirementChecker::IRequirementChecker> RequirementChecker::Find(
    const std::type_info& type) const {
    const auto found = _checkers.find(std::type_index(type));
    return found == _checkers.end() ? nullptr : found->second.lock();
}

bool RequirementChecker::Check(const IRequirement* requirement) {
    if (!requirement) return true;
    // The null test has to come first: typeid on a dereferenced null pointer throws
    // std::bad_typeid, here outside the try block.
    const std::type_info& type = typeid(*requirement);
    // The local shared pointer keeps the checker alive for the whole call, even if it is
    // uninstalled meanwhile.
    const std::shared_ptr<IRequirementChecker> checker = Find(type);
    if (!checker) {
        Engine::Log::Error(fmt::format("[RequirementChecker] ({}) / {} check failed: Checker not found!",
                                       RequirementText::ShortName(type), RequirementText::Of(requirement)));
        return false;
    }
    try {
        return checker->Check(*requirement);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("[RequirementChecker] ({}) / {} check failed: {}",
                                       RequirementText::ShortName(type), RequirementText::Of(requirement),
                                       error.what()));
    } catch (...) {
        Engine::Log::Error(fmt::format("[RequirementChecker] ({}) / {} check failed: unknown exception",
                                       RequirementText::ShortName(type), RequirementText::Of(requirement)));
    }
    return false;
}

std::shared_ptr<RequirementChecker::IRequirement> RequirementChecker::Test(
    const Core::Interface::Requirements::RequirementList* requirements) {
    if (!requirements) return nullptr;
    // Check passes a null node, so a null entry is skipped and a null return can only mean that
    // nothing failed.
    for (const std::shared_ptr<IRequirement>& requirement : *requirements)
        if (!Check(requirement.get())) return requirement;
    return nullptr;
}

std::any RequirementChecker::EvalCurrent(const IRequirement* requirement) {
    return Eval(requirement, true);
}

std::any RequirementChecker::EvalTarget(const IRequirement* requirement) {
    return Eval(requirement, false);
}

std::any RequirementChecker::Eval(const IRequirement* requirement, bool current) {
    const char* what = current ? "current" : "target";
    const std::string text = RequirementText::Of(requirement);
    try {
        // Thrown only to reach the handler below, so an absent node is logged and gives an empty
        // value, whereas Check lets it pass.
        if (!requirement) throw std::invalid_argument("The requirement is null");
        const std::shared_ptr<IRequirementChecker> checker = Find(typeid(*requirement));
        if (!checker) {
            Engine::Log::Error(
                fmt::format("[RequirementChecker] {} eval {} failed: Checker not found!", text, what));
            return {};
        }
        return current ? checker->EvalCurrent(*requirement) : checker->EvalTarget(*requirement);
    } catch (const std::exception& error) {
        Engine::Log::Error(
            fmt::format("[RequirementChecker] {} eval {} failed: {}", text, what, error.what()));
    } catch (...) {
        Engine::Log::Error(
            fmt::format("[RequirementChecker] {} eval {} failed: unknown exception", text, what));
    }
    return {};
}

}  // namespace Core::Requirements
