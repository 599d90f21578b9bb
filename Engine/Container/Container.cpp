/*
 * Keeps bindings per container, makes and injects objects on demand, and drives their Initialize,
 * Tick and Dispose. A lookup climbs from the asked container to its root, and the container that
 * owns the binding makes the object, injects it and files its roles. Initialize waits in a queue
 * shared by all containers until the outermost call returns. ResolveRoots must run before
 * Initialize and ticks start; Teardown ends the container for good, children first. Nothing here
 * locks, so containers must be used from one thread at a time.
 */
#include "Engine/Container/Container.h"

#include <fmt/format.h>

#include <algorithm>
#include <exception>
#include <typeindex>
#include <unordered_map>

#include "Engine/Log/Log.h"
#include "Engine/Text/TextUtil.h"

namespace Engine::Container {

namespace detail {

// A source of objects: the single object shared by a binding's contracts, or a transient
// binding's factory.
struct Provider {
    const ObjectType* type = nullptr;
    // Empty for a given instance, which starts out as made, so Get returns it before this would be
    // called.
    std::function<std::shared_ptr<void>(Container&)> make;
    // Held for a single only; a transient's object belongs to whoever resolved it and to the role
    // lists.
    std::shared_ptr<void> instance;
    // Position in the container's binding sequence. Initialize and ticks run in this order and
    // disposal in reverse; all objects of one transient binding share it.
    std::size_t order = 0;
    bool single = true;
    bool eager = false;
    bool made = false;
    // Set while the object is being constructed (a single) or constructed and injected (a
    // transient): meeting it again is a cycle that cannot end.
    bool busy = false;
};

std::string TypeName(const std::type_info& type) {
    return Engine::Text::TypeName(type);
}

// Gives the address of the base part inside the object, or null when the derived type has no such
// base. The object pointer must point at the start of a whole object of the derived type.
void* BaseOf(const std::type_info& base, const std::type_info& derived, void* object) noexcept {
#if defined(__GLIBCXX__)
    // The runtime's own derived-to-base search (public, unambiguous bases only), which a catch
    // clause runs on a thrown object; called directly, nothing is thrown.
    void* adjusted = object;
    return base.__do_catch(&derived, &adjusted, 1) ? adjusted : nullptr;
#else
#error "BaseOf needs the derived-to-base search of this C++ runtime"
#endif
}

}  // namespace detail

namespace {

using detail::ObjectType;
using detail::Provider;
using detail::TypeName;

// A container only moves forward through these. Binding and resolving work in the first two;
// objects made while Installing wait for Started before they are initialized.
enum class Phase { Installing, Started, TearingDown, TornDown };

// The stored form of a key, which owns its id; lookups use KeyView, which borrows the id and so
// must not outlive the caller's string.
struct Key {
    std::type_index type;
    std::string id;
};

// Key and KeyView must both hash through here, or a lookup would miss stored entries. An unnamed
// binding hashes as its type alone.
std::size_t HashOf(const std::type_index& type, std::string_view id) {
    std::size_t hash = type.hash_code();
    if (!id.empty()) hash ^= std::hash<std::string_view>{}(id) + 0x9e3779b97f4a7c15ull + (hash << 6);
    return hash;
}

// A lookup key with its hash computed once for the whole parent chain.
struct KeyView {
    KeyView(std::type_index type, std::string_view id) : type(type), id(id), hash(HashOf(type, id)) {}
    std::type_index type;
    std::string_view id;
    std::size_t hash;
};

// The transparent tag here and in KeyEqual lets find take a KeyView directly, so a lookup builds
// no std::string.
struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const KeyView& key) const { return key.hash; }
    std::size_t operator()(const Key& key) const { return HashOf(key.type, key.id); }
};

struct KeyEqual {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
        return a.type == b.type && std::string_view(a.id) == std::string_view(b.id);
    }
};

struct ContractEntry {
    std::shared_ptr<Provider> provider;
    // Turns the concrete object's address into the contract's. A void pointer loses the base
    // offset, so skipping this would hand out a wrong address under multiple inheritance.
    detail::ContractCast cast;
};

