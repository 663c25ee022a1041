/*
 * Runs the hotel's clock, the experience bar and the change of day, and keeps the lobby's labels
 * in step with the progress record. `Init` subscribes to the record, restores the view from it and
 * starts the clock coroutine, unless the hotel has already closed. At closing time the end-day
 * button appears; it opens the summary, and hiding the summary writes the new day to the record
 * and reloads the hotel. Experience is kept as the remainder within the current level, to which
 * each reported gain is added.
 */
#include "interface/hud/LobbyView.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/audio/AudioUtil.h"
#include "foundation/waits/CoroutineUtil.h"
#include "interface/currency/EnergyHUD.h"
#include "interface/currency/MoneyHUD.h"
#include "interface/overlays/SimpleLoading.h"
#include "interface/overlays/SimpleToastMessage.h"
#include "interface/popups/daysummary/PopupDaySummary.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "state/Main.h"
#include "state/facades/Facade_GameProgress.h"
#include "state/facades/Facade_Inventory.h"
#include "state/popups/PopupManager.h"
#include "state/scene/Next.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {
namespace {

constexpr int MINUTES_PER_HOUR = 60;
constexpr int OPENING_MINUTE = GlobalGameSettings::HotelOpenHour * MINUTES_PER_HOUR;
constexpr int CLOSING_MINUTE = GlobalGameSettings::HotelCloseHour * MINUTES_PER_HOUR;

// Callers add up in 64 bits and narrow here, so a sum too large for an int stops at its maximum
// and a negative one becomes 0.
int Saturated(std::int64_t count) {
    return static_cast<int>(std::clamp<std::int64_t>(count, 0, std::numeric_limits<int>::max()));
}

void SetSpawningEnabled(bool isEnabled) {
    if (const auto main = Main::Instance()) main->SetSpawningEnabled(isEnabled);
}

// Only occupied rooms become dirty. Writing the state of every room would also unlock those that
// are still locked.
void CheckOutAllRooms() {
    for (int id = GlobalGameSettings::FIRST_ROOM_ID, last = Facade_GameProgress::MaxRoomID(); id <= last; ++id) {
        if (Facade_GameProgress::GetRoomState(id) == ERoomState::Occupied)
            Facade_GameProgress::SetRoomState(id, ERoomState::Dirty);
    }
}

void ReloadHotel() {
    PopupManager::HideAll();
    PopupManager::TryRelease();
    if (const auto main = Main::Instance()) main->Release();
    Next::Load(ESceneType::Main);
}

}

LobbyView::LobbyView(Setup setup)
    : LobbyView_Base(std::move(setup.widgets)), _anim_Cleanliness(std::move(setup.anim_Cleanliness)) {}

void LobbyView::Init(Action<Vec3> onShowShopPopup) {
    Facade_GameProgress::OnExpChanged.Add(this, [this](int newExp) { UpdateExpUI(newExp); });
    Facade_GameProgress::OnLevelUp.Add(this, &LobbyView::UpdateLevelUI);
    Facade_GameProgress::OnGameDayChanged.Add(this, &LobbyView::UpdateGameDayUI);
    Facade_GameProgress::OnHotelTrashCntChanged.Add(this, &LobbyView::UpdateCleanlinessTrashCntUI);
    BindButtons(onShowShopPopup);
    SetShown(BTN_EndDay, false);
    SetShown(BTN_Cleanliness, false);

    // The authored width stands for a full bar, so it must be read before `UpdateExpUI` shrinks
    // the fill.
    _expBarWidth = RectOf(IMG_EXPFill)->Size().x;
    _currentExp = CalcCurExp(Facade_GameProgress::UserExp());
    _currentMaxExp = CalculateMaxExp(Facade_GameProgress::UserLevel());
    // Has to precede `SetGNB` and the check at the end, since both read `_isHotelClosed`, which is
    // set here.
    SetClock(Facade_GameProgress::GameMinute());

    UpdateLevelUI(Facade_GameProgress::UserLevel());
    // The overload with two arguments only draws. The other one would add the value as a new gain.
    UpdateExpUI(_currentExp, _currentMaxExp);
    UpdateCleanlinessTrashCntUI(Facade_GameProgress::HotelTrashCnt());
    UpdateGameMinuteUI();
    UpdateGameDayUI(Facade_GameProgress::GameDay());
    SetGNB(true);

    // A record at or past closing time gets its end-day button back and needs no running clock.
    if (_isHotelClosed) return AnnounceClosing();
    RestartCoroutine(_gameTimeCoroutine, GameTimeUpdater());
}

