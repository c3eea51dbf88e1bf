/*
 * Runs ReConsultar on a client dataset bound to the DtsPTemporal provider and compares the rows it
 * brings with counts taken straight from the test database. The fixture supplies a query with two
 * parameters; the tests vary the values, their types or the SQL itself, then read back the
 * parameters, the record count and the open state. Values go to parameters by position, so a short
 * list leaves the later ones untouched, while a failed call leaves the dataset closed.
 */
#include <gtest/gtest.h>

#include "GnFixture.h"
#include "SessionTest.h"
#include "db/ClientDataSet.h"
#include "gnnorma/Ugnlibre.h"
#include "server/AppServer.h"

namespace gntest {
namespace {

using gnnorma::DtmGnLibre;

class ReConsultarTest : public zntest::SessionTest {
 protected:
  void SetUp() override {
    contracts.SetRemoteServer(&connection);
    contracts.SetProviderName("DtsPTemporal");
    contracts.SQL().Add("select cod_empl, nro_cont from nm_contr");
    contracts.SQL().Add("where cod_empr = :pcodempr and tip_cont = :ptipcont");
  }

  db::SClientDataSet contracts{nullptr};
};

TEST_F(ReConsultarTest, GivesTheValuesByPositionAndLaterParametersKeepTheirs) {
  contracts.ParamByName("ptipcont")->SetAsString("F");
  // One value for two parameters: 1 goes to pcodempr, the first in the SQL, and ptipcont keeps the
  // F set by name.
  DtmGnLibre->ReConsultar(&contracts, {int16_t(1)});
  EXPECT_EQ(contracts.RecordCount(), db.Count("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = 1 AND tip_cont = 'F'"));

  DtmGnLibre->ReConsultar(&contracts, {int16_t(2)});
  EXPECT_TRUE(contracts.Active());
  EXPECT_EQ(contracts.RecordCount(), db.Count("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = 2 AND tip_cont = 'F'"));
  EXPECT_EQ(contracts.ParamByName("ptipcont")->AsString(), "F");
  // Without this, two counts of zero would satisfy the equality above.
  EXPECT_GT(contracts.RecordCount(), 0);
}

TEST_F(ReConsultarTest, EachParameterTakesTheTypeOfItsValue) {
  contracts.ParamByName("ptipcont")->SetAsString("I");
  struct Case {
    rtl::Variant value;
    db::TFieldType type;
  };
  const Case cases[] = {
      {int16_t(1), db::TFieldType::SmallInt},
      {int32_t(1), db::TFieldType::Integer},
      {1.0, db::TFieldType::Float},
      {"1", db::TFieldType::String},
  };
  const auto expected = db.Count("SELECT COUNT(*) FROM nm_contr WHERE cod_empr = 1 AND tip_cont = 'I'");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value.DebugText());
    DtmGnLibre->ReConsultar(&contracts, {c.value});
    EXPECT_EQ(contracts.ParamByName("pcodempr")->DataType(), c.type);
    EXPECT_EQ(contracts.RecordCount(), expected);
  }
  // Null clears the value and keeps the type: no row has a null company.
  DtmGnLibre->ReConsultar(&contracts, {rtl::Null(), "I"});
  EXPECT_TRUE(contracts.ParamByName("pcodempr")->IsNull());
  // String is left over from the last case of the loop, because Null brings no type of its own.
  EXPECT_EQ(contracts.ParamByName("pcodempr")->DataType(), db::TFieldType::String);
  EXPECT_EQ(contracts.RecordCount(), 0);
}

TEST_F(ReConsultarTest, TakesValuesOfMixedTypes) {
  contracts.SQL().Clear();
  contracts.SQL().Add("select nro_cont from nm_contr where cod_empr = :pcodempr and cod_empl = :pcodempl");
  contracts.SQL().Add("and nro_cont = :pnrocont and tip_cont = :ptipcont");
  DtmGnLibre->ReConsultar(&contracts, {int32_t(1), 10047520.0, "2", "I"});
  ASSERT_EQ(contracts.RecordCount(), 1);
  EXPECT_EQ(contracts.FieldByName("nro_cont")->AsString(), "2");
}

TEST_F(ReConsultarTest, AFailureReachesTheCallerWithTheDatasetClosed) {
  contracts.ParamByName("ptipcont")->SetAsString("F");
  DtmGnLibre->ReConsultar(&contracts, {int16_t(1)});
  // The dataset is open from the call before, so finding it closed afterwards shows that the
  // failing call closed it.
  srv::TAppServer::ForDatabase(db.Path())->Faults().FailProvider("DtsPTemporal");
  EXPECT_THROW(DtmGnLibre->ReConsultar(&contracts, {int16_t(2)}), rtl::EDatabaseError);
  EXPECT_FALSE(contracts.Active());

  // Cleared first, so that the next exception comes from the third value, which has no parameter,
  // and not from the provider.
  srv::TAppServer::ForDatabase(db.Path())->Faults().Clear();
  EXPECT_THROW(DtmGnLibre->ReConsultar(&contracts, {int16_t(1), "F", "sobra"}), rtl::EListError);
  EXPECT_FALSE(contracts.Active());
}

}  // namespace
}  // namespace gntest
