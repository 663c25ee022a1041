/*
 * Holds a JSON value as a variant and leaves parsing and printing to nlohmann's `ordered_json`.
 * `Parse` lets the library build a document, which `JsonConverter` copies into `Json` values
 * recursively; `Compact` and `Pretty` take the opposite way. The readers check which alternative
 * is held and otherwise hand back a fallback, a shared null or a shared empty list, which is why
 * lookups can be chained.
 */
#include "platform/system/Json.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Document = nlohmann::ordered_json;

/// Deeper text is refused, since copying and destroying a value recurse.
constexpr int MAX_DEPTH = 64;
constexpr int INDENT = 4;

// One null for all lookups that find nothing, so that `operator[]` can return a reference that
// outlives the call.
const Json& Null() {
    static const Json NULL_VALUE;
    return NULL_VALUE;
}

/// The double that prints like the float: 0.1F is written 0.1, not 0.10000000149.
double Widened(float value) {
    // `to_chars` writes the shortest text that reads back as the same float, and that text is then
    // read as a double.
    std::array<char, 32> text{};
    double widened = value;
    std::from_chars(text.begin(), std::to_chars(text.begin(), text.end(), value).ptr, widened);
    return widened;
}

// Clamps before the cast, because converting a number outside the range of `int` is undefined. For
// `int`, 3e9 gives 2147483647 and 2.9 gives 2. Clamping does not remove NaN, so `AsInt` sorts it
// out beforehand.
template <class T>
T Narrowed(double value) {
    return static_cast<T>(std::clamp<double>(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max()));
}

}

// A friend of `Json`, so that it reaches the private variant while the header stays free of the
// library's types.
struct JsonConverter {
    static Json From(const Document& document) {
        if (document.is_boolean()) return document.get<bool>();
        if (document.is_string()) return document.get<std::string>();
        if (document.is_number()) return FromNumber(document);
        if (document.is_null()) return {};

        if (document.is_array()) {
            Json array = Json::Array();
            for (const Document& item : document) array.Push(From(item));
            return array;
        }
        std::vector<Json::Member> members;
        for (const auto& member : document.items()) members.push_back({member.key(), From(member.value())});
        return Json::Object(std::move(members));
    }

    // The library keeps a parsed whole number without a minus sign as unsigned. Up to
    // 9223372036854775807 it fits `int64_t` and stays whole; a larger one becomes a double and may
    // lose its last digits.
    static Json FromNumber(const Document& number) {
        const bool tooLarge = number.is_number_unsigned() && !std::in_range<int64_t>(number.get<uint64_t>());
        if (number.is_number_float() || tooLarge) return number.get<double>();
        return number.get<int64_t>();
    }

    // Picks the `ToValue` overload for the alternative held. Null and the two lists have overloads
    // of their own, which win over the template; the template takes the scalars.
    static Document To(const Json& json) {
        return std::visit([](const auto& value) { return ToValue(value); }, json._value);
    }

    static Document ToValue(std::monostate) { return nullptr; }
    template <class Scalar>
    static Document ToValue(const Scalar& value) {
        return value;
    }

    static Document ToValue(const std::vector<Json>& items) {
        Document array = Document::array();
        for (const Json& item : items) array.push_back(To(item));
        return array;
    }

    static Document ToValue(const std::vector<Json::Member>& members) {
        Document object = Document::object();
        // Assigning by name means that a name held twice is written once, with the later value in
        // the earlier place.
        for (const auto& member : members) object[member.name] = To(member.value);
        return object;
    }

    // Malformed UTF-8 in a string is written as U+FFFD instead of throwing. NaN and infinity come
    // out as null, since JSON has no numbers for them. An indent of -1 puts everything on one
    // line.
    static std::string Write(const Json& json, int indent) {
        return To(json).dump(indent, ' ', false, Document::error_handler_t::replace);
    }
};

// The members from here to the destructor are defaulted in the source file because `Member` holds
// a `Json` and is still incomplete inside the class.
Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(int64_t{value}) {}
Json::Json(int64_t value) : _value(value) {}
Json::Json(float value) : _value(Widened(value)) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(const Json& other) = default;
Json::Json(Json&& other) noexcept = default;
Json& Json::operator=(const Json& other) = default;
Json& Json::operator=(Json&& other) noexcept = default;
Json::~Json() = default;

