#include "services/reporter/BuildMarker.h"

#include <algorithm>

#include "foundation/Namespaces.h"
#include "foundation/settings/Endpoints.h"
#include "platform/core/Format.h"
#include "platform/system/Application.h"
#include "platform/system/Device.h"
#include "platform/system/http/Http.h"

namespace Quillfern::inline Core::BuildMarker {
namespace {

std::string AsKey(std::string_view text) {
    std::string key(text);
    std::replace(key.begin(), key.end(), '.', '_');
    return key;
}

}

void Send(const std::string& folder) {
    const std::string database = Endpoints::Load().database;
    if (database.empty()) return;

    const char* platform = Device::Current().platform == RuntimePlatform::Android ? "aos" : "ios";
    const std::string url = Format("{0}/{1}{2}/{3}/{4}.json", database, folder, AsKey(Application::Identifier()),
                                   platform, AsKey(Application::Version()));
    Http::Send({.method = HttpRequest::Method::Put, .url = url, .body = "1"});
}

}