template <class R>
struct RoleEntry {
    std::size_t order;
    std::shared_ptr<R> role;
    // Kept so that a failing role can be named in the log.
    const std::type_info* type;
};

template <class R>
using RoleList = std::vector<RoleEntry<R>>;

// An injected object waiting for its Initialize and for its tick roles to go live.
struct PendingObject {
    std::size_t order;
    const std::type_info* type;
    std::shared_ptr<IInitializable> initializable;
    std::shared_ptr<ITickable> tickable;
    std::shared_ptr<ILateTickable> lateTickable;
};

template <class R>
void InsertByOrder(RoleList<R>& list, RoleEntry<R> entry) {
    // upper_bound puts an entry after those of equal order: adding order 3 to 1, 3, 5 gives 1, 3,
    // 3, 5 with the new one third.
    auto at = std::upper_bound(list.begin(), list.end(), entry.order,
                               [](std::size_t order, const RoleEntry<R>& e) { return order < e.order; });
    list.insert(at, std::move(entry));
}

// Merges new entries in, keeping binding order (equal orders keep arrival order).
template <class R>
std::shared_ptr<const RoleList<R>> Merged(const std::shared_ptr<const RoleList<R>>& current,
                                          RoleList<R>&& added) {
    // Works on a copy, because a tick pass may still be walking the current list.
    auto next = std::make_shared<RoleList<R>>(*current);
    for (auto& entry : added) InsertByOrder(*next, std::move(entry));
    return next;
}

// Objects made or injected inside one outermost container call are initialized when that call
// returns, so that a cycle of injections is complete before any Initialize runs.
struct Scheduler {
    // Counts the container calls now on the stack, across all containers, since resolving from a
    // child may make objects in its parents.
    int depth = 0;
    bool flushing = false;
    // Weak, so a container dropped before the flush is skipped instead of being kept alive.
    std::vector<std::weak_ptr<Container>> pending;
};

Scheduler& Schedule() {
    static Scheduler scheduler;
    return scheduler;
}

// Counts one container call. When an exception skips Leave, the destructor still lowers the depth
// but starts no flush; what is queued then waits for the next outermost call that returns
// normally.
class DepthGuard {
public:
    DepthGuard() { ++Schedule().depth; }
    ~DepthGuard() {
        if (_active) --Schedule().depth;
    }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    // Leaves the call; true when it was the outermost one.
    bool Leave() {
        // Cleared first so the destructor does not lower the depth a second time.
        _active = false;
        return --Schedule().depth == 0;
    }

private:
    bool _active = true;
};

// Call it only inside a catch block: the text comes from the exception being handled.
void LogFailure(std::string_view what, const std::type_info& type, const std::string& contextId) {
    std::string context =
        fmt::format("[Container] {} of '{}' failed in container '{}'", what, TypeName(type), contextId);
    Engine::Log::Error(context + ": " + Engine::Text::DescribeCurrentException());
}

}  // namespace

struct Container::Impl {
    Container* self = nullptr;
    std::string contextId;
    // Strong upwards and weak downwards: a child keeps its parent alive, while a parent does not
    // own its children, so no ownership cycle forms.
    std::shared_ptr<Container> parent;
    int treeDepth = 0;
    std::vector<std::weak_ptr<Container>> children;
    Phase phase = Phase::Installing;
    // The last order handed out. Commits, bound instances and direct injections all draw from it,
    // so the first gets 1.
    std::size_t sequence = 0;

    // A key may hold several entries: ResolveAll returns them all, while Resolve throws when it
    // finds more than one.
    std::unordered_map<Key, std::vector<ContractEntry>, KeyHash, KeyEqual> bindings;
    // Keyed by the concrete class and id, not by contract, which is how separate AsSingle
    // statements find the same provider.
    std::unordered_map<Key, std::shared_ptr<Provider>, KeyHash, KeyEqual> sharedSingles;
    std::vector<std::shared_ptr<Provider>> eager;

