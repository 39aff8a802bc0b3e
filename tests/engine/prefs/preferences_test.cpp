/*
 * Exercises the SQLite-backed key-value store against real files in temporary folders. Values are
 * written through typed setters, read back through the same object, a second connection or a
 * reopened file, and compared exactly. Batches group writes into one transaction that lands only
 * on commit, and they nest. The damage tests first spoil a file on disk, then open it and expect
 * the bad bytes to be set aside and a working store in their place. Many tests close a store by
 * ending its scope, since a reopened one must find everything on disk.
 */
#include "engine/prefs/preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <variant>

#include "engine/log/log.h"
#include "engine/context/context.h"
#include "engine/platform/files.h"
#include "engine/prefs/store.h"
#include "tests/engine/prefs/temp_dir.h"

namespace {

using engine::Preferences;
using engine::PrefType;
using prefs_test::TempDir;
namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;

// One key and value to store; name serves only to label failures.
struct RoundTrip {
  const char* name;
  std::string key;
  Value value;
};

const std::vector<RoundTrip>& roundTrips() {
  // All cases share one store, so their keys must differ, or one write would replace another and
  // the final count would fall short. Strings holding a NUL are given an explicit length, as the
  // constructor would otherwise stop at it. The unicode key is split in two literals because a hex
  // escape would swallow the c that follows it.
  static const std::vector<RoundTrip> cases = {
      {"int zero", "i0", 0},
      {"int max", "imax", INT_MAX},
      {"int min", "imin", INT_MIN},
      {"int negative", "ineg", -1},
      {"float tenth", "f01", 0.1f},
      {"float negative zero", "fnz", -0.0f},
      {"float whole", "fwhole", 3.0f},
      {"float denormal", "fden", std::numeric_limits<float>::denorm_min()},
      {"float infinity", "finf", -std::numeric_limits<float>::infinity()},
      {"float max", "fmax", std::numeric_limits<float>::max()},
      {"string empty", "sempty", std::string()},
      {"string plain", "splain", std::string("hello")},
      {"string utf8", "sutf8", std::string("İstanbul ğüş 日本語 \xF0\x9F\x98\x80")},
      {"string with NUL", "snul", std::string("a\0b", 3)},
      {"string long", "slong", std::string(200000, 'x')},
      {"string looks like int", "snum", std::string("42")},
      {"empty key", "", 7},
      {"key with SQL", "k'); DROP TABLE prefs; --", std::string("still here")},
      {"key with NUL", std::string("k\0z", 3), 9},
      {"unicode key", "Tom\xC3\xBC" "currentLevel", 12},
  };
  return cases;
}

PrefType typeOfValue(const Value& v) {
  if (std::holds_alternative<int>(v)) return PrefType::Int;
  if (std::holds_alternative<float>(v)) return PrefType::Float;
  return PrefType::String;
}

// The variant's active type picks the setter, so a case cannot be stored under a type other than
// its own.
bool write(Preferences& p, const std::string& key, const Value& v) {
  if (auto* i = std::get_if<int>(&v)) return p.setInt(key, *i);
  if (auto* f = std::get_if<float>(&v)) return p.setFloat(key, *f);
  return p.setString(key, std::get<std::string>(v));
}

// The stored value reads back bit for bit through its own getter, and every
// other getter gives its default: nothing is converted.
void expectStored(const Preferences& p, const RoundTrip& c) {
  SCOPED_TRACE(c.name);
  EXPECT_TRUE(p.hasKey(c.key));
  EXPECT_EQ(p.typeOf(c.key), typeOfValue(c.value));
  // None of these defaults occurs among the stored values, so getting one back proves the getter
  // refused. The string "42", for example, must give -12345 from getInt and not 42.
  const int intDefault = -12345;
  const float floatDefault = -7.5f;
  const std::string stringDefault = "<default>";
  if (auto* i = std::get_if<int>(&c.value)) {
    EXPECT_EQ(p.getInt(c.key, intDefault), *i);
  } else {
    EXPECT_EQ(p.getInt(c.key, intDefault), intDefault);
  }
  if (auto* f = std::get_if<float>(&c.value)) {
    // Bits are compared because -0.0f == 0.0f holds, so a lost sign would pass a plain comparison.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(p.getFloat(c.key, floatDefault)), std::bit_cast<std::uint32_t>(*f));
  } else {
    EXPECT_EQ(p.getFloat(c.key, floatDefault), floatDefault);
  }
  if (auto* s = std::get_if<std::string>(&c.value)) {
    EXPECT_EQ(p.getString(c.key, stringDefault), *s);
  } else {
    EXPECT_EQ(p.getString(c.key, stringDefault), stringDefault);
  }
}

TEST(Preferences, TypedValuesRoundTripAndSurviveReopen) {
  TempDir dir;
  const fs::path file = dir / "nested/folder/prefs.db";
  {
    Preferences p(file);
    EXPECT_TRUE(p.persistent());
    EXPECT_TRUE(fs::exists(file));  // a missing file and its folders are created
    for (const auto& c : roundTrips()) {
      EXPECT_TRUE(write(p, c.key, c.value)) << c.name;
      expectStored(p, c);
    }
  }
  Preferences reopened(file);
  for (const auto& c : roundTrips()) expectStored(reopened, c);
  // An equal count shows that no key was cut short or merged, such as the one with a NUL, and that
  // the SQL in a key was stored as text.
  EXPECT_EQ(reopened.keys().size(), roundTrips().size());
}

TEST(Preferences, MissingKeysGiveTheDefaults) {
  TempDir dir;
  Preferences p(dir / "prefs.db");
  p.setInt("other", 1);
  EXPECT_FALSE(p.hasKey("coins"));
  EXPECT_EQ(p.typeOf("coins"), std::nullopt);
  EXPECT_EQ(p.getInt("coins"), 0);
  EXPECT_EQ(p.getInt("coins", 50), 50);
  EXPECT_EQ(p.getFloat("coins"), 0.0f);
  EXPECT_EQ(p.getFloat("coins", 2.5f), 2.5f);
  EXPECT_EQ(p.getString("coins"), "");
  EXPECT_EQ(p.getString("coins", "none"), "none");
}

TEST(Preferences, WritingAnotherTypeReplacesTheValue) {
  TempDir dir;
  Preferences p(dir / "prefs.db");
  ASSERT_TRUE(p.setInt("lang", 5));
  ASSERT_TRUE(p.setString("lang", "EN"));
  EXPECT_EQ(p.typeOf("lang"), PrefType::String);
  EXPECT_EQ(p.getInt("lang", -1), -1);
  EXPECT_EQ(p.getString("lang"), "EN");
  ASSERT_TRUE(p.setFloat("lang", 1.5f));
  EXPECT_EQ(p.getString("lang", "x"), "x");
  EXPECT_EQ(p.getFloat("lang"), 1.5f);
  // A change of type replaces the entry under the key; it does not leave one entry per type.
  EXPECT_EQ(p.keys(), std::vector<std::string>{"lang"});
}

TEST(Preferences, DeleteKeyAndDeleteAllLastAcrossReopen) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    Preferences p(file);
    for (const char* k : {"a", "b", "c"}) p.setInt(k, 1);
    EXPECT_TRUE(p.deleteKey("b"));
    // Deleting an absent key counts as success, so callers need not ask hasKey first.
    EXPECT_TRUE(p.deleteKey("never-there"));
    EXPECT_FALSE(p.hasKey("b"));
  }
  {
    Preferences p(file);
    EXPECT_EQ(p.keys(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(p.deleteAll());
    EXPECT_TRUE(p.keys().empty());
  }
  Preferences p(file);
  EXPECT_TRUE(p.keys().empty());
  EXPECT_TRUE(p.setInt("a", 2));  // still a working store after deleteAll
  EXPECT_EQ(p.getInt("a"), 2);
}

TEST(Preferences, NaNIsRefusedAndTheOldValueKept) {
  TempDir dir;
  Preferences p(dir / "prefs.db");
  ASSERT_TRUE(p.setFloat("volume", 0.25f));
  engine::LogCapture log;
  // SQLite turns a NaN into NULL, so it could not be read back as a float. The setter refuses it,
  // logs once and leaves the old value alone.
  EXPECT_FALSE(p.setFloat("volume", std::nanf("")));
  EXPECT_EQ(log.count("NaN"), 1);
  EXPECT_EQ(p.getFloat("volume"), 0.25f);
  // A refused first write must not leave an empty entry behind either.
  EXPECT_FALSE(p.setFloat("fresh", std::nanf("")));
  EXPECT_FALSE(p.hasKey("fresh"));
}

TEST(Preferences, WritesAreSeenByAnotherConnectionAtOnce) {
  TempDir dir;
  // Two objects on one file hold separate connections, so each read below has to fetch what the
  // other has just written.
  Preferences a(dir / "prefs.db");
  Preferences b(dir / "prefs.db");
  a.setInt("coins", 10);
  EXPECT_EQ(b.getInt("coins"), 10);
  b.setInt("coins", 20);
  EXPECT_EQ(a.getInt("coins"), 20);  // no cache answers with the old value
  b.deleteKey("coins");
  EXPECT_FALSE(a.hasKey("coins"));
}

TEST(PreferencesBatch, CommitLandsEverythingAtOnce) {
  TempDir dir;
  Preferences p(dir / "prefs.db");
  // A second connection sees only committed data, which makes it the witness for what has really
  // landed.
  Preferences watcher(dir / "prefs.db");
  p.setInt("gone", 1);
  {
    auto batch = p.batch();
    p.setInt("coins", 75);
    p.setString("give_daily_gift_at", "-8585000000000000000");
    p.deleteKey("gone");
    // The writer sees its own batch; nobody else does before the commit.
    EXPECT_EQ(p.getInt("coins"), 75);
    EXPECT_FALSE(watcher.hasKey("coins"));
    EXPECT_TRUE(watcher.hasKey("gone"));
    EXPECT_TRUE(batch.commit());
    // A second commit answers false but does no harm: the values checked below are still those of
    // the first.
    EXPECT_FALSE(batch.commit());  // already ended
  }
  EXPECT_EQ(watcher.getInt("coins"), 75);
  EXPECT_EQ(watcher.getString("give_daily_gift_at"), "-8585000000000000000");
  EXPECT_FALSE(watcher.hasKey("gone"));
}

TEST(PreferencesBatch, ABatchEndedWithoutCommitLeavesNoTrace) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    Preferences p(file);
    p.setInt("coins", 50);
    p.setInt("keep", 1);
    {
      auto batch = p.batch();
      p.setInt("coins", 999);
      p.setInt("new", 1);
      p.deleteKey("keep");
      // Even deleteAll is part of the transaction, so coins and keep must come back when the scope
      // ends without a commit.
      p.deleteAll();
    }
    EXPECT_EQ(p.getInt("coins"), 50);
    EXPECT_TRUE(p.hasKey("keep"));
    EXPECT_FALSE(p.hasKey("new"));
    // Single writes after the batch are their own transactions again.
    p.setInt("after", 3);
  }
  Preferences p(file);
  // keys() answers in key order and not in order of writing: "after" was written last and comes
  // first.
  EXPECT_EQ(p.keys(), (std::vector<std::string>{"after", "coins", "keep"}));
}

