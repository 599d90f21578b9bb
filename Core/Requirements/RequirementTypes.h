#pragma once

namespace Core::Requirements {

// Declares the module's node classes for polymorphic JSON and its checker in the catalog;
// the project installer calls it, and readers of requirement lists before it do too.
class RequirementTypes {
public:
    static void Register();
};

}  // namespace Core::Requirements
