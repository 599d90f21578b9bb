/*
 * Turns the class records of a builder module into working processors. Initialize screens each
 * record, sorts the accepted ones by process type into process, post-process and auto-process
 * lists, and keeps one animation-name function per process type. Create walks those lists, has
 * CreateBuilder make a fresh builder for every entry that fits the mode and passes its install
 * check, and installs the results in a new FeatureProcessor. Initialize therefore has to run
 * first, and the module must outlive the use of its lists, because the entries point at its class
 * records. Rejected records are logged and skipped, so one bad class doesn't stop the others.
 */
#include "Game/CoreKernel/Processors/ProcessorFactory.h"

#include <algorithm>
#include <exception>
#include <string_view>
#include <typeinfo>

#include <fmt/format.h>

#include "Engine/Log/Log.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/IGraphViewContext.h"

namespace Game::CoreKernel::Processors {

using ObjectData::FeatureProcessType;
using ObjectData::LevelObjectType;

namespace {

constexpr std::string_view Prefix = "ProcessorFactory";

// Gives log messages readable names for the known contracts; any other type falls back to
// type_info::name(), whose text depends on the compiler. A null contract gives "?", which lets the
// caller log a record that names no interface at all.
std::string_view ContractName(const std::type_info* contract) {
    if (!contract) return "?";
    if (*contract == typeid(IFeatureProcessBuilder)) return "IFeatureProcessBuilder";
    if (*contract == typeid(IFeaturePostProcessBuilder)) return "IFeaturePostProcessBuilder";
    if (*contract == typeid(IFeatureAutoProcessBuilder)) return "IFeatureAutoProcessBuilder";
    if (*contract == typeid(IFeatureBuilder)) return "IFeatureBuilder";
    return contract->name();
}

// The first static function of that name, the class first and then its bases, that has the
// wanted form.
template <class Function>
const Function* FindStatic(const BuilderModule& module, const BuilderModule::ClassInfo& type,
                           const std::string& name) {
    // Classes already visited; without them, two records naming each other as base would keep the
    // walk going forever.
    std::vector<const BuilderModule::ClassInfo*> seen;
    for (const BuilderModule::ClassInfo* each = &type; each != nullptr;
         each = each->baseClass.empty() ? nullptr : module.Find(each->baseClass)) {
        if (std::find(seen.begin(), seen.end(), each) != seen.end()) break;  // a base cycle
        seen.push_back(each);
        // Only the first static of that name in a class is examined. If it has another form, the
        // walk goes on to the base class, so a base function of the wanted form is still found.
        // The result points into the module's record, and Initialize copies the function out of
        // it.
        const auto found =
            std::find_if(each->statics.begin(), each->statics.end(),
                         [&](const BuilderModule::StaticFunction& f) { return f.name == name; });
        if (found == each->statics.end()) continue;
        if (const auto* function = std::get_if<Function>(&found->function)) return function;
    }
    return nullptr;
}

}  // namespace

const std::vector<LevelObjectType>& ProcessorFactory::AllObjectTypes() {
    static const std::vector<LevelObjectType> all = [] {
        std::vector<LevelObjectType> types;
        // The bound is inclusive: values 0 to 20 give 21 entries, the last being Count, the bucket
        // of no particular type.
        for (int type = 0; type <= ObjectData::LevelObjectTypeCount; ++type)
            types.push_back(static_cast<LevelObjectType>(type));
        return types;
    }();
    return all;
}

// Works on local lists and assigns them to the members at the end, so an exception that escapes
// midway leaves the earlier set in place, and a repeated call replaces the set instead of adding
// to it.
void ProcessorFactory::Initialize(const BuilderModule& module) {
    std::vector<BuilderInfo> processes;
    std::vector<BuilderInfo> postProcesses;
    std::vector<BuilderInfo> autoProcesses;
    std::map<FeatureProcessType, BuilderModule::NameFunction> names;
    for (const BuilderModule::ClassInfo& type : module.Classes()) {
        // Abstract classes and classes without settings are not builders to register, so they are
        // passed over without a log entry.
        if (type.isAbstract || !type.settings) continue;
        const BaseProcessBuilderAttribute& settings = *type.settings;
        // At least one known mode bit is enough: 4 & 3 is 0 and is rejected, while 5 & 3 is 1 and
        // passes.
        if ((static_cast<int>(settings.SupportedMode) & AllModes) == 0) {
            Engine::Log::Error(fmt::format("[{0}]: type {1} has attribute {2} with invalid {3}!", Prefix,
                                           type.name, "BaseProcessBuilderAttribute", "SupportedMode"));
            continue;
        }
        // FeatureProcessor::Install throws for a type outside 0 to 21, so such a record is dropped
        // here, before it can make Create fail.
        if (!ObjectData::IsProcessType(settings.Type)) {
            Engine::Log::Error(fmt::format("[{0}]: type {1} has attribute {2} with invalid {3}!", Prefix,
                                           type.name, "BaseProcessBuilderAttribute", "Type"));
            continue;
        }
        if (!settings.RequiredInterface || !type.implements ||
            !type.implements(*settings.RequiredInterface)) {
            Engine::Log::Error(fmt::format("[{0}]: type {1} must implement {2}", Prefix, type.name,
                                           ContractName(settings.RequiredInterface)));
            continue;
        }
        if (!type.construct) {
            Engine::Log::Error(fmt::format("[{0}]: type {1} has no default constructor!", Prefix, type.name));
            continue;
        }
        // A trial instance, discarded at once, brings a throwing constructor to light now instead
        // of in Create. Builder constructors therefore run once more than the number of builders
        // in use.
        try {
            (void)type.construct();
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("[{0}]: can't create instance of type {1}!", Prefix, type.name));
            Engine::Log::Error(e.what());
            continue;
        }
        // Stays empty when the settings name no check; CreateBuilder then takes the builder
        // without asking.
        BuilderModule::CheckFunction check;
        if (!settings.CheckInstallMethod.empty()) {
            const auto* found =
                FindStatic<BuilderModule::CheckFunction>(module, type, settings.CheckInstallMethod);
            if (!found) {
                Engine::Log::Error(
                    fmt::format("[{0}]: type {1} has no static method with signature \"bool {2}({3})\"!",
                                Prefix, type.name, settings.CheckInstallMethod, "IGraphDataContext"));
                continue;
            }
            check = *found;
        }
        const BuilderInfo info{&type, check, type.settings};
        // The class of the settings object, not the interface the builder implements, decides
        // which list the entry joins.
        if (dynamic_cast<const ProcessBuilderAttribute*>(&settings)) {
            processes.push_back(info);
        } else if (dynamic_cast<const PostProcessBuilderAttribute*>(&settings)) {
            postProcesses.push_back(info);
        } else if (dynamic_cast<const AutoProcessBuilderAttribute*>(&settings)) {
            autoProcesses.push_back(info);
        } else {
            Engine::Log::Error(fmt::format("[{0}]: type {1} has unsupported attribute {2}", Prefix, type.name,
                                           settings.RecordName()));
            continue;
        }
        // The entry is already in its list here, so a missing or duplicate naming function costs
        // only the animation name, not the builder.
        if (settings.AnimationNameMethod.empty()) continue;
        const auto* naming =
            FindStatic<BuilderModule::NameFunction>(module, type, settings.AnimationNameMethod);
        if (!naming) {
            Engine::Log::Error(
                fmt::format("[{0}]: type {1} has no static method with signature \"string {2}({3}, bool)\"!",
                            Prefix, type.name, settings.AnimationNameMethod, "ILevelObject"));
        } else if (names.contains(settings.Type)) {
            // The first naming function in module order wins, across all three kinds of builder.
            // With two Ice classes that each name one, the second is logged and ignored, yet both
            // stay registered.
            Engine::Log::Error(fmt::format("[{0}]: multiple animation-name methods found for {1}!", Prefix,
                                           ObjectData::ToString(settings.Type)));
        } else {
            names.emplace(settings.Type, *naming);
        }
    }
    const auto byType = [](const BuilderInfo& a, const BuilderInfo& b) {
        return a.Settings->Type < b.Settings->Type;
    };
    // Create installs in list order, so this sets the processing order. Stability keeps module
    // order among equal types: Ice (12), Box A (11), Box B (11) becomes Box A, Box B, Ice.
    std::stable_sort(processes.begin(), processes.end(), byType);
    std::stable_sort(postProcesses.begin(), postProcesses.end(), byType);
    std::stable_sort(autoProcesses.begin(), autoProcesses.end(), byType);
    _processBuilderTypes = std::move(processes);
    _postProcessBuilderTypes = std::move(postProcesses);
    _autoProcessBuilderTypes = std::move(autoProcesses);
    _animationNameMethods = std::move(names);
}

