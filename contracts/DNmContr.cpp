/*
 * Holds the contract screen's data: it loads the datasets from an embedded resource, checks each
 * contract field as it is written, fills the display names and carries a save into its side
 * records. A save runs from the before-edit snapshot through the before-post checks and salary
 * history to the after-post work, which writes the internal résumé row and the pension news by
 * comparing the saved row with the snapshot. The marks for a salary change and for an insertion
 * link these steps, so their order matters. Lookups are keyed by the company in Application->Tag,
 * and the combos belong to FrmNmPvinc.
 */
#include "contracts/DNmContr.h"

#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "contracts/UNmPvinc.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "db/DataSource.h"
#include "db/Field.h"
#include "db/Registration.h"
#include "forms/Reader.h"
#include "forms/Resources.h"
#include "framework/DArboles.h"
#include "gnnorma/Ugnlibre.h"
#include "gnnorma/Ugnnorma.h"
#include "report/ReportComponents.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/StringList.h"
#include "rtl/SysUtils.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"
#include "ui/Dialogs.h"
#include "ui/Graphics.h"
#include "ui/PrinterSetupDialog.h"
#include "ui/Screen.h"

// Null until the module is created. CrearFormas creates it before the tree module and the contract
// form, so code here that uses DtmArboles or FrmNmPvinc has to run after construction.
TDtmNmContr* DtmNmContr = nullptr;

ZN_DECLARE_RESOURCES(zn_contracts_objects);

namespace {

// The logged-in user, as the contract form tells it.
std::string CodiUsua() { return FrmNmPvinc ? FrmNmPvinc->CodiUsua() : gnnorma::gStCodiUsua; }

// Read again on each call instead of being kept, so a change of company reaches the next query
// without anything here being told.
int CodigoEmpresa() { return ui::Application->Tag; }

// Shown as the employee's names when the company's list does not hold the contract's employee.
constexpr char kNoExiste[] = "NO EXISTE EN BASE DE DATOS";

// Pension type code to item: 0, then 101..115 and 120..124 (116..119 have no item).
int ItemTipoPension(int code) {
  // Code 0 is a real choice and takes the first item. It is tested apart because the ranges below
  // start at 101.
  if (code == 0) return 0;
  if (code >= 101 && code <= 115) return code - 100;
  // The items close up over the gap in the codes: 115 gives 15 and 120 gives 16, up to 124, which
  // gives 20.
  if (code >= 120 && code <= 124) return code - 104;
  // A code without an item, such as 117, gives -1, which SeleccionarCombos passes on as "nothing
  // selected".
  return -1;
}

// A code-list rule: the value read as text must be one of the letters, exactly.
void EnLista(const db::TField* campo, std::initializer_list<const char*> aceptados, const char* mensaje) {
  // The comparison is exact, so "f" is refused where "F" is accepted, and an empty text matches
  // none of the lists passed in this unit.
  const std::string valor = campo->AsString();
  for (const char* aceptado : aceptados)
    if (valor == aceptado) return;
  // Throwing is how a rule refuses the value. The message is the caller's, because it names the
  // letters that the field accepts.
  throw rtl::Exception(mensaje);
}

// Only "I" and "R" count here. "J", which the ind_acti rule also accepts, does not, and neither do
// "A", "B" and "P". The rules for the retirement resolution and date and the clearing of the
// motive all rest on this test.
bool InactivoOJubilado(const std::string& indicador) { return indicador == "I" || indicador == "R"; }

// A whole number with optional leading blanks and sign and nothing after its digits.
bool LeerEntero(const std::string& texto, int64_t& numero) {
  // Only leading blanks are skipped. A trailing one stays and makes the text fail the end check
  // below.
  size_t i = texto.find_first_not_of(' ');
  if (i == std::string::npos) return false;
  bool negativo = false;
  // The character is compared before i moves past it, so negativo is true only for '-', while '+'
  // is just skipped.
  if (texto[i] == '+' || texto[i] == '-') negativo = texto[i++] == '-';
  // A digit is required right after the sign, so "-", "+ 5" and "--5" are refused before the
  // conversion.
  if (i == texto.size() || texto[i] < '0' || texto[i] > '9') return false;
  uint64_t magnitud = 0;
  const char* fin = texto.data() + texto.size();
  // The digits are read as an unsigned magnitude and the sign is applied afterwards. from_chars
  // stops at the first character that is not a digit, and resto tells where: for "12A" it points
  // at the 'A', differs from fin, and the text is refused.
  auto [resto, error] = std::from_chars(texto.data() + i, fin, magnitud);
  // Far beyond any small integer: no number we could propose a successor for.
  if (error != std::errc() || resto != fin || magnitud > (uint64_t{1} << 40)) return false;
  // The magnitude is at most 2 to the 40th here, so neither the cast nor the negation can
  // overflow.
  numero = negativo ? -static_cast<int64_t>(magnitud) : static_cast<int64_t>(magnitud);
  return true;
}

// Automatic calculation is switched back on however the writes end.
class TSinCalculo {
 public:
  // Switches calculation off for the life of the object. The dataset is not owned and must outlive
  // it.
  explicit TSinCalculo(db::TDataSet* ds) : ds_(ds) { ds_->SetAutoCalcFields(false); }
  // Sets true whatever the value was before, so two of these must not be nested on one dataset:
  // the inner one would switch calculation on too early.
  ~TSinCalculo() { ds_->SetAutoCalcFields(true); }
  // A copy would switch calculation back on when the first of the two objects died, so copying is
  // ruled out.
  TSinCalculo(const TSinCalculo&) = delete;
  TSinCalculo& operator=(const TSinCalculo&) = delete;

 private:
  db::TDataSet* ds_;
};

}  // namespace

// The order of these steps matters: classes and resources are registered before the reader needs
// them, the pointers are fetched once the components exist, and the creation event comes last.
TDtmNmContr::TDtmNmContr(rtl::TComponent* owner) : ui::TDataModule(owner) {
  SetName("DtmNmContr");
  // The reader creates components from the class names in the resource, so the dataset and report
  // classes must be known before it starts.
  db::RegisterClasses();
  report::RegisterClasses();
  // The static twin of the module keeps the embedded resources only when something calls this.
  zn_register_resources_zn_contracts_objects();
  forms::ReadComponentResource(this, "DNmContr");
  // The members are null pointers to the rest of the unit until this has run, and it can only find
  // what the reader has just created.
  TomarComponentes();
  // Last, because DataModuleCreate uses QryNmContr, which TomarComponentes has just set.
  DoCreate();
}

// Defined here, where db/DataSource.h is included, so that the members' destructors,
// vigiaContrato_'s among them, are generated with the full types known.
TDtmNmContr::~TDtmNmContr() = default;

// Answers for this class by name and leaves any other name to the base class, so the whole chain
// of ancestors is covered.
bool TDtmNmContr::InheritsFrom(const std::string& className) const {
  return rtl::SameName(className, "TDtmNmContr") || ui::TDataModule::InheritsFrom(className);
}

// Turns a handler name into a method bound to this object, which is how events named in text get
// connected. A handler that is renamed must keep its old text here, or change it wherever that
// text is used.
std::any TDtmNmContr::FindMethod(const std::string& handlerName) {
  // Built once and shared by every instance: it holds pointers to members, and the object is
  // supplied only at the Find call.
  static const rtl::TPublished<TDtmNmContr> table{
      {"DataModuleCreate", &TDtmNmContr::DataModuleCreate},
      {"frxNmContrGetValue", &TDtmNmContr::frxNmContrGetValue},
      {"QryNmContrNewRecord", &TDtmNmContr::QryNmContrNewRecord},
      {"QryNmContrBeforeEdit", &TDtmNmContr::QryNmContrBeforeEdit},
      {"QryNmContrAfterEdit", &TDtmNmContr::QryNmContrAfterEdit},
      {"QryNmContrAfterScroll", &TDtmNmContr::QryNmContrAfterScroll},
      {"QryNmContrCalcFields", &TDtmNmContr::QryNmContrCalcFields},
      {"QryNmContrBeforePost", &TDtmNmContr::QryNmContrBeforePost},
      {"QryNmContrtip_contValidate", &TDtmNmContr::QryNmContrtip_contValidate},
      {"QryNmContrman_turnValidate", &TDtmNmContr::QryNmContrman_turnValidate},
      {"QryNmContrrot_turnValidate", &TDtmNmContr::QryNmContrrot_turnValidate},
      {"QryNmContrtip_salaValidate", &TDtmNmContr::QryNmContrtip_salaValidate},
      {"QryNmContrtip_reteValidate", &TDtmNmContr::QryNmContrtip_reteValidate},
      {"QryNmContrind_sindValidate", &TDtmNmContr::QryNmContrind_sindValidate},
      {"QryNmContrfor_pagoValidate", &TDtmNmContr::QryNmContrfor_pagoValidate},
      {"QryNmContrind_actiValidate", &TDtmNmContr::QryNmContrind_actiValidate},
      {"QryNmContrreg_cesaValidate", &TDtmNmContr::QryNmContrreg_cesaValidate},
      {"QryNmContrtip_pensValidate", &TDtmNmContr::QryNmContrtip_pensValidate},
      {"QryNmContrpor_remuValidate", &TDtmNmContr::QryNmContrpor_remuValidate},
      {"QryNmContrcod_mdejValidate", &TDtmNmContr::QryNmContrcod_mdejValidate},
      {"QryNmContrcod_cargValidate", &TDtmNmContr::QryNmContrcod_cargValidate},
      {"QryNmContrcod_escaValidate", &TDtmNmContr::QryNmContrcod_escaValidate},
      {"QryNmContrcod_turnValidate", &TDtmNmContr::QryNmContrcod_turnValidate},
      {"QryNmContrcod_gturValidate", &TDtmNmContr::QryNmContrcod_gturValidate},
      {"QryNmContrcod_cenpValidate", &TDtmNmContr::QryNmContrcod_cenpValidate},
      {"QryNmContrcod_ccosValidate", &TDtmNmContr::QryNmContrcod_ccosValidate},
      {"QryNmContrcod_gproValidate", &TDtmNmContr::QryNmContrcod_gproValidate},
      {"QryNmContrcod_tnomValidate", &TDtmNmContr::QryNmContrcod_tnomValidate},
      {"QryNmContrres_dejaValidate", &TDtmNmContr::QryNmContrres_dejaValidate},
      {"QryNmContrfec_dejaValidate", &TDtmNmContr::QryNmContrfec_dejaValidate},
      {"QryNmContrsue_basiValidate", &TDtmNmContr::QryNmContrsue_basiValidate},
      {"QryNmContrfec_suelValidate", &TDtmNmContr::QryNmContrfec_suelValidate},
      {"QryNmContrcod_emplValidate", &TDtmNmContr::QryNmContrcod_emplValidate},
      {"QryNmContrind_actiChange", &TDtmNmContr::QryNmContrind_actiChange},
      {"QryNmDecon1BeforeInsert", &TDtmNmContr::QryNmDecon1BeforeInsert},
      {"QryNmDecon1NewRecord", &TDtmNmContr::QryNmDecon1NewRecord},
      {"QryNmDecon1AfterEdit", &TDtmNmContr::QryNmDecon1AfterEdit},
      {"QryNmDecon1AfterPost", &TDtmNmContr::QryNmDecon1AfterPost},
  };
  std::any method = table.Find(this, handlerName);
  // A name this class does not have is passed to the base class, so handlers published there can
  // still be found.
  return method.has_value() ? method : ui::TDataModule::FindMethod(handlerName);
}