void LobbyView::Release() {
    Facade_GameProgress::OnExpChanged.RemoveAll(this);
    Facade_GameProgress::OnLevelUp.RemoveAll(this);
    Facade_GameProgress::OnGameDayChanged.RemoveAll(this);
    Facade_GameProgress::OnHotelTrashCntChanged.RemoveAll(this);
    StopCoroutine(_gameTimeCoroutine);
    ClearOnClick({BTN_Shop});
}

void LobbyView::SetGNB(bool isOn) {
    SetShown(BTN_Shop, isOn);
    // Touched only after closing, so that switching the controls on during the day does not reveal
    // the button early.
    if (_isHotelClosed) SetShown(BTN_EndDay, isOn);
}

void LobbyView::GetNewDayEnergy() {
    EnergyHUD::SetSpreadPoint(TMP_GameDay->GetObject().Position());
    Facade_Inventory::SetEnergy(
        Saturated(std::int64_t{Facade_Inventory::Energy()} + GlobalGameSettings::GAME_DAY_ENERGY_GAIN));
}

// Each level needs a fixed amount more than the one before: with 100 at first and 50 more per
// level, levels 1, 2 and 3 need 100, 150 and 200. Levels below 1 count as 1.
int LobbyView::CalculateMaxExp(int level) {
    return Saturated(GlobalGameSettings::EXP_INIT_MAX +
                     std::int64_t{std::max(level, 1) - 1} * GlobalGameSettings::EXP_INCREASEMENT);
}

// Subtracts the cost of all finished levels from the total, using the closed form of the sum. With
// 100 at first and 50 more per level, level 3 has 2 finished levels costing 200 + 50 = 250, so a
// total of 300 leaves 50. The halved product is of two neighbouring numbers and thus even, so the
// division loses nothing.
int LobbyView::CalcCurExp(int totalExp) {
    const std::int64_t finished = Facade_GameProgress::UserLevel() - 1;
    const std::int64_t spent = finished * GlobalGameSettings::EXP_INIT_MAX +
                               finished * (finished - 1) / 2 * GlobalGameSettings::EXP_INCREASEMENT;
    return Saturated(totalExp - spent);
}

void LobbyView::BindButtons(const Action<Vec3>& onShowShopPopup) {
    const auto click = [] { AudioUtil::PlaySFX(AudioUtil::ESFXType::Click_Button_Select); };
    SetOnClick(BTN_Setting, click);
    // The callback is captured by value, because the parameter it refers to is gone by the time of
    // a click.
    SetOnClick(BTN_Shop, [onShowShopPopup, click] {
        onShowShopPopup(Vec3(0));
        click();
    });
    SetOnClick(BTN_EndDay, {this, &LobbyView::OnClickEndDay});
    SetOnClick(BTN_Cleanliness, {this, &LobbyView::OnClickCleanliness});
}

void LobbyView::OnClickCleanliness() {
    const int count = Facade_GameProgress::HotelTrashCnt();
    SimpleToastMessage::Show(count <= 0
                                 ? "No trash to clean!"
                                 : Format("There are {0} pieces of trash left in the lobby and hallways.", count));
}

void LobbyView::OnClickEndDay() {
    const auto popup = PopupManager::GetPopup<PopupDaySummary>();
    // A press while the summary is showing is ignored, so its data and its hide action are not
    // replaced under it.
    if (!popup || popup->IsShowing()) return;
    AudioUtil::PlaySFX(AudioUtil::ESFXType::Day_Summary);
    const DaySummaryInfo info = DaySummaryInfo::OfToday();
    popup->Data().DaySummaryInfo = info;
    // The bonus is copied into the action, so the player is paid the amount in the summary's own
    // data.
    popup->Data().OnHide = {this, [this, bonus = info.cleanBonusMoney] { ConfirmNewDay(bonus); }};
    // Must come before `Show`, or it would hide the summary as well.
    PopupManager::HideAll();
    popup->Show();
}