    std::vector<PendingObject> pendingObjects;
    // True while this container is in the scheduler's queue, so that many new objects queue it
    // only once.
    bool listedPending = false;
    // Replaced as a whole when roles are added and not edited in place; must not be null, since
    // merging and ticking both dereference it.
    std::shared_ptr<const RoleList<ITickable>> tickables = std::make_shared<RoleList<ITickable>>();
    std::shared_ptr<const RoleList<ILateTickable>> lateTickables =
        std::make_shared<RoleList<ILateTickable>>();
    RoleList<IDisposable> disposables;
    RoleList<ILateDisposable> lateDisposables;

    // Hooks sit behind pointers so that one stays valid while it runs even if it adds others and
    // the vector reallocates.
    std::vector<std::shared_ptr<const PostInjectHook>> postInjectHooks;
    std::vector<std::shared_ptr<const TeardownHook>> teardownHooks;
    std::unordered_map<std::type_index, std::shared_ptr<void>> extensions;

    bool Usable() const { return phase == Phase::Installing || phase == Phase::Started; }

    void ThrowIfTornDown() const {
        if (!Usable()) throw ContainerException(fmt::format("Container '{}' is torn down", contextId));
    }

    // ---- Making and injecting ----

    std::shared_ptr<void> Make(Provider& provider) {
        // Two factories that resolve each other end here: making A asks for B, B asks for A, and A
        // is still busy. Without this check they would recurse until the stack ran out.
        if (provider.busy) {
            throw ContainerException(fmt::format("Circular dependency: '{}' is needed while it is being made",
                                                 TypeName(*provider.type->type)));
        }
        provider.busy = true;
        std::shared_ptr<void> object;
        try {
            object = provider.make(*self);
        } catch (...) {
            provider.busy = false;
            throw;
        }
        if (!object) {
            provider.busy = false;
            throw ContainerException(
                fmt::format("The factory of '{}' returned null", TypeName(*provider.type->type)));
        }
        // A single is visible before its injection, so two singles can inject each other.
        if (provider.single) {
            provider.instance = object;
            provider.made = true;
            provider.busy = false;
        }
        try {
            // If this throws, a single is forgotten and the next resolve makes a new one; objects
            // that already received the failed one keep it. Its roles are not registered yet, so
            // it gets no Initialize, tick or Dispose.
            InjectObject(object, *provider.type, provider.order);
        } catch (...) {
            if (provider.single) {
                provider.instance.reset();
                provider.made = false;
            } else {
                provider.busy = false;
            }
            throw;
        }
        provider.busy = false;
        return object;
    }

    std::shared_ptr<void> Get(const ContractEntry& entry) {
        Provider& provider = *entry.provider;
        // The result shares ownership of the whole object but points at the contract's part. A
        // single still being injected is returned here too, which is what lets cycles of singles
        // close.
        if (provider.single && provider.made)
            return std::shared_ptr<void>(provider.instance, entry.cast(provider.instance.get()));
        auto keep = entry.provider;  // the entry may move while the object is made
        auto cast = entry.cast;
        auto object = Make(provider);
        return std::shared_ptr<void>(object, cast(object.get()));
    }

    // Injects the object, shows it to the hooks and then files its roles. That order means a
    // failed injection or hook leaves no role behind.
    void InjectObject(const std::shared_ptr<void>& object, const ObjectType& type, std::size_t order) {
        detail::Roles roles;
        type.roles(object, roles);
        Injector injector(*self, *type.type);
        // A type's own inject function takes precedence; IInjectable is used only when there is
        // none.
        if (type.inject) {
            type.inject(object.get(), injector);
        } else if (roles.injectable) {
            roles.injectable->Inject(injector);
        }

        // Root's hooks first; each hook is held while it runs in case it adds hooks.
        std::vector<Impl*> chain;
        // Collected from this container up to the root, then walked backwards. Hooks of every
        // level receive this container, not the one they were added to.
        for (Impl* impl = this; impl; impl = impl->parent ? impl->parent->_impl.get() : nullptr)
            chain.push_back(impl);
        InjectedObject view(object, type, roles.injectable);
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            auto& hooks = (*it)->postInjectHooks;
            // The size is read again each round, so a hook added by an earlier one in the same
            // list also sees this object.
            for (std::size_t i = 0; i < hooks.size(); ++i) {
                auto hook = hooks[i];
                (*hook)(*self, view);
            }
        }

