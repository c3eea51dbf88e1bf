// The data grid and the navigator on a form read from its stored resource.
#include <gtest/gtest.h>

#include "ContractsForm.h"
#include "rtl/Exceptions.h"

namespace ctltest {
namespace {

using ui::clBtnFace;

// Writes each column as name, caption and colour, followed by the marks that apply: "ro", "...",
// the pick list and "field" when it is bound to a field. Columns are joined by "|", so the
// read-only one reads "mar_tarj:mar_tarj:clBtnFace:ro:field". A column stored without a title
// shows its field name as caption.
std::string ColumnsText(const ctl::TVelmarDBgrid& grid) {
  std::string out;
  for (int k = 0; k < grid.Columns().Count(); ++k) {
    const ui::TColumn* c = grid.Columns().Items(k);
    out += (k ? "|" : "") + c->FieldName() + ":" + c->Title().Caption() + ":" + ui::ColorToString(c->Color()) +
           (c->ReadOnly() ? ":ro" : "") + (c->ButtonStyle() == ui::cbsEllipsis ? ":..." : "") +
           (c->PickList().Count() ? ":" + c->PickList().CommaText() : "") + (c->Field() ? ":field" : "");
  }
  return out;
}

TEST_F(ContractsForm, StoredColumnsSurviveDetachingAndReattachingTheDataSource) {
  const std::string attached =
      "nro_cont:Contrato:clWindow:field|ind_acti:ind_acti:clWindow:A,I:field|mar_tarj:mar_tarj:clBtnFace:ro:field|"
      "fec_cont:fec_cont:clWindow:...:field";
  EXPECT_EQ(ColumnsText(*DBGFrm), attached);
  // Changed at run time, so finding clSilver after detaching and reattaching shows that the
  // columns are kept and not read from the resource again. Detaching takes away only the field
  // bindings.
  DBGFrm->Columns().Items(1)->SetColor(ui::clSilver);
  DBGFrm->SetDataSource(nullptr);
  EXPECT_EQ(ColumnsText(*DBGFrm),
            "nro_cont:Contrato:clWindow|ind_acti:ind_acti:clSilver:A,I|mar_tarj:mar_tarj:clBtnFace:ro|fec_cont:fec_cont:"
            "clWindow:...");
  DBGFrm->SetDataSource(dtsFrm);
  EXPECT_EQ(DBGFrm->Columns().Items(1)->Color(), ui::clSilver);
  EXPECT_EQ(DBGFrm->Columns().Items(3)->Field(), QryNmContr->FieldByName("fec_cont"));
  // The four stored columns have indexes 0 to 3, so 4 is the first one out of range.
  EXPECT_THROW(DBGFrm->Columns().Items(4), rtl::EListError);
}

TEST_F(ContractsForm, RowsAlternateTheirColoursAndTheCurrentCellHasTheFocusColour) {
  EXPECT_EQ(DBGFrm->RowColor(0), ui::clInfoBk);
  // The resource stores this colour as 16514043, which is 251 * 65536 + 251 * 256 + 251.
  EXPECT_EQ(DBGFrm->RowColor(1), ui::RGB(251, 251, 251));
  // The arguments are row, then column. The focus colour marks the current cell, a column's own
  // colour comes before the row's, and cell (1, 1) has neither, so it shows its row's colour.
  EXPECT_EQ(DBGFrm->CellColor(0, 0), ui::clHighlight);
  EXPECT_EQ(DBGFrm->CellColor(0, 2), clBtnFace);  // a column's own colour
  EXPECT_EQ(DBGFrm->CellColor(1, 1), ui::RGB(251, 251, 251));
}

TEST_F(ContractsForm, ColumnExitSeesTheCommittedValueOfTheCellBeingLeft) {
  std::string trace;
  DBGFrm->OnColExit = [&](rtl::TObject*) {
    db::TField* f = DBGFrm->SelectedField();
    trace += "ColExit:" + f->FieldName() + "=" + f->AsString() + "(" + db::StateName(QryNmContr->State()) + ");";
  };
  user.GridCell(DBGFrm, 1, "ind_acti", "I");
  user.GridColumn(DBGFrm, "fec_cont");
  // The first exit already reads contract 2, so the row moves before the column is left, with
  // nothing edited yet. At the second exit the typed "I" is in the field but the row is not
  // posted, hence the edit state.
  EXPECT_EQ(trace, "ColExit:nro_cont=2(browse);ColExit:ind_acti=I(edit);");
  EXPECT_EQ(QryNmContr->FieldByName("nro_cont")->AsString(), "2");

  // A read-only column refuses typing but not the program's own writes.
  user.GridCell(DBGFrm, 1, "mar_tarj", "9");
  EXPECT_EQ(QryNmContr->FieldByName("mar_tarj")->AsString(), "0");
  QryNmContr->FieldByName("mar_tarj")->SetAsString("1");
  EXPECT_EQ(QryNmContr->FieldByName("mar_tarj")->AsString(), "1");
}

TEST_F(ContractsForm, TheEditButtonAndTheDoubleClickRunTheirEventsAndNoRowIsAppendedPastTheLast) {
  std::string trace;
  DBGFrm->OnEditButtonClick = [&](rtl::TObject*) { trace += "EditButton:" + DBGFrm->SelectedField()->FieldName() + ";"; };
  DBGFrm->OnDblClick = [&](rtl::TObject*) { trace += "DblClick;"; };
  user.EditButton(DBGFrm, 0, "fec_cont");
  user.DblClick(DBGFrm);
  EXPECT_EQ(trace, "EditButton:fec_cont;DblClick;");

  // Row 1 is the last of two, so both Down keys push against the end. A standard VCL grid would
  // append an empty row there and put the dataset in insert state; this one stays browsing on row
  // 1.
  user.GridRow(DBGFrm, 1);
  user.PressKey(ui::VK_DOWN);
  user.PressKey(ui::VK_DOWN);
  EXPECT_EQ(QryNmContr->State(), db::dsBrowse);
  EXPECT_EQ(QryNmContr->RecordCount(), 2);
  EXPECT_EQ(DBGFrm->Row(), 1);
}

TEST_F(ContractsForm, TheNavigatorsDeleteAsksFirst) {
  // Counts in the table itself, so the test sees that a confirmed delete gets there at once and a
  // cancelled one leaves both the table and the dataset alone.
  auto contracts = [&] { return db.Count("select count(*) from nm_contr where cod_empl = 10047520"); };
  script.Answer(ui::mrCancel).Answer(ui::mrOk);
  user.NavButton(ZNvgdrFrm, ui::nbDelete);
  EXPECT_EQ(QryNmContr->RecordCount(), 2);
  EXPECT_EQ(contracts(), 2);
  user.NavButton(ZNvgdrFrm, ui::nbDelete);
  EXPECT_EQ(QryNmContr->RecordCount(), 1);
  EXPECT_EQ(contracts(), 1);
  EXPECT_EQ(script.Trace(),
            "Confirmation[OK,Cancel]:¿Borrar el registro?=Cancel;Confirmation[OK,Cancel]:¿Borrar el registro?=OK");
}

TEST_F(ContractsForm, NavigatorButtonsFollowThePositionAndTheState) {
  // One digit per button in the order of the list below. "001111100" thus means first and prior
  // off, next to edit on, post and cancel off.
  auto enabled = [&] {
    std::string out;
    for (auto b : {ui::nbFirst, ui::nbPrior, ui::nbNext, ui::nbLast, ui::nbInsert, ui::nbDelete, ui::nbEdit, ui::nbPost,
                   ui::nbCancel})
      out += ZNvgdrFrm->ButtonEnabled(b) ? "1" : "0";
    return out;
  };
  EXPECT_EQ(enabled(), "001111100");  // on the first row, browsing
  user.NavButton(ZNvgdrFrm, ui::nbLast);
  EXPECT_EQ(enabled(), "110011100");
  user.NavButton(ZNvgdrFrm, ui::nbEdit);
  // Editing turns edit off and post and cancel on, while the moves still follow the position on
  // the last row. Once the dataset is closed, every button is off.
  EXPECT_EQ(enabled(), "110011011");
  user.NavButton(ZNvgdrFrm, ui::nbCancel);
  QryNmContr->Close();
  EXPECT_EQ(enabled(), "000000000");
}

TEST_F(ContractsForm, ARefusedInsertReachesTheApplicationsErrorBox) {
  // Throwing before the insert starts leaves the dataset browsing. The click goes through the
  // scripted user, so the exception ends in the application's error box and does not reach the
  // test, which reads the script's trace instead.
  QryNmContr->BeforeInsert = [](db::TDataSet*) { throw rtl::Exception("No se permite insertar contratos aquí"); };
  user.NavButton(ZNvgdrFrm, ui::nbInsert);
  EXPECT_EQ(script.Trace(), "ErrorBox:No se permite insertar contratos aquí");
  EXPECT_EQ(QryNmContr->State(), db::dsBrowse);
}

}  // namespace
}  // namespace ctltest
