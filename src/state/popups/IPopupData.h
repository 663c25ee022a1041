#pragma once

namespace Orvanstead {

/// What callers fill in before they show a popup. It keeps its contents from one showing to the next.
struct IPopupData {
    virtual ~IPopupData() = default;
    virtual void Clear() = 0;
};

/// The record of a popup whose `Clear` brings back the default of every field.
template <class Record>
struct PopupData : IPopupData {
    void Clear() override { static_cast<Record&>(*this) = Record(); }
};

}