        if (roles.disposable) InsertByOrder(disposables, {order, std::move(roles.disposable), type.type});
        if (roles.lateDisposable)
            InsertByOrder(lateDisposables, {order, std::move(roles.lateDisposable), type.type});
        if (roles.initializable || roles.tickable || roles.lateTickable) {
            pendingObjects.push_back({order, type.type, std::move(roles.initializable),
                                      std::move(roles.tickable), std::move(roles.lateTickable)});
            // The phase is that of the container owning the binding: a child may resolve from a
            // parent that has not started, and the object then waits for the parent's
            // ResolveRoots.
            if (phase == Phase::Started) ListPending();  // else ResolveRoots lists them
        }
    }

    void ListPending() {
        if (listedPending) return;
        listedPending = true;
        Schedule().pending.push_back(self->weak_from_this());
    }

    // Initializes the waiting objects in binding order and lets their tick roles go live.
    void RunPending() {
        // Taken out first, because Initialize may make more objects; those collect in the emptied
        // list and run in the next round of the flush.
        auto batch = std::move(pendingObjects);
        pendingObjects.clear();
        std::stable_sort(batch.begin(), batch.end(),
                         [](const PendingObject& a, const PendingObject& b) { return a.order < b.order; });
        RoleList<ITickable> ticks;
        RoleList<ILateTickable> lateTicks;
        for (auto& object : batch) {
            // An Initialize may tear this container down; the rest of the batch is then dropped.
            if (phase != Phase::Started) return;
            if (object.initializable) {
                try {
                    object.initializable->Initialize();
                } catch (...) {
                    LogFailure("Initialize", *object.type, contextId);
                    // The object gets no ticks after a failed Initialize, but its Dispose still
                    // runs at teardown, since that role was filed at injection.
                    continue;
                }
            }
            if (object.tickable) ticks.push_back({object.order, std::move(object.tickable), object.type});
            if (object.lateTickable)
                lateTicks.push_back({object.order, std::move(object.lateTickable), object.type});
        }
        // Tick roles go live together, after the whole batch is initialized. Merging after a
        // teardown would put objects back into lists that were just emptied.
        if (phase != Phase::Started) return;
        if (!ticks.empty()) tickables = Merged(tickables, std::move(ticks));
        if (!lateTicks.empty()) lateTickables = Merged(lateTickables, std::move(lateTicks));
    }

    // ---- Lookup ----

    const std::vector<ContractEntry>* Find(const KeyView& key) const {
        auto it = bindings.find(key);
        return it == bindings.end() || it->second.empty() ? nullptr : &it->second;
    }

    // Builds a message such as "Unable to resolve 'IFoo' with id 'Main' in container 'Game' or its
    // parents while injecting 'Bar'"; the id and injecting parts appear only when given.
    [[noreturn]] void ThrowMissing(const std::type_info& contract, std::string_view id,
                                   const std::type_info* injecting) const {
        std::string text = fmt::format("Unable to resolve '{}'", TypeName(contract));
        if (!id.empty()) text += fmt::format(" with id '{}'", id);
        text += fmt::format(" in container '{}' or its parents", contextId);
        if (injecting) text += fmt::format(" while injecting '{}'", TypeName(*injecting));
        throw ContainerException(text);
    }

    template <class R, class Call>
    void RunRoles(const std::shared_ptr<const RoleList<R>>& list, const char* what, Call call) {
        // A copy: roles that go live during the pass replace the list and wait for the next one.
        // NOLINTNEXTLINE(performance-unnecessary-copy-initialization)
        auto snapshot = list;
        for (auto& entry : *snapshot) {
            // Checked before each role because the previous one may have torn the container down.
            // A role that throws is logged, stays in the list and is called again next pass.
            if (!Usable()) return;
            try {
                call(*entry.role);
            } catch (...) {
                LogFailure(what, *entry.type, contextId);
            }
        }
    }

    // Runs the waiting objects of every started container, parents first, until none is left.
    static void FlushPending();

    template <class Call>
    void ForChildren(Call call) {
        // Copied because a call may create or tear down children. New ones wait for the next pass;
        // each child is held only during its own call.
        auto kids = children;
        for (auto& weak : kids) {
            if (!Usable()) return;
            if (auto child = weak.lock()) call(*child);
        }
    }
};

