#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace Orvanstead {

/// Values by room id, amenity id or day, in the order in which they were first stored: the order of the file.
template <class T>
class IdMap {
public:
    using Entry = std::pair<int, T>;

    IdMap() = default;
    IdMap(std::initializer_list<Entry> entries) {
        for (const auto& [id, value] : entries) Set(id, value);
    }

    void Set(int id, T value) {
        const auto [position, isNew] = _positions.emplace(id, _entries.size());
        if (isNew) _entries.emplace_back(id, T());
        _entries[position->second].second = std::move(value);
    }

    T Get(int id, T whenMissing = T()) const {
        const auto position = _positions.find(id);
        return position == _positions.end() ? whenMissing : _entries[position->second].second;
    }

    const std::vector<Entry>& Entries() const { return _entries; }

    /// Those whose id fails the test are kept, in their order.
    template <class Test>
    void EraseIf(const Test& test) {
        std::erase_if(_entries, [&test](const Entry& entry) { return test(entry.first); });
        _positions.clear();
        for (std::size_t i = 0; i < _entries.size(); ++i) _positions.emplace(_entries[i].first, i);
    }

private:
    std::vector<Entry> _entries;
    std::map<int, std::size_t> _positions;
};

}
