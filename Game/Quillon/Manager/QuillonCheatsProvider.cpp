/*
 * Turns tuning values and level actions into the items of one cheat list. Flag, Int and Float bind
 * an item directly to a variable, so an edit takes effect wherever that variable is next read.
 * Buttons run a copied action, and the two text inputs go through IsBlank and ParseInt to set or
 * clear an optional override. Nothing is stored per item beyond these bindings, and Cheats
 * rebuilds them all on each call.
 */
#include "Game/Quillon/Manager/QuillonCheatsProvider.h"

#include <charconv>
#include <functional>
#include <memory>

#include <fmt/format.h>

#include "Core/Admin/Button.h"
#include "Core/Admin/Checkbox.h"
#include "Core/Admin/Group.h"
#include "Core/Admin/Increment.h"
#include "Core/Admin/Input.h"
#include "Game/Quillon/Manager/QuillonGameContext.h"
#include "Game/Quillon/Mechanics/PaintBucket/PaintBucketMechanicController.h"

namespace Game::Quillon {

using namespace Core::Admin;

namespace {

using Item = std::shared_ptr<CheatItem>;

// The handler keeps a reference to value, so the variable must outlive the item. The callers pass
// static members, which satisfies this; a member of the context or provider would not.
Item Flag(std::string label, bool& value) {
    return std::make_shared<Checkbox>(std::move(label), value, [&value](bool next) {
        value = next;
        return value;
    });
}

// The same lifetime rule as for Flag applies. The number is stored as delivered, with no range
// applied by this handler.
Item Int(const std::string& label, int& value) {
    auto item = std::make_shared<IncrementInt>(value, [&value](int next) {
        value = next;
        return value;
    });
    item->SetTitle(label);
    return item;
}

// The float counterpart of Int, with the same reference and the same absence of a range.
Item Float(const std::string& label, float& value) {
    auto item = std::make_shared<IncrementFloat>(value, [&value](float next) {
        value = next;
        return value;
    });
    item->SetTitle(label);
    return item;
}

// A text input alone in a column, as the panel lays inputs out.
Item TextInput(const std::string& label, std::string value, Input::TextHandler handler) {
    auto input = std::make_shared<Input>(std::move(value), std::move(handler));
    input->SetTitle(label);
    return std::make_shared<GroupV>(std::vector<Item>{input});
}

}  // namespace

// Empty text counts as blank too, since the search then finds nothing. The inputs below use this
// to tell "clear the override" from "not a number".
bool QuillonCheatsProvider::IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos;
}