void Container::Impl::FlushPending() {
    auto& scheduler = Schedule();
    // The running loop picks up whatever is queued meanwhile, so a nested flush has nothing to do.
    if (scheduler.flushing) return;
    scheduler.flushing = true;
    ++scheduler.depth;  // calls made by Initialize do not flush on their own
    // Undoes the flag and the depth even when an exception leaves the loop; otherwise no later
    // call would count as outermost.
    struct Restore {
        ~Restore() {
            Schedule().flushing = false;
            --Schedule().depth;
        }
    } restore;

    bool progress = true;
    while (progress && !scheduler.pending.empty()) {
        progress = false;
        std::vector<std::shared_ptr<Container>> containers;
        // The queue is emptied before the round, so containers queued again by an Initialize form
        // the next one. The strong pointers keep this round's containers alive.
        for (auto& weak : std::exchange(scheduler.pending, {}))
            if (auto container = weak.lock()) containers.push_back(std::move(container));
        // Parents first: a scene's objects may use the application's in Initialize.
        std::stable_sort(containers.begin(), containers.end(), [](const auto& a, const auto& b) {
            return a->_impl->treeDepth < b->_impl->treeDepth;
        });
        for (auto& container : containers) {
            auto& impl = *container->_impl;
            // Cleared before running, so that objects made by an Initialize can queue this
            // container again.
            impl.listedPending = false;
            if (impl.pendingObjects.empty() || impl.phase != Phase::Started) continue;
            impl.RunPending();
            progress = true;
        }
    }
}

namespace {

// Call it on the normal way out. Resolving A at depth 1 makes B at depth 2; B's return leaves
// depth 1 and flushes nothing, A's return reaches 0 and both are initialized.
void AfterOutermost(DepthGuard& guard) {
    if (guard.Leave() && !Schedule().pending.empty()) Container::Impl::FlushPending();
}

}  // namespace

// ---- Construction ----

Container::Container(Token, std::string contextId, std::shared_ptr<Container> parent)
    : _impl(std::make_unique<Impl>()) {
    _impl->self = this;
    _impl->contextId = std::move(contextId);
    // Must be read before the parent is moved away on the next step. A root has depth 0, its
    // children 1.
    _impl->treeDepth = parent ? parent->_impl->treeDepth + 1 : 0;
    _impl->parent = std::move(parent);
}

Container::~Container() {
    // Does nothing if the container was already torn down explicitly.
    Teardown();
}

std::shared_ptr<Container> Container::CreateRoot(std::string contextId) {
    return std::make_shared<Container>(Token{}, std::move(contextId), nullptr);
}

std::shared_ptr<Container> Container::CreateChild(std::string contextId) {
    _impl->ThrowIfTornDown();
    auto child = std::make_shared<Container>(Token{}, std::move(contextId), shared_from_this());
    auto& kids = _impl->children;
    kids.erase(std::remove_if(kids.begin(), kids.end(), [](const auto& weak) { return weak.expired(); }),
               kids.end());
    // The parent lists the child weakly, so the caller must keep the returned pointer or the child
    // is torn down at once.
    kids.push_back(child);
    return child;
}

std::shared_ptr<Container> Container::CreateSubContainer() {
    return CreateChild(_impl->contextId + "_Sub");
}

const std::string& Container::ContextId() const {
    return _impl->contextId;
}
Container* Container::Parent() const {
    return _impl->parent.get();
}
bool Container::IsStarted() const {
    return _impl->phase == Phase::Started;
}
bool Container::IsTornDown() const {
    return !_impl->Usable();
}

// ---- Bindings ----

