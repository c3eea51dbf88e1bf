#include "framework/DLLUFORM.h"

#include "ctl/VelmarDBgrid.h"
#include "ctl/ZNavegador.h"
#include "ctl/ZPField.h"
#include "ctl/ZQDBQbe.h"
#include "ctl/ZqCmbCodigo.h"
#include "db/ClientDataSet.h"
#include "db/DataSet.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "forms/Reader.h"
#include "forms/Resources.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/SysUtils.h"
#include "rtl/Variant.h"
#include "ui/Button.h"
#include "ui/Containers.h"
#include "ui/Dialogs.h"
#include "ui/Edit.h"
#include "ui/Image.h"
#include "ui/Label.h"
#include "ui/SpeedButton.h"

ZN_DECLARE_RESOURCES(zn_framework);

TCaptura* Captura = nullptr;
std::string gStInsertar;
std::string gStEditar;

namespace {

// Raised by a double-click on a row and cleared at the start of each run; EjecutarCaptura counts
// it as acceptance beside mrOk.
bool gBoDblClick = false;
// Borrowed from the caller of EjecutarCaptura, not owned: the list must stay alive while the
// dialog runs, since CdsTmpAfterOpen and FormShow read it.
const rtl::TStringList* gLstTitulos = nullptr;
// The picker that receives the lookup value on accept. While it is null, the accept step skips the
// LookUpField work.
ctl::TZPField* gFldCaptura = nullptr;
// Search text as it stood before the latest key or button press, put back when the new text does
// not convert to the column's type.
std::string gStBusquedaAnterior;

std::string Linea(int i) { return std::to_string(i + 1); }

// The text converted to the type of the value the column holds now; EVariantError when it does
// not fit. A null value takes the text as it is.
rtl::Variant ComoTipoDe(const rtl::Variant& actual, const std::string& texto) {
  const rtl::Variant v(texto);
  // For an integer column "12" becomes the number 12, while "12a" raises the error that
  // edtBusquedaChange catches. Column types without a case are searched by the text itself.
  switch (actual.Type()) {
    case rtl::VarType::SmallInt:
    case rtl::VarType::Integer:
      return rtl::Variant(v.AsInt64());
    case rtl::VarType::Double:
    case rtl::VarType::Extended:
      return rtl::Variant(v.AsFloat());
    case rtl::VarType::DateTime:
      return rtl::Variant(v.AsDateTime());
    case rtl::VarType::Boolean:
      return rtl::Variant(v.AsBoolean());
    default:
      return v;
  }
}

// The destination field's Tag is raised for the write and restored however it ends.
struct TTagElevado {
  db::TField& campo;
  int anterior;
  // A Tag of 3 reads 1003 during the write and 3 again afterwards. The guard keeps a reference, so
  // the field must outlive it.
  explicit TTagElevado(db::TField& f) : campo(f), anterior(f.Tag) { campo.Tag = anterior + 1000; }
  ~TTagElevado() { campo.Tag = anterior; }
};

}  // namespace

TCaptura::TCaptura(rtl::TComponent* owner) : ui::TForm(owner) {
  zn_register_resources_zn_framework();
  forms::ReadComponentResource(this, "DLLUFORM");
  Label3 = rtl::FindPublished<ui::TLabel>(*this, "Label3");
  CmbCampos = rtl::FindPublished<ctl::TZqCmbCodigo>(*this, "CmbCampos");
  Label4 = rtl::FindPublished<ui::TLabel>(*this, "Label4");
  edtBusqueda = rtl::FindPublished<ui::TEdit>(*this, "edtBusqueda");
  Label5 = rtl::FindPublished<ui::TLabel>(*this, "Label5");
  edtValor = rtl::FindPublished<ui::TEdit>(*this, "edtValor");
  SpeedButton1 = rtl::FindPublished<ui::TSpeedButton>(*this, "SpeedButton1");
  DBGrid1 = rtl::FindPublished<ctl::TVelmarDBgrid>(*this, "DBGrid1");
  ZNavegador1 = rtl::FindPublished<ctl::TZNavegador>(*this, "ZNavegador1");
  Panel2 = rtl::FindPublished<ui::TPanel>(*this, "Panel2");
  BitBtnAceptar = rtl::FindPublished<ui::TBitBtn>(*this, "BitBtnAceptar");
  BitBtn2 = rtl::FindPublished<ui::TBitBtn>(*this, "BitBtn2");
  ZQDBQbe1 = rtl::FindPublished<ctl::TZQDBQbe>(*this, "ZQDBQbe1");
  BitBtn3 = rtl::FindPublished<ui::TBitBtn>(*this, "BitBtn3");
  sistemas = rtl::FindPublished<ui::TPanel>(*this, "sistemas");
  ImgVelmar = rtl::FindPublished<ui::TImage>(*this, "ImgVelmar");
  LblVersion = rtl::FindPublished<ui::TLabel>(*this, "LblVersion");
  LblNmVersion = rtl::FindPublished<ui::TLabel>(*this, "LblNmVersion");
  Datos1 = rtl::FindPublished<db::TDataSource>(*this, "Datos1");
  CdsTmp = rtl::FindPublished<db::SClientDataSet>(*this, "CdsTmp");
  SetName("Captura");
  DoCreate();
}

