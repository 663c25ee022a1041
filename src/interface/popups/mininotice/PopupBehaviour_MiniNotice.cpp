/*
 * Turns the kind of a notice into the banner's one line of text, with a random choice of wording
 * for a room tip.
 */
#include "interface/popups/mininotice/PopupBehaviour_MiniNotice.h"

#include "platform/core/Format.h"
#include "platform/core/Random.h"

namespace Orvanstead {
namespace {

// Each must fit the title, which has room for the 23 characters of "TOILET PAPER RESTOCKED!".
constexpr const char* TIP_TEXTS[] = {"YOU FOUND A TIP!", "TIP DISCOVERED!", "BONUS TIP!"};

}

void PopupBehaviour_MiniNotice::Refresh(EMiniNotice kind, const Boxed& info) {
    const auto show = [this](const std::string& text) { SetText(_setup.TMP_Title, text); };
    // Null when the box holds no `Money`; a money notice then reads "GET $0.00" instead of
    // failing.
    const Money* const amount = std::get_if<Money>(&info);
    switch (kind) {
    case EMiniNotice::LevelUp: return show("LEVEL UP!");
    case EMiniNotice::RoomCleaned: return show("ROOM CLEANED!");
    case EMiniNotice::RoomTip: return show(Random::Decor().Pick(TIP_TEXTS));
    case EMiniNotice::NewDay: return show("NEW DAY, NEW ENERGY!");
    case EMiniNotice::GetMoney: return show(Format("GET ${0:F2}", amount ? *amount : Money()));
    case EMiniNotice::RestroomCellCharged: return show("TOILET PAPER RESTOCKED!");
    case EMiniNotice::VendingMachineCellCharged: return show("DRINKS REFILLED!");
    }
}

}
