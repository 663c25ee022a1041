#pragma once

namespace Orvanstead::Content {

/// Registers the two popups that announce something and hide themselves.
void RegisterNotices();

}
