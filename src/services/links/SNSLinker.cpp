#include "services/links/SNSLinker.h"

#include "foundation/Namespaces.h"
#include "foundation/settings/Endpoints.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/UrlOpener.h"

namespace Quillfern::inline Core::SNSLinker {
namespace {

struct Page {
    std::string network;
    std::string url;
};

Page PageOf(ESNSType type) {
    const Endpoints endpoints = Endpoints::Load();
    switch (type) {
    case ESNSType::Instagram: return {"Instagram", endpoints.instagram};
    case ESNSType::Youtube: return {"Youtube", endpoints.youtube};
    case ESNSType::TikTok: return {"TikTok", endpoints.tikTok};
    }
    return {ToText(static_cast<int>(type)), ""};
}

}

bool TryOpenSNS(ESNSType type) {
    const Page page = PageOf(type);
    if (!page.url.empty()) return UrlOpener::Open(page.url);
    Log::Warning(Format("[Quillfern.SNSLinker.TryOpenSNS] Not found {0} url.", page.network));
    return false;
}

}