// Returns null when the builder doesn't apply: its modes don't include this one, or its install
// check refuses or throws. Exceptions from construction, injection or the builder's Initialize are
// not caught and leave through Create.
std::shared_ptr<IFeatureBuilder> ProcessorFactory::CreateBuilder(
    const BuilderInfo& info, Processors::Mode mode,
    const std::shared_ptr<Engine::Container::Container>& container,
    const std::shared_ptr<IGraphDataContext>& dataContext, IGraphViewContext* viewContext) {
    // Simulate (2) against a Gameplay-only builder (1) shares no bit and is skipped; a builder for
    // both modes (3) passes.
    if (!SharesMode(mode, info.Settings->SupportedMode)) return nullptr;
    // Asked anew for every processor, since the answer may depend on the data context, and before
    // construction, so a refused builder is never made.
    if (info.CheckMethod) {
        try {
            if (!info.CheckMethod(dataContext)) return nullptr;
        } catch (const std::exception& e) {
            Engine::Log::Error(fmt::format("[{0}]: {1}", Prefix, e.what()));
            return nullptr;
        }
    }
    // Settings and injected dependencies go in before Initialize, so a builder can rely on both
    // there. Without a container, injection is skipped.
    auto builder = info.Type->construct();
    builder->SetSettings(info.Settings);
    if (container) info.Type->inject(container, builder);
    builder->Initialize(dataContext, viewContext);
    return builder;
}

