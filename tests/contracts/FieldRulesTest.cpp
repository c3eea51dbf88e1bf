// The contract row's field rules over the demo database: code lists, lookups in the server and
// in the company's lists, checks against the row, the employee rule with its proposed contract
// number, and the activity indicator's change rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DNmContrFixture.h"
#include "contracts/DNmContr.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "gnnorma/Ugnlibre.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "server/AppServer.h"

namespace dnmtest {
namespace {

const char* const kAccepted = "";

class FieldRulesTest : public ContractModuleTest {
 protected:
  void SetUp() override {
    ContractModuleTest::SetUp();
    SelectCompany(1);
    // The company change opens the shift groups as well as the shifts.
    gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryNmGrtur, {rtl::Variant(1)});
    OpenContracts();
  }

  db::SClientDataSet& Q() const { return *DtmNmContr->QryNmContr; }
  db::TField* F(const char* name) const { return Q().FieldByName(name); }

  void EditContract(double employee, const char* number) {
    ASSERT_TRUE(Q().Locate("cod_empl;nro_cont", rtl::Variant::ArrayOf({rtl::Variant(employee), rtl::Variant(number)})));
    Q().Edit();
  }

  // Every stored field of the current row, as one text.
  std::string Row() const {
    std::string s;
    for (int i = 0; i < Q().FieldCount(); ++i)
      if (!Q().Fields(i)->Calculated()) s += Q().Fields(i)->Value().DebugText() + "|";
    return s;
  }

