// Tests of the three inflection tables read from their lines: "yla-tab.",
// "form-tab." with its references, and the form exceptions from "form.exc",
// "form2.exc" and the sorted file, with their lookups.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analyser/apostrophe_endings.h"
#include "analyser/form_exceptions.h"
#include "analyser/form_table.h"
#include "platform/testing/temp_dir.h"

namespace sanvik {
namespace {

// Rows are 1-based. Lines are trimmed of blanks, and lines starting with '#' or ';' or left empty
// give no row. Only the first comma splits, so "d,pl n,x" keeps "pl n,x" as its code. An empty
// ending is stored as "0", while a line with no comma becomes the form code with an empty ending.
// Row 5 is never filled and reads as empty fields.
TEST(ApostropheEndings, ReadingRules) {
  ApostropheEndings table;
  table.read_lines({"  i,sg g  ", "# comment", "; comment", "", ",sg n", "d,pl n,x", "lonely"});
  struct Case {
    int row;
    const char* ending;
    const char* form_code;
  } cases[] = {{1, "i", "sg g"}, {2, "0", "sg n"}, {3, "d", "pl n,x"}, {4, "", "lonely"}, {5, "", ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.row(c.row).ending, c.ending) << c.row;
    EXPECT_EQ(table.row(c.row).form_code, c.form_code) << c.row;
  }
  // A second read of 250 lines reaches at least row 200, and row 200 holds the newly read ending.
  std::vector<std::string> many(250, "s,sg in");
  table.read_lines(many);
  EXPECT_EQ(table.row(200).ending, "s");
}

// Unlike the apostrophe table, nothing is trimmed and '#' is ordinary text. Fields are ending,
// form code, condition, and then everything left as the type list. So "de,pl g" has one comma and
// puts "pl g" in the type list, leaving the form code empty.
TEST(FormTable, ReadingRules) {
  FormTable table;
  int filled = table.read_lines({
      "s,sg in,W,22,01",
      "; comment",
      "",
      ",sg n,,22",
      "#d,x,,22",      // '#' starts no comment here
      " d,pl n ,,22",  // untrimmed
      "de,pl g",       // too few commas: the rest stays for the type list
  });
  // Seven lines minus the ';' line and the empty one give five filled rows.
  EXPECT_EQ(filled, 5);
  struct Case {
    int row;
    const char* ending;
    const char* form_code;
    const char* condition;
    const char* type_list;
  } cases[] = {
      {1, "s", "sg in", "W", "22,01"}, {2, "0", "sg n", "", "22"}, {3, "#d", "x", "", "22"},
      {4, " d", "pl n ", "", "22"},    {5, "de", "", "", "pl g"},
  };
  for (const Case& c : cases) {
    const formtyyp& row = table.row(c.row);
    EXPECT_EQ(row.ending, c.ending) << c.row;
    EXPECT_EQ(row.form_code, c.form_code) << c.row;
    EXPECT_EQ(row.condition, c.condition) << c.row;
    EXPECT_EQ(*row.type_list, c.type_list) << c.row;
    // With no "=" reference, the reference form code repeats the row's own code, and the items are
    // the split type list.
    EXPECT_EQ(row.reference_form_code, c.form_code) << c.row;
    EXPECT_EQ(*row.type_items, split_type_list(c.type_list)) << c.row;
  }
  EXPECT_EQ(table.row(6).ending, "");
  // Capacity is 300 rows: of 320 lines, the last 20 are dropped and the count stops at 300.
  EXPECT_EQ(FormTable().read_lines(std::vector<std::string>(320, "a,b,,22")), 300);
}

// Every comma splits and empty items are kept: "" gives one empty item, a trailing comma gives a
// trailing empty item, and ",,41" gives two leading empty items.
TEST(FormTable, TypeListsSplitAtEveryComma) {
  struct Case {
    const char* list;
    TypeItems items;
  } cases[] = {
      {"", {""}},
      {"22", {"22"}},
      {"22,01u,17", {"22", "01u", "17"}},
      {"22,", {"22", ""}},
      {",,41", {"", "", "41"}},
  };
  for (const Case& c : cases) EXPECT_EQ(split_type_list(c.list), c.items) << c.list;
}

// A type list starting with "=" names another row by ending and form code. Row 5 names row 2,
// which itself names row 1, and still ends up with row 1's list "22,01". Row 6's "=,sg n" has an
// empty ending that matches the stored ending "0" of row 7.
TEST(FormTable, ReferencesForwardBackwardAndUnresolved) {
  FormTable table;
  table.read_lines({
      "s,sg in,,22,01",
      "st,sg el,,=s,sg in",       // backward
      "le,sg all,,=l,sg ad",      // forward
      "l,sg ad,,02",
      "t,sg ab,,=st,sg el",       // to a reference resolved earlier
      "0,x,,=,sg n",              // the ending "0" written as a leading comma
      "0,sg n,,17",
      "ks,sg tr,,=zz,sg tr",      // no such row
      "ni,sg ter,,=ks",           // no comma: whole text is ending and code
  });
  // The returned list holds the ending of each reference that matched no row, in row order. Row 8
  // gives "zz", and row 9, whose whole reference text "ks" is both ending and code, gives "ks".
  std::vector<std::string> unresolved = table.resolve_references();
  EXPECT_EQ(*table.row(2).type_list, "22,01");
  EXPECT_EQ(*table.row(3).type_list, "02");
  EXPECT_EQ(*table.row(5).type_list, "22,01");
  EXPECT_EQ(*table.row(6).type_list, "17");
  EXPECT_EQ(*table.row(8).type_list, "=zz,sg tr");
  // A row that refers to another holds that row's text and items, not a
  // copy: a long list referred to by every row is held once.
  for (int n : {2, 5}) {
    EXPECT_EQ(table.row(n).type_list.get(), table.row(1).type_list.get()) << n;
    EXPECT_EQ(table.row(n).type_items.get(), table.row(1).type_items.get()) << n;
  }
  // The items follow the resolved lists; an unresolved row keeps the items
  // of its reference text.
  EXPECT_EQ(*table.row(2).type_items, (TypeItems{"22", "01"}));
  EXPECT_EQ(*table.row(3).type_items, (TypeItems{"02"}));
  EXPECT_EQ(*table.row(5).type_items, (TypeItems{"22", "01"}));
  EXPECT_EQ(*table.row(6).type_items, (TypeItems{"17"}));
  EXPECT_EQ(*table.row(8).type_items, (TypeItems{"=zz", "sg tr"}));
  EXPECT_EQ(table.row(8).reference_form_code, "sg tr");
  EXPECT_EQ(table.row(9).reference_form_code, "ks");
  EXPECT_EQ(unresolved, (std::vector<std::string>{"zz", "ks"}));
}

// The characters ' + . ? ` are removed wherever they stand, while '@' is kept.
TEST(FormExceptions, StripMarkers) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"ka'la", "kala"}, {"+a.b?c", "abc"}, {"a@b`c'd+", "a@bcd"}, {"kala", "kala"}};
  for (const Case& c : cases) {
    std::string field = c.in;
    strip_markers(field);
    EXPECT_EQ(field, c.out) << c.in;
  }
}

