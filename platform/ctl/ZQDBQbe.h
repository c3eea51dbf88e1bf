#pragma once
#include <map>
#include <string>
#include <vector>

#include "ctl/QbeCriteria.h"
#include "rtl/StringList.h"
#include "rtl/Variant.h"
#include "ui/SpeedButton.h"

namespace db {
class TDataSet;
class SClientDataSet;
}  // namespace db

namespace ctl {

struct TQbeField;

// Query by example over a client dataset: a button whose click asks the user for criteria on the
// dataset's columns and re-opens the dataset with them. The criteria become conditions with
// parameters; what the user typed is only ever a parameter value. Conditions go before a trailing
// ORDER BY (or GROUP BY, HAVING, LIMIT) of the command text and join it with WHERE when Tag is 0,
// with AND when Tag is 1 (the text already has a condition).
class TZQDBQbe : public ui::TSpeedButton {
 public:
  explicit TZQDBQbe(rtl::TComponent* owner);
  UI_CLASS(TZQDBQbe, ui::TSpeedButton)

  // Binds the client dataset the queries run on; its command text now is the base of every query
  // (a text that someone else changes later becomes the new base).
  void SetDataset(db::TDataSet* dataSet);
  db::TDataSet* Dataset() const;
  // Takes the dataset's command text afresh as the base; false also forgets the criteria the user
  // typed before.
  void Inicializar(bool conservarCriterios);
  // Runs the base command with text as a further condition (" WHERE 1=0", " AND 1=0", "" for
  // every row) and the fixed conditions, and opens the dataset. A failure reaches the caller and
  // leaves the dataset closed.
  void Zquery(const std::string& text);
  // Opens the criteria dialog over the dataset's columns. Aceptar runs the query with the criteria
  // given (every row of the fixed conditions when none is), Todos runs it without criteria and
  // forgets them; Cancelar leaves the dataset as it is. Then OnClick.
  void Click() override;

  // A condition the owner fixes in code, added to every query as fieldName = value (bound as a
  // parameter): the master form keeps its list to the current company this way.
  void AgregarCondicionFija(const std::string& fieldName, const rtl::Variant& value);
  void LimpiarCondicionesFijas();

  // How typed dates are read (the process's short date format unless set).
  const std::string& FormatoFecha() const { return formatoFecha_; }
  void SetFormatoFecha(const std::string& format) { formatoFecha_ = format; }
  // A plain text criterion matches the values that begin with it.
  bool BusquedaParcial() const { return busquedaParcial_; }
  void SetBusquedaParcial(bool on) { busquedaParcial_ = on; }
  // Texts compared without regard to letter case.
  bool SQLUpperCase() const { return sqlUpperCase_; }
  void SetSQLUpperCase(bool on) { sqlUpperCase_ = on; }
  // Stored settings of the component, kept as given; the queries always go to the server.
  bool PermiteFiltro() const { return permiteFiltro_; }
  void SetPermiteFiltro(bool on) { permiteFiltro_ = on; }
  bool Refrescar() const { return refrescar_; }
  void SetRefrescar(bool on) { refrescar_ = on; }
  // Field names left out of the criteria (letter case ignored).
  rtl::TStringList& CamposExcluidos() { return camposExcluidos_; }

  // The criteria the user gave last, by field name.
  const std::map<std::string, std::string>& Criterios() const { return criterios_; }
  // Runs the query with these criteria, as the dialog's Aceptar does; a criterion that does not
  // fit its column raises EConvertError before anything runs.
  void EjecutarCriterios(const std::map<std::string, std::string>& criterios);
  // The columns the dialog offers: visible data fields that are not excluded.
  std::vector<TQbeField> CamposCriterio() const;

  void SetProperty(const std::string& name, const rtl::TPropValue& value) override;
  void SetReference(const std::string& name, rtl::TComponent* target) override;
  void FreeNotification(rtl::TComponent* freed) override;

 private:
  struct FixedCondition {
    std::string fieldName;
    rtl::Variant value;
  };

  db::SClientDataSet& Client() const;
  const std::string& Base();
  void Run(const std::string& text, const std::vector<TQbeCondition>& criteria);
  TQbeOptions Options() const;

  db::TDataSet* dataSet_ = nullptr;
  std::string base_;
  std::string lastText_;      // the command text the last query gave the dataset
  std::string lastFragment_;  // what it inserted into the base
  std::vector<FixedCondition> fixed_;
  std::map<std::string, std::string> criterios_;
  std::string formatoFecha_;
  bool busquedaParcial_ = false;
  bool sqlUpperCase_ = true;
  bool permiteFiltro_ = false;
  bool refrescar_ = true;
  rtl::TStringList camposExcluidos_;
};

}  // namespace ctl