// Maps handler names to methods. A name must match its table entry to be bound here; other names
// go on to the base form.
std::any TCaptura::FindMethod(const std::string& handlerName) {
  static const rtl::TPublished<TCaptura> table{
      {"FormShow", &TCaptura::FormShow},
      {"BitBtnAceptarClick", &TCaptura::BitBtnAceptarClick},
      {"Datos1DataChange", &TCaptura::Datos1DataChange},
      {"CdsTmpAfterOpen", &TCaptura::CdsTmpAfterOpen},
      {"DBGrid1DblClick", &TCaptura::DBGrid1DblClick},
      {"CmbCamposClick", &TCaptura::CmbCamposClick},
      {"edtBusquedaKeyPress", &TCaptura::edtBusquedaKeyPress},
      {"edtBusquedaChange", &TCaptura::edtBusquedaChange},
      {"SpeedButton1Click", &TCaptura::SpeedButton1Click},
  };
  std::any method = table.Find(this, handlerName);
  return method.has_value() ? method : ui::TForm::FindMethod(handlerName);
}

bool TCaptura::CapturarCampo(ctl::TZPField* picker) {
  // A picker Tag of 0 makes FormShow run the query straight away; another value makes it start
  // with the query-by-example control.
  FBoAbrir = picker->Tag == 0;
  gFldCaptura = picker;
  return EjecutarCaptura(picker->RemoteServer(), picker->DataSet(), picker->SQL(), picker->Variables(),
                         picker->Destino(), picker->Valores(), picker->Titulos(), picker->Titulo());
}

bool TCaptura::EjecutarCaptura(db::IAppServerConnection* pRemoteServer, db::TDataSet* pDataSet,
                               const rtl::TStringList& pSQL, const rtl::TStringList& pVariables,
                               const rtl::TStringList& pDestino, rtl::TStringList& pValores,
                               const rtl::TStringList& pTitulos, const std::string& pTitulo) {
  gBoDblClick = false;
  bool resultado = false;
  // The run works on its own copies because the accept handler trims and upper-cases the variable
  // and destination lines in place, while the caller's lists are const.
  FVariables.Clear();
  FValores.Clear();
  FDestino.Clear();
  for (int i = 0; i < pVariables.Count(); ++i) FVariables.Add(pVariables[i]);
  for (int i = 0; i < pDestino.Count(); ++i) FDestino.Add(pDestino[i]);
  FDataSet = pDataSet;
  SetCaption(pTitulo);

  // The query is closed after the run however it ends, a failing open included.
  struct TCerrar {
    db::SClientDataSet* cds;
    ~TCerrar() { cds->Close(); }
  } cerrar{CdsTmp};
  CdsTmp->Close();
  CdsTmp->SetRemoteServer(pRemoteServer);
  CdsTmp->SetCommandText("");
  std::string texto;
  // Lines are joined with a newline between them and none at the front: "SELECT A" and "FROM T"
  // become two lines of one command.
  for (int i = 0; i < pSQL.Count(); ++i) texto += (i ? "\n" : "") + pSQL[i];
  CdsTmp->SetCommandText(texto);
  ZQDBQbe1->SetDataset(CdsTmp);
  // Must precede the first Zquery below, because opening the query fires CdsTmpAfterOpen, which
  // reads the titles.
  gLstTitulos = &pTitulos;

  // Tag records whether the SQL already has a WHERE, in upper or lower case: 1 means that a
  // further condition is joined with AND, 0 that it needs its own WHERE.
  ZQDBQbe1->Tag = 0;
  for (int i = 0; i < pSQL.Count(); ++i)
    if (rtl::UpperCase(pSQL[i]).find("WHERE") != std::string::npos) {
      ZQDBQbe1->Tag = 1;
      break;
    }

  auto& formato = rtl::FormatSettings();
  // The fallback format is written through the reference into the run-time library's settings, not
  // into a local copy.
  if (rtl::Trim(formato.ShortDateFormat).empty()) formato.ShortDateFormat = "dd/MM/yyyy";
  ZQDBQbe1->SetFormatoFecha(formato.ShortDateFormat);
  ZQDBQbe1->SetBusquedaParcial(true);
  ZQDBQbe1->Inicializar(false);

  // The added condition is false for every row, so this query brings the columns without data.
  // FormShow issues the real one.
  ZQDBQbe1->Zquery(ZQDBQbe1->Tag == 0 ? " WHERE 1=0" : " AND 1=0");
  DBGrid1->SetEnabled(true);

  // A double-click ends the dialog through Close rather than an OK result, hence the second test.
  resultado = ShowModal() == ui::mrOk || gBoDblClick;
  if (FValores.Count() > 0) {
    pValores.Clear();
    for (int i = 0; i < FValores.Count(); ++i) pValores.Add(FValores[i]);
  }
  return resultado;
}

