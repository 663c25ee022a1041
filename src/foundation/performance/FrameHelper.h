#pragma once

#include <limits>

#include "foundation/Namespaces.h"
#include "platform/core/Event.h"

namespace Quillfern::inline Util {

/// The frame-rate meter, which keeps the overlay line "FPS" up to date.
class FrameHelper {
public:
    using OnChangeFrameAction = Event<float>;

    /// Starts the meter for the rest of the process. A second call changes the averaging, which then starts afresh.
    static void Init(bool useAvg, int avgCount);
    /// Forgets the lowest and the highest rate.
    static void Clear();

    /// Listeners get the new average whenever it has moved by 1 or more.
    static void AddOnChangeFrameListener(const Action<float>& listener);
    static void RemoveOnChangeFrameListener(const Action<float>& listener);
    static void RemoveallOnChangeFrameListeners();

    static inline bool Visible = true;
    static inline float FPS = 0;
    static inline float MinFPS = std::numeric_limits<float>::max();
    static inline float MaxFPS = 0;
    static inline float AvgFPS = 0;
    /// The average last announced.
    static inline float OldAvgFPS = 0;
    /// True once as many frames have been measured as the average spans.
    static inline bool ValidAvgFPS = false;

private:
    class Comp;
};

}
