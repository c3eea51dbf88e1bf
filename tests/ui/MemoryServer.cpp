/*
 * Answers fetches from tables held by provider name and applies posted row deltas to those same
 * tables, so a later Fetch sees what ApplyUpdate changed. Fetch hands out a copy, which callers
 * can alter without touching the stored rows. Columns are matched by name and rows by the value in
 * column 0. Execute changes nothing and reports 0 rows, and CallMethod raises for every name.
 */
#include "MemoryServer.h"

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace uitest {

namespace {
// Ignores case and returns -1 for a missing column, which lets ApplyUpdate skip delta fields the
// table doesn't have.
int ColumnOf(const db::ResultSet& t, const std::string& name) {
  for (std::size_t i = 0; i < t.columns.size(); ++i)
    if (rtl::SameText(t.columns[i].name, name)) return int(i);
  return -1;
}
}  // namespace

db::ResultSet MemoryServer::Fetch(const std::string& provider, const std::string&,
                                  const std::vector<db::ParamValue>&) {
  auto it = tables_.find(provider);
  if (it == tables_.end()) throw rtl::EDatabaseError("Unknown provider " + provider);
  return it->second;
}

int MemoryServer::Execute(const std::string&, const std::string&, const std::vector<db::ParamValue>&) {
  return 0;
}

void MemoryServer::ApplyUpdate(const std::string& provider, const db::RowDelta& delta) {
  // Counted before the refusal check, so refused posts count too.
  ++posts;
  if (!refuseUpdate.empty()) {
    std::string why = std::move(refuseUpdate);
    // A moved-from string has no guaranteed content. Clearing it makes the refusal hit one post
    // only.
    refuseUpdate.clear();
    throw rtl::EDatabaseError(why);
  }
  db::ResultSet& t = tables_.at(provider);
  // The first column is the key.
  auto keyOf = [&](const std::vector<db::FieldDelta>& fields, bool old) -> rtl::Variant {
    for (const auto& f : fields)
      if (ColumnOf(t, f.name) == 0) return old ? f.oldValue : f.newValue;
    return {};
  };
  auto find = [&](const rtl::Variant& key) -> std::vector<rtl::Variant>* {
    for (auto& row : t.rows)
      if (row[0] == key) return &row;
    return nullptr;
  };
  switch (delta.kind) {
    case db::UpdateKind::Insert: {
      // Columns the delta leaves out stay Null.
      std::vector<rtl::Variant> row(t.columns.size(), rtl::Variant::Null());
      for (const auto& f : delta.fields)
        if (int c = ColumnOf(t, f.name); c >= 0) row[std::size_t(c)] = f.newValue;
      t.rows.push_back(row);
      break;
    }
    case db::UpdateKind::Modify: {
      auto* row = find(keyOf(delta.fields, true));
      if (!row) throw rtl::EDatabaseError("Record not found or changed by another user");
      for (const auto& f : delta.fields)
        if (int c = ColumnOf(t, f.name); c >= 0 && f.inUpdate) (*row)[std::size_t(c)] = f.newValue;
      break;
    }
    case db::UpdateKind::Delete: {
      rtl::Variant key = keyOf(delta.fields, true);
      for (auto it = t.rows.begin(); it != t.rows.end(); ++it)
        if ((*it)[0] == key) {
          t.rows.erase(it);
          // The erase invalidates the iterator, so the loop must end here. An unmatched key leaves
          // the table unchanged.
          break;
        }
      break;
    }
  }
}

rtl::Variant MemoryServer::CallMethod(const std::string& name, std::vector<rtl::Variant>&) {
  throw rtl::EDatabaseError("Unknown method " + name);
}

}  // namespace uitest
