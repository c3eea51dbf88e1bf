// Client datasets against the SQLite server, reached as the module reaches it: a connection opened
// through the registered in-process connector, datasets over its providers.

#include <gtest/gtest.h>

#include "ServerHelpers.h"
#include "SessionTest.h"
#include "db/ClientDataSet.h"

using namespace srvtest;
using db::SClientDataSet;
using db::TFieldType;

namespace {

constexpr double kEmpleado = 10007920;  // company 1, contract "1"
const char* kRowChanged = "El registro fue modificado o eliminado por otro usuario";

// In these tests db followed by a dot is the test database, and db:: is the namespace. The
// compiler keeps them apart because a name before :: is looked up only among namespaces and types.
class ClientDataSets : public zntest::SessionTest {
 protected:
  // The contract dataset as the data module has it.
  std::unique_ptr<SClientDataSet> Contracts() {
    auto ds = Dataset("DtsPNmContr", "select * from nm_contr where cod_empl = 10007920");
    // The select alone serves for reading. This names the table that posts are written to, in the
    // way the delta's table does in the direct server tests.
    ds->SetSMainTable("nm_contr");
    ds->Open();
    // The flags are set after Open because this dataset has no fields of its own before it. These
    // three columns form the contract's key.
    for (const char* key : {"cod_empr", "cod_empl", "nro_cont"})
      ds->FieldByName(key)->SetProviderFlags({db::pfInUpdate, db::pfInWhere, db::pfInKey});
    return ds;
  }
};

TEST_F(ClientDataSets, OpenWithTypedParametersGivesFieldsTypedFromTheTable) {
  // The text keeps mixed case, double spaces and a closing blank line, and the parameters still
  // have to be recognised in it.
  auto carg = Dataset("DtsPBusCarg", Lines({"select *  from bi_cargo", "where cod_empr = :pcodempr AND",
                                            "COD_CARG = :P_COD_CARG", "order by nom_carg", " "}));
  carg->ParamByName("pcodempr")->SetAsInteger(1);
  carg->ParamByName("P_COD_CARG")->SetAsString("ANA01");
  carg->Open();
  ASSERT_EQ(carg->RecordCount(), 1);
  EXPECT_EQ(carg->FieldCount(), 16);
  EXPECT_EQ(carg->FieldByName("sue_maxi")->DataType(), TFieldType::Float);
  EXPECT_EQ(carg->FieldByName("sue_maxi")->AsFloat(), 3500000.0);
  // The size is that of the column, not of the value: ANA01 has five characters.
  EXPECT_EQ(carg->FieldByName("cod_carg")->Size(), 6);
  EXPECT_EQ(carg->FieldByName("ind_acti")->DataType(), TFieldType::FixedChar);
  EXPECT_EQ(carg->FieldByName("act_hora")->DataType(), TFieldType::DateTime);
  EXPECT_EQ(carg->FieldByName("num_carg")->DataType(), TFieldType::SmallInt);

  // Parameters stored in lower case, written in upper case in the text.
  auto decon = Dataset("DtsPNmDecon1", Lines({"select * FROM NM_DECON", "WHERE COD_EMPR = :COD_EMPR",
                                              "AND       COD_EMPL  = :COD_EMPL", "AND       NRO_CONT = :NRO_CONT"}));
  decon->ParamByName("cod_empr")->SetAsSmallInt(1);
  decon->ParamByName("cod_empl")->SetAsFloat(kEmpleado);
  decon->ParamByName("nro_cont")->SetAsString("1");
  decon->Open();
  EXPECT_EQ(decon->RecordCount(), 2);
  EXPECT_EQ(decon->FieldByName("NRO_CONT")->Size(), 12);
  decon->Close();
  // A cleared parameter is Null, and in SQL nothing equals Null, so no row comes back. The eight
  // fields are still built from the table.
  decon->ParamByName("nro_cont")->Clear();  // a new contract: no number yet
  decon->Open();
  EXPECT_EQ(decon->RecordCount(), 0);
  EXPECT_EQ(decon->FieldCount(), 8);
}

// Persistent fields in another order than the columns, or of another type, take each fetched row
// through the conversion; they read what the dataset's own fields read.
TEST_F(ClientDataSets, PersistentFieldsOfAnotherOrderOrTypeReadAsTheDefaultFields) {
  const std::string sql = "select cod_vari, val_vari, act_hora, cod_empl from nm_decon where cod_empl = 10007920 order by cod_vari";
  // This dataset makes its own fields in column order and is the reference for both cases.
  auto plain = Dataset("DtsPNmDecon1", sql);
  plain->Open();
  ASSERT_EQ(plain->RecordCount(), 2);

  struct Case {
    const char* name;
    std::vector<const char*> order;  // field names, each a string field but the date
  } cases[] = {{"reordered", {"cod_empl", "act_hora", "val_vari", "cod_vari"}},
               {"same order, a number as text", {"cod_vari", "val_vari", "act_hora", "cod_empl"}}};
  for (const Case& c : cases) {
    // Declared before ds and so destroyed after it: the fields created with this owner are still
    // there while the dataset is taken down.
    rtl::TComponent owner(nullptr);
    auto ds = Dataset("DtsPNmDecon1", sql);
    for (const char* name : c.order) {
      // The two branches have different pointer types, so one is cast to the base class to give
      // the expression a common type.
      db::TField* f = std::string(name) == "act_hora" ? static_cast<db::TField*>(new db::TDateTimeField(&owner))
                                                      : new db::TStringField(&owner);
      f->SetFieldName(name);
      // The fields are attached before Open, so that the dataset fills these instead of building
      // its own.
      f->SetDataSet(ds.get());
    }
    ds->Open();
    ASSERT_EQ(ds->RecordCount(), 2) << c.name;
    // Both selects sort by cod_vari, which lets the two datasets advance together and be compared
    // row by row.
    for (plain->First(), ds->First(); !plain->Eof(); plain->Next(), ds->Next())
      for (const char* name : c.order) {
        EXPECT_EQ(ds->FieldByName(name)->AsString(), plain->FieldByName(name)->AsString()) << c.name << " " << name;
        // Each field holds its value in its own type, not the column's.
        const bool date = std::string(name) == "act_hora";
        // Equal text alone would not show the conversion. cod_empl is a number in the table and
        // must be held as a String here, even where the field order matches the columns.
        EXPECT_EQ(ds->FieldByName(name)->Value().Type(), date ? rtl::VarType::DateTime : rtl::VarType::String)
            << c.name << " " << name;
      }
    ds->Close();
  }
}

TEST_F(ClientDataSets, InsertEditAndDeleteReachTheDatabase) {
  auto ds = Contracts();
  ds->Insert();
  ds->FieldByName("cod_empr")->SetAsInteger(1);
  ds->FieldByName("cod_empl")->SetAsFloat(kEmpleado);
  ds->FieldByName("nro_cont")->SetAsString("2");
  ds->FieldByName("fec_ingr")->SetAsDateTime(rtl::EncodeDate(2024, 6, 1));
  // The time has a quarter of a second, stored as .250, while the midnight date above is stored
  // without a fraction.
  ds->FieldByName("act_hora")->SetAsDateTime(rtl::EncodeDateTime(2024, 6, 1, 9, 15, 30, 250));
  ds->Post();
  EXPECT_EQ(db.Count("select count(*) from nm_contr where cod_empl = 10007920 and nro_cont = '2' and "
                     "fec_ingr = '2024-06-01 00:00:00' and act_hora = '2024-06-01 09:15:30.250'"),
            1);

  // The row just posted is found again by the values it was posted with.
  ds->Edit();
  // The dataset is not reopened between the posts. If it kept other old values than those stored,
  // for instance a time without its milliseconds, the row search would miss and the post would be
  // refused.
  ds->FieldByName("obs_erva")->SetAsString("SEGUNDO CONTRATO");
  ds->Post();
  EXPECT_EQ(db.Count("select count(*) from nm_contr where nro_cont = '2' and obs_erva = 'SEGUNDO CONTRATO'"), 1);

  ds->Delete();
  // The one row left is the contract that was there at the start, so the delete hit the new row.
  EXPECT_EQ(db.Count("select count(*) from nm_contr where cod_empl = 10007920"), 1);
}

TEST_F(ClientDataSets, AConcurrentChangeIsRefusedAndTheUsersValuesStay) {
  auto ds = Contracts();
  // Written straight to the database after the dataset was opened, so the dataset still holds the
  // earlier remark as its old value.
  db.Run("UPDATE nm_contr SET obs_erva = 'OTRO USUARIO' WHERE cod_empl = 10007920");
  ds->Edit();
  ds->FieldByName("sue_basi")->SetAsFloat(1234567);
  EXPECT_EQ(FailureOf([&] { ds->Post(); }), kRowChanged);
  // A refused post keeps the dataset in edit state with the typed values, so the user does not
  // have to enter them again.
  EXPECT_EQ(ds->State(), db::dsEdit);
  EXPECT_EQ(ds->FieldByName("sue_basi")->AsFloat(), 1234567);
  EXPECT_EQ(db.Rows("select sue_basi from nm_contr where cod_empl = 10007920").at(0).at(0),
            srv::SqlValue::Float(9500000));
}

TEST_F(ClientDataSets, ARefusedPostLeavesNothingWritten) {
  auto ds = Contracts();
  // The fault is matched by statement text. The insert has to fail at the database while the
  // opening select keeps working.
  db.Server()->Faults().RefuseStatementsContaining("INSERT INTO nm_contr");
  ds->Insert();
  ds->FieldByName("cod_empr")->SetAsInteger(1);
  ds->FieldByName("cod_empl")->SetAsFloat(kEmpleado);
  ds->FieldByName("nro_cont")->SetAsString("2");
  EXPECT_EQ(FailureOf([&] { ds->Post(); }), "El servidor rechazó la instrucción (falla provocada)");
  // Still an insert and not an edit: a later post has to add the row, as nothing was stored.
  EXPECT_EQ(ds->State(), db::dsInsert);
  EXPECT_EQ(ds->FieldByName("nro_cont")->AsString(), "2");
  EXPECT_EQ(db.Count("select count(*) from nm_contr where cod_empl = 10007920"), 1);
}

// The contract's before-post step appends the salary-history row; when the contract row is then
// refused, the history row goes with it, and the next save writes it once.
TEST_F(ClientDataSets, APostMadeInBeforePostIsRolledBackWithItsOuterPost) {
  // The select returns no rows. The dataset serves as a buffer with the right columns for
  // appending.
  auto history = Dataset("DtsPNmHSuel", Lines({"select  * from nm_hsuel", "where  cod_empr = :pCodEmpr", "and      1 = 0"}));
  history->ParamByName("pCodEmpr")->SetAsInteger(1);
  history->Open();
  auto ds = Contracts();
  // The handler runs inside the contract's Post and makes a post of its own on the same
  // connection, which nests the two. It captures by reference, so history is declared before ds
  // and outlives it.
  ds->BeforePost = [&](db::TDataSet*) {
    // Values go in by column position. The salary is read from the record being edited, so the
    // history gets the new amount and not the stored one.
    history->AppendRecord({rtl::Variant(int32_t{1}), rtl::Variant(int32_t{0}), rtl::Variant(kEmpleado), rtl::Variant("1"),
                           ds->FieldByName("sue_basi")->Value(), rtl::Variant(0.0), rtl::Variant(0.0), rtl::Variant(0.0),
                           rtl::Variant(rtl::EncodeDate(2024, 6, 1)), rtl::Variant(rtl::EncodeDate(2024, 6, 1)),
                           rtl::Variant("ACTUALIZACION EN CONTRATOS"), rtl::Variant("DEMO"), rtl::Variant(rtl::Now()),
                           rtl::Variant("A")});
  };
  const std::string rows = "select count(*) from nm_hsuel where cod_empl = 10007920";
  const int64_t before = db.Count(rows);

  db.Server()->Faults().RefuseStatementsContaining("UPDATE nm_contr");
  ds->Edit();
  ds->FieldByName("sue_basi")->SetAsFloat(9800000);
  EXPECT_EQ(FailureOf([&] { ds->Post(); }), "El servidor rechazó la instrucción (falla provocada)");
  EXPECT_EQ(ds->State(), db::dsEdit);
  EXPECT_EQ(db.Count(rows), before);

  db.Server()->Faults().Clear();
  // No second Edit is needed, as the failed post left the record in edit state. The handler runs
  // again and appends again, so a total of one more row proves that the first append was rolled
  // back.
  ds->Post();
  EXPECT_EQ(db.Count(rows), before + 1);
  EXPECT_EQ(db.Rows("select sue_basi from nm_contr where cod_empl = 10007920").at(0).at(0),
            srv::SqlValue::Float(9800000));
}

TEST_F(ClientDataSets, TheCompanyChangeRetriesARefusedSmallIntegerAsInteger) {
  // The server now refuses smallint parameters, which forces the first Open to fail on the
  // parameter's type and not on its value.
  db.Server()->Faults().RefuseSmallIntParams(true);
  auto ds = Dataset("DtsPNmDisrf", Lines({"select  * from nm_disrf ", "where  cod_empr = :pCodEmpr", "and     1 = 0"}));
  // The text has a single parameter, so index 0 is pCodEmpr.
  ds->Params()[0]->SetAsSmallInt(1);
  EXPECT_EQ(FailureOf([&] { ds->Open(); }), "El servidor no acepta el parámetro pCodEmpr de tipo smallint");
  EXPECT_FALSE(ds->Active());
  // The same value with a wider type. After the failed Open the dataset is closed, and it can be
  // given the parameter again and reopened without further cleanup.
  ds->Params()[0]->SetAsInteger(1);
  ds->Open();
  EXPECT_TRUE(ds->Active());
}

}  // namespace