// Connects what has to follow the contract dataset in code: the scroll handler, and a private data
// source that reports state changes.
void TDtmNmContr::DataModuleCreate(rtl::TObject* /*Sender*/) {
  QryNmContr->AfterScroll = [this](db::TDataSet* dataSet) { QryNmContrAfterScroll(dataSet); };
  // Created without an owner, so vigiaContrato_ alone frees it. The lambda below captures this,
  // which is sound because the source is a member and dies with the module.
  vigiaContrato_ = std::make_unique<db::TDataSource>(nullptr);
  vigiaContrato_->OnStateChange = [this](rtl::TObject*) { ContratoCambioEstado(); };
  // Attached after the handler is set, so that no state change is missed once the source follows
  // the dataset.
  vigiaContrato_->SetDataSet(QryNmContr);
}

// Second half of the salary change protocol. QryNmContrBeforePost writes the history and sets
// historicoPorConfirmar_; the return to browse state then clears both that mark and
// gBoCambioSueldo.
void TDtmNmContr::ContratoCambioEstado() {
  // Back in browse after a post that wrote the history: the row and its history were kept
  // together. A refused post never gets here, so the mark survives for the next attempt.
  if (QryNmContr->State() != db::dsBrowse || !historicoPorConfirmar_) return;
  // Both marks go together. If gBoCambioSueldo stayed set, the next post would add the same salary
  // to the history again.
  historicoPorConfirmar_ = false;
  gBoCambioSueldo = false;
}

// Last gate before a contract row is sent. Checks that need nothing but the row come first, then
// the question to the user, then the values kept for the after-post step, and the salary history
// at the very end, so that a refused row has written no history.
void TDtmNmContr::QryNmContrBeforePost(db::TDataSet* DataSet) {
  db::SClientDataSet& q = *QryNmContr;
  const double invalidez = q.FieldByName("POR_RUAF")->AsFloat();
  // Both ends are allowed: 0 and 100 pass, while -1 and 100.5 are refused.
  if (invalidez < 0 || invalidez > 100) throw rtl::Exception("El Porcentaje de Invalidez no es un Valor Correcto");
  if (q.FieldByName("cod_ccos")->IsNull()) throw rtl::Exception("No Existe Centro de Costo En Esta Transacción!!!");
  if (q.FieldByName("fec_deja")->IsNull()) throw rtl::Exception("No existe Fecha de Novedad de Transacción!!!");

  // A retirement motive decides the activity indicator: a contract that has one is saved as "I",
  // even if the user had chosen "R". Writing "I" leaves the motive in place, since
  // QryNmContrind_actiChange clears it only for letters other than "I" and "R".
  db::TField* motivo = q.FieldByName("cod_mdej");
  if (!motivo->IsNull() && !motivo->AsString().empty())
    q.FieldByName("ind_acti")->SetAsString("I");
  else
    motivo->Clear();

  // Null and empty text are both refused, because the number is part of the key under which the
  // history and news rows are written.
  db::TField* contrato = q.FieldByName("nro_cont");
  if (contrato->IsNull() || contrato->AsString().empty())
    throw rtl::Exception("No Existe Descripcion de Contrato en este Registro!!!");

  // Only fixed contracts ("F") are asked for a due date. It may still be left out, but the user
  // has to say so.
  if (q.FieldByName("tip_cont")->AsString() == "F" && q.FieldByName("fec_venc")->IsNull()) {
    const int respuesta = ui::MessageDlg("Contrato Fijo Requiere fecha de vencimiento.\rQue Acción Desea Tomar?",
                                         ui::mtInformation, {ui::mbCancel, ui::mbIgnore});
    // Anything other than Ignore stops the post, so closing the dialog counts as Cancel. Abort
    // ends the operation by raising an exception, which means nothing below this line runs.
    if (respuesta != ui::mrIgnore) rtl::Abort();
  }

  // The contract number and employee are kept now because QryNmContrAfterPost puts them in the
  // internal résumé row.
  gStNroCont = contrato->AsString();
  gExCodEmpl = q.FieldByName("cod_empl")->AsFloat();
  gDtFecIngr = q.FieldByName("fec_ingr")->Value();
  // Taken before the post because the dataset leaves the insert state once the row is accepted,
  // and the after-post step could no longer tell a new contract from an edited one.
  gBoInsercion = DataSet->State() == db::dsInsert;

  // gBoCambioSueldo is cleared when a record is begun or edited, so it is true here only if
  // something marked a salary change since then.
  if (gBoCambioSueldo) {
    try {
      ActualizaSueldos();
    } catch (const rtl::Exception&) {
      // Restores the cursor before the error is shown. The user gets one general message in place
      // of the original cause.
      ui::Screen->SetCursor(ui::crDefault);
      throw rtl::Exception("Problemas Actualizando Historico de Sueldos!!!");
    }
    // The mark is cleared when the row itself is posted (ContratoCambioEstado): should the
    // database refuse the contract row, its history goes back with it and must be written again.
    historicoPorConfirmar_ = true;
  }
}

// Appends one salary history row for the contract being posted. It is called from
// QryNmContrBeforePost, so the values are those about to be saved, not yet those in the database.
void TDtmNmContr::ActualizaSueldos() {
  db::SClientDataSet& q = *QryNmContr;
  // The values are matched to the fields of QryNmHSuel by position, so their order and number must
  // follow that dataset. The salary date goes in twice on purpose of that layout, filling two
  // consecutive columns.
  const std::vector<rtl::Variant> valores{
      rtl::Variant(CodigoEmpresa()),
      rtl::Variant(0),
      q.FieldByName("cod_empl")->Value(),
      q.FieldByName("nro_cont")->Value(),
      q.FieldByName("sue_basi")->Value(),
      q.FieldByName("con_fij1")->Value(),
      q.FieldByName("con_fij2")->Value(),
      q.FieldByName("con_fij3")->Value(),
      q.FieldByName("fec_suel")->Value(),
      q.FieldByName("fec_suel")->Value(),
      rtl::Variant("ACTUALIZACION EN CONTRATOS"),
      rtl::Variant(CodiUsua()),
      rtl::Variant(rtl::Now()),
      rtl::Variant("A"),
  };
  try {
    // A failure here reaches QryNmContrBeforePost, which stops the contract's post as well.
    QryNmHSuel->AppendRecord(valores);
  } catch (...) {
    // A row left pending would be posted by the next append, giving the history twice.
    if (QryNmHSuel->Active()) QryNmHSuel->Cancel();
    // Rethrown after the clean-up, so that the caller knows no history was written and does not
    // set historicoPorConfirmar_.
    throw;
  }
}

// Gives the code of the first tree whose cap_fija is "S", or Null when there is none, in which
// case the new contract simply starts without a tree.
rtl::Variant TDtmNmContr::BuscarArbolActivo() {
  // The tree module is created after this one, so the check gives a clear error if a record is
  // begun too early.
  if (!DtmArboles) throw rtl::Exception("The tree data module has not been created");
  db::SClientDataSet* arboles = DtmArboles->QryArboles;
  // Locate moves the tree dataset's cursor to the row it finds, and the code is read from there.
  // The cursor is not put back afterwards.
  if (arboles->Locate("cap_fija", rtl::Variant("S"))) return arboles->FieldByName("cod_arbo")->Value();
  return rtl::Variant::Null();
}

// Proposes the values of a new contract. They are ordinary field writes, so a default has to be a
// value that the field's own rule accepts.
void TDtmNmContr::QryNmContrNewRecord(db::TDataSet* /*DataSet*/) {
  // A mark left by an earlier edit would make the first post of this contract write a salary
  // history that nobody asked for.
  gBoCambioSueldo = false;
  historicoPorConfirmar_ = false;
  // Without it, the writes below could each run QryNmContrCalcFields, which queries the server
  // several times per call. Calculation comes back on when the method ends, also when one of the
  // writes throws.
  TSinCalculo sinCalculo(QryNmContr);
  db::SClientDataSet& q = *QryNmContr;
  // Taken once, so the five dates set from it cannot differ if midnight passes in between.
  const rtl::TDateTime hoy = rtl::Date();
  q.FieldByName("act_usua")->SetAsString(CodiUsua());
  q.FieldByName("act_hora")->SetAsDateTime(rtl::Now());
  q.FieldByName("fec_cont")->SetAsDateTime(hoy);
  q.FieldByName("fec_ingr")->SetAsDateTime(hoy);
  q.FieldByName("fec_nomb")->SetAsDateTime(hoy);
  q.FieldByName("fec_pose")->SetAsDateTime(hoy);
  // The only percentage that QryNmContrpor_remuValidate accepts.
  q.FieldByName("por_remu")->SetAsFloat(100);
  q.FieldByName("reg_cesa")->SetAsString("C");
  q.FieldByName("tip_sala")->SetAsString("F");
  q.FieldByName("tip_cont")->SetAsString("I");
  q.FieldByName("tip_rete")->SetAsString("1");
  q.FieldByName("tip_remu")->SetAsString("C");
  q.FieldByName("act_esta")->SetAsString("A");
  q.FieldByName("ind_sind")->SetAsString("N");
  q.FieldByName("for_pago")->SetAsString("C");
  q.FieldByName("mar_tarj")->SetAsString("0");
  // Written before fec_deja. With "A" in place the rule that compares that date with fec_pose does
  // not apply, so the order of the defaults cannot make it fail.
  q.FieldByName("ind_acti")->SetAsString("A");
  q.FieldByName("man_turn")->SetAsString("N");
  q.FieldByName("tip_pens")->SetAsString("N");
  q.FieldByName("cod_empr")->SetAsInteger(CodigoEmpresa());
  q.FieldByName("ide_arbo")->SetAsString("BI");
  // QryNmContrBeforePost requires this date, so a new contract starts with today's instead of
  // leaving the user to fill it in.
  q.FieldByName("fec_deja")->SetAsDateTime(hoy);
  q.FieldByName("REG_SALA")->SetAsString("N");
  q.FieldByName("pen_tipo")->SetAsInteger(0);
  q.FieldByName("cod_pens")->SetAsInteger(0);
  q.FieldByName("csr_pamp")->SetAsInteger(0);
  // Comes last and may throw if the tree module does not exist. The other defaults are already in
  // the row by then.
  q.FieldByName("cod_arbo")->SetValue(BuscarArbolActivo());
}

