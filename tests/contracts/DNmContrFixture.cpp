#include "DNmContrFixture.h"

#include "contracts/DNmContr.h"
#include "contracts/UNmPvinc.h"
#include "db/ClientDataSet.h"
#include "db/DCOMConnection.h"
#include "forms/GlobalRoots.h"
#include "framework/DArboles.h"
#include "gnnorma/Ugnlibre.h"
#include "gnnorma/Ugnnorma.h"
#include "server/InProcessServer.h"
#include "ui/Application.h"
#include "ui/ComboBox.h"

namespace dnmtest {

void ContractModuleTest::SetUp() {
  gnnorma::ResetGlobals();
  ui::Application->Tag = 0;
  srv::RegisterInProcessServer();
  gnnorma::gStParSrv = db.Path();
  gnnorma::gStParUsu = "DEMO";
  gnnorma::gStParPas = zntest::TestDatabase::Password();
  scope_ = std::make_unique<ui::TInteractionScope>(script);
  rtl::SetClock([t = now] { return t; });
  // The load order: both data modules, then the form whose connection their datasets name.
  ui::Application->CreateForm(DtmNmContr);
  ui::Application->CreateForm(DtmArboles);
  ui::Application->CreateForm(FrmNmPvinc);
  // The contract form's pension combos with their stored items, while the form does not carry them yet.
  {
    const std::vector<std::pair<std::string, std::vector<std::string>>> kCombos = {
        {"CmbBoxCodPens",
         {"1. Pensionado del régimen de prima media tope máximo de pensión de 25 smlmv",
          "2. Pensionado del régimen de prima media sin tope máximo de pensión",
          "3. Pensionado de régimen de ahorro individual. No aplica tope máximo de pensión",
          "4. Pensionado de riesgos profesionales. Tope máximo de 20 smlmv",
          "5. Pensionado por el empleador, con tope máximo de pensión 25 smlv",
          "6. Pensionado por el empleador, sin tope máximo de pensión",
          "7. Pensionados de entidades o Universidades Públicas con regimen especial en salud, con tope máximo de "
          "pensión.",
          "8. Pensionado de entidades o Universidades Públicas con regimen especial en salud, sin tope máximo de "
          "pensión.",
          "9. Pensionado del fondo de prestaciones sociales del magisterio con tope máximo de pensión.",
          "10.Pensionado del fondo de prestaciones sociales del magisterio con tope máximo de pensión.",
          "11.Pensionados de entidades con régimen de excepción, con tope máximo de pensión.",
          "12.Pensionados de entidades con régimen de excepción, sin tope máximo de pensión."}},
        {"CmbBoxPenTipo",
         {"0. Excluido",
          "101. Vejez",
          "102. Sobrevivencia vitalicia riesgo común",
          "103. Sobrevivencia temporal riesgo común",
          "104. Sobrevivencia temporal riesgo común conyugue o compañera(o) menor de 30 años sin hijos",
          "105. Sobrevivencia vitalicia por riesgo profesional",
          "106. Sobrevivencia temporal por riesgo profesional",
          "107. Sobrevivencia temporal riesgo profesional conyugue o compañera(o) menor de 30 años sin hijos",
          "108. Invalidez riesgo comín",
          "109. Invalidez riesgo profesional",
          "110. Jubilación",
          "111. Jubilación por compartir",
          "112. Sanción",
          "113. Convencional",
          "114. Convencional para compartir",
          "115. Gracia",
          "120. Devolución de saldos",
          "121. Indemnizacion sustitutiva",
          "122. Auxilio funerario",
          "123. Indemnizacion por incapacidad permanente paracial",
          " "}},
        {"CmbBoxCsrPamp",
         {"0. No Aplica", "1. Suspendida por verificación de requisitos - nulidad", "2. Suspendida por no cobro",
          "3. Suspendida por doble resolución", "4. Reincorporación laboral", "5. Revocatoria de resolución",
          "6. Suspendida por no allegar certificados de supervivencia, escolaridad, entre otros.",
          "7. Suspensión por negativa a revisión del estado de invalidez",
          "8. Reactivación  - Acreditación de requisitos", "9. Reactivación por cobro",
          "10. Reactivación por retiro del servicio", "11. Reactivación - Entrega de certificados",
          "12. Reactivación - Revisión del estado de invalidez"}},
        {"CmbModPens",
         {"0. No Aplica", "1. Retiro Programado", "2. Retiro programado con renta vitalicia diferida.",
          "3. Renta vitalicia inmediata.", "4. Convecional", "5. Convencional para compartir", "6. Anticipada",
          "7. Sentencia judicial de origen legal o extralegal", "8. Conciliaciones", "9. Regimen General"}},
    };
    for (const auto& [name, items] : kCombos) {
      if (FrmNmPvinc->FindComponent(name)) continue;
      auto* c = new ui::TComboBox(FrmNmPvinc);
      c->SetName(name);
      for (const auto& it : items) c->Items().Add(it);
    }
  }
  // Likewise the form's name for the data module's references, until the form registers it itself.
  if (!forms::FindGlobalRoot("FrmNmPvinc")) forms::RegisterGlobalRoot("FrmNmPvinc", FrmNmPvinc);
}

void ContractModuleTest::TearDown() {
  if (FrmNmPvinc) forms::UnregisterGlobalRoot(FrmNmPvinc);
  ui::FreeAndNil(FrmNmPvinc);
  ui::FreeAndNil(DtmArboles);
  ui::FreeAndNil(DtmNmContr);
  rtl::ResetClock();
  scope_.reset();
  ui::Application->Tag = 0;
  gnnorma::ResetGlobals();
}

db::SClientDataSet& ContractModuleTest::Trees() const {
  auto* trees = dynamic_cast<db::SClientDataSet*>(DtmArboles->FindComponent("QryArboles"));
  if (!trees) throw std::logic_error("the tree data module has no QryArboles");
  return *trees;
}

void ContractModuleTest::SelectCompany(int company) {
  ui::Application->Tag = company;
  Trees().SetRemoteServer(FrmNmPvinc->DCOMCnction);
  gnnorma::DtmGnLibre->ReConsultar(&Trees(), {rtl::Variant("BI"), rtl::Variant(static_cast<int16_t>(company))});
  gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryNmTurno, {rtl::Variant(company)});
  gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryNmVaria, {rtl::Variant(static_cast<int16_t>(company))});
}

void ContractModuleTest::OpenContracts() { DtmNmContr->QryNmContr->Open(); }

}  // namespace dnmtest
