/*
 * Builds a segment's id as parameter, brackets and two bounds from the typed nodes of neighbouring
 * requirement lists. The list overload picks the first typed node of each list and hands them to
 * the node overload, which reads the operator as a direction: GT and GE run downwards, so the
 * previous node gives the upper bound; otherwise it gives the lower one. The next node contributes
 * no text, only a direction when it is the sole node.
 */
#include "Core/Requirements/SegmentCalculator.h"

#include <fmt/format.h>

namespace Core::Requirements {

using Core::Interface::Requirements::IRequirementT;
using Core::Interface::Requirements::Operator;
using Core::Interface::Requirements::RequirementList;

namespace {

const IRequirementT* FirstTyped(const RequirementList* list) {
    if (!list) return nullptr;
    // dynamic_cast gives null for a null pointer or a node of another kind, so both are passed
    // over.
    for (const auto& node : *list)
        if (const auto* typed = dynamic_cast<const IRequirementT*>(node.get())) return typed;
    return nullptr;
}

// Bracket by operator EQ, NE, LT, LE, GT, GE; others take the default.
const char* Bracket(const IRequirementT* node, const char* (&table)[6], const char* fallback) {
    if (!node) return fallback;
    const auto index = static_cast<int>(node->Operator());
    return index >= 0 && index < 6 ? table[index] : fallback;
}

// A bound taken from the previous node gets the complementary bracket, so that neighbours do not
// share it: LT 10 after LT 5 gives [5;10), LE 10 after LE 5 gives (5;10]. Downwards, GE 5 after GE
// 10 gives [5;10).
const char* kAscendingOpening[6] = {"(", "[", "[", "(", "[", "("};
const char* kDescendingOpening[6] = {"[", "(", "(", "[", "(", "["};
const char* kDescendingClosing[6] = {")", "]", "]", ")", "]", ")"};

std::string Bound(const IRequirementT* node) {
    return node ? node->ValueText() : std::string("Infinity");
}

}  // namespace

std::string SegmentCalculator::Calculate(const RequirementList* previous, const RequirementList* current,
                                         const RequirementList* next) {
    // Without neighbours the id is the default even if the segment has a typed node of its own.
    if (!previous && !next) return std::string(DEFAULT_SEGMENT_ID);
    return Calculate(FirstTyped(previous), FirstTyped(current), FirstTyped(next));
}

std::string SegmentCalculator::Calculate(const IRequirementT* previous, const IRequirementT* current,
                                         const IRequirementT* next) {
    if (!previous && !current && !next) return std::string(DEFAULT_SEGMENT_ID);
    if (current && current->Operator() == Operator::EQ)
        return fmt::format("{}_[{}{}{}]", current->Parameter(), current->ValueText(), SEPARATOR,
                           current->ValueText());
    if (current && current->Operator() == Operator::NE)
        return fmt::format("{}_]{}{}{}[", current->Parameter(), current->ValueText(), SEPARATOR,
                           current->ValueText());

    // With no own node the previous one sets the direction: after LT 20 the id ends in
    // [20;Infinity).
    const IRequirementT* leading = current ? current : (previous ? previous : next);
    const Operator direction = leading->Operator();
    std::string lower;
    std::string upper;
    const char* opening;
    const char* closing;
    if (direction == Operator::GT || direction == Operator::GE) {
        lower = Bound(current);
        upper = Bound(previous);
        opening = Bracket(current, kDescendingOpening, "(");
        closing = Bracket(previous, kDescendingClosing, "]");
    } else {
        lower = Bound(previous);
        upper = Bound(current);
        opening = Bracket(previous, kAscendingOpening, "[");
        const bool inclusive =
            current && (current->Operator() == Operator::EQ || current->Operator() == Operator::LE ||
                        current->Operator() == Operator::GE);
        closing = inclusive ? "]" : ")";
    }
    const std::string parameter =
        current ? current->Parameter() : (previous ? previous->Parameter() : std::string());
    return fmt::format("{}_{}{}{}{}{}", parameter, opening, lower, SEPARATOR, upper, closing);
}

}  // namespace Core::Requirements
