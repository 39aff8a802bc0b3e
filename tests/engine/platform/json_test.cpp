/*
 * Feeds sound and broken text to parseJson and checks the wording of the errors as well as the
 * results. A failed parse answers with one string that holds the caller's label, the line and,
 * where tested, the column. A parsed document is wrapped in a JsonView, and each step down from it
 * lengthens the path that a later typed read puts into its error.
 */
#include <gtest/gtest.h>

#include "engine/platform/json.h"

using engine::JsonView;

TEST(Json, ParseErrorsNameWhatAndWhere) {
  auto r = engine::parseJson("{\n  \"a\": 1,\n  \"b\": tru\n}", "levels_en.json");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("levels_en.json"), std::string::npos) << r.error();
  EXPECT_NE(r.error().find("line 3"), std::string::npos) << r.error();

  for (const char* bad : {"", "{", "[1,]", "{\"a\" 1}", "\xff"}) {
    auto e = engine::parseJson(bad, "answer");
    EXPECT_FALSE(e) << bad;
    // rfind from position 0 can match only at the start, so 0 means the message begins with this
    // prefix.
    EXPECT_EQ(e.error().rfind("answer: invalid JSON at line 1", 0), 0u) << e.error();
  }
}

// A number beyond a double is its own kind of library error; it once escaped
// every reader of JSON files.
TEST(Json, NumbersBeyondADoubleAreParseErrors) {
  for (const char* bad : {"1e400", "[-1e400]", "{\"fireAt\": 2e308}"}) {
    auto e = engine::parseJson(bad, "answer");
    ASSERT_FALSE(e) << bad;
    EXPECT_EQ(e.error().rfind("answer: invalid JSON at line 1", 0), 0u) << e.error();
    EXPECT_NE(e.error().find("number overflow"), std::string::npos) << e.error();
  }
  // The number follows four spaces on the third line, so column 5 is its first character.
  auto r = engine::parseJson("{\n  \"a\": [1,\n    1e999]}", "x");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("line 3, column 5"), std::string::npos) << r.error();
}

TEST(Json, TypedReadsNameThePathOfTheFault) {
  auto doc = engine::parseJson(R"({"geo": {"country": "US", "region": 5}, "list": [1, "two"]})", "geolocation answer");
  ASSERT_TRUE(doc);
  JsonView root(*doc, "geolocation answer");
  auto geo = root.member("geo");
  ASSERT_TRUE(geo);
  EXPECT_EQ(*geo->string("country"), "US");

  auto region = geo->string("region");
  ASSERT_FALSE(region);
  EXPECT_EQ(region.error(), "geolocation answer at /geo/region: expected a string, found an integer");

  // An absent key is reported at its parent, /geo, while a wrong type is reported at the value
  // itself.
  auto missing = geo->string("city");
  ASSERT_FALSE(missing);
  EXPECT_EQ(missing.error(), "geolocation answer at /geo: missing \"city\"");

  auto items = root.member("list")->asArray();
  ASSERT_TRUE(items);
  EXPECT_EQ(*(*items)[0].asInt(), 1);
  EXPECT_EQ((*items)[1].asInt().error(), "geolocation answer at /list/1: expected an integer, found a string");
  EXPECT_FALSE(root.member("list")->element(5));
  EXPECT_FALSE(root.member("geo")->asArray());
}

TEST(Json, IntegersAcceptWholeNumbersOnly) {
  auto doc = engine::parseJson(R"({"a": 3.0, "b": 3.5, "c": 18446744073709551615, "d": true})", "x");
  JsonView v(*doc, "x");
  // 3.0 has no fraction and reads as 3. The value of c is 2^64 - 1, too large for a signed 64-bit
  // integer, and true does not pass as 1.
  EXPECT_EQ(*v.integer("a"), 3);
  EXPECT_FALSE(v.integer("b"));
  EXPECT_FALSE(v.integer("c"));
  EXPECT_FALSE(v.integer("d"));
  EXPECT_TRUE(*v.boolean("d"));
}
