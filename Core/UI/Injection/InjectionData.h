#pragma once

#include <string>
#include <utility>

#include "Core/Json/JsonPolymorphicBase.h"
#include "Core/UI/Injection/IInjectionData.h"

namespace Core::UI {

// The configured form of an offered view: "Context", "Priority" and "View" (the template's
// GUID). Read-only at run time.
class InjectionData : public IInjectionData, public virtual Core::Json::JsonPolymorphicBase {
public:
    InjectionData() = default;
    InjectionData(std::string context, int priority, Core::Common::TemplateReference view)
        : _context(std::move(context)), _priority(priority), _view(std::move(view)) {}

    const std::string& Context() const override { return _context; }
    int Priority() const override { return _priority; }
    const Core::Common::TemplateReference& View() const override { return _view; }

    template <class V>
    void Describe(V& v) {
        v("Context", _context);
        v("Priority", _priority);
        v("View", _view);
    }

    // Registers the class with the closed class registry (once).
    static void RegisterType();

private:
    std::string _context;
    int _priority = 0;
    Core::Common::TemplateReference _view;
};

}  // namespace Core::UI
