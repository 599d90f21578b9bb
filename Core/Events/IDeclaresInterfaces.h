#pragma once

#include <string>
#include <typeinfo>
#include <vector>

namespace Core::Events {

class IDeclaresInterfaces;

// One interface a class declares: its type, its simple name (as configuration data names it)
// and how to point at that part of an object of the class.
struct DeclaredInterface {
    const std::type_info* type;
    std::string simpleName;
    void* (*cast)(IDeclaresInterfaces& object);
};

// An object that can tell at run time which interfaces its class implements, so that data can
// bind it behind some of them by name. Implemented through Implements<I...>.
class IDeclaresInterfaces {
public:
    virtual ~IDeclaresInterfaces() = default;
    virtual const std::vector<DeclaredInterface>& DeclaredInterfaces() const = 0;
};

}  // namespace Core::Events