// Copies the row as it stands before the user changes it. After the post, the news methods and
// FechaNovedad compare the saved row with this copy to see what changed, so a field they compare
// must be copied here and read with the same accessor on both sides.
void TDtmNmContr::QryNmContrBeforeEdit(db::TDataSet* /*DataSet*/) {
  db::SClientDataSet& q = *QryNmContr;
  TContrato& r = RegistroContrato;
  r.cod_empl = q.FieldByName("cod_empl")->AsFloat();
  r.nro_cont = q.FieldByName("nro_cont")->AsString();
  r.tip_cont = q.FieldByName("tip_cont")->AsString();
  r.tip_remu = q.FieldByName("tip_remu")->AsString();
  r.por_remu = static_cast<long double>(q.FieldByName("por_remu")->AsFloat());
  r.man_turn = q.FieldByName("man_turn")->AsString();
  r.rot_turn = q.FieldByName("rot_turn")->AsString();
  // The fields narrowed to 16 bits in this method are smallint fields, so the casts lose nothing.
  // The level codes and rmt_nive are integer fields and keep their full width.
  r.cod_turn = static_cast<std::int16_t>(q.FieldByName("cod_turn")->AsInteger());
  r.cod_gtur = static_cast<std::int16_t>(q.FieldByName("cod_gtur")->AsInteger());
  r.tip_sala = q.FieldByName("tip_sala")->AsString();
  r.fec_cont = q.FieldByName("fec_cont")->AsDateTime();
  r.fec_ingr = q.FieldByName("fec_ingr")->AsDateTime();
  r.fec_venc = q.FieldByName("fec_venc")->AsDateTime();
  r.tip_rete = q.FieldByName("tip_rete")->AsString();
  r.ind_sind = q.FieldByName("ind_sind")->AsString();
  r.cod_carg = q.FieldByName("cod_carg")->AsString();
  r.cod_esca = q.FieldByName("cod_esca")->AsString();
  r.cod_cenp = static_cast<std::int16_t>(q.FieldByName("cod_cenp")->AsInteger());
  r.cod_ccos = static_cast<std::int16_t>(q.FieldByName("cod_ccos")->AsInteger());
  r.for_pago = q.FieldByName("for_pago")->AsString();
  r.mar_tarj = q.FieldByName("mar_tarj")->AsString();
  r.ind_acti = q.FieldByName("ind_acti")->AsString();
  r.fec_nomb = q.FieldByName("fec_nomb")->AsDateTime();
  r.res_nomb = q.FieldByName("res_nomb")->AsString();
  r.fec_pose = q.FieldByName("fec_pose")->AsDateTime();
  r.res_pose = q.FieldByName("res_pose")->AsString();
  r.cod_mdej = q.FieldByName("cod_mdej")->AsString();
  r.res_deja = q.FieldByName("res_deja")->AsString();
  // FechaNovedad compares this date with the saved one to learn whether the user gave the news a
  // date of its own.
  r.fec_deja = q.FieldByName("fec_deja")->AsDateTime();
  r.cod_tnom = static_cast<std::int16_t>(q.FieldByName("cod_tnom")->AsInteger());
  r.cod_gpro = static_cast<std::int16_t>(q.FieldByName("cod_gpro")->AsInteger());
  r.tip_pens = q.FieldByName("tip_pens")->AsString();
  r.reg_cesa = q.FieldByName("reg_cesa")->AsString();
  r.fec_cesa = q.FieldByName("fec_cesa")->AsDateTime();
  r.fec_vaca = q.FieldByName("fec_vaca")->AsDateTime();
  r.fec_anti = q.FieldByName("fec_anti")->AsDateTime();
  r.sue_basi = static_cast<long double>(q.FieldByName("sue_basi")->AsFloat());
  r.fec_suel = q.FieldByName("fec_suel")->AsDateTime();
  r.sue_ante = static_cast<long double>(q.FieldByName("sue_ante")->AsFloat());
  r.con_fij1 = static_cast<long double>(q.FieldByName("con_fij1")->AsFloat());
  r.fec_fij1 = q.FieldByName("fec_fij1")->AsDateTime();
  r.ant_fij1 = static_cast<long double>(q.FieldByName("ant_fij1")->AsFloat());
  r.con_fij2 = static_cast<long double>(q.FieldByName("con_fij2")->AsFloat());
  r.fec_fij2 = q.FieldByName("fec_fij2")->AsDateTime();
  r.ant_fij2 = static_cast<long double>(q.FieldByName("ant_fij2")->AsFloat());
  r.con_fij3 = static_cast<long double>(q.FieldByName("con_fij3")->AsFloat());
  r.fec_fij3 = q.FieldByName("fec_fij3")->AsDateTime();
  r.ant_fij3 = static_cast<long double>(q.FieldByName("ant_fij3")->AsFloat());
  r.cod_arbo = static_cast<std::int16_t>(q.FieldByName("cod_arbo")->AsInteger());
  r.ide_arbo = q.FieldByName("ide_arbo")->AsString();
  r.cod_niv1 = q.FieldByName("cod_niv1")->AsInteger();
  r.cod_niv2 = q.FieldByName("cod_niv2")->AsInteger();
  r.cod_niv3 = q.FieldByName("cod_niv3")->AsInteger();
  r.cod_niv4 = q.FieldByName("cod_niv4")->AsInteger();
  r.cod_niv5 = q.FieldByName("cod_niv5")->AsInteger();
  r.cod_niv6 = q.FieldByName("cod_niv6")->AsInteger();
  r.cod_niv7 = q.FieldByName("cod_niv7")->AsInteger();
  r.rmt_nive = q.FieldByName("rmt_nive")->AsInteger();
  r.obs_erva = q.FieldByName("obs_erva")->AsString();
  // One of the six values whose change makes NovedadCambioPension write its news, along with
  // res_deja, pen_tipo, cod_pens, pen_comp and mod_pens.
  r.fec_reso = q.FieldByName("fec_reso")->AsDateTime();
  r.pen_tipo = static_cast<std::int16_t>(q.FieldByName("pen_tipo")->AsInteger());
  r.cod_pens = static_cast<std::int16_t>(q.FieldByName("cod_pens")->AsInteger());
  r.pen_comp = q.FieldByName("pen_comp")->AsString();
  r.est_pens = q.FieldByName("est_pens")->AsString();
  r.tip_coti = q.FieldByName("tip_cont")->AsString();
  r.csr_pamp = static_cast<std::int16_t>(q.FieldByName("csr_pamp")->AsInteger());
  r.por_ruaf = static_cast<long double>(q.FieldByName("POR_RUAF")->AsFloat());
  r.mod_pens = static_cast<std::int16_t>(q.FieldByName("MOD_PENS")->AsInteger());
}

// Follows a saved contract with its side records. The internal résumé comes first and its failure
// is reported to the user; the pension news come second and their failure is not. The contract row
// has already been posted when this runs.
void TDtmNmContr::QryNmContrAfterPost(db::TDataSet* /*DataSet*/) {
  db::SClientDataSet& q = *QryNmContr;
  // An edited contract gets a résumé row only if gBoHojaVida was set during the edit. A new one
  // always does.
  if (gBoInsercion || gBoHojaVida) {
    // Parameters are filled by position: date, company, employee, contract number. Changing their
    // order in the statement means changing it here.
    QryUpHoja->Params().Items(0)->SetAsDateTime(q.FieldByName("fec_deja")->AsDateTime());
    QryUpHoja->Params().Items(1)->SetAsInteger(CodigoEmpresa());
    QryUpHoja->Params().Items(2)->SetAsFloat(q.FieldByName("cod_empl")->AsFloat());
    QryUpHoja->Params().Items(3)->SetAsString(q.FieldByName("nro_cont")->AsString());
    // Runs outside the try block, so an error in this update reaches the caller with its own
    // message and no résumé row is attempted.
    QryUpHoja->Execute();
    try {
      // Gives a proper Null for a value that is empty or null, so the row has a definite value in
      // every position.
      const auto valor = [&q](const char* campo) {
        const rtl::Variant v = q.FieldByName(campo)->Value();
        return v.IsEmptyOrNull() ? rtl::Variant::Null() : v;
      };
      // The row is built by position and ends with 40 values: 4 here, 21 contract columns, a Null,
      // 10 tree columns and 4 closing ones. Adding or dropping a name in either list shifts
      // everything after it.
      std::vector<rtl::Variant> valores{
          rtl::Variant(CodigoEmpresa()), rtl::Variant(0), rtl::Variant(gExCodEmpl), rtl::Variant(gStNroCont)};
      for (const char* campo : {"tip_cont", "tip_remu", "tip_sala", "fec_cont", "fec_ingr", "fec_venc", "cod_carg",
                                "cod_esca", "cod_cenp", "cod_ccos", "ind_acti", "fec_nomb", "res_nomb", "fec_pose",
                                "res_pose", "cod_mdej", "res_deja", "fec_deja", "sue_basi", "fec_suel", "sue_ante"})
        valores.push_back(valor(campo));
      // Keeps the place of one column that gets no value. Without it, cod_arbo and everything
      // after it would land one column too early.
      valores.push_back(rtl::Variant::Null());
      for (const char* campo : {"cod_arbo", "ide_arbo", "cod_niv1", "cod_niv2", "cod_niv3", "cod_niv4", "cod_niv5",
                                "cod_niv6", "cod_niv7", "rmt_nive"})
        valores.push_back(valor(campo));
      valores.push_back(rtl::Variant("MOVIMIENTO CONTRATOS"));
      valores.push_back(rtl::Variant(CodiUsua()));
      valores.push_back(rtl::Variant(rtl::Now()));
      valores.push_back(rtl::Variant("A"));
      try {
        // Only the append needs the clean-up below. Errors raised while the values were being
        // gathered leave no pending row.
        QryBiHvint->AppendRecord(valores);
      } catch (...) {
        // A pending row would be posted by the next append.
        if (QryBiHvint->Active()) QryBiHvint->Cancel();
        throw;
      }
    } catch (const std::exception&) {
      // Cleared on this path too, because the throw skips the line further down, and a mark left
      // set would add a résumé row to the next save.
      gBoHojaVida = false;
      throw rtl::Exception("Problemas Insertando Registro en Hoja de Vida Interna!!!!");
    }
  }
  // The request for a résumé row is served once. From here on only the pension news remain.
  gBoHojaVida = false;
  try {
    // Reopened so that the news dataset starts from a closed state and its current contents, not
    // from what the previous save left.
    if (QryPnNorua->Active()) QryPnNorua->Close();
    QryPnNorua->Open();
    // The four checks are independent, and one save may write several news. An error in the first
    // two ends the series, whereas NovedadRetiro absorbs its own, so the reactivation check still
    // runs.
    NovedadCambioPension();
    NovedadSuspension();
    NovedadRetiro();
    NovedadReactivacion();
  } catch (const std::exception&) {
    // News are a by-product of the save: a failure ends them without troubling the user.
    if (QryPnNorua->Active() && QryPnNorua->State() == db::dsInsert) QryPnNorua->Cancel();
  }
}

// The date that a news row carries and the month in which older ones are replaced. Both
// BorrarNovedadMes and LlenarNovedadRuaf take it from here, so the month cleared is the month
// written.
rtl::TDateTime TDtmNmContr::FechaNovedad() const {
  const rtl::TDateTime fila = QryNmContr->FieldByName("fec_deja")->AsDateTime();
  // An untouched fec_deja belongs to an earlier transaction, so the news is dated today. If the
  // user changed it in this edit, the new date is used. The two are compared exactly, time of day
  // included.
  return fila.value == RegistroContrato.fec_deja.value ? rtl::Date() : fila;
}