// Only a field closed by a comma is set, so "02_S" leaves even the type code empty. The flag is
// the line's last character, which is why "sg g" with no closing comma yields flag 'g' and an
// empty form code. Verb types get "ma" appended to the marker-stripped lemma ("mine" becomes
// "minema", and an empty lemma becomes "ma"). In the stem field, the text before '[' is the shown
// stem, and the key drops '[', ']' and '|', so "l[äk|s]" gives stem "l" and key "läks".
TEST(FormExceptions, FormExcLines) {
  struct Case {
    const char* line;
    const char* type_code;
    const char* lemma;
    const char* shown_stem;
    const char* key;
    const char* form_code;
    char flag;
  } cases[] = {
      {"22_S,kala,kal[u,pl p,!", "22_S", "kala", "kal", "kalu", "pl p", '!'},
      {"34_V,mine,l[äk|s],s,*", "34_V", "minema", "l", "läks", "s", '*'},
      {"27_V,ela,ela+b,b,", "27_V", "elama", "elab", "elab", "b", ','},
      {"26_S,ve'si,vee,sg g", "26_S", "vesi", "vee", "vee", "", 'g'},  // no comma after the code
      {"02_S", "", "", "", "", "", 'S'},
      {"30_V,,x,y,z", "30_V", "ma", "x", "x", "y", 'z'},
  };
  for (const Case& c : cases) {
    yxtype row = parse_form_exc_line(c.line);
    EXPECT_EQ(row.type_code, c.type_code) << c.line;
    EXPECT_EQ(row.lemma, c.lemma) << c.line;
    EXPECT_EQ(row.shown_stem, c.shown_stem) << c.line;
    EXPECT_EQ(row.key, c.key) << c.line;
    EXPECT_EQ(row.form_code, c.form_code) << c.line;
    EXPECT_EQ(row.flag, c.flag) << c.line;
  }
}

