#pragma once

// Each layer speaks the names of those below it without a prefix.

namespace Platform {}

namespace Quillfern {
using namespace Platform;
}

namespace Velk::VirtualWorld {
using namespace Quillfern;
}

namespace Orvanstead {
using namespace Velk::VirtualWorld;
}
