/*
 * Turns typed criteria and fixed conditions into a parameterised command text for a client dataset
 * and opens it. A click shows the criteria dialog; accepting goes through EjecutarCriterios, which
 * parses the criteria, and Run, which puts the joined conditions into the base text, binds the
 * parameters and opens the dataset. The base text, the text last set and the fragment last
 * inserted are kept together, so that a new query replaces the previous conditions instead of
 * adding to them. Tag 0 means that the base text has no WHERE yet; with another value conditions
 * are joined with AND.
 */
#include "ctl/ZQDBQbe.h"

#include <memory>

#include "ctl/FrmZQDBQbe.h"
#include "ctl/detail/Support.h"
#include "db/ClientDataSet.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/Properties.h"
#include "rtl/SysUtils.h"
#include "ui/Application.h"
#include "ui/Screen.h"

namespace ctl {

using rtl::Is;

namespace {

struct FreeForm {
  void operator()(ui::TForm* f) const { ui::FreeComponent(f); }
};

// Uses the setter for the column's type. Other types, such as the Unknown of a fixed condition,
// pass the variant as it is.
void SetParamValue(db::TParam& p, const TQbeParam& q) {
  switch (q.type) {
    case db::TFieldType::Integer: return p.SetAsInteger(q.value.AsInteger());
    case db::TFieldType::Float: return p.SetAsFloat(q.value.AsFloat());
    case db::TFieldType::DateTime: return p.SetAsDateTime(q.value.AsDateTime());
    case db::TFieldType::String: return p.SetAsString(q.value.AsString());
    default: return p.SetValue(q.value);
  }
}

}  // namespace

TZQDBQbe::TZQDBQbe(rtl::TComponent* owner) : ui::TSpeedButton(owner) {}

// Takes the text the dataset has at this moment as the base. Another kind of dataset is accepted
// here, but Client raises once a query is tried.
void TZQDBQbe::SetDataset(db::TDataSet* dataSet) {
  dataSet_ = dataSet;
  base_.clear();
  lastText_.clear();
  lastFragment_.clear();
  if (auto* cds = dynamic_cast<db::SClientDataSet*>(dataSet)) {
    base_ = cds->CommandText();
    lastText_ = base_;
  }
}

db::TDataSet* TZQDBQbe::Dataset() const { return dataSet_; }

db::SClientDataSet& TZQDBQbe::Client() const {
  auto* cds = dynamic_cast<db::SClientDataSet*>(dataSet_);
  if (!cds)
    throw rtl::Exception("Error de parametrización de componente [" + Name() +
                         "]: no tiene un conjunto de datos cliente asignado");
  return *cds;
}

// As long as the dataset holds the text Run set, the stored base stands: after "select * from t
// WHERE (a = :ZQBE1)" the next query starts from "select * from t" again.
const std::string& TZQDBQbe::Base() {
  std::string now = Client().CommandText();
  if (now != lastText_) {
    // Someone else changed the text: it is the new base, without what the last query put in.
    if (!lastFragment_.empty())
      if (auto at = now.find(lastFragment_); at != std::string::npos) now.erase(at, lastFragment_.size());
    base_ = now;
    lastText_ = now;
    lastFragment_.clear();
  }
  return base_;
}

// The text the dataset has now becomes the base, with whatever conditions it contains. Fixed
// conditions stay in force either way.
void TZQDBQbe::Inicializar(bool conservarCriterios) {
  lastText_.clear();
  lastFragment_.clear();
  base_.clear();
  if (auto* cds = dynamic_cast<db::SClientDataSet*>(dataSet_)) base_ = lastText_ = cds->CommandText();
  if (!conservarCriterios) criterios_.clear();
}

void TZQDBQbe::AgregarCondicionFija(const std::string& fieldName, const rtl::Variant& value) {
  // The name is written into the SQL text itself, while the value is bound as a parameter; hence
  // only identifiers are accepted.
  if (!detail::IsIdentifier(fieldName))
    throw rtl::Exception("Campo no válido para una condición fija: '" + fieldName + "'");
  fixed_.push_back({fieldName, value});
}

void TZQDBQbe::LimpiarCondicionesFijas() { fixed_.clear(); }

TQbeOptions TZQDBQbe::Options() const {
  TQbeOptions o;
  o.dateFormat = formatoFecha_.empty() ? rtl::FormatSettings().ShortDateFormat : formatoFecha_;
  o.upperCase = sqlUpperCase_;
  o.partial = busquedaParcial_;
  return o;
}

std::vector<TQbeField> TZQDBQbe::CamposCriterio() const {
  std::vector<TQbeField> out;
  if (!dataSet_) return out;
  for (int k = 0; k < dataSet_->FieldCount(); ++k) {
    db::TField* f = dataSet_->Fields(k);
    auto t = f->DataType();
    // Field names also go into the SQL as they are, so one that is not an identifier is left out.
    if (f->FieldKind() != db::fkData || !f->Visible() || t == db::TFieldType::Blob ||
        t == db::TFieldType::Boolean || t == db::TFieldType::Unknown || !detail::IsIdentifier(f->FieldName()))
      continue;
    if (camposExcluidos_.IndexOf(f->FieldName()) >= 0) continue;
    out.push_back({f->FieldName(), f->DisplayLabel(), t});
  }
  return out;
}

void TZQDBQbe::Zquery(const std::string& text) { Run(text, {}); }

void TZQDBQbe::EjecutarCriterios(const std::map<std::string, std::string>& criterios) {
  Client();
  const auto fields = CamposCriterio();
  // A name that is not among the criteria fields raises instead of being ignored, which would show
  // more rows than the user asked for.
  for (const auto& [name, text] : criterios) {
    bool known = false;
    for (const auto& f : fields) known = known || rtl::SameName(f.fieldName, name);
    if (!known) throw rtl::Exception("El campo " + name + " no admite criterios de consulta");
  }
  const TQbeOptions options = Options();
  std::vector<TQbeCondition> conditions;
  // One counter serves all fields, so parameter names do not repeat within the statement.
  int counter = 0;
  for (const auto& f : fields) {
    for (const auto& [name, text] : criterios) {
      if (!rtl::SameName(f.fieldName, name)) continue;
      TQbeCondition c = ParseCriterion(f.fieldName, f.label, f.type, text, options, counter);
      if (!c.sql.empty()) conditions.push_back(std::move(c));
    }
  }
  // Stored only after all criteria have parsed: a value that does not fit leaves the remembered
  // criteria and the open dataset as they were.
  criterios_ = criterios;
  // Accepting without criteria means every row (of the fixed conditions), as Todos.
  Run("", conditions);
}

void TZQDBQbe::Run(const std::string& text, const std::vector<TQbeCondition>& criteria) {
  db::SClientDataSet& ds = Client();
  const std::string base = Base();

  std::vector<std::string> conditions;
  std::vector<TQbeParam> params;
  int fixedCount = 0;
  for (const auto& f : fixed_) {
    // The ZQBEF prefix keeps these names apart from the ZQBE<n> of typed criteria.
    std::string name = "ZQBEF" + std::to_string(++fixedCount);
    conditions.push_back(f.fieldName + " = :" + name);
    params.push_back({name, db::TFieldType::Unknown, f.value});
  }
  for (const auto& c : criteria) {
    conditions.push_back(c.sql);
    params.insert(params.end(), c.params.begin(), c.params.end());
  }

  std::string fragment = text;
  if (!conditions.empty()) {
    // With Tag 0 and no text, one fixed condition gives " WHERE (cod_empr = :ZQBEF1)"; with the
    // text " WHERE 1=0" it gives " WHERE 1=0 AND (cod_empr = :ZQBEF1)".
    bool where = Tag == 0 && rtl::Trim(text).empty();
    std::string joined;
    for (const auto& c : conditions) joined += (joined.empty() ? "" : " AND ") + c;
    fragment += std::string(where ? " WHERE " : " AND ") + "(" + joined + ")";
  }

  const std::string sql = InsertCondition(base, fragment);
  ds.Close();
  ds.SetCommandText(sql);
  // Read back from the dataset, because Base compares with what the dataset returns.
  lastText_ = ds.CommandText();
  lastFragment_.clear();
  if (!fragment.empty())
    if (auto at = sql.find(fragment); at != std::string::npos) lastFragment_ = sql.substr(at, sql.size() - base.size());
  // Parameters are found by name in the new text, so they are filled after it is set and before
  // Open.
  for (const auto& p : params) SetParamValue(*ds.ParamByName(p.name), p);
  ui::TBusyCursor busy;
  ds.Open();
}

void TZQDBQbe::Click() {
  db::SClientDataSet& ds = Client();
  // 1=0 matches no row, so the dataset opens just to give CamposCriterio its fields.
  if (!ds.Active() && ds.FieldCount() == 0) Zquery(Tag == 0 ? " WHERE 1=0" : " AND 1=0");  // learn the columns
  std::unique_ptr<TFrmZQDBQbe, FreeForm> dialog(new TFrmZQDBQbe(nullptr));
  dialog->Preparar(CamposCriterio(), criterios_, Options());
  switch (dialog->ShowModal()) {
    case ui::mrOk: EjecutarCriterios(dialog->Criterios()); break;
    case ui::mrAll:
      // Showing everything forgets the typed criteria, but Run still applies the fixed conditions.
      criterios_.clear();
      Run("", {});
      break;
    default: break;
  }
  // The dialog is freed before the OnClick handler runs, which also happens after a cancel.
  dialog.reset();
  ui::TSpeedButton::Click();
}

void TZQDBQbe::SetProperty(const std::string& name, const rtl::TPropValue& value) {
  if (Is(name, "FormatoFecha")) return SetFormatoFecha(value.AsText());
  if (Is(name, "BusquedaParcial")) return SetBusquedaParcial(value.AsBool());
  if (Is(name, "SQLUpperCase")) return SetSQLUpperCase(value.AsBool());
  if (Is(name, "PermiteFiltro")) return SetPermiteFiltro(value.AsBool());
  if (Is(name, "Refrescar")) return SetRefrescar(value.AsBool());
  if (Is(name, "CamposExcluidos.Strings") || Is(name, "CamposExcluidos")) {
    camposExcluidos_.Clear();
    for (const auto& s : value.AsStrings()) camposExcluidos_.Add(s);
    return;
  }
  ui::TSpeedButton::SetProperty(name, value);
}

void TZQDBQbe::SetReference(const std::string& name, rtl::TComponent* target) {
  if (Is(name, "DataSet") || Is(name, "Dataset")) {
    auto* ds = rtl::ReferenceAs<db::TDataSet>(target, "is not a dataset");
    return SetDataset(ds);
  }
  ui::TSpeedButton::SetReference(name, target);
}

void TZQDBQbe::FreeNotification(rtl::TComponent* freed) {
  // With the pointer cleared, a later query raises in Client instead of using a freed dataset.
  if (freed == dataSet_) dataSet_ = nullptr;
  ui::TSpeedButton::FreeNotification(freed);
}

}  // namespace ctl
