/*
 * Draws random members of an enumeration by rejection: it picks from the whole list, and picks
 * again while the result is one to be ignored. The other two functions call the list version with
 * one ignored value or with none.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/system/TypeName.h"
#include "state/EnumUtil.h"

/// Random values of an enumeration that lists its `ALL_VALUES`. Where none is found: an error, and 0.
namespace Quillfern::inline Util::EnumUtil {

template <class T>
T GetRandomValueWithIgnoreValues(const std::vector<T>& ignoreValues) {
    constexpr int MAX_DRAWS = 20;
    const std::vector<T> values = Orvanstead::EnumUtil::GetValues<T>();
    // The bound ends the loop when the ignored values cover the whole enumeration. An empty list
    // skips it altogether.
    for (int draw = 0; draw < MAX_DRAWS && !values.empty(); ++draw) {
        const T value = Random::Game().Pick(values);
        if (std::find(ignoreValues.begin(), ignoreValues.end(), value) == ignoreValues.end()) return value;
    }
    Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: " + TypeName::Short(typeid(T)));
    return T();
}

template <class T>
T GetRandomValueWithIgnoreValue(T ignoreValue) {
    return GetRandomValueWithIgnoreValues<T>({ignoreValue});
}

template <class T>
T GetRandomValue() {
    return GetRandomValueWithIgnoreValues<T>({});
}

}