void LobbyView::ConfirmNewDay(Money cleanBonus) {
    // The day advances before the bonus is paid, so the bonus does not alter the income of the day
    // just ended.
    Facade_GameProgress::SetGameDay(Facade_GameProgress::GameDay() + 1);
    Facade_GameProgress::SetGameMinute(OPENING_MINUTE);
    SetClock(OPENING_MINUTE);
    Facade_GameProgress::SetIsNewDay(true);

    MoneyHUD::SetUseAbsorbFX(false);
    Facade_Inventory::SetMoney(Facade_Inventory::Money() + cleanBonus);
    // That has booked the bonus into the new day, and it belongs to no day's income.
    Facade_GameProgress::SetDayIncome(Facade_GameProgress::GameDay(), {});
    Facade_GameProgress::SetDayCustomer(Facade_GameProgress::GameDay(), 0);

    CheckOutAllRooms();
    SetShown(BTN_EndDay, false);
    SetSpawningEnabled(true);
    // Comes last, because the lobby takes its day and clock from the record when it is initialised
    // again.
    SimpleLoading::ShowFullOfScreen(&ReloadHotel);
}

// Minute 630 becomes 10:30. The closing minute itself already counts as closed.
void LobbyView::SetClock(int minuteOfDay) {
    _gameHour = minuteOfDay / MINUTES_PER_HOUR;
    _gameMinute = minuteOfDay % MINUTES_PER_HOUR;
    _isHotelClosed = minuteOfDay >= CLOSING_MINUTE;
}

// Ticks move only the displayed minutes, and the record is written at full hours, so a restart
// resumes from the last recorded time. The closing test lies in `SetClock` and is therefore also
// made at full hours, which suffices because the closing minute is one.
Routine LobbyView::GameTimeUpdater() {
    while (!_isHotelClosed) {
        co_await CoroutineUtil::WaitForSeconds(TIMER_TICK);
        _gameMinute += TIMER_MINPERTICK;
        if (_gameMinute >= MINUTES_PER_HOUR) {
            // From 9:50, a tick of 10 reaches 60 and gives (9 + 1) * 60 = 600, shown as 10:00.
            // Minutes beyond the full hour are dropped.
            const int fullHour = (_gameHour + 1) * MINUTES_PER_HOUR;
            SetClock(fullHour);
            Facade_GameProgress::SetGameMinute(fullHour);
        }
        UpdateGameMinuteUI();
    }
    AnnounceClosing();
    SetSpawningEnabled(false);
}

void LobbyView::AnnounceClosing() {
    SetShown(BTN_EndDay, true);
    SimpleToastMessage::Show("Guests stopped arriving.\nEnd the day!");
}

// Takes a gain, not a total. If level 1 needs 100 and level 2 needs 150, a gain of 30 at 90 makes
// 120, which becomes level 2 with 20 left. The loop lets one large gain pass several levels.
void LobbyView::UpdateExpUI(int newExp) {
    _currentExp = Saturated(std::int64_t{_currentExp} + newExp);
    // Noted before the loop, which ends only when this is no longer true. The sound then plays
    // once, however many levels were gained.
    const bool levelsUp = _currentExp >= _currentMaxExp;
    while (_currentExp >= _currentMaxExp) {
        _currentExp -= _currentMaxExp;
        // The new level is stored first, since the next line reads it back to find the new limit.
        Facade_GameProgress::SetUserLevel(Facade_GameProgress::UserLevel() + 1);
        _currentMaxExp = CalculateMaxExp(Facade_GameProgress::UserLevel());
    }
    if (levelsUp) AudioUtil::PlaySFX(AudioUtil::ESFXType::LevelUp);
    _currentMaxExp = CalculateMaxExp(Facade_GameProgress::UserLevel());
    UpdateExpUI(_currentExp, _currentMaxExp);
}

void LobbyView::UpdateExpUI(int exp, int maxExp) {
    const auto fill = RectOf(IMG_EXPFill);
    fill->SetSize({Clamp01(static_cast<float>(exp) / static_cast<float>(maxExp)) * _expBarWidth, fill->Size().y});
}

void LobbyView::UpdateLevelUI(int level) {
    SetText(TMP_Level, Format("Level {0}", level));
    // This only ever switches the button on, so `Init` has to hide it before the first call.
    if (level >= GlobalGameSettings::HOTEL_TRASH_SPAWN_MIN_USERLEVEL) SetShown(BTN_Cleanliness, true);
}

void LobbyView::UpdateGameDayUI(int day) { SetText(TMP_GameDay, Format("Day {0}", day)); }

void LobbyView::UpdateGameMinuteUI() { SetText(TMP_GameMinute, Format("{0:00}:{1:00}", _gameHour, _gameMinute)); }

void LobbyView::UpdateCleanlinessTrashCntUI(int trashCnt) {
    SetText(TMP_LeftHotelTrashCnt, ToText(trashCnt));
    // The animation is optional, and it plays at every update, including the first one from
    // `Init`.
    if (_anim_Cleanliness) _anim_Cleanliness->Play();
}

}
