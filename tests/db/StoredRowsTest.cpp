// Rows as stored: texts on either side of the in-place limit of a stored value, and Nulls, keep
// their values through edits, inserts, cancels and posts, the neighbouring rows too.
#include "DataSetFixture.h"
#include "rtl/Exceptions.h"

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

// What every typed accessor answers for the field, a refusal as "raises".
std::string TypedReads(const db::TField* f) {
  std::string out;
  auto add = [&](auto read) {
    try {
      out += read() + "|";
    } catch (const rtl::Exception&) {
      out += "raises|";
    }
  };
  add([&] { return f->AsString(); });
  add([&] { return std::to_string(f->AsInteger()); });
  add([&] { return std::to_string(f->AsFloat()); });
  add([&] { return std::to_string(f->AsDateTime().value); });
  add([&] { return std::string(f->AsBoolean() ? "T" : "F"); });
  return out;
}

// Browsing reads a stored row's cells as they lie; an edit reads the same values from its buffer.
// Both must answer alike for every accessor.
TEST_F(StoredRows, TypedReadsOfAStoredRowMatchTheEditBuffer) {
  SetRows({{int16_t(0), "", 0.0},
           {int16_t(-7), "12", -2.5},
           {int16_t(32767), "123456789", 3e9},
           {Variant::Null(), "True", 1e300},
           {int16_t(1), Variant::Null(), Variant::Null()},
           {int16_t(2), "no number", 45000.75}});
  ds->Open();
  for (ds->First(); !ds->Eof(); ds->Next()) {
    for (db::TField* f : {static_cast<db::TField*>(cod), static_cast<db::TField*>(nom), static_cast<db::TField*>(val)}) {
      const std::string stored = TypedReads(f);
      ds->Edit();
      EXPECT_EQ(stored, TypedReads(f)) << f->FieldName() << " at row " << ds->RecNo();
      ds->Cancel();
    }
  }
}

}  // namespace
}  // namespace dbtest
