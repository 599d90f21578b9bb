/*
 * Caches the annotated fields of animation types and uses them to build a node's settings and to
 * fill an animation's view fields. InitializeAnimationCache has to run first, because
 * CreateSettings and Setup go through Find, which throws for a type that is not cached.
 * CreateSettings turns the objects in the reference fields into graph references. Setup looks up a
 * view for each model, starts the creation of missing ones where the flags ask for it, and reports
 * a result through its callback.
 */
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphAnimationInjector.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "Core/Common/Base/ArgumentNullException.h"
#include "Engine/Log/Log.h"
#include "Engine/Scene/GameObject.h"
#include "Game/CoreKernel/AnimationsGraph/Builder/GraphAnimationBuilder.h"

namespace Game::CoreKernel::AnimationsGraph {

namespace {

using Result = GraphAnimationInjector::SetupResult;

// Find hands out references into this map. They survive the insertion of other types, but caching
// the same type again erases its entry and leaves them dangling.
std::unordered_map<std::type_index, GraphAnimationInjector::AnimationSettings>& Cache() {
    static std::unordered_map<std::type_index, GraphAnimationInjector::AnimationSettings> cache;
    return cache;
}

// Also holds types that CacheType leaves out of the settings cache, so error messages can still
// name them.
std::unordered_map<std::type_index, std::string>& Names() {
    static std::unordered_map<std::type_index, std::string> names;
    return names;
}

const GraphAnimField* FieldNamed(const std::vector<GraphAnimField>& fields, const std::string& name) {
    for (const auto& field : fields) {
        if (field.Name == name) return &field;
    }
    return nullptr;
}

// The type's settings, or the error that leaves the type out.
std::optional<std::string> Check(const std::string& type, const GraphAnimField& view,
                                 const std::vector<GraphAnimField>& fields) {
    // The caller has made sure that View is set.
    const LayoutInjectView& declaration = *view.View;
    if (declaration.ModelFieldName.empty())
        return type + "." + view.Name + " has LayoutInjectViewAttribute attribute with invalid parameters";
    if (!view.IsViewType)
        return fmt::format("Type {0} of {1}.{2} isn't supported by the {3}", view.TypeName, type, view.Name,
                           "GraphAnimationInjector");
    const GraphAnimField* model = FieldNamed(fields, declaration.ModelFieldName);
    if (!model) return type + "." + declaration.ModelFieldName + " isn't found!";
    // Both fields must be arrays or neither, because Setup picks the array path by the model field
    // and uses the same index for the view slot.
    if (view.IsArray && !model->IsArray) return type + "." + declaration.ModelFieldName + " isn't array!";
    if (model->IsArray && !view.IsArray) return type + "." + view.Name + " isn't array!";
    if (!model->Ref)
        return type + "." + declaration.ModelFieldName +
               " must have LayoutRefAttribute if you want to use LayoutInjectViewAttribute for " + type +
               "." + view.Name + "!";
    return std::nullopt;
}

// A type is cached whole or not at all: one bad view field logs an error and removes the type,
// including an entry from an earlier call, and Find then throws for it.
void CacheType(const AnimationModule::Entry& entry) {
    Names()[entry.Type] = entry.Name;
    if (entry.IsAbstract || !entry.DerivesFromGraphAnim || !entry.Describe) return;
    GraphAnimationInjector::AnimationSettings settings;
    settings.TypeName = entry.Name;
    entry.Describe(settings.Fields);
    // The records point into the field list: it is complete before they are made.
    for (const auto& field : settings.Fields) {
        if (field.Ref) settings.Refs.push_back({&field, field.Ref->Flags, field.Ref->Delay});
        if (!field.View) continue;
        if (auto error = Check(entry.Name, field, settings.Fields)) {
            Engine::Log::Error(*error);
            Cache().erase(entry.Type);
            return;
        }
        settings.Views.push_back(
            {FieldNamed(settings.Fields, field.View->ModelFieldName), &field, field.View->Flags});
    }
    auto& cache = Cache();
    // emplace keeps an existing entry, so the old one has to go first for the latest registration
    // to win.
    cache.erase(entry.Type);
    auto [it, added] = cache.emplace(entry.Type, std::move(settings));
    static_cast<void>(added);
    // Moving the vector keeps its elements where they were, but rebind to be plain about it.
    for (auto& ref : it->second.Refs) ref.Field = FieldNamed(it->second.Fields, ref.Field->Name);
    for (auto& view : it->second.Views) {
        view.ModelField = FieldNamed(it->second.Fields, view.ModelField->Name);
        view.ViewField = FieldNamed(it->second.Fields, view.ViewField->Name);
    }
}

// Shared by the view creations of one Setup call. A failure sticks in result, and the callback
// waits until pending reaches 0: with three creations of which the second fails, the third still
// runs to its end before Failed is reported.
struct SetupState {
    Result result = Result::Success;
    int pending = 0;
    bool reported = false;
    std::function<void(Result)> callback;

