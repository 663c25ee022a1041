#pragma once

#include "platform/system/http/HttpBackend.h"

namespace Platform {

/// The real network: HTTP and HTTPS only, certificates verified, no redirects followed.
class CurlBackend final : public HttpBackend {
public:
    HttpResponse Perform(const HttpRequest& request, const std::atomic<bool>& cancelled) override;
};

}
