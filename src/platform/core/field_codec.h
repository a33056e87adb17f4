/*
 * Each FieldCodec specialisation reads one C++ type from JSON and returns an error text, where an
 * empty string means success. Plain types are finished when Decode returns. Reference types check
 * the form of the value at once and queue the lookup in the FieldContext, to be run later with a
 * LoadScope. Some of those queued lookups write through a reference to the member, so the member
 * must stay alive and at the same address until they have run.
 */
#pragma once
// How a data value becomes a member of a behaviour. Plain values are set at once;
// references to objects, templates, assets and phrases are resolved once the whole tree
// exists (the loader's second pass).

#include <nlohmann/json.hpp>

#include <array>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/references.h"
#include "platform/core/scene_object.h"

namespace fl {

// What the loader knows while resolving references.
class LoadScope {
 public:
  virtual ~LoadScope() = default;
  // Returns null when nothing is at the path; the codecs turn that into an error text.
  virtual SceneObject* FindObject(std::string_view path) = 0;
  virtual std::string CheckTemplate(std::string_view name) = 0;  // "" when it exists
  virtual std::string CheckAsset(const AssetRef& asset) = 0;     // "" when it exists
  virtual const Phrase* FindPhrase(std::string_view id) = 0;
};

// Carries the second-pass work out of the codecs, in the order the references were decoded.
struct FieldContext {
  using Resolve = std::function<std::string(LoadScope&)>;  // returns an error text or ""
  // Must point to a list before any reference is decoded, because Defer does not test it. The
  // plain codecs never touch it.
  std::vector<Resolve>* deferred = nullptr;
  void Defer(Resolve r) { deferred->push_back(std::move(r)); }
};

std::string DescribeJson(const nlohmann::json& v);

// A number a float holds without turning into infinity.
inline bool FitsFloat(const nlohmann::json& v) {
  // The type is tested first because get<double>() throws on a string or an object. The comparison
  // is made in double, where 1e39 is still finite and so is seen to exceed float's limit of about
  // 3.4e38.
  return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
}

// Declared without a body, so a field of a type that has no codec fails to compile. `Enable` lets
// a specialisation apply to a whole family of types, as the behaviour references below do.
template <typename T, typename Enable = void>
struct FieldCodec;

// Longest array a field takes; far beyond any designer's list, short of exhausting memory.
inline constexpr std::size_t kMaxFieldArrayLength = 65536;

template <>
struct FieldCodec<int> {
  static constexpr std::string_view kExpected = "an integer";
  static std::string Decode(const nlohmann::json& v, int& out, FieldContext&) {
    // Goes by how the number is written: 3 is accepted, while 3.0 is held as a floating-point
    // value and refused.
    if (v.is_number_integer()) {
      // Read as a wider type first, so that 3000000000 reaches the range test whole and is refused
      // instead of being cut down to an int.
      const auto i = v.get<long long>();
      if (i >= INT_MIN && i <= INT_MAX) {
        out = static_cast<int>(i);
        return "";
      }
    }
    return "expected an integer, got " + DescribeJson(v);
  }
};

template <>
struct FieldCodec<float> {
  static constexpr std::string_view kExpected = "a number";
  static std::string Decode(const nlohmann::json& v, float& out, FieldContext&) {
    // A value beyond float's range would arrive as infinity.
    if (!v.is_number() || !FitsFloat(v)) {
      return "expected a number, got " + DescribeJson(v);
    }
    out = v.get<float>();
    return "";
  }
};

template <>
struct FieldCodec<bool> {
  static constexpr std::string_view kExpected = "true or false";
  static std::string Decode(const nlohmann::json& v, bool& out, FieldContext&) {
    // Nothing is converted: 0, 1 and "true" are all refused.
    if (!v.is_boolean()) return "expected true or false, got " + DescribeJson(v);
    out = v.get<bool>();
    return "";
  }
};

template <>
struct FieldCodec<std::string> {
  static constexpr std::string_view kExpected = "a string";
  static std::string Decode(const nlohmann::json& v, std::string& out, FieldContext&) {
    if (!v.is_string()) return "expected a string, got " + DescribeJson(v);
    out = v.get<std::string>();
    return "";
  }
};

// Fills any type indexed by int from an array of exactly N numbers, so a Vec3 takes neither two
// values nor four.
template <int N, typename V>
std::string DecodeNumbers(const nlohmann::json& v, V& out) {
  if (!v.is_array() || v.size() != N) {
    return "expected an array of " + std::to_string(N) + " numbers, got " + DescribeJson(v);
  }
  for (int i = 0; i < N; ++i) {
    if (!v[i].is_number() || !FitsFloat(v[i])) {
      return "expected an array of " + std::to_string(N) + " numbers, got " + DescribeJson(v);
    }
    // Written as it goes, so on an error `out` may hold part of the value: [1, 2, "x"] has already
    // stored 1 and 2.
    out[i] = v[i].get<float>();
  }
  return "";
}

template <>
struct FieldCodec<Vec2> {
  static constexpr std::string_view kExpected = "[x, y]";
  static std::string Decode(const nlohmann::json& v, Vec2& out, FieldContext&) {
    return DecodeNumbers<2>(v, out);
  }
};
template <>
struct FieldCodec<Vec3> {
  static constexpr std::string_view kExpected = "[x, y, z]";
  static std::string Decode(const nlohmann::json& v, Vec3& out, FieldContext&) {
    return DecodeNumbers<3>(v, out);
  }
};
template <>
struct FieldCodec<Vec4> {
  static constexpr std::string_view kExpected = "[r, g, b, a]";
  static std::string Decode(const nlohmann::json& v, Vec4& out, FieldContext&) {
    // Only the count and float's range are checked, so a channel of 2.0 passes here.
    return DecodeNumbers<4>(v, out);
  }
};
// Rotations are written as Euler degrees.
template <>
struct FieldCodec<Quat> {
  static constexpr std::string_view kExpected = "[x, y, z] degrees";
  static std::string Decode(const nlohmann::json& v, Quat& out, FieldContext&) {
    // Decoded into a local first, so a bad array leaves the rotation as it was.
    Vec3 e;
    std::string err = DecodeNumbers<3>(v, e);
    if (err.empty()) out = FromEuler(e);
    return err;
  }
};

template <typename E>
struct FieldCodec<std::vector<E>> {
  static constexpr std::string_view kExpected = "an array";
  static std::string Decode(const nlohmann::json& v, std::vector<E>& out, FieldContext& ctx) {
    if (!v.is_array()) return "expected an array, got " + DescribeJson(v);
    // Checked before the elements are allocated, so an oversized list costs no memory in `out`.
    if (v.size() > kMaxFieldArrayLength) {
      return "expected at most " + std::to_string(kMaxFieldArrayLength) + " elements, got " +
             std::to_string(v.size());
    }
    // Sized once, before any element is decoded. Reference elements queue lookups that point into
    // this storage, so growing it element by element would leave them dangling; nor may the vector
    // be resized before the second pass.
    out.assign(v.size(), E{});
    for (std::size_t i = 0; i < v.size(); ++i) {
      E& slot = out[i];
      std::string err = FieldCodec<E>::Decode(v[i], slot, ctx);
      // Each level puts its index in front, so a fault in a nested array reads like "[2]: [0]:
      // expected a number, got ...".
      if (!err.empty()) return "[" + std::to_string(i) + "]: " + err;
    }
    return "";
  }
};

// Shared by every {"key": "text"} reference form.
std::string ReadReference(const nlohmann::json& v, std::string_view key, std::string& text);

template <>
struct FieldCodec<Ref<SceneObject>> {
  static constexpr std::string_view kExpected = "{\"object\": \"path\"} or null";
  static std::string Decode(const nlohmann::json& v, Ref<SceneObject>& out, FieldContext& ctx) {
    // Null clears the reference at once and queues nothing.
    if (v.is_null()) {
      out = nullptr;
      return "";
    }
    std::string path;
    if (std::string err = ReadReference(v, "object", path); !err.empty()) return err;
    // The path is copied because the local is gone when this runs, while `out` is captured by
    // reference as the place to write. Until then the member keeps its earlier value.
    ctx.Defer([&out, path](LoadScope& scope) -> std::string {
      SceneObject* target = scope.FindObject(path);
      if (!target) return "no object at \"" + path + "\"";
      out = target;
      return "";
    });
    return "";
  }
};

// A reference to a behaviour: the first behaviour of that type on the object at the path.
template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Behaviour, T>>> {
  static constexpr std::string_view kExpected = "{\"object\": \"path\"} or null";
  static std::string Decode(const nlohmann::json& v, Ref<T>& out, FieldContext& ctx) {
    if (v.is_null()) {
      out = nullptr;
      return "";
    }
    std::string path;
    if (std::string err = ReadReference(v, "object", path); !err.empty()) return err;
    ctx.Defer([&out, path](LoadScope& scope) -> std::string {
      SceneObject* target = scope.FindObject(path);
      if (!target) return "no object at \"" + path + "\"";
      // A missing object and a missing component give different errors, so the data's author can
      // tell a wrong path from a wrong target.
      T* b = target->Get<T>();
      if (!b) return "object \"" + path + "\" has no component of the referenced type";
      out = b;
      return "";
    });
    return "";
  }
};

template <>
struct FieldCodec<TemplateRef> {
  static constexpr std::string_view kExpected = "{\"template\": \"name\"} or null";
  static std::string Decode(const nlohmann::json& v, TemplateRef& out, FieldContext& ctx) {
    if (v.is_null()) {
      out = {};
      return "";
    }
    if (std::string err = ReadReference(v, "template", out.name); !err.empty()) return err;
    // The name is already stored, so the second pass only checks that the template exists and
    // needs no reference to the member.
    ctx.Defer([name = out.name](LoadScope& scope) { return scope.CheckTemplate(name); });
    return "";
  }
};

template <>
struct FieldCodec<AssetRef> {
  static constexpr std::string_view kExpected = "{\"asset\": \"kind/name\"} or null";
  static std::string Decode(const nlohmann::json& v, AssetRef& out, FieldContext& ctx);
};

template <>
struct FieldCodec<Phrase> {
  static constexpr std::string_view kExpected = "{\"phrase\": \"id\"}";
  static std::string Decode(const nlohmann::json& v, Phrase& out, FieldContext& ctx) {
    std::string id;
    // Null is refused here, unlike for the object, template and asset references, since
    // ReadReference accepts nothing but an object.
    if (std::string err = ReadReference(v, "phrase", id); !err.empty()) return err;
    // Only the id is known at this point; the second pass overwrites the whole phrase with the
    // text table's entry, or reports the id if there is none.
    out.id = id;
    ctx.Defer([&out, id](LoadScope& scope) -> std::string {
      const Phrase* p = scope.FindPhrase(id);
      if (!p) return "no phrase \"" + id + "\" in the text table";
      out = *p;
      return "";
    });
    return "";
  }
};

}  // namespace fl
