/*
 * Pairs a value with a flag that a differing `SetValue` raises and `Confirm` lowers.
 */
#pragma once

#include "foundation/Namespaces.h"
#include "platform/core/Format.h"

namespace Quillfern::inline Util {

/// A value that knows whether it has changed since it was last confirmed.
template <class T>
class BufferedValue {
public:
    BufferedValue() = default;
    // A value given at the start counts as a change; the default one does not.
    explicit BufferedValue(T value) : _value(std::move(value)), _isChanged(true) {}

    bool IsChanged() const { return _isChanged; }
    const T& Value() const { return _value; }

    void SetValue(T value) {
        // Compares with the current value, not the confirmed one: going from 1 to 2 and back
        // leaves the flag raised.
        if (_value == value) return;
        _value = std::move(value);
        _isChanged = true;
    }

    const T& Confirm() {
        _isChanged = false;
        return _value;
    }

    std::string ToString() const { return Format("{0}, {1}", _value, _isChanged); }

private:
    T _value{};
    bool _isChanged = false;
};

}
