/*
 * Turns overlaps between followed colliders and triggers into enter and exit reports. Step looks
 * again at a visitor only if its placement or the world's trigger version has changed. Exits go
 * straight to the undelivered list, enters are appended once all visitors are done, and only then
 * do listeners run. Reports for a switched-off trigger stay listed for later steps.
 */
#include "platform/physics/TriggerWatch.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Object.h"

namespace Platform::TriggerWatch {
namespace {

struct Visit {
    Ref<Collider> trigger;
    TriggerContact contact;
};

struct Visitor {
    Ref<Collider> collider;
    /// Where it was at the last look; nothing while it is not live.
    std::optional<Mat4> placement = {};
    std::vector<Visit> visits = {};
};

struct Report {
    Visit visit;
    bool isEnter;
};

std::vector<Visitor> visitors;
/// Between steps, those for triggers whose objects are switched off.
std::vector<Report> undelivered;
int triggerVersion = 0;

std::optional<Mat4> PlacementOf(const Ref<Collider>& collider) {
    if (!collider || !collider->IsLive()) return std::nullopt;
    return collider->GetObject().LocalToWorld();
}

std::vector<Collider*> TriggersTouching(const Collider& collider) {
    std::vector<Collider*> triggers;
    const PlacedShape shape = collider.Placed();
    for (const auto& found : PhysicsWorld::Instance().Overlapping(shape.Extent(), PhysicsWorld::TRIGGER)) {
        // The search compares only boxes, so the shapes decide. Spheres of radius 0.5 with centres
        // 0.9 apart have a gap of -0.1 and count; at 1.0 the gap is 0 and they do not.
        if (Separate(shape, *found.shape).gap < 0) triggers.push_back(found.collider);
    }
    return triggers;
}

void LookAt(Visitor& visitor, std::vector<Report>& enters) {
    auto touched = visitor.placement ? TriggersTouching(*visitor.collider) : std::vector<Collider*>();
    std::erase_if(visitor.visits, [&](const Visit& visit) {
        // Erasing doubles as the test and leaves only new triggers in `touched`. If A and B were
        // visited and B and C are touched, A has left, B stays and C is entered.
        const bool hasLeft = std::erase(touched, visit.trigger.Get()) == 0;
        if (hasLeft) undelivered.push_back({visit, false});
        return hasLeft;
    });
    for (Collider* const trigger : touched) {
        visitor.visits.push_back({trigger, {visitor.collider, visitor.collider->GetObject().Tag()}});
        enters.push_back({visitor.visits.back(), true});
    }
}

/// False when the report has to wait.
bool Deliver(const Report& report) {
    // A destroyed trigger has no listeners left, so its report counts as delivered and is dropped.
    if (!report.visit.trigger) return true;
    const Object& object = report.visit.trigger->GetObject();
    if (!object.IsActiveInHierarchy()) return false;

    const auto hook = report.isEnter ? &ITriggerListener::OnTriggerEnter : &ITriggerListener::OnTriggerExit;
    // By index: a listener may add components.
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        if (auto* const listener = dynamic_cast<ITriggerListener*>(object.Components()[i].get())) {
            Log::Guard([&] { (listener->*hook)(report.visit.contact); });
        }
    }
    return true;
}

void DeliverInOrder() {
    std::vector<Report> waiting;
    for (Report& report : undelivered) {
        const auto isEarlier = [&](const Report& other) { return other.visit.trigger == report.visit.trigger; };
        // A waiting report holds back later ones for its trigger, even if a listener has just
        // switched that on, so that no enter overtakes an earlier exit.
        if (std::ranges::any_of(waiting, isEarlier) || !Deliver(report)) waiting.push_back(std::move(report));
    }
    undelivered = std::move(waiting);
}

}

void Follow(Collider& visitor) {
    const auto isSame = [&](const Visitor& known) { return known.collider == &visitor; };
    if (std::ranges::none_of(visitors, isSame)) visitors.push_back({visitor});
}

void Step() {
    const int version = PhysicsWorld::Instance().TriggerVersion();
    const bool haveTriggersChanged = std::exchange(triggerVersion, version) != version;

    std::vector<Report> enters;
    for (Visitor& visitor : visitors) {
        const auto placement = PlacementOf(visitor.collider);
        // Stored before LookAt, which reads it. Being destroyed or switched off turns a placement
        // into none, which counts as a move and ends the visits.
        const bool hasMoved = std::exchange(visitor.placement, placement) != placement;
        if (hasMoved || haveTriggersChanged) LookAt(visitor, enters);
    }
    // Has to follow the loop, which turns a destroyed visitor's visits into exits.
    std::erase_if(visitors, [](const Visitor& visitor) { return !visitor.collider; });

    undelivered.insert(undelivered.end(), enters.begin(), enters.end());
    DeliverInOrder();
}

}
