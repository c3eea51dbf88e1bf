/*
 * Registers a form resource held as text, reads it into the empty form that CtlTest has made, and
 * looks up the named components for the tests. The grid, navigator and date picker share one
 * dataset through dtsFrm, so a move or edit made in one concerns the others. The form owns them,
 * and the pointers are valid only while it lives.
 */
#include "ContractsForm.h"

#include "forms/Reader.h"
#include "forms/Resources.h"

namespace ctltest {

namespace {
// DCOMCnction is not declared here: CtlTest names its connection so before the resource is read.
// The order by clause fixes which contract is row 0 and which is row 1, and the grid tests count
// on that.
constexpr const char* kResource = R"(object FrmPrueba: TForm
  object QryNmContr: SClientDataSet
    ProviderName = 'DtsPNmContr'
    RemoteServer = DCOMCnction
    SMainTable = 'nm_contr'
    CommandText = 'select cod_empr, cod_empl, nro_cont, ind_acti, mar_tarj, fec_cont from nm_contr ' +
      'where cod_empr = 1 and cod_empl = 10047520 order by nro_cont'
  end
  object dtsFrm: SDataSource
    DataSet = QryNmContr
  end
  object DBGFrm: TVelmarDBgrid
    DataSource = dtsFrm
    ColorFilaA = clInfoBk
    ColorFilaB = 16514043
    ColorFoco = clHighlight
    Columns = <
      item
        FieldName = 'nro_cont'
        Title.Caption = 'Contrato'
      end
      item
        FieldName = 'ind_acti'
        PickList.Strings = (
          'A'
          'I')
      end
      item
        Color = clBtnFace
        FieldName = 'mar_tarj'
        ReadOnly = True
      end
      item
        ButtonStyle = cbsEllipsis
        FieldName = 'fec_cont'
      end>
  end
  object ZNvgdrFrm: TZNavegador
    DataSource = dtsFrm
    VisibleButtons = [nbFirst, nbPrior, nbNext, nbLast, nbInsert, nbDelete, nbEdit, nbPost, nbCancel]
  end
  object ZqFecha3: TZqFecha
    DataSource = dtsFrm
    DatField = 'fec_cont'
    Hint = 'Fecha'
  end
end
)";
}  // namespace

ContractsForm::ContractsForm() {
  forms::RegisterResource("UFrmPruebaCtl", kResource);
  forms::ReadComponentResource(form, "UFrmPruebaCtl");
  // A component whose name or class no longer matches the resource gives a null pointer here.
  QryNmContr = dynamic_cast<db::SClientDataSet*>(form->FindComponent("QryNmContr"));
  dtsFrm = dynamic_cast<db::TDataSource*>(form->FindComponent("dtsFrm"));
  DBGFrm = dynamic_cast<ctl::TVelmarDBgrid*>(form->FindComponent("DBGFrm"));
  ZNvgdrFrm = dynamic_cast<ctl::TZNavegador*>(form->FindComponent("ZNvgdrFrm"));
  ZqFecha3 = dynamic_cast<ctl::TZqFecha*>(form->FindComponent("ZqFecha3"));
  QryNmContr->Open();
}

}  // namespace ctltest