std::shared_ptr<Provider> detail::Commit(Container& container, BindRequest&& request) {
    auto& impl = *container._impl;
    impl.ThrowIfTornDown();
    // A null instance shows up as a request with neither a factory nor an object.
    if (!request.make && !request.instance) {
        throw ContainerException(
            fmt::format("The instance bound as '{}' is null", TypeName(*request.concrete->type)));
    }

    std::shared_ptr<Provider> provider;
    bool fresh = false;
    if (request.sharedSingle) {
        auto it = impl.sharedSingles.find(KeyView{std::type_index(*request.concrete->type), request.id});
        // The found provider keeps its factory and its order, and this request's factory is
        // dropped. If Foo was bound first, then Bar, a second AsSingle of Foo still has order 1.
        if (it != impl.sharedSingles.end()) provider = it->second;
    }
    if (!provider) {
        provider = std::make_shared<Provider>();
        provider->type = request.concrete;
        provider->make = std::move(request.make);
        provider->single = request.single;
        provider->order = ++impl.sequence;
        if (request.instance) {
            provider->instance = std::move(request.instance);
            provider->made = true;
        }
        fresh = true;
    }

    // A contract named twice in one statement is bound once; a second entry would make Resolve
    // report two bindings.
    std::vector<const std::type_info*> seen;
    bool bound = false;
    for (auto& contract : request.contracts) {
        if (std::find_if(seen.begin(), seen.end(), [&](auto* t) { return *t == *contract.type; }) !=
            seen.end())
            continue;
        seen.push_back(contract.type);
        auto& list = impl.bindings[Key{std::type_index(*contract.type), request.id}];
        if (request.ifNotBound && !list.empty()) continue;
        list.push_back({provider, contract.cast});
        bound = true;
    }
    // Null when every contract was skipped, which SingleBinding accepts. Returning before the
    // shared entry is stored leaves no trace of a provider that nothing binds.
    if (!bound) return nullptr;
    if (fresh && request.sharedSingle)
        impl.sharedSingles.emplace(Key{std::type_index(*request.concrete->type), request.id}, provider);
    return provider;
}

void detail::MakeEager(Container& container, const std::shared_ptr<Provider>& provider) {
    auto& impl = *container._impl;
    impl.ThrowIfTornDown();
    if (provider->eager || provider->made) return;
    provider->eager = true;
    impl.eager.push_back(provider);
    // Before the start, ResolveRoots makes the object later; afterwards it is made here, inside
    // the caller's statement.
    if (impl.phase != Phase::Started) return;
    DepthGuard guard;
    impl.Make(*provider);
    AfterOutermost(guard);
}

void Container::BindInstance(const std::type_info& contract, std::shared_ptr<void> contractObject,
                             std::string_view id) {
    _impl->ThrowIfTornDown();
    if (!contractObject)
        throw ContainerException(fmt::format("The instance bound as '{}' is null", TypeName(contract)));
    // Opaque to the container: the object is given, so it is never injected.
    struct Opaque {};
    auto provider = std::make_shared<Provider>();
    provider->type = &detail::TypeOf<Opaque>();
    provider->instance = std::move(contractObject);
    provider->made = true;
    provider->order = ++_impl->sequence;
    // The pointer must already address the contract's part of the object, so the cast returns it
    // unchanged.
    _impl->bindings[Key{std::type_index(contract), std::string(id)}].push_back(
        {provider, [](void* object) { return object; }});
}

bool Container::HasBinding(const std::type_info& contract, std::string_view id) const {
    const KeyView key(contract, id);
    // Parents count too, whereas IfNotBound looks only at the container being bound.
    for (const Container* c = this; c; c = c->_impl->parent.get())
        if (c->_impl->Find(key)) return true;
    return false;
}

void Container::Install(Installer& installer) {
    _impl->ThrowIfTornDown();
    installer.InstallBindings(*this);
}

void Container::ResolveRoots() {
    _impl->ThrowIfTornDown();
    DepthGuard guard;
    // Set before anything is made, so that objects made below queue for Initialize and a NonLazy
    // binding added by one of them is made immediately.
    _impl->phase = Phase::Started;
    // Indexed, with the provider copied, because making an object may grow the list. The loop
    // stops if one of them tears the container down.
    for (std::size_t i = 0; i < _impl->eager.size() && _impl->phase == Phase::Started; ++i) {
        auto provider = _impl->eager[i];
        if (!provider->made) _impl->Make(*provider);
    }
    // Catches objects injected during installation, which were kept but not queued.
    if (!_impl->pendingObjects.empty()) _impl->ListPending();
    AfterOutermost(guard);
}

