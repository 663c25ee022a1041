#pragma once

#include <algorithm>
#include <vector>

namespace Platform {

/// The live components of one kind, in the order in which they became live.
template <class T>
class LiveList {
public:
    static const std::vector<T*>& All() { return Items(); }
    static void Add(T* item) { Items().push_back(item); }

    static void Remove(T* item) {
        // What comes and goes often is at the back.
        const auto found = std::find(Items().rbegin(), Items().rend(), item);
        if (found != Items().rend()) Items().erase(std::next(found).base());
    }

private:
    static std::vector<T*>& Items() {
        static std::vector<T*> items;
        return items;
    }
};

}
