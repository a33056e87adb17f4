#pragma once
// The registration table: for each behaviour type, its data fields (name -> member) and
// the operations that may be called by name (button bindings, animation events, delayed
// calls). The loader, the validator and Invoke all read this one table.
//
//   void Cannon::Register(TypeTable& t) {
//     t.Type<Cannon>("Cannon").Field("range", &Cannon::range).Operation("Fire", &Cannon::Fire);
//   }

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/field_codec.h"

namespace fl {

struct FieldBinding {
  std::string name;
  std::string expected;  // what the value must look like, for error messages
  // Sets the member from a value; returns an error text or "".
  std::function<std::string(Behaviour&, const nlohmann::json&, FieldContext&)> set;
  bool required = false;  // data must give it a value other than null
};

struct TypeInfo {
  std::string name;
  std::type_index type = typeid(void);
  std::uint32_t moments = 0;
  std::function<std::unique_ptr<Behaviour>()> create;
  std::vector<FieldBinding> fields;
  std::map<std::string, std::function<void(Behaviour&)>, std::less<>> operations;

  const FieldBinding* FindField(std::string_view field) const;
  // Calls an operation by name; false when the type has none of that name.
  bool Call(Behaviour& target, std::string_view operation) const;
};

// Bounds of a numeric field (each component of a vector), checked when the value is set, so
// the loader and the validator refuse sizes that would overwhelm the libraries they reach.
struct FieldLimits {
  double min;
  double max;
};

template <typename M>
bool WithinLimits(const M& value, FieldLimits limits) {
  if constexpr (std::is_arithmetic_v<M>) {
    return value >= limits.min && value <= limits.max;
  } else {
    for (int i = 0; i < M::length(); ++i) {
      if (!(value[i] >= limits.min && value[i] <= limits.max)) return false;
    }
    return true;
  }
}

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <typename M>
  TypeBuilder& Field(std::string name, M T::*member) {
    info_.fields.push_back({std::move(name), std::string(FieldCodec<M>::kExpected),
                            [member](Behaviour& b, const nlohmann::json& v, FieldContext& ctx) {
                              return FieldCodec<M>::Decode(v, static_cast<T&>(b).*member, ctx);
                            }});
    return *this;
  }
  template <typename M>
  TypeBuilder& Field(std::string name, M T::*member, FieldLimits limits) {
    info_.fields.push_back(
        {std::move(name), std::string(FieldCodec<M>::kExpected),
         [member, limits](Behaviour& b, const nlohmann::json& v, FieldContext& ctx) {
           M value{};
           if (std::string err = FieldCodec<M>::Decode(v, value, ctx); !err.empty()) return err;
           if (!WithinLimits(value, limits)) {
             return fmt::format("expected {} from {} to {}, got {}",
                                std::is_arithmetic_v<M> ? "a value" : "values", limits.min,
                                limits.max, DescribeJson(v));
           }
           static_cast<T&>(b).*member = value;
           return std::string();
         }});
    return *this;
  }
  // The field added last must be given in data: a component without it does nothing useful.
  TypeBuilder& Required() {
    info_.fields.back().required = true;
    return *this;
  }
  TypeBuilder& Operation(std::string name, void (T::*op)()) {
    info_.operations[std::move(name)] = [op](Behaviour& b) { (static_cast<T&>(b).*op)(); };
    return *this;
  }

 private:
  TypeInfo& info_;
};

class TypeTable {
 public:
  static TypeTable& Get();

  template <typename T>
  TypeBuilder<T> Type(std::string name) {
    TypeInfo& info = Insert(name, typeid(T));
    info.moments = MomentsOf<T>();
    info.create = [] { return std::make_unique<T>(); };
    return TypeBuilder<T>(info);
  }

  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;
  std::vector<const TypeInfo*> All() const;

 private:
  TypeInfo& Insert(const std::string& name, std::type_index type);
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> by_name_;
  std::map<std::type_index, TypeInfo*> by_type_;
};

}  // namespace fl