  // The rule's message for the write, or empty text when the value was stored.
  std::string Write(const char* field, const rtl::Variant& value) {
    try {
      F(field)->SetValue(value);
      return kAccepted;
    } catch (const rtl::Exception& e) {
      return e.Message();
    }
  }
};

rtl::TDateTime Day(int y, int m, int d) { return rtl::EncodeDate(y, m, d); }

TEST_F(FieldRulesTest, TheStoredResourceBindsEveryRule) {
  const char* const fields[] = {"tip_cont", "man_turn", "rot_turn", "tip_sala", "tip_rete", "ind_sind", "for_pago",
                                "ind_acti", "reg_cesa", "tip_pens", "por_remu", "sue_basi", "cod_empl", "cod_mdej",
                                "cod_carg", "cod_esca", "res_deja", "cod_turn", "cod_gtur", "cod_cenp", "cod_ccos",
                                "cod_gpro", "cod_tnom", "fec_deja", "fec_suel"};
  for (const char* name : fields) EXPECT_TRUE(static_cast<bool>(F(name)->OnValidate)) << name;
  EXPECT_TRUE(static_cast<bool>(F("ind_acti")->OnChange));
}

// Each rule in a new row holding its defaults: accepted values are stored, refused ones raise
// the rule's message and leave the whole row as it was, still in insert.
TEST_F(FieldRulesTest, EachRuleAcceptsItsValuesAndRefusesOthersLeavingTheRowAsItWas) {
  const rtl::Variant null = rtl::Variant::Null();
  const char* const kTipCont = "Valor Invalido para este campo [ F , I, S ]";
  const char* const kManTurn = "Valor Invalido para este campo [ S , N ]";
  const char* const kIndActi = "Valor Invalido para este campo [ A, I, R, J, P ,B ]";
  const char* const kPorRemu = "Porcentaje de Remuneración Invalido!!";
  const char* const kCargo = "Código de Cargo No Existe En la Base de Datos!!!";
  const char* const kCosto = "Código de Centro de Costo No Existe En la Base de Datos!!!";
  struct Case {
    const char* field;
    rtl::Variant value;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"tip_cont", rtl::Variant("F"), kAccepted},
      {"tip_cont", rtl::Variant("S"), kAccepted},
      {"tip_cont", rtl::Variant("f"), kTipCont},
      {"tip_cont", null, kTipCont},
      {"man_turn", rtl::Variant("S"), kAccepted},
      {"man_turn", rtl::Variant("n"), kManTurn},
      {"man_turn", null, kManTurn},
      {"rot_turn", rtl::Variant("N"), kAccepted},
      {"rot_turn", rtl::Variant("X"), "Valor Invalido para Indicador de Rotación de Turnos [ S , N ]"},
      {"tip_sala", rtl::Variant("V"), kAccepted},
      {"tip_sala", rtl::Variant("D"), "Valor Invalido para este campo [ F , I, V ]"},
      {"tip_rete", rtl::Variant("2"), kAccepted},
      {"tip_rete", rtl::Variant("3"), "Valor Invalido para este campo [ 1 , 2 ]"},
      {"ind_sind", rtl::Variant("P"), kAccepted},
      {"ind_sind", rtl::Variant("X"), "Valor Invalido para Indicador Sindical [ N, C, S, P ]"},
      {"for_pago", rtl::Variant("D"), kAccepted},
      {"for_pago", rtl::Variant("F"), "Valor Invalido para Forma de Pago [ C, E, G, D ]"},
      {"reg_cesa", rtl::Variant("T"), kAccepted},
      {"reg_cesa", rtl::Variant("A"), "Valor Invalido para este campo [ T , C ]"},
      {"tip_pens", rtl::Variant("S"), kAccepted},
      {"tip_pens", rtl::Variant("n"), "Valor Invalido para este campo [ N, E, A, S]"},
      {"por_remu", rtl::Variant(100.0), kAccepted},
      {"por_remu", rtl::Variant(99.99), kPorRemu},
      {"por_remu", rtl::Variant(100.01), kPorRemu},
      {"por_remu", rtl::Variant(0.0), kPorRemu},
      {"por_remu", null, kPorRemu},
      // With the indicator "A" no resolution may be given.
      {"res_deja", rtl::Variant("R-2026"), "Indicador de Actividad No permite Asociar Resolución de Retiro!!!"},
      {"res_deja", null, kAccepted},
      {"ind_acti", rtl::Variant("J"), kAccepted},
      {"ind_acti", rtl::Variant("a"), kIndActi},
      {"ind_acti", null, kIndActi},
      {"cod_mdej", rtl::Variant("1001"), kAccepted},
      {"cod_mdej", rtl::Variant("9999"), "Motivo  de Retiro  No Existe En la Base de Datos!!!"},
      {"cod_mdej", null, kAccepted},
      {"cod_carg", rtl::Variant("GER01"), kAccepted},
      {"cod_carg", rtl::Variant("DIR01"), kCargo},  // another company's
      {"cod_carg", rtl::Variant("SEC01"), "Cargo se encuentra inactivo En la Base de Datos!!!"},
      {"cod_carg", null, kCargo},
      {"cod_esca", rtl::Variant("PEN"), kAccepted},
      {"cod_esca", rtl::Variant("LIC"), "Código de Estado de Cargo No Existe En la Base de Datos!!!"},
      {"cod_esca", null, kAccepted},
      {"cod_turn", rtl::Variant(2), kAccepted},
      {"cod_turn", rtl::Variant(9), "Código de Turno No Existe En la Base de Datos!!!"},
      {"cod_turn", null, kAccepted},
      {"cod_gtur", rtl::Variant(2), kAccepted},
      {"cod_gtur", rtl::Variant(7), "Grupo de Turnos No Existe En la Base de Datos!!!"},
      {"cod_gtur", null, kAccepted},
      {"cod_cenp", rtl::Variant(3), kAccepted},
      {"cod_cenp", rtl::Variant(4), "Código de Centro de Trabajo No Existe En la Base de Datos!!!"},
      {"cod_cenp", null, kAccepted},
      {"cod_ccos", rtl::Variant(20), kAccepted},
      {"cod_ccos", rtl::Variant(99), kCosto},
      {"cod_ccos", rtl::Variant(90), "Centro de Costo se encuentra inactivo En la Base de Datos!!!"},  // null ind_acti
      {"cod_ccos", null, kAccepted},
      {"cod_gpro", rtl::Variant(2), kAccepted},
      {"cod_gpro", rtl::Variant(3), "Código de Grupo de Prototipos No Existe En la Base de Datos!!!"},
      {"cod_gpro", null, kAccepted},
      {"cod_tnom", rtl::Variant(3), kAccepted},
      {"cod_tnom", rtl::Variant(4), "CLase de Nómina No Existe En la Base de Datos!!!"},
      {"cod_tnom", null, kAccepted},
      {"cod_empl", rtl::Variant(12345.0), "Identificación No Existe En Base De Datos!!!"},
      {"cod_empl", null, kAccepted},
      {"fec_deja", null, kAccepted},
      {"fec_suel", null, kAccepted},
  };
  Q().Insert();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " := " + c.value.DebugText());
    const std::string before = Row();
    const std::string message = Write(c.field, c.value);
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(Q().State(), db::dsInsert);
    if (message.empty())
      EXPECT_EQ(F(c.field)->AsString(), rtl::VarToStr(c.value));
    else
      EXPECT_EQ(Row(), before);
  }
  // The refused inactive position is the row QryBusCarg holds.
  EXPECT_EQ(F("cod_carg")->AsString(), "GER01");
  EXPECT_TRUE(script.ErrorBoxes().empty()) << script.Trace();
}

