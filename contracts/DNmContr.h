#pragma once
#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "forms/GlobalRoots.h"
#include "rtl/DateTime.h"
#include "rtl/Variant.h"
#include "ui/DataModule.h"

namespace db {
class SClientDataSet;
class SDataSource;
class TDataSet;
class TDataSource;
class TDateTimeField;
class TField;
class TFloatField;
class TIntegerField;
class TSmallintField;
class TStringField;
}  // namespace db

namespace report {
class TReport;
class TReportDataSet;
class TReportJpegExport;
class TReportPdfExport;
}  // namespace report

namespace ui {
class TPrinterSetupDialog;
}

// A contract row as it stood when its edit began; fields without a source keep their zero.
struct TContrato {
  double cod_empl = 0;
  std::string nro_cont;
  std::string tip_cont;
  std::string tip_remu;
  long double por_remu = 0;
  std::string man_turn;
  std::string rot_turn;
  std::int16_t cod_turn = 0;
  std::int16_t cod_gtur = 0;
  std::string tip_sala;
  rtl::TDateTime fec_cont;
  rtl::TDateTime fec_ingr;
  rtl::TDateTime fec_venc;
  std::string tip_rete;
  std::string ind_sind;
  std::string cod_carg;
  std::string cod_esca;
  std::int16_t cod_cenp = 0;
  std::int16_t cod_ccos = 0;
  std::string for_pago;
  std::string mar_tarj;
  std::string ind_acti;
  rtl::TDateTime fec_nomb;
  std::string res_nomb;
  rtl::TDateTime fec_pose;
  std::string res_pose;
  std::string cod_mdej;
  std::string res_deja;
  rtl::TDateTime fec_deja;
  std::int16_t cod_tnom = 0;
  std::int16_t cod_gpro = 0;
  std::string tip_pens;
  std::string reg_cesa;
  rtl::TDateTime fec_cesa;
  rtl::TDateTime fec_vaca;
  rtl::TDateTime fec_anti;
  long double sue_basi = 0;
  rtl::TDateTime fec_suel;
  long double sue_ante = 0;
  long double con_fij1 = 0;
  rtl::TDateTime fec_fij1;
  long double ant_fij1 = 0;
  long double con_fij2 = 0;
  rtl::TDateTime fec_fij2;
  long double ant_fij2 = 0;
  long double con_fij3 = 0;
  rtl::TDateTime fec_fij3;
  long double ant_fij3 = 0;
  std::int16_t cod_arbo = 0;
  std::string ide_arbo;
  std::int32_t cod_niv1 = 0;
  std::int32_t cod_niv2 = 0;
  std::int32_t cod_niv3 = 0;
  std::int32_t cod_niv4 = 0;
  std::int32_t cod_niv5 = 0;
  std::int32_t cod_niv6 = 0;
  std::int32_t cod_niv7 = 0;
  std::int32_t rmt_nive = 0;
  std::string obs_erva;
  std::int32_t rmt_imag = 0;
  std::int32_t cod_area = 0;
  std::string fol_cont;
  std::string com_felx;
  long double val_comp = 0;
  long double cod_ferp = 0;
  rtl::TDateTime fec_reso;
  std::int16_t pen_tipo = 0;
  std::int16_t cod_pens = 0;
  std::string pen_comp;
  std::string est_pens;
  std::string tip_coti;
  std::int32_t cas_cont = 0;
  std::int32_t rmt_plan = 0;
  std::int16_t csr_pamp = 0;
  long double por_ruaf = 0;
  rtl::TDateTime fec_revi;
  std::string cod_care;
  std::int16_t dia_conf = 0;
  std::int16_t mod_pens = 0;
};

// The contract data module: the contract row, its details and the lists it is checked against.
// Every dataset reads from and posts to a provider over the contract form's connection, which
// its stored resource names; nothing can open before the form exists.
class TDtmNmContr : public ui::TDataModule {
 public:
  // Reads the stored resource and runs the creation handler; opens nothing.
  explicit TDtmNmContr(rtl::TComponent* owner);
  ~TDtmNmContr() override;
  std::string ClassName() const override { return "TDtmNmContr"; }
  bool InheritsFrom(const std::string& className) const override;
  std::any FindMethod(const std::string& handlerName) override;

