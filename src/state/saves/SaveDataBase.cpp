/*
 * Turns requests to save or load a record into one write or read on a later frame. A request sets
 * a due frame and sees to it that a coroutine is running on the shared owner object; the coroutine
 * compares the due frames with the current one and calls Save or Load.
 */
#include "state/saves/SaveDataBase.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/system/TypeName.h"
#include "state/saves/SaveDataManager.h"
#include "state/saves/SaveOwner.h"

namespace Orvanstead {

void SaveDataBase::ReserveSave(int waitingFrameCount, const Action<>& onSave) {
    if (onSave) _onSave.Add(onSave);
    const std::int64_t now = Time::FrameCount();
    const std::int64_t due = now + std::max(1, waitingFrameCount);
    const bool isStillAhead = _nextSaveFrame && (*_nextSaveFrame >= now || _file.HasLastWriteFailed());
    // With a save due at frame 700, a call at frame 100 for 1 frame moves it to 101, and a second
    // call in that frame for 600 leaves it there.
    _nextSaveFrame = isStillAhead ? std::min(*_nextSaveFrame, due) : due;
    CheckReservation();
}

void SaveDataBase::ReserveLoad(const Action<>& onLoad) {
    if (onLoad) _onLoad.Add(onLoad);
    if (_nextLoadFrame != Time::FrameCount()) _nextLoadFrame = Time::FrameCount() + 1;
    CheckReservation();
}

void SaveDataBase::Save() {
    // A record not yet loaded may still hold its initial values, which would overwrite the file.
    if (!_isLoaded || SaveDataManager::IsDoNotSave()) return;
    SaveNode root;
    OnSave(root);
    if (!_file.Write(root)) {
        _retryTime = Time::Unscaled() + RETRY_SECONDS;
        return ReserveSave(1);
    }
    // Cleared before the callbacks run, so that a save reserved by one of them stands.
    _nextSaveFrame.reset();
    _retryTime = 0;
    // A callback that fails must not end the watch routine.
    Log::Guard([this] { _onSave.RaiseOnce(); });
}

void SaveDataBase::Load() {
    const std::optional<SaveNode> root = _file.Read();
    OnLoad(root ? &*root : nullptr);
    _nextLoadFrame.reset();
    _isLoaded = true;
    Log::Guard([this] { _onLoad.RaiseOnce(); });
}

void SaveDataBase::CheckReservation() {
    Log::Warning("[FileSaveUtil] CheckReservation " + _fileName);
    if (!_owner) {
        Object& host = Object::Create("SaveOwner_" + TypeName::Short(typeid(*this)));
        host.KeepAcrossLoads();
        _owner = host.Add<SaveOwner>();
    }
    _finishCheckFrame = std::max(Time::FrameCount(), _nextSaveFrame.value_or(0)) + CHECK_RESERVATION_LIFE_CYCLE;
    if (_co) return;

    // Removed first, so that a record whose routine starts again is not called twice.
    _owner->OnLastChance.RemoveAll(this);
    _owner->OnLastChance.Add(this, &SaveDataBase::SaveIfReserved);
    _co = _owner->StartCoroutine(Co_CheckReservation(shared_from_this()));
}

Routine SaveDataBase::Co_CheckReservation([[maybe_unused]] std::shared_ptr<SaveDataBase> keepAlive) {
    while (Time::FrameCount() < _finishCheckFrame || (_nextSaveFrame && _file.HasLastWriteFailed())) {
        co_await NextFrame{};
        const std::int64_t now = Time::FrameCount();
        // A save due in the same frame goes before the load, which then reads what was just
        // written.
        if (_nextSaveFrame && now >= *_nextSaveFrame && Time::Unscaled() >= _retryTime) Save();
        if (_nextLoadFrame && now >= *_nextLoadFrame) Load();
    }
}

void SaveDataBase::SaveIfReserved() {
    if (_nextSaveFrame) Save();
}

}
