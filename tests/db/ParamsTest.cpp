// Parameters taken from the command text, by name and position, and what an open sends.
#include "DataSetFixture.h"
#include "rtl/Exceptions.h"

namespace dbtest {
namespace {

using rtl::Variant;

TEST(ParamNames, TakenFromTheTextOutsideQuotes) {
  // A doubled colon, a colon inside either kind of quotes and a colon with no name after it give
  // no parameter. The doubled quote in 'it''s :no' does not end the text, so :no stays hidden. The
  // same name in two letter cases comes back in both spellings.
  const std::pair<const char*, const char*> cases[] = {
      {"select * from t where a = :A and b = :b_2", "A b_2"},
      {"where x = ':no' and y = \":no\" and z = :si", "si"},
      {"where a = :p or b = :P", "p P"},
      {"select a::text, '10:30' from t where h = :h", "h"},
      {"where a = : b and c = :=", ""},
      {"where a = 'it''s :no' and b = :yes", "yes"},
  };
  for (const auto& [text, expected] : cases) {
    std::string got;
    for (const std::string& n : db::detail::ScanParamNames(text)) got += (got.empty() ? "" : " ") + n;
    EXPECT_EQ(got, expected) << text;
  }
}

class Params : public DataSetFixture {
 protected:
  // Needs at least one earlier fetch, since back() on an empty list is undefined.
  const MemoryConnection::Call& LastFetch() const { return conn.fetches.back(); }
  // Lists what the last fetch sent, in order, as name=value with a blank after each.
  std::string SentParams() const {
    std::string out;
    for (const auto& p : LastFetch().params) out += p.name + "=" + p.value.DebugText() + " ";
    return out;
  }
};

TEST_F(Params, ByNameInAnyLetterCaseAndByPosition) {
  ds->SQL().Clear();
  ds->SQL().Add("select * from t");
  ds->SQL().Add("where cod_empr = :COD_EMPR and cod_empl = :cod_empl");
  ds->SQL().Add("and nro_cont = :Nro_Cont");
  // ASSERT stops the test here, because the positions used below need all three parameters.
  ASSERT_EQ(ds->Params().Count(), 3);
  ds->ParamByName("cod_empr")->SetAsSmallInt(1);
  ds->Params()[1]->SetAsFloat(79123456);
  ds->ParamByName("NRO_CONT")->SetValue(rtl::Null());
  EXPECT_TRUE(ds->Params()[2]->IsNull());
  // Lookup ignores letter case, but the name keeps the spelling of the text.
  EXPECT_EQ(ds->Params()[0]->Name(), "COD_EMPR");
  EXPECT_THROW(ds->ParamByName("nada"), rtl::EDatabaseError);
  // A position past the end raises EListError, while an unknown name raises EDatabaseError.
  EXPECT_THROW(ds->Params()[3], rtl::EListError);
  ds->Open();
  EXPECT_EQ(SentParams(), "COD_EMPR=1 cod_empl=79123456 Nro_Cont=Null ");
  EXPECT_EQ(LastFetch().params[0].type, db::TFieldType::SmallInt);
  // The lines are joined with a carriage return and line feed, with one after the last line too.
  EXPECT_EQ(LastFetch().commandText,
            "select * from t\r\nwhere cod_empr = :COD_EMPR and cod_empl = :cod_empl\r\nand nro_cont = :Nro_Cont\r\n");
}

TEST_F(Params, AParameterUsedTwiceTakesOneValue) {
  ds->SetCommandText("select max(nro) from t where cod = :pCod and nro like :pCod || '%' and x = :PCOD");
  // Three uses in two spellings make one parameter to set. On the open, one value goes out per
  // spelling, so pCod is sent once although it appears twice.
  ASSERT_EQ(ds->Params().Count(), 1);
  ds->Params()[0]->SetAsString("41  ");
  ds->Open();
  // Every spelling in the text gets the value, fixed-width padding left out.
  EXPECT_EQ(SentParams(), "pCod=41 PCOD=41 ");
}

TEST_F(Params, ValuesSurviveTextChangesAndReopening) {
  ds->SetCommandText("select * from t where a = :a and b = :b");
  ds->ParamByName("a")->SetAsInteger(1);
  ds->ParamByName("b")->SetAsInteger(2);
  ds->Open();
  // A line rewritten while open: nothing reopens, the next open sends the new text.
  ds->SQL().Put(0, "select * from t where b = :b and c = :c");
  EXPECT_TRUE(ds->Active());
  EXPECT_EQ(conn.fetches.size(), 1u);
  EXPECT_EQ(ds->Params().Count(), 2);
  EXPECT_EQ(ds->Params()[0]->Name(), "b");
  EXPECT_EQ(ds->Params()[0]->AsInteger(), 2);  // kept
  EXPECT_TRUE(ds->Params()[1]->IsNull());      // new
  ds->Close();
  ds->Open();
  EXPECT_EQ(LastFetch().commandText, "select * from t where b = :b and c = :c\r\n");
  EXPECT_EQ(SentParams(), "b=2 c=Null ");
  ds->Close();
  ds->Open();  // values survive close and open
  EXPECT_EQ(SentParams(), "b=2 c=Null ");
}

TEST_F(Params, TypesFollowTheSetters) {
  ds->SetCommandText("select * from t where a = :a");
  db::TParam* a = ds->ParamByName("a");
  EXPECT_EQ(a->DataType(), db::TFieldType::Unknown);
  a->SetValue(Variant(int16_t(5)));  // untyped: takes the value's type
  EXPECT_EQ(a->DataType(), db::TFieldType::SmallInt);
  // The type was taken from the earlier value and not declared, so it changes again with this one.
  a->SetValue("x");
  EXPECT_EQ(a->DataType(), db::TFieldType::String);
  // Unlike SetValue, these setters state the type themselves, and the last one called decides what
  // is sent.
  a->SetAsSmallInt(3);
  a->SetAsInteger(3);  // set again as an integer: the type sent changes
  ds->Open();
  EXPECT_EQ(LastFetch().params[0].type, db::TFieldType::Integer);
  EXPECT_EQ(LastFetch().params[0].value.Type(), rtl::VarType::Integer);

  db::TParam typed("p", db::TFieldType::Integer);
  typed.SetValue("12");  // a declared type stays and the value is sent in it
  EXPECT_EQ(typed.DataType(), db::TFieldType::Integer);
  // The text is converted when the value is prepared for sending: "12" goes out as the 32-bit
  // integer 12.
  EXPECT_EQ(typed.ToParamValue("p").value, Variant(int32_t(12)));
  EXPECT_TRUE(db::TParam("q").IsNull());  // never set
  EXPECT_EQ(db::TParam("q").AsInteger(), 0);
}

TEST_F(Params, ExecuteRunsWithoutFetching) {
  ds->SetCommandText("update t set a = :a");
  ds->Params()[0]->SetAsInteger(4);
  EXPECT_EQ(ds->Execute(), 1);
  EXPECT_FALSE(ds->Active());
  ASSERT_EQ(conn.executes.size(), 1u);
  EXPECT_EQ(conn.executes[0].params[0].value, Variant(4));
  // The log holds this single entry, so neither an open nor a fetch took place.
  EXPECT_EQ(conn.log, "Execute(P)");
}

}  // namespace
}  // namespace dbtest
