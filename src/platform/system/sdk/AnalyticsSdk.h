/*
 * Defines how the game configures and starts an analytics service.
 */
#pragma once

namespace Platform {

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;

    virtual void UseApplicationBuildNumber() = 0;
    virtual void Initialize() = 0;
};

}
