#pragma once

#include "foundation/behaviours/BehaviourBase.h"

namespace Platform {
class Animator;
class Label;
}

namespace Orvanstead {

class InteractableTouchable;
class RestroomGuest;

/// One toilet, with its door and its paper.
class RestroomCell : public BehaviourBase {
public:
    static constexpr float AUTO_CLOSE_DELAY = 1;
    static constexpr float USE_DURATION = 10;

    /// The sit point, the indicator and its label are needed; the rest is optional.
    struct Setup {
        /// On the navigation mesh, facing the way the guest sits.
        Ref<Object> innerSitPos;
        /// Its required item type is `ToiletPaper`, or it would refuse the refill.
        Ref<InteractableTouchable> touchable;
        Ref<Object> noPaper;
        /// Has the bool "IsOpen".
        Ref<Animator> doorAnim;
        /// Has the bool "IsDirty", which is on while the cell has no paper.
        Ref<Animator> chairAnim;
        /// Plays from its start when it is switched on, and fades by itself.
        Ref<Object> shine;
        Ref<Label> occupiedTime;
        /// Shown during a use. The label belongs under it.
        Ref<Object> inUse;
    };

    explicit RestroomCell(Setup setup) : _setup(std::move(setup)) {}

    /// `onTouch` gets the place of the tap and the cell's index.
    void Init(int index, int availableCtn, const Action<>& notAvailable, const Action<Vec3, int>& onTouch);
    void Release();

    int Index() const { return _index; }
    Ref<Object> InnerSitPos() const { return _setup.innerSitPos; }
    /// The uses for which the paper lasts.
    int AvailableCtn() const { return _availableCtn; }
    void UpdateAvailableCnt(int availableCnt);
    /// Reserved for a guest, or occupied.
    bool IsUsing() const { return _isUsing; }
    void SetUsing(bool isUsing) { _isUsing = isUsing; }
    Ref<RestroomGuest> Guest() const { return _guest; }

    void UseCellDoor(bool isAutoClose, bool isPlayerOpened);
    void CloseDoor();
    /// `onComplete` comes after `USE_DURATION`, whatever happens to the cell meanwhile.
    void UseCell(RestroomGuest& guest, const Action<>& onComplete);
    void LeaveCell(const Action<>& onComplete);
    void CleanToilet(const Action<>& onComplete);
    void UpdateUsingUI(float duration);

private:
    Routine Refill(Action<> onComplete);
    void Vacate();
    void SetDoor(bool isOpen);
    void SetChairDirty(bool isDirty);

    Setup _setup;
    int _index = 0;
    int _availableCtn = 0;
    bool _isUsing = false;
    Ref<RestroomGuest> _guest;
    Action<> _notAvailable;
    RoutineHandle _useRoutine;
    RoutineHandle _refillRoutine;
    RoutineHandle _autoCloseRoutine;
};

}
