#pragma once

namespace Game::Winstreak {

// The home widget, the welcome and info windows and the ladder screen of the win streak, built in code in the
// kit's look; campaign bundles name them by these addresses.
class WinstreakTemplates {
public:
    static constexpr const char* WidgetAddress = "Winstreak/Widget";
    static constexpr const char* WelcomeWindowAddress = "Winstreak/WelcomeWindow";
    static constexpr const char* MainScreenAddress = "Winstreak/MainScreen";
    static constexpr const char* InfoWindowAddress = "Winstreak/InfoWindow";
    // The ladder's parts.
    static constexpr const char* SlotAddress = "Winstreak/Slot";
    static constexpr const char* EmptySlotAddress = "Winstreak/EmptySlot";
    static constexpr const char* CheckpointAddress = "Winstreak/Checkpoint";
    static constexpr const char* FinishAddress = "Winstreak/Finish";
    static constexpr const char* BestResultAddress = "Winstreak/BestResult";
    static constexpr const char* CellAddress = "Winstreak/Cell";
    static constexpr const char* CellAltAddress = "Winstreak/CellAlt";
    static constexpr const char* CellCheckpointAddress = "Winstreak/CellCheckpoint";
    static constexpr const char* CloudAddress = "Winstreak/Cloud";
    static constexpr const char* TooltipContentAddress = "Winstreak/TooltipContent";
    static constexpr const char* RewardItemAddress = "Winstreak/RewardItem";
    static constexpr const char* LevelHintKey = "winstreak.widget.level";
    static constexpr const char* LevelsHintKey = "winstreak.widget.levels";

    static void Register();
};

}  // namespace Game::Winstreak
