#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Money.h"

namespace Orvanstead {

/// A value in a save file: an object whose keys keep their order, or a scalar held as text.
class SaveNode {
public:
    struct Entry;

    /// An empty object.
    SaveNode();
    SaveNode(std::string text);
    SaveNode(int value);
    /// Keeps seven significant digits.
    SaveNode(float value);
    /// With every cent, never in exponent form: "167393.65", "12.5", "20".
    SaveNode(Platform::Money value);
    SaveNode(bool value);
    SaveNode(const char*) = delete;

    bool IsObject() const { return _isObject; }
    /// Empty for an object.
    const std::string& Text() const { return _text; }
    const std::vector<Entry>& Entries() const { return _entries; }
    /// The key must be new.
    void Add(std::string_view key, SaveNode value);
    /// Null when there is no such key.
    const SaveNode* Find(std::string_view key) const;

    /// As an `int`, `float`, `Money` or `bool`. What is no number reads as 0, and any text but "false" and none as
    /// true.
    template <class T>
    T As() const;
    template <class T>
    T Get(std::string_view key, T whenMissing) const {
        const SaveNode* const value = Find(key);
        return value ? value->As<T>() : whenMissing;
    }

    /// One line, with every scalar in quotes: `{"level":"1", "room_price":{"101":"12.5"}}`.
    std::string ToText() const;

private:
    friend class SaveReader;

    void Write(std::string& text) const;

    bool _isObject = false;
    std::string _text;
    std::vector<Entry> _entries;
};

struct SaveNode::Entry {
    std::string key;
    SaveNode value;
};

template <>
int SaveNode::As() const;
template <>
float SaveNode::As() const;
template <>
Platform::Money SaveNode::As() const;
template <>
bool SaveNode::As() const;

}
