#include "player/stacking/StackPlace.h"

#include <algorithm>

#include "foundation/math/VectorExtensions.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/system/Json.h"
#include "player/stacking/StackableItemPool.h"

namespace Velk::VirtualWorld {

void StackPlace::Init() {
    _isValid = true;
    _stackingList.clear();
    _stackingInfos.clear();
    Relay();
    std::erase_if(_places, [this](const Ref<StackPlace>& place) { return !place || place->_setup.col == _setup.col; });
    if (_setup.col) _places.emplace_back(this);
}

void StackPlace::Release() {
    StopAllCoroutines();
    std::erase(_places, this);
    _isValid = false;
    _stackingList.clear();
    _stackingInfos.clear();
    OnChangeStatus.Clear();
}

Ref<StackPlace> StackPlace::Identify(const Ref<Collider>& identifier) {
    for (const Ref<StackPlace>& place : _places) {
        if (identifier && place && place->_setup.col == identifier) return place;
    }
    return {};
}

Ref<Object> StackPlace::NextPoint() {
    if (_setup.points.empty()) return {};
    _targetPointIndex = (_targetPointIndex + 1) % static_cast<int>(_setup.points.size());
    return _setup.points[_targetPointIndex];
}

void StackPlace::Push(const Ref<StackableItemBase>& item, bool immediate) {
    if (!_isValid) return;
    if (!item) return Log::Warning("[StackPlace - Push] Item is null !");
    const Ref<Object> point = NextPoint();
    if (!point) return Log::Warning("[StackPlace - Push] " + GetObject().Name() + "'s Points is invalid !");

    item->ChangedOwner();
    item->GetObject().SetParent(point);
    const bool fits = std::ssize(_stackingList) < _setup.maximumCountByPoint * std::ssize(_setup.points);
    const bool counts = fits || _setup.useOverStacking;
    const Vec3 target = UP * _nextStackedHeightList[_targetPointIndex];
    if (fits) {
        _stackingList.push_back(item);
        _nextStackedHeightList[_targetPointIndex] += item->StackIntervalHeight();
    }
    if (counts) {
        StackingInfo& info = _stackingInfos[item->ItemType()];
        info = {item->ItemType(), info.TotalStackingCount + 1, info.OverStackingCount + (fits ? 0 : 1)};
    }

    if (immediate) {
        Land(*item, target, fits);
    } else {
        StartCoroutine(Fly(item, target, fits));
    }
    if (counts) OnChangeStatus();
}

void StackPlace::ImmediatePush(StackableItemType type, int count) {
    for (int i = 0; _isValid && i < count; ++i) {
        if (const auto item = StackableItemPool::Get(type)) Push(item, true);
    }
}

Routine StackPlace::Fly(Ref<StackableItemBase> item, Vec3 target, bool fits) {
    const int ownerGen = item->OwnerGen();
    const Vec3 start = item->GetObject().LocalPosition();
    const Quat startRotation = item->GetObject().Rotation();
    const Vec3 startScale = item->GetObject().LocalScale();
    const Vec3 apex =
        Flattened(start + target) / 2.0F + UP * (std::max(start.y, target.y) + _setup.stackBezierHeightOffset);

    for (float elapsed = 0; elapsed < _setup.stackTimeLength;) {
        co_await NextFrame{};
        if (!item || item->OwnerGen() != ownerGen) co_return;
        elapsed += Time::Delta();
        const float progress = _setup.stackCurve(elapsed / _setup.stackTimeLength);
        Object& object = item->GetObject();
        object.SetLocalPosition(VectorExtensions::CalcBezier(start, apex, target, progress));
        object.SetRotation(Lerp(startRotation, GetObject().Rotation(), progress));
        object.SetLocalScale(Lerp(startScale, Vec3(1), progress));
    }
    Land(*item, target, fits);
}

void StackPlace::Land(StackableItemBase& item, Vec3 target, bool fits) const {
    if (!fits) return item.Return();
    item.GetObject().SetLocalPosition(target);
    item.GetObject().SetRotation(GetObject().Rotation());
    item.GetObject().SetLocalScale(Vec3(1));
}

Ref<StackableItemBase> StackPlace::Pop() {
    if (_stackingList.empty()) return {};
    if (const auto top = _stackingList.back()) return PopAbout(top->ItemType());
    Log::Warning("[StackPlace - Pop] Item is null !");
    _stackingList.pop_back();
    return {};
}

Ref<StackableItemBase> StackPlace::PopAbout(StackableItemType type) {
    if (_stackingList.empty() || GetStackingCountAbout(type) <= 0) return {};
    StackingInfo& info = _stackingInfos[type];
    if (info.OverStackingCount > 0) return PopOverStacked(info);

    --info.TotalStackingCount;
    const Items taken = TakeFromTop(type, 1, "[StackPlace - PopAbout] StackingList[{0}] is null !");
    if (taken.empty()) return {};
    OnChangeStatus();
    return taken.front();
}

Ref<StackableItemBase> StackPlace::PopOverStacked(StackingInfo& info) {
    const Ref<StackableItemBase> fresh = StackableItemPool::Get(info.ItemType);
    if (!fresh) return {};
    --info.TotalStackingCount;
    --info.OverStackingCount;
    if (const auto top = _stackingList.back()) {
        fresh->GetObject().SetPosition(top->GetObject().Position());
        fresh->GetObject().SetRotation(top->GetObject().Rotation());
        fresh->GetObject().SetLocalScale(top->GetObject().LocalScale());
    }
    OnChangeStatus();
    return fresh;
}

StackPlace::PopAllInfo_AboutItemType StackPlace::PopAllAbout(StackableItemType type) {
    const int count = GetStackingCountAbout(type);
    if (_stackingList.empty() || count <= 0) return {};
    _stackingInfos.erase(type);
    Items taken = TakeFromTop(type, _stackingList.size(), "[StackPlace - PopAllAbout] StackingList[{0}] is null !");
    OnChangeStatus();
    return {type, std::move(taken), count};
}

StackPlace::PopAllInfo StackPlace::PopAll() {
    PopAllInfo all;
    for (const auto& [type, info] : std::exchange(_stackingInfos, {})) {
        if (info.TotalStackingCount > 0) all.StackingCountInfos.push_back({type, info.TotalStackingCount});
    }
    if (all.StackingCountInfos.empty()) return all;
    all.StackingList = std::exchange(_stackingList, {});
    Relay();
    OnChangeStatus();
    return all;
}

StackPlace::Items StackPlace::TakeFromTop(StackableItemType type, std::size_t limit, const char* missingEntryWarning) {
    Items taken;
    std::size_t firstMoved = _stackingList.size();
    for (int i = static_cast<int>(_stackingList.size()) - 1; i >= 0 && taken.size() < limit; --i) {
        const Ref<StackableItemBase> item = _stackingList[i];
        if (!item) Log::Warning(Format(missingEntryWarning, i));
        if (!item || item->ItemType() != type) continue;
        taken.push_back(item);
        _stackingList.erase(_stackingList.begin() + i);
        firstMoved = static_cast<std::size_t>(i);
    }
    Relay(firstMoved);
    return taken;
}

void StackPlace::Relay(std::size_t firstMoved) {
    _nextStackedHeightList.assign(_setup.points.size(), 0);
    _targetPointIndex = -1;
    for (std::size_t i = 0; i < _stackingList.size(); ++i) {
        const Ref<StackableItemBase> item = _stackingList[i];
        const Ref<Object> point = item ? NextPoint() : nullptr;
        if (!point) continue;
        const Vec3 target = UP * _nextStackedHeightList[_targetPointIndex];
        _nextStackedHeightList[_targetPointIndex] += item->StackIntervalHeight();
        if (i < firstMoved) continue;

        // Ends a flight that is still heading for the item's old place.
        item->ChangedOwner();
        item->GetObject().SetParent(point);
        Land(*item, target, true);
    }
}

int StackPlace::GetStackingCountAbout(StackableItemType type) const {
    const auto found = _stackingInfos.find(type);
    return found == _stackingInfos.end() ? 0 : found->second.TotalStackingCount;
}

int StackPlace::GetStackingCountAbout(const std::vector<StackableItemType>& types) const {
    int count = 0;
    for (const StackableItemType type : types) count += GetStackingCountAbout(type);
    return count;
}

void StackPlace::CopyStackingTypesTo(std::vector<StackableItemType>* list) const {
    if (!list) return Log::Warning("[StackPlace - CopyStackingTypesTo] list is null !");
    list->clear();
    for (const Ref<StackableItemBase>& item : _stackingList) {
        if (item) list->push_back(item->ItemType());
    }
}

Json StackPlace::Save() const {
    Json items = Json::Array();
    for (const Ref<StackableItemBase>& item : _stackingList) {
        if (item) items.Push(item->Save());
    }
    return items;
}

void StackPlace::Load(const Json& node) {
    if (!_isValid) return;
    for (const Json& element : node.Items()) Push(StackableItemPool::Get(element), true);
}

}
