// What the logger's dump sees of a value: a tree of typed nodes built at compile time.
// A record joins in with a name and its fields, in order:
//
//   struct Sample {
//       static constexpr const char* kDumpName = "Sample";
//       int nCount = 0;
//       std::vector<int> listItem;
//       template <class V> void DumpFields(V& v) const { v("nCount", nCount); v("listItem", listItem); }
//   };
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/Format.h"

namespace Brimlet {

// Value and Enum nodes carry their text in value, while Object, Array, List and Dictionary nodes
// use children. A default node is Missing and has neither.
struct DumpNode {
    enum class Kind { Missing, Value, Enum, Object, Array, List, Dictionary };
    Kind kind = Kind::Missing;
    std::string type;
    std::string value;
    /// Fields by name, or elements by index or key.
    struct Child;
    // A vector may be declared with a type that is still incomplete, but Child must be complete
    // before the vector is used, so its definition follows directly.
    std::vector<Child> children;
};

struct DumpNode::Child {
    std::string name;
    DumpNode node;
};

namespace detail {

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsArray : std::false_type {};
template <class T, size_t N> struct IsArray<std::array<T, N>> : std::true_type {};
// std::unordered_map needs this exact match: it has no key_compare and so cannot satisfy MapLike.
template <class T> struct IsMap : std::false_type {};
template <class K, class V, class C, class A> struct IsMap<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A> struct IsMap<std::unordered_map<K, V, H, E, A>> : std::true_type {};
// The type void means "not a pointer"; the code below tests for it before it looks through a
// value.
template <class T> struct Pointee { using type = void; };
template <class T> struct Pointee<std::shared_ptr<T>> { using type = T; };
// Matches only the default deleter; a unique_ptr with another one is not looked through.
template <class T> struct Pointee<std::unique_ptr<T>> { using type = T; };
template <class T> struct Pointee<std::optional<T>> { using type = T; };
template <class T> struct Pointee<T*> { using type = T; };
// Keeps a C string from being taken for a pointer to a single char.
template <> struct Pointee<const char*> { using type = void; };

// Containers that derive from the standard ones (the storable list and dictionary) dump as them.
template <class T> concept VectorLike = requires { typename T::value_type; typename T::allocator_type; } &&
    std::is_base_of_v<std::vector<typename T::value_type, typename T::allocator_type>, T>;
// Tests for a std::map base with the default allocator; a plain std::map with another allocator is
// still caught by IsMap.
template <class T> concept MapLike = requires { typename T::key_type; typename T::mapped_type; typename T::key_compare; } &&
    std::is_base_of_v<std::map<typename T::key_type, typename T::mapped_type, typename T::key_compare>, T>;
// Looks for kDumpName only, so a type that lacks DumpFields passes here and then fails to compile
// in ToDumpNode.
template <class T> concept HasFields = requires { T::kDumpName; };

}  // namespace detail

// The first matching test wins, so the order matters: bool and int come before the general
// "number", and text comes before pointers. Pointers and optionals take the name of what they
// hold, and containers build theirs by recursion: a std::map from int to std::vector<float> gives
// Dictionary<int,List<float>>. DumpWriter recognises missing lists and dictionaries by these
// prefixes, so both places must keep the same spelling.
template <class T>
std::string DumpTypeName() {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) return "bool";
    else if constexpr (std::is_same_v<U, int>) return "int";
    else if constexpr (std::is_same_v<U, long> || std::is_same_v<U, long long>) return "long";
    else if constexpr (std::is_same_v<U, float>) return "float";
    else if constexpr (std::is_same_v<U, double>) return "double";
    else if constexpr (std::is_convertible_v<U, std::string_view>) return "string";
    else if constexpr (std::is_arithmetic_v<U>) return "number";
    else if constexpr (std::is_enum_v<U>) return "enum";
    else if constexpr (detail::HasFields<U>) return U::kDumpName;
    else if constexpr (!std::is_void_v<typename detail::Pointee<U>::type>) return DumpTypeName<typename detail::Pointee<U>::type>();
    else if constexpr (detail::IsArray<U>::value) return DumpTypeName<typename U::value_type>() + "[]";
    else if constexpr (detail::VectorLike<U>) return "List<" + DumpTypeName<typename U::value_type>() + ">";
    else if constexpr (detail::MapLike<U> || detail::IsMap<U>::value)
        return "Dictionary<" + DumpTypeName<typename U::key_type>() + "," + DumpTypeName<typename U::mapped_type>() + ">";
    else return "object";
}

