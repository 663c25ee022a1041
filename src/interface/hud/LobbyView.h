#pragma once

#include "interface/WidgetView.h"
#include "platform/core/Money.h"

namespace Orvanstead {

struct LobbyWidgets {
    Ref<Button> BTN_Setting;
    Ref<Button> BTN_Shop;
    Ref<Button> BTN_Cleanliness;
    Ref<Button> BTN_EndDay;
    /// Authored at the bar's full width with its pivot on the left; the view narrows it.
    Ref<Image> IMG_EXPFill;
    /// Never changed.
    Ref<Image> IMG_CleanlinessExpFill;
    /// The day's energy flies in from here.
    Ref<Label> TMP_GameDay;
    Ref<Label> TMP_GameMinute;
    Ref<Label> TMP_Level;
    /// On the cleanliness button.
    Ref<Label> TMP_LeftHotelTrashCnt;
    /// Never changed.
    Ref<Label> TMP_Value;
};

using LobbyView_Base = WidgetView<LobbyWidgets>;

/// The top bar. It also runs the game clock, closes the hotel at night, turns experience into levels and ends the
/// day, so its object must stay active.
class LobbyView final : public LobbyView_Base {
public:
    struct Setup {
        LobbyWidgets widgets;
        /// Its clip plays whenever the trash count changes.
        Ref<AnimationPlayer> anim_Cleanliness;
    };

    static constexpr float TIMER_TICK = 4;
    static constexpr int TIMER_MINPERTICK = 10;

    explicit LobbyView(Setup setup);

    void Init(Action<Vec3> onShowShopPopup);
    void Release();
    /// Shows or hides the navigation buttons.
    void SetGNB(bool isOn);
    void GetNewDayEnergy();

    /// The experience that completes `level`.
    static int CalculateMaxExp(int level);
    /// How much of the total was earned within the player's current level.
    static int CalcCurExp(int totalExp);

private:
    void BindButtons(const Action<Vec3>& onShowShopPopup);
    void OnClickCleanliness();
    void OnClickEndDay();
    void ConfirmNewDay(Money cleanBonus);

    void SetClock(int minuteOfDay);
    Routine GameTimeUpdater();
    void AnnounceClosing();

    void UpdateExpUI(int newExp);
    void UpdateExpUI(int exp, int maxExp);
    void UpdateLevelUI(int level);
    void UpdateGameDayUI(int day);
    void UpdateGameMinuteUI();
    void UpdateCleanlinessTrashCntUI(int trashCnt);

    Ref<AnimationPlayer> _anim_Cleanliness;
    float _expBarWidth = 0;
    int _currentExp = 0;
    int _currentMaxExp = 0;
    int _gameHour = 0;
    int _gameMinute = 0;
    RoutineHandle _gameTimeCoroutine;
    bool _isHotelClosed = false;
};

}
