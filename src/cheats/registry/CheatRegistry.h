#pragma once

#include <map>

#include "cheats/registry/CheatItem.h"
#include "cheats/registry/CheatMetaData.h"
#include "platform/core/Ref.h"

namespace Quillfern {

class CheatView;

/// Keeps cheats in named groups and drives the panel that lists them: the body of every `CheatManager`.
class CheatRegistry {
public:
    static constexpr const char* APP_INFO_NAME = "AppInfo";
    static constexpr int REFUSED = -1;

    /// A group's name, given as a text or as a value of an enumeration that has a `GroupNames` function.
    struct Group {
        Group(std::string groupName) : name(std::move(groupName)) {}
        Group(const char* groupName) : name(groupName) {}
        template <class Enum>
            requires std::is_enum_v<Enum>
        Group(Enum groupType) : name(NameAt(GroupNames(groupType), static_cast<int>(groupType))) {}

        std::string name;
    };

    CheatRegistry(const CheatRegistry&) = delete;
    CheatRegistry& operator=(const CheatRegistry&) = delete;

    void Init();
    void Show();
    void Hide();
    int OnClickGroupButton(int groupIndex);
    std::string GetSelectGroupName() const;
    void ShowGroupCheatItemList(const std::string& groupName);

    // Each gives the new item's id, or `REFUSED`. With `isFirstCall`, a saved status is applied at once.
    int RegisterButton(const Group& group, const std::string& name, const std::string& description,
                       CheatClick onCheatExecute);
    int RegisterCheckBox(const Group& group, const std::string& name, const std::string& description,
                         const CheatToggle& onCheatExecute, bool isFirstCall = false);
    /// The entry is remembered only when there is no `onChangePlaceholder`.
    int RegisterInputField(const Group& group, const std::string& name, const std::string& description,
                           const CheatEntry& onCheatExecute, const CheatText& onChangePlaceholder = {});
    int RegisterSlider(const Group& group, const std::string& name, const std::string& description,
                       const CheatValue& onCheatExecute, bool isFirstCall = false);
    int RegisterLabel(const Group& group, const std::string& name, const std::string& description,
                      const CheatText& onCheatExecute);

    int RegisterButton_AppInfo(const auto&... rest) { return RegisterButton(APP_INFO_NAME, rest...); }
    int RegisterCheckBox_AppInfo(const auto&... rest) { return RegisterCheckBox(APP_INFO_NAME, rest...); }
    int RegisterInputField_AppInfo(const auto&... rest) { return RegisterInputField(APP_INFO_NAME, rest...); }
    int RegisterSlider_AppInfo(const auto&... rest) { return RegisterSlider(APP_INFO_NAME, rest...); }
    int RegisterLabel_AppInfo(const auto&... rest) { return RegisterLabel(APP_INFO_NAME, rest...); }

    int Register(const std::string& groupName, std::shared_ptr<ICheatContext> cheatContext);
    bool IsValidCheatItem(const std::string& groupName, const std::string& cheatName);
    void UnRegister(int cheatItemId);
    /// Empties every group but "AppInfo".
    void UnRegisterAll();

    std::string GetStatus(const std::string& groupName, const std::string& cheatName);
    void SaveStatus(const std::string& groupName, const std::string& name, std::string status);
    std::string ExecuteCheat(const std::string& status, const std::string& groupName, const std::string& name,
                             const std::function<std::string(const std::string&)>& onCheatExecute);

protected:
    /// The groups that follow "AppInfo".
    explicit CheatRegistry(const std::vector<std::string>& groupNames);
    ~CheatRegistry() = default;

private:
    struct GroupItems {
        std::string name;
        std::vector<int> ids;
    };

    /// A value without a name reads as its number.
    static std::string NameAt(const std::vector<std::string>& names, int index);
    GroupItems* FindGroup(const std::string& groupName);

    CheatMetaData _metaData;
    Ref<CheatView> _cheatView;
    std::map<int, CheatItem> _cheatItems;
    std::vector<GroupItems> _cheatGroups;
    int _cheatAutoIndex = 1;
    bool _isInit = false;
};

}
