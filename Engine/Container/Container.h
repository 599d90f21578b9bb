#pragma once

// Dependency-injection container.
//
// Containers form a tree: the root ("Static"), the application ("Project"), one per scene (named
// after the scene's context object), and sub-containers (parent's id + "_Sub"). Resolving looks in
// the container, then in its parents. Main thread only.
//
//     class Bank : public IBank, public IInjectable, public IInitializable, public IDisposable {
//     public:
//         void Inject(Injector& in) override {
//             _profile = in.Get<IProfile>();            // required
//             _analytics = in.TryGet<IAnalytics>();     // optional: null when unbound
//             _camera = in.Get<Camera>("CameraUI");     // by identifier
//         }
//         void Initialize() override { ... }            // after every object of the step is injected
//         void Dispose() override { _profile.reset(); } // drop what might refer back (see below)
//     };
//
//     class BankInstaller : public Installer {
//         void InstallBindings(Container& c) override {
//             c.Bind<IBank, Bank>().To<Bank>().AsSingle().NonLazy();  // one Bank behind both
//             c.Bind<Camera>().WithId("CameraUI").FromInstance(uiCamera);
//             c.Bind<ILevelSource>().FromFactory([](Container& c) {
//                 return std::make_shared<FileLevelSource>(c.Resolve<Paths>()->Levels());
//             }).AsTransient();
//             c.Bind<IClock>().To<SystemClock>().IfNotBound().AsSingle();
//         }
//     };
//
//     auto root = Container::CreateRoot();               // "Static"
//     auto project = root->CreateChild("Project");
//     BankInstaller installer;
//     project->Install(installer);
//     project->ResolveRoots();                           // eager objects, then Initialize
//     auto bank = project->Resolve<IBank>();
//     auto view = project->Instantiate<BankView>(42);    // constructor arguments, then Inject
//     // each frame: root->Tick(); root->LateTick();
//     project->Teardown();                               // children, Dispose, LateDispose, hooks
//
// Lifetime. The caller owns what CreateRoot / CreateChild return; a child keeps its parent alive,
// a parent only knows its children weakly and tears them down first. Dropping the last reference
// tears a container down. The container holds what it made (and every object with a lifecycle
// role that it injected) until teardown. Two services that hold each other through shared_ptr
// form a cycle that the container does not break on its own: each such class drops its
// collaborators in Dispose / LateDispose (run at teardown), or keeps one as a std::weak_ptr.
//
// Injection. A class is injected when it has a public `void Inject(Injector&)` or implements
// IInjectable; the latter also works when the object is handed over by a base type.
//
// Layers built on top use AddPostInjectHook, AddTeardownHook and Extension, e.g. the event layer:
//
//     root->AddPostInjectHook([](Container& injecting, const InjectedObject& object) {
//         if (auto owner = object.As<IEventHandlerOwner>())
//             injecting.Extension<Registrations>().Add(owner, injecting.ContextId());
//     });
//     root->AddTeardownHook([](Container& c) { c.Extension<Registrations>().RemoveAll(); });

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Container/BindingBuilder.h"
#include "Engine/Container/ContainerDetail.h"
#include "Engine/Container/ContainerException.h"
#include "Engine/Container/IDisposable.h"
#include "Engine/Container/IInitializable.h"
#include "Engine/Container/IInjectable.h"
#include "Engine/Container/ILateDisposable.h"
#include "Engine/Container/ILateTickable.h"
#include "Engine/Container/ITickable.h"
#include "Engine/Container/InjectedObject.h"
#include "Engine/Container/Injector.h"
#include "Engine/Container/Installer.h"

namespace Engine::Container {

// Runs after each injection, with the injecting container; hooks of the container's parents run
// first (root first). Test the object with object.As<IMyRole>().
using PostInjectHook = std::function<void(Container& injecting, const InjectedObject& object)>;
// Runs when a container (or any of its descendants) is torn down, after its disposables.
using TeardownHook = std::function<void(Container& tornDown)>;

class Container : public std::enable_shared_from_this<Container> {
    struct Token {};

public:
    static std::shared_ptr<Container> CreateRoot(std::string contextId = "Static");
    // A child that resolves from this container when it lacks a binding ("Project", a scene name).
    std::shared_ptr<Container> CreateChild(std::string contextId);
    // A child with the context id ContextId() + "_Sub".
    std::shared_ptr<Container> CreateSubContainer();

    Container(Token, std::string contextId, std::shared_ptr<Container> parent);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& ContextId() const;
    // Null for the root and after teardown.
    Container* Parent() const;
    // After ResolveRoots and before teardown.
    bool IsStarted() const;
    bool IsTornDown() const;

    // ---- Bindings -------------------------------------------------------------------------
    // Bind<Contracts...>() starts a bind statement; see BindingBuilder. Examples:
    //   Bind<Foo>().AsSingle()                         Foo -> one Foo, made on first resolve
    //   Bind<IFoo, IBar, Foo>().To<Foo>().AsSingle()   one Foo behind IFoo, IBar and Foo
    //   Bind<IFoo>().To<Foo>().AsSingle().NonLazy()    made by ResolveRoots
    //   Bind<Config>().FromInstance(config)            an existing object
    //   Bind<IFoo>().FromFactory(make).AsTransient()   factory called on every resolve
    template <class TContract, class... TMore>
    [[nodiscard]] BindingBuilder<TContract, TContract, TMore...> Bind() {
        return BindingBuilder<TContract, TContract, TMore...>(*this);
    }