// Removes the contract's news with this code that fall in the month of FechaNovedad, so that
// saving twice in a month leaves one row per code and not two.
void TDtmNmContr::BorrarNovedadMes(const std::string& codigo) {
  int anio = 0, mes = 0, dia = 0;
  rtl::DecodeDate(FechaNovedad(), anio, mes, dia);
  db::SClientDataSet& q = *QryNmContr;
  // Asks for the contract's news with the given code in any month. The choice of month is made row
  // by row below.
  gnnorma::DtmGnLibre->ReConsultar(QryExisPnNorua,
                                   {rtl::Variant(CodigoEmpresa()), rtl::Variant(q.FieldByName("cod_empl")->AsFloat()),
                                    rtl::Variant(q.FieldByName("nro_cont")->AsString()), rtl::Variant(codigo)});
  // Usual case for a first news of its kind: there is nothing to replace.
  if (QryExisPnNorua->IsEmpty()) return;
  QryExisPnNorua->First();
  while (!QryExisPnNorua->Eof()) {
    int a = 0, m = 0, d = 0;
    rtl::DecodeDate(QryExisPnNorua->FieldByName("FEC_NOVE")->AsDateTime(), a, m, d);
    // Year and month must both match. For a news dated in March, rows from any day of that March
    // go, while those from February or from March of another year stay.
    if (a == anio && m == mes) {
      // QryTemporal is shared with CalculaNroContrato, so it may still be open with that query
      // when it is needed here.
      if (QryTemporal->Active()) QryTemporal->Close();
      // Built from two integers only, so no text of the user reaches the statement.
      QryTemporal->SQL().SetText(" DELETE FROM PN_NORUA  WHERE (COD_EMPR = " + std::to_string(CodigoEmpresa()) +
                                 ") AND " + " (RMT_NORU = " +
                                 std::to_string(QryExisPnNorua->FieldByName("RMT_NORU")->AsInteger()) + ") ");
      // The delete goes through a separate dataset, so the rows being walked in QryExisPnNorua do
      // not move and Next carries on normally.
      QryTemporal->Execute();
    }
    QryExisPnNorua->Next();
  }
}

// Fills the fields common to all the news from the saved contract, the employee's personal data
// and the server's date. QryPnNorua must already be in insert state, and FrmNmPvinc must exist,
// since its connection is used. The caller adds the news code and may then overwrite what is set
// here.
void TDtmNmContr::LlenarNovedadRuaf() {
  db::SClientDataSet& q = *QryNmContr;
  db::SClientDataSet& e = *QryDatEmpl;
  db::SClientDataSet& n = *QryPnNorua;
  // Closed before the parameters change, so that Open fetches the employee of this contract and
  // not the one from the last news.
  e.Close();
  e.Params().Items(0)->SetAsSmallInt(static_cast<int16_t>(CodigoEmpresa()));
  e.Params().Items(1)->SetAsFloat(q.FieldByName("cod_empl")->AsFloat());
  e.Open();
  const auto texto = [](db::SClientDataSet& d, const char* campo) { return d.FieldByName(campo)->AsString(); };
  const auto entero = [](db::SClientDataSet& d, const char* campo) { return d.FieldByName(campo)->AsInteger(); };
  n.FieldByName("ACT_USUA")->SetAsString(CodiUsua());
  std::vector<rtl::Variant> sinArgumentos;
  // The time stamp is the server's, not this computer's, so rows written from different machines
  // can be compared. It arrives as a number and is turned back into a date below.
  const rtl::Variant fechaServidor = FrmNmPvinc->DCOMCnction->CallMethod("BuscarFechaServidor", sinArgumentos);
  n.FieldByName("ACT_HORA")->SetAsDateTime(rtl::TDateTime(fechaServidor.AsFloat()));
  n.FieldByName("ACT_ESTA")->SetAsString("A");
  n.FieldByName("COD_EMPR")->SetAsInteger(CodigoEmpresa());
  n.FieldByName("RMT_NORU")->SetAsInteger(0);
  n.FieldByName("COD_EMPL")->SetAsFloat(q.FieldByName("cod_empl")->AsFloat());
  n.FieldByName("NRO_CONT")->SetAsString(texto(q, "nro_cont"));
  n.FieldByName("FEC_PAGO")->SetAsDateTime(q.FieldByName("fec_suel")->AsDateTime());
  n.FieldByName("FEC_NOVE")->SetAsDateTime(FechaNovedad());
  n.FieldByName("TIP_DOCU")->SetAsString(texto(e, "TIP_DOCU"));
  // The names come from the contract's calculated fields. They therefore hold whatever
  // QryNmContrCalcFields found for the employee in the company's list.
  n.FieldByName("APE_EMPL")->SetAsString(texto(q, "DtfApeEmpl"));
  n.FieldByName("NOM_EMPL")->SetAsString(texto(q, "DtfNomEmpl"));
  n.FieldByName("PAI_RESI")->SetAsInteger(entero(e, "PAI_RESI"));
  n.FieldByName("DTO_RESI")->SetAsInteger(entero(e, "DTO_RESI"));
  n.FieldByName("MPI_RESI")->SetAsInteger(entero(e, "MPI_RESI"));
  n.FieldByName("PEN_TIPO")->SetAsInteger(entero(q, "pen_tipo"));
  n.FieldByName("SUE_BASI")->SetAsFloat(q.FieldByName("sue_basi")->AsFloat());
  const int paisResidencia = entero(e, "PAI_RESI");
  // "S" is written only for a positive country code other than 169. A missing country, which reads
  // as 0, counts as "N".
  n.FieldByName("RES_EXTE")->SetAsString(paisResidencia <= 0 || paisResidencia == 169 ? "N" : "S");
  n.FieldByName("PAG_EXTE")->SetAsString(texto(e, "PAG_EXTE"));
  // Starts with the whole motive code. NovedadRetiro replaces it with the number in its last two
  // digits.
  n.FieldByName("CRE_PENS")->SetAsString(texto(q, "cod_mdej"));
  n.FieldByName("SEX_EMPL")->SetAsString(texto(e, "SEX_EMPL"));
  // A date the employee does not have is left unset. Copying it through AsDateTime would turn the
  // missing value into a real date.
  if (!e.FieldByName("FEC_NACI")->IsNull())
    n.FieldByName("FEC_NACI")->SetAsDateTime(e.FieldByName("FEC_NACI")->AsDateTime());
  n.FieldByName("PAI_NACI")->SetAsInteger(entero(e, "PAI_NACI"));
  n.FieldByName("DTO_NACI")->SetAsInteger(entero(e, "DTO_NACI"));
  n.FieldByName("MPI_NACI")->SetAsInteger(entero(e, "MPI_NACI"));
  n.FieldByName("COD_PENS")->SetAsInteger(entero(q, "cod_pens"));
  n.FieldByName("NRO_RESO")->SetAsString(texto(q, "res_deja"));
  // The value is tested as well as the null, because a date of 0 also stands for no date and must
  // not reach the news.
  if (!q.FieldByName("fec_reso")->IsNull() && q.FieldByName("fec_reso")->AsDateTime().value > 0)
    n.FieldByName("FEC_RESO")->SetAsDateTime(q.FieldByName("fec_reso")->AsDateTime());
  n.FieldByName("PEN_COMP")->SetAsString(texto(q, "pen_comp"));
  n.FieldByName("MOD_PENS")->SetAsInteger(entero(q, "MOD_PENS"));
  if (!e.FieldByName("FEC_FALL")->IsNull() && e.FieldByName("FEC_FALL")->AsDateTime().value > 0)
    n.FieldByName("FEC_FALL")->SetAsDateTime(e.FieldByName("FEC_FALL")->AsDateTime());
  n.FieldByName("CSR_PAMP")->SetAsInteger(entero(q, "csr_pamp"));
}

// Writes one news row: it clears the same news of that month, inserts, fills the common fields,
// lets the caller set its own, and posts. As a template it takes each caller's lambda directly,
// and its definition here is enough because its callers are in this unit.
template <class Propios>
void TDtmNmContr::EscribirNovedad(const std::string& codigo, Propios propios) {
  // Done before the insert, so that the new row is not among those found and deleted.
  BorrarNovedadMes(codigo);
  QryPnNorua->Close();
  QryPnNorua->Open();
  QryPnNorua->Insert();
  try {
    LlenarNovedadRuaf();
    // Runs after the common fill, so a value set by the caller wins over the common one.
    propios();
    // Set last, from the same codigo that was used for the deletion, so the next save in the month
    // finds this row and replaces it.
    QryPnNorua->FieldByName("COD_NOVE")->SetAsString(codigo);
    QryPnNorua->Post();
  } catch (...) {
    // A news row whose writing failed is never posted.
    if (QryPnNorua->State() == db::dsInsert) QryPnNorua->Cancel();
    // The caller decides what a failure means: NovedadRetiro swallows it, while the others let it
    // end the series in QryNmContrAfterPost.
    throw;
  }
}

// Writes news N03 when at least one of six pension values differs from the snapshot. Saving a
// contract without touching them writes nothing and leaves the month's earlier N03 as it was.
void TDtmNmContr::NovedadCambioPension() {
  db::SClientDataSet& q = *QryNmContr;
  const TContrato& r = RegistroContrato;
  const bool cambio = q.FieldByName("pen_tipo")->AsInteger() != r.pen_tipo ||
                      q.FieldByName("cod_pens")->AsInteger() != r.cod_pens ||
                      q.FieldByName("res_deja")->AsString() != r.res_deja ||
                      q.FieldByName("fec_reso")->AsDateTime().value != r.fec_reso.value ||
                      q.FieldByName("pen_comp")->AsString() != r.pen_comp ||
                      q.FieldByName("MOD_PENS")->AsInteger() != r.mod_pens;
  if (!cambio) return;
  // The fill already wrote these fields from the same row.
  EscribirNovedad("N03", [] {});
}

// Writes news N06 for a suspended pension: est_pens is "S" and the cause has changed to one from 1
// to 7. Going from cause 0 to 3 writes it; saving again with 3 does not, nor does changing
// est_pens alone.
void TDtmNmContr::NovedadSuspension() {
  db::SClientDataSet& q = *QryNmContr;
  const int causa = q.FieldByName("csr_pamp")->AsInteger();
  if (causa == RegistroContrato.csr_pamp || q.FieldByName("est_pens")->AsString() != "S" || causa < 1 || causa > 7)
    return;
  EscribirNovedad("N06", [] {});
}

// Writes news N07 when a contract becomes inactive in this save. Only the change to "I" counts, so
// saving an already inactive contract again writes nothing. QryNmContrBeforePost sets "I" whenever
// there is a motive, so giving one is enough to arrive here.
void TDtmNmContr::NovedadRetiro() {
  db::SClientDataSet& q = *QryNmContr;
  const std::string indicador = q.FieldByName("ind_acti")->AsString();
  if (indicador == RegistroContrato.ind_acti || indicador != "I") return;
  try {
    const std::string motivo = q.FieldByName("cod_mdej")->AsString();
    // Throws for an empty or non-numeric motive, which the catch below treats as "no news for this
    // motive".
    const int numero = rtl::StrToInt(motivo);
    // Only motives from 1001 to 1999 are pension retirements for this purpose; both 1000 and 2000
    // are left out.
    if (numero <= 1000 || numero >= 2000) return;
    // A motive in that range has at least four characters, so taking the last two cannot run off
    // the front of the text.
    const std::string cola = motivo.substr(motivo.size() - 2);
    // Converting to a number drops the leading zero: motive "1005" gives "05", then 5, and
    // CRE_PENS receives "5".
    const int credito = rtl::StrToInt(cola);
    EscribirNovedad("N07", [this, credito] {
      QryPnNorua->FieldByName("CRE_PENS")->SetAsString(std::to_string(credito));
    });
  } catch (const std::exception&) {
    // A motive that is no number, or a failure writing this news, leaves the other news to run.
  }
}

// Writes news N08, the counterpart of N06: est_pens is "A" and the cause has changed to one from 8
// to 12. The two conditions exclude each other, so one save writes at most one of them. Going from
// cause 3 to 9 with "A" writes N08.
void TDtmNmContr::NovedadReactivacion() {
  db::SClientDataSet& q = *QryNmContr;
  const int causa = q.FieldByName("csr_pamp")->AsInteger();
  if (causa == RegistroContrato.csr_pamp || q.FieldByName("est_pens")->AsString() != "A" || causa < 8 || causa > 12)
    return;
  EscribirNovedad("N08", [] {});
}

