/*
 * Holds one TypeInfo per registered name and finds it by name or by C++ type. The name map owns
 * the entries, and the type map only points into it.
 */
#include "platform/core/type_table.h"

namespace fl {

const FieldBinding* TypeInfo::FindField(std::string_view field) const {
  for (const auto& f : fields) {
    if (f.name == field) return &f;
  }
  return nullptr;
}

bool TypeInfo::Call(Behaviour& target, std::string_view operation) const {
  auto it = operations.find(operation);
  if (it == operations.end()) return false;
  it->second(target);
  return true;
}

TypeTable& TypeTable::Get() {
  static auto* table = new TypeTable();
  return *table;
}

// Registering a name again reuses its TypeInfo, so pointers handed out earlier stay valid. The
// fields and operations are emptied first, or the builder would append each field a second time.
TypeInfo& TypeTable::Insert(const std::string& name, std::type_index type) {
  auto& slot = by_name_[name];
  if (!slot) slot = std::make_unique<TypeInfo>();
  slot->name = name;
  slot->type = type;
  slot->fields.clear();
  slot->operations.clear();
  by_type_[type] = slot.get();
  return *slot;
}

const TypeInfo* TypeTable::Find(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second.get();
}

const TypeInfo* TypeTable::Find(std::type_index type) const {
  auto it = by_type_.find(type);
  return it == by_type_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeTable::All() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, info] : by_name_) out.push_back(info.get());
  return out;
}

}  // namespace fl