void TCaptura::FormShow(rtl::TObject* /*Sender*/) {
  ZQDBQbe1->SetFlat(false);
  const rtl::TDateTime hoy = rtl::Date();
  // The caption follows the current date: in 2024 it reads "Versión 24.0 2024".
  LblVersion->SetCaption("Versión " + rtl::FormatDateTime("yy", hoy) + ".0 " + rtl::FormatDateTime("yyyy", hoy));
  if (FBoAbrir)
    ZQDBQbe1->Zquery("");
  else
    ZQDBQbe1->Click();

  // Filled after the query has run, since the entries come from its open fields; with the query
  // closed the combo stays empty.
  CmbCampos->Limpiar();
  const bool conTitulos = gLstTitulos && gLstTitulos->Count() > 0;
  if (CdsTmp->Active())
    for (int i = 0; i < CdsTmp->FieldCount(); ++i) {
      const std::string& nombre = CdsTmp->Fields(i)->FieldName();
      // A title list shorter than the fields (already reported) shows the remaining field names.
      const std::string item = conTitulos && i < gLstTitulos->Count() ? (*gLstTitulos)[i] : nombre;
      // The title is what the user sees and the field name is the entry's code, which
      // edtBusquedaChange gets back through Codigo.
      CmbCampos->Agregar(item, nombre);
    }
  if (CmbCampos->Items().Count() > 0) CmbCampos->SetItemIndex(0);
  edtBusqueda->SetText("");
  edtValor->SetText("");
}

// Runs at every opening of the query, so the titles are applied again after each new search. They
// are matched to fields by position; with 3 titles for 4 fields no label is changed and a message
// is shown.
void TCaptura::CdsTmpAfterOpen(db::TDataSet* /*DataSet*/) {
  if (gLstTitulos && gLstTitulos->Count() > 0) {
    if (gLstTitulos->Count() != CdsTmp->FieldCount())
      ui::ShowMessage("[Error en TITULOS][Falta definicion de titulos]");
    else
      for (int i = 0; i < gLstTitulos->Count(); ++i) CdsTmp->Fields(i)->SetDisplayLabel((*gLstTitulos)[i]);
  }
  // The width ends as it began; the two assignments only take the grid through a resize.
  DBGrid1->SetWidth(DBGrid1->Width() + 1);
  DBGrid1->SetWidth(DBGrid1->Width() - 1);
}

void TCaptura::Datos1DataChange(rtl::TObject* /*Sender*/, db::TField* /*Field*/) {
  BitBtnAceptar->SetEnabled(CdsTmp->Active() && !CdsTmp->IsEmpty());
}