  // Creation: binds the contract row's after-scroll step.
  void DataModuleCreate(rtl::TObject* Sender);
  // Defaults of a new contract row, written with automatic calculation off.
  void QryNmContrNewRecord(db::TDataSet* DataSet);
  // Copies the contract row into RegistroContrato as an edit begins; writes and checks nothing.
  void QryNmContrBeforeEdit(db::TDataSet* DataSet);
  // The copy taken when the last edit of a contract row began.
  const TContrato& ContratoAntesDeEditar() const { return RegistroContrato; }
  // Records the posted contract in the internal résumé (after an insert or a résumé change) and
  // writes its pension news. Bound to no event: saving a contract does not run it. Raises when the
  // résumé row cannot be written; a failure among the news ends them silently.
  void QryNmContrAfterPost(db::TDataSet* DataSet);
  // Audit stamps of a contract row that has just entered edit.
  void QryNmContrAfterEdit(db::TDataSet* DataSet);
  // The current contract changed: its variables are reopened and the pension combos follow it.
  void QryNmContrAfterScroll(db::TDataSet* DataSet);
  // The ten names shown for the contract row's codes: motive, position and position state asked
  // of the server, payroll class, prototype group, work centre and cost centre searched in the
  // company's lists (opened here when closed), and the employee's names and internal code from
  // the employee list, which must be open. A failure stops it where it stands.
  void QryNmContrCalcFields(db::TDataSet* DataSet);
  // Checks of a contract row as a whole before it is posted, the activity indicator from the
  // retirement motive, the post's marks and, after a salary change, its history row. A refusal
  // raises with the message the user sees and leaves the row in its state.
  void QryNmContrBeforePost(db::TDataSet* DataSet);
  // Appends and posts the current contract's salary-history row to QryNmHSuel, which must be
  // open; a failure leaves no pending row in it.
  void ActualizaSueldos();
  // Rules of the contract row's fields: each runs before a new value is stored and refuses it by
  // raising with the message the user sees; the field and the row are then left as they were.
  // Code lists: the value, read as text, must be one of the field's letters (null refused).
  void QryNmContrtip_contValidate(db::TField* Sender);
  void QryNmContrman_turnValidate(db::TField* Sender);
  void QryNmContrrot_turnValidate(db::TField* Sender);
  void QryNmContrtip_salaValidate(db::TField* Sender);
  void QryNmContrtip_reteValidate(db::TField* Sender);
  void QryNmContrind_sindValidate(db::TField* Sender);
  void QryNmContrfor_pagoValidate(db::TField* Sender);
  void QryNmContrind_actiValidate(db::TField* Sender);
  void QryNmContrreg_cesaValidate(db::TField* Sender);
  void QryNmContrtip_pensValidate(db::TField* Sender);
  // Only 100 is accepted.
  void QryNmContrpor_remuValidate(db::TField* Sender);
  // Codes asked of the server for the company; motive and state accept null, a position never.
  void QryNmContrcod_mdejValidate(db::TField* Sender);
  void QryNmContrcod_cargValidate(db::TField* Sender);
  void QryNmContrcod_escaValidate(db::TField* Sender);
  // Codes searched in the company's lists; null accepted. Shifts and shift groups need their
  // list open; the other four open theirs when closed.
  void QryNmContrcod_turnValidate(db::TField* Sender);
  void QryNmContrcod_gturValidate(db::TField* Sender);
  void QryNmContrcod_cenpValidate(db::TField* Sender);
  void QryNmContrcod_ccosValidate(db::TField* Sender);
  void QryNmContrcod_gproValidate(db::TField* Sender);
  void QryNmContrcod_tnomValidate(db::TField* Sender);
  // Checks against the row's activity indicator, possession date, position maximum and the
  // salary date mark.
  void QryNmContrres_dejaValidate(db::TField* Sender);
  void QryNmContrfec_dejaValidate(db::TField* Sender);
  void QryNmContrsue_basiValidate(db::TField* Sender);
  void QryNmContrfec_suelValidate(db::TField* Sender);
  // The employee must be in the company's list; its names are shown and the contract number
  // proposed (cleared when none can be).
  void QryNmContrcod_emplValidate(db::TField* Sender);
  // An indicator other than I or R clears the retirement motive.
  void QryNmContrind_actiChange(db::TField* Sender);
  // The contract's variables. A new row is refused, with the message the user sees, unless the
  // current contract has an employee and a number and is not being edited or inserted.
  void QryNmDecon1BeforeInsert(db::TDataSet* DataSet);
  // The new row's audit values, then the contract's key and the company.
  void QryNmDecon1NewRecord(db::TDataSet* DataSet);
  // Audit stamps of a variable row that has just entered edit.
  void QryNmDecon1AfterEdit(db::TDataSet* DataSet);
  // Nothing follows a posted variable row.
  void QryNmDecon1AfterPost(db::TDataSet* DataSet);
  // The number after that of the employee's latest-started contract, as text: "1" when the
  // employee has none, Null when it is no whole number or the successor leaves the small
  // integer range. Asks the server through QryTemporal.
  rtl::Variant CalculaNroContrato();

