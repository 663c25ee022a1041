/*
 * Tells the two support mails apart; `Refund` adds a receipt guide.
 */
#pragma once

namespace Quillfern::inline Core::inline Common::inline CS {

enum class ECustomerServiceMessageType { General, Refund };

}