// Declared ahead because FieldCollector calls it, while its definition in turn uses
// FieldCollector.
template <class T>
DumpNode ToDumpNode(const T& value);

namespace detail {

// The visitor handed to DumpFields. Each call adds one child, so fields print in the order the
// record visits them, and a null field still leaves a Missing child.
struct FieldCollector {
    DumpNode& node;
    template <class F>
    void operator()(const char* name, const F& field) { node.children.push_back({name, ToDumpNode(field)}); }
};

}  // namespace detail

template <class T>
DumpNode ToDumpNode(const T& value) {
    using U = std::remove_cvref_t<T>;
    DumpNode node;
    // Stays Missing with an empty type, since nullptr says nothing about what it should have
    // pointed to.
    if constexpr (std::is_same_v<U, std::nullptr_t>) {
        return node;
    } else {
        node.type = DumpTypeName<U>();
        if constexpr (std::is_same_v<U, bool>) {
            node.kind = DumpNode::Kind::Value;
            node.value = value ? "true" : "false";
        } else if constexpr (std::is_arithmetic_v<U>) {
            node.kind = DumpNode::Kind::Value;
            node.value = Format("{0}", value);
        } else if constexpr (std::is_convertible_v<U, std::string_view>) {
            node.kind = DumpNode::Kind::Value;
            node.value = std::string(std::string_view(value));
        } else if constexpr (std::is_enum_v<U>) {
            node.kind = DumpNode::Kind::Enum;
            node.value = Format("{0}", static_cast<std::underlying_type_t<U>>(value));
        } else if constexpr (!std::is_void_v<typename detail::Pointee<U>::type>) {
            // Keeps the type name, so a missing field can still be printed with its type.
            if (!value) return DumpNode{DumpNode::Kind::Missing, node.type, {}, {}};
            // The pointee's node replaces the pointer's, so a pointer adds no level to the dump.
            // Records must not point back to one another in a circle, as nothing else ends the
            // recursion.
            return ToDumpNode(*value);
        } else if constexpr (detail::IsArray<U>::value || detail::VectorLike<U>) {
            node.kind = detail::IsArray<U>::value ? DumpNode::Kind::Array : DumpNode::Kind::List;
            for (size_t i = 0; i < value.size(); ++i) node.children.push_back({Format("{0}", i), ToDumpNode(value[i])});
        } else if constexpr (detail::MapLike<U> || detail::IsMap<U>::value) {
            node.kind = DumpNode::Kind::Dictionary;
            // Only the key's value text is kept, so keys should be numbers, enums, bools or
            // strings; a record as key would give an empty name. Entries follow the map's own
            // iteration order, which is unspecified for an unordered map.
            for (const auto& [k, v] : value) node.children.push_back({ToDumpNode(k).value, ToDumpNode(v)});
        } else if constexpr (detail::HasFields<U>) {
            node.kind = DumpNode::Kind::Object;
            // A named variable, because a DumpFields that takes its visitor by non-const reference
            // cannot bind a temporary.
            detail::FieldCollector collect{node};
            value.DumpFields(collect);
        } else {
            // The condition depends on U, so it stops the build only when an unsupported type is
            // really dumped.
            static_assert(detail::HasFields<U>, "give the type kDumpName and DumpFields to dump it");
        }
        return node;
    }
}

}  // namespace Brimlet