void TCaptura::BitBtnAceptarClick(rtl::TObject* /*Sender*/) {
  // Line i of the variables names a query column and line i of the destination names the field
  // that takes its value. The first invalid line ends the loop with a message.
  for (int i = 0; i < FVariables.Count(); ++i) {
    const std::string v = rtl::UpperCase(rtl::Trim(FVariables[i]));
    if (v.empty()) {
      ui::ShowMessage("[Error en VARIABLES][Linea (" + Linea(i) + ") vacia ]");
      return;
    }
    FVariables.Put(i, v);
    db::TField* columna = nullptr;
    for (int k = 0; k < CdsTmp->FieldCount() && !columna; ++k)
      if (rtl::UpperCase(rtl::Trim(CdsTmp->Fields(k)->FieldName())) == v) columna = CdsTmp->Fields(k);
    if (!columna) {
      if (FDataSet) {
        ui::ShowMessage("[Error en VARIABLES][no existe variable <" + v + "> en Query ]");
        return;
      }
      // Without a destination the name is not checked; a missing column gives its lookup's error.
      columna = CdsTmp->FieldByName(v);
    }
    const std::string valor = columna->AsString();
    // Gathered before the destination is looked at, so a run without a dataset still returns its
    // values.
    FValores.Add(valor);
    if (!FDataSet) continue;

    // A destination list shorter than the variables reads as a blank line.
    const std::string d = i < FDestino.Count() ? rtl::UpperCase(rtl::Trim(FDestino[i])) : std::string();
    if (i < FDestino.Count()) FDestino.Put(i, d);
    if (d.empty()) {
      ui::ShowMessage("[Error en DESTINO][Linea (" + Linea(i) + ") vacia ]");
      return;
    }
    // Evaluated afresh at each call because Insert and Edit change the state. Once the first line
    // has started one, later lines find the dataset already editing and write to the same record.
    auto editando = [&] { return FDataSet->State() == db::dsEdit || FDataSet->State() == db::dsInsert; };
    if (!editando()) {
      if (FDataSet->IsEmpty() && gStInsertar == "S")
        FDataSet->Insert();
      else if (!FDataSet->IsEmpty() && gStEditar == "S")
        FDataSet->Edit();
    }
    // A destination still in browse state is not written; the value stays in the list only.
    if (!editando()) continue;

    // Set before the destination field is written, so code reacting to that write already finds
    // the lookup value of this row. An unknown LookUpField is reported but does not stop the copy.
    if (gFldCaptura) {
      const std::string lookUp = gFldCaptura->LookUpField();
      if (!lookUp.empty()) {
        if (db::TField* f = CdsTmp->FindField(rtl::Trim(lookUp)))
          gFldCaptura->SetLookUpValue(f->AsString());
        else
          ui::MessageDlg(" Error de parametrización de componente [" + gFldCaptura->Name() + "] campo LookUpField [" +
                             lookUp + "] no encontrado en query de consulta ",
                         ui::mtError, {ui::mbOK});
      } else {
        gFldCaptura->SetLookUpValue("");
      }
    }

    db::TField* destino = FDataSet->FindField(d);
    if (!destino) {
      ui::ShowMessage("[Error en DESTINO][no existe campo <" + d + "> en destino ]");
      return;
    }
    TTagElevado elevado(*destino);
    destino->SetAsString(valor);
  }
}

void TCaptura::DBGrid1DblClick(rtl::TObject* /*Sender*/) {
  if (!CdsTmp->Active() || CdsTmp->IsEmpty()) return;
  // The row is gathered before Close, while the query is still open.
  BitBtnAceptarClick(BitBtnAceptar);
  Close();
  gBoDblClick = true;
}

void TCaptura::CmbCamposClick(rtl::TObject* /*Sender*/) {
  // Empty text makes edtBusquedaChange return at once, so clearing the box does not move the
  // current row.
  edtBusqueda->SetText("");
  edtValor->SetText("");
}

void TCaptura::edtBusquedaKeyPress(rtl::TObject* /*Sender*/, char32_t& /*Key*/) {
  // The key has not reached the box yet: with "12" shown and "x" pressed, "12" is what gets
  // remembered.
  gStBusquedaAnterior = edtBusqueda->Text();
}

void TCaptura::edtBusquedaChange(rtl::TObject* /*Sender*/) {
  const std::string texto = edtBusqueda->Text();
  if (texto.empty() || !CdsTmp->Active()) return;
  const std::string columna = CmbCampos->Codigo();
  if (columna.empty()) return;
  rtl::Variant buscado;
  try {
    // The current row's value supplies the type to convert to.
    buscado = ComoTipoDe(CdsTmp->FieldByName(columna)->AsVariant(), texto);
  } catch (const rtl::EVariantError&) {
    edtBusqueda->SetText(gStBusquedaAnterior);
    edtValor->SetText("");
    return;
  }
  // Partial and case-insensitive, so "gar" can land on "Garcia" in a text column.
  CdsTmp->Locate(columna, buscado, {db::loCaseInsensitive, db::loPartialKey});
}

void TCaptura::SpeedButton1Click(rtl::TObject* /*Sender*/) {
  // No key press comes before this change, so the text to fall back on is saved here before it is
  // replaced.
  gStBusquedaAnterior = edtBusqueda->Text();
  edtBusqueda->SetText(edtValor->Text());
}