// Starts an edit with no salary change pending and stamps the row with the user, the time and "M"
// for modified. The snapshot was taken in QryNmContrBeforeEdit, before these writes.
void TDtmNmContr::QryNmContrAfterEdit(db::TDataSet* /*DataSet*/) {
  gBoCambioSueldo = false;
  historicoPorConfirmar_ = false;
  QryNmContr->FieldByName("act_usua")->SetAsString(CodiUsua());
  QryNmContr->FieldByName("act_hora")->SetAsDateTime(rtl::Now());
  QryNmContr->FieldByName("act_esta")->SetAsString("M");
}

// Brings the detail rows and the combos in line with the contract that has just become current.
void TDtmNmContr::QryNmContrAfterScroll(db::TDataSet* /*DataSet*/) {
  // The detail is closed first so that Open runs its query again with the new key and does not
  // keep the previous contract's rows.
  QryNmDecon1->Close();
  QryNmDecon1->ParamByName("COD_EMPR")->SetAsSmallInt(static_cast<int16_t>(CodigoEmpresa()));
  QryNmDecon1->ParamByName("COD_EMPL")->SetAsFloat(QryNmContr->FieldByName("cod_empl")->AsFloat());
  // Passed as a variant, not as text, so a contract without a number is asked for with a null
  // instead of an empty string.
  QryNmDecon1->ParamByName("NRO_CONT")->SetValue(QryNmContr->FieldByName("nro_cont")->Value());
  QryNmDecon1->Open();
  SeleccionarCombos();
}

// Fills the names shown beside the codes. It may run for every row displayed and after every
// change, and several of its lookups query the server, so anything added here is paid for many
// times.
void TDtmNmContr::QryNmContrCalcFields(db::TDataSet* /*DataSet*/) {
  // The dataset cleared all ten before calling: a field not filled here shows nothing.
  const std::string motivo = QryNmContrcod_mdej->AsString();
  if (!motivo.empty())
    QryNmContrDtfMotDeja->SetAsString(NombreConsultado(QryNmMDeja, "P_COD_MDEJ", motivo, "nom_mdej"));

  // These four lists are kept open and searched in memory, unlike the motive, position and state
  // lookups, which run a query for each code.
  NombreDeLista(QryBusNomi, false, "cod_tnom", QryNmContrcod_tnom, "nom_tnom", QryNmContrDtfTipNomi);
  NombreDeLista(QryBusGrup, true, "cod_gpro", QryNmContrcod_gpro, "nom_gpro", QryNmContrDtfNomGrupo);
  NombreDeLista(QryNmCentp, false, "cod_cenp", QryNmContrcod_cenp, "nom_cenp", QryNmContrDtfNmbCenp);
  NombreDeLista(QryCenCost, false, "cod_ccos", QryNmContrcod_ccos, "nom_ccos", QryNmContrDtfNmbCosto);

  // Asked also without a position: QryBusCarg must hold exactly this row's position, or none,
  // for the salary rule and the position reaction that read it.
  QryNmContrDtfNmbCarg->SetAsString(
      NombreConsultado(QryBusCarg, "P_COD_CARG", QryNmContrcod_carg->AsString(), "nom_carg"));

  // Skipped when there is no state code, which saves a query. Unlike the position's query, no rule
  // reads QryEStCarg's row afterwards without asking again.
  const std::string estado = QryNmContrcod_esca->AsString();
  if (!estado.empty())
    QryNmContrDtfEstCarg->SetAsString(NombreConsultado(QryEStCarg, "P_COD_ESCA", estado, "nom_esca"));

  // The list is the company change's to open; searching it closed raises the closed-dataset error.
  if (QryBusEmpl->Locate("cod_empl", rtl::Variant(QryNmContrcod_empl->AsFloat()))) {
    QryNmContrDtfNomEmpl->SetAsString(QryBusEmplnom_empl->AsString());
    QryNmContrDtfApeEmpl->SetAsString(QryBusEmplape_empl->AsString());
    QryNmContrDtfCodInte->SetAsString(QryBusEmplcod_inte->AsString());
  } else {
    // Both name fields show the notice, so a contract whose employee is missing from the list is
    // visible as such and not just blank.
    QryNmContrDtfNomEmpl->SetAsString(kNoExiste);
    QryNmContrDtfApeEmpl->SetAsString(kNoExiste);
    QryNmContrDtfCodInte->SetAsString("");
  }
}

// Runs the query for one code and reads the name from its first row, or gives an empty text when
// the code is unknown. The query stays open on that row, which other methods may go on to read.
std::string TDtmNmContr::NombreConsultado(db::SClientDataSet* consulta, const std::string& parametro,
                                          const std::string& codigo, const std::string& columnaNombre) {
  return CodigoConsultado(consulta, parametro, codigo) ? consulta->FieldByName(columnaNombre)->AsString()
                                                       : std::string();
}

// Finds a code in a list held in memory and copies its name. When the code is not there, destino
// is left untouched, and so stays as the dataset cleared it.
void TDtmNmContr::NombreDeLista(db::SClientDataSet* lista, bool reabrirSinEmpresa, const std::string& columnaCodigo,
                                const db::TField* codigo, const std::string& columnaNombre, db::TField* destino) {
  AbrirLista(lista, reabrirSinEmpresa);
  if (lista->Locate(columnaCodigo, codigo->Value())) destino->SetAsString(lista->FieldByName(columnaNombre)->AsString());
}

// This rule and the others built on EnLista work while the value is being written: the exception
// refuses it. Their lists must include the defaults that QryNmContrNewRecord writes, here "I".
void TDtmNmContr::QryNmContrtip_contValidate(db::TField* Sender) {
  EnLista(Sender, {"F", "I", "S"}, "Valor Invalido para este campo [ F , I, S ]");
}

void TDtmNmContr::QryNmContrman_turnValidate(db::TField* Sender) {
  EnLista(Sender, {"S", "N"}, "Valor Invalido para este campo [ S , N ]");
}

void TDtmNmContr::QryNmContrrot_turnValidate(db::TField* Sender) {
  EnLista(Sender, {"S", "N"}, "Valor Invalido para Indicador de Rotación de Turnos [ S , N ]");
}

void TDtmNmContr::QryNmContrtip_salaValidate(db::TField* Sender) {
  EnLista(Sender, {"F", "I", "V"}, "Valor Invalido para este campo [ F , I, V ]");
}

void TDtmNmContr::QryNmContrtip_reteValidate(db::TField* Sender) {
  EnLista(Sender, {"1", "2"}, "Valor Invalido para este campo [ 1 , 2 ]");
}

void TDtmNmContr::QryNmContrind_sindValidate(db::TField* Sender) {
  EnLista(Sender, {"C", "N", "P", "S"}, "Valor Invalido para Indicador Sindical [ N, C, S, P ]");
}

void TDtmNmContr::QryNmContrfor_pagoValidate(db::TField* Sender) {
  EnLista(Sender, {"C", "E", "D", "G"}, "Valor Invalido para Forma de Pago [ C, E, G, D ]");
}

// Each of the six letters is accepted here, but only "I" and "R" let the contract keep a motive or
// receive a retirement resolution.
void TDtmNmContr::QryNmContrind_actiValidate(db::TField* Sender) {
  EnLista(Sender, {"A", "I", "R", "J", "B", "P"}, "Valor Invalido para este campo [ A, I, R, J, P ,B ]");
}

void TDtmNmContr::QryNmContrreg_cesaValidate(db::TField* Sender) {
  EnLista(Sender, {"T", "C"}, "Valor Invalido para este campo [ T , C ]");
}

void TDtmNmContr::QryNmContrtip_pensValidate(db::TField* Sender) {
  EnLista(Sender, {"N", "E", "A", "S"}, "Valor Invalido para este campo [ N, E, A, S]");
}

// Everything but exactly 100 is refused, above as well as below.
void TDtmNmContr::QryNmContrpor_remuValidate(db::TField* Sender) {
  const double porcentaje = Sender->AsFloat();
  if (porcentaje > 100 || porcentaje < 100) throw rtl::Exception("Porcentaje de Remuneración Invalido!!");
}

// A null passes, which QryNmContrind_actiChange and QryNmContrBeforePost need when they clear the
// motive.
void TDtmNmContr::QryNmContrcod_mdejValidate(db::TField* Sender) {
  if (Sender->IsNull()) return;
  if (!CodigoConsultado(QryNmMDeja, "P_COD_MDEJ", Sender->AsString()))
    throw rtl::Exception("Motivo  de Retiro  No Existe En la Base de Datos!!!");
}

// Besides checking the code, this leaves QryBusCarg on the position's row, from which
// QryNmContrsue_basiValidate takes the maximum salary. The position should therefore be written
// before the salary.
void TDtmNmContr::QryNmContrcod_cargValidate(db::TField* Sender) {
  // A cleared position is asked as an empty code, which no position has.
  if (!CodigoConsultado(QryBusCarg, "P_COD_CARG", Sender->AsString()))
    throw rtl::Exception("Código de Cargo No Existe En la Base de Datos!!!");
  // Reads the row that the query above has just loaded. The position must exist and also be
  // active.
  if (QryBusCargind_acti->AsString() != "A")
    throw rtl::Exception("Cargo se encuentra inactivo En la Base de Datos!!!");
}

// The state is optional, so null passes. A given code is looked up with a query of its own.
void TDtmNmContr::QryNmContrcod_escaValidate(db::TField* Sender) {
  if (Sender->IsNull()) return;
  if (!CodigoConsultado(QryEStCarg, "P_COD_ESCA", Sender->AsString()))
    throw rtl::Exception("Código de Estado de Cargo No Existe En la Base de Datos!!!");
}

// Searches the shift list as it is, without opening it. QryNmTurno must already be open when a
// shift is written; the same goes for QryNmGrtur in the next rule.
void TDtmNmContr::QryNmContrcod_turnValidate(db::TField* Sender) {
  if (Sender->IsNull()) return;
  if (!QryNmTurno->Locate("cod_turn", Sender->Value()))
    throw rtl::Exception("Código de Turno No Existe En la Base de Datos!!!");
}

void TDtmNmContr::QryNmContrcod_gturValidate(db::TField* Sender) {
  if (Sender->IsNull()) return;
  if (!QryNmGrtur->Locate("cod_gtur", Sender->Value()))
    throw rtl::Exception("Grupo de Turnos No Existe En la Base de Datos!!!");
}

void TDtmNmContr::QryNmContrcod_cenpValidate(db::TField* Sender) {
  // Opened before the null test, so the list is ready for use even when the field is being
  // cleared.
  AbrirLista(QryNmCentp, false);
  if (Sender->IsNull()) return;
  if (!QryNmCentp->Locate("cod_cenp", Sender->Value()))
    throw rtl::Exception("Código de Centro de Trabajo No Existe En la Base de Datos!!!");
}

// Null is allowed while the user is typing; QryNmContrBeforePost is what finally demands a cost
// centre.
void TDtmNmContr::QryNmContrcod_ccosValidate(db::TField* Sender) {
  AbrirLista(QryCenCost, false);
  if (Sender->IsNull()) return;
  if (!QryCenCost->Locate("cod_ccos", Sender->Value()))
    throw rtl::Exception("Código de Centro de Costo No Existe En la Base de Datos!!!");
  // Locate has left the list on the cost centre found, so this reads that row. Inactive centres
  // are in the list and are refused here, not hidden.
  if (QryCenCost->FieldByName("ind_acti")->AsString() != "A")
    throw rtl::Exception("Centro de Costo se encuentra inactivo En la Base de Datos!!!");
}