// Checks against the row's own values, the position's maximum salary and the salary date mark;
// equal values pass.
TEST_F(FieldRulesTest, ConsistencyRulesCompareStrictlyWithTheRow) {
  EditContract(10007920.0, "1");  // fec_pose 2005-01-01, indicator "A"
  const char* const kDeja = "Fecha de Dejación Es Inconsistente con Fecha de Posesión del Cargo!!!!";
  EXPECT_EQ(Write("fec_deja", rtl::Variant(Day(2000, 1, 1))), kAccepted);
  ASSERT_EQ(Write("ind_acti", rtl::Variant("R")), kAccepted);
  EXPECT_EQ(Write("fec_deja", rtl::Variant(Day(2004, 12, 31))), kDeja);
  EXPECT_EQ(F("fec_deja")->AsDateTime(), Day(2000, 1, 1));
  EXPECT_EQ(Write("fec_deja", rtl::Variant(Day(2005, 1, 1))), kAccepted);
  EXPECT_EQ(Write("res_deja", rtl::Variant("R-1")), kAccepted);
  ASSERT_EQ(Write("ind_acti", rtl::Variant("I")), kAccepted);
  EXPECT_EQ(Write("res_deja", rtl::Variant("R-2")), kAccepted);
  EXPECT_EQ(Write("fec_deja", rtl::Variant(rtl::EncodeDateTime(2004, 12, 31, 23, 59, 59, 0))), kDeja);
  F("fec_pose")->Clear();
  EXPECT_EQ(Write("fec_deja", rtl::Variant(Day(1990, 1, 1))), kAccepted);

  const char* const kSueldo = "Sueldo Básico Excede el Sueldo Maximo asignado a este cargo!!!";
  ASSERT_EQ(Write("cod_carg", rtl::Variant("ANA01")), kAccepted);  // maximum 3500000
  EXPECT_EQ(Write("sue_basi", rtl::Variant(3500000.0)), kAccepted);
  EXPECT_EQ(Write("sue_basi", rtl::Variant(3500001.0)), kSueldo);
  EXPECT_EQ(F("sue_basi")->AsFloat(), 3500000.0);
  ASSERT_EQ(Write("cod_carg", rtl::Variant("GER01")), kAccepted);  // no maximum
  EXPECT_EQ(Write("sue_basi", rtl::Variant(99999999.0)), kAccepted);

  const char* const kFecha = "Fecha de variación Salarial Inconsistente con Historico de Sueldos!!!";
  DtmNmContr->gDtFechaSueldo = rtl::Variant(Day(2025, 6, 1));
  EXPECT_EQ(Write("fec_suel", rtl::Variant(Day(2025, 6, 1))), kAccepted);
  EXPECT_EQ(Write("fec_suel", rtl::Variant(Day(2025, 5, 31))), kFecha);
  EXPECT_EQ(F("fec_suel")->AsDateTime(), Day(2025, 6, 1));
  DtmNmContr->gDtFechaSueldo = rtl::Variant::Null();
  EXPECT_EQ(Write("fec_suel", rtl::Variant(Day(1999, 1, 1))), kAccepted);
}

TEST_F(FieldRulesTest, AnIndicatorOtherThanInactiveOrRetiredClearsTheMotive) {
  EditContract(10007920.0, "1");
  const struct {
    const char* indicator;
    bool keeps;
  } cases[] = {{"A", false}, {"J", false}, {"B", false}, {"P", false}, {"I", true}, {"R", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.indicator);
    ASSERT_EQ(Write("cod_mdej", rtl::Variant("1002")), kAccepted);
    ASSERT_EQ(Write("ind_acti", rtl::Variant(c.indicator)), kAccepted);
    EXPECT_EQ(F("cod_mdej")->IsNull(), !c.keeps);
  }
}

