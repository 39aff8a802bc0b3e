/*
 * Exercises file access on real temporary folders: which names are accepted, atomic replacement,
 * pending files and the app's data folders. The tests list the folder after each write, because a
 * leftover temp file would be as much a failure as wrong content.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/context/context.h"
#include "engine/platform/files.h"
#include "test_support.h"

using platform_test::TempDir;

TEST(Files, OutsideNamesMustBeBareFileNames) {
  struct Case {
    const char* name;
    bool accepted;
  };
  // A name from outside must stay one entry of the given folder. Separators of either style, the
  // dot names, control characters and an empty name are refused, while blanks, brackets and a
  // leading dot are fine.
  const Case cases[] = {
      {"ok.mp4", true},      {"Level 12 (final).mp4", true}, {".hidden", true},
      {"../x", false},       {"/etc/passwd", false},         {"a/b", false},
      {"", false},           {"..", false},                  {".", false},
      {"a\\b", false},       {"tab\there", false},           {"line\nbreak", false},
  };
  TempDir dir;
  for (const Case& c : cases) {
    auto joined = engine::joinBareFileName(dir.path(), c.name);
    EXPECT_EQ(joined.ok(), c.accepted) << '"' << c.name << '"';
    if (joined.ok()) {
      EXPECT_EQ(joined->parent_path(), dir.path()) << c.name;
    } else {
      EXPECT_NE(joined.error().find("not a plain file name"), std::string::npos) << joined.error();
    }
  }
  // One more than the 255 bytes that common file systems allow for a name.
  EXPECT_FALSE(engine::isBareFileName(std::string(256, 'a')));
}

TEST(Files, AtomicWriteReplacesTheWholeFileAndLeavesNoTemp) {
  TempDir dir;
  // The folder "deep" doesn't exist yet, so the write has to create it.
  auto target = dir / "deep" / "prefs.txt";
  ASSERT_TRUE(engine::writeFileAtomic(target, "first"));
  // The explicit length, 6 + 1 + 8 = 15, keeps the text after the nul; without it the string would
  // end at "second".
  ASSERT_TRUE(engine::writeFileAtomic(target, std::string("second\0with nul", 15)));
  auto back = engine::readTextFile(target);
  ASSERT_TRUE(back) << back.error();
  EXPECT_EQ(*back, std::string("second\0with nul", 15));
  EXPECT_EQ(dir.list("deep"), std::vector<std::string>{"prefs.txt"});
}

TEST(Files, FailedWriteKeepsTheOldContent) {
  TempDir dir;
  auto target = dir / "data.txt";
  ASSERT_TRUE(engine::writeFileAtomic(target, "kept"));
  // The target is a folder now: the rename must fail, and nothing is left.
  auto blocked = dir / "folder";
  std::filesystem::create_directories(blocked / "inside");
  engine::Status s = engine::writeFileAtomic(blocked, "lost");
  EXPECT_FALSE(s);
  EXPECT_FALSE(s.error.empty());
  // Only the two entries made here may remain, so a temp file left by the failed write would show
  // up.
  EXPECT_EQ(dir.list(), (std::vector<std::string>{"data.txt", "folder"}));
  EXPECT_EQ(*engine::readTextFile(target), "kept");
}

TEST(Files, PendingFileVanishesUnlessCommitted) {
  TempDir dir;
  {
    // Never committed, so leaving this scope must remove the temp file and must not create
    // video.mp4.
    auto f = engine::PendingFile::create(dir / "video.mp4");
    ASSERT_TRUE(f) << f.error();
    ASSERT_TRUE(f.value().write("half", 4));
    EXPECT_EQ(dir.list().size(), 1u);  // the temp file
  }
  EXPECT_TRUE(dir.list().empty());
}

TEST(Files, ReadingMissingFilesSaysWhich) {
  TempDir dir;
  auto r = engine::readTextFile(dir / "absent.json");
  ASSERT_FALSE(r);
  EXPECT_NE(r.error().find("absent.json"), std::string::npos);
}

TEST(Files, AppDataReadsStayInsideTheFolder) {
  engine::Context ctx;
  TempDir app;
  ASSERT_TRUE(engine::writeFileAtomic(app / "strings_en.json", "{}"));
  engine::setDataFolders({app.path(), app / "writable"});
  EXPECT_EQ(engine::dataFolders().writable, app / "writable");
  auto ok = engine::readAppDataText("strings_en.json");
  ASSERT_TRUE(ok) << ok.error();
  EXPECT_EQ(*ok, "{}");
  // Covers climbing out at once, an absolute path, a path that starts inside and then climbs out,
  // and an empty name.
  for (const char* bad : {"../strings_en.json", "/etc/passwd", "a/../../x", ""})
    EXPECT_FALSE(engine::readAppDataText(bad)) << bad;
}

TEST(Files, DefaultFoldersAreTheAssetsAndTheUsersDataFolderNamedByTheApp) {
  engine::ContextDef def;
  def.appName = "puzzler";
  engine::Context ctx(def);
  // With no folders set, the app data folder must already be the real one, recognised by its
  // settings.json.
  EXPECT_TRUE(std::filesystem::exists(engine::dataFolders().appData / "settings.json"));
  EXPECT_EQ(engine::dataFolders().writable.filename(), "puzzler");
}
