// Field values: conversions on write, null reads, fixed width, and the rules around a write.
#include <functional>

#include "DataSetFixture.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"

namespace dbtest {
namespace {

using rtl::Variant;
using rtl::VarType;

// One row of every type, fields made from the result's columns.
class FieldValues : public ::testing::Test {
 protected:
  // The single row is all Null and is left in edit state, so tests can write at once. No fields
  // are declared beforehand; Open makes them from the column list.
  FieldValues() {
    conn.SetTable("T", MakeTable({{"S", db::TFieldType::SmallInt, 0},
                                  {"I", db::TFieldType::Integer, 0},
                                  {"F", db::TFieldType::Float, 0},
                                  {"D", db::TFieldType::DateTime, 0},
                                  {"C", db::TFieldType::String, 1},
                                  {"N", db::TFieldType::String, 3},
                                  {"X", db::TFieldType::FixedChar, 12},
                                  {"B", db::TFieldType::Boolean, 0}},
                                 {std::vector<Variant>(8, rtl::Null())}));
    ds.SetRemoteServer(&conn);
    ds.SetProviderName("T");
    ds.Open();
    ds.Edit();
  }
  // Declared before ds because members are destroyed in reverse order: the dataset is given this
  // connection's address and goes away first.
  MemoryConnection conn;
  db::SClientDataSet ds{nullptr};
};

// The two failures use different exception types: text that cannot be read raises EConvertError,
// while a readable number too large for the field raises EDatabaseError.
enum class Outcome { Value, ConvertError, RangeError };

// One write and its result. The write is a function so that a case can go through SetAsString or
// SetValue; expected is left empty for the failing outcomes and is not read for them.
struct WriteCase {
  const char* field;
  std::function<void(db::TField*)> write;
  const char* label;
  Outcome outcome;
  Variant expected;
};

// The text is captured by copy, so the function stays usable after the argument is gone.
std::function<void(db::TField*)> Text(std::string t) {
  return [t](db::TField* f) { f->SetAsString(t); };
}
// Goes through SetValue, which hands over a typed value: here 2.5 reaches a small integer field as
// a float and not as text.
std::function<void(db::TField*)> Value(Variant v) {
  return [v](db::TField* f) { f->SetValue(v); };
}

// Gives a valid text that does not read as Null for the type. A case that must end in Null, or
// must keep the old value, then has something to clear or keep. One letter fits even the string
// column of size 1.
std::string PriorText(db::TFieldType t) {
  switch (t) {
    case db::TFieldType::DateTime: return "01/01/2000";
    case db::TFieldType::Boolean: return "False";
    case db::TFieldType::String:
    case db::TFieldType::FixedChar: return "a";
    default: return "1";
  }
}

TEST_F(FieldValues, WritesConvertToTheFieldsType) {
  // In pick-list text the number ends at " - ", so "12 - Reactivación" gives 12, yet "12A" and "12
  // " are refused. Blanks are accepted in front of a number but not behind it. 40000 exceeds 32767
  // and 2147483648 is one above the 32-bit maximum. Text that is too long is cut without an error,
  // while fixed-width text loses its trailing blanks.
  const WriteCase cases[] = {
      {"S", Text("12"), "text", Outcome::Value, int16_t(12)},
      {"S", Text(" -5"), "leading blank and sign", Outcome::Value, int16_t(-5)},
      {"S", Text(""), "empty text", Outcome::Value, rtl::Null()},
      {"S", Text("   "), "blank text", Outcome::Value, rtl::Null()},
      {"S", Text("0 - No Aplica"), "pick-list text", Outcome::Value, int16_t(0)},
      {"S", Text("12 - Reactivación"), "pick-list text", Outcome::Value, int16_t(12)},
      {"S", Text("12A"), "trailing letter", Outcome::ConvertError, {}},
      {"S", Text("12 "), "trailing blank", Outcome::ConvertError, {}},
      {"S", Text("40000"), "beyond 16 bits", Outcome::RangeError, {}},
      {"S", Value(2.5), "float rounds half to even", Outcome::Value, int16_t(2)},
      {"S", Value(int32_t(70000)), "beyond 16 bits", Outcome::RangeError, {}},
      {"I", Text("2147483648"), "beyond 32 bits", Outcome::RangeError, {}},
      {"I", Value("7"), "text variant", Outcome::Value, int32_t(7)},
      {"F", Text("3.5"), "text", Outcome::Value, 3.5},
      {"F", Text("1 - Uno"), "pick-list text", Outcome::Value, 1.0},
      {"F", Text("abc"), "no number", Outcome::ConvertError, {}},
      {"F", Value(int32_t(2)), "integer variant", Outcome::Value, 2.0},
      {"D", Text("25/12/2024"), "short date", Outcome::Value, rtl::EncodeDate(2024, 12, 25)},
      {"D", Text("no"), "no date", Outcome::ConvertError, {}},
      {"D", Value(45000.5), "day number", Outcome::Value, rtl::TDateTime(45000.5)},
      {"C", Text("Fijo"), "cut to size", Outcome::Value, "F"},
      {"C", Text("C-Cheque"), "cut to size", Outcome::Value, "C"},
      {"N", Text("Ñandú"), "cut by characters, not bytes", Outcome::Value, "Ñan"},
      {"N", Value(int32_t(7)), "number into text", Outcome::Value, "7"},
      {"C", Text(""), "empty text", Outcome::Value, rtl::Null()},
      {"X", Text("41        "), "fixed width unpadded", Outcome::Value, "41"},
      {"X", Text("  41"), "leading blanks kept", Outcome::Value, "  41"},
      {"X", Text("   "), "only padding", Outcome::Value, rtl::Null()},
      {"B", Text("True"), "text", Outcome::Value, true},
      {"B", Text("quizas"), "no Boolean", Outcome::ConvertError, {}},
      {"S", Value(rtl::Null()), "Null", Outcome::Value, rtl::Null()},
  };
  for (const WriteCase& c : cases) {
    SCOPED_TRACE(std::string(c.field) + ": " + c.label);
    db::TField* f = ds.FieldByName(c.field);
    f->SetAsString(PriorText(f->DataType()));  // a refused write must keep it
    // Taken after the reset and through Value, so the comparison after a refusal is between two
    // stored values of the same type.
    Variant before = f->Value();
    switch (c.outcome) {
      case Outcome::Value:
        c.write(f);
        EXPECT_EQ(f->Value(), c.expected) << f->Value().DebugText();
        // Null is checked separately, so the result does not depend on how the comparison above
        // treats Null.
        EXPECT_EQ(f->Value().IsNull(), c.expected.IsNull());
        break;
      case Outcome::ConvertError:
        EXPECT_THROW(c.write(f), rtl::EConvertError);
        EXPECT_EQ(f->Value(), before);
        break;
      case Outcome::RangeError:
        // The range check must come before the store: the old value has to be intact after the
        // throw.
        EXPECT_THROW(c.write(f), rtl::EDatabaseError);
        EXPECT_EQ(f->Value(), before);
        break;
    }
  }
}

// Depends on the fixture's row still being unwritten. Reading Null does not throw for any of the
// column types, even where the conversion makes little sense, such as a Boolean read as a date.
TEST_F(FieldValues, NullReadsAsEmptyZeroAndTheZeroDate) {
  for (int i = 0; i < ds.FieldCount(); ++i) {
    db::TField* f = ds.Fields(i);
    SCOPED_TRACE(f->FieldName());
    EXPECT_TRUE(f->IsNull());
    EXPECT_TRUE(f->Value().IsNull());
    EXPECT_EQ(f->AsString(), "");
    EXPECT_EQ(f->AsInteger(), 0);
    EXPECT_EQ(f->AsFloat(), 0.0);
    EXPECT_EQ(f->AsDateTime(), rtl::TDateTime(0));
    EXPECT_FALSE(f->AsBoolean());
  }
  // Copying a null value into a field clears it.
  db::TField* s = ds.FieldByName("s");
  // A value is stored first so that the Null has something to clear. The Null comes from a field
  // of another type, which shows that its source type does not matter. The lower-case names also
  // find "S" and "I".
  s->SetAsInteger(3);
  s->SetValue(ds.FieldByName("i")->Value());
  EXPECT_TRUE(s->IsNull());
}

TEST_F(FieldValues, FixedWidthValuesCompareWithoutTheirPadding) {
  ds.FieldByName("X")->SetAsString("41");
  // The constructor left the row in edit state; posting puts "41" into the stored row before the
  // searches.
  ds.Post();
  EXPECT_TRUE(ds.Locate("X", "41          ", {}));
  // The search key has three blanks, the locate above has ten and the filter below has two. The
  // amount of padding never matters, and the value returned carries none.
  EXPECT_EQ(ds.Lookup("X", "41   ", "X"), Variant("41"));
  EXPECT_TRUE(ds.Locate("X", "41", {}));
  ds.SetFilter("X = '41  '");
  ds.SetFiltered(true);
  EXPECT_EQ(ds.RecordCount(), 1);
}

TEST_F(FieldValues, CurrencyShowsAsMoney) {
  db::TField* f = ds.FieldByName("F");
  f->SetCurrency(true);
  // The value -0.001 rounds to zero and must then lose its sign, giving "0.00" and not "-0.00".
  const std::pair<double, const char*> cases[] = {
      {1234567.5, "1,234,567.50"}, {0.5, "0.50"}, {-0.001, "0.00"}, {-1500, "-1,500.00"}};
  for (const auto& [v, text] : cases) {
    f->SetAsFloat(v);
    EXPECT_EQ(f->DisplayText(), text);
    EXPECT_EQ(f->AsFloat(), v);  // display only
  }
  // A copy, needed because FormatSettings returns the shared settings themselves and the lines
  // below change them in place.
  rtl::TFormatSettings saved = rtl::FormatSettings();
  // Money takes the money separators, whatever the numbers' are.
  rtl::FormatSettings().CurrencyDecimalSeparator = ',';
  rtl::FormatSettings().CurrencyThousandSeparator = '.';
  f->SetAsFloat(1234.5);
  EXPECT_EQ(f->DisplayText(), "1.234,50");
  // A zero character switches grouping off. The field is not written again, so the changed text
  // shows that DisplayText formats on each call and keeps no earlier result.
  rtl::FormatSettings().CurrencyThousandSeparator = '\0';
  EXPECT_EQ(f->DisplayText(), "1234,50");
  // Other tests in the same process read these settings. A failed EXPECT does not leave the test,
  // so this line is still reached after one.
  rtl::FormatSettings() = saved;
}

// Uses the traced dataset with its calculated field. A handler assigned in a test replaces the
// fixture's own, and that event is then missing from the trace unless the new handler adds it.
class FieldRules : public DataSetFixture {};

// The rule reads the value under test through the field and by name; other fields read stored values.
TEST_F(FieldRules, ValidateSeesTheProposedValue) {
  ds->Open();
  ds->Edit();
  std::string seen;
  // Three reads in one string: the field passed in, the same field found by name, and a different
  // field. Writing 7 gives "7/7/uno"; Clear proposes Null, which reads as empty text and gives
  // "//uno".
  cod->OnValidate = [&](db::TField* f) {
    seen = f->AsString() + "/" + ds->FieldByName("COD")->AsString() + "/" + ds->FieldValues("nom").AsString();
  };
  cod->SetAsInteger(7);
  EXPECT_EQ(seen, "7/7/uno");
  cod->Clear();  // clearing runs the rule too
  EXPECT_EQ(seen, "//uno");
  EXPECT_TRUE(cod->IsNull());
}

// A rule that writes its own field sees each proposal in turn; the outer write's value is stored last.
TEST_F(FieldRules, ARuleWritingItsOwnFieldKeepsTheOuterProposal) {
  ds->Open();
  ds->Edit();
  std::string seen;
  nom->OnValidate = [&](db::TField* f) {
    seen += f->AsString() + ";";
    // Ends the recursion: the nested write runs this same rule with "anidado", which fails the
    // test and writes nothing more.
    if (f->AsString() == "exterior") {
      // The nested proposal is stored and finished first, then the outer one is visible again. The
      // outer write stores "exterior" over it, so a rule cannot correct its own field this way.
      f->SetAsString("anidado");
      seen += "vuelta:" + f->AsString() + ";";
    }
  };
  nom->SetAsString("exterior");
  EXPECT_EQ(seen, "exterior;anidado;vuelta:exterior;");
  EXPECT_EQ(nom->AsString(), "exterior");
}

TEST_F(FieldRules, WritesNeedEditOrInsert) {
  // A closed dataset gives the same message as one that is open but not being edited.
  try {
    nom->SetAsString("x");
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Dataset not in edit or insert mode");
  }
  ds->Open();
  EXPECT_THROW(nom->SetAsString("x"), rtl::EDatabaseError);
  // Calculated fields are under the same state rule when written from outside the calculation.
  EXPECT_THROW(calc->SetAsString("x"), rtl::EDatabaseError);
  EXPECT_EQ(nom->AsString(), "uno");
  // A read-only field does not stop Edit. The refusal comes at the write, with its own message
  // that names the field.
  nom->SetReadOnly(true);
  ds->Edit();
  try {
    nom->SetAsString("x");
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Field 'nom' cannot be modified");
  }
}

// A calculated field written by code keeps its value until the next computation.
TEST_F(FieldRules, CalculatedFieldWriteDoesNotRecompute) {
  ds->Open();
  ds->Edit();
  trace.Take();
  calc->SetAsString("manual");
  // No OnCalcFields appears, since computing here would overwrite "manual" at once. Modified stays
  // false as well, so this write alone does not make the row one to be posted.
  EXPECT_EQ(trace.Take(), "DataChange:calc");
  EXPECT_EQ(calc->AsString(), "manual");
  EXPECT_FALSE(ds->Modified());
  nom->SetAsString("x");
  EXPECT_EQ(calc->AsString(), "x*");
}

TEST_F(FieldRules, CalculationStartsEmptyAndMayNotWriteDataFields) {
  std::string before;
  // The handler notes what calc holds on entry. "[][]" at the end means one run for Open and one
  // for Next, both starting blank: the "uno" of the first row does not leak into the second.
  ds->OnCalcFields = [&](db::TDataSet*) {
    before += "[" + calc->AsString() + "]";
    EXPECT_EQ(ds->State(), db::dsCalcFields);
    // The exception is caught here, inside the handler, so the calculation goes on. Writes to data
    // fields are refused although calculated fields may be written in this state.
    EXPECT_THROW(nom->SetAsString("no"), rtl::EDatabaseError);
    if (cod->AsInteger() == 1) calc->SetAsString("uno");
  };
  ds->Open();
  EXPECT_EQ(calc->AsString(), "uno");
  ds->Next();  // the handler fills nothing for this row: it shows nothing
  EXPECT_TRUE(calc->IsNull());
  EXPECT_EQ(before, "[][]");
  EXPECT_EQ(ds->State(), db::dsBrowse);
}

TEST_F(FieldRules, CalculationFailureReachesTheCaller) {
  ds->Open();
  // Assigned after Open so that the opening computes normally and Next is the first call to fail.
  ds->OnCalcFields = [&](db::TDataSet*) { throw rtl::EDatabaseError("servidor caido"); };
  EXPECT_THROW(ds->Next(), rtl::EDatabaseError);
  EXPECT_EQ(cod->AsInteger(), 2);  // the move itself is done
  // The temporary dsCalcFields state is undone on the way out of the exception; otherwise the
  // dataset would remain in it after the failure.
  EXPECT_EQ(ds->State(), db::dsBrowse);
}

TEST_F(FieldRules, LookupFieldsResolveFromTheirDataset) {
  db::SClientDataSet names(&root);
  conn.SetTable("N", MakeTable({{"COD_VARI", db::TFieldType::String, 8}, {"NOM_VARI", db::TFieldType::String, 30}},
                               {{"41", "Cuarenta y uno"}, {"7", "Siete"}}));
  names.SetRemoteServer(&conn);
  names.SetProviderName("N");
  auto* look = new db::TStringField(&root);
  look->SetFieldName("DtfNombre");
  look->SetFieldKind(db::fkLookup);
  look->SetLookupDataSet(&names);
  // The value of nom in the current row is looked for in COD_VARI of names, and NOM_VARI of the
  // matching row becomes the value of this field.
  look->SetKeyFields("nom");
  look->SetLookupKeyFields("COD_VARI");
  look->SetLookupResultField("NOM_VARI");
  look->SetDataSet(ds);
  SetRows({{int16_t(1), "41", 0.0}, {int16_t(2), "99", 0.0}});
  ds->Open();
  // A closed list gives Null and not an error, so the two datasets can be opened in either order.
  EXPECT_TRUE(look->IsNull());  // the list is closed
  names.Open();
  ds->Edit();
  // The trailing blanks do not prevent the match with "41". The write also makes the field resolve
  // again, now that the list is open.
  nom->SetAsString("41  ");
  EXPECT_EQ(look->AsString(), "Cuarenta y uno");
  ds->Post();
  ds->Next();
  EXPECT_TRUE(look->IsNull());  // no match
  EXPECT_EQ(names.RecNo(), 1);  // the lookup did not move the list
}

TEST_F(FieldRules, FieldsOfAClosedOrMissingDataset) {
  // Nothing in this test opens ds: labels, indexes and searches by name work on a closed dataset,
  // since its fields exist already.
  EXPECT_TRUE(nom->IsNull());  // closed: Null
  // A field without a dataset is a different case from one whose dataset is closed: reading it
  // throws instead of giving Null.
  db::TStringField loose(nullptr);
  loose.SetFieldName("loose");
  try {
    (void)loose.AsString();
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Field 'loose' has no dataset");
  }
  // Until a label is set, the field name stands in for it.
  EXPECT_EQ(nom->DisplayLabel(), "nom");
  nom->SetDisplayLabel("Nombre");
  EXPECT_EQ(nom->DisplayLabel(), "Nombre");
  EXPECT_EQ(val->Index(), 2);
  try {
    ds->FieldByName("nada");
    FAIL();
  } catch (const rtl::EDatabaseError& e) {
    EXPECT_EQ(e.Message(), "Field 'nada' not found");
  }
  // FindField reports an unknown name with a null pointer, where FieldByName throws. Callers of
  // FindField have to test the result. Letter case is ignored, so "NOM" finds nom.
  EXPECT_EQ(ds->FindField("NADA"), nullptr);
  EXPECT_EQ(ds->FindField("NOM"), nom);
}

}  // namespace
}  // namespace dbtest
