/*
 * Mixes two poses field by field in straight lines; yaw is mixed as a plain number, without
 * seeking the shorter way round.
 */
#include "content/animations/Pose.h"

#include <initializer_list>

namespace Orvanstead::Content {

Pose Blend(const Pose& from, const Pose& to, float share) {
    Pose pose;
    // A field missing from both lists would keep its default.
    for (const auto part : {&Pose::shift, &Pose::trunk, &Pose::head, &Pose::leftHand, &Pose::rightHand, &Pose::grip,
                            &Pose::leftFoot, &Pose::rightFoot})
        pose.*part = Lerp(from.*part, to.*part, share);
    for (const auto part : {&Pose::yaw, &Pose::mood, &Pose::eyesShut, &Pose::absorbed})
        pose.*part = Lerp(from.*part, to.*part, share);
    return pose;
}

}
