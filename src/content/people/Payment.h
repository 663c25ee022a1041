#pragma once

namespace Orvanstead {
class GuestHoldable;
}

namespace Orvanstead::Content {

class Figure;

/// The card and the cash that the figure holds out over the desk.
GuestHoldable& AddMeansOfPayment(Figure& figure);

}
