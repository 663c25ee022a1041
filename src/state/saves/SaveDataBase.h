#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "foundation/Namespaces.h"
#include "platform/core/Event.h"
#include "platform/core/RoutineHandle.h"
#include "state/saves/SaveFile.h"

namespace Orvanstead {

class SaveOwner;

/// A record with a file of its own. A change only reserves a save, so that all of a frame's changes share one write.
/// A reserved save is also written at a pause and at the quit, and one that fails stays reserved.
///
/// Make it with `std::make_shared`: a reservation keeps the record alive.
class SaveDataBase : public Tracked, public std::enable_shared_from_this<SaveDataBase> {
public:
    /// The frames for which the watch routine outlasts its last task.
    static constexpr int CHECK_RESERVATION_LIFE_CYCLE = 10;
    static constexpr int LOOSY_SAVE_WATTING_FRAME_COUNT = 600;
    static constexpr double RETRY_SECONDS = 1;

    explicit SaveDataBase(std::string_view fileName) : _fileName(fileName), _file(fileName) {}

    std::string_view FileName() const { return _fileName; }
    /// Fills an empty object.
    virtual void OnSave(SaveNode& node) const = 0;
    /// Null for a new game.
    virtual void OnLoad(const SaveNode* node) = 0;

    /// At least one frame ahead; an earlier reservation stands. `onSave` runs after the next write that succeeds.
    void ReserveSave(int waitingFrameCount, const Action<>& onSave = {});
    void ReserveLoosySave(const Action<>& onSave = {}) { ReserveSave(LOOSY_SAVE_WATTING_FRAME_COUNT, onSave); }
    void ReserveLoad(const Action<>& onLoad = {});

    /// A record that has never been loaded does not write.
    void Save();
    void Load();

private:
    void CheckReservation();
    Routine Co_CheckReservation(std::shared_ptr<SaveDataBase> keepAlive);
    void SaveIfReserved();

    static inline Ref<SaveOwner> _owner;

    std::string _fileName;
    SaveFile _file;
    bool _isLoaded = false;
    RoutineHandle _co;
    std::int64_t _finishCheckFrame = 0;
    std::optional<std::int64_t> _nextSaveFrame;
    std::optional<std::int64_t> _nextLoadFrame;
    /// In unscaled time.
    double _retryTime = 0;
    Event<> _onSave;
    Event<> _onLoad;
};

}
