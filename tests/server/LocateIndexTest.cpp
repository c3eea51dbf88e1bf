// Locate and Lookup by exact key over a client dataset on the server: the same rows as a search
// row by row, before and after every way the rows change.

#include <gtest/gtest.h>

#include "ServerHelpers.h"
#include "SessionTest.h"
#include "db/ClientDataSet.h"

using namespace srvtest;
using db::SClientDataSet;

namespace {

constexpr double kEmpleado = 10007920;   // company 1, contract "1"
constexpr double kReingreso = 10047520;  // company 1, contracts "1" and "2"
const db::TLocateOptions kRowByRow{db::loCaseInsensitive};  // searched without the index

class LocateIndex : public zntest::SessionTest {
 protected:
  std::unique_ptr<SClientDataSet> Contracts() {
    auto ds = Dataset("DtsPNmContr", "select cod_empr, cod_empl, nro_cont, tip_cont, obs_erva from nm_contr");
    ds->SetSMainTable("nm_contr");
    ds->Open();
    for (const char* key : {"cod_empr", "cod_empl", "nro_cont"})
      ds->FieldByName(key)->SetProviderFlags({db::pfInUpdate, db::pfInWhere, db::pfInKey});
    return ds;
  }
  static rtl::Variant Key(double employee, const char* contract) {
    return rtl::VarArrayOf({rtl::Variant(employee), rtl::Variant(contract)});
  }
};

TEST_F(LocateIndex, FindsTheRowsAsTheyAreAfterEveryChange) {
  auto ds = Contracts();
  ASSERT_TRUE(ds->Locate("cod_empl;nro_cont", Key(kEmpleado, "1")));

  ds->Append();
  ds->FieldByName("cod_empr")->SetAsInteger(1);
  ds->FieldByName("cod_empl")->SetAsFloat(55555);
  ds->FieldByName("nro_cont")->SetAsString("1");
  ds->Post();
  EXPECT_TRUE(ds->Locate("cod_empl;nro_cont", Key(55555, "1")));

  ds->Edit();
  ds->FieldByName("nro_cont")->SetAsString("7");
  ds->Post();
  EXPECT_FALSE(ds->Locate("cod_empl;nro_cont", Key(55555, "1")));
  EXPECT_TRUE(ds->Locate("cod_empl;nro_cont", Key(55555, "7")));
  EXPECT_EQ(ds->FieldByName("nro_cont")->AsString(), "7");

  ds->Delete();
  EXPECT_FALSE(ds->Locate("cod_empl", rtl::Variant(55555.0)));

  ds->SetFilter("nro_cont = '2'");
  ds->SetFiltered(true);
  EXPECT_FALSE(ds->Locate("cod_empl;nro_cont", Key(kEmpleado, "1")));
  EXPECT_TRUE(ds->Locate("cod_empl", rtl::Variant(kReingreso)));
  EXPECT_EQ(ds->FieldByName("nro_cont")->AsString(), "2");
  ds->SetFiltered(false);
  EXPECT_TRUE(ds->Locate("cod_empl;nro_cont", Key(kEmpleado, "1")));

  db.Run("INSERT INTO nm_contr (cod_empr, cod_empl, nro_cont) VALUES (1, 66666, '1')");
  EXPECT_FALSE(ds->Locate("cod_empl", rtl::Variant(66666.0)));
  ds->Close();
  ds->Open();
  EXPECT_TRUE(ds->Locate("cod_empl", rtl::Variant(66666.0)));
  EXPECT_EQ(ds->Lookup("cod_empl", rtl::Variant(55555.0), "nro_cont"), rtl::Variant::Null());
}

TEST_F(LocateIndex, MatchesAsTheSearchRowByRow) {
  auto ds = Contracts();
  // Every row's own key finds the first row with that key, as the search row by row does.
  for (int p = 1; p <= ds->RecordCount(); ++p) {
    ds->SetRecNo(p);
    const rtl::Variant key = ds->FieldValues("cod_empl;nro_cont");
    const rtl::Variant employee = ds->FieldValues("cod_empl");
    ASSERT_TRUE(ds->Locate("cod_empl", employee, kRowByRow));
    const int expected = ds->RecNo();
    ds->Last();
    ASSERT_TRUE(ds->Locate("cod_empl", employee));
    EXPECT_EQ(ds->RecNo(), expected);
    ASSERT_TRUE(ds->Locate("cod_empl;nro_cont", key, kRowByRow));
    const int exact = ds->RecNo();
    ds->First();
    ASSERT_TRUE(ds->Locate("cod_empl;nro_cont", key));
    EXPECT_EQ(ds->RecNo(), exact);
  }

  // A number key in any form that reads as the number; text that is no number meets nothing.
  for (const rtl::Variant& v : {rtl::Variant(int32_t(10007920)), rtl::Variant(" 10007920 "), rtl::Variant(10007920.0)}) {
    ds->First();
    EXPECT_TRUE(ds->Locate("cod_empl;nro_cont", rtl::VarArrayOf({v, rtl::Variant("1")}))) << v.DebugText();
  }
  const int before = ds->RecNo();
  EXPECT_FALSE(ds->Locate("cod_empl", rtl::Variant("diez")));
  EXPECT_FALSE(ds->Locate("cod_empl;nro_cont", Key(kEmpleado, "1 x")));
  EXPECT_EQ(ds->RecNo(), before);
  // Trailing blanks do not count; letter case does.
  EXPECT_TRUE(ds->Locate("cod_empl;nro_cont", Key(kReingreso, "2   ")));
  EXPECT_EQ(ds->FieldByName("nro_cont")->AsString(), "2");
  db.Run("UPDATE nm_contr SET tip_cont = 'i' WHERE cod_empl = 10047520 AND nro_cont = '2'");
  ds->Close();
  ds->Open();
  EXPECT_FALSE(ds->Locate("cod_empl;tip_cont", rtl::VarArrayOf({rtl::Variant(kReingreso), rtl::Variant("I")})) &&
               ds->FieldByName("nro_cont")->AsString() == "2");
  EXPECT_EQ(ds->Lookup("cod_empl;tip_cont", rtl::VarArrayOf({rtl::Variant(kReingreso), rtl::Variant("i")}), "nro_cont"),
            rtl::Variant("2"));
}

}  // namespace