void TDtmNmContr::QryNmContrcod_gproValidate(db::TField* Sender) {
  // This list is also reopened when its company parameter is null, since it could be open without
  // belonging to any company.
  AbrirLista(QryBusGrup, true);
  if (Sender->IsNull()) return;
  if (!QryBusGrup->Locate("cod_gpro", Sender->Value()))
    throw rtl::Exception("Código de Grupo de Prototipos No Existe En la Base de Datos!!!");
}

void TDtmNmContr::QryNmContrcod_tnomValidate(db::TField* Sender) {
  AbrirLista(QryBusNomi, false);
  if (Sender->IsNull()) return;
  if (!QryBusNomi->Locate("cod_tnom", Sender->Value()))
    throw rtl::Exception("CLase de Nómina No Existe En la Base de Datos!!!");
}

// A resolution can be entered only once the contract is marked "I" or "R", so ind_acti has to be
// written first. Clearing the resolution is always possible.
void TDtmNmContr::QryNmContrres_dejaValidate(db::TField* Sender) {
  if (Sender->IsNull()) return;
  if (!InactivoOJubilado(QryNmContrind_acti->AsString()))
    throw rtl::Exception("Indicador de Actividad No permite Asociar Resolución de Retiro!!!");
}

// The date is compared only for an "I" or "R" contract that has a fec_pose. For the rest, fec_deja
// is just the date of the latest transaction and may be anything.
void TDtmNmContr::QryNmContrfec_dejaValidate(db::TField* Sender) {
  if (Sender->IsNull() || !InactivoOJubilado(QryNmContrind_acti->AsString()) || QryNmContrfec_pose->IsNull()) return;
  // The same day is allowed; only an earlier one is refused.
  if (Sender->AsDateTime() < QryNmContrfec_pose->AsDateTime())
    throw rtl::Exception("Fecha de Dejación Es Inconsistente con Fecha de Posesión del Cargo!!!!");
}

void TDtmNmContr::QryNmContrsue_basiValidate(db::TField* Sender) {
  // The position row the position rule or the last computed row left loaded; none reads as 0.
  const double maximo = QryBusCargsue_maxi->AsFloat();
  // A maximum of 0 means that the position sets no limit. With a maximum of 2000, a salary of 2000
  // passes and 2000.01 is refused.
  if (maximo > 0 && Sender->AsFloat() > maximo)
    throw rtl::Exception("Sueldo Básico Excede el Sueldo Maximo asignado a este cargo!!!");
}

// A salary change may not be dated before gDtFechaSueldo; the same date passes. While that global
// is empty there is nothing to compare with, and any date is accepted.
void TDtmNmContr::QryNmContrfec_suelValidate(db::TField* Sender) {
  if (Sender->IsNull() || gDtFechaSueldo.IsEmptyOrNull()) return;
  if (gDtFechaSueldo.AsDateTime() > Sender->AsDateTime())
    throw rtl::Exception("Fecha de variación Salarial Inconsistente con Historico de Sueldos!!!");
}

// Does more than check: for a known employee it also shows the names and proposes the contract
// number, replacing whatever number the row had. Clearing the employee leaves the names and the
// number as they are.
void TDtmNmContr::QryNmContrcod_emplValidate(db::TField* Sender) {
  if (Sender->IsNull()) return;
  if (!QryBusEmpl->Locate("cod_empl", rtl::Variant(Sender->AsFloat())))
    throw rtl::Exception("Identificación No Existe En Base De Datos!!!");
  // Written straight away from the row just located, so the names appear as soon as the employee
  // is accepted.
  QryNmContrDtfNomEmpl->SetAsString(QryBusEmplnom_empl->AsString());
  QryNmContrDtfApeEmpl->SetAsString(QryBusEmplape_empl->AsString());
  QryNmContrDtfCodInte->SetAsString(QryBusEmplcod_inte->AsString());
  // It reads the employee from the field being validated, so it must run after the check above and
  // depends on the field already giving the new value.
  const rtl::Variant numero = CalculaNroContrato();
  // No number can be proposed from the last one, so the field is emptied and the user has to type
  // it. QryNmContrBeforePost refuses the row if that is forgotten.
  if (numero.IsEmptyOrNull())
    QryNmContrnro_cont->Clear();
  else
    QryNmContrnro_cont->SetAsString(numero.AsString());
}

// A contract that is neither "I" nor "R" cannot keep a retirement motive. If it did,
// QryNmContrBeforePost would see the motive and turn the contract back to "I".
void TDtmNmContr::QryNmContrind_actiChange(db::TField* Sender) {
  if (!InactivoOJubilado(Sender->AsString())) QryNmContr->FieldByName("cod_mdej")->Clear();
}

// Refuses a detail row until the contract it belongs to is stored. Throwing before the insert
// means that no detail row is ever begun.
void TDtmNmContr::QryNmDecon1BeforeInsert(db::TDataSet* /*DataSet*/) {
  const db::SClientDataSet& contrato = *QryNmContr;
  if (contrato.FieldByName("cod_empl")->AsString().empty())
    throw rtl::Exception("No Existe Identificación Del Empleado Para Grabar Detalle!!!");
  if (contrato.FieldByName("nro_cont")->AsString().empty())
    throw rtl::Exception("No Existe Contrato Del Empleado Para Grabar Detalle!!!");
  // The detail's key is the contract's as stored: a contract still being typed has none yet.
  if (contrato.State() == db::dsEdit || contrato.State() == db::dsInsert)
    throw rtl::Exception("Datos Principales del Empleado Se Encuentran en Edición!!!");
}

// Copies the contract's key into the new detail row. QryNmDecon1BeforeInsert has already made sure
// that it is there and is not being edited.
void TDtmNmContr::QryNmDecon1NewRecord(db::TDataSet* /*DataSet*/) {
  db::SClientDataSet& d = *QryNmDecon1;
  d.FieldByName("act_usua")->SetAsString(CodiUsua());
  d.FieldByName("act_hora")->SetAsDateTime(rtl::Now());
  d.FieldByName("act_esta")->SetAsString("A");
  d.FieldByName("cod_empl")->SetAsFloat(QryNmContr->FieldByName("cod_empl")->AsFloat());
  d.FieldByName("nro_cont")->SetAsString(QryNmContr->FieldByName("nro_cont")->AsString());
  d.FieldByName("cod_empr")->SetAsInteger(CodigoEmpresa());
}

// Stamps a changed detail row in the same way as a changed contract, with "M" in place of the "A"
// of a new one.
void TDtmNmContr::QryNmDecon1AfterEdit(db::TDataSet* /*DataSet*/) {
  db::SClientDataSet& d = *QryNmDecon1;
  d.FieldByName("act_usua")->SetAsString(CodiUsua());
  d.FieldByName("act_hora")->SetAsDateTime(rtl::Now());
  d.FieldByName("act_esta")->SetAsString("M");
}

void TDtmNmContr::QryNmDecon1AfterPost(db::TDataSet* /*DataSet*/) {}

// Proposes the number after the one on the employee's latest contract by entry date: "3" gives
// "4", and an employee without contracts gets "1". The result is Null when the last number cannot
// be continued, as with "C-12". It is a proposal only and reserves nothing.
rtl::Variant TDtmNmContr::CalculaNroContrato() {
  if (QryTemporal->Active()) QryTemporal->Close();
  rtl::TStringList& sql = QryTemporal->SQL();
  // The dataset is shared and may hold the delete statement from BorrarNovedadMes, so its text is
  // replaced in full.
  sql.Clear();
  // Despite its alias, MaxContrato is not the highest number but the number of the contract with
  // the latest fec_ingr. If several share that date, the first row returned is used.
  sql.Add("select nro_cont MaxContrato from nm_contr where cod_empr = :P_COD_EMPR and cod_empl = :P_COD_EMPL and "
          "fec_ingr >= ");
  sql.Add("  (select max(fec_ingr) from nm_contr where cod_empr = :P_COD_EMPR and cod_empl = :P_COD_EMPL)  ");
  // Each name appears twice in the statement and is set once here, by name.
  QryTemporal->ParamByName("P_COD_EMPR")->SetAsSmallInt(static_cast<int16_t>(CodigoEmpresa()));
  QryTemporal->ParamByName("P_COD_EMPL")->SetAsFloat(QryNmContrcod_empl->AsFloat());
  QryTemporal->Open();
  if (QryTemporal->IsEmpty()) return rtl::Variant("1");
  db::TField* ultimo = QryTemporal->FieldByName("MaxContrato");
  if (ultimo->IsNull()) return rtl::Variant("1");
  int64_t numero = 0;
  // A number with letters, or an empty one, has no successor, so none is guessed.
  if (!LeerEntero(ultimo->AsString(), numero)) return rtl::Variant::Null();
  const int64_t siguiente = numero + 1;
  // The proposal is kept within 16 bits although the field is text: after "32766" comes "32767",
  // and after "32767" nothing is proposed.
  if (siguiente < INT16_MIN || siguiente > INT16_MAX) return rtl::Variant::Null();
  // Rebuilt from the number, so leading zeros are lost: "007" is followed by "8".
  return rtl::Variant(std::to_string(siguiente));
}

// Asks the server whether the code exists for the current company. The dataset is left open on the
// answer, and callers rely on that to read the name, the state or the maximum salary.
bool TDtmNmContr::CodigoConsultado(db::SClientDataSet* consulta, const std::string& parametro,
                                   const std::string& codigo) {
  // Must be closed first: Open on a dataset that is already open would keep the previous code's
  // row and answer for the wrong code.
  if (consulta->Active()) consulta->Close();
  consulta->ParamByName("pcodempr")->SetAsInteger(CodigoEmpresa());
  consulta->ParamByName(parametro)->SetAsString(codigo);
  consulta->Open();
  return !consulta->IsEmpty();
}

// Makes sure a list is open for the current company, and costs nothing when it already is. With
// reabrirSinEmpresa, a list that was opened with a null company parameter is fetched again as
// well.
void TDtmNmContr::AbrirLista(db::SClientDataSet* lista, bool reabrirSinEmpresa) {
  // The company change closes the lists; the first need after it fetches them again.
  if (!lista->Active() || (reabrirSinEmpresa && lista->Params()[0]->IsNull()))
    gnnorma::DtmGnLibre->ReConsultar(lista, {rtl::Variant(CodigoEmpresa())});
}

// Shows the contract's coded pension values in the form's combos. It runs on each scroll, so a
// combo that is not reset here goes on showing the previous contract's choice.
void TDtmNmContr::SeleccionarCombos() {
  // The data module can live without the screen (it is made first); the combos are the screen's.
  if (!FrmNmPvinc) return;
  const int codPens = QryNmContr->FieldByName("cod_pens")->AsInteger();
  // Codes start at 1 and items at 0: code 1 selects item 0 and code 12 selects item 11. Anything
  // else, including the 0 of a new contract, selects nothing.
  FrmNmPvinc->CmbBoxCodPens->SetItemIndex(codPens >= 1 && codPens <= 12 ? codPens - 1 : -1);

  FrmNmPvinc->CmbBoxPenTipo->SetItemIndex(ItemTipoPension(QryNmContr->FieldByName("pen_tipo")->AsInteger()));

  // A cause outside the list keeps what the previous contract showed.
  const int causal = QryNmContr->FieldByName("csr_pamp")->AsInteger();
  // Here the code is the item itself, because 0 is one of the choices.
  if (causal >= 0 && causal <= 12) FrmNmPvinc->CmbBoxCsrPamp->SetItemIndex(causal);

  db::TField* modalidad = QryNmContr->FieldByName("MOD_PENS");
  // Null is told apart from 0, since 0 is a valid modality and AsInteger would give it for both.
  const int modPens = modalidad->IsNull() ? -1 : modalidad->AsInteger();
  FrmNmPvinc->CmbModPens->SetItemIndex(modPens >= 0 && modPens <= 9 ? modPens : -1);
}