  // cod_arbo of the company's tree marked cap_fija "S", which becomes the tree list's current
  // row; Null, with the list left where it was, when none is marked. The list must be open.
  rtl::Variant BuscarArbolActivo();

  // The listing's get-value event: "gStNomProg" is the program identifier and "gStCodUsua" the
  // user's code, as the contract form tells them; any other name keeps the value it came with.
  void frxNmContrGetValue(const std::string& VarName, rtl::Variant& Value);

  // Marks shared with the contract form and the save path.
  // The post in progress is an insert.
  bool gBoInsercion = false;
  // nro_cont, cod_empl and fec_ingr of the row being posted.
  std::string gStNroCont;
  long double gExCodEmpl = 0;
  rtl::Variant gDtFecIngr;
  // The salary or a fixed concept changed in the edit in progress: the save writes its history.
  bool gBoCambioSueldo = false;
  // A field of the internal résumé changed in the edit in progress.
  bool gBoHojaVida = false;
  // fec_suel and fec_fij1..fec_fij3 as they stood before the edit.
  rtl::Variant gDtFechaSueldo;
  rtl::Variant gFechaConcepto1;
  rtl::Variant gFechaConcepto2;
  rtl::Variant gFechaConcepto3;

  // Datasets and data sources, in the stored order.
  db::SClientDataSet* QryNmContr = nullptr;
  db::SClientDataSet* QryBusEmpl = nullptr;
  db::SClientDataSet* QryNmHSuel = nullptr;
  db::SClientDataSet* QryUpHoja = nullptr;
  db::SClientDataSet* QryBiHvint = nullptr;
  db::SClientDataSet* QryNmDisrf = nullptr;
  db::SClientDataSet* QryBusCarg = nullptr;
  db::SClientDataSet* QryNmTurno = nullptr;
  db::SClientDataSet* QryNmGrtur = nullptr;
  db::SClientDataSet* QryNmMDeja = nullptr;
  db::SClientDataSet* QryNomConc = nullptr;
  db::SClientDataSet* QryNmParco = nullptr;
  db::SClientDataSet* QryEStCarg = nullptr;
  db::SClientDataSet* QryCenCost = nullptr;
  db::SClientDataSet* QryNmCentp = nullptr;
  db::SClientDataSet* QryBusNomi = nullptr;
  db::SClientDataSet* QryBusGrup = nullptr;
  db::SDataSource* DtsNmDecon = nullptr;
  db::SClientDataSet* QryNmDecon1 = nullptr;
  db::SDataSource* DtsNmContr = nullptr;
  db::SClientDataSet* QryNmVaria = nullptr;
  db::SClientDataSet* QryTemporal = nullptr;
  db::SClientDataSet* QryPnNorua = nullptr;
  db::SClientDataSet* QryDatEmpl = nullptr;
  db::SClientDataSet* QryNmPectr = nullptr;
  db::SClientDataSet* QryExisPnNorua = nullptr;

