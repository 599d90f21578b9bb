/*
 * Registers the four logic node classes for polymorphic JSON and puts their checker in the shared
 * catalog.
 */
#include "Core/Requirements/RequirementTypes.h"

#include "Core/Json/JsonPolymorphBuilder.h"
#include "Core/Requirements/LogicChecker.h"
#include "Core/Requirements/RequirementCheckerCatalog.h"

namespace Core::Requirements {

void RequirementTypes::Register() {
    using Core::Json::JsonPolymorphAttribute;
    using Core::Json::JsonPolymorphBuilder;
    // The string is the name the class goes by in JSON, so it has to match the documents even if
    // the C++ class is renamed.
    JsonPolymorphBuilder::Register<RequirementAND>("Core.Requirements.RequirementAND, Core.Requirements",
                                                   JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementOR>("Core.Requirements.RequirementOR, Core.Requirements",
                                                  JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementNOT>("Core.Requirements.RequirementNOT, Core.Requirements",
                                                   JsonPolymorphAttribute());
    JsonPolymorphBuilder::Register<RequirementDISABLED>(
        "Core.Requirements.RequirementDISABLED, Core.Requirements", JsonPolymorphAttribute());
    // Add ignores a class it already holds, so repeated calls leave a single entry.
    RequirementCheckerCatalog::Shared().Add<LogicChecker>();
}

}  // namespace Core::Requirements
