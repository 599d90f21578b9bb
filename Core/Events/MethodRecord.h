/*
 * Turns a pointer to a member function into a handler record that runs through one plain function
 * pointer, whatever the method's signature. The constructor checks the parameter list at compile
 * time. At run time Bind finds the Self part of an owner, and Call takes that pointer back and
 * picks one of three forms: no arguments, the event itself, or values looked up by member name. A
 * mismatch that shows up during a call is thrown as std::invalid_argument before the handler has
 * run.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <fmt/format.h>

#include "Core/Events/Event.h"
#include "Core/Events/EventTypeInfo.h"
#include "Core/Events/HandleMethodInfo.h"
#include "Core/Events/IEventHandlerOwner.h"
#include "Core/Events/MemberValue.h"
#include "Core/Events/TypeNames.h"

namespace Core::Events::detail {

// Left undefined, so a method type that none of the four specializations below matches, such as a
// volatile or ref-qualified one, does not compile.
template <class M>
struct MethodTraits;

// QUALIFIERS are cv and noexcept qualifiers, which cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define CORE_EVENTS_METHOD_TRAITS(QUALIFIERS)              \
    template <class R, class C, class... A>                \
    struct MethodTraits<R (C::*)(A...) QUALIFIERS> {       \
        using Class = C;                                   \
        using Result = R;                                  \
        using Arguments = std::tuple<A...>;                \
        static constexpr std::size_t Arity = sizeof...(A); \
    };
// NOLINTEND(bugprone-macro-parentheses)
CORE_EVENTS_METHOD_TRAITS()
CORE_EVENTS_METHOD_TRAITS(const)
CORE_EVENTS_METHOD_TRAITS(noexcept)
CORE_EVENTS_METHOD_TRAITS(const noexcept)
#undef CORE_EVENTS_METHOD_TRAITS

// A parameter that receives the event itself: a reference or pointer to a proper subclass of
// Event. One of type Event itself is bound by name instead, as for the other parameters.
template <class A>
struct EventParameter {
    using Plain = std::remove_cvref_t<A>;
    // Tested after the reference is stripped, so `const X&`, `X*` and `X* const&` all end with
    // Class = X.
    static constexpr bool IsPointer = std::is_pointer_v<Plain>;
    using Class = std::remove_cv_t<std::conditional_t<IsPointer, std::remove_pointer_t<Plain>, Plain>>;
    static constexpr bool Value =
        std::is_class_v<Class> && std::is_base_of_v<Event, Class> && !std::is_same_v<Class, Event>;
};

// Exactly one parameter, and it receives the event.
template <class Arguments>
struct TakesEvent : std::false_type {};
// With two or more parameters this does not match, so an event class among them is looked up by
// member name like the rest.
template <class A>
struct TakesEvent<std::tuple<A>> : std::bool_constant<EventParameter<A>::Value> {};

// Returns null when the event is not an E. A handler for a base class also accepts derived events,
// as when a RefundEvent reaches a method that takes a TransactionEvent.
template <class E>
E* CastEvent(Event& event) {
    // A static_cast down from Event is ill-formed when Event is a virtual or ambiguous base of E;
    // such classes skip the shortcut and use dynamic_cast alone.
    if constexpr (requires(Event * base) { static_cast<E*>(base); }) {
        if (typeid(event) == typeid(E)) return static_cast<E*>(&event);
    }
    return dynamic_cast<E*>(&event);
}

// Ignores what a handler returns; a returned task is left running (a failure it ends with is
// then logged by the task layer).
template <class Call>
void CallIgnoringResult(Call&& call) {
    using Result = decltype(call());
    if constexpr (std::is_void_v<Result>) {
        call();
    } else {
        // `auto&&` keeps a returned value alive to the end of the block and binds a returned
        // reference without copying it.
        auto&& result = call();
        if constexpr (requires { result.Forget(); }) result.Forget();
    }
}

// D is the parameter type without reference and const. A null table, like an unknown name, gives
// the default value instead of an error.
template <class D>
D FetchByName(const EventTypeInfo* table, const std::string& name, const Event& event) {
    // The braces value-initialize D: without them an int, bool or raw pointer would be left
    // indeterminate when the member is missing.
    D out{};
    MemberValue value = table ? table->GetMemberValue(name, event) : MemberValue{};
    if (!value.HasValue()) return out;  // no such member: null, zero or false
    // A member that exists but has the wrong type is an error, unlike a missing one: an int member
    // asked for as std::string throws here.
    if (!value.TryConvert(out)) {
        throw std::invalid_argument(fmt::format("The member '{}' of type '{}' cannot be passed as '{}'", name,
                                                TypeName(value.Type()), TypeName(typeid(D))));
    }
    return out;
}

template <class Self, class M>
class MethodRecord final : public HandleMethodInfo {
    using Traits = MethodTraits<M>;
    using Arguments = typename Traits::Arguments;
    static constexpr std::size_t Arity = Traits::Arity;

public:
    MethodRecord(EventHandlerAttribute attribute, M method)
        : HandleMethodInfo(std::move(attribute), typeid(Self), &MethodRecord::Call), _method(method) {
        // Called just for its static_asserts, so a bad signature stops the build where the handler
        // is declared.
        CheckParameters(std::make_index_sequence<Arity>());
    }

    // The cast may shift the address, since the owner interface need not sit at the start of Self.
    // The result must therefore be cast back to Self* and nothing else, which is what Call does.
    // Null means that the owner is not a Self.
    void* Bind(IEventHandlerOwner& owner) const override { return dynamic_cast<Self*>(&owner); }

private:
    // The downcast holds because the constructor passes this function to the base together with a
    // record of this same class.
    static void Call(const HandleMethodInfo& method, void* target, Event& event) {
        static_cast<const MethodRecord&>(method).InvokeOn(*static_cast<Self*>(target), event);
    }

    void InvokeOn(Self& self, Event& event) const {
        if constexpr (Arity == 0) {
            CallIgnoringResult([&]() -> decltype(auto) { return std::invoke(_method, self); });
        } else if constexpr (TakesEvent<Arguments>::value) {
            using A = std::tuple_element_t<0, Arguments>;
            using P = EventParameter<A>;
            auto* typed = CastEvent<typename P::Class>(event);
            if (!typed) {
                throw std::invalid_argument(fmt::format("The handler takes a '{}' and the event is a '{}'",
                                                        TypeName(typeid(typename P::Class)),
                                                        TypeName(typeid(event))));
            }
            if constexpr (P::IsPointer) {
                CallIgnoringResult([&]() -> decltype(auto) { return std::invoke(_method, self, typed); });
            } else {
                // `A&&` collapses to the declared kind of reference: `const X&` stays a const
                // lvalue, and `X&&` arrives as an rvalue.
                CallIgnoringResult(
                    [&]() -> decltype(auto) { return std::invoke(_method, self, static_cast<A&&>(*typed)); });
            }
        } else {
            InvokeByName(self, event, std::make_index_sequence<Arity>());
        }
    }

    template <std::size_t... I>
    static constexpr void CheckParameters(std::index_sequence<I...>) {
        if constexpr (TakesEvent<Arguments>::value) {
            using A = std::tuple_element_t<0, Arguments>;
            static_assert(std::is_reference_v<A> || EventParameter<A>::IsPointer,
                          "take the event by reference or pointer");
        } else {
            // For a method without parameters the fold over an empty pack is true, so the check
            // passes.
            static_assert(
                (std::is_default_constructible_v<std::remove_cvref_t<std::tuple_element_t<I, Arguments>>> &&
                 ...),
                "a parameter bound by member name needs a default-constructible type (its value when "
                "the event has no such member); take the event as its own class, not as Event");
        }
    }

    template <std::size_t... I>
    void InvokeByName(Self& self, Event& event, std::index_sequence<I...>) const {
        const auto& names = Parameters();
        std::size_t given = names ? names->size() : 0;
        // Checked before names is dereferenced below: a handler declared without names counts as
        // 0, and since Arity is at least 1 here, it throws.
        if (given != Arity) {
            throw std::invalid_argument(fmt::format(
                "The handler of \"{}\" in '{}' takes {} arguments by name and declares {} parameter names",
                Type(), TypeName(typeid(Self)), Arity, given));
        }
        const EventTypeInfo* table = event.MemberTable();
        // Braced initialization fetches from left to right, so the first name that does not fit is
        // the one reported. The tuple holds copies, and reference parameters refer to those
        // copies, not to the event's members; they last until this function returns.
        std::tuple<std::remove_cvref_t<std::tuple_element_t<I, Arguments>>...> values{
            FetchByName<std::remove_cvref_t<std::tuple_element_t<I, Arguments>>>(table, (*names)[I],
                                                                                 event)...};
        CallIgnoringResult([&]() -> decltype(auto) {
            // The cast moves a by-value parameter out of the tuple and binds a reference parameter
            // to the element in place.
            return std::invoke(_method, self,
                               static_cast<std::tuple_element_t<I, Arguments>&&>(std::get<I>(values))...);
        });
    }

    M _method;
};

}  // namespace Core::Events::detail