Json Json::Object() { return Object({}); }

Json Json::Object(std::vector<Member> members) {
    Json object;
    object._value = std::move(members);
    return object;
}

Json Json::Array() {
    Json array;
    array._value = std::vector<Json>();
    return array;
}

Json Json::Parse(std::string_view text) {
    // Runs while the document is being built, so parsing stops as soon as the text goes too deep.
    // `JsonError` is not one of the library's exceptions and passes the catch below unchanged.
    const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
        if (depth > MAX_DEPTH) throw JsonError("The JSON text is nested too deeply.");
        return true;
    };
    try {
        return JsonConverter::From(Document::parse(text, limitDepth));
    } catch (const Document::exception& error) {
        throw JsonError(error.what());
    }
}

Json Json::ParseObject(std::string_view text) {
    Json json = Parse(text);
    if (!json.IsObject()) throw JsonError("The JSON text holds no object.");
    return json;
}

std::string Json::Compact() const { return JsonConverter::Write(*this, -1); }

std::string Json::Pretty() const { return JsonConverter::Write(*this, INDENT); }

bool Json::IsNull() const { return std::holds_alternative<std::monostate>(_value); }

// Both number alternatives count, but a bool does not: `AsInt` on true gives the fallback.
bool Json::IsNumber() const {
    return std::holds_alternative<int64_t>(_value) || std::holds_alternative<double>(_value);
}

bool Json::IsString() const { return std::holds_alternative<std::string>(_value); }

bool Json::IsArray() const { return std::holds_alternative<std::vector<Json>>(_value); }

bool Json::IsObject() const { return std::holds_alternative<std::vector<Member>>(_value); }

bool Json::AsBool(bool fallback) const {
    const auto* value = std::get_if<bool>(&_value);
    return value ? *value : fallback;
}

int Json::AsInt(int fallback) const {
    // NaN stands for "no number" here, so one test covers a value of another kind and a stored
    // NaN.
    const double value = AsDouble(NAN);
    return std::isnan(value) ? fallback : Narrowed<int>(value);
}

float Json::AsFloat(float fallback) const { return IsNumber() ? Narrowed<float>(AsDouble()) : fallback; }

// A whole number beyond 2^53 may be rounded, as a double cannot hold them all.
double Json::AsDouble(double fallback) const {
    if (const auto* whole = std::get_if<int64_t>(&_value)) return static_cast<double>(*whole);
    const auto* real = std::get_if<double>(&_value);
    return real ? *real : fallback;
}

std::string Json::AsString(std::string_view fallback) const {
    const auto* value = std::get_if<std::string>(&_value);
    return value ? *value : std::string(fallback);
}

// Items that are not strings are left out, so positions in the result may differ from those in the
// array.
std::vector<std::string> Json::AsStrings() const {
    std::vector<std::string> texts;
    for (const Json& item : Items()) {
        if (item.IsString()) texts.push_back(item.AsString());
    }
    return texts;
}

// Searches from the front and returns the first match. The reference points into this value and
// must not be kept across a change to it.
const Json& Json::operator[](std::string_view name) const {
    for (const Member& member : Members()) {
        if (member.name == name) return member.value;
    }
    return Null();
}

const Json& Json::operator[](size_t index) const { return index < Items().size() ? Items()[index] : Null(); }

const std::vector<Json>& Json::Items() const {
    static const std::vector<Json> NONE;
    return IsArray() ? std::get<std::vector<Json>>(_value) : NONE;
}

const std::vector<Json::Member>& Json::Members() const {
    static const std::vector<Member> NONE;
    return IsObject() ? std::get<std::vector<Member>>(_value) : NONE;
}

// A replaced member keeps its place in the order. `value` arrives as its own copy, so it may come
// from this same object, even when that is reset first.
Json& Json::Set(std::string_view name, Json value) {
    if (!IsObject()) *this = Object();
    auto& members = std::get<std::vector<Member>>(_value);
    for (Member& member : members) {
        if (member.name != name) continue;
        member.value = std::move(value);
        return *this;
    }
    members.push_back({std::string(name), std::move(value)});
    return *this;
}

Json& Json::Push(Json value) {
    if (!IsArray()) *this = Array();
    std::get<std::vector<Json>>(_value).push_back(std::move(value));
    return *this;
}

}
