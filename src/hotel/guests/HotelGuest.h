#pragma once

#include <vector>

#include "hotel/desk/ECounterType.h"
#include "hotel/guests/GuestBase.h"

namespace Orvanstead {

class GuestHoldable;

/// A guest who books a room. The main guest of a party queues, talks and pays; its states take the companions along.
class HotelGuest : public GuestBase {
public:
    struct Setup {
        /// The animator also has the integer "AgreeState" (0 none, 1 or 2 a gesture), the bool "IsGive" and the
        /// triggers "IsNiceRoom" and "IsBadRoom". Both reactions end with the event "AnimEvent_MoveNextRoom".
        GuestBase::Setup guest;
        /// Where the reaction effect shows.
        Ref<Object> reactionPos;
        Ref<GuestHoldable> holdable;
    };

    explicit HotelGuest(Setup setup);

    void Init() override;
    void Release() override;
    void SetMoveAnimation(bool isMoving) override;

    void SetAgreeAnimation(bool isAgree);
    /// Holds the card or the money out, or takes it back. Each offer can be touched once.
    void SetGiveAnimation(bool isGiving, ECounterType type, const Action<Vec3>& onTouch);
    /// The main guest reacts, then runs `moveNextRoom`: after the animation when `isReaction`, otherwise at once.
    void SetRoomReaction(bool isNiceRoom, const Action<>& moveNextRoom, bool isReaction);
    void AnimEvent_MoveNextRoom();
    void PlayVoiceHello();

    const std::vector<Ref<HotelGuest>>& Companions() const { return _companions; }
    void SetCompanions(std::vector<Ref<HotelGuest>> companions) { _companions = std::move(companions); }
    int TotalGuestCnt() const { return static_cast<int>(_companions.size()) + 1; }
    bool IsMainGuest() const { return _isMainGuest; }
    void SetMainGuest(bool isMainGuest) { _isMainGuest = isMainGuest; }
    bool IsShortStay() const { return _isShortStay; }

    /// Sets off to the point after `delay` seconds.
    void MoveWithDelay(const Ref<Object>& pos, float delay);
    /// Sends each companion to its own of the points, one every `interval` seconds.
    void SendCompanions(const std::vector<Ref<Object>>& points, float interval);

protected:
    void OnCreate() override;

private:
    Ref<Object> _reactionPos;
    Ref<GuestHoldable> _holdable;
    Action<> _moveNextRoom;
    std::vector<Ref<HotelGuest>> _companions;
    bool _isMainGuest = false;
    bool _isShortStay = true;
};

}
