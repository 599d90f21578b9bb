/*
 * Runs the reward screen as a chain of coroutines. ShowInitiation resets the state and fills in
 * the texts, ShowCompletion plays the appearance, and OpenAsync brings in the first page; from
 * there Take starts NextAsync, which swaps pages or, with none left, starts the hide. ShowPage
 * fills the slot list that ClearRows empties. The member coroutines hold a shared pointer to the
 * screen across their waits, but that does not stop a scene object from being destroyed, so
 * liveness is tested again after waits.
 */
#include "Core/Rewards/RewardScreen.h"

#include <algorithm>

#include "Core/Common/Scene/InputBlock.h"
#include "Core/Localization/LocalizationModule.h"
#include "Core/Rewards/IRewardIconView.h"
#include "Core/Rewards/RewardEntryView.h"
#include "Core/Rewards/RewardListView.h"
#include "Core/UI/Animation/UIAnimator.h"
#include "Core/UI/Injection/UIModuleInjector.h"
#include "Core/UI/Layout/DynamicLayout.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Tasks/Awaitables.h"
#include "Engine/Tasks/WhenAll.h"
#include "Engine/Tween/Tweens.h"

namespace Core::Rewards {

using Engine::Tasks::CancellationToken;
using Engine::Tasks::Task;

namespace {

constexpr float PopScale = 0.9f;
constexpr float PopSeconds = 0.25f;
// Held by each moving step, so input comes back also on failure and cancellation.
constexpr const char* InputBlocker = "RewardScreen";

// An empty key hides the label's object, and a text with a key switches it on again, so a label
// hidden for one model can return for the next.
void Apply(const std::shared_ptr<Core::Localization::LocalizationModule>& module,
           const Core::Interface::Localization::LocalizationText& text) {
    if (!module) return;
    auto object = module->GetGameObject();
    if (!Engine::Scene::IsAlive(object)) return;
    if (text.Key().empty()) {
        object->SetActive(false);
        return;
    }
    module->UpdateKey(text);
    object->SetActive(true);
}

std::vector<std::shared_ptr<IRewardIconView>> Icons(
    const std::shared_ptr<Core::UI::UIModuleInjector>& injector) {
    // A missing or destroyed injector counts as having no icons, which lets callers go on without
    // a special case.
    if (!injector || !Engine::Scene::IsAlive(injector)) return {};
    return injector->Get<IRewardIconView>();
}

// Every icon's step at once; completes when all have.
template <class Step>
Task<> AllIcons(const std::vector<std::shared_ptr<IRewardIconView>>& icons, Step step,
                const CancellationToken& token) {
    std::vector<Task<>> steps;
    steps.reserve(icons.size());
    for (const auto& icon : icons) steps.push_back(((*icon).*step)(token));
    if (steps.empty()) return Engine::Tasks::CompletedTask();
    return Engine::Tasks::WhenAll(std::move(steps));
}

// The entry flies from where it stands to the slot's current place (the layout may still move
// it) while it grows to full size.
Task<> Fly(const std::shared_ptr<Engine::Scene::Transform>& view,
           const std::shared_ptr<Engine::Scene::Transform>& slot, const CancellationToken& token) {
    // The tween callbacks hold weak pointers, so a running flight does not keep a destroyed entry
    // or slot in memory.
    std::weak_ptr<Engine::Scene::Transform> weakView = view;
    std::weak_ptr<Engine::Scene::Transform> weakSlot = slot;
    const auto start = view->Position();
    auto alive = [weakView] {
        auto held = weakView.lock();
        return held && Engine::Scene::IsAlive(held);
    };
    auto move = Engine::Tween::Tweens::FromTo<float>(
        [weakView, weakSlot, start](float value) {
            auto target = weakView.lock();
            auto to = weakSlot.lock();
            if (!target || !to || !Engine::Scene::IsAlive(target) || !Engine::Scene::IsAlive(to)) return;
            // The target is read anew on each update. With a start at x 100 and the slot at x 300,
            // value 0.5 gives 200; if the layout has moved the slot to 340 by then, it gives 220.
            target->SetPosition(start + (to->Position() - start) * std::clamp(value, 0.f, 1.f));
        },
        0.f, 1.f, RewardScreen::FlightSeconds);
    move->SetLink(alive);
    auto grow = Engine::Tween::Tweens::FromTo<float>(
        [weakView](float value) {
            if (auto target = weakView.lock(); target && Engine::Scene::IsAlive(target))
                target->SetLocalScale({value, value, 1.f});
        },
        0.f, 1.f, RewardScreen::FlightSeconds);
    grow->SetLink(alive);
    std::vector<Task<>> both;
    both.push_back(move->AwaitCompletion(token));
    both.push_back(grow->AwaitCompletion(token));
    return Engine::Tasks::WhenAll(std::move(both));
}

}  // namespace

std::vector<std::shared_ptr<RewardEntryView>> RewardScreen::Entries() const {
    if (!_views.list || !Engine::Scene::IsAlive(_views.list)) return {};
    return _views.list->Shown();
}

std::vector<std::string> RewardScreen::Anchors() const {
    std::vector<std::string> anchors;
    for (const auto& view : Entries())
        if (!view->Anchor().empty()) anchors.push_back(view->Anchor());
    return anchors;
}

Task<> RewardScreen::Play(const char* trigger, const CancellationToken& token) const {
    if (!_views.animator || !Engine::Scene::IsAlive(_views.animator)) return Engine::Tasks::CompletedTask();
    return _views.animator->PlayAnimation(Engine::Animation::Animator::StringToHash(trigger), token);
}

Task<> RewardScreen::ShowInitiation(CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    // Reset before the first wait, since a reused screen still carries the flags of its last run,
    // where a taken last page leaves _shown and _taken set.
    _ready = _shown = _taken = false;
    co_await Window<RewardScreenModel>::ShowInitiation(token);
    auto model = Model();
    if (!model) co_return;
    // A pooled screen shown again starts without the last model's entries and rows.
    ClearRows();
    // Spawning an empty list is what removes the entries of the earlier model; the first real page
    // is spawned in ShowPage.
    if (_views.list && Engine::Scene::IsAlive(_views.list))
        co_await _views.list->Spawn(std::vector<RewardListView::EntryPtr>{}, token);
    if (_views.injector && Engine::Scene::IsAlive(_views.injector))
        for (const auto& injection : model->ModuleInjections())
            if (injection) co_await _views.injector->Inject(injection, token);
    Apply(_views.header, model->Header);
    Apply(_views.notice, model->Notice);
    Apply(_views.footer, model->Footer);
}

// The panel's animation and pop run together, then the icons show, and only then are the particles
// switched on and an automatic opening started.
Task<> RewardScreen::ShowCompletion(CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    Core::Common::InputBlock block(InputBlocker);
    co_await Window<RewardScreenModel>::ShowCompletion(token);
    std::vector<Task<>> display;
    display.push_back(Play(DISPLAY, token));
    if (auto root = Root()) {
        // The panel pops in from a little smaller.
        std::weak_ptr<Engine::Scene::RectTransform> weak = root;
        // Set before the tween is made, so the panel already stands at the tween's starting scale.
        // OutBack overshoots, so the scale passes 1 briefly before it settles there.
        root->SetLocalScale({PopScale, PopScale, 1.f});
        auto pop = Engine::Tween::Tweens::FromTo<float>(
                       [weak](float value) {
                           if (auto held = weak.lock(); held && Engine::Scene::IsAlive(held))
                               held->SetLocalScale({value, value, 1.f});
                       },
                       PopScale, 1.f, PopSeconds)
                       ->SetEase(Engine::Tween::Ease::OutBack);
        pop->SetLink([weak] {
            auto held = weak.lock();
            return held && Engine::Scene::IsAlive(held);
        });
        display.push_back(
            pop->AwaitCompletion(token, Engine::Tween::TweenCancelBehaviour::CompleteAndCancelAwait));
    }
    co_await Engine::Tasks::WhenAll(std::move(display));
    co_await AllIcons(Icons(_views.injector), &IRewardIconView::Show, token);
    if (Engine::Scene::IsAlive(_views.particles)) _views.particles->SetActive(true);
    auto model = Model();
    if (model && model->AutoOpen) {
        // Marks the opening as begun, as Take does, so a later tap does not start OpenAsync a
        // second time.
        _ready = true;
        OpenAsync(token).Forget();
    }
}

// The base hide comes last, after the page has played its exit.
Task<> RewardScreen::HideInitiation(CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    // The model's hide has begun, which is the grant: its items take their flights from the
    // entries' anchors before the page lets them go.
    co_await Engine::Tasks::NextFrame(token);
    co_await HidePage(HIDE, token);
    co_await Window<RewardScreenModel>::HideInitiation(token);
}

Task<> RewardScreen::OpenAsync(CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    // Opening starts after the show has ended, so that a take may close the screen.
    co_await Engine::Tasks::NextFrame(token);
    // The screen may have been destroyed during the frame's wait, even though self still holds the
    // object.
    if (!Engine::Scene::IsAlive(self)) co_return;
    if (auto icons = Icons(_views.injector); !icons.empty()) {
        co_await AllIcons(icons, &IRewardIconView::Open, token);
        // Opening the icons is awaited but hiding them is not, so they leave while the first page
        // comes in.
        for (const auto& icon : icons) icon->Hide(token).Forget();
    }
    co_await ShowPage(SHOW, token);
    // Set only after the page has finished moving; until then Take finds _ready set and _shown
    // clear, and does nothing.
    _shown = true;
    if (auto model = Model(); model && model->AutoTake) Take();
}

// Reached from Take, which has already set _taken. On the last page _shown and _taken both stay
// set, so further taps are ignored while the screen closes.
Task<> RewardScreen::NextAsync(CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    auto model = Model();
    if (!model || !model->HasNextReward()) {
        Hide().Forget();
        co_return;
    }
    // Cleared before the first wait so that no take gets through while the pages are swapped.
    _shown = false;
    co_await HidePage(HIDE_REWARDS, token);
    co_await ShowPage(SHOW_REWARDS, token);
    _shown = true;
    _taken = false;
    // Take starts NextAsync again, so automatic taking runs through all pages: with three, the
    // first is taken in OpenAsync, the second and third here, and the run after the third hides
    // the screen.
    if (model->AutoTake) Take();
}

void RewardScreen::Take() {
    auto model = Model();
    if (!model) return;
    if (!_ready) {
        // Set before OpenAsync starts, because that first waits a frame: a second tap in that
        // frame falls to the other branch, where _shown is still false.
        _ready = true;
        OpenAsync(model->CancellationToken()).Forget();
    } else if (_shown && !_taken) {
        _taken = true;
        NextAsync(model->CancellationToken()).Forget();
    }
}

void RewardScreen::ClearRows() {
    // Without this, ShowPage would go through the earlier page's slots again, since it flies
    // everything in _slots.
    _slots.clear();
    if (_views.specialRows && Engine::Scene::IsAlive(_views.specialRows)) _views.specialRows->Destroy();
    if (_views.rows && Engine::Scene::IsAlive(_views.rows)) _views.rows->Destroy();
}

// Lays out one page in two passes: the first gives each entry a slot in a row, the second, a frame
// later, flies the entries to those slots. Without a model or a live list it ends at once and the
// trigger is not played.
Task<> RewardScreen::ShowPage(const char* trigger, CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    Core::Common::InputBlock block(InputBlocker);
    auto model = Model();
    auto list = _views.list;
    if (!model || !list || !Engine::Scene::IsAlive(list)) co_return;
    // With no page to take, the list keeps what it shows and the remaining steps still run,
    // trigger included.
    if (model->HasNextReward()) {
        ClearRows();
        const auto page = model->TakeNextReward();
        co_await list->Spawn(page, token);
        co_await Engine::Tasks::NextFrame(token);
    }
    if (!Engine::Scene::IsAlive(self)) co_return;

    const auto views = list->Shown();
    for (const auto& view : views) {
        auto transform = view->GetTransform();
        // Fly reads this position as its start and grows the entry from scale 0, so both must be
        // set before the flights begin.
        transform->SetLocalPosition({0.f, 0.f, 0.f});
        transform->SetLocalScale({0.f, 0.f, 0.f});
        transform->SetLocalRotation(Engine::Scene::Quaternion::Identity());
        view->ShowInitiation();
        // A special entry goes to the default rows when the template has no special ones.
        auto rows = view->Special() && _views.specialRows ? _views.specialRows : _views.rows;
        if (!rows || !Engine::Scene::IsAlive(rows)) continue;
        auto slot = rows->AddChild();
        if (auto rect = std::dynamic_pointer_cast<Engine::Scene::RectTransform>(slot)) {
            // The slot takes the entry's own size, so the layout reserves the room the entry will
            // fill when it lands.
            if (auto own = std::dynamic_pointer_cast<Engine::Scene::RectTransform>(transform))
                rect->SetSizeDelta(own->SizeDelta());
        }
        _slots.push_back({view, slot});
    }
    // The layouts place their new slots.
    co_await Engine::Tasks::NextFrame(token);

    std::vector<Task<>> moves;
    moves.reserve(_slots.size() + 1);
    // The trigger's animation runs alongside the flights, hence the extra place reserved: four
    // slots make up to five moves.
    moves.push_back(Play(trigger, token));
    for (const auto& [weakView, weakSlot] : _slots) {
        auto view = weakView.lock();
        auto slot = weakSlot.lock();
        if (view && slot && Engine::Scene::IsAlive(view) && Engine::Scene::IsAlive(slot))
            moves.push_back(Fly(view->GetTransform(), slot, token));
    }
    co_await Engine::Tasks::WhenAll(std::move(moves));
    // Completion follows once all flights and the animation have ended; each view is tested again
    // because it may have been destroyed meanwhile.
    for (const auto& view : views)
        if (Engine::Scene::IsAlive(view)) view->ShowCompletion();
}

Task<> RewardScreen::HidePage(const char* trigger, CancellationToken token) {
    auto self = SharedFromThis<RewardScreen>();
    Core::Common::InputBlock block(InputBlocker);
    // The entries are captured before the wait, so completion goes to the same views that began
    // hiding, even if the list has changed since.
    const auto views = Entries();
    for (const auto& view : views) view->HideInitiation();
    co_await Play(trigger, token);
    for (const auto& view : views)
        if (Engine::Scene::IsAlive(view)) view->HideCompletion();
}

}  // namespace Core::Rewards
