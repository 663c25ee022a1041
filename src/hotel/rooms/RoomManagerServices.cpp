/*
 * Relays room events to the front desk counter, the cleaning view and the room key, and lays out a
 * room's trash and tips. The relays skip a view that `_setup` lacks, so callers need not test for
 * it. Spawning draws prefabs and points at random. The trash pieces go back to the caller, who
 * keeps them and later destroys them, whereas a tip carries its own payout and is destroyed once
 * touched.
 */
#include <algorithm>

#include "foundation/waits/CoroutineUtil.h"
#include "hotel/rooms/InteractableRoomTrash.h"
#include "hotel/rooms/Room.h"
#include "hotel/rooms/RoomManager.h"
#include "interface/Widgets.h"
#include "interface/desk/FrontDeskCounter.h"
#include "interface/hud/CleaningView.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "player/interaction/InteractableTouchable.h"
#include "state/Main.h"
#include "state/settings/GlobalGameSettings.h"

namespace Orvanstead {

namespace {

constexpr float SUCCESS_FACE_SECONDS = 2;
constexpr float CLEANING_VIEW_HIDE_DELAY = 0.75F;

void CollectTip(InteractableTouchable& tip, Vec3 position, Money tipPrice) {
    // It lasts until the end of the frame, and must not pay twice meanwhile.
    tip.SetDeactive(true);
    tip.GetObject().Destroy();
    GlobalGameSettings::OnCompleteGetMoney(position, tipPrice);
    if (const auto main = Main::Instance()) main->ShowMiniNoticePopup(EMiniNotice::RoomTip);
}

}

void RoomManager::SetCounterRoomAsigning(const Ref<Room>& room, bool isLoading) {
    if (!room) {
        Log::Error("룸 NULL 이어서 배정중 UI 업데이트 불가능");
        return;
    }
    // A missing desk does not keep the room itself from being marked; a null room leaves both
    // untouched.
    if (_setup.frontDeskCounter) _setup.frontDeskCounter->SetAsigning(room, isLoading);
    room->SetAsigning(isLoading);
}

void RoomManager::SetRoomkey(bool visible) { SetShown(_setup.roomKey, visible); }

void RoomManager::UpdatePurchaseUI(const Ref<Room>& room, ECounterType type, Money cashReceivedAmount) {
    if (!_setup.frontDeskCounter) return;
    _setup.frontDeskCounter->SetPurchasingInfo(type, cashReceivedAmount);
    _setup.frontDeskCounter->UpdatePurchaseUI(room);
}

void RoomManager::UpdateProccessUI(bool isPurchase) {
    if (_setup.frontDeskCounter) _setup.frontDeskCounter->UpdateProccessUI(isPurchase);
}

void RoomManager::UpdatePaymentSuccessUI(bool isSuccess) {
    if (_setup.frontDeskCounter) _setup.frontDeskCounter->SetPaymentSuccessUI(isSuccess);
}

void RoomManager::DelayUpdateProccessUI(bool isPurchase) {
    // The single handle makes a second result restart the wait: with results at 0 s and 1.5 s, the
    // page changes at 3.5 s, not at 2 s.
    RestartCoroutine(_delayedDeskPage, DelayUpdateProccessUICoroutine(isPurchase));
}

Routine RoomManager::DelayUpdateProccessUICoroutine(bool isPurchase) {
    UpdatePaymentSuccessUI(isPurchase);
    co_await CoroutineUtil::WaitForSeconds(SUCCESS_FACE_SECONDS);
    // Passes false whatever `isPurchase` was; that value only picks the payment result shown
    // during the wait.
    UpdateProccessUI(false);
}

void RoomManager::SetCleaningView(bool active, int maxTrashCnt, int trashDoneCnt) {
    if (_setup.cleaningView) _setup.cleaningView->Init(active, maxTrashCnt, trashDoneCnt);
}

void RoomManager::SetCleanaingViewCompleted() {
    if (_setup.cleaningView) _setup.cleaningView->Complete(CLEANING_VIEW_HIDE_DELAY);
}

std::vector<Ref<InteractableRoomTrash>> RoomManager::SpawnTrashForRoom(Room& room, int count) {
    std::vector<Ref<InteractableRoomTrash>> trashes;
    if (_setup.trashPrefabs.empty()) return trashes;

    const auto points = room.GetTrashSpawnPoints();
    std::vector<Vec3> usedPositions;
    // Ends early when the points run out: a `count` of 5 with 3 distinct points gives 3 pieces,
    // and a `count` of zero or less gives none. Prefabs may repeat, positions may not.
    while (std::ssize(trashes) < count) {
        const auto& prefab = Random::Game().Pick(_setup.trashPrefabs);
        const auto point = GetRandomSpawnPoint(points, usedPositions);
        if (!point) break;
        usedPositions.push_back(point->Position());
        trashes.push_back(prefab.Instantiate(point->Position(), point->Rotation(), room.GetObject()));
    }
    return trashes;
}

Ref<Object> RoomManager::GetRandomSpawnPoint(const std::vector<Ref<Object>>& points,
                                             const std::vector<Vec3>& usedPositions) {
    std::vector<Ref<Object>> free = points;
    // Compares positions, not objects, so two points at one spot count as one. With points A, B
    // and C and A used, the pick is between B and C; with all used, the null result ends the
    // caller's loop.
    std::erase_if(free,
                  [&](const Ref<Object>& point) { return std::ranges::count(usedPositions, point->Position()) > 0; });
    return free.empty() ? nullptr : Random::Game().Pick(free);
}

Ref<InteractableTouchable> RoomManager::SpawnTipForRoom(const Room& room, Money tipPrice, const Ref<Object>& parent) {
    const auto points = room.GetTipSpawnPoints();
    if (_setup.tipPrefabs.empty() || points.empty()) return {};
    const auto point = Random::Game().Pick(points);
    if (!point) return {};

    const auto tip = Random::Game().Pick(_setup.tipPrefabs).Instantiate(point->Position(), NO_ROTATION, parent);
    // The amount is fixed at spawning, so a later change of the room price does not alter this
    // tip.
    tip->OnTouch.Add(tip, [tip, tipPrice](Vec3 position) { CollectTip(*tip, position, tipPrice); });
    tip->SetDeactive(false);
    return tip;
}

}