// Looks up each component by its name in the resource and keeps a typed pointer to it. The
// components belong to the module, so these pointers own nothing. A component renamed in the
// resource has to be renamed here too, and its type must agree with the one asked for.
void TDtmNmContr::TomarComponentes() {
  QryNmContr = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmContr");
  QryBusEmpl = rtl::FindPublished<db::SClientDataSet>(*this, "QryBusEmpl");
  QryNmHSuel = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmHSuel");
  QryUpHoja = rtl::FindPublished<db::SClientDataSet>(*this, "QryUpHoja");
  QryBiHvint = rtl::FindPublished<db::SClientDataSet>(*this, "QryBiHvint");
  QryNmDisrf = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmDisrf");
  QryBusCarg = rtl::FindPublished<db::SClientDataSet>(*this, "QryBusCarg");
  QryNmTurno = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmTurno");
  QryNmGrtur = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmGrtur");
  QryNmMDeja = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmMDeja");
  QryNomConc = rtl::FindPublished<db::SClientDataSet>(*this, "QryNomConc");
  QryNmParco = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmParco");
  QryEStCarg = rtl::FindPublished<db::SClientDataSet>(*this, "QryEStCarg");
  QryCenCost = rtl::FindPublished<db::SClientDataSet>(*this, "QryCenCost");
  QryNmCentp = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmCentp");
  QryBusNomi = rtl::FindPublished<db::SClientDataSet>(*this, "QryBusNomi");
  QryBusGrup = rtl::FindPublished<db::SClientDataSet>(*this, "QryBusGrup");
  DtsNmDecon = rtl::FindPublished<db::SDataSource>(*this, "DtsNmDecon");
  QryNmDecon1 = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmDecon1");
  DtsNmContr = rtl::FindPublished<db::SDataSource>(*this, "DtsNmContr");
  QryNmVaria = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmVaria");
  // General-purpose dataset without a statement of its own: CalculaNroContrato and
  // BorrarNovedadMes each set its text before use.
  QryTemporal = rtl::FindPublished<db::SClientDataSet>(*this, "QryTemporal");
  QryPnNorua = rtl::FindPublished<db::SClientDataSet>(*this, "QryPnNorua");
  QryDatEmpl = rtl::FindPublished<db::SClientDataSet>(*this, "QryDatEmpl");
  QryNmPectr = rtl::FindPublished<db::SClientDataSet>(*this, "QryNmPectr");
  QryExisPnNorua = rtl::FindPublished<db::SClientDataSet>(*this, "QryExisPnNorua");
  frxNmContr = rtl::FindPublished<report::TReport>(*this, "frxNmContr");
  frxQryNmContr = rtl::FindPublished<report::TReportDataSet>(*this, "frxQryNmContr");
  frxQryGnEmpre = rtl::FindPublished<report::TReportDataSet>(*this, "frxQryGnEmpre");
  frxPDFExport1 = rtl::FindPublished<report::TReportPdfExport>(*this, "frxPDFExport1");
  frxJPEGExport1 = rtl::FindPublished<report::TReportJpegExport>(*this, "frxJPEGExport1");
  PrinterSetupDialog1 = rtl::FindPublished<ui::TPrinterSetupDialog>(*this, "PrinterSetupDialog1");
  // From here on the fields are fetched. Their names join the dataset's name and the column's, so
  // cod_empr of QryNmContr is QryNmContrcod_empr.
  QryNmContrcod_empr = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcod_empr");
  QryNmContrcod_empl = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrcod_empl");
  QryNmContrnro_cont = rtl::FindPublished<db::TStringField>(*this, "QryNmContrnro_cont");
  QryNmContrtip_cont = rtl::FindPublished<db::TStringField>(*this, "QryNmContrtip_cont");
  QryNmContrtip_remu = rtl::FindPublished<db::TStringField>(*this, "QryNmContrtip_remu");
  QryNmContrpor_remu = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrpor_remu");
  QryNmContrman_turn = rtl::FindPublished<db::TStringField>(*this, "QryNmContrman_turn");
  QryNmContrrot_turn = rtl::FindPublished<db::TStringField>(*this, "QryNmContrrot_turn");
  QryNmContrcod_turn = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcod_turn");
  QryNmContrcod_gtur = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcod_gtur");
  QryNmContrtip_sala = rtl::FindPublished<db::TStringField>(*this, "QryNmContrtip_sala");
  QryNmContrfec_cont = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_cont");
  QryNmContrfec_ingr = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_ingr");
  QryNmContrfec_venc = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_venc");
  QryNmContrtip_rete = rtl::FindPublished<db::TStringField>(*this, "QryNmContrtip_rete");
  QryNmContrind_sind = rtl::FindPublished<db::TStringField>(*this, "QryNmContrind_sind");
  QryNmContrcod_carg = rtl::FindPublished<db::TStringField>(*this, "QryNmContrcod_carg");
  QryNmContrcod_esca = rtl::FindPublished<db::TStringField>(*this, "QryNmContrcod_esca");
  QryNmContrcod_cenp = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcod_cenp");
  QryNmContrcod_ccos = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcod_ccos");
  QryNmContrfor_pago = rtl::FindPublished<db::TStringField>(*this, "QryNmContrfor_pago");
  QryNmContrmar_tarj = rtl::FindPublished<db::TStringField>(*this, "QryNmContrmar_tarj");
  QryNmContrind_acti = rtl::FindPublished<db::TStringField>(*this, "QryNmContrind_acti");
  QryNmContrfec_nomb = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_nomb");
  QryNmContrres_nomb = rtl::FindPublished<db::TStringField>(*this, "QryNmContrres_nomb");
  QryNmContrfec_pose = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_pose");
  QryNmContrres_pose = rtl::FindPublished<db::TStringField>(*this, "QryNmContrres_pose");
  QryNmContrcod_mdej = rtl::FindPublished<db::TStringField>(*this, "QryNmContrcod_mdej");
  QryNmContrres_deja = rtl::FindPublished<db::TStringField>(*this, "QryNmContrres_deja");
  QryNmContrfec_reso = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_reso");
  QryNmContrfec_deja = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_deja");
  QryNmContrcod_tnom = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcod_tnom");
  QryNmContrcod_gpro = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcod_gpro");
  QryNmContrtip_pens = rtl::FindPublished<db::TStringField>(*this, "QryNmContrtip_pens");
  QryNmContrreg_cesa = rtl::FindPublished<db::TStringField>(*this, "QryNmContrreg_cesa");
  QryNmContrfec_cesa = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_cesa");
  QryNmContrfec_vaca = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_vaca");
  QryNmContrfec_anti = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_anti");
  QryNmContrsue_basi = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrsue_basi");
  QryNmContrfec_suel = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_suel");
  QryNmContrsue_ante = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrsue_ante");
  QryNmContrcon_fij1 = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrcon_fij1");
  QryNmContrfec_fij1 = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_fij1");
  QryNmContrant_fij1 = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrant_fij1");
  QryNmContrcon_fij2 = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrcon_fij2");
  QryNmContrfec_fij2 = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_fij2");
  QryNmContrant_fij2 = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrant_fij2");
  QryNmContrcon_fij3 = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrcon_fij3");
  QryNmContrfec_fij3 = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContrfec_fij3");
  QryNmContrant_fij3 = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrant_fij3");
  QryNmContrcod_arbo = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcod_arbo");
  QryNmContride_arbo = rtl::FindPublished<db::TStringField>(*this, "QryNmContride_arbo");
  QryNmContrcod_niv1 = rtl::FindPublished<db::TIntegerField>(*this, "QryNmContrcod_niv1");
  QryNmContrcod_niv2 = rtl::FindPublished<db::TIntegerField>(*this, "QryNmContrcod_niv2");
  QryNmContrcod_niv3 = rtl::FindPublished<db::TIntegerField>(*this, "QryNmContrcod_niv3");
  QryNmContrcod_niv4 = rtl::FindPublished<db::TIntegerField>(*this, "QryNmContrcod_niv4");
  QryNmContrcod_niv5 = rtl::FindPublished<db::TIntegerField>(*this, "QryNmContrcod_niv5");
  QryNmContrcod_niv6 = rtl::FindPublished<db::TIntegerField>(*this, "QryNmContrcod_niv6");
  QryNmContrcod_niv7 = rtl::FindPublished<db::TIntegerField>(*this, "QryNmContrcod_niv7");
  QryNmContrrmt_nive = rtl::FindPublished<db::TIntegerField>(*this, "QryNmContrrmt_nive");
  QryNmControbs_erva = rtl::FindPublished<db::TStringField>(*this, "QryNmControbs_erva");
  QryNmContract_usua = rtl::FindPublished<db::TStringField>(*this, "QryNmContract_usua");
  QryNmContract_hora = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmContract_hora");
  QryNmContract_esta = rtl::FindPublished<db::TStringField>(*this, "QryNmContract_esta");
  QryNmContrpen_tipo = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrpen_tipo");
  QryNmContrcod_pens = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcod_pens");
  QryNmContrpen_comp = rtl::FindPublished<db::TStringField>(*this, "QryNmContrpen_comp");
  QryNmContrest_pens = rtl::FindPublished<db::TStringField>(*this, "QryNmContrest_pens");
  QryNmContrcsr_pamp = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrcsr_pamp");
  QryNmContrPOR_RUAF = rtl::FindPublished<db::TFloatField>(*this, "QryNmContrPOR_RUAF");
  QryNmContrMOD_PENS = rtl::FindPublished<db::TSmallintField>(*this, "QryNmContrMOD_PENS");
  QryNmContrREG_SALA = rtl::FindPublished<db::TStringField>(*this, "QryNmContrREG_SALA");
  // The Dtf fields are for display. QryNmContrCalcFields fills ten of these twelve; it does not
  // write DtfNmbEmpresa or DtfNomTurno.
  QryNmContrDtfNmbEmpresa = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfNmbEmpresa");
  QryNmContrDtfNomEmpl = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfNomEmpl");
  QryNmContrDtfApeEmpl = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfApeEmpl");
  QryNmContrDtfCodInte = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfCodInte");
  QryNmContrDtfNomTurno = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfNomTurno");
  QryNmContrDtfEstCarg = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfEstCarg");
  QryNmContrDtfNmbCarg = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfNmbCarg");
  QryNmContrDtfNmbCosto = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfNmbCosto");
  QryNmContrDtfNmbCenp = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfNmbCenp");
  QryNmContrDtfMotDeja = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfMotDeja");
  QryNmContrDtfTipNomi = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfTipNomi");
  QryNmContrDtfNomGrupo = rtl::FindPublished<db::TStringField>(*this, "QryNmContrDtfNomGrupo");
  QryBusEmplcod_empl = rtl::FindPublished<db::TFloatField>(*this, "QryBusEmplcod_empl");
  QryBusEmplape_empl = rtl::FindPublished<db::TStringField>(*this, "QryBusEmplape_empl");
  QryBusEmplnom_empl = rtl::FindPublished<db::TStringField>(*this, "QryBusEmplnom_empl");
  QryBusEmplcod_inte = rtl::FindPublished<db::TStringField>(*this, "QryBusEmplcod_inte");
  QryBusCargcod_carg = rtl::FindPublished<db::TStringField>(*this, "QryBusCargcod_carg");
  QryBusCargnom_carg = rtl::FindPublished<db::TStringField>(*this, "QryBusCargnom_carg");
  QryBusCargsue_basi = rtl::FindPublished<db::TFloatField>(*this, "QryBusCargsue_basi");
  // Read by the salary rule from whichever position QryBusCarg holds at that moment.
  QryBusCargsue_maxi = rtl::FindPublished<db::TFloatField>(*this, "QryBusCargsue_maxi");
  QryBusCargcod_empr = rtl::FindPublished<db::TSmallintField>(*this, "QryBusCargcod_empr");
  QryBusCarggra_carg = rtl::FindPublished<db::TStringField>(*this, "QryBusCarggra_carg");
  QryBusCargesc_carg = rtl::FindPublished<db::TStringField>(*this, "QryBusCargesc_carg");
  QryBusCarggas_repr = rtl::FindPublished<db::TFloatField>(*this, "QryBusCarggas_repr");
  QryBusCargpri_tecn = rtl::FindPublished<db::TFloatField>(*this, "QryBusCargpri_tecn");
  QryBusCargpri_anti = rtl::FindPublished<db::TFloatField>(*this, "QryBusCargpri_anti");
  QryBusCargnum_carg = rtl::FindPublished<db::TSmallintField>(*this, "QryBusCargnum_carg");
  QryBusCargnum_ocup = rtl::FindPublished<db::TSmallintField>(*this, "QryBusCargnum_ocup");
  QryBusCargact_usua = rtl::FindPublished<db::TStringField>(*this, "QryBusCargact_usua");
  QryBusCargact_hora = rtl::FindPublished<db::TDateTimeField>(*this, "QryBusCargact_hora");
  QryBusCargact_esta = rtl::FindPublished<db::TStringField>(*this, "QryBusCargact_esta");
  QryBusCargind_acti = rtl::FindPublished<db::TStringField>(*this, "QryBusCargind_acti");
  QryNmTurnocod_empr = rtl::FindPublished<db::TSmallintField>(*this, "QryNmTurnocod_empr");
  QryNmTurnocod_turn = rtl::FindPublished<db::TSmallintField>(*this, "QryNmTurnocod_turn");
  QryNmTurnonom_turn = rtl::FindPublished<db::TStringField>(*this, "QryNmTurnonom_turn");
  QryNmGrturcod_empr = rtl::FindPublished<db::TSmallintField>(*this, "QryNmGrturcod_empr");
  QryNmGrturcod_gtur = rtl::FindPublished<db::TSmallintField>(*this, "QryNmGrturcod_gtur");
  QryNmGrturnom_gtur = rtl::FindPublished<db::TStringField>(*this, "QryNmGrturnom_gtur");
  QryNomConccod_conc = rtl::FindPublished<db::TSmallintField>(*this, "QryNomConccod_conc");
  QryNomConcnom_conc = rtl::FindPublished<db::TStringField>(*this, "QryNomConcnom_conc");
  QryNomConcabr_conc = rtl::FindPublished<db::TStringField>(*this, "QryNomConcabr_conc");
  QryNmParcocod_con1 = rtl::FindPublished<db::TSmallintField>(*this, "QryNmParcocod_con1");
  QryNmParcocod_con2 = rtl::FindPublished<db::TSmallintField>(*this, "QryNmParcocod_con2");
  QryNmParcocod_con3 = rtl::FindPublished<db::TSmallintField>(*this, "QryNmParcocod_con3");
  QryNmDecon1COD_EMPR = rtl::FindPublished<db::TSmallintField>(*this, "QryNmDecon1COD_EMPR");
  QryNmDecon1ACT_USUA = rtl::FindPublished<db::TStringField>(*this, "QryNmDecon1ACT_USUA");
  QryNmDecon1ACT_HORA = rtl::FindPublished<db::TDateTimeField>(*this, "QryNmDecon1ACT_HORA");
  QryNmDecon1ACT_ESTA = rtl::FindPublished<db::TStringField>(*this, "QryNmDecon1ACT_ESTA");
  QryNmDecon1COD_EMPL = rtl::FindPublished<db::TFloatField>(*this, "QryNmDecon1COD_EMPL");
  QryNmDecon1NRO_CONT = rtl::FindPublished<db::TStringField>(*this, "QryNmDecon1NRO_CONT");
  QryNmDecon1COD_VARI = rtl::FindPublished<db::TStringField>(*this, "QryNmDecon1COD_VARI");
  QryNmDecon1VAL_VARI = rtl::FindPublished<db::TStringField>(*this, "QryNmDecon1VAL_VARI");
  QryNmDecon1DtfNmbVariable = rtl::FindPublished<db::TStringField>(*this, "QryNmDecon1DtfNmbVariable");
  // The news methods reach these fields through FieldByName, so a column added to the news must be
  // handled in LlenarNovedadRuaf as well as fetched here.
  QryPnNoruaACT_USUA = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaACT_USUA");
  QryPnNoruaACT_HORA = rtl::FindPublished<db::TDateTimeField>(*this, "QryPnNoruaACT_HORA");
  QryPnNoruaACT_ESTA = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaACT_ESTA");
  QryPnNoruaCOD_EMPR = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaCOD_EMPR");
  QryPnNoruaRMT_NORU = rtl::FindPublished<db::TIntegerField>(*this, "QryPnNoruaRMT_NORU");
  QryPnNoruaCOD_EMPL = rtl::FindPublished<db::TFloatField>(*this, "QryPnNoruaCOD_EMPL");
  QryPnNoruaNRO_CONT = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaNRO_CONT");
  QryPnNoruaFEC_PAGO = rtl::FindPublished<db::TDateTimeField>(*this, "QryPnNoruaFEC_PAGO");
  QryPnNoruaCOD_NOVE = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaCOD_NOVE");
  QryPnNoruaFEC_NOVE = rtl::FindPublished<db::TDateTimeField>(*this, "QryPnNoruaFEC_NOVE");
  QryPnNoruaCOD_EMPA = rtl::FindPublished<db::TFloatField>(*this, "QryPnNoruaCOD_EMPA");
  QryPnNoruaTIP_DOCU = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaTIP_DOCU");
  QryPnNoruaAPE_EMPL = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaAPE_EMPL");
  QryPnNoruaNOM_EMPL = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaNOM_EMPL");
  QryPnNoruaPAI_RESI = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaPAI_RESI");
  QryPnNoruaDTO_RESI = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaDTO_RESI");
  QryPnNoruaMPI_RESI = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaMPI_RESI");
  QryPnNoruaPEN_TIPO = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaPEN_TIPO");
  QryPnNoruaSUE_BASI = rtl::FindPublished<db::TFloatField>(*this, "QryPnNoruaSUE_BASI");
  QryPnNoruaRES_EXTE = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaRES_EXTE");
  QryPnNoruaPAG_EXTE = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaPAG_EXTE");
  QryPnNoruaCRE_PENS = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaCRE_PENS");
  QryPnNoruaSEX_EMPL = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaSEX_EMPL");
  QryPnNoruaFEC_NACI = rtl::FindPublished<db::TDateTimeField>(*this, "QryPnNoruaFEC_NACI");
  QryPnNoruaPAI_NACI = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaPAI_NACI");
  QryPnNoruaDTO_NACI = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaDTO_NACI");
  QryPnNoruaMPI_NACI = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaMPI_NACI");
  QryPnNoruaCOD_PENS = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaCOD_PENS");
  QryPnNoruaNRO_RESO = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaNRO_RESO");
  QryPnNoruaFEC_RESO = rtl::FindPublished<db::TDateTimeField>(*this, "QryPnNoruaFEC_RESO");
  QryPnNoruaPEN_COMP = rtl::FindPublished<db::TStringField>(*this, "QryPnNoruaPEN_COMP");
  QryPnNoruaMOD_PENS = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaMOD_PENS");
  QryPnNoruaCSR_PAMP = rtl::FindPublished<db::TSmallintField>(*this, "QryPnNoruaCSR_PAMP");
  QryPnNoruaFEC_FALL = rtl::FindPublished<db::TDateTimeField>(*this, "QryPnNoruaFEC_FALL");
  QryDatEmplTIP_DOCU = rtl::FindPublished<db::TStringField>(*this, "QryDatEmplTIP_DOCU");
  QryDatEmplPAI_RESI = rtl::FindPublished<db::TSmallintField>(*this, "QryDatEmplPAI_RESI");
  QryDatEmplDTO_RESI = rtl::FindPublished<db::TSmallintField>(*this, "QryDatEmplDTO_RESI");
  QryDatEmplMPI_RESI = rtl::FindPublished<db::TSmallintField>(*this, "QryDatEmplMPI_RESI");
  QryDatEmplPAG_EXTE = rtl::FindPublished<db::TStringField>(*this, "QryDatEmplPAG_EXTE");
  QryDatEmplSEX_EMPL = rtl::FindPublished<db::TStringField>(*this, "QryDatEmplSEX_EMPL");
  QryDatEmplFEC_NACI = rtl::FindPublished<db::TDateTimeField>(*this, "QryDatEmplFEC_NACI");
  QryDatEmplPAI_NACI = rtl::FindPublished<db::TSmallintField>(*this, "QryDatEmplPAI_NACI");
  QryDatEmplDTO_NACI = rtl::FindPublished<db::TSmallintField>(*this, "QryDatEmplDTO_NACI");
  QryDatEmplMPI_NACI = rtl::FindPublished<db::TSmallintField>(*this, "QryDatEmplMPI_NACI");
  QryDatEmplFEC_FALL = rtl::FindPublished<db::TDateTimeField>(*this, "QryDatEmplFEC_FALL");
  QryNmPectrPER_MODS = rtl::FindPublished<db::TStringField>(*this, "QryNmPectrPER_MODS");
  QryNmPectrPER_VIES = rtl::FindPublished<db::TStringField>(*this, "QryNmPectrPER_VIES");
  QryNmPectrPER_MOD1 = rtl::FindPublished<db::TStringField>(*this, "QryNmPectrPER_MOD1");
  QryNmPectrPER_VIE1 = rtl::FindPublished<db::TStringField>(*this, "QryNmPectrPER_VIE1");
  QryNmPectrPER_MOD2 = rtl::FindPublished<db::TStringField>(*this, "QryNmPectrPER_MOD2");
  QryNmPectrPER_VIE2 = rtl::FindPublished<db::TStringField>(*this, "QryNmPectrPER_VIE2");
  QryNmPectrPER_MOD3 = rtl::FindPublished<db::TStringField>(*this, "QryNmPectrPER_MOD3");
  QryNmPectrPER_VIE3 = rtl::FindPublished<db::TStringField>(*this, "QryNmPectrPER_VIE3");
  QryExisPnNoruaFEC_NOVE = rtl::FindPublished<db::TDateTimeField>(*this, "QryExisPnNoruaFEC_NOVE");
  QryExisPnNoruaRMT_NORU = rtl::FindPublished<db::TIntegerField>(*this, "QryExisPnNoruaRMT_NORU");
}
