/*
 * Holds the process-wide catalog as a function-local static, built on the first call to Shared.
 */
#include "Core/Requirements/RequirementCheckerCatalog.h"

namespace Core::Requirements {

RequirementCheckerCatalog& RequirementCheckerCatalog::Shared() {
    static RequirementCheckerCatalog catalog;
    return catalog;
}

}  // namespace Core::Requirements
