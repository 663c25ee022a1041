/*
 * Puts together a support mail from the message texts and the device's details, and opens it as a
 * `mailto:` link. The manager keeps no state of its own, and the title and body arrive with their
 * placeholders already filled.
 */
#include "services/support/CustomerServiceManager.h"

#include "foundation/Namespaces.h"
#include "foundation/settings/Endpoints.h"
#include "platform/system/Application.h"
#include "platform/system/Device.h"
#include "platform/system/Encoding.h"
#include "platform/system/UrlOpener.h"
#include "services/support/CustomerServiceMessageDB.h"

namespace Quillfern::inline Core::inline Common::inline CS {

CustomerServiceManager& CustomerServiceManager::Instance() {
    static CustomerServiceManager instance;
    return instance;
}

void CustomerServiceManager::SendEmail(ECustomerServiceMessageType type) const {
    const std::string address = Endpoints::Load().supportAddress;
    if (address.empty()) return;

    // Four line breaks and a rule of 38 signs. A refund mail has it twice: body, rule, receipt
    // guide, rule, details. On a platform without a guide the two rules simply follow one another.
    const std::string separator = "\n\n\n\n" + std::string(38, '=');
    std::string body = CustomerServiceMessageDB::GetBody(type);
    if (type == ECustomerServiceMessageType::Refund) {
        body += separator + "\n" + CustomerServiceMessageDB::GetReceiptCheckGuide();
    }
    body += separator;
    body.append("\nDevice OS : ").append(ToString(Device::Current().platform));
    body.append("\nDevice Model : ").append(Device::Current().model);
    body.append("\nApp Version : ").append(Application::Version());
    body.append("\nGame Name : ").append(Application::ProductName());

    const std::string subject = CustomerServiceMessageDB::GetTitle(type);
    // Subject and body are escaped because a raw `&` or line break in them would cut the link's
    // fields short. The address goes in as configured.
    UrlOpener::Open("mailto:" + address + "?subject=" + Encoding::EscapeUrl(subject) +
                    "&body=" + Encoding::EscapeUrl(body));
}

}