// ---- Resolution ----

std::shared_ptr<void> detail::Resolve(Container& container, const std::type_info& contract,
                                      std::string_view id, bool required, const std::type_info* injecting) {
    if (!container._impl->Usable()) {
        if (!required) return nullptr;
        container._impl->ThrowIfTornDown();
    }
    DepthGuard guard;
    const KeyView key(contract, id);
    // The nearest container that binds the key wins and hides its parents' bindings, even if it
    // then fails for having several.
    for (Container* c = &container; c; c = c->_impl->parent.get()) {
        auto& impl = *c->_impl;
        auto* list = impl.Find(key);
        if (!list) continue;
        if (list->size() > 1) {
            throw ContainerException(fmt::format(
                "Found {} bindings of '{}'{} in container '{}' where one was expected", list->size(),
                TypeName(contract), id.empty() ? "" : fmt::format(" with id '{}'", id), impl.contextId));
        }
        // Made by the container that owns the binding, so a parent's object is injected from the
        // parent and cannot see the child's bindings.
        auto object = impl.Get(list->front());
        // The flush comes before the return, so an outermost caller receives the object after its
        // Initialize has run, provided the owning container has started.
        AfterOutermost(guard);
        return object;
    }
    if (required) container._impl->ThrowMissing(contract, id, injecting);
    return nullptr;
}

void detail::ResolveAll(Container& container, const std::type_info& contract, std::string_view id,
                        ResolveSink sink, void* out) {
    if (!container._impl->Usable()) return;
    DepthGuard guard;
    std::vector<Container*> chain;
    for (Container* c = &container; c; c = c->_impl->parent.get()) chain.push_back(c);
    const KeyView key(contract, id);
    // Results come root first and in binding order within each container. With no binding anywhere
    // the sink is not called.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        auto& impl = *(*it)->_impl;
        auto* list = impl.Find(key);
        // Indexed: making an object may add bindings to this list.
        for (std::size_t i = 0; list && i < list->size(); ++i) sink(out, impl.Get((*list)[i]));
    }
    AfterOutermost(guard);
}

// ---- Injection ----

void detail::Inject(Container& container, const std::shared_ptr<void>& object, const ObjectType& type) {
    auto& impl = *container._impl;
    impl.ThrowIfTornDown();
    DepthGuard guard;
    // A fresh order places the object after everything bound so far. Injecting the same object
    // again files its roles again, so it would tick and be disposed twice.
    impl.InjectObject(object, type, ++impl.sequence);
    AfterOutermost(guard);
}

void Container::AddPostInjectHook(PostInjectHook hook) {
    _impl->ThrowIfTornDown();
    _impl->postInjectHooks.push_back(std::make_shared<const PostInjectHook>(std::move(hook)));
}

void Container::AddTeardownHook(TeardownHook hook) {
    _impl->ThrowIfTornDown();
    _impl->teardownHooks.push_back(std::make_shared<const TeardownHook>(std::move(hook)));
}

std::shared_ptr<void>& detail::ExtensionSlot(Container& container, const std::type_info& type) {
    // Creates an empty slot on first use. The reference stays valid as other types are added,
    // until Teardown empties the map.
    return container._impl->extensions[std::type_index(type)];
}

// ---- Lifecycle ----

// A container that has not resolved its roots has no live roles yet, but still ticks its children.
void Container::Tick() {
    if (!_impl->Usable()) return;
    auto keep = weak_from_this().lock();  // a Tick may drop the last owner of this container
    _impl->RunRoles(_impl->tickables, "Tick", [](ITickable& role) { role.Tick(); });
    // Children tick after this container's own roles, and not at all if one of those tore it down.
    _impl->ForChildren([](Container& child) { child.Tick(); });
}