    void Report() {
        if (reported) return;
        reported = true;
        // Moved into a local, so that whatever the callback captured is let go once the call
        // returns.
        std::function<void(Result)> report = std::move(callback);
        report(result);
    }
};

// viewField points into the cached settings, so the type's entry must stay in place until the
// creation has finished.
struct Creation {
    std::shared_ptr<IGraphModel> model;
    const GraphAnimField* viewField;
    std::size_t slot;
    LayoutInjectViewFlags flags;
};

// The parameters are taken by value because they live on in the coroutine frame after Setup has
// returned.
Engine::Tasks::Task<> Create(std::shared_ptr<SetupState> state, std::shared_ptr<GraphAnim> anim,
                             std::shared_ptr<IGraphViewContext> context, Creation creation) {
    std::shared_ptr<GraphObjectView> view;
    // A failed creation is logged and leaves view null, so it goes through the same path as a null
    // result and still counts down pending.
    try {
        view = co_await context->CreateObjectView(creation.model);
    } catch (const std::exception& e) {
        Engine::Log::Exception("[AnimationsGraph] View creation failed", e);
    }
    if (!view) {
        state->result = Result::Failed;
    } else if (state->result == Result::Success) {
        if (!creation.viewField->SetSlot(*anim, creation.slot, view)) {
            state->result = Result::Failed;
            // The slot refused the new view, so nothing in the animation refers to it and the
            // context drops it again.
            context->RemoveView(creation.model);
        } else if (HasFlag(creation.flags, LayoutInjectViewFlags::DeactivateCreatedView)) {
            view->GetGameObject()->SetActive(false);
        }
    } else {
        // Another creation of this setup has failed already, so this view is not put into the
        // animation.
        context->RemoveView(creation.model);
    }
    if (--state->pending == 0) state->Report();
}

// Settles one model and slot. A view that exists is set at once; otherwise the flags are tried in
// a fixed order, so SkipAnimationIfNotExist beats CreateIfNotExist, which beats AllowNull. With
// none of them set it throws.
Result Inject(const std::string& type, const GraphAnimationInjector::ViewSettings& settings, GraphAnim& anim,
              IGraphViewContext& context, const std::shared_ptr<IGraphModel>& model, std::size_t slot,
              Result current, std::vector<Creation>& creations) {
    const LayoutInjectViewFlags flags = settings.Flags;
    if (model) {
        if (auto view = context.TryGetView(model)) {
            return settings.ViewField->SetSlot(anim, slot, view) ? current : Result::Failed;
        }
        if (HasFlag(flags, LayoutInjectViewFlags::SkipAnimationIfNotExist)) return Result::Skipped;
        if (HasFlag(flags, LayoutInjectViewFlags::CreateIfNotExist)) {
            creations.push_back({model, settings.ViewField, slot, flags});
            // Success here means queued: the slot is filled later by Create.
            return Result::Success;
        }
        if (HasFlag(flags, LayoutInjectViewFlags::AllowNull)) return Result::Success;
        throw NullReferenceException(
            fmt::format("Can't find view for {0}.{1} [{2}] (model: {3})\nAdd {4}.{5} flag if you want to "
                        "auto-create view for this case.",
                        type, settings.ModelField->Name, settings.ViewField->Name, model->ID(),
                        "LayoutInjectViewFlags", "CreateIfNotExist"));
    }
    // Without a model there is nothing to create a view for, so CreateIfNotExist has no effect
    // here and the call throws unless one of the other two flags is set.
    if (HasFlag(flags, LayoutInjectViewFlags::SkipAnimationIfNotExist)) return Result::Skipped;
    if (HasFlag(flags, LayoutInjectViewFlags::AllowNull)) return Result::Success;
    throw NullReferenceException(type + "." + settings.ModelField->Name + " must be not null!");
}

}  // namespace

std::string GraphTypeName(std::type_index type) {
    if (auto it = Names().find(type); it != Names().end()) return it->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // The demangler allocates its result with malloc; the name has been copied by now, and freeing
    // null does nothing.
    std::free(demangled);
    // Cuts the namespaces, so "A::B::Move" becomes "Move". Template names stay whole, since the
    // last "::" may sit inside an argument: "A::Box<B::C>" would be cut to "C>".
    if (name.find('<') == std::string::npos) {
        if (auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    }
    return name;
}

AnimationModule& GraphAnimationInjector::KitModule() {
    static AnimationModule module = [] {
        AnimationModule kit;
        GraphAnimationBuilder::RegisterKitAnimations(kit);
        return kit;
    }();
    return module;
}

// The kit goes first, so a module entry for the same type replaces the kit's.
void GraphAnimationInjector::InitializeAnimationCache(const AnimationModule& module) {
    for (const auto& entry : KitModule().Entries()) CacheType(entry);
    for (const auto& entry : module.Entries()) CacheType(entry);
}

bool GraphAnimationInjector::IsCached(std::type_index type) {
    return Cache().count(type) != 0;
}

const GraphAnimationInjector::AnimationSettings& GraphAnimationInjector::Find(const GraphAnim& anim) {
    // typeid on the reference gives the dynamic type and the match is exact: a class derived from
    // a cached one needs an entry of its own.
    auto it = Cache().find(typeid(anim));
    if (it == Cache().end()) {
        throw NotSupportedException(fmt::format("Type {0} isn't supported by the {1}",
                                                GraphTypeName(typeid(anim)), "GraphAnimationInjector"));
    }
    return it->second;
}

std::shared_ptr<GraphAnimationSettings> GraphAnimationInjector::CreateSettings(
    const std::shared_ptr<GraphAnim>& anim, const std::string& nodeName,
    std::vector<GraphObject> setSyncObjects, std::vector<GraphObject> waitSyncObjects) {
    if (!anim) throw Core::Common::ArgumentNullException("anim");
    const AnimationSettings& settings = Find(*anim);
    // The node's Name() reads this and throws when it is empty.
    anim->Name = nodeName;
    GraphAnimationSettings::References references;
    references.reserve(16);
    for (const RefSettings& ref : settings.Refs) {
        // The flags and delay belong to the field, so an array field gives the same reference to
        // each object it holds.
        GraphAnimationSettings::Reference reference{
            HasFlag(ref.Flags, LayoutRefFlags::WaitForAnimationStart), ref.Delay,
            HasFlag(ref.Flags, LayoutRefFlags::AllowConcurrent),
            HasFlag(ref.Flags, LayoutRefFlags::DontBlockInteractivity)};
        for (const GraphObject& value : ref.Field->Read(*anim)) {
            if (!value) {
                if (HasFlag(ref.Flags, LayoutRefFlags::AllowNull)) continue;
                throw std::logic_error(settings.TypeName + "." + ref.Field->Name + " must be not null!");
            }
            // The settings merge an object named again (flags ANDed, the larger delay).
            references.emplace_back(value, reference);
        }
    }
    return std::make_shared<GraphAnimationSettings>(references, std::move(setSyncObjects),
                                                    std::move(waitSyncObjects), anim);
}

// The callback runs before this returns when no view has to be created, otherwise when the last
// creation finishes. Errors thrown while the fields are being checked reach the caller instead of
// the callback.
void GraphAnimationInjector::Setup(const std::shared_ptr<GraphAnim>& anim,
                                   const std::shared_ptr<IGraphViewContext>& viewContext,
                                   std::function<void(SetupResult)> callback) {
    if (!callback) throw Core::Common::ArgumentNullException("callback");
    if (!anim) {
        callback(Result::Failed);
        return;
    }
    const AnimationSettings& settings = Find(*anim);
    anim->ViewManager = viewContext;
    Result result = Result::Success;
    // Creations are collected here and started after the loop, so a skipped, failed or throwing
    // setup has not begun to create views.
    std::vector<Creation> creations;
    for (const ViewSettings& view : settings.Views) {
        std::vector<std::shared_ptr<IGraphModel>> models = view.ModelField->ReadModels(*anim);
        if (view.ModelField->IsArray) {
            std::vector<GraphObject> raw = view.ModelField->Read(*anim);
            view.ViewField->MakeSlots(*anim, models.size());
            for (std::size_t k = 0; k < models.size(); ++k) {
                // ReadModels gives null both for an empty element and for an object that is not a
                // model; the raw value tells them apart. An empty element goes on to Inject, where
                // the flags decide.
                if (raw[k] && !models[k]) {
                    throw InvalidCastException(settings.TypeName + "." + view.ModelField->Name +
                                               " holds an element that is not a model");
                }
                result =
                    Inject(settings.TypeName, view, *anim, *viewContext, models[k], k, result, creations);
                if (result != Result::Success) break;
            }
        } else {
            // A field that is not an array must yield one entry from ReadModels, even when its
            // model is null.
            result =
                Inject(settings.TypeName, view, *anim, *viewContext, models.front(), 0, result, creations);
        }
        if (result != Result::Success) {
            callback(result);
            return;
        }
    }
    if (creations.empty()) {
        callback(result);
        return;
    }
    auto state = std::make_shared<SetupState>();
    state->result = result;
    // The full count is set before the first Create, so a creation that finishes at once cannot
    // bring pending to 0 while others are still to start.
    state->pending = static_cast<int>(creations.size());
    state->callback = std::move(callback);
    // Nobody awaits these tasks; each one shares ownership of the state, the animation and the
    // context, which keeps them alive until it ends.
    for (auto& creation : creations) Create(state, anim, viewContext, std::move(creation)).Forget();
}

}  // namespace Game::CoreKernel::AnimationsGraph
