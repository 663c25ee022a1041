#pragma once

#include "services/support/ECustomerServiceMessageType.h"

namespace Quillfern::inline Core::inline Common::inline CS {

class CustomerServiceManager {
public:
    static CustomerServiceManager& Instance();

    /// Opens the mail client on a mail in the player's language, with the device's details below it. While no
    /// support address is configured it opens nothing.
    void SendEmail(ECustomerServiceMessageType type) const;
};

}