    // Binds an object whose class is known only at run time. `contractObject` must point at the
    // `contract` part of the object (std::static_pointer_cast<IContract>(object)); bind it once
    // per contract to show one object behind several. Not injected, not disposed.
    void BindInstance(const std::type_info& contract, std::shared_ptr<void> contractObject,
                      std::string_view id = {});

    // Whether T (with id) is bound here or in a parent. Makes nothing.
    template <class T>
    bool HasBinding(std::string_view id = {}) const {
        return HasBinding(typeid(T), id);
    }
    bool HasBinding(const std::type_info& contract, std::string_view id = {}) const;

    // Runs the installer's InstallBindings; installers run in call order. Exceptions propagate.
    void Install(Installer& installer);
    template <class TInstaller, class... Args>
    void Install(Args&&... args) {
        TInstaller installer(std::forward<Args>(args)...);
        Install(installer);
    }

    // Makes the eager (NonLazy) bindings in binding order, then calls Initialize on every
    // IInitializable injected so far, in binding order. From then on objects made or injected
    // later are initialized at the end of the resolve that made them.
    void ResolveRoots();

    // ---- Resolution -----------------------------------------------------------------------
    // The one binding of T with this id, here or in the nearest parent that binds it. Throws
    // ContainerException when there is none ("Unable to resolve ...") or several in one container.
    template <class T>
    std::shared_ptr<T> Resolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(detail::Resolve(*this, typeid(T), id, true, nullptr));
    }
    // As Resolve, but null when T is not bound (and on a torn-down container).
    template <class T>
    std::shared_ptr<T> TryResolve(std::string_view id = {}) {
        return std::static_pointer_cast<T>(detail::Resolve(*this, typeid(T), id, false, nullptr));
    }
    // Every binding of T with exactly this id: the root's first, down to this container, each
    // container's in binding order.
    template <class T>
    std::vector<std::shared_ptr<T>> ResolveAll(std::string_view id = {}) {
        std::vector<std::shared_ptr<T>> all;
        detail::ResolveAll(
            *this, typeid(T), id,
            [](void* out, std::shared_ptr<void>&& contract) {
                static_cast<std::vector<std::shared_ptr<T>>*>(out)->push_back(
                    std::static_pointer_cast<T>(std::move(contract)));
            },
            &all);
        return all;
    }

    // ---- Injection ------------------------------------------------------------------------
    // Injects an existing object: its Inject, the post-injection hooks, then its lifecycle roles
    // are taken on by this container. Injecting twice runs Inject and the hooks twice.
    template <class T>
    void Inject(const std::shared_ptr<T>& object) {
        using Plain = std::remove_cv_t<T>;
        if (!object) throw ContainerException("Cannot inject a null object");
        detail::Inject(*this, std::const_pointer_cast<Plain>(object), detail::TypeOf<Plain>());
    }
    // Makes a T with these constructor arguments and injects it as Inject does.
    template <class T, class... Args>
    std::shared_ptr<T> Instantiate(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        Inject(object);
        return object;
    }

    // ---- Extension points -----------------------------------------------------------------
    // The hook applies to injections by this container and by its descendants.
    void AddPostInjectHook(PostInjectHook hook);
    // The hook applies to the teardown of this container and of its descendants; the torn-down
    // container's own hooks run first, then its parents'.
    void AddTeardownHook(TeardownHook hook);
    // Per-container state of a layer built on top (the event layer keeps the registrations a
    // container made here): made on first use, dropped after the teardown hooks ran.
    template <class T>
    T& Extension() {
        auto& slot = detail::ExtensionSlot(*this, typeid(T));
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    // ---- Lifecycle ------------------------------------------------------------------------
    // Ticks this container's initialized ITickables in binding order, then its children's. A
    // throwing Tick is logged and the others still run. The app or scene drives the root.
    void Tick();
    void LateTick();
    // Tears the children down (last made first), calls Dispose then LateDispose of what this
    // container injected in reverse binding order (failures logged), runs the teardown hooks,
    // drops every binding, hook and extension and leaves the parent. Later calls do nothing;
    // the destructor calls it.
    void Teardown();

    struct Impl;

private:
    friend std::shared_ptr<detail::Provider> detail::Commit(Container&, detail::BindRequest&&);
    friend void detail::MakeEager(Container&, const std::shared_ptr<detail::Provider>&);
    friend std::shared_ptr<void> detail::Resolve(Container&, const std::type_info&, std::string_view, bool,
                                                 const std::type_info*);
    friend void detail::ResolveAll(Container&, const std::type_info&, std::string_view, detail::ResolveSink,
                                   void*);
    friend void detail::Inject(Container&, const std::shared_ptr<void>&, const detail::ObjectType&);
    friend std::shared_ptr<void>& detail::ExtensionSlot(Container&, const std::type_info&);

    std::unique_ptr<Impl> _impl;
};

}  // namespace Engine::Container
