#pragma once

#include <map>
#include <vector>

#include "platform/animation/Curve.h"
#include "platform/core/Event.h"
#include "player/stacking/StackableItemBase.h"

namespace Platform {
class Collider;
}

namespace Velk::VirtualWorld {

/// Piles items on its points in turn, and counts them by kind. It does nothing before `Init` and after `Release`.
class StackPlace : public BehaviourBase {
public:
    using Items = std::vector<Ref<StackableItemBase>>;

    struct Setup {
        int maximumCountByPoint = 50;
        /// Whether what does not fit is still counted, and handed out again from the pool.
        bool useOverStacking = false;
        /// By which `Identify` finds the place.
        Ref<Collider> col = {};
        std::vector<Ref<Object>> points = {};
        /// How far a flight rises above the higher of its ends.
        float stackBezierHeightOffset = 5;
        float stackTimeLength = 0.25F;
        Curve stackCurve = {};
    };

    struct StackingInfo {
        StackableItemType ItemType = StackableItemType::None;
        int TotalStackingCount = 0;
        int OverStackingCount = 0;
    };

    /// The counts of these two include the items that did not fit, which are not in the lists.
    struct PopAllInfo_AboutItemType {
        StackableItemType ItemType = StackableItemType::None;
        Items StackingList = {};
        int TotalStackingCount = 0;
    };

    struct PopAllInfo {
        struct StackingCountInfo {
            StackableItemType ItemType = StackableItemType::None;
            int TotalStackingCount = 0;
        };

        Items StackingList;
        std::vector<StackingCountInfo> StackingCountInfos;
    };

    explicit StackPlace(Setup setup) : _setup(std::move(setup)) {}

    virtual void Init();
    virtual void Release();
    bool IsValid() const { return _isValid; }
    static Ref<StackPlace> Identify(const Ref<Collider>& identifier);

    /// Unless `immediate`, the item flies to its place. One that does not fit goes back to its pool.
    void Push(const Ref<StackableItemBase>& item, bool immediate);
    void ImmediatePush(StackableItemType type, int count);
    Ref<StackableItemBase> Pop();
    Ref<StackableItemBase> PopAbout(StackableItemType type);
    PopAllInfo_AboutItemType PopAllAbout(StackableItemType type);
    PopAllInfo PopAll();

    int GetStackingCountAbout(StackableItemType type) const;
    int GetStackingCountAbout(const std::vector<StackableItemType>& types) const;
    /// Oldest first.
    void CopyStackingTypesTo(std::vector<StackableItemType>* list) const;

    virtual Json Save() const;
    virtual void Load(const Json& node);

    /// Raised after every change of the contents.
    Event<> OnChangeStatus;

private:
    Ref<Object> NextPoint();
    Routine Fly(Ref<StackableItemBase> item, Vec3 target, bool fits);
    void Land(StackableItemBase& item, Vec3 target, bool fits) const;
    Ref<StackableItemBase> PopOverStacked(StackingInfo& info);
    Items TakeFromTop(StackableItemType type, std::size_t limit, const char* missingEntryWarning);
    /// Works the heights out afresh, and puts the items from that index on in their places.
    void Relay(std::size_t firstMoved = 0);

    static inline std::vector<Ref<StackPlace>> _places;

    Setup _setup;
    /// Oldest first.
    Items _stackingList;
    /// Above each point.
    std::vector<float> _nextStackedHeightList;
    std::map<StackableItemType, StackingInfo> _stackingInfos;
    /// The point that took the latest item.
    int _targetPointIndex = -1;
    bool _isValid = false;
};

}
