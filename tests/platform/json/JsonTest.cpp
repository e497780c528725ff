/*
 * These tests pin down what the JSON library accepts, refuses and writes. One group covers the
 * tolerant Value tree, where a lookup that does not fit gives back a default, and the text form of
 * numbers and of the {"Items":[...]} list. Another drives whole records through the name-to-member
 * table that each record type returns from JsonFields, first with the tolerant reader, which
 * overwrites a record in place, then with the strict one, which replaces it or refuses with a
 * reason. The rest bounds nesting depth and error length, including a run of seeded random edits.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/json/Json.h"

namespace {

using json::Value;

// A parse failure is recorded but does not stop the calling test, which goes on with a null Value.
// The check on the return line is needed because dereferencing an empty optional is undefined.
Value MustParse(std::string_view text) {
  std::string error;
  auto v = json::Parse(text, &error);
  EXPECT_TRUE(v.has_value()) << text << ": " << error;
  return v ? *v : Value();
}

// --- the tolerant view ---------------------------------------------------------------------------

TEST(JsonValue, IntegersReadInRangeTruncatedOrDefault) {
  // The lookup default is -1, so an expected -1 means the number was refused and not read.
  struct Case {
    const char* number;
    int32_t expected;
  };
  // The range is tested after the fraction is cut off. 2147483647.9 becomes 2147483647 and fits,
  // and -2147483648.7 becomes the minimum, while 2147483648 has no int32_t form and gives the
  // default. Booleans, strings, null and arrays are not converted.
  const Case cases[] = {
      {"7", 7},
      {"3.9", 3},
      {"-3.9", -3},
      {"-0.5", 0},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483647.9", 2147483647},
      {"2147483648", -1},
      {"-2147483649", -1},
      {"3e9", -1},
      {"18446744073709551615", -1},
      {"1e300", -1},
      {"-2147483648.7", std::numeric_limits<int32_t>::min()},
      {"true", -1},
      {"\"5\"", -1},
      {"null", -1},
      {"[5]", -1},
  };
  for (const Case& c : cases) {
    const Value v = MustParse(std::string("{\"n\":") + c.number + "}");
    EXPECT_EQ(v.Get<int32_t>("n", -1), c.expected) << c.number;
  }
}

TEST(JsonValue, OtherKindsReadDefaultOnMismatch) {
  // The numbers sit at the edges of their types: -1 has no unsigned form, 1e19 is above the
  // int64_t maximum of about 9.22e18, and 1e39 is above FLT_MAX. The text 3.4028235e38 is a little
  // more than the exact FLT_MAX (3.40282346...e38), so it must round down to it and not be refused
  // as too large.
  const Value v = MustParse(
      R"({"i":1,"u":-1,"big":9223372036854775807,"over":1e19,"f":1e39,"fmax":3.4028235e38,
          "s":5,"b":1,"t":true,"str":"x","nul":null,"arr":[1,2]})");
  EXPECT_EQ(v.Get<uint32_t>("u", 9u), 9u);
  EXPECT_EQ(v.Get<int64_t>("big", 0), std::numeric_limits<int64_t>::max());
  EXPECT_EQ(v.Get<int64_t>("over", 4), 4);
  EXPECT_EQ(v.Get<float>("f", 2.0f), 2.0f);
  EXPECT_EQ(v.Get<float>("fmax", 2.0f), FLT_MAX);
  EXPECT_EQ(v.Get<double>("i", 0.0), 1.0);
  EXPECT_EQ(v.Get("s", "def"), "def");
  EXPECT_EQ(v.Get("nul", "def"), "def");
  EXPECT_EQ(v.Get("str", "def"), "x");
  // The number 1 is not taken for true; only a JSON boolean is.
  EXPECT_EQ(v.Get("b", false), false);
  EXPECT_EQ(v.Get("t", false), true);
  EXPECT_EQ(v.Get("missing", 12), 12);
  EXPECT_EQ(v.Get<std::vector<int32_t>>("arr", {}), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(v.Get<std::vector<int32_t>>("str", {9}), (std::vector<int32_t>{9}));

  // Lookups on the wrong kind of node are empty, not errors.
  const Value arr = v.Member("arr");
  // The array has two elements, so index 2 is the first one outside and yields the default 5.
  EXPECT_EQ(arr.GetAt(1, 0), 2);
  EXPECT_EQ(arr.GetAt(2, 5), 5);
  EXPECT_TRUE(arr.At(99).IsNull());
  EXPECT_FALSE(arr.Has("0"));
  EXPECT_EQ(arr.Get("0", 3), 3);
  EXPECT_TRUE(v.Member("i").Member("x").IsNull());
  EXPECT_EQ(v.Member("i").Size(), 0u);
  // Misses can be chained: At on an object gives a null node, and Get on that node still answers
  // with its default.
  EXPECT_EQ(v.At(0).Get("x", 1), 1);
  EXPECT_TRUE(v.Member("missing").IsNull());
  EXPECT_FALSE(v.Has("STR"));  // plain lookups are exact
}

TEST(JsonValue, MemberOrderKept) {
  const std::string text = R"({"zeta":1,"alpha":{"y":2,"b":3},"mid":[]})";
  Value v = MustParse(text);
  EXPECT_EQ(v.Keys(), (std::vector<std::string>{"zeta", "alpha", "mid"}));
  EXPECT_EQ(v.Dump(), text);

  v.Set("zeta", 5);  // overwriting keeps the place
  v.Set("new", "n");
  // The first call removes the member and the second finds nothing, so the result tells whether
  // something was there. The members left keep their relative order, and the new key went to the
  // end.
  EXPECT_TRUE(v.Remove("alpha"));
  EXPECT_FALSE(v.Remove("alpha"));
  EXPECT_EQ(v.Dump(), R"({"zeta":5,"mid":[],"new":"n"})");
}

TEST(JsonValue, SetAndAddOnlyOnFittingKinds) {
  // A default Value is null and takes its kind from the first call: Set makes it an object, Add an
  // array. After that the other call returns false and changes nothing, as the dump at the end
  // shows.
  Value obj;
  EXPECT_TRUE(obj.Set("a", 1));
  EXPECT_FALSE(obj.Add(2));
  Value arr;
  EXPECT_TRUE(arr.Add(1.5f));
  EXPECT_TRUE(arr.Add(obj));
  EXPECT_FALSE(arr.Set("a", 1));
  EXPECT_EQ(arr.Dump(), R"([1.5,{"a":1}])");
}

TEST(JsonValue, ParseFailuresReportReason) {
  // Besides broken syntax the list holds blank text, text after a complete value, single quotes
  // and a string with a byte that is not UTF-8. Blank text is an error here, although the list and
  // tolerant record readers accept it.
  const char* bad[] = {"", "   ", "{", "[1,]", R"({"a":})", "nul", "{} x", "{'a':1}", "\"a\xff\""};
  for (const char* text : bad) {
    std::string error;
    EXPECT_FALSE(json::Parse(text, &error).has_value()) << text;
    EXPECT_FALSE(error.empty()) << text;
    // The reason has to start with words, not with a bracketed prefix.
    EXPECT_NE(error.front(), '[') << error;
  }
  EXPECT_FALSE(json::Parse("{").has_value());  // no error sink is fine too
}

TEST(JsonValue, DumpReplacesInvalidUtf8) {
  Value v;
  // The literal is split because a hex escape takes as many hex digits as follow, and the b would
  // be read as part of it.
  v.Set("name", std::string("a\xff"
                            "b"));
  v.Set(std::string("k\xc3"), 1);  // truncated two-byte sequence in a key
  // These are the UTF-8 bytes of U+FFFD, the replacement character. One of them takes the place of
  // each broken sequence, in keys as well as in values.
  const std::string replacement = "\xef\xbf\xbd";
  EXPECT_EQ(v.Dump(), "{\"name\":\"a" + replacement + "b\",\"k" + replacement + "\":1}");
  // Parse refuses invalid UTF-8, so without the replacement the library could not read back its
  // own output.
  EXPECT_TRUE(json::Parse(v.Dump()).has_value());
}

TEST(JsonValue, PrettyForm) {
  // The sample nests an object in an array to show the four-space steps, and has an empty object
  // and an empty array because those stay on one line.
  const Value v = MustParse(R"({"a":[1,{"b":null}],"c":{},"d":[]})");
  EXPECT_EQ(v.DumpPretty(),
            "{\n"
            "    \"a\": [\n"
            "        1,\n"
            "        {\n"
            "            \"b\": null\n"
            "        }\n"
            "    ],\n"
            "    \"c\": {},\n"
            "    \"d\": []\n"
            "}");
  // The two forms may differ only in white space, so parsing the pretty one and dumping it must
  // give the compact one.
  EXPECT_EQ(MustParse(v.DumpPretty()).Dump(), v.Dump());
}

// --- numbers as text -----------------------------------------------------------------------------

TEST(JsonNumbers, FloatsKeepDecimalPointAndShortestDigits) {
  struct Case {
    float value;
    const char* text;
  };
  // A whole float keeps ".0", which lets a reader tell it from an integer. 0.0001 and 1e10 are
  // written out, while 1e-05 and 1e20 use an exponent. The digits are the fewest that bring the
  // same float back: 0.1f is "0.1", not the 0.10000000149011612 it would show when widened to
  // double.
  const Case cases[] = {
      {100.0f, "100.0"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},
      {-2.0f, "-2.0"},
      {-0.0f, "-0.0"},
      {0.0001f, "0.0001"},
      {1e-05f, "1e-05"},
      {123.456f, "123.456"},
      {1e10f, "10000000000.0"},
      {1e20f, "1e+20"},
      {FLT_MAX, "3.4028235e+38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  for (const Case& c : cases) {
    const std::string text = json::ToItemsText(std::vector<float>{c.value});
    EXPECT_EQ(text, std::string("{\"Items\":[") + c.text + "]}");
    std::vector<float> back;
    ASSERT_TRUE(json::FromItemsText(text, back)) << text;
    ASSERT_EQ(back.size(), 1u);
    // The sign is compared separately because -0.0 == 0.0 holds, so the equality check below would
    // miss a lost minus.
    EXPECT_EQ(std::signbit(back[0]), std::signbit(c.value));
    EXPECT_EQ(back[0], c.value) << c.text;
  }
  EXPECT_EQ(json::ToItemsText(std::vector<double>{0.1, 1e-05, 100.0, 1e300}),
            R"({"Items":[0.1,1e-05,100.0,1e+300]})");
  // Non-finite values have no JSON form.
  EXPECT_EQ(json::ToItemsText(std::vector<float>{std::numeric_limits<float>::infinity()}),
            R"({"Items":[null]})");
}

// --- the stored-list form ------------------------------------------------------------------------

struct Entry {
  int32_t id = 0;
  std::string tag;
  bool operator==(const Entry&) const = default;
  // The table ties each JSON name to a member pointer and serves both writing and reading. It is a
  // function-local static, so it is built once, on the first call.
  static const json::Fields<Entry>& JsonFields() {
    static const json::Fields<Entry> fields{{"id", &Entry::id}, {"tag", &Entry::tag}};
    return fields;
  }
};

TEST(JsonItems, WritesAndReadsEachKind) {
  EXPECT_EQ(json::ToItemsText(std::vector<int32_t>{1, -2, 3}), R"({"Items":[1,-2,3]})");
  EXPECT_EQ(json::ToItemsText(std::vector<int32_t>{}), R"({"Items":[]})");
  // std::vector<bool> hands out proxy objects instead of bool references, so it is checked on its
  // own in both directions.
  EXPECT_EQ(json::ToItemsText(std::vector<bool>{true, false}), R"({"Items":[true,false]})");
  EXPECT_EQ(json::ToItemsText(std::vector<std::string>{"a\"b", ""}), R"({"Items":["a\"b",""]})");
  EXPECT_EQ(json::ToItemsText(std::vector<Entry>{{1, "x"}}), R"({"Items":[{"id":1,"tag":"x"}]})");

  std::vector<bool> bools;
  EXPECT_TRUE(json::FromItemsText(R"({"Items":[true,false,true]})", bools));
  EXPECT_EQ(bools, (std::vector<bool>{true, false, true}));
  std::vector<std::string> strings;
  // The null element becomes an empty string and is not dropped, so "c" stays at index 2.
  EXPECT_TRUE(json::FromItemsText(R"({"items":["a",null,"c"]})", strings));  // name case ignored
  EXPECT_EQ(strings, (std::vector<std::string>{"a", "", "c"}));
  std::vector<Entry> entries;
  // Member names match without regard to case, the unknown "extra" is skipped, and whatever an
  // element leaves out has its default: the first entry gets an empty tag, the second an id of 0.
  EXPECT_TRUE(json::FromItemsText(R"({"Items":[{"ID":4,"extra":1},{"tag":"t"}]})", entries));
  EXPECT_EQ(entries, (std::vector<Entry>{{4, ""}, {0, "t"}}));
  // A wrong-typed element keeps its place as a default.
  std::vector<int32_t> ints;
  EXPECT_TRUE(json::FromItemsText(R"({"Items":[1,"x",3.7]})", ints));
  EXPECT_EQ(ints, (std::vector<int32_t>{1, 0, 3}));
}

TEST(JsonItems, BadTextFailsAndLeavesListEmpty) {
  const char* bad[] = {"not json",       "[1,2]",           "5",
                       R"({"Items":5})", R"({"Items":{}})", R"({"Items":[1,2)"};
  for (const char* text : bad) {
    // The list starts with contents so the test can tell that a failed read clears it and does not
    // just leave it alone.
    std::vector<int32_t> out{9, 9};
    EXPECT_FALSE(json::FromItemsText(text, out)) << text;
    EXPECT_TRUE(out.empty()) << text;
  }
  // Blank text, null, an object without the list and a null list all count as an empty list and
  // succeed. Only a list value of another kind, such as 5 or {}, is refused.
  const char* empty[] = {"", " \n", "null", "{}", R"({"Items":null})"};
  for (const char* text : empty) {
    std::vector<int32_t> out{9};
    EXPECT_TRUE(json::FromItemsText(text, out)) << text;
    EXPECT_TRUE(out.empty()) << text;
  }
}

// --- record snapshots ----------------------------------------------------------------------------

enum class Mood { Calm = 0, Angry = 2 };

struct Stamp {
  int32_t serial = 0;
  bool operator==(const Stamp&) const = default;
};

// The inherited serial has to be readable and writable too. &Snapshot::serial has the type int32_t
// Stamp::*, so the table must accept pointers to members of a base. The defaulted comparison
// covers the base as well.
struct Snapshot : Stamp {
  int32_t level = 1;
  int64_t coins = 0;
  float speed = 0.5f;
  double ratio = 0;
  bool sound = true;
  std::string name = "player";
  Mood mood = Mood::Calm;
  Entry best;
  std::vector<Entry> history;
  std::vector<float> times;

  bool operator==(const Snapshot&) const = default;
  static const json::Fields<Snapshot>& JsonFields() {
    // The order of this table is the order of the members in the written text. A member without a
    // row would be neither written nor read.
    static const json::Fields<Snapshot> fields{
        {"serial", &Snapshot::serial},   {"level", &Snapshot::level}, {"coins", &Snapshot::coins},
        {"speed", &Snapshot::speed},     {"ratio", &Snapshot::ratio}, {"sound", &Snapshot::sound},
        {"name", &Snapshot::name},       {"mood", &Snapshot::mood},   {"best", &Snapshot::best},
        {"history", &Snapshot::history}, {"times", &Snapshot::times}};
    return fields;
  }
};

// Every member differs from its default, so one lost on the way through text shows up in a
// comparison.
Snapshot Sample() {
  Snapshot s;
  s.serial = 3;
  s.level = 12;
  s.coins = 9007199254740993;  // not representable as a double
  s.speed = 100.0f;
  s.ratio = 0.1;
  s.sound = false;
  s.name = "hero \"one\"";
  s.mood = Mood::Angry;
  s.best = {7, "gold"};
  s.history = {{1, "a"}, {2, "b"}};
  s.times = {0.1f, 1e-05f, 2.0f};
  return s;
}

TEST(JsonRecord, WritesTableOrderAndNumberForms) {
  // The enum is written as its number, 2 for Angry. coins keeps its last digit, which would turn
  // into ...992 if the value passed through a double.
  EXPECT_EQ(json::ToJsonText(Sample()),
            R"({"serial":3,"level":12,"coins":9007199254740993,"speed":100.0,"ratio":0.1,)"
            R"("sound":false,"name":"hero \"one\"","mood":2,"best":{"id":7,"tag":"gold"},)"
            R"("history":[{"id":1,"tag":"a"},{"id":2,"tag":"b"}],"times":[0.1,1e-05,2.0]})");
  const std::string pretty = json::ToJsonText(Entry{1, "x"}, true);
  EXPECT_EQ(pretty, "{\n    \"id\": 1,\n    \"tag\": \"x\"\n}");
}

TEST(JsonRecord, RoundTrip) {
  const Snapshot s = Sample();
  const auto back = json::FromJsonText<Snapshot>(json::ToJsonText(s));
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(*back, s);
  const auto pretty = json::FromJsonText<Snapshot>(json::ToJsonText(s, true));
  ASSERT_TRUE(pretty.has_value());
  EXPECT_EQ(*pretty, s);
}

TEST(JsonRecord, ReadsLikeOverwrite) {
  Snapshot s = Sample();
  // The reader changes only the members that the text names with a fitting type. best keeps its id
  // 7 while its tag changes, and a misfit is skipped without making the call fail.
  ASSERT_TRUE(json::FromJsonText(
      R"({"LEVEL":5,"Name":"rookie","unknownThing":{"deep":[1,2]},"best":{"TAG":"silver"},
          "coins":"lots","sound":1,"speed":2})",
      s));
  Snapshot expected = Sample();
  expected.level = 5;
  expected.name = "rookie";
  expected.best.tag = "silver";  // nested records are overwritten member by member
  expected.speed = 2.0f;         // an integer fits a float member
  EXPECT_EQ(s, expected);        // coins and sound had the wrong type and kept their values

  // A later duplicate wins.
  ASSERT_TRUE(json::FromJsonText(R"({"level":1,"Level":2})", s));
  EXPECT_EQ(s.level, 2);
}

TEST(JsonRecord, NullAndAbsentText) {
  // Text without a value is a success that changes nothing. The form that returns a record gives
  // one with default members, not an empty optional.
  for (const char* text : {"", "  ", "null"}) {
    Snapshot s = Sample();
    EXPECT_TRUE(json::FromJsonText(text, s)) << text;
    EXPECT_EQ(s, Sample()) << text;
    const auto fresh = json::FromJsonText<Snapshot>(text);
    ASSERT_TRUE(fresh.has_value());
    EXPECT_EQ(*fresh, Snapshot{});
  }
  // Null members: text and lists become empty, a nested record keeps its values.
  Snapshot s = Sample();
  // A number has no empty form, so the null level leaves 12 in place.
  ASSERT_TRUE(json::FromJsonText(R"({"name":null,"history":null,"best":null,"level":null})", s));
  Snapshot expected = Sample();
  expected.name.clear();
  expected.history.clear();
  EXPECT_EQ(s, expected);
}

TEST(JsonRecord, BadTextLeavesRecordAlone) {
  // The first and last texts are malformed. The others are valid JSON whose top level is not an
  // object, and they are refused just the same.
  for (const char* text : {"{", "[]", "5", "\"text\"", R"({"level":})"}) {
    Snapshot s = Sample();
    EXPECT_FALSE(json::FromJsonText(text, s)) << text;
    EXPECT_EQ(s, Sample()) << text;
    EXPECT_FALSE(json::FromJsonText<Snapshot>(text).has_value()) << text;
  }
}

TEST(JsonRecord, EmbedsInValues) {
  Value v;
  // A type with a JsonFields table can be stored in a Value like a plain one, and Get turns the
  // object back into the type of its default argument.
  v.Set("entry", Entry{5, "e"});
  EXPECT_EQ(v.Dump(), R"({"entry":{"id":5,"tag":"e"}})");
  EXPECT_EQ(v.Get("entry", Entry{}), (Entry{5, "e"}));
  EXPECT_EQ(v.Get("missing", Entry{1, "d"}), (Entry{1, "d"}));
}

}  // namespace

namespace {

// Nested(3) gives "[[[1]]]". An opener that holds two brackets adds two levels per repetition, and
// close must match open for the text to be valid.
std::string Nested(std::size_t depth, const char* open = "[", const char* close = "]", const char* inner = "1") {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += open;
  text += inner;
  for (std::size_t i = 0; i < depth; ++i) text += close;
  return text;
}

}  // namespace

// Saved data, remote answers and codes never build a tree deeper than the bound: the walks over a
// tree (copy, compare, write) would otherwise run out of stack.
TEST(JsonDepth, ParseRefusesTextNestedBeyondTheBound) {
  struct Case {
    std::string what;
    std::string text;
    bool ok;
    std::string error;
  };
  std::string objects;
  // Each opener is five characters long, so the 513th brace, the first one too deep, stands at
  // column 512 * 5 + 1 = 2561.
  for (int i = 0; i < 600; ++i) objects += "{\"a\":";
  objects += "1";
  for (int i = 0; i < 600; ++i) objects += "}";
  // The reported place is the bracket that crosses the bound, with the column counted from the
  // start of its line. The million brackets are never closed, yet the answer is about depth, since
  // reading stops at bracket 513. In the string case the escaped quote must not end the string, or
  // the bracket count would be wrong.
  const Case cases[] = {
      {"at the bound", Nested(json::kMaxDepth), true, ""},
      {"one past the bound", Nested(json::kMaxDepth + 1), false, "nested deeper than 512 levels at line 1, column 513"},
      {"objects", objects, false, "nested deeper than 512 levels at line 1, column 2561"},
      {"a million brackets", std::string(1000000, '['), false, "nested deeper than 512 levels at line 1, column 513"},
      {"brackets inside strings do not count", "[\"" + std::string(5000, '[') + "\\\"\"]", true, ""},
      {"second line", "\n" + Nested(700), false, "nested deeper than 512 levels at line 2, column 513"},
  };
  for (const Case& c : cases) {
    std::string error;
    const auto v = json::Parse(c.text, &error);
    EXPECT_EQ(v.has_value(), c.ok) << c.what;
    EXPECT_EQ(error, c.error) << c.what;
  }
  // A caller may allow more, and a deep tree built that way still frees and measures safely.
  std::string error;
  const auto deep = json::Parse(Nested(50000), &error, json::kMaxAssetDepth);
  ASSERT_TRUE(deep.has_value()) << error;
  // The two checks together say that the tree is exactly 50000 levels deep.
  EXPECT_TRUE(json::DeeperThan(deep->Doc(), 49999));
  EXPECT_FALSE(json::DeeperThan(deep->Doc(), 50000));
}

TEST(JsonValue, ParseErrorsStayShort) {
  std::string error;
  // The raw newline is not allowed inside a string and comes after 100000 characters. A message
  // that quoted everything read so far would be just as long, so its size is capped.
  EXPECT_FALSE(json::Parse("[\"" + std::string(100000, 'a') + "\n\"]", &error).has_value());
  EXPECT_LE(error.size(), 250u) << error.substr(0, 300);
  EXPECT_FALSE(error.empty());
}

TEST(JsonDepth, DeeperThanCountsArraysAndObjects) {
  // depth is exact: a tree is not deeper than its own depth but is deeper than one less. A bare
  // value has depth 0, an empty array or object 1, and the deepest branch decides, so [[1],[[2]]]
  // has 3.
  struct Case {
    const char* text;
    std::size_t depth;  // levels of the text
  };
  const Case cases[] = {{"1", 0}, {"[]", 1}, {"{}", 1}, {"[[1],[[2]]]", 3}, {"{\"a\":{\"b\":[1]},\"c\":2}", 3}};
  for (const Case& c : cases) {
    const auto v = json::Parse(c.text);
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_FALSE(json::DeeperThan(v->Doc(), c.depth)) << c.text;
    // With depth 0 the subtraction would wrap round to the largest size_t.
    if (c.depth > 0) {
      EXPECT_TRUE(json::DeeperThan(v->Doc(), c.depth - 1)) << c.text;
    }
  }
}

TEST(JsonDepth, StoredListsAndRecordsRefuseDeepText) {
  std::vector<int32_t> items{7};
  // A refusal for depth treats the list as any other failure does: the old 7 is gone.
  EXPECT_FALSE(json::FromItemsText("{\"Items\":" + Nested(2000) + "}", items));
  EXPECT_TRUE(items.empty());
}

// Seeded mutations of nested text: parsing never crashes, a tree that parses writes and compares
// safely, and refusals say why.
TEST(JsonFuzz, MutatedNestedTextParsesOrFailsWithAReason) {
  // The seed is fixed and the standard defines the output of mt19937, so a failing text comes back
  // on the next run. Plain remainders are used in place of the library's distributions, whose
  // results differ between implementations.
  std::mt19937 rng(515);
  // The seeds lie around the bound of 512. The first has two levels per repetition, 800 in all,
  // and is refused unless the edits change it a lot. The second has 510, so one inserted run of
  // ten brackets can push it over. The last two start well inside.
  const std::vector<std::string> corpus = {
      Nested(400, "{\"k\":[", "]}"), Nested(510), "{\"Items\":[1,2,3],\"x\":{\"y\":[null,true,\"s\"]}}",
      "[" + Nested(300, "[", "]") + "," + Nested(300, "{\"a\":", "}") + "]"};
  const char* const tokens[] = {"[", "]", "{", "}", "\"", ",", ":", "\\", "[[[[[[[[[[", "1e999", "\xc3"};
  for (const std::string& original : corpus) {
    for (int i = 0; i < 400; ++i) {
      std::string text = original;
      const int edits = 1 + static_cast<int>(rng() % 4);
      for (int e = 0; e < edits; ++e) {
        // The position may equal the length, which lets an edit append and keeps the divisor above
        // zero for an empty text. At that position erase removes nothing and substr gives an empty
        // string.
        const std::size_t at = rng() % (text.size() + 1);
        switch (rng() % 3) {
          case 0: text.insert(at, tokens[rng() % std::size(tokens)]); break;
          case 1: text.erase(at, 1 + rng() % 16); break;
          // Repeating up to 600 characters from the same place can double a run of openers, and
          // with it the depth.
          default: text.insert(at, text.substr(at, 1 + rng() % 600)); break;
        }
      }
      std::string error;
      const auto v = json::Parse(text, &error);
      if (v) {
        EXPECT_FALSE(json::DeeperThan(v->Doc(), json::kMaxDepth));
        const std::string dumped = v->Dump();
        const auto again = json::Parse(dumped);
        ASSERT_TRUE(again.has_value()) << dumped.substr(0, 200);
        // Writing must lose nothing: the tree read from the dump equals the first one.
        EXPECT_TRUE(again->Doc() == v->Doc());
      } else {
        EXPECT_FALSE(error.empty());
        EXPECT_LE(error.size(), 250u);
      }
      // The first failure ends the run, since later mutations would mostly repeat the same report.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

// --- strict reading ------------------------------------------------------------------------------

namespace {

struct Pack {
  int32_t count = 0;
  float weight = 0;
  double ratio = 0;
  std::optional<std::string> label;
  std::vector<Entry> entries;
  std::optional<Entry> extra;
  std::vector<bool> flags;
  Mood mood = Mood::Calm;

  bool operator==(const Pack&) const = default;
  static const json::Fields<Pack>& JsonFields() {
    // The 3 after flags is the most entries the strict reader takes for that list. The tolerant
    // reader does not apply it.
    static const json::Fields<Pack> fields{{"count", &Pack::count},     {"weight", &Pack::weight},
                                           {"ratio", &Pack::ratio},     {"label", &Pack::label},
                                           {"entries", &Pack::entries}, {"extra", &Pack::extra},
                                           {"flags", &Pack::flags, 3},  {"mood", &Pack::mood}};
    return fields;
  }
};

// No member has its default value, so the tests can see whether a reader cleared, kept or replaced
// it.
Pack FullPack() { return Pack{7, 100.0f, 0.25, "box", {{1, "a"}, {2, "b"}}, Entry{3, "c"}, {true, false}, Mood::Angry}; }

}  // namespace

TEST(JsonStrict, AbsentValuesWriteNullAndReadBackAsNothing) {
  Pack p = FullPack();
  EXPECT_EQ(json::ToJsonText(p), R"({"count":7,"weight":100.0,"ratio":0.25,"label":"box",)"
                                 R"("entries":[{"id":1,"tag":"a"},{"id":2,"tag":"b"}],"extra":{"id":3,"tag":"c"},)"
                                 R"("flags":[true,false],"mood":2})");
  p.label.reset();
  p.extra.reset();
  // An empty optional is written as null and not left out. The tolerant reader keeps members that
  // the text lacks, so with the name missing the old "box" would survive in the loop below.
  const std::string text = json::ToJsonText(p);
  EXPECT_NE(text.find(R"("label":null)"), std::string::npos);
  EXPECT_NE(text.find(R"("extra":null)"), std::string::npos);
  for (const bool strict : {false, true}) {
    Pack back = FullPack();
    ASSERT_TRUE(strict ? json::FromJsonTextStrict(text, back) : json::FromJsonText(text, back));
    EXPECT_EQ(back, p) << strict;
  }
}

TEST(JsonStrict, ReadsNamesIgnoringCaseSkipsUnknownsAndStartsEmpty) {
  Pack p = FullPack();
  std::string error;
  ASSERT_TRUE(json::FromJsonTextStrict(
      R"({"MOOD":2,"Extra":{"TAG":"x"},"unknown":{"deep":[1,"two"]},"Count":4,"weight":2,"label":null,"count":5})",
      p, &error))
      << error;
  Pack expected;
  expected.mood = Mood::Angry;
  expected.extra = Entry{0, "x"};
  expected.count = 5;  // a later duplicate wins
  expected.weight = 2.0f;
  EXPECT_EQ(p, expected);  // members the text lacks are empty, not the old values
  EXPECT_TRUE(error.empty());
}

// Each refusal names the member path and leaves the record as it was.
TEST(JsonStrict, RefusesWhatDoesNotFitTheDeclaredTypesAndBounds) {
  // The long text and the long list are each one past the default bounds of 256 characters and
  // 10000 entries.
  const std::string longText(257, 'x');
  std::string tooMany = R"({"entries":[)";
  for (int i = 0; i < 10001; ++i) tooMany += i ? ",{}" : "{}";
  tooMany += "]}";
  std::string tooDeep = R"({"extra":)" + std::string(600, '[') + std::string(600, ']') + "}";
  // The strict reader takes no float for an integer, not even 3.0, and refuses blank text and
  // null, which the tolerant one accepts. 1e39 is a valid double and fails only at the float
  // member, while 1e999 already overflows in the parser and so has no member path.
  const struct {
    std::string text;
    std::string error;
  } cases[] = {
      {"{\"count\":", "malformed JSON: "},
      {"", "malformed JSON: "},
      {tooDeep, "malformed JSON: "},
      {"null", "expected an object, got null"},
      {"[1]", "expected an object, got an array"},
      {R"({"count":"3"})", "count: expected an integer, got a string"},
      {R"({"count":3.0})", "count: expected an integer, got a float"},
      {R"({"count":true})", "count: expected an integer, got a boolean"},
      {R"({"count":2147483648})", "count: integer 2147483648 out of range"},
      {R"({"count":-2147483649})", "count: integer -2147483649 out of range"},
      {R"({"mood":1.5})", "mood: expected an integer, got a float"},
      {R"({"weight":"1"})", "weight: expected a number, got a string"},
      {R"({"weight":1e39})", "weight: number is not a finite float"},
      {R"({"ratio":1e999})", "malformed JSON: number overflow"},
      {R"({"label":5})", "label: expected a string, got an integer"},
      {R"({"label":")" + longText + "\"}", "label: text of 257 characters, at most 256"},
      {R"({"entries":{"id":1}})", "entries: expected an array, got an object"},
      {R"({"entries":[{"id":1},{"id":"2"}]})", "entries[1].id: expected an integer, got a string"},
      {R"({"entries":[{"id":1},[]]})", "entries[1]: expected an object, got an array"},
      {tooMany, "entries: list of 10001 entries, at most 10000"},
      {R"({"extra":[1]})", "extra: expected an object, got an array"},
      {R"({"extra":{"tag":[]}})", "extra.tag: expected a string, got an array"},
      {R"({"flags":[true,false,true,true]})", "flags: list of 4 entries, at most 3"},
      {R"({"flags":[1]})", "flags[0]: expected a boolean, got an integer"},
  };
  for (const auto& c : cases) {
    Pack p = FullPack();
    std::string error;
    EXPECT_FALSE(json::FromJsonTextStrict(c.text, p, &error)) << c.text.substr(0, 80);
    // Only the beginning is compared, because the text after "malformed JSON: " comes from the
    // parser and is not spelled out in each case.
    EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.text.substr(0, 80) << " -> " << error;
    // An error may turn up late, as in entries[1].id after a good entries[0], and still nothing
    // read before it may reach the record.
    EXPECT_EQ(p, FullPack()) << c.text.substr(0, 80);
  }
}

TEST(JsonStrict, TextBoundCountsCharactersAndLimitsCanBeChosen) {
  std::string wide;
  for (int i = 0; i < 256; ++i) wide += "\xc3\xa9";  // 256 characters, 512 bytes
  Pack p;
  std::string error;
  EXPECT_TRUE(json::FromJsonTextStrict(R"({"label":")" + wide + "\"}", p, &error)) << error;
  EXPECT_EQ(p.label, wide);

  // Limits given by the caller replace the defaults, and both bounds are inclusive: three
  // characters and one entry pass, four and two do not.
  const json::StrictLimits small{.maxTextLength = 3, .maxListLength = 1};
  EXPECT_TRUE(json::FromJsonTextStrict(R"({"label":"abc","entries":[{}]})", p, &error, small)) << error;
  EXPECT_FALSE(json::FromJsonTextStrict(R"({"label":"abcd"})", p, &error, small));
  EXPECT_EQ(error, "label: text of 4 characters, at most 3");
  EXPECT_FALSE(json::FromJsonTextStrict(R"({"entries":[{},{}]})", p, &error, small));
  EXPECT_EQ(error, "entries: list of 2 entries, at most 1");
}

// The tolerant reader keeps its ways for the same table: wrong types are skipped, not refused.
TEST(JsonStrict, TolerantReadingOfTheSameTableIsUnchanged) {
  Pack p = FullPack();
  // The text in count and the oversized weight leave 7 and 100.0 in place. All four flags are
  // taken despite the bound of 3, and null clears the optional extra, whereas a plain nested
  // record would keep its values.
  ASSERT_TRUE(json::FromJsonText(R"({"count":"3","weight":1e39,"flags":[true,true,true,true],"extra":null})", p));
  Pack expected = FullPack();
  expected.flags = {true, true, true, true};
  expected.extra.reset();
  EXPECT_EQ(p, expected);
}