  // The contract listing: its report, the report datasets over the contracts and the form's
  // companies, the exports its preview offers and the printer set-up.
  report::TReport* frxNmContr = nullptr;
  report::TReportDataSet* frxQryNmContr = nullptr;
  report::TReportDataSet* frxQryGnEmpre = nullptr;
  report::TReportPdfExport* frxPDFExport1 = nullptr;
  report::TReportJpegExport* frxJPEGExport1 = nullptr;
  ui::TPrinterSetupDialog* PrinterSetupDialog1 = nullptr;

  // Persistent fields of QryNmContr.
  db::TSmallintField* QryNmContrcod_empr = nullptr;
  db::TFloatField* QryNmContrcod_empl = nullptr;
  db::TStringField* QryNmContrnro_cont = nullptr;
  db::TStringField* QryNmContrtip_cont = nullptr;
  db::TStringField* QryNmContrtip_remu = nullptr;
  db::TFloatField* QryNmContrpor_remu = nullptr;
  db::TStringField* QryNmContrman_turn = nullptr;
  db::TStringField* QryNmContrrot_turn = nullptr;
  db::TSmallintField* QryNmContrcod_turn = nullptr;
  db::TSmallintField* QryNmContrcod_gtur = nullptr;
  db::TStringField* QryNmContrtip_sala = nullptr;
  db::TDateTimeField* QryNmContrfec_cont = nullptr;
  db::TDateTimeField* QryNmContrfec_ingr = nullptr;
  db::TDateTimeField* QryNmContrfec_venc = nullptr;
  db::TStringField* QryNmContrtip_rete = nullptr;
  db::TStringField* QryNmContrind_sind = nullptr;
  db::TStringField* QryNmContrcod_carg = nullptr;
  db::TStringField* QryNmContrcod_esca = nullptr;
  db::TSmallintField* QryNmContrcod_cenp = nullptr;
  db::TSmallintField* QryNmContrcod_ccos = nullptr;
  db::TStringField* QryNmContrfor_pago = nullptr;
  db::TStringField* QryNmContrmar_tarj = nullptr;
  db::TStringField* QryNmContrind_acti = nullptr;
  db::TDateTimeField* QryNmContrfec_nomb = nullptr;
  db::TStringField* QryNmContrres_nomb = nullptr;
  db::TDateTimeField* QryNmContrfec_pose = nullptr;
  db::TStringField* QryNmContrres_pose = nullptr;
  db::TStringField* QryNmContrcod_mdej = nullptr;
  db::TStringField* QryNmContrres_deja = nullptr;
  db::TDateTimeField* QryNmContrfec_reso = nullptr;
  db::TDateTimeField* QryNmContrfec_deja = nullptr;
  db::TSmallintField* QryNmContrcod_tnom = nullptr;
  db::TSmallintField* QryNmContrcod_gpro = nullptr;
  db::TStringField* QryNmContrtip_pens = nullptr;
  db::TStringField* QryNmContrreg_cesa = nullptr;
  db::TDateTimeField* QryNmContrfec_cesa = nullptr;
  db::TDateTimeField* QryNmContrfec_vaca = nullptr;
  db::TDateTimeField* QryNmContrfec_anti = nullptr;
  db::TFloatField* QryNmContrsue_basi = nullptr;
  db::TDateTimeField* QryNmContrfec_suel = nullptr;
  db::TFloatField* QryNmContrsue_ante = nullptr;
  db::TFloatField* QryNmContrcon_fij1 = nullptr;
  db::TDateTimeField* QryNmContrfec_fij1 = nullptr;
  db::TFloatField* QryNmContrant_fij1 = nullptr;
  db::TFloatField* QryNmContrcon_fij2 = nullptr;
  db::TDateTimeField* QryNmContrfec_fij2 = nullptr;
  db::TFloatField* QryNmContrant_fij2 = nullptr;
  db::TFloatField* QryNmContrcon_fij3 = nullptr;
  db::TDateTimeField* QryNmContrfec_fij3 = nullptr;
  db::TFloatField* QryNmContrant_fij3 = nullptr;
  db::TSmallintField* QryNmContrcod_arbo = nullptr;
  db::TStringField* QryNmContride_arbo = nullptr;
  db::TIntegerField* QryNmContrcod_niv1 = nullptr;
  db::TIntegerField* QryNmContrcod_niv2 = nullptr;
  db::TIntegerField* QryNmContrcod_niv3 = nullptr;
  db::TIntegerField* QryNmContrcod_niv4 = nullptr;
  db::TIntegerField* QryNmContrcod_niv5 = nullptr;
  db::TIntegerField* QryNmContrcod_niv6 = nullptr;
  db::TIntegerField* QryNmContrcod_niv7 = nullptr;
  db::TIntegerField* QryNmContrrmt_nive = nullptr;
  db::TStringField* QryNmControbs_erva = nullptr;
  db::TStringField* QryNmContract_usua = nullptr;
  db::TDateTimeField* QryNmContract_hora = nullptr;
  db::TStringField* QryNmContract_esta = nullptr;
  db::TSmallintField* QryNmContrpen_tipo = nullptr;
  db::TSmallintField* QryNmContrcod_pens = nullptr;
  db::TStringField* QryNmContrpen_comp = nullptr;
  db::TStringField* QryNmContrest_pens = nullptr;
  db::TSmallintField* QryNmContrcsr_pamp = nullptr;
  db::TFloatField* QryNmContrPOR_RUAF = nullptr;
  db::TSmallintField* QryNmContrMOD_PENS = nullptr;
  db::TStringField* QryNmContrREG_SALA = nullptr;
  db::TStringField* QryNmContrDtfNmbEmpresa = nullptr;
  db::TStringField* QryNmContrDtfNomEmpl = nullptr;
  db::TStringField* QryNmContrDtfApeEmpl = nullptr;
  db::TStringField* QryNmContrDtfCodInte = nullptr;
  db::TStringField* QryNmContrDtfNomTurno = nullptr;
  db::TStringField* QryNmContrDtfEstCarg = nullptr;
  db::TStringField* QryNmContrDtfNmbCarg = nullptr;
  db::TStringField* QryNmContrDtfNmbCosto = nullptr;
  db::TStringField* QryNmContrDtfNmbCenp = nullptr;
  db::TStringField* QryNmContrDtfMotDeja = nullptr;
  db::TStringField* QryNmContrDtfTipNomi = nullptr;
  db::TStringField* QryNmContrDtfNomGrupo = nullptr;

