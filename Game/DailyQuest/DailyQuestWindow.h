#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interface/Audio/AudioReference.h"
#include "Core/UI/Windows/Window.h"
#include "Core/UI/Windows/WindowModel.h"
#include "Engine/Tasks/Task.h"

namespace Core::Interface::Audio {
class IAudioManager;
}
namespace Core::UI {
class ListView;
class ProgressBar;
class Timer;
class TooltipController;
class WindowManager;
}  // namespace Core::UI
namespace Engine::Animation {
class Animator;
}
namespace Engine::Scene {
class GameObject;
}
namespace Engine::UI {
class ScrollRect;
class Text;
}  // namespace Engine::UI

namespace Game::DailyQuest {

class DailyQuestMetaManager;
class DailyQuestTaskManager;
class DailyQuestThresholdView;
class DailyQuestTracker;

// The daily quest window; IsAuto when the day's automatic showing opened it.
class DailyQuestWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "DailyQuest/DailyQuestWindow";
    explicit DailyQuestWindowModel(bool isAuto) : WindowModel(Address), _isAuto(isAuto) {}
    bool IsAuto() const { return _isAuto; }

private:
    bool _isAuto;
};

// The plain window that explains the daily quests.
class DailyQuestInfoWindowModel final : public Core::UI::WindowModel {
public:
    static constexpr const char* Address = "DailyQuest/DailyQuestInfoWindow";
    DailyQuestInfoWindowModel() : WindowModel(Address) {}
};
class DailyQuestInfoWindow final : public Core::UI::Window<DailyQuestInfoWindowModel> {};

// The day's quests, the point bar with its thresholds and the time to the next quest day.
// Once shown it plays the news: rows animate to their progress and collect complete quests,
// then the bar fills threshold by threshold, each reached one granted with its reward screen
// before the bar goes on. Back, close, veil and info do nothing meanwhile.
class DailyQuestWindow final : public Core::UI::Window<DailyQuestWindowModel> {
public:
    struct Views {
        std::shared_ptr<Core::UI::ListView> quests;
        std::shared_ptr<Core::UI::Timer> resetTimer;
        std::shared_ptr<Engine::UI::ScrollRect> scrollRect;
        std::shared_ptr<Engine::Scene::GameObject> scrollBottomMask;
        std::shared_ptr<Core::UI::ProgressBar> dailyProgressBar;
        std::shared_ptr<Engine::Animation::Animator> progressBarAnimator;
        std::shared_ptr<Engine::UI::Text> dailyProgressBarValue;
        std::vector<std::shared_ptr<DailyQuestThresholdView>> thresholdViews;
        float fillProgressTime = 0.4f;
        Core::Interface::Audio::AudioReference progressSound;
    };

    void Inject(Engine::Container::Injector& injector) override;
    void SetViews(const Views& views);

    void OnBackButton() override;
    void OnVeilClick() override;
    void OnCloseClick() override;
    void OnInfoClick();

    void UpdateText();
    void UpdateThresholds(bool instant);
    void UpdateThreshold(std::size_t index, bool instant);

    bool InAnimation() const { return _inAnimation; }
    std::int32_t CurrentValue() const { return _currentValue; }
    std::string BarText() const;
    std::vector<std::shared_ptr<DailyQuestThresholdView>> Thresholds() const;

protected:
    Engine::Tasks::Task<> ShowInitiation(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> ShowCompletion(Engine::Tasks::CancellationToken token) override;
    Engine::Tasks::Task<> HideInitiation(Engine::Tasks::CancellationToken token) override;

private:
    Engine::Tasks::Task<> AnimateProgress();
    Engine::Tasks::Task<> AnimateProgressInternal(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> AnimateProgressTasks(Engine::Tasks::CancellationToken token);
    Engine::Tasks::Task<> AnimateProgressBar(std::int32_t initial, Engine::Tasks::CancellationToken token);
    void SetBar(std::int32_t value);
    bool AnyRowDirty() const;

    std::shared_ptr<DailyQuestMetaManager> _manager;
    std::shared_ptr<DailyQuestTaskManager> _tasks;
    std::shared_ptr<DailyQuestTracker> _tracker;
    std::shared_ptr<Core::UI::WindowManager> _windows;
    std::shared_ptr<Core::UI::TooltipController> _tooltips;
    std::shared_ptr<Core::Interface::Audio::IAudioManager> _audio;

    std::weak_ptr<Core::UI::ListView> _quests;
    std::weak_ptr<Core::UI::Timer> _resetTimer;
    std::weak_ptr<Engine::UI::ScrollRect> _scrollRect;
    std::weak_ptr<Engine::Scene::GameObject> _scrollBottomMask;
    std::weak_ptr<Core::UI::ProgressBar> _dailyProgressBar;
    std::weak_ptr<Engine::Animation::Animator> _progressBarAnimator;
    std::weak_ptr<Engine::UI::Text> _dailyProgressBarValue;
    std::vector<std::weak_ptr<DailyQuestThresholdView>> _thresholdViews;
    float _fillProgressTime = 0.4f;
    Core::Interface::Audio::AudioReference _progressSound;

    std::int32_t _currentValue = 0;
    bool _inAnimation = false;
};

}  // namespace Game::DailyQuest
