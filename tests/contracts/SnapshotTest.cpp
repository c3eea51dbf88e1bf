// The copy of a contract row taken as its edit begins, over the demo database: every field of the
// record from the row, empty fields as zero or empty text, and the copy kept through a cancel and
// an insert.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DNmContrFixture.h"
#include "contracts/DNmContr.h"
#include "db/ClientDataSet.h"
#include "db/Field.h"
#include "gnnorma/Ugnlibre.h"
#include "rtl/DateTime.h"
#include "rtl/Variant.h"

namespace dnmtest {
namespace {

// A double because the tests compare it with AsFloat() and with the record. The SQL texts spell
// the same code out as 10007920, so a change here must be made there as well.
constexpr double kEmployee = 10007920.0;

// The tests reach the module through the global DtmNmContr. Starting an edit on its contract
// dataset fills the record that Copy() returns, and F() reads the dataset's current row to compare
// with it.
class SnapshotTest : public ContractModuleTest {
 protected:
  // The company is chosen before the contracts are opened, and the row is found by employee and
  // contract number, in the order of the field list. ASSERT_TRUE leaves this helper and not the
  // calling test, so after a failed Locate the test goes on with whatever row is current.
  void OpenContract(double employee) {
    SelectCompany(1);
    OpenContracts();
    ASSERT_TRUE(Contracts().Locate("cod_empl;nro_cont",
                                   rtl::Variant::ArrayOf({rtl::Variant(employee), rtl::Variant("1")})));
  }
  db::SClientDataSet& Contracts() const { return *DtmNmContr->QryNmContr; }
  db::TField& F(const char* name) const { return *Contracts().FieldByName(name); }
  // Returns a reference, so a value that must outlast later steps has to be stored by the test, as
  // nroAntes is below.
  const TContrato& Copy() const { return DtmNmContr->ContratoAntesDeEditar(); }
};

// Compares right after Edit(), while no field of the row has been changed yet, so the dataset
// still shows the row as it stood. The column name after each check tells which one failed.
TEST_F(SnapshotTest, AnEditCopiesEveryFieldOfTheRowAsItStood) {
  // Values of their own in every copied column, so a field copied from the wrong source shows.
  db.Run("UPDATE nm_contr SET tip_remu = 'F', por_remu = 100, man_turn = 'S', rot_turn = 'N', cod_turn = 3, "
         "cod_gtur = 4, tip_sala = 'I', fec_cont = '2020-01-02', fec_ingr = '2020-01-03', fec_venc = '2030-01-04', "
         "tip_rete = 'P', ind_sind = 'N', cod_esca = 'ACT', cod_cenp = 5, cod_ccos = 10, for_pago = 'C', "
         "mar_tarj = 'S', fec_nomb = '2020-02-05', res_nomb = 'RN-1', fec_pose = '2020-02-06', res_pose = 'RP-2', "
         "cod_mdej = '1001', res_deja = 'RD-3', fec_deja = '2025-07-08', cod_tnom = 6, cod_gpro = 7, "
         "tip_pens = 'J', reg_cesa = 'T', fec_cesa = '2021-03-09', fec_vaca = '2021-04-10', fec_anti = '2021-05-11', "
         "sue_basi = 1234567.5, fec_suel = '2024-06-12', sue_ante = 1000000.25, con_fij1 = 11.5, "
         "fec_fij1 = '2024-01-13', ant_fij1 = 12.5, con_fij2 = 21.5, fec_fij2 = '2024-02-14', ant_fij2 = 22.5, "
         "con_fij3 = 31.5, fec_fij3 = '2024-03-15', ant_fij3 = 32.5, cod_arbo = 2, ide_arbo = 'A.B', "
         "cod_niv1 = 101, cod_niv2 = 102, cod_niv3 = 103, cod_niv4 = 104, cod_niv5 = 105, cod_niv6 = 106, "
         "cod_niv7 = 107, rmt_nive = 108, obs_erva = 'observada', fec_reso = '2025-08-16', pen_tipo = 9, "
         "cod_pens = 8, pen_comp = 'S', est_pens = 'S', csr_pamp = 7, POR_RUAF = 35.5, MOD_PENS = 2 "
         "WHERE cod_empr = 1 AND cod_empl = 10007920 AND nro_cont = '1'");
  // Opened after the UPDATE, which writes to the database directly and not through the dataset.
  // Rows loaded earlier would still show the old values.
  OpenContract(kEmployee);
  Contracts().Edit();
  const TContrato& r = Copy();
  // Numbers of the record are cast to double to meet AsFloat() in one type. Values such as
  // 1000000.25 and 35.5 have an exact binary form, so plain equality is enough.
  EXPECT_EQ(static_cast<double>(r.cod_empl), F("cod_empl").AsFloat()) << "cod_empl";
  EXPECT_EQ(r.nro_cont, F("nro_cont").AsString()) << "nro_cont";
  // The UPDATE sets neither tip_cont nor cod_carg nor ind_acti, so these three compare whatever
  // the demo row holds.
  EXPECT_EQ(r.tip_cont, F("tip_cont").AsString()) << "tip_cont";
  EXPECT_EQ(r.tip_remu, F("tip_remu").AsString()) << "tip_remu";
  EXPECT_EQ(static_cast<double>(r.por_remu), F("por_remu").AsFloat()) << "por_remu";
  EXPECT_EQ(r.man_turn, F("man_turn").AsString()) << "man_turn";
  EXPECT_EQ(r.rot_turn, F("rot_turn").AsString()) << "rot_turn";
  EXPECT_EQ(r.cod_turn, F("cod_turn").AsInteger()) << "cod_turn";
  EXPECT_EQ(r.cod_gtur, F("cod_gtur").AsInteger()) << "cod_gtur";
  EXPECT_EQ(r.tip_sala, F("tip_sala").AsString()) << "tip_sala";
  // Neighbouring dates were given different days, 2 January for fec_cont and 3 January for
  // fec_ingr, so two swapped dates fail here.
  EXPECT_EQ(r.fec_cont.value, F("fec_cont").AsDateTime().value) << "fec_cont";
  EXPECT_EQ(r.fec_ingr.value, F("fec_ingr").AsDateTime().value) << "fec_ingr";
  EXPECT_EQ(r.fec_venc.value, F("fec_venc").AsDateTime().value) << "fec_venc";
  EXPECT_EQ(r.tip_rete, F("tip_rete").AsString()) << "tip_rete";
  EXPECT_EQ(r.ind_sind, F("ind_sind").AsString()) << "ind_sind";
  EXPECT_EQ(r.cod_carg, F("cod_carg").AsString()) << "cod_carg";
  EXPECT_EQ(r.cod_esca, F("cod_esca").AsString()) << "cod_esca";
  EXPECT_EQ(r.cod_cenp, F("cod_cenp").AsInteger()) << "cod_cenp";
  EXPECT_EQ(r.cod_ccos, F("cod_ccos").AsInteger()) << "cod_ccos";
  EXPECT_EQ(r.for_pago, F("for_pago").AsString()) << "for_pago";
  EXPECT_EQ(r.mar_tarj, F("mar_tarj").AsString()) << "mar_tarj";
  EXPECT_EQ(r.ind_acti, F("ind_acti").AsString()) << "ind_acti";
  EXPECT_EQ(r.fec_nomb.value, F("fec_nomb").AsDateTime().value) << "fec_nomb";
  EXPECT_EQ(r.res_nomb, F("res_nomb").AsString()) << "res_nomb";
  EXPECT_EQ(r.fec_pose.value, F("fec_pose").AsDateTime().value) << "fec_pose";
  EXPECT_EQ(r.res_pose, F("res_pose").AsString()) << "res_pose";
  EXPECT_EQ(r.cod_mdej, F("cod_mdej").AsString()) << "cod_mdej";
  EXPECT_EQ(r.res_deja, F("res_deja").AsString()) << "res_deja";
  EXPECT_EQ(r.fec_deja.value, F("fec_deja").AsDateTime().value) << "fec_deja";
  EXPECT_EQ(r.cod_tnom, F("cod_tnom").AsInteger()) << "cod_tnom";
  EXPECT_EQ(r.cod_gpro, F("cod_gpro").AsInteger()) << "cod_gpro";
  EXPECT_EQ(r.tip_pens, F("tip_pens").AsString()) << "tip_pens";
  EXPECT_EQ(r.reg_cesa, F("reg_cesa").AsString()) << "reg_cesa";
  EXPECT_EQ(r.fec_cesa.value, F("fec_cesa").AsDateTime().value) << "fec_cesa";
  EXPECT_EQ(r.fec_vaca.value, F("fec_vaca").AsDateTime().value) << "fec_vaca";
  EXPECT_EQ(r.fec_anti.value, F("fec_anti").AsDateTime().value) << "fec_anti";
  EXPECT_EQ(static_cast<double>(r.sue_basi), F("sue_basi").AsFloat()) << "sue_basi";
  EXPECT_EQ(r.fec_suel.value, F("fec_suel").AsDateTime().value) << "fec_suel";
  EXPECT_EQ(static_cast<double>(r.sue_ante), F("sue_ante").AsFloat()) << "sue_ante";
  EXPECT_EQ(static_cast<double>(r.con_fij1), F("con_fij1").AsFloat()) << "con_fij1";
  EXPECT_EQ(r.fec_fij1.value, F("fec_fij1").AsDateTime().value) << "fec_fij1";
  EXPECT_EQ(static_cast<double>(r.ant_fij1), F("ant_fij1").AsFloat()) << "ant_fij1";
  EXPECT_EQ(static_cast<double>(r.con_fij2), F("con_fij2").AsFloat()) << "con_fij2";
  EXPECT_EQ(r.fec_fij2.value, F("fec_fij2").AsDateTime().value) << "fec_fij2";
  EXPECT_EQ(static_cast<double>(r.ant_fij2), F("ant_fij2").AsFloat()) << "ant_fij2";
  EXPECT_EQ(static_cast<double>(r.con_fij3), F("con_fij3").AsFloat()) << "con_fij3";
  EXPECT_EQ(r.fec_fij3.value, F("fec_fij3").AsDateTime().value) << "fec_fij3";
  EXPECT_EQ(static_cast<double>(r.ant_fij3), F("ant_fij3").AsFloat()) << "ant_fij3";
  EXPECT_EQ(r.cod_arbo, F("cod_arbo").AsInteger()) << "cod_arbo";
  EXPECT_EQ(r.ide_arbo, F("ide_arbo").AsString()) << "ide_arbo";
  EXPECT_EQ(r.cod_niv1, F("cod_niv1").AsInteger()) << "cod_niv1";
  EXPECT_EQ(r.cod_niv2, F("cod_niv2").AsInteger()) << "cod_niv2";
  EXPECT_EQ(r.cod_niv3, F("cod_niv3").AsInteger()) << "cod_niv3";
  EXPECT_EQ(r.cod_niv4, F("cod_niv4").AsInteger()) << "cod_niv4";
  EXPECT_EQ(r.cod_niv5, F("cod_niv5").AsInteger()) << "cod_niv5";
  EXPECT_EQ(r.cod_niv6, F("cod_niv6").AsInteger()) << "cod_niv6";
  EXPECT_EQ(r.cod_niv7, F("cod_niv7").AsInteger()) << "cod_niv7";
  EXPECT_EQ(r.rmt_nive, F("rmt_nive").AsInteger()) << "rmt_nive";
  EXPECT_EQ(r.obs_erva, F("obs_erva").AsString()) << "obs_erva";
  EXPECT_EQ(r.fec_reso.value, F("fec_reso").AsDateTime().value) << "fec_reso";
  EXPECT_EQ(r.pen_tipo, F("pen_tipo").AsInteger()) << "pen_tipo";
  EXPECT_EQ(r.cod_pens, F("cod_pens").AsInteger()) << "cod_pens";
  EXPECT_EQ(r.pen_comp, F("pen_comp").AsString()) << "pen_comp";
  EXPECT_EQ(r.est_pens, F("est_pens").AsString()) << "est_pens";
  // tip_coti is filled from the tip_cont column, which is why the field name differs from the
  // member's.
  EXPECT_EQ(r.tip_coti, F("tip_cont").AsString()) << "tip_coti";
  EXPECT_EQ(r.csr_pamp, F("csr_pamp").AsInteger()) << "csr_pamp";
  EXPECT_EQ(static_cast<double>(r.por_ruaf), F("POR_RUAF").AsFloat()) << "por_ruaf";
  EXPECT_EQ(r.mod_pens, F("MOD_PENS").AsInteger()) << "mod_pens";
  // Spot checks against the stored values themselves, not only the fields.
  EXPECT_EQ(r.cod_empl, kEmployee);
  EXPECT_EQ(r.nro_cont, "1");
  EXPECT_EQ(r.tip_coti, r.tip_cont);
  // The stored text '2025-07-08' must arrive as year 2025, month 7, day 8. Both numbers could be a
  // month, so an exchange of day and month would show.
  EXPECT_EQ(r.fec_deja.value, rtl::EncodeDate(2025, 7, 8).value);
  EXPECT_EQ(r.sue_basi, 1234567.5L);
  EXPECT_EQ(r.cod_niv7, 107);
  EXPECT_EQ(r.mod_pens, 2);
  EXPECT_EQ(r.csr_pamp, 7);
  // Fields without a source in the row keep their zero.
  EXPECT_EQ(r.rmt_imag, 0);
  EXPECT_EQ(r.val_comp, 0);
  EXPECT_EQ(r.fec_revi.value, 0);
  EXPECT_EQ(r.cod_care, "");
  EXPECT_EQ(r.dia_conf, 0);
}

// The columns set to NULL cover dates, text, whole numbers and an amount, so each kind of
// conversion from an empty field is met once at least.
TEST_F(SnapshotTest, EmptyFieldsAreCopiedAsZeroOrEmptyText) {
  db.Run("UPDATE nm_contr SET fec_reso = NULL, res_deja = NULL, csr_pamp = NULL, sue_ante = NULL, "
         "cod_niv3 = NULL, fec_deja = NULL WHERE cod_empr = 1 AND cod_empl = 10007920 AND nro_cont = '1'");
  OpenContract(kEmployee);
  Contracts().Edit();
  const TContrato& r = Copy();
  // A null date becomes the value 0. The after-post cases below rely on this: an empty date in the
  // row then equals the empty date in the copy.
  EXPECT_EQ(r.fec_reso.value, 0);
  EXPECT_EQ(r.fec_deja.value, 0);
  EXPECT_EQ(r.res_deja, "");
  EXPECT_EQ(r.csr_pamp, 0);
  EXPECT_EQ(r.sue_ante, 0);
  EXPECT_EQ(r.cod_niv3, 0);
  // The row keeps its nulls.
  EXPECT_TRUE(F("fec_reso").IsNull());
  // Taking the copy turns nulls into zeros in the record alone. Writing them back would store 0
  // where the contract had no value.
  EXPECT_TRUE(F("csr_pamp").IsNull());
}

TEST_F(SnapshotTest, ACancelKeepsTheCopyAndAnInsertLeavesItAlone) {
  OpenContract(kEmployee);
  EXPECT_EQ(Copy().cod_empl, 0);  // nothing copied before the first edit
  Contracts().Edit();
  // Kept as a string of its own, because Copy() would show any later change of the record and the
  // last comparison would then prove nothing.
  const std::string nroAntes = Copy().nro_cont;
  Contracts().Cancel();
  EXPECT_EQ(Copy().cod_empl, kEmployee);
  // Insert also leaves browse state, but it must not refill the record: the employee and number of
  // the row edited before have to survive it.
  Contracts().Insert();
  EXPECT_EQ(Copy().cod_empl, kEmployee);
  EXPECT_EQ(Copy().nro_cont, nroAntes);
  // Drops the new row so that no pending insert is left when the fixture is taken down.
  Contracts().Cancel();
}

// The after-post step over the demo database: the row as it stood is copied by an edit that is
// cancelled, the contract is then changed straight in the database and reread, and the routine,
// which no event runs, is called directly.
class AfterPostTest : public SnapshotTest {
 protected:
  // The base fixture comes first, since a company can be selected only on a loaded module.
  // QryBiHvint is then queried with that company's number, 1, ahead of the direct calls of the
  // after-post routine.
  void SetUp() override {
    SnapshotTest::SetUp();
    SelectCompany(1);
    gnnorma::DtmGnLibre->ReConsultar(DtmNmContr->QryBiHvint, {rtl::Variant(1)});
  }
  // The contract as it stands in the database becomes the copy; then `change` is stored and reread.
  void CopyThenChange(const std::string& before, const std::string& change) {
    // The order matters: the first state is stored and reread so that Edit() copies it, and the
    // cancel keeps that copy. The second reread starts no edit, so the copy stays old while the
    // row is new. With "pen_tipo = 1" and "pen_tipo = 2" the copy holds 1 and the row 2.
    Update(before);
    Reread();
    Contracts().Edit();
    Contracts().Cancel();
    Update(change);
    Reread();
  }
  // An empty text means no change and is skipped, as "SET" with nothing after it is not valid SQL.
  // The text goes into the statement as it is, so callers write their own quotes.
  void Update(const std::string& set) {
    if (!set.empty())
      db.Run("UPDATE nm_contr SET " + set + " WHERE cod_empr = 1 AND cod_empl = 10007920 AND nro_cont = '1'");
  }
  // Closing first makes the open fetch the rows again after a direct UPDATE. The company is not
  // selected here; SetUp has done that.
  void Reread() {
    Contracts().Close();
    OpenContracts();
    ASSERT_TRUE(Contracts().Locate("cod_empl;nro_cont",
                                   rtl::Variant::ArrayOf({rtl::Variant(kEmployee), rtl::Variant("1")})));
  }
  // The codes of the stored news, in code order.
  std::string News() const {
    // group_concat over no rows gives NULL, which ifnull turns into empty text, so an empty table
    // compares with "". Repeated codes are kept: two rows of N03 read "N03,N03".
    auto rows = db.Rows("SELECT ifnull(group_concat(COD_NOVE, ','), '') FROM (SELECT COD_NOVE FROM PN_NORUA ORDER BY COD_NOVE)");
    return rows.at(0).at(0).text;
  }
  // The column is put into the SQL unquoted, so an expression such as trim(CRE_PENS) works too. A
  // NULL comes back as the text "Null", which keeps it apart from empty text. A row with the code
  // must exist.
  std::string NewsValue(const char* column, const char* code) const {
    return db.Rows(std::string("SELECT ifnull(CAST(") + column + " AS TEXT), 'Null') FROM PN_NORUA WHERE COD_NOVE = '" +
                   code + "'")
        .at(0)
        .at(0)
        .text;
  }
};

TEST_F(AfterPostTest, EachNewsIsWrittenOnlyWhenItsConditionHolds) {
  struct Case {
    // Column settings stored before the copy is taken, then those stored after it, where empty
    // text leaves the row unchanged, and last the codes expected in the table.
    const char* before;
    const char* after;
    const char* news;
  };
  // The pairs stand on both sides of each condition. N03 follows a changed resolution date,
  // pension type or res_deja, where 'ab' and 'AB' differ. N06 needs est_pens 'S' with cause 7, not
  // 8. N08 needs 'A' and is written for 8 and 12 but not for 13. N07 needs the change from active
  // to 'I' with a motive like 1001; 1000 and 2000 write none.
  const Case cases[] = {
      {"fec_reso = NULL", "fec_reso = '2025-05-05'", "N03"},
      {"fec_reso = NULL", "", ""},  // an empty resolution date equals the empty copy
      {"pen_tipo = 1", "pen_tipo = 2", "N03"},
      {"res_deja = 'ab'", "res_deja = 'AB'", "N03"},
      {"est_pens = 'S', csr_pamp = 0", "csr_pamp = 7", "N06"},
      {"est_pens = 'S', csr_pamp = 0", "csr_pamp = 8", ""},
      {"est_pens = 'A', csr_pamp = 0", "csr_pamp = 8", "N08"},
      {"est_pens = 'A', csr_pamp = 0", "csr_pamp = 12", "N08"},
      {"est_pens = 'A', csr_pamp = 0", "csr_pamp = 13", ""},
      {"est_pens = 'A', csr_pamp = 9", "", ""},
      {"ind_acti = 'A'", "ind_acti = 'I', cod_mdej = '1001'", "N07"},
      {"ind_acti = 'A'", "ind_acti = 'I', cod_mdej = '1000'", ""},
      {"ind_acti = 'A'", "ind_acti = 'I', cod_mdej = '2000'", ""},
      // A motive with letters writes no N07, and the reactivation is still looked at.
      {"ind_acti = 'A', est_pens = 'A', csr_pamp = 0", "ind_acti = 'I', cod_mdej = '10X1', csr_pamp = 10", "N08"},
      {"ind_acti = 'I', cod_mdej = '1001'", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " -> " + c.after);
    // The news table alone is emptied. The contract keeps what earlier cases stored, so a case
    // must set each column its own condition depends on.
    db.Run("DELETE FROM PN_NORUA");
    CopyThenChange(c.before, c.after);
    DtmNmContr->QryNmContrAfterPost(nullptr);
    EXPECT_EQ(News(), c.news);
  }
}

// The last two digits are read as a number: 1001 gives 01, stored as "1", and 1999 gives "99". The
// trim keeps padding out of the comparison.
TEST_F(AfterPostTest, RetirementNewsCarriesTheMotivesLastTwoDigits) {
  for (const auto& [motive, credit] : std::vector<std::pair<std::string, std::string>>{{"1001", "1"}, {"1999", "99"}}) {
    db.Run("DELETE FROM PN_NORUA");
    CopyThenChange("ind_acti = 'A'", "ind_acti = 'I', cod_mdej = '" + motive + "'");
    DtmNmContr->QryNmContrAfterPost(nullptr);
    EXPECT_EQ(NewsValue("trim(CRE_PENS)", "N07"), credit) << motive;
  }
}

TEST_F(AfterPostTest, ASecondRunInTheMonthReplacesTheFirstAndKeepsThePreviousMonth) {
  // Unchanged fec_deja: the news is dated today, and this month's earlier news goes.
  CopyThenChange("pen_tipo = 1", "pen_tipo = 2");
  DtmNmContr->QryNmContrAfterPost(nullptr);
  DtmNmContr->QryNmContrAfterPost(nullptr);
  EXPECT_EQ(News(), "N03");
  // fec_deja moved to an earlier month: the row carries it and the removal looks at that month.
  CopyThenChange("fec_deja = '2005-01-01'", "fec_deja = '2025-11-20', pen_tipo = 3");
  // This copy still has pen_tipo 2 from the first part, so the change to 3 gives a new N03. It is
  // dated 2025-11-20, and the removal looks at November 2025, so the row dated today stays and two
  // remain.
  DtmNmContr->QryNmContrAfterPost(nullptr);
  EXPECT_EQ(News(), "N03,N03");
  // The trailing % accepts a time of day after the date.
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM PN_NORUA WHERE FEC_NOVE LIKE '2025-11-20%'"), 1);
}

TEST_F(AfterPostTest, TheResumeRowIsClosedAndAppendedOnlyWhenMarked) {
  // Nothing changes between copy and row. With both flags down the run must leave bi_hvint empty,
  // the starting point for the counts below.
  CopyThenChange("", "");
  DtmNmContr->gBoInsercion = false;
  DtmNmContr->gBoHojaVida = false;
  DtmNmContr->QryNmContrAfterPost(nullptr);
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM bi_hvint"), 0);

  DtmNmContr->gStNroCont = "1";
  DtmNmContr->gExCodEmpl = kEmployee;
  // The first run appends a row with 'A'. The second closes it to 'I' and appends another, which
  // leaves one of each. The flag is raised in every pass because the routine lowers it.
  for (int run = 0; run < 2; ++run) {
    DtmNmContr->gBoHojaVida = true;
    DtmNmContr->QryNmContrAfterPost(nullptr);
    EXPECT_FALSE(DtmNmContr->gBoHojaVida);
  }
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM bi_hvint WHERE cod_empl = 10007920 AND ind_acti = 'A'"), 1);
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM bi_hvint WHERE cod_empl = 10007920 AND ind_acti = 'I'"), 1);
}

TEST_F(AfterPostTest, SavingAContractWritesNeitherResumeNorNews) {
  // SetUp leaves the contracts unopened, so the row is loaded here before it is edited.
  Reread();
  Contracts().Edit();
  Contracts().FieldByName("fec_reso")->SetAsDateTime(rtl::EncodeDate(2025, 5, 5));
  // The changed resolution date and the raised flag are what the routine acts on when called
  // directly. Empty tables after Post() therefore show that saving does not run it.
  DtmNmContr->gBoHojaVida = true;
  Contracts().Post();
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM bi_hvint"), 0);
  EXPECT_EQ(db.Count("SELECT COUNT(*) FROM PN_NORUA"), 0);
}

TEST_F(AfterPostTest, TheNewsRowTakesTheEmployeesResidenceAndDates) {
  struct Case {
    const char* residence;
    const char* abroad;
  };
  // Residence 57 counts as abroad and gives "S", while 169, 0 and NULL give "N". The values go
  // into the SQL unquoted, so "NULL" is stored as a real null.
  for (const Case& c : {Case{"169", "N"}, Case{"0", "N"}, Case{"NULL", "N"}, Case{"57", "S"}}) {
    db.Run("DELETE FROM PN_NORUA");
    db.Run(std::string("UPDATE bi_emple SET PAI_RESI = ") + c.residence +
           ", FEC_FALL = NULL WHERE cod_empr = 1 AND cod_empl = 10007920");
    // The changed pen_tipo is there to produce an N03 row to read. fec_reso is emptied so that the
    // row's FEC_RESO can be checked as null.
    CopyThenChange("pen_tipo = 1, fec_reso = NULL", "pen_tipo = 2");
    DtmNmContr->QryNmContrAfterPost(nullptr);
    EXPECT_EQ(NewsValue("RES_EXTE", "N03"), c.abroad) << c.residence;
    EXPECT_EQ(NewsValue("FEC_RESO", "N03"), "Null");
    EXPECT_EQ(NewsValue("FEC_FALL", "N03"), "Null");
    EXPECT_EQ(NewsValue("ACT_ESTA", "N03"), "A");
  }
}

}  // namespace
}  // namespace dnmtest