// A write that fails inside a batch fails the whole batch: nothing of it
// lands, the writes after it are refused. A value the store refuses counts
// as such a failure, as does one the database turns down.
TEST(PreferencesBatch, AFailedWriteLandsNothingOfTheBatch) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  Preferences p(file);
  {
    // Another connection makes writes of one key fail, as a full disk would.
    sqlite3* other = nullptr;
    // The table must already exist for the trigger to attach to it, so this connection opens after
    // p has created the store.
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &other), SQLITE_OK);
    // The trigger is saved in the database file, so it also acts on p's connection after this one
    // closes. RAISE(ABORT) undoes just the failing statement and leaves the transaction open, so
    // refusing the rest of the batch is up to the store.
    EXPECT_EQ(sqlite3_exec(other,
                           "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'boom' "
                           "BEGIN SELECT RAISE(ABORT, 'no room'); END",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
  }
  struct Case {
    const char* name;
    std::function<bool()> failingWrite;
  };
  const Case cases[] = {
      {"turned down by the database", [&] { return p.setInt("boom", 1); }},
      {"refused by the store", [&] { return p.setFloat("ratio", std::nanf("")); }},
  };
  for (const Case& c : cases) {
    engine::LogCapture log;
    auto batch = p.batch();
    EXPECT_TRUE(p.setInt("coins", 75)) << c.name;
    EXPECT_FALSE(c.failingWrite()) << c.name;
    // This write would succeed by itself. It is refused because the batch has already failed,
    // which keeps a caller that ignores one result from landing half a batch.
    EXPECT_FALSE(p.setInt("stars", 3)) << c.name << ": refused after the failure";
    EXPECT_FALSE(batch.commit()) << c.name;
    // The write of coins had reported success, yet it is gone too: within a batch, true from a
    // setter is provisional until commit answers true.
    EXPECT_FALSE(p.hasKey("coins")) << c.name;
    EXPECT_FALSE(p.hasKey("stars")) << c.name;
    EXPECT_EQ(log.count("did not land"), 1) << c.name;
  }
  EXPECT_TRUE(p.setInt("coins", 80)) << "the next write is its own again";
  EXPECT_EQ(p.getInt("coins"), 80);
}

