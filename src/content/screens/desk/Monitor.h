#pragma once

namespace Orvanstead::Content {

struct SceneParts;

/// What the desk monitor shows. The front desk must have been built.
void BuildMonitor(SceneParts& parts);

}