  // Persistent fields of QryBusEmpl.
  db::TFloatField* QryBusEmplcod_empl = nullptr;
  db::TStringField* QryBusEmplape_empl = nullptr;
  db::TStringField* QryBusEmplnom_empl = nullptr;
  db::TStringField* QryBusEmplcod_inte = nullptr;

  // Persistent fields of QryBusCarg.
  db::TStringField* QryBusCargcod_carg = nullptr;
  db::TStringField* QryBusCargnom_carg = nullptr;
  db::TFloatField* QryBusCargsue_basi = nullptr;
  db::TFloatField* QryBusCargsue_maxi = nullptr;
  db::TSmallintField* QryBusCargcod_empr = nullptr;
  db::TStringField* QryBusCarggra_carg = nullptr;
  db::TStringField* QryBusCargesc_carg = nullptr;
  db::TFloatField* QryBusCarggas_repr = nullptr;
  db::TFloatField* QryBusCargpri_tecn = nullptr;
  db::TFloatField* QryBusCargpri_anti = nullptr;
  db::TSmallintField* QryBusCargnum_carg = nullptr;
  db::TSmallintField* QryBusCargnum_ocup = nullptr;
  db::TStringField* QryBusCargact_usua = nullptr;
  db::TDateTimeField* QryBusCargact_hora = nullptr;
  db::TStringField* QryBusCargact_esta = nullptr;
  db::TStringField* QryBusCargind_acti = nullptr;

  // Persistent fields of QryNmTurno.
  db::TSmallintField* QryNmTurnocod_empr = nullptr;
  db::TSmallintField* QryNmTurnocod_turn = nullptr;
  db::TStringField* QryNmTurnonom_turn = nullptr;

  // Persistent fields of QryNmGrtur.
  db::TSmallintField* QryNmGrturcod_empr = nullptr;
  db::TSmallintField* QryNmGrturcod_gtur = nullptr;
  db::TStringField* QryNmGrturnom_gtur = nullptr;