// The code after '(' ends at its first blank. It is looked up in the second and third columns of
// the code rows and replaced by the first column, keeping a trailing '^'. An unknown code stays as
// written, and the flag is always '!'.
TEST(FormExceptions, Form2ExcLinesGetInternalCodes) {
  std::vector<FormCodeRow> codes = {{"sg g", "SgG", "Sg.Gen"}, {"pl p", "PlP", "Pl.Part"}};
  struct Case {
    const char* line;
    const char* form_code;
  } cases[] = {
      {"vee =vee  (SgG  >vesi !26_S", "sg g"},
      {"vee =vee  (Sg.Gen^  >vesi !26_S", "sg g^"},
      {"vee =vee  (sg g  >vesi !26_S", "sg"},  // the code ends at its blank
      {"vee =vee  (XX  >vesi !26_S", "XX"},
  };
  for (const Case& c : cases) {
    yxtype row = parse_form2_exc_line(c.line, codes);
    EXPECT_EQ(row.form_code, c.form_code) << c.line;
    EXPECT_EQ(row.flag, '!');
  }
  yxtype row = parse_form2_exc_line("läks =läk  (s  >minema !34_V", codes);
  EXPECT_EQ(row.key, "läks");
  EXPECT_EQ(row.shown_stem, "läk");
  EXPECT_EQ(row.lemma, "minema");
  EXPECT_EQ(row.type_code, "34_V");
}

// A sorted line holds six comma-separated fields: type code, lemma, shown stem, key, form code,
// flag. Reading "a,b,c,d,e,," yields flag ','.
TEST(FormExceptions, SortedLinesRoundTrip) {
  yxtype row = parse_form_exc_line("22_S,kala,kal[u,pl p,*");
  EXPECT_EQ(sorted_line(row), "22_S,kala,kal,kalu,pl p,*");
  yxtype back = parse_sorted_line(sorted_line(row));
  EXPECT_EQ(back.key, "kalu");
  EXPECT_EQ(back.form_code, "pl p");
  EXPECT_EQ(back.flag, '*');
  EXPECT_EQ(parse_sorted_line("a,b,c,d,e,,").flag, ',');
  EXPECT_EQ(parse_sorted_line("a,b,c,d").lemma, "b");
}

// Rows are kept ordered by key ("kala" < "kalu" < "maju"). Rows with equal keys stay in insertion
// order, and find returns them in that order.
TEST(FormExceptions, InsertionKeepsKeysSortedAndEqualKeysInOrder) {
  FormExceptions table;
  const char* lines[] = {"22_S,maja,maj[u,pl p,!", "22_S,kala,kal[u,pl p,!", "02_S,a,maju,x,!",
                         "22_S,kala,kala,sg n,!"};
  for (const char* line : lines) table.insert_sorted(parse_form_exc_line(line));
  ASSERT_EQ(table.filled(), 4);
  EXPECT_EQ(table.row(1).key, "kala");
  EXPECT_EQ(table.row(2).key, "kalu");
  EXPECT_EQ(table.row(3).lemma, "maja");  // "maju" rows in reading order
  EXPECT_EQ(table.row(4).lemma, "a");
  std::vector<const yxtype*> found = table.find("maju");
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->lemma, "maja");
  EXPECT_EQ(found[1]->lemma, "a");
}

// Every row has an even-numbered key, so each odd key falls between two rows and must miss. The
// keys "a" and "z" lie before the first row and after the last.
TEST(FormExceptions, HalvingSearchAcrossAFullTable) {
  FormExceptions table;
  for (int i = 0; i < FormExceptions::kCapacity; ++i) {
    char key[16];
    std::snprintf(key, sizeof key, "w%05d", i * 2);
    yxtype row;
    row.key = key;
    row.lemma = key;
    ASSERT_TRUE(table.insert_sorted(row));
  }
  // Once the table is full, one more insertion is refused with false.
  EXPECT_FALSE(table.insert_sorted(yxtype{}));
  for (int i = 0; i < FormExceptions::kCapacity * 2; i += 7) {
    char key[16];
    std::snprintf(key, sizeof key, "w%05d", i);
    EXPECT_EQ(table.find(key).size(), i % 2 == 0 ? 1u : 0u) << key;
  }
  EXPECT_EQ(table.find("w00000").size(), 1u);
  EXPECT_EQ(table.find("w05998").size(), 1u);
  EXPECT_TRUE(table.find("a").empty());
  EXPECT_TRUE(table.find("z").empty());
}

// The row read from "22_S" has an empty key, so it sorts to row 1. Its empty lemma stops both find
// and excluded before they reach "kala".
TEST(FormExceptions, AnEmptyLemmaEndsTheScans) {
  FormExceptions table;
  table.insert_sorted(parse_form_exc_line("22_S,kala,kala,sg n,!"));
  table.insert_sorted(parse_form_exc_line("22_S"));  // empty key and lemma: sorts first
  EXPECT_TRUE(table.find("kala").empty());
  EXPECT_FALSE(table.excluded("sg n", "kala", "22_S"));
  // The row ends every scan here but is never written: no sorted file could
  // answer as this table does.
  EXPECT_FALSE(table.sorted_file_contents().has_value());
}

