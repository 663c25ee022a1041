/*
 * Writes three can counts to a save node and reads them back under the same keys. A key missing
 * from the node loads as 0, while a null node leaves the counts as they are.
 */
#include "state/saves/SaveData_StorageItem.h"

namespace Orvanstead {
namespace {

constexpr std::string_view KEY_CAN1_CNT = "can1_cnt";
constexpr std::string_view KEY_CAN2_CNT = "can2_cnt";
constexpr std::string_view KEY_CAN3_CNT = "can3_cnt";

}

void SaveData_StorageItem::OnSave(SaveNode& node) const {
    node.Add(KEY_CAN1_CNT, Can1Cnt);
    node.Add(KEY_CAN2_CNT, Can2Cnt);
    node.Add(KEY_CAN3_CNT, Can3Cnt);
}

void SaveData_StorageItem::OnLoad(const SaveNode* node) {
    if (!node) return;
    Can1Cnt = node->Get(KEY_CAN1_CNT, 0);
    Can2Cnt = node->Get(KEY_CAN2_CNT, 0);
    Can3Cnt = node->Get(KEY_CAN3_CNT, 0);
}

void SaveData_StorageItem::OnUpdateData() const {
    SaveNode table;
    OnSave(table);
}

}
