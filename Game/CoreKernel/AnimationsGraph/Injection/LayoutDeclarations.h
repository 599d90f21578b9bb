#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnim.h"
#include "Game/CoreKernel/AnimationsGraph/Graph/GraphAnimationSettings.h"
#include "Game/CoreKernel/AnimationsGraph/Injection/GraphViews.h"

// The declarations on an animation's fields and the registration through which an animation
// type lists them:
//
//   struct FlyAnim : GraphAnim {
//       std::shared_ptr<Piece> Piece;
//       std::shared_ptr<PieceView> PieceView;
//       static void Describe(GraphAnimFields<FlyAnim>& f) {
//           f.Ref("Piece", &FlyAnim::Piece, LayoutRef(LayoutRefFlags::AllowConcurrent, 0.2f))
//               .View("PieceView", &FlyAnim::PieceView, {"Piece", LayoutInjectViewFlags::Default});
//       }
//   };
//   module.Add<FlyAnim>("FlyAnim");
namespace Game::CoreKernel::AnimationsGraph {

enum class LayoutRefFlags : int {
    Default = 0,
    AllowNull = 1,
    WaitForAnimationStart = 2,
    AllowConcurrent = 4,
    DontBlockInteractivity = 8,
};
constexpr LayoutRefFlags operator|(LayoutRefFlags a, LayoutRefFlags b) {
    return static_cast<LayoutRefFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(LayoutRefFlags flags, LayoutRefFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

enum class LayoutInjectViewFlags : int {
    CreateIfNotExist = 1,
    AllowNull = 2,
    SkipAnimationIfNotExist = 4,
    // For callers; the injector does not read it.
    WillBeDestroyedAfterAnimation = 8,
    DeactivateCreatedView = 16,
    CreateAndDeactivateIfNotExist = 17,
    Default = 1,
};
constexpr LayoutInjectViewFlags operator|(LayoutInjectViewFlags a, LayoutInjectViewFlags b) {
    return static_cast<LayoutInjectViewFlags>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasFlag(LayoutInjectViewFlags flags, LayoutInjectViewFlags flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

// The field's value is a reference object of the node, or an array of them.
struct LayoutRef {
    LayoutRefFlags Flags = LayoutRefFlags::Default;
    float Delay = 0.f;

    LayoutRef() = default;
    explicit LayoutRef(float delay) : Delay(std::max(delay, 0.f)) {}
    LayoutRef(LayoutRefFlags flags, float delay) : Flags(flags), Delay(std::max(delay, 0.f)) {}
};

// The field receives the view of the model held in the named field.
struct LayoutInjectView {
    std::string ModelFieldName;
    LayoutInjectViewFlags Flags = LayoutInjectViewFlags::Default;
};

// One registered field of an animation type, its value reached through the functions.
struct GraphAnimField {
    std::string Name;
    bool IsArray = false;
    std::string TypeName;
    // The element type is GraphObjectView or derives from it.
    bool IsViewType = false;
    std::optional<LayoutRef> Ref;
    std::optional<LayoutInjectView> View;
    // The value (one entry for a single field, null included).
    std::function<std::vector<GraphObject>(const GraphAnim&)> Read;
    // The value as models: null where an entry is missing or not a model.
    std::function<std::vector<std::shared_ptr<IGraphModel>>(const GraphAnim&)> ReadModels;
    // View fields: makes `count` empty slots (arrays), and puts a view into a slot; false when
    // the slot's type does not accept it.
    std::function<void(GraphAnim&, std::size_t count)> MakeSlots;
    std::function<bool(GraphAnim&, std::size_t slot, const std::shared_ptr<GraphObjectView>&)> SetSlot;
};

template <class A>
class GraphAnimFields {
public:
    explicit GraphAnimFields(std::vector<GraphAnimField>& fields) : _fields(fields) {}

    template <class T>
    GraphAnimFields& Ref(std::string name, std::shared_ptr<T> A::*member, LayoutRef declaration = {}) {
        return Add(std::move(name), member, declaration, std::nullopt);
    }
    template <class T>
    GraphAnimFields& Ref(std::string name, std::vector<std::shared_ptr<T>> A::*member,
                         LayoutRef declaration = {}) {
        return Add(std::move(name), member, declaration, std::nullopt);
    }
    template <class T>
    GraphAnimFields& View(std::string name, std::shared_ptr<T> A::*member, LayoutInjectView declaration) {
        return Add(std::move(name), member, std::nullopt, std::move(declaration));
    }
    template <class T>
    GraphAnimFields& View(std::string name, std::vector<std::shared_ptr<T>> A::*member,
                          LayoutInjectView declaration) {
        return Add(std::move(name), member, std::nullopt, std::move(declaration));
    }
    // A field without a declaration (it may still be named as a model).
    template <class M>
    GraphAnimFields& Plain(std::string name, M A::*member) {
        return Add(std::move(name), member, std::nullopt, std::nullopt);
    }

private:
    template <class T>
    static std::shared_ptr<IGraphModel> AsModel(const std::shared_ptr<T>& value) {
        if constexpr (std::is_base_of_v<IGraphModel, T>) {
            return value;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return std::dynamic_pointer_cast<IGraphModel>(value);
        } else {
            return nullptr;
        }
    }

    template <class T>
    static bool Put(std::shared_ptr<T>& slot, const std::shared_ptr<GraphObjectView>& view) {
        if constexpr (std::is_base_of_v<GraphObjectView, T>) {
            auto typed = std::dynamic_pointer_cast<T>(view);
            if (view && !typed) return false;
            slot = std::move(typed);
            return true;
        } else {
            return false;
        }
    }

    template <class T>
    GraphAnimFields& Add(std::string name, std::shared_ptr<T> A::*member, std::optional<LayoutRef> ref,
                         std::optional<LayoutInjectView> view) {
        GraphAnimField field;
        field.Name = std::move(name);
        field.TypeName = Describe<T>();
        field.IsViewType = std::is_base_of_v<GraphObjectView, T>;
        field.Ref = ref;
        field.View = std::move(view);
        field.Read = [member](const GraphAnim& a) {
            return std::vector<GraphObject>{static_cast<const A&>(a).*member};
        };
        field.ReadModels = [member](const GraphAnim& a) {
            return std::vector<std::shared_ptr<IGraphModel>>{AsModel(static_cast<const A&>(a).*member)};
        };
        field.MakeSlots = [](GraphAnim&, std::size_t) {};
        field.SetSlot = [member](GraphAnim& a, std::size_t, const std::shared_ptr<GraphObjectView>& v) {
            return Put(static_cast<A&>(a).*member, v);
        };
        _fields.push_back(std::move(field));
        return *this;
    }

    template <class T>
    GraphAnimFields& Add(std::string name, std::vector<std::shared_ptr<T>> A::*member,
                         std::optional<LayoutRef> ref, std::optional<LayoutInjectView> view) {
        GraphAnimField field;
        field.Name = std::move(name);
        field.IsArray = true;
        field.TypeName = Describe<T>() + "[]";
        field.IsViewType = std::is_base_of_v<GraphObjectView, T>;
        field.Ref = ref;
        field.View = std::move(view);
        field.Read = [member](const GraphAnim& a) {
            const auto& values = static_cast<const A&>(a).*member;
            return std::vector<GraphObject>(values.begin(), values.end());
        };
        field.ReadModels = [member](const GraphAnim& a) {
            std::vector<std::shared_ptr<IGraphModel>> models;
            for (const auto& value : static_cast<const A&>(a).*member) models.push_back(AsModel(value));
            return models;
        };
        field.MakeSlots = [member](GraphAnim& a, std::size_t count) {
            (static_cast<A&>(a).*member).assign(count, nullptr);
        };
        field.SetSlot = [member](GraphAnim& a, std::size_t slot, const std::shared_ptr<GraphObjectView>& v) {
            auto& values = static_cast<A&>(a).*member;
            return slot < values.size() && Put(values[slot], v);
        };
        _fields.push_back(std::move(field));
        return *this;
    }

    // Fields of other kinds are plain: they hold no reference object and no model.
    template <class M>
    GraphAnimFields& Add(std::string name, M A::* /*member*/, std::optional<LayoutRef> ref,
                         std::optional<LayoutInjectView> view) {
        GraphAnimField field;
        field.Name = std::move(name);
        field.TypeName = Describe<M>();
        field.Ref = ref;
        field.View = std::move(view);
        field.Read = [](const GraphAnim&) { return std::vector<GraphObject>{nullptr}; };
        field.ReadModels = [](const GraphAnim&) {
            return std::vector<std::shared_ptr<IGraphModel>>{nullptr};
        };
        field.MakeSlots = [](GraphAnim&, std::size_t) {};
        field.SetSlot = [](GraphAnim&, std::size_t, const std::shared_ptr<GraphObjectView>&) {
            return false;
        };
        _fields.push_back(std::move(field));
        return *this;
    }

    template <class T>
    static std::string Describe();

    std::vector<GraphAnimField>& _fields;
};

// The registered type name of T, or its compiler name when it has none.
std::string GraphTypeName(std::type_index type);

template <class A>
template <class T>
std::string GraphAnimFields<A>::Describe() {
    return GraphTypeName(typeid(T));
}

// What stands for a code module: the animation types it registers, in order.
class AnimationModule {
public:
    struct Entry {
        std::type_index Type;
        std::string Name;
        bool IsAbstract = false;
        bool DerivesFromGraphAnim = false;
        std::function<void(std::vector<GraphAnimField>&)> Describe;
    };

    // `A::Describe(GraphAnimFields<A>&)` lists the fields when A has it.
    template <class A>
    AnimationModule& Add(std::string name) {
        Entry entry{typeid(A), std::move(name), std::is_abstract_v<A>, std::is_base_of_v<GraphAnim, A>, {}};
        if constexpr (std::is_base_of_v<GraphAnim, A>) {
            entry.Describe = [](std::vector<GraphAnimField>& fields) {
                GraphAnimFields<A> f(fields);
                if constexpr (requires { A::Describe(f); }) A::Describe(f);
            };
        }
        _entries.push_back(std::move(entry));
        return *this;
    }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

}  // namespace Game::CoreKernel::AnimationsGraph
