/*
 * Turns each registered cheat into a typed record, files it under a group by id, and rebuilds the
 * panel's list from those ids when a group is shown. The callbacks of check boxes, sliders and
 * most input fields are wrapped so that using them also saves their status through CheatMetaData.
 * The groups are fixed in the constructor. Init has to come before cheats that restore a status,
 * because it replaces the metadata with what the file holds.
 */
#include "cheats/registry/CheatRegistry.h"

#include <algorithm>

#include "cheats/panel/CheatView.h"
#include "foundation/objects/ObjectUtil.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/system/Application.h"

namespace Quillfern {
namespace {

template <class Context>
std::shared_ptr<Context> NewContext(E_CheatType cheatType, const std::string& name, const std::string& description) {
    auto context = std::make_shared<Context>();
    context->CheatType = cheatType;
    context->Name = name;
    context->Description = description;
    return context;
}

/// Calls `cheat`, then saves what it was given as the item's status.
template <class Value>
std::function<void(Value)> Remembering(CheatRegistry& registry, const std::string& groupName, const std::string& name,
                                       const std::function<void(Value)>& cheat) {
    return [&registry, groupName, name, cheat](Value value) {
        if (cheat) cheat(value);
        registry.SaveStatus(groupName, name, ToText(value));
    };
}

}

// "AppInfo" takes index 0 and the given groups follow, so the first enumeration value has tab 1.
// This also means that the list of groups is never empty, on which GetSelectGroupName relies.
CheatRegistry::CheatRegistry(const std::vector<std::string>& groupNames) : _cheatGroups{{APP_INFO_NAME}} {
    for (const std::string& name : groupNames) _cheatGroups.push_back({name});
}

void CheatRegistry::Init() {
    // The flag is set in the same step as it is tested; a second call logs an error and changes
    // nothing.
    if (std::exchange(_isInit, true)) return Log::Error("CheatManager 싱글턴은 이미 Initialize 되었습니다.");
    // Loaded before the view is set up, which needs the saved group index.
    _metaData = CheatMetaData::CreateMetaData();

    Object& root = Object::Create("[CheatManager]");
    root.KeepAcrossLoads();
    _cheatView = ObjectUtil::LoadAndInstantiate<CheatView>(CheatView::TEMPLATE_PATH, root);
    std::vector<std::string> names(_cheatGroups.size());
    std::ranges::transform(_cheatGroups, names.begin(), &GroupItems::name);
    const auto onClickGroupButton = [this](int index) { return OnClickGroupButton(index); };
    if (_cheatView) _cheatView->Init(names, onClickGroupButton, _metaData.LastSelectGroupIndex());

    RegisterLabel_AppInfo("Product Id", "게임 이름입니다.", [] { return std::string(Application::ProductName()); });
    RegisterLabel_AppInfo("BuildVersion", "게임 빌드 버전 정보입니다.",
                          [] { return std::string(Application::Version()); });
}

void CheatRegistry::Show() {
    if (_cheatView) _cheatView->Show();
    // Hide has removed the item views, so they are built again here with the statuses as they
    // stand now.
    ShowGroupCheatItemList(GetSelectGroupName());
}

void CheatRegistry::Hide() {
    if (_cheatView) _cheatView->Hide();
}

int CheatRegistry::OnClickGroupButton(int groupIndex) {
    // The index must be stored first, because GetSelectGroupName reads it back to find the group
    // to show.
    _metaData.SetLastSelectGroupIndex(groupIndex);
    ShowGroupCheatItemList(GetSelectGroupName());
    return groupIndex;
}

std::string CheatRegistry::GetSelectGroupName() const {
    // A saved index may not fit the present groups, so it is clamped: with three groups, -2 gives
    // 0 and 9 gives 2. Negative values are raised to 0 before the cast, which would otherwise turn
    // them into huge ones and select the last group.
    const auto index = static_cast<std::size_t>(std::max(_metaData.LastSelectGroupIndex(), 0));
    return _cheatGroups[std::min(index, _cheatGroups.size() - 1)].name;
}

void CheatRegistry::ShowGroupCheatItemList(const std::string& groupName) {
    const GroupItems* const group = FindGroup(groupName);
    // Without a view or a known group, the list on screen is left as it is.
    if (!_cheatView || !group) return;
    _cheatView->RemoveCheatItemViews();
    for (const int id : group->ids) {
        // `at` throws for an id without an item, so an item must not leave the map while a group
        // still lists its id.
        const CheatItem& item = _cheatItems.at(id);
        const ICheatContext& context = *item.CheatContext();
        _cheatView->CreateCheatItemView(item, GetStatus(groupName, context.Name), context.CheatType);
    }
}

int CheatRegistry::RegisterButton(const Group& group, const std::string& name, const std::string& description,
                                  CheatClick onCheatExecute) {
    const auto context = NewContext<CheatButtonContext>(E_CheatType::Button, name, description);
    context->OnClick = std::move(onCheatExecute);
    return Register(group.name, context);
}

int CheatRegistry::RegisterCheckBox(const Group& group, const std::string& name, const std::string& description,
                                    const CheatToggle& onCheatExecute, bool isFirstCall) {
    const auto context = NewContext<CheatCheckboxContext>(E_CheatType::CheckBox, name, description);
    context->OnToggle = Remembering(*this, group.name, name, onCheatExecute);
    if (isFirstCall) {
        const auto saved = CheatMetaData::ParseBool(GetStatus(group.name, name));
        // Calls the bare callback and not the wrapped OnToggle, since the value has just been read
        // and need not be written again.
        if (saved && onCheatExecute) onCheatExecute(*saved);
    }
    return Register(group.name, context);
}

int CheatRegistry::RegisterInputField(const Group& group, const std::string& name, const std::string& description,
                                      const CheatEntry& onCheatExecute, const CheatText& onChangePlaceholder) {
    const auto context = NewContext<CheatInputFieldContext>(E_CheatType::InputField, name, description);
    // With a placeholder function the callback is stored as given, and may be null; the wrapped
    // one can always be called.
    context->OnClick = onChangePlaceholder ? onCheatExecute : Remembering(*this, group.name, name, onCheatExecute);
    context->OnChangePlaceholder = onChangePlaceholder;
    return Register(group.name, context);
}

int CheatRegistry::RegisterSlider(const Group& group, const std::string& name, const std::string& description,
                                  const CheatValue& onCheatExecute, bool isFirstCall) {
    const auto context = NewContext<CheatSliderContext>(E_CheatType::Slider, name, description);
    context->OnClick = Remembering(*this, group.name, name, onCheatExecute);
    if (isFirstCall) {
        // A status that does not parse as a number, such as that of a slider never used, leaves
        // the cheat uncalled.
        const auto saved = Parse<float>(GetStatus(group.name, name));
        if (saved && onCheatExecute) onCheatExecute(*saved);
    }
    return Register(group.name, context);
}

int CheatRegistry::RegisterLabel(const Group& group, const std::string& name, const std::string& description,
                                 const CheatText& onCheatExecute) {
    const auto context = NewContext<CheatLabelContext>(E_CheatType::Label, name, description);
    // The label always has something to show: a null callback and an empty text both give "None".
    context->OnUpdate = [onCheatExecute] {
        const std::string text = onCheatExecute ? onCheatExecute() : "";
        return text.empty() ? "None" : text;
    };
    return Register(group.name, context);
}

int CheatRegistry::Register(const std::string& groupName, std::shared_ptr<ICheatContext> cheatContext) {
    // Checked before an id is taken, so a refusal uses none up. It also guarantees that FindGroup
    // below does not return null.
    if (!IsValidCheatItem(groupName, cheatContext->Name)) return REFUSED;
    // Ids count up from 1 and are not reused after UnRegister, so an old id cannot come to mean
    // another cheat.
    const int id = _cheatAutoIndex++;
    _cheatItems[id].Init(id, std::move(cheatContext));
    FindGroup(groupName)->ids.push_back(id);
    return id;
}

bool CheatRegistry::IsValidCheatItem(const std::string& groupName, const std::string& cheatName) {
    const GroupItems* const group = FindGroup(groupName);
    if (!group) {
        Log::Error(Format("해당 그룹이 초기화되지 않았습니다.groupType({0})Name({1})", groupName, cheatName));
        return false;
    }
    // Names need to be unique only within a group, because the saved status is keyed by group and
    // name together. The comparison is exact, including case.
    if (std::ranges::any_of(group->ids, [&](int id) { return _cheatItems.at(id).CheatContext()->Name == cheatName; })) {
        Log::Error(Format("해당 그룹에 동일한 이름의 치트가 존재합니다.groupType({0})Name({1})", groupName, cheatName));
        return false;
    }
    return true;
}

void CheatRegistry::UnRegister(int cheatItemId) {
    _cheatItems.erase(cheatItemId);
    // The id leaves the groups as well as the map, or showing its group would fail on the lookup.
    // An unknown id changes nothing.
    for (GroupItems& group : _cheatGroups) std::erase(group.ids, cheatItemId);
}

void CheatRegistry::UnRegisterAll() {
    for (GroupItems& group : _cheatGroups) {
        // Only the id lists are emptied. The check for duplicates reads these lists, so the same
        // names can be registered again afterwards.
        if (group.name != APP_INFO_NAME) group.ids.clear();
    }
}

std::string CheatRegistry::GetStatus(const std::string& groupName, const std::string& cheatName) {
    return _metaData.GetStatus(groupName, cheatName);
}

void CheatRegistry::SaveStatus(const std::string& groupName, const std::string& name, std::string status) {
    _metaData.SetStatus(groupName, name, std::move(status));
}

std::string CheatRegistry::ExecuteCheat(const std::string& status, const std::string& groupName,
                                        const std::string& name,
                                        const std::function<std::string(const std::string&)>& onCheatExecute) {
    // What gets saved is the input and not the result, and only once the callback has returned.
    // The callback must not be empty, as calling an empty std::function throws.
    std::string result = onCheatExecute(status);
    SaveStatus(groupName, name, status);
    return result;
}

std::string CheatRegistry::NameAt(const std::vector<std::string>& names, int index) {
    // With three names, index 1 gives the second name and index 5 gives "5". std::ssize is signed,
    // which keeps the comparison with an int free of conversions.
    return index >= 0 && index < std::ssize(names) ? names[static_cast<std::size_t>(index)] : ToText(index);
}

// The pointer stays valid because groups are added only in the constructor.
CheatRegistry::GroupItems* CheatRegistry::FindGroup(const std::string& groupName) {
    const auto found = std::ranges::find(_cheatGroups, groupName, &GroupItems::name);
    return found == _cheatGroups.end() ? nullptr : &*found;
}

}