TEST(PreferencesBatch, NestedBatchesUndoOnlyTheirOwnWrites) {
  TempDir dir;
  Preferences p(dir / "prefs.db");
  {
    auto outer = p.batch();
    p.setInt("outer", 1);
    {
      // Ending the inner batch without a commit drops its own write and leaves the outer one able
      // to go on. A failed write, by contrast, dooms the batch it happens in.
      auto inner = p.batch();
      p.setInt("dropped", 1);
    }
    {
      auto inner = p.batch();
      p.setInt("joined", 1);
      EXPECT_TRUE(inner.commit());
    }
    EXPECT_TRUE(outer.commit());
  }
  EXPECT_EQ(p.keys(), (std::vector<std::string>{"joined", "outer"}));
  {
    auto outer = p.batch();
    {
      auto inner = p.batch();
      p.setInt("lost", 1);
      // A true from an inner commit means only that its writes joined the outer batch; they reach
      // the disk when the outermost one commits.
      EXPECT_TRUE(inner.commit());
    }
  }  // the outer batch never committed: the inner commit goes with it
  EXPECT_FALSE(p.hasKey("lost"));
}

std::string readAll(const fs::path& f) {
  // The string is sized to the file first, so the read fills it in place and NUL bytes survive.
  std::string bytes(fs::file_size(f), '\0');
  std::ifstream in(f, std::ios::binary);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void writeAll(const fs::path& f, const std::string& bytes) {
  std::ofstream out(f, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// Finds the files a store has set aside, known by ".corrupt-" in their names, and sorts them
// because directory order is unspecified.
std::vector<fs::path> asideFiles(const fs::path& dir) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename().string().find(".corrupt-") != std::string::npos) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

std::string garbage(std::size_t n) {
  std::string s(n, '\0');
  // A xorshift generator with a fixed seed gives the same bytes on every run. The seed must not be
  // zero, since shifts and xors of zero stay zero.
  std::uint32_t x = 2463534242u;
  for (char& c : s) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    c = static_cast<char>(x & 0xff);
  }
  return s;
}

// One way to spoil a store. make returns the exact bytes it left on disk, so the test can compare
// them with the file set aside.
struct DamageCase {
  const char* name;
  // Leaves a bad store at file; returns the bytes expected to be kept aside.
  std::string (*make)(const fs::path& file);
};

const DamageCase kDamage[] = {
    {"garbage bytes",
     [](const fs::path& file) {
       std::string bytes = garbage(10000);
       writeAll(file, bytes);
       return bytes;
     }},
    {"a few bytes",
     [](const fs::path& file) {
       writeAll(file, "oops");
       return std::string("oops");
     }},
    {"damaged table page",
     [](const fs::path& file) {
       {
         Preferences p(file);
         auto batch = p.batch();
         // 400 values of 300 bytes come to 120,000 bytes, enough to spread the table well past the
         // page overwritten below.
         for (int i = 0; i < 400; ++i) p.setString("key" + std::to_string(i), std::string(300, 'v'));
         batch.commit();
       }  // closing folds the log into the file
       std::string bytes = readAll(file);
       EXPECT_GT(bytes.size(), 4u * 4096u);
       std::string junk = garbage(4096);
       // Overwrites bytes 12288 to 16383, the fourth page at 4096 bytes each. The header stays
       // intact, so the file still looks like a database and the damage lies deeper in. The size
       // check above makes sure that a whole page is replaced and the length stays the same.
       bytes.replace(3 * 4096, 4096, junk);
       writeAll(file, bytes);
       return bytes;
     }},
    {"another program's table",
     [](const fs::path& file) {
       {
         Preferences p(file);
         p.setInt("x", 1);
       }
       // Same file format, other layout: rename our column away.
       std::string bytes = readAll(file);
       // SQLite keeps the text of CREATE TABLE inside the file, so the column's name can be found
       // and changed there. Both words have five letters, so no offset moves and the file stays
       // well formed but lacks the expected column.
       auto at = bytes.find("value NOT NULL");
       EXPECT_NE(at, std::string::npos);
       bytes.replace(at, 5, "other");
       writeAll(file, bytes);
       return bytes;
     }},
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class DamagedStore : public ::testing::TestWithParam<DamageCase> {};

// Opens a spoiled store, writes to its replacement, then opens that again. The second opening must
// find a healthy file, with nothing moved and the coins still there.
TEST_P(DamagedStore, IsMovedAsideAndAFreshStoreOpens) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  const std::string kept = GetParam().make(file);
  {
    engine::LogCapture log;
    Preferences p(file);
    EXPECT_EQ(log.count("moved aside"), 1);
    EXPECT_TRUE(p.persistent());
    EXPECT_TRUE(p.keys().empty());
    EXPECT_TRUE(p.setInt("coins", 60));
  }
  auto aside = asideFiles(dir.path());
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(readAll(aside[0]), kept);  // kept untouched, never deleted

  engine::LogCapture log;
  Preferences p(file);
  EXPECT_EQ(log.count("moved aside"), 0);
  EXPECT_EQ(p.getInt("coins"), 60);
}

INSTANTIATE_TEST_SUITE_P(Preferences, DamagedStore, ::testing::ValuesIn(kDamage),
                         [](const auto& param) {
                           std::string n = param.param.name;
                           // Test names may hold only letters, digits and underscores, so "garbage
                           // bytes" becomes garbage_bytes. The cast matters because isalnum is
                           // undefined for negative char values.
                           for (char& c : n)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return n;
                         });

TEST(Preferences, AStaleLogWithoutItsDatabaseIsMovedAsideNotReplayed) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    // Leave a log with committed frames behind, as a crash would.
    Preferences p(file);
    p.setInt("old", 1);
    // The log is copied while the store is open, because closing would fold it into the database.
    fs::copy_file(fs::path(file.string() + "-wal"), dir / "saved-wal");
  }
  fs::remove(file);
  // Only the log now stands under the store's name. Were it replayed into a new database, the key
  // "old" could return from a file that no longer exists.
  fs::rename(dir / "saved-wal", fs::path(file.string() + "-wal"));

  engine::LogCapture log;
  Preferences p(file);
  EXPECT_EQ(log.count("moved aside"), 1);
  EXPECT_TRUE(p.keys().empty());
  EXPECT_EQ(asideFiles(dir.path()).size(), 1u);
}

