/*
 * Turns bodies towards a heading, by a share per frame, at once, or as a coroutine that repeats
 * the step until the body faces its target.
 */
#include "hotel/guests/Turning.h"

#include "platform/core/Time.h"
#include "platform/navigation/NavAgent.h"
#include "platform/scene/Object.h"

namespace Orvanstead::Turning {

namespace {

constexpr float MIN_SQR_SPEED = 0.1F;
constexpr float FACING_TOLERANCE = 1;

}

std::optional<Quat> HeadingOf(const NavAgent& agent) {
    const Vec3 velocity = agent.DesiredVelocity();
    // Compares squares, so the limit is a speed of about 0.32. It also keeps a zero vector from
    // being normalized.
    if (SqrLength(velocity) <= MIN_SQR_SPEED) return std::nullopt;
    return LookRotation(Normalized(velocity));
}

void Step(Object& body, Quat target, float rate) {
    // At rate 5 and a frame of 0.02 s the share is 0.1: 90 degrees left become 81.
    body.SetRotation(Slerp(body.Rotation(), target, rate * Time::Delta()));
}

void Snap(Object& body, Quat target) {
    if (Angle(body.Rotation(), target) > 0) body.SetRotation(target);
}

Routine Face(Ref<Object> body, Quat target, float rate) {
    while (Angle(body->Rotation(), target) > FACING_TOLERANCE) {
        Step(*body, target, rate);
        co_await NextFrame{};
    }
    body->SetRotation(target);
}

}
