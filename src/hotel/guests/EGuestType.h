/*
 * Lists the kinds of guest and sorts them with two tests that name their kinds one by one, so a
 * new kind counts as neither male nor baby until it is added there.
 */
#pragma once

namespace Orvanstead {

enum class EGuestType {
    W_Ponytail,
    M_Normal,
    W_Blonde,
    M_BackCarrier,
    M_HispanicCarrier,
    W_BlondeCarrier,
    W_BlackBag,
    Vorhelm,
    W_Baby,
    M_Baby,
    W_MiddleAged,
};

constexpr bool IsMaleType(EGuestType type) {
    using enum EGuestType;
    return type == M_Normal || type == M_BackCarrier || type == M_HispanicCarrier || type == Vorhelm || type == M_Baby;
}

constexpr bool IsBabyType(EGuestType type) { return type == EGuestType::W_Baby || type == EGuestType::M_Baby; }

}