TEST(Preferences, AFileThatCannotBeWrittenIsReadAndNothingIsSaved) {
  TempDir dir;
  const fs::path file = dir / "prefs.db";
  {
    // The scope closes the store before the folder is made, so both values are in the main file
    // and the -wal name is free.
    Preferences p(file);
    p.setInt("coins", 70);
    p.setString("lastPlayedStory", "Tom");
  }
  // Read-only for everyone but root; the log blocked by a folder for root too.
  fs::create_directory(file.string() + "-wal");
  fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
  {
    engine::LogCapture log;
    Preferences p(file);
    EXPECT_FALSE(p.persistent());
    EXPECT_EQ(p.getInt("coins"), 70);
    EXPECT_EQ(p.getString("lastPlayedStory"), "Tom");
    EXPECT_EQ(log.count("nothing of this run will be saved"), 1);
    // Writes still succeed and can be read back, but for this run only: persistent() is what tells
    // a caller that they will be lost. The last reopening finds 70, not 80.
    EXPECT_TRUE(p.setInt("coins", 80));
    EXPECT_EQ(p.getInt("coins"), 80);
  }
  // Write permission on the folder has to return first, as the blocking folder could not be
  // removed without it.
  fs::permissions(dir.path(), fs::perms::owner_all);
  fs::remove(file.string() + "-wal");
  Preferences p(file);
  EXPECT_TRUE(p.persistent());
  EXPECT_EQ(p.getInt("coins"), 70);
}

