// Rows as stored: texts on either side of the in-place limit of a stored value, and Nulls, keep
// their values through edits, inserts, cancels and posts, the neighbouring rows too.
#include "DataSetFixture.h"

namespace dbtest {
namespace {

using rtl::Variant;

class StoredRows : public DataSetFixture {
 protected:
  // "cod:nom:val" of every row, Null as "-".
  std::string Rows() {
    std::string out;
    for (int r = 1; r <= ds->RecordCount(); ++r) {
      for (db::TField* f : {static_cast<db::TField*>(cod), static_cast<db::TField*>(nom), static_cast<db::TField*>(val)}) {
        const Variant v = ds->RowValue(r, f);
        out += (v.IsNull() ? std::string("-") : v.AsString()) + (f == val ? " " : ":");
      }
    }
    return out;
  }
};

TEST_F(StoredRows, ValuesSurviveEditInsertCancelAndPost) {
  SetRows({{int16_t(1), "12345678", 1.5}, {int16_t(2), "123456789", Variant::Null()}, {int16_t(3), Variant::Null(), -2.25}});
  ds->Open();
  const std::string opened = "1:12345678:1.5 2:123456789:- 3:-:-2.25 ";
  EXPECT_EQ(Rows(), opened);

  ds->SetRecNo(2);
  ds->Edit();
  nom->SetAsString("ABCDEFGHIJ");
  val->SetAsFloat(7);
  ds->Cancel();
  EXPECT_EQ(Rows(), opened);
  EXPECT_EQ(nom->AsString(), "123456789");

  ds->Edit();
  nom->SetAsString("ABCDEFGHIJ");
  ds->Post();
  EXPECT_EQ(Rows(), "1:12345678:1.5 2:ABCDEFGHIJ:- 3:-:-2.25 ");

  ds->Insert();
  cod->SetAsInteger(9);
  nom->SetAsString("long text");
  ds->Cancel();
  EXPECT_EQ(Rows(), "1:12345678:1.5 2:ABCDEFGHIJ:- 3:-:-2.25 ");

  ds->Last();
  ds->Append();
  cod->SetAsInteger(4);
  nom->SetAsString("x");
  ds->Post();
  ds->First();
  ds->Edit();
  nom->Clear();
  ds->Post();
  EXPECT_EQ(Rows(), "1:-:1.5 2:ABCDEFGHIJ:- 3:-:-2.25 4:x:- ");
  EXPECT_TRUE(ds->Locate("nom", Variant("ABCDEFGHIJ")));
  EXPECT_EQ(cod->AsInteger(), 2);
}

}  // namespace
}  // namespace dbtest
