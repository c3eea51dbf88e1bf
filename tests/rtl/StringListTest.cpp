/*
 * Checks a string list as a text format and as a container. The first half turns delimited or
 * line-based text into items and back, and the second covers sorting, lookup, index errors,
 * attached objects and name=value lines. Each test builds its own lists and shares no state, but
 * inside a test the steps build on each other, so a new step can shift the indexes expected
 * further down.
 */
#include "rtl/StringList.h"

#include <gtest/gtest.h>

#include <functional>

#include "rtl/Exceptions.h"

using namespace rtl;
using Strings = std::vector<std::string>;

namespace {

// Gives a list with default settings, whatever was set on other lists in the test.
TStringList ListOf(const Strings& items) {
  TStringList l;
  for (const std::string& s : items) l.Add(s);
  return l;
}

// Blanks and control characters separate items just as commas do, and blanks around a comma belong
// to that one separator. A quote is special at the start of an item, so x"y" keeps its quotes,
// while text right after a closing quote joins the item: "ab"cd gives abcd. An unclosed quote runs
// to the end of the text. "a," yields a last empty item, but "a, " doesn't.
TEST(CommaText, Reading) {
  struct Case { const char* text; Strings items; };
  const Case cases[] = {
      {"", {}},
      {"   ", {}},
      {"a,b,c", {"a", "b", "c"}},
      {"a b", {"a", "b"}},
      {"a\tb\r\nc", {"a", "b", "c"}},
      {"a , b", {"a", "b"}},
      {"  a  ", {"a"}},
      {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}},
      {"a,", {"a", ""}},
      {"a, ", {"a"}},
      {"a, ,b", {"a", "", "b"}},
      {"\"a b\",c", {"a b", "c"}},
      {"\"a,b\"", {"a,b"}},
      {"\"\"", {""}},
      {"\"\",x", {"", "x"}},
      {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
      {"\"\"\"\"", {"\""}},
      {"\"ab\"cd,e", {"abcd", "e"}},
      {"\"ab\"cd e", {"abcd", "e"}},
      {"\"ab\" cd", {"ab", "cd"}},
      {"x\"y\"", {"x\"y\""}},
      {"\"sin cerrar, ni fin", {"sin cerrar, ni fin"}},
      {"Peña,ñandú árbol", {"Peña", "ñandú", "árbol"}},
  };
  for (const Case& c : cases) {
    TStringList l;
    // Reading must replace the old items and not append to them; this one would show up in each
    // result.
    l.Add("stale");
    l.SetCommaText(c.text);
    EXPECT_EQ(l.ToVector(), c.items) << c.text;
  }
}

// A list holding one empty string is written as a pair of quotes, since bare empty text would read
// back as no items at all. An inner quote is doubled.
TEST(CommaText, WritingQuotesWhatWouldNotReadBack) {
  struct Case { Strings items; const char* text; };
  const Case cases[] = {
      {{}, ""},
      {{"a", "b"}, "a,b"},
      {{"a b"}, "\"a b\""},
      {{""}, "\"\""},
      {{"a", "", "b"}, "a,\"\",b"},
      {{"say \"hi\""}, "\"say \"\"hi\"\"\""},
      {{"a,b"}, "\"a,b\""},
      {{"tab\tx", "nl\ny"}, "\"tab\tx\",\"nl\ny\""},
      {{"Peña", "ñandú"}, "Peña,ñandú"},
      {{"x\"y"}, "\"x\"\"y\""},
  };
  for (const Case& c : cases) {
    const TStringList l = ListOf(c.items);
    EXPECT_EQ(l.CommaText(), c.text);
    TStringList back;
    back.SetCommaText(l.CommaText());
    EXPECT_EQ(back.ToVector(), c.items) << c.text;
  }
}

TEST(DelimitedText, UsesDelimiterQuoteAndStrictness) {
  TStringList l;
  l.Delimiter = ';';
  l.QuoteChar = '\'';
  // Without StrictDelimiter a blank still splits, so "d e" gives two items although the delimiter
  // is a semicolon.
  l.SetDelimitedText("a;'b;c';d e");
  EXPECT_EQ(l.ToVector(), (Strings{"a", "b;c", "d", "e"}));
  EXPECT_EQ(l.DelimitedText(), "a;'b;c';d;e");

  l.StrictDelimiter = true;
  // Strict reading splits at the delimiter alone and keeps blanks, and a delimiter at the end adds
  // an empty item. Quotes still work: the semicolon in 'x;y' doesn't split, and the " z" after it
  // joins the item.
  l.SetDelimitedText(" a b ;c;;'x;y' z;");
  EXPECT_EQ(l.ToVector(), (Strings{" a b ", "c", "", "x;y z", ""}));
  EXPECT_EQ(ListOf({"a b", "c;d", ""}).DelimitedText(), "\"a b\",c;d,\"\"");  // a fresh list: , and "
  TStringList strict;
  strict.StrictDelimiter = true;
  strict.Add("a b");
  strict.Add("c");
  // In strict mode a blank can't split an item, so it needs no quotes.
  EXPECT_EQ(strict.DelimitedText(), "a b,c");
  // CommaText keeps its own rules whatever the delimiter settings.
  EXPECT_EQ(l.ToVector().size(), 5u);
  // The list is still strict with a semicolon, yet the blank splits here.
  l.SetCommaText("p q");
  EXPECT_EQ(l.ToVector(), (Strings{"p", "q"}));
}

TEST(Text, LinesEndInCrLf) {
  EXPECT_EQ(ListOf({"a", "b"}).Text(), "a\r\nb\r\n");
  EXPECT_EQ(ListOf({}).Text(), "");
  TStringList l;
  // CR LF, a lone LF and a lone CR each end a line. The ending after d closes that line and
  // doesn't start an empty one, which lets the output of Text() read back unchanged.
  l.SetText("a\r\nb\nc\rd\r\n");
  EXPECT_EQ(l.ToVector(), (Strings{"a", "b", "c", "d"}));
  l.SetText("a\r\n\r\nb");
  EXPECT_EQ(l.ToVector(), (Strings{"a", "", "b"}));
  l.SetText("");
  EXPECT_EQ(l.Count(), 0);
}

TEST(StringList, SortedAddFindAndDuplicates) {
  TStringList l;
  // From here Add picks the position and returns it, so the insertion order of the words doesn't
  // matter. The order ignores case, which puts Banana between apio and manzana.
  l.SetSorted(true);
  for (const char* s : {"pera", "Banana", "manzana", "apio"}) l.Add(s);
  EXPECT_EQ(l.ToVector(), (Strings{"apio", "Banana", "manzana", "pera"}));
  int index = -1;
  EXPECT_TRUE(l.Find("BANANA", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(l.Find("kiwi", index));
  EXPECT_EQ(index, 2);  // where it would go
  EXPECT_FALSE(l.Find("zzz", index));
  EXPECT_EQ(index, 4);
  EXPECT_EQ(l.IndexOf("Pera"), 3);
  EXPECT_EQ(l.IndexOf("kiwi"), -1);

  // The new item goes in front of its equal Banana, at the first matching position, and moves pera
  // from 3 to 4.
  EXPECT_EQ(l.Add("banana"), 1);  // duplicates accepted by default
  EXPECT_EQ(l.Count(), 5);
  l.SetDuplicates(TStringList::Duplicates::Ignore);
  // Ignore adds nothing and returns the index of the item already there.
  EXPECT_EQ(l.Add("PERA"), 4);
  EXPECT_EQ(l.Count(), 5);
  l.SetDuplicates(TStringList::Duplicates::Error);
  try {
    l.Add("apio");
    FAIL() << "no error";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "String list does not allow duplicates");
  }
  EXPECT_EQ(l.Count(), 5);
  // Index 0 is valid, but a position chosen by the caller could break the order that Find relies
  // on, so a sorted list refuses both calls.
  EXPECT_THROW(l.Insert(0, "x"), EListError);
  EXPECT_THROW(l.Put(0, "x"), EListError);

  // Only a sorted list refuses duplicates.
  TStringList plain;
  plain.SetDuplicates(TStringList::Duplicates::Error);
  plain.Add("a");
  plain.Add("a");
  EXPECT_EQ(plain.Count(), 2);

  TStringList exact;
  exact.SetCaseSensitive(true);
  exact.Add("b");
  exact.Add("B");
  exact.Add("a");
  // Sorting can also be turned on for a filled list, which then sorts at once. With case
  // sensitivity, B comes before a by byte value.
  exact.SetSorted(true);
  EXPECT_EQ(exact.ToVector(), (Strings{"B", "a", "b"}));
  EXPECT_EQ(exact.IndexOf("A"), -1);
}

// Case folding leaves the bytes of accented letters alone: ñ in the search text matches ñ but not
// Ñ, while the plain letters around it match in either case.
TEST(StringList, IndexOfIgnoresCaseOfAtoZOnly) {
  const TStringList l = ListOf({"peña", "Árbol"});
  EXPECT_EQ(l.IndexOf("PEñA"), 0);
  EXPECT_EQ(l.IndexOf("PEÑA"), -1);
  EXPECT_EQ(l.IndexOf("áRBOL"), -1);
  EXPECT_EQ(l.IndexOf("ÁRBOL"), 1);
}

TEST(StringList, IndexErrorsNameTheIndex) {
  // The operations run one after another on this same list. A refused one must leave it unchanged,
  // or the bounds in later messages and the final contents would differ.
  TStringList l = ListOf({"a", "b"});
  struct Case { const char* message; std::function<void()> op; };
  const Case cases[] = {
      {"List index out of bounds (2)", [&] { (void)l[2]; }},
      {"List index out of bounds (-1)", [&] { l.Delete(-1); }},
      {"List index out of bounds (5)", [&] { (void)l.Objects(5); }},
      {"List index out of bounds (3)", [&] { l.Insert(3, "x"); }},
      {"List index out of bounds (2)", [&] { l.Exchange(0, 2); }},
      {"List index out of bounds (2)", [&] { l.Put(2, "x"); }},
  };
  for (const Case& c : cases) {
    try {
      c.op();
      // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would leave the test.
      ADD_FAILURE() << "no error for " << c.message;
    } catch (const EListError& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
  // Insert takes an index from 0 to Count inclusive, one more than the other calls accept.
  l.Insert(2, "c");  // at the end is fine
  l.Exchange(0, 2);
  EXPECT_EQ(l.ToVector(), (Strings{"c", "b", "a"}));
}

TEST(StringList, ObjectsAndValues) {
  int one = 1, two = 2;
  TStringList l;
  l.AddObject("uno", &one);
  l.AddObject("dos", &two);
  EXPECT_EQ(l.Objects(1), &two);
  EXPECT_EQ(l.IndexOfObject(&one), 0);
  l.Delete(0);  // the object is not ours: nothing is freed
  EXPECT_EQ(one, 1);
  EXPECT_EQ(l.IndexOfObject(&one), -1);

  TStringList v;
  v.SetValue("Server", "local");
  v.SetValue("port", "8080");
  // Names match without regard to case, and the whole line is replaced in place, so it takes the
  // new spelling SERVER.
  v.SetValue("SERVER", "remote");
  EXPECT_EQ(v.ToVector(), (Strings{"SERVER=remote", "port=8080"}));
  EXPECT_EQ(v.Values("server"), "remote");
  EXPECT_EQ(v.Values("none"), "");
  EXPECT_EQ(v.Names(1), "port");
  // Setting an empty value removes the line.
  v.SetValue("port", "");
  EXPECT_EQ(v.Count(), 1);

  TStringList copy;
  copy.Assign(l);
  EXPECT_EQ(copy.ToVector(), l.ToVector());
  // Assign copies the object pointers along with the strings, so both lists now point at the same
  // object.
  EXPECT_EQ(copy.Objects(0), &two);
}

}  // namespace