TEST(Preferences, AnUnopenableFileFallsBackToMemory) {
  TempDir dir;
  writeAll(dir / "plain-file", "x");
  engine::LogCapture log;
  // With no file to read or create, the store starts empty in memory and still accepts writes. The
  // plain file in the way must keep its one byte.
  Preferences p(dir / "plain-file/sub/prefs.db");  // a folder cannot be made inside a file
  EXPECT_FALSE(p.persistent());
  EXPECT_EQ(log.count("in memory"), 1);
  EXPECT_TRUE(p.setInt("coins", 5));
  EXPECT_EQ(p.getInt("coins"), 5);
  EXPECT_EQ(readAll(dir / "plain-file"), "x");
}

}  // namespace

namespace engine {
namespace {

TEST(PreferenceStore, OpensInTheContextsWritableFolderAndEndsWithTheContext) {
  prefs_test::TempDir dir;
  {
    Context ctx;
    // Only the writable folder is replaced, and before the first call to preferences(), which
    // opens its file there. Otherwise the test would write to the folder set by default.
    setDataFolders({dataFolders().appData, dir.path()});
    preferences().setInt("coins", 70);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "preferences.sqlite3"));
  }
  // The first context has ended by now, so its store is closed. The fallback of 50 differs from
  // the stored 70, so a store that came up empty would show.
  Context next;
  setDataFolders({dataFolders().appData, dir.path()});
  EXPECT_EQ(preferences().getInt("coins", 50), 70) << "a new context reopens the same file";
}

}  // namespace
}  // namespace engine