// Each case changes one field of a plain row and checks whether the sorted file can be produced.
// The file is refused when a field holds a comma, CR or LF, when a line would start with 0x1A,
// when the type code has a leading blank, when the flag is a blank, or when the lemma is empty. An
// empty field, a comma flag or no flag is kept.
TEST(FormExceptions, SortedFileHoldsOnlyRowsThatReadBack) {
  const yxtype plain = parse_form_exc_line("22_S,kala,kal[u,pl p,!");
  struct Case {
    const char* what;
    std::string yxtype::*field;  // null: the flag
    std::string value;
    char flag;
    bool storable;
  } cases[] = {
      {"plain", &yxtype::lemma, "kala", '!', true},
      {"empty fields", &yxtype::shown_stem, "", '!', true},
      {"comma flag", &yxtype::form_code, "", ',', true},
      {"no flag", nullptr, "", '\0', true},
      {"0x1A inside a line", &yxtype::lemma, "\x1A" "kala", '!', true},
      {"0x1A starts the line", &yxtype::type_code, "\x1A" "22_S", '!', false},
      {"comma in type code", &yxtype::type_code, "22_S,x", '!', false},
      {"comma in lemma", &yxtype::lemma, "ka,la", '!', false},
      {"comma in shown stem", &yxtype::shown_stem, "k,al", '!', false},
      {"comma in key", &yxtype::key, "kalu,x", '!', false},
      {"comma in form code", &yxtype::form_code, "pl,p", '!', false},
      {"CR", &yxtype::key, "ka\rlu", '!', false},
      {"LF", &yxtype::shown_stem, "ka\nl", '!', false},
      {"blank before the type code", &yxtype::type_code, " 22_S", '!', false},
      {"blank flag", nullptr, "", ' ', false},
      {"no lemma", &yxtype::lemma, "", '!', false},
  };
  for (const Case& c : cases) {
    yxtype row = plain;
    if (c.field != nullptr) row.*c.field = c.value;
    row.flag = c.flag;
    FormExceptions table;
    // Key "ellu" sorts before "kalu", so in every case the elu row is row 1.
    table.insert_sorted(parse_form_exc_line("17_S,elu,ellu,sg ill,!"));
    table.insert_sorted(row);
    std::optional<std::string> contents = table.sorted_file_contents();
    EXPECT_EQ(contents.has_value(), c.storable) << c.what;
    // The contents are the rows in table order, each followed by CRLF.
    if (contents) {
      EXPECT_EQ(*contents, sorted_line(table.row(1)) + "\r\n" + sorted_line(table.row(2)) + "\r\n")
          << c.what;
    }
  }
}

// excluded is true only when a '*' row matches form code, lemma and type code exactly, so "22_SA"
// does not match "22_S". For elu, the '!' row with key "ellu" sorts before the '*' row with key
// "ellu2" and decides the answer.
TEST(FormExceptions, ExclusionRows) {
  FormExceptions table;
  table.insert_sorted(parse_form_exc_line("22_S,kala,kalla,sg ill,*"));
  table.insert_sorted(parse_form_exc_line("02_S,elu,ellu,sg ill,!"));
  table.insert_sorted(parse_form_exc_line("02_S,elu,ellu2,sg ill,*"));  // a later row loses
  struct Case {
    const char* form_code;
    const char* lemma;
    const char* type_code;
    bool want;
  } cases[] = {
      {"sg ill", "kala", "22_S", true},
      {"sg ill", "kala", "22_SA", false},
      {"sg ill", "elu", "02_S", false},
      {"sg g", "kala", "22_S", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(table.excluded(c.form_code, c.lemma, c.type_code), c.want) << c.lemma;
  }
}

TEST(WriteFileAtomically, WritesWholeFileOrLeavesTheOldOne) {
  platform::testing::TempDir dir;
  std::string path = dir / "form.srt";
  ASSERT_TRUE(write_file_atomically(path, "a\r\nb\r\n"));
  EXPECT_EQ(platform::testing::ReadBytes(path), "a\r\nb\r\n");
  ASSERT_TRUE(write_file_atomically(path, "c\r\n"));
  EXPECT_EQ(platform::testing::ReadBytes(path), "c\r\n");
  // A path in a folder that does not exist makes the write fail with false.
  EXPECT_FALSE(write_file_atomically(dir / "missing/form.srt", "x"));
  int entries = 0;
  for (auto& entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++entries;
  }
  // After two replacements and one failed write, only the target file is left in the folder.
  EXPECT_EQ(entries, 1);  // no temporary file left behind
}

}  // namespace
}  // namespace sanvik