// Trims first, then demands that the number fill the rest: " +42 " gives 42, while "12a" and "1 2"
// give none.
std::optional<int> QuillonCheatsProvider::ParseInt(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n\v\f");
    if (first == std::string_view::npos) return std::nullopt;
    const auto last = text.find_last_not_of(" \t\r\n\v\f");
    text = text.substr(first, last - first + 1);
    // std::from_chars accepts a leading minus but not a plus, so the plus has to be taken off by
    // hand.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An overflowing number is reported through error, and trailing characters through end. A lone
    // "+" has become empty by now and is rejected as well.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

std::vector<CheatList> QuillonCheatsProvider::Cheats() {
    using Ctx = QuillonGameContext;
    using Paint = PaintBucketMechanicController;
    // Without this a second call would append every item again to those of the first.
    _cheats.clear();
    const QuillonCheatActions& actions = _actions;
    QuillonGameContext& context = _context;

    // An empty action is allowed and does nothing. In either case the press returns Hide.
    const auto button = [](std::string label, std::function<void()> action) -> Item {
        return std::make_shared<Button>(std::move(label), [action = std::move(action)] {
            if (action) action();
            return CheatAction::Hide;
        });
    };

    // The items may outlive this provider in a panel: they capture copies, never `this`.
    const std::function<void()> restart = actions.RestartLevel;
    _cheats.push_back(button("RestartLevel", restart));
    _cheats.push_back(button("WinLevel", actions.ForceWin));
    _cheats.push_back(button("Lose", actions.ForceLose));
    // From here on, most items edit static values of QuillonGameContext. Those exist for the whole
    // process, so an item stays usable after the level scene is gone.
    _cheats.push_back(Int("Revive Seconds", Ctx::ReviveTimeSeconds));
    _cheats.push_back(Flag("Revive Countdown", Ctx::ReviveCountdown));
    _cheats.push_back(Int("Revive Bot Freeze", Ctx::ReviveBotFreezeTime));
    _cheats.push_back(Flag("Alternative Collisions", Ctx::AlternativeCollisions));
    _cheats.push_back(Float("Collision Radius", Ctx::CollisionRadius));
    // The state is fetched once, while the list is being built, and shows as off when there is no
    // getter. The setter is captured by copy and may be empty.
    _cheats.push_back(std::make_shared<Checkbox>("SkipAdForTricks",
                                                 actions.SkipAdForTricks ? actions.SkipAdForTricks() : false,
                                                 [set = actions.SetSkipAdForTricks](bool value) {
                                                     if (set) set(value);
                                                     return value;
                                                 }));
    _cheats.push_back(Flag("ReturnToEditorOnLevelEnd", Ctx::ReturnToEditorOnLevelEnd));
    _cheats.push_back(Flag("UseJoystick", Ctx::UseJoystick));
    _cheats.push_back(button("ShowAdExtraShelf", nullptr));
    _cheats.push_back(Int("TimeRecord", Ctx::MovementTimeRecord));
    _cheats.push_back(Int("JoystickTimeRecord", Ctx::MovementTimeJoystickRecord));
    _cheats.push_back(Int("SwipeThreshold", Ctx::MovementPercentThreshold));
    _cheats.push_back(Int("JoystickThreshold", Ctx::MovementPercentJoystickThreshold));
    _cheats.push_back(Flag("AutoTurn", Ctx::AutoTurn));
    _cheats.push_back(Flag("CanOppositeTurn", Ctx::CanOppositeTurn));
    _cheats.push_back(Flag("OppositeFastTurn", Ctx::OppositeFastTurn));
    // No override is shown as 0, and entering 0 clears it again, so the displayed text means the
    // same when typed back.
    _cheats.push_back(TextInput("PaintBucketRadius", fmt::format("{0}", Paint::CheatRadius.value_or(0)),
                                [](const std::string& text) {
                                    // Three outcomes: blank text or a number below 1 removes the
                                    // override, "3" sets it to 3, and unparsable text such as
                                    // "abc" keeps the previous one. The typed text is returned
                                    // unchanged in each case.
                                    if (IsBlank(text)) {
                                        Paint::CheatRadius.reset();
                                    } else if (auto value = ParseInt(text)) {
                                        if (*value >= 1) {
                                            Paint::CheatRadius = *value;
                                        } else {
                                            Paint::CheatRadius.reset();
                                        }
                                    }
                                    return std::pair{CheatAction::None, text};
                                }));
    _cheats.push_back(Flag("PaintBucketActivateBoosters", Paint::ActivateBoosters));
    _cheats.push_back(Flag("PaintBucketCheckWalls", Paint::CheckWalls));
    _cheats.push_back(Flag("House Mode", Ctx::HouseMode));
    _cheats.push_back(Flag("PreInput", Ctx::PreInput));
    _cheats.push_back(Float("AdFieldSlowerTimeScale", Ctx::AdFieldSlowerTimeScale));
    _cheats.push_back(Flag("ShowGo", Ctx::ShowGo));
    _cheats.push_back(Flag("FastCountdown", Ctx::FastCountdown));
    _cheats.push_back(Float("TimeToShowGoal", Ctx::TimeToShowGoal));
    // Shows the preset if there is one, otherwise the seed of the running level. The context is
    // read only now, to format the text, and is not captured by the handler.
    _cheats.push_back(TextInput("Seed", fmt::format("{0}", Ctx::SeedPreset.value_or(context.Seed())),
                                [](const std::string& text) {
                                    if (IsBlank(text)) {
                                        Ctx::SeedPreset.reset();
                                    } else if (auto value = ParseInt(text)) {
                                        // Any int is accepted, including zero and negatives. It
                                        // does not touch the running level;
                                        // QuillonGameContext::Prepare picks it up at the next
                                        // start.
                                        Ctx::SeedPreset = *value;
                                    }
                                    return std::pair{CheatAction::None, text};
                                }));
    // The preset must be cleared before the restart, because Prepare prefers it to any other seed
    // and would otherwise reuse it.
    _cheats.push_back(button("Reset Seed", [restart] {
        Ctx::SeedPreset.reset();
        if (restart) restart();
    }));

    return {CheatList(std::string(Header), _cheats, ListPriority)};
}

}  // namespace Game::Quillon