  // Persistent fields of QryNomConc.
  db::TSmallintField* QryNomConccod_conc = nullptr;
  db::TStringField* QryNomConcnom_conc = nullptr;
  db::TStringField* QryNomConcabr_conc = nullptr;

  // Persistent fields of QryNmParco.
  db::TSmallintField* QryNmParcocod_con1 = nullptr;
  db::TSmallintField* QryNmParcocod_con2 = nullptr;
  db::TSmallintField* QryNmParcocod_con3 = nullptr;

  // Persistent fields of QryNmDecon1.
  db::TSmallintField* QryNmDecon1COD_EMPR = nullptr;
  db::TStringField* QryNmDecon1ACT_USUA = nullptr;
  db::TDateTimeField* QryNmDecon1ACT_HORA = nullptr;
  db::TStringField* QryNmDecon1ACT_ESTA = nullptr;
  db::TFloatField* QryNmDecon1COD_EMPL = nullptr;
  db::TStringField* QryNmDecon1NRO_CONT = nullptr;
  db::TStringField* QryNmDecon1COD_VARI = nullptr;
  db::TStringField* QryNmDecon1VAL_VARI = nullptr;
  db::TStringField* QryNmDecon1DtfNmbVariable = nullptr;

  // Persistent fields of QryPnNorua.
  db::TStringField* QryPnNoruaACT_USUA = nullptr;
  db::TDateTimeField* QryPnNoruaACT_HORA = nullptr;
  db::TStringField* QryPnNoruaACT_ESTA = nullptr;
  db::TSmallintField* QryPnNoruaCOD_EMPR = nullptr;
  db::TIntegerField* QryPnNoruaRMT_NORU = nullptr;
  db::TFloatField* QryPnNoruaCOD_EMPL = nullptr;
  db::TStringField* QryPnNoruaNRO_CONT = nullptr;
  db::TDateTimeField* QryPnNoruaFEC_PAGO = nullptr;
  db::TStringField* QryPnNoruaCOD_NOVE = nullptr;
  db::TDateTimeField* QryPnNoruaFEC_NOVE = nullptr;
  db::TFloatField* QryPnNoruaCOD_EMPA = nullptr;
  db::TStringField* QryPnNoruaTIP_DOCU = nullptr;
  db::TStringField* QryPnNoruaAPE_EMPL = nullptr;
  db::TStringField* QryPnNoruaNOM_EMPL = nullptr;
  db::TSmallintField* QryPnNoruaPAI_RESI = nullptr;
  db::TSmallintField* QryPnNoruaDTO_RESI = nullptr;
  db::TSmallintField* QryPnNoruaMPI_RESI = nullptr;
  db::TSmallintField* QryPnNoruaPEN_TIPO = nullptr;
  db::TFloatField* QryPnNoruaSUE_BASI = nullptr;
  db::TStringField* QryPnNoruaRES_EXTE = nullptr;
  db::TStringField* QryPnNoruaPAG_EXTE = nullptr;
  db::TStringField* QryPnNoruaCRE_PENS = nullptr;
  db::TStringField* QryPnNoruaSEX_EMPL = nullptr;
  db::TDateTimeField* QryPnNoruaFEC_NACI = nullptr;
  db::TSmallintField* QryPnNoruaPAI_NACI = nullptr;
  db::TSmallintField* QryPnNoruaDTO_NACI = nullptr;
  db::TSmallintField* QryPnNoruaMPI_NACI = nullptr;
  db::TSmallintField* QryPnNoruaCOD_PENS = nullptr;
  db::TStringField* QryPnNoruaNRO_RESO = nullptr;
  db::TDateTimeField* QryPnNoruaFEC_RESO = nullptr;
  db::TStringField* QryPnNoruaPEN_COMP = nullptr;
  db::TSmallintField* QryPnNoruaMOD_PENS = nullptr;
  db::TSmallintField* QryPnNoruaCSR_PAMP = nullptr;
  db::TDateTimeField* QryPnNoruaFEC_FALL = nullptr;