// The employee's names are shown and the number after that of the latest-started contract is
// proposed; a number that cannot be read or whose successor leaves the small integer range
// clears the number and the employee is still accepted.
TEST_F(FieldRulesTest, TheEmployeeRuleShowsTheNamesAndProposesTheNextContractNumber) {
  struct Case {
    double employee;
    const char* stored;  // the number given to the employee's only contract; none: keep the demo's
    const char* proposed;
  };
  const Case cases[] = {
      {10182160.0, nullptr, "1"},  // no contracts
      {10047520.0, nullptr, "3"},  // contracts 1 and 2, the second started later
      {10007920.0, "41", "42"},    {10007920.0, "007", "8"},    {10007920.0, "32766", "32767"},
      {10007920.0, " -5", "-4"},   {10007920.0, "32767", nullptr}, {10007920.0, "12A", nullptr},
      {10007920.0, "12 ", nullptr}, {10007920.0, "+9", "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<long long>(c.employee)) + " " + (c.stored ? c.stored : "-"));
    if (c.stored)
      db.Run("UPDATE nm_contr SET nro_cont = '" + std::string(c.stored) + "'" +
             " WHERE cod_empr = 1 AND cod_empl = 10007920");
    Q().Insert();
    F("nro_cont")->SetAsString("99");
    EXPECT_EQ(Write("cod_empl", rtl::Variant(c.employee)), kAccepted);
    EXPECT_EQ(F("cod_empl")->AsFloat(), c.employee);
    if (c.proposed)
      EXPECT_EQ(F("nro_cont")->Value().DebugText(), rtl::Variant(c.proposed).DebugText());
    else
      EXPECT_TRUE(F("nro_cont")->IsNull()) << F("nro_cont")->AsString();
    Q().Cancel();
  }

  // The number is asked of the server in two lines, the company as a small integer.
  const std::string sql = DtmNmContr->QryTemporal->SQL().Text();
  EXPECT_EQ(sql,
            "select nro_cont MaxContrato from nm_contr where cod_empr = :P_COD_EMPR and cod_empl = :P_COD_EMPL and "
            "fec_ingr >= \r\n"
            "  (select max(fec_ingr) from nm_contr where cod_empr = :P_COD_EMPR and cod_empl = :P_COD_EMPL)  \r\n");
  EXPECT_EQ(DtmNmContr->QryTemporal->ParamByName("P_COD_EMPR")->DataType(), db::TFieldType::SmallInt);
  EXPECT_EQ(DtmNmContr->QryTemporal->ParamByName("P_COD_EMPL")->DataType(), db::TFieldType::Float);

  // Names shown for the employee accepted; an identification not in the list changes nothing.
  Q().Insert();
  ASSERT_EQ(Write("cod_empl", rtl::Variant(10182160.0)), kAccepted);
  EXPECT_EQ(DtmNmContr->QryNmContrDtfNomEmpl->AsString(), "ESPERANZA");
  EXPECT_EQ(DtmNmContr->QryNmContrDtfApeEmpl->AsString(), "VARGAS HERRERA");
  EXPECT_EQ(DtmNmContr->QryNmContrDtfCodInte->AsString(), "I0023");
  EXPECT_EQ(F("nro_cont")->AsString(), "1");
  const std::string before = Row();
  EXPECT_EQ(Write("cod_empl", rtl::Variant(10269280.0)), "Identificación No Existe En Base De Datos!!!");  // company 2's
  EXPECT_EQ(Row(), before);
  EXPECT_EQ(DtmNmContr->QryNmContrDtfNomEmpl->AsString(), "ESPERANZA");
  EXPECT_EQ(DtmNmContr->QryNmContrDtfCodInte->AsString(), "I0023");
}

// A server that cannot answer refuses the value with its own failure; the field keeps its value.
TEST_F(FieldRulesTest, AFailingServerLookupRefusesTheValue) {
  EditContract(10007920.0, "1");
  const std::string before = Row();
  const struct {
    const char* provider;
    const char* field;
    rtl::Variant value;
  } cases[] = {{"DtsPTemporal", "cod_empl", rtl::Variant(10182160.0)},
               {"DtsPNmMDeja", "cod_mdej", rtl::Variant("1001")},
               {"DtsPBusCarg", "cod_carg", rtl::Variant("ANA01")},
               {"DtsPEStCarg", "cod_esca", rtl::Variant("ACT")}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.provider);
    db.Server()->Faults().FailProvider(c.provider);
    EXPECT_NE(Write(c.field, c.value).find(c.provider), std::string::npos);
    db.Server()->Faults().Clear();
    EXPECT_EQ(Row(), before);
    EXPECT_EQ(Q().State(), db::dsEdit);
  }
  // A closed shift list refuses with the platform's own error.
  DtmNmContr->QryNmTurno->Close();
  EXPECT_EQ(Write("cod_turn", rtl::Variant(1)), "Cannot perform this operation on a closed dataset");
  EXPECT_EQ(Write("cod_turn", rtl::Variant::Null()), kAccepted);
}

}  // namespace
}  // namespace dnmtest
