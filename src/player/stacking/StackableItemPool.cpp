#include "player/stacking/StackableItemPool.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/Json.h"
#include "player/stacking/StackableItemList.h"

namespace Velk::VirtualWorld {
namespace {

constexpr Vec3 OUT_OF_SIGHT{15000, 0, 0};

std::string NameOf(StackableItemType type) {
    switch (type) {
    case StackableItemType::None: return "None";
    case StackableItemType::Stackable_ToiletPaper: return "Stackable_ToiletPaper";
    case StackableItemType::Stackable_Can1: return "Stackable_Can1";
    case StackableItemType::Stackable_Can2: return "Stackable_Can2";
    case StackableItemType::Stackable_Can3: return "Stackable_Can3";
    }
    return std::to_string(static_cast<int>(type));
}

}

void StackableItemPool::Init() {
    if (_instance) return Log::Warning("[StackableItemPool - Init] Already initialized !");
    const Template<StackableItemPool> origin = Templates::Find("Stackable/StackableItemPool");
    _instance = origin.Instantiate(OUT_OF_SIGHT, NO_ROTATION);
    if (!_instance) return Log::Error("[StackableItemPool - Init] StackableItemPool's original prefab is null ! !");
    for (const StackableItemType type : _instance->_setup.defaultList) _instance->GenerateList(type);
}

void StackableItemPool::Release() {
    const Ref<StackableItemPool> pool = std::exchange(_instance, {});
    if (!pool) return;
    for (const auto& [type, list] : std::exchange(pool->_dict, {})) {
        if (list) list->Release();
    }
}

void StackableItemPool::OnDestroy() {
    if (_instance == this) Release();
}

Ref<StackableItemBase> StackableItemPool::Get(StackableItemType type) {
    if (!_instance) Init();
    if (!_instance || !(_instance->_setup.autoGenerate || _instance->_dict.contains(type))) return {};
    const Ref<StackableItemList> list = _instance->GenerateList(type);
    return list ? list->GetItem() : nullptr;
}

Ref<StackableItemBase> StackableItemPool::Get(const Json& node) {
    const int type = node[StackableItemBase::KEY_TYPE].AsInt(-1);
    if (type < 0) return {};
    const Ref<StackableItemBase> item = Get(static_cast<StackableItemType>(type));
    if (item) item->Load(node);
    return item;
}

Ref<StackableItemList> StackableItemPool::GenerateList(StackableItemType type) {
    if (type == StackableItemType::None) {
        Log::Warning(Format("[StackableItemPool - GenerateList] {0} is invalid !", NameOf(type)));
        return {};
    }
    if (const auto known = _dict.find(type); known != _dict.end()) return known->second;

    const Template<StackableItemList> origin = Templates::Find(Format("{0}/{1}", SUB_PATH, NameOf(type)));
    const Ref<StackableItemList> list = origin.Instantiate(GetObject());
    if (!list) {
        Log::Warning(Format("[StackableItemPool - GenerateList] {0}'s original prefab is null !", NameOf(type)));
        return {};
    }
    list->Init();
    return _dict[type] = list;
}

}