  // Persistent fields of QryDatEmpl.
  db::TStringField* QryDatEmplTIP_DOCU = nullptr;
  db::TSmallintField* QryDatEmplPAI_RESI = nullptr;
  db::TSmallintField* QryDatEmplDTO_RESI = nullptr;
  db::TSmallintField* QryDatEmplMPI_RESI = nullptr;
  db::TStringField* QryDatEmplPAG_EXTE = nullptr;
  db::TStringField* QryDatEmplSEX_EMPL = nullptr;
  db::TDateTimeField* QryDatEmplFEC_NACI = nullptr;
  db::TSmallintField* QryDatEmplPAI_NACI = nullptr;
  db::TSmallintField* QryDatEmplDTO_NACI = nullptr;
  db::TSmallintField* QryDatEmplMPI_NACI = nullptr;
  db::TDateTimeField* QryDatEmplFEC_FALL = nullptr;

  // Persistent fields of QryNmPectr.
  db::TStringField* QryNmPectrPER_MODS = nullptr;
  db::TStringField* QryNmPectrPER_VIES = nullptr;
  db::TStringField* QryNmPectrPER_MOD1 = nullptr;
  db::TStringField* QryNmPectrPER_VIE1 = nullptr;
  db::TStringField* QryNmPectrPER_MOD2 = nullptr;
  db::TStringField* QryNmPectrPER_VIE2 = nullptr;
  db::TStringField* QryNmPectrPER_MOD3 = nullptr;
  db::TStringField* QryNmPectrPER_VIE3 = nullptr;

  // Persistent fields of QryExisPnNorua.
  db::TDateTimeField* QryExisPnNoruaFEC_NOVE = nullptr;
  db::TIntegerField* QryExisPnNoruaRMT_NORU = nullptr;

 private:
  void TomarComponentes();
  void ContratoCambioEstado();
  void SeleccionarCombos();
  // The one-row query reopened for the company and the code: whether it found a row.
  bool CodigoConsultado(db::SClientDataSet* consulta, const std::string& parametro, const std::string& codigo);
  // The company's list, opened when closed (and, when asked, when it holds no company).
  void AbrirLista(db::SClientDataSet* lista, bool reabrirSinEmpresa);
  // The row of a code for the company, asked of the server afresh: its name, or empty text.
  std::string NombreConsultado(db::SClientDataSet* consulta, const std::string& parametro,
                               const std::string& codigo, const std::string& columnaNombre);
  // The company's list, opened when closed, searched for the row's code: the display field takes
  // the name found and stays empty otherwise.
  void NombreDeLista(db::SClientDataSet* lista, bool reabrirSinEmpresa, const std::string& columnaCodigo,
                     const db::TField* codigo, const std::string& columnaNombre, db::TField* destino);

  // The salary history of the post in progress was written; the salary-change mark is cleared
  // only once the contract row has reached the database with it.
  bool historicoPorConfirmar_ = false;
  // Pension news of the posted row against the copy taken as its edit began.
  void NovedadCambioPension();
  void NovedadSuspension();
  void NovedadRetiro();
  void NovedadReactivacion();
  // Fills the news row QryPnNorua holds in insert state, all but COD_NOVE and COD_EMPA.
  void LlenarNovedadRuaf();
  // Removes the contract's stored news of that code dated in the month of the novelty date.
  void BorrarNovedadMes(const std::string& codigo);
  // Today when the row's fec_deja is as it stood before the edit; that fec_deja otherwise.
  rtl::TDateTime FechaNovedad() const;
  // Clears the removals, inserts, fills, lets the routine write its own fields, and posts.
  template <class Propios>
  void EscribirNovedad(const std::string& codigo, Propios propios);
  // The contract row as its last edit began.
  TContrato RegistroContrato;
  // Tells the module when the contract row leaves edit or insert; owned here, not a component.
  std::unique_ptr<db::TDataSource> vigiaContrato_;

  // Other resources name this module's components as DtmNmContr.X.
  forms::GlobalRootRegistration registro_{"DtmNmContr", this};
};

// The module's one instance: made first at load, freed last at unload.
extern TDtmNmContr* DtmNmContr;
