#pragma once

#include "foundation/behaviours/BehaviourBase.h"
#include "hotel/desk/EMoneyType.h"
#include "platform/scene/Template.h"

namespace Orvanstead {

/// A bill or a coin that is laid on the desk as change.
class MoneyObject : public BehaviourBase {
public:
    struct Setup {
        EMoneyType type = EMoneyType::Cent1;
    };

    explicit MoneyObject(Setup setup) : _type(setup.type) {}

    EMoneyType Type() const { return _type; }

private:
    EMoneyType _type;
};

struct MoneyObjectInfo {
    EMoneyType type = EMoneyType::Cent1;
    Template<MoneyObject> moneyObj;
};

}
