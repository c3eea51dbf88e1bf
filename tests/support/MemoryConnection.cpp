/*
 * Serves datasets from a map of tables, one per provider, and logs a data call before it can fail.
 * Posted deltas change the live tables at once, inside a unit of work or not. The outermost
 * BeginWork copies the tables, and the end of that unit either keeps the changes or puts the copy
 * back.
 */
#include "MemoryConnection.h"

#include <algorithm>

#include "rtl/Exceptions.h"
#include "rtl/SysUtils.h"

namespace zntest {
namespace {

// Names match whatever their case. -1 means no such column, and the callers then skip the field.
int ColumnOf(const db::ResultSet& t, const std::string& name) {
  for (size_t i = 0; i < t.columns.size(); ++i)
    if (rtl::SameText(t.columns[i].name, name)) return static_cast<int>(i);
  return -1;
}

const char* KindName(db::UpdateKind k) {
  switch (k) {
    case db::UpdateKind::Insert: return "Insert";
    case db::UpdateKind::Modify: return "Modify";
    case db::UpdateKind::Delete: return "Delete";
  }
  return "?";
}

}  // namespace

db::ResultSet MemoryConnection::Fetch(const std::string& provider, const std::string& commandText,
                                      const std::vector<db::ParamValue>& params) {
  Log("Fetch(" + provider + ")");
  fetches.push_back({provider, commandText, params});
  if (!refuseFetch.empty()) {
    // Taken and cleared before the throw, so a refusal works once and the next call goes through.
    std::string why = std::move(refuseFetch);
    refuseFetch.clear();
    throw rtl::EDatabaseError(why);
  }
  auto it = tables_.find(provider);
  if (it == tables_.end()) throw rtl::EDatabaseError("Unknown provider " + provider);
  return it->second;
}

int MemoryConnection::Execute(const std::string& provider, const std::string& commandText,
                              const std::vector<db::ParamValue>& params) {
  Log("Execute(" + provider + ")");
  executes.push_back({provider, commandText, params});
  // No table is touched: the call is recorded and the result is always 1.
  return 1;
}

void MemoryConnection::ApplyUpdate(const std::string& provider, const db::RowDelta& delta) {
  Log(std::string("ApplyUpdate(") + provider + ":" + KindName(delta.kind) + ")");
  deltas.push_back(delta);
  if (!refuseUpdate.empty()) {
    std::string why = std::move(refuseUpdate);
    refuseUpdate.clear();
    throw rtl::EDatabaseError(why);
  }
  // Raises std::out_of_range, not EDatabaseError, for a provider without a table.
  db::ResultSet& t = tables_.at(provider);
  // Only inWhere fields with a known column are compared; when a delta has none, the first row
  // matches.
  auto matches = [&](const std::vector<rtl::Variant>& row) {
    for (const auto& f : delta.fields) {
      int c = ColumnOf(t, f.name);
      if (f.inWhere && c >= 0 && !(row[c] == f.oldValue)) return false;
    }
    return true;
  };
  if (delta.kind == db::UpdateKind::Insert) {
    // Columns the delta does not name stay null.
    std::vector<rtl::Variant> row(t.columns.size(), rtl::Variant::Null());
    for (const auto& f : delta.fields)
      if (int c = ColumnOf(t, f.name); c >= 0) row[c] = f.newValue;
    t.rows.push_back(std::move(row));
    return;
  }
  auto it = std::find_if(t.rows.begin(), t.rows.end(), matches);
  if (it == t.rows.end()) throw rtl::EDatabaseError("Row not found");
  if (delta.kind == db::UpdateKind::Delete) {
    t.rows.erase(it);
    return;
  }
  for (const auto& f : delta.fields)
    if (int c = ColumnOf(t, f.name); c >= 0 && f.inUpdate) (*it)[c] = f.newValue;
}

void MemoryConnection::BeginWork() {
  Log("BeginWork");
  // Only the step from 0 to 1 takes the copy; inner units share it.
  if (depth_++ == 0) {
    snapshot_ = tables_;
    doomed_ = false;
  }
}

void MemoryConnection::CommitWork() {
  Log("CommitWork");
  // Begin, Begin, Rollback, Commit takes the depth 1, 2, 1, 0, and this outer commit restores the
  // copy because the inner rollback doomed the whole unit.
  if (depth_ > 0 && --depth_ == 0 && doomed_) tables_ = snapshot_;
}

void MemoryConnection::RollbackWork() {
  Log("RollbackWork");
  doomed_ = true;
  if (depth_ > 0 && --depth_ == 0) tables_ = snapshot_;
}

rtl::Variant MemoryConnection::CallMethod(const std::string& name, std::vector<rtl::Variant>& args) {
  Log("CallMethod(" + name + ")");
  // Changes the caller's own argument, so a test can see a value come back through it.
  if (!args.empty()) args[0] = rtl::Variant("written back");
  return rtl::Variant(static_cast<int32_t>(args.size()));
}

}  // namespace zntest