void Container::LateTick() {
    if (!_impl->Usable()) return;
    auto keep = weak_from_this().lock();
    _impl->RunRoles(_impl->lateTickables, "LateTick", [](ILateTickable& role) { role.LateTick(); });
    _impl->ForChildren([](Container& child) { child.LateTick(); });
}

void Container::Teardown() {
    auto& impl = *_impl;
    if (!impl.Usable()) return;
    // A Dispose or a hook may drop the last owner of this container (null from the destructor).
    auto keep = weak_from_this().lock();
    // Set before any callback, so a nested Teardown returns at once, running tick passes stop, and
    // required resolves throw.
    impl.phase = Phase::TearingDown;

    // Moved out so that each child's Teardown, which removes it from its parent's list, does not
    // alter the list being walked.
    auto kids = std::move(impl.children);
    impl.children.clear();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it)
        if (auto child = it->lock()) child->Teardown();

    // Reverse binding order: an object is disposed before those bound ahead of it. A failure is
    // logged and the others still get their turn.
    for (auto it = impl.disposables.rbegin(); it != impl.disposables.rend(); ++it) {
        try {
            it->role->Dispose();
        } catch (...) {
            LogFailure("Dispose", *it->type, impl.contextId);
        }
    }
    // Starts only after every Dispose of this container has run.
    for (auto it = impl.lateDisposables.rbegin(); it != impl.lateDisposables.rend(); ++it) {
        try {
            it->role->LateDispose();
        } catch (...) {
            LogFailure("LateDispose", *it->type, impl.contextId);
        }
    }

    // This container's hooks run first, then each ancestor's, so a hook on the root hears of every
    // container torn down below it. The bindings are still in place, but resolving is already
    // refused.
    for (Impl* owner = &impl; owner; owner = owner->parent ? owner->parent->_impl.get() : nullptr) {
        auto hooks = owner->teardownHooks;
        for (auto& hook : hooks) {
            try {
                (*hook)(*this);
            } catch (const std::exception& error) {
                Engine::Log::Exception(
                    fmt::format("[Container] Teardown hook failed in container '{}'", impl.contextId), error);
            } catch (...) {
                Engine::Log::Error(fmt::format(
                    "[Container] Teardown hook failed in container '{}': unknown exception", impl.contextId));
            }
        }
    }

    // Moved out first: destructors that run while they are released see an empty container.
    auto bindings = std::move(impl.bindings);
    auto sharedSingles = std::move(impl.sharedSingles);
    auto eager = std::move(impl.eager);
    auto pending = std::move(impl.pendingObjects);
    auto tickables = std::move(impl.tickables);
    auto lateTickables = std::move(impl.lateTickables);
    auto disposables = std::move(impl.disposables);
    auto lateDisposables = std::move(impl.lateDisposables);
    auto postInjectHooks = std::move(impl.postInjectHooks);
    auto teardownHooks = std::move(impl.teardownHooks);
    auto extensions = std::move(impl.extensions);
    // The standard leaves a moved-from container in an unspecified state, so each is cleared
    // explicitly.
    impl.bindings.clear();
    impl.sharedSingles.clear();
    impl.eager.clear();
    impl.pendingObjects.clear();
    // New empty lists instead of null, because the lists are dereferenced without a check.
    impl.tickables = std::make_shared<RoleList<ITickable>>();
    impl.lateTickables = std::make_shared<RoleList<ILateTickable>>();
    impl.disposables.clear();
    impl.lateDisposables.clear();
    impl.postInjectHooks.clear();
    impl.teardownHooks.clear();
    impl.extensions.clear();

    // The local pointer keeps the parent alive while this container is removed from its list.
    auto parent = std::move(impl.parent);
    impl.parent.reset();
    if (parent) {
        auto& siblings = parent->_impl->children;
        siblings.erase(std::remove_if(siblings.begin(), siblings.end(),
                                      [this](const auto& weak) {
                                          auto locked = weak.lock();
                                          // When called from the destructor this container's own
                                          // weak pointer has already expired, so the first test
                                          // removes it; otherwise the second does.
                                          return !locked || locked.get() == this;
                                      }),
                       siblings.end());
    }
    impl.phase = Phase::TornDown;
}

}  // namespace Engine::Container
