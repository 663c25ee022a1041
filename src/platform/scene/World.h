#pragma once

#include "platform/scene/Object.h"

namespace Platform {

/// Owns every object, of the current scene or kept across loads, and carries out their destruction.
class World {
public:
    static std::vector<Ref<Object>> Roots();
    static int ObjectCount() { return _objectCount; }

    /// Walks the whole world: for start-up, tools and tests, not for every frame.
    template <class T>
    static std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) {
        std::vector<Ref<T>> found;
        for (const auto& root : OwnedRoots()) {
            if (!root->IsActiveSelf() && search == Search::ActiveOnly) continue;
            for (Ref<T>& match : root->GetAllInChildren<T>(search)) found.push_back(std::move(match));
        }
        return found;
    }
    template <class T>
    static Ref<T> Find(Search search = Search::ActiveOnly) {
        const auto found = FindAll<T>(search);
        return found.empty() ? nullptr : found.front();
    }

    // These three free memory, so they are for the frame loop alone, never for a hook or a routine.

    static void DestroyDoomed();
    static void DestroyScene();
    static void DestroyEverything();

private:
    friend class Component;
    friend class Object;

    static std::vector<std::unique_ptr<Object>>& OwnedRoots();
    static void Doom(Object& object);
    static void Doom(Component& component);
    static void Finish(const Object& object);
    static void EndLives(Object& object);

    static inline int _objectCount = 0;
    static inline int _lastObjectId = 0;
};

}
