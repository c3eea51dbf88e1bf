/*
 * Sends a dataset's command text and parameters to an application server, loads the rows that come
 * back, and hands posted rows over as deltas. The text in sql_ is the source of the parameter
 * list, which SyncParams renews just before use. Writing follows a fixed order: BeginUpdateWork,
 * ApplyRow, then CommitUpdateWork or RollbackUpdateWork, with work_ remembering the connection
 * each open unit began on. Stored settings arrive by name through SetProperty and SetReference.
 */
#include "db/ClientDataSet.h"

#include <algorithm>

#include "db/DCOMConnection.h"
#include "db/Registration.h"
#include "rtl/Exceptions.h"
#include "rtl/Properties.h"

namespace db {
namespace {

using rtl::SameName;
using rtl::Variant;

// Several stored names share one field type: ftWord becomes SmallInt, while ftLargeint and ftBCD
// become Float. An unlisted name raises instead of falling back to Unknown.
TFieldType DataTypeFromIdent(const std::string& ident) {
  static const std::pair<const char*, TFieldType> types[] = {
      {"ftUnknown", TFieldType::Unknown},    {"ftSmallint", TFieldType::SmallInt},
      {"ftWord", TFieldType::SmallInt},      {"ftInteger", TFieldType::Integer},
      {"ftAutoInc", TFieldType::Integer},    {"ftLargeint", TFieldType::Float},
      {"ftFloat", TFieldType::Float},        {"ftCurrency", TFieldType::Float},
      {"ftBCD", TFieldType::Float},          {"ftFMTBcd", TFieldType::Float},
      {"ftString", TFieldType::String},      {"ftWideString", TFieldType::String},
      {"ftMemo", TFieldType::String},        {"ftFixedChar", TFieldType::FixedChar},
      {"ftFixedWideChar", TFieldType::FixedChar}, {"ftDateTime", TFieldType::DateTime},
      {"ftDate", TFieldType::DateTime},      {"ftTime", TFieldType::DateTime},
      {"ftTimeStamp", TFieldType::DateTime}, {"ftBoolean", TFieldType::Boolean},
      {"ftBlob", TFieldType::Blob},          {"ftGraphic", TFieldType::Blob}};
  for (const auto& [name, type] : types)
    if (SameName(ident, name)) return type;
  throw rtl::Exception("Invalid data type " + ident);
}

TParamType ParamTypeFromIdent(const std::string& ident) {
  static const std::pair<const char*, TParamType> kinds[] = {
      {"ptUnknown", ptUnknown}, {"ptInput", ptInput}, {"ptOutput", ptOutput},
      {"ptInputOutput", ptInputOutput}, {"ptResult", ptResult}};
  for (const auto& [name, kind] : kinds)
    if (SameName(ident, name)) return kind;
  throw rtl::Exception("Invalid parameter type " + ident);
}

Variant VariantOf(const rtl::TPropValue& v) {
  switch (v.kind) {
    case rtl::TPropValue::Kind::Int: return Variant(static_cast<int64_t>(v.i));
    case rtl::TPropValue::Kind::Float: return Variant(static_cast<double>(v.f));
    case rtl::TPropValue::Kind::String: return Variant(v.s);
    case rtl::TPropValue::Kind::Bool: return Variant(v.b);
    // A bare identifier Null means SQL NULL; another identifier is kept as its text, whereas a
    // quoted 'Null' arrives as String and stays text.
    case rtl::TPropValue::Kind::Ident:
      if (SameName(v.s, "Null")) return Variant::Null();
      return Variant(v.s);
    default: throw rtl::Exception("Invalid parameter value");
  }
}

}  // namespace

SClientDataSet::SClientDataSet(rtl::TComponent* owner) : TDataSet(owner) {}

// Leaves the connection's client list, since the connection's destructor writes into every dataset
// still on it. If the connection went first, it has already cleared remoteConnection_.
SClientDataSet::~SClientDataSet() {
  if (remoteConnection_) remoteConnection_->RemoveClient(this);
}

bool SClientDataSet::InheritsFrom(const std::string& className) const {
  return SameName(className, "SClientDataSet") || SameName(className, "TClientDataSet") ||
         TDataSet::InheritsFrom(className);
}

// Moves the dataset from the old connection's client list to the new one's. The three pointers
// describe one object and must change together; the two casts give nullptr for a server that is
// not a component or keeps no client list, and for a null server.
void SClientDataSet::SetRemoteServer(IAppServerConnection* server) {
  if (server == remote_) return;
  if (remoteConnection_) remoteConnection_->RemoveClient(this);
  remote_ = server;
  remoteComponent_ = dynamic_cast<rtl::TComponent*>(server);
  remoteConnection_ = dynamic_cast<SDCOMConnection*>(server);
  if (remoteConnection_) remoteConnection_->AddClient(this);
}

IAppServerConnection& SClientDataSet::Server() const {
  if (!remote_) throw rtl::EDatabaseError("RemoteServer not assigned" + (Name().empty() ? "" : " in " + Name()));
  return *remote_;
}

// Parses again when the text differs from parsedText_ or ReadParams marked the list stale. The
// text itself is compared because SQL() hands out the list of lines, which a caller can change
// without a setter here running. With ParamCheck off, params_ stays as it was filled.
void SClientDataSet::SyncParams() {
  if (!paramCheck_) return;
  std::string text = sql_.Text();
  if (!paramsStale_ && text == parsedText_) return;
  params_.ParseSQL(text);
  parsedText_ = std::move(text);
  paramsStale_ = false;
}

TParams& SClientDataSet::Params() {
  SyncParams();
  return params_;
}

std::vector<ParamValue> SClientDataSet::ParamValues() {
  SyncParams();
  std::vector<ParamValue> out;
  std::vector<std::string> spellings;
  // One value per spelling in the text, so a server that binds names exactly finds each of them.
  for (const std::string& name : detail::ScanParamNames(sql_.Text())) {
    // Scanned names Id, ID, Id give two entries, Id and ID, in order of first appearance.
    if (std::find(spellings.begin(), spellings.end(), name) != spellings.end()) continue;
    spellings.push_back(name);
    // A name with no parameter, as can happen with ParamCheck off, still gets an entry: an untyped
    // NULL.
    TParam* p = params_.FindParam(name);
    if (p) out.push_back(p->ToParamValue(name));
    else out.push_back(ParamValue{name, TFieldType::Unknown, Variant::Null()});
  }
  return out;
}

void SClientDataSet::InternalOpen() {
  // Resolved before anything else, so a dataset without a server raises before its parameters are
  // touched.
  IAppServerConnection& server = Server();
  LoadResult(server.Fetch(providerName_, CommandText(), ParamValues()));
}

int SClientDataSet::Execute() {
  IAppServerConnection& server = Server();
  return server.Execute(providerName_, CommandText(), ParamValues());
}

void SClientDataSet::BeginUpdateWork() {
  IAppServerConnection& server = Server();
  // The connection is recorded after BeginWork succeeds, so a failed begin leaves no entry for a
  // later commit or rollback to act on.
  server.BeginWork();
  work_.push_back(&server);
}

// The entry is removed only once CommitWork has returned. If it raises, the connection is still on
// top of work_ for RollbackUpdateWork to find.
void SClientDataSet::CommitUpdateWork() {
  if (work_.empty()) return;
  work_.back()->CommitWork();  // a failing commit is rolled back by the caller
  work_.pop_back();
}

void SClientDataSet::RollbackUpdateWork() {
  if (work_.empty()) return;
  IAppServerConnection* server = work_.back();
  // Removed before the call, the reverse of the commit, so the entry is gone even when
  // RollbackWork raises.
  work_.pop_back();
  server->RollbackWork();
}

void SClientDataSet::ApplyRow(UpdateKind kind, const std::vector<Variant>& oldValues,
                              const std::vector<Variant>& newValues) {
  RowDelta delta;
  delta.kind = kind;
  delta.table = mainTable_;
  delta.commandText = CommandText();
  // Inserts and deletes are sent regardless; a Modify has to show a differing data field first.
  bool changed = kind != UpdateKind::Modify;
  for (int i = 0; i < FieldCount(); ++i) {
    TField* f = Fields(i);
    // Fields of other kinds, such as calculated ones, have no column to write or search by.
    if (f->FieldKind() != fkData) continue;
    FieldDelta fd;
    fd.name = f->FieldName();
    fd.type = f->DataType();
    // An insert has no old values and a delete no new ones, so that side of the delta keeps its
    // default.
    if (kind != UpdateKind::Insert) fd.oldValue = DataValue(oldValues, f);
    if (kind != UpdateKind::Delete) fd.newValue = DataValue(newValues, f);
    fd.inUpdate = f->ProviderFlags().Contains(pfInUpdate);
    fd.inWhere = f->ProviderFlags().Contains(pfInWhere);
    fd.inKey = f->ProviderFlags().Contains(pfInKey);
    if (kind == UpdateKind::Modify && fd.oldValue != fd.newValue) changed = true;
    delta.fields.push_back(std::move(fd));
  }
  // An edit that changed nothing has nothing to write.
  if (!changed) return;
  // Inside a unit the row goes to the connection the unit began on, even if RemoteServer was
  // changed meanwhile by an event.
  IAppServerConnection& server = work_.empty() ? Server() : *work_.back();
  server.ApplyUpdate(providerName_, delta);
}

// Replaces the parameters with the stored collection. An item without a DataType is Unknown, and
// one without a ParamType is ptInput.
void SClientDataSet::ReadParams(const rtl::TPropValue& collection) {
  if (collection.kind != rtl::TPropValue::Kind::Collection) throw rtl::Exception("Params must be a collection");
  params_.Clear();
  for (const auto& item : collection.items) {
    std::string name;
    TFieldType type = TFieldType::Unknown;
    TParamType paramType = ptInput;
    // Properties may come in any order, so the value is held until the parameter exists. The
    // pointer refers into the collection, which outlives the loop.
    const rtl::TPropValue* value = nullptr;
    for (const auto& [prop, v] : item) {
      if (SameName(prop, "Name")) name = v.AsText();
      else if (SameName(prop, "DataType")) type = DataTypeFromIdent(v.AsText());
      else if (SameName(prop, "ParamType")) paramType = ParamTypeFromIdent(v.AsText());
      else if (SameName(prop, "Value")) value = &v;
    }
    TParam* p = params_.CreateParam(type, name, paramType);
    if (value) p->SetValue(VariantOf(*value));
  }
  paramsStale_ = true;  // re-taken from the text at the next use, keeping these
}

void SClientDataSet::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (SameName(name, "CommandText")) {
    SetCommandText(value.AsText());
  } else if (SameName(name, "SQL.Strings") || SameName(name, "SQL")) {
    // Add appends, so the old lines must go first; CommandText and SQL fill this same list.
    sql_.Clear();
    for (const std::string& line : value.AsStrings()) sql_.Add(line);
  } else if (SameName(name, "ProviderName")) {
    SetProviderName(value.AsText());
  } else if (SameName(name, "Params")) {
    ReadParams(value);
  } else if (SameName(name, "Company")) {
    SetCompany(static_cast<int>(value.AsInt()));
  } else if (SameName(name, "SMainTable")) {
    SetSMainTable(value.AsText());
  } else if (SameName(name, "SAuditFields")) {
    SetSAuditFields(value.AsBool());
  } else if (SameName(name, "ParamCheck")) {
    SetParamCheck(value.AsBool());
  } else {
    TDataSet::SetProperty(name, value);
  }
}

void SClientDataSet::SetReference(const std::string& name, rtl::TComponent* target) {
  if (SameName(name, "RemoteServer")) {
    auto* server = rtl::ReferenceAs<IAppServerConnection>(target, "is not an application-server connection");
    SetRemoteServer(server);
  } else {
    TDataSet::SetReference(name, target);
  }
}

void SClientDataSet::FreeNotification(rtl::TComponent* freed) {
  // The null test matters because remoteComponent_ is also null for a server that is not a
  // component, and that server must not be dropped.
  if (freed && freed == remoteComponent_) {
    remote_ = nullptr;
    remoteComponent_ = nullptr;
    remoteConnection_ = nullptr;
  }
  TDataSet::FreeNotification(freed);
}

void detail::RegisterClientDataSetClass() {
  rtl::RegisterComponentClass<SClientDataSet>("SClientDataSet");
}

namespace {
// Initialising this constant runs the registration during static initialisation, so the class can
// be created by name from stored forms.
const bool kClientDataSetRegistered = (detail::RegisterClientDataSetClass(), true);
}

}  // namespace db