std::shared_ptr<FeatureProcessor> ProcessorFactory::Create(
    Processors::Mode mode, const std::shared_ptr<Engine::Container::Container>& container,
    const std::shared_ptr<IGraphDataContext>& dataContext, IGraphViewContext* viewContext) {
    // Without a view context the processor gets a null animation controller.
    auto processor =
        std::make_shared<FeatureProcessor>(mode, viewContext ? &viewContext->Animations() : nullptr);
    // The explicit reference return type avoids copying the type list for each builder. An empty
    // TargetTypes means all 21 buckets.
    const auto targets = [](const BuilderInfo& info) -> const std::vector<LevelObjectType>& {
        return info.Settings->TargetTypes.empty() ? AllObjectTypes() : info.Settings->TargetTypes;
    };
    // The cast gives null both for a builder that CreateBuilder declined and for one lacking this
    // interface, and either is left out without a log entry.
    for (const BuilderInfo& info : _processBuilderTypes)
        if (auto builder = std::dynamic_pointer_cast<IFeatureProcessBuilder>(
                CreateBuilder(info, mode, container, dataContext, viewContext)))
            processor->Install(builder, targets(info));
    for (const BuilderInfo& info : _autoProcessBuilderTypes)
        if (auto builder = std::dynamic_pointer_cast<IFeatureAutoProcessBuilder>(
                CreateBuilder(info, mode, container, dataContext, viewContext)))
            processor->Install(builder);
    for (const BuilderInfo& info : _postProcessBuilderTypes)
        if (auto builder = std::dynamic_pointer_cast<IFeaturePostProcessBuilder>(
                CreateBuilder(info, mode, container, dataContext, viewContext)))
            processor->Install(builder, targets(info));
    processor->Initialize(dataContext);
    return processor;
}

// Falls back to defaultValue in three cases: no naming function for the type, an empty name, or a
// std::exception thrown by the function, which is also logged. The name table is static, so every
// caller sees the names from the latest Initialize.
std::string ProcessorFactory::GetAnimationName(FeatureProcessType processType,
                                               const std::shared_ptr<ILevelObject>& model, bool reverse,
                                               const std::string& defaultValue) {
    const auto found = _animationNameMethods.find(processType);
    if (found == _animationNameMethods.end()) return defaultValue;
    try {
        std::string name = found->second(model, reverse);
        return name.empty() ? defaultValue : name;
    } catch (const std::exception& e) {
        Engine::Log::Error(fmt::format("[{0}]: {1}", Prefix, e.what()));
    }
    return defaultValue;
}

// Passes the process's own type and reverse flag, so a naming function can give a different
// animation for the reverse direction.
std::string ViewProcess::GetAnimationName(const std::shared_ptr<ILevelObject>& model,
                                          const std::string& defaultValue) const {
    return ProcessorFactory::GetAnimationName(ProcessType, model, _reverse, defaultValue);
}

}  // namespace Game::CoreKernel::Processors
