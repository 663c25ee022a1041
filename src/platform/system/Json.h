#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Platform {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A standard JSON value whose members keep their order. Reading never fails: a missing member is null, and a
/// value of the wrong kind gives the fallback, so `settings["fade"]["seconds"].AsFloat(0.25F)` is always safe.
class Json {
public:
    struct Member;

    Json();
    Json(bool value);
    Json(int value);
    Json(int64_t value);
    Json(float value);
    Json(double value);
    Json(const char* value);
    Json(std::string value);
    template <class T>
    Json(const std::vector<T>& values) : Json(Array()) {
        for (const T& value : values) Push(value);
    }

    Json(const Json& other);
    Json(Json&& other) noexcept;
    Json& operator=(const Json& other);
    Json& operator=(Json&& other) noexcept;
    ~Json();

    /// `Json::Object({{"name", "Ann"}, {"nights", 2}})`
    static Json Object();
    static Json Object(std::vector<Member> members);
    static Json Array();

    /// Both throw `JsonError`; the second also when the text holds anything but an object.
    static Json Parse(std::string_view text);
    static Json ParseObject(std::string_view text);

    /// No white space between tokens.
    std::string Compact() const;
    /// One member to a line.
    std::string Pretty() const;

    bool IsNull() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    bool AsBool(bool fallback = false) const;
    /// Cut to a whole number and clamped to the range of `int`; NaN gives the fallback.
    int AsInt(int fallback = 0) const;
    float AsFloat(float fallback = 0) const;
    double AsDouble(double fallback = 0) const;
    std::string AsString(std::string_view fallback = {}) const;
    std::vector<std::string> AsStrings() const;

    const Json& operator[](std::string_view name) const;
    const Json& operator[](size_t index) const;

    /// Empty unless this is an array, or an object.
    const std::vector<Json>& Items() const;
    const std::vector<Member>& Members() const;

    /// Adds or replaces a member; a value that is no object becomes one first.
    Json& Set(std::string_view name, Json value);
    /// Appends an item; a value that is no array becomes one first.
    Json& Push(Json value);

private:
    friend struct JsonConverter;

    std::variant<std::monostate, bool, int64_t, double, std::string, std::vector<Json>, std::vector<Member>> _value;
};

struct Json::Member {
    std::string name;
    Json value;
};

}
