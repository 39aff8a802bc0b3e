/*
 * Checks which URLs may leave the program and what is reported once one does. openUrl first
 * filters by isAllowed, then hands an argument list to a launcher, and calls the focus handler
 * only if the launch worked. The fixture replaces the launcher with a recorder, while the desktop
 * tests keep the real one and steer it through PATH.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/context/context.h"
#include "engine/platform/url_opener.h"

using engine::ExternalOpen;
using engine::UrlOpener;

TEST(UrlOpener, OnlyAllowedSchemesPass) {
  struct Case {
    const char* url;
    bool allowed;
  };
  // The scheme is matched without regard to case, but the rest must hold up too: a market link
  // needs a details page with a non-empty id, https needs something after the slashes, and a space
  // or line break refuses the whole URL.
  const Case cases[] = {
      {"https://example.invalid/legal/privacy", true},
      {"HTTP://example.invalid/", true},
      {"mailto:feedback@example.invalid?subject=Hi%20there&body=x", true},
      {"market://details?id=invalid.example.foldriddle", true},
      {"market://details?id=", false},
      {"market://search?q=x", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"socialapp://page/0000000000", false},
      {"https://", false},
      {"https://example.invalid/a b", false},
      {"https://example.invalid/\n--x", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UrlOpener::isAllowed(c.url), c.allowed) << c.url;
}

class UrlOpenerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Records each argument list and answers with launcherWorks, which is read at call time, so a
    // test can switch it to false after SetUp.
    opener.setLauncher([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return launcherWorks;
    });
    opener.setFocusHandler([this](const ExternalOpen& e) { reported.push_back(e); });
  }

  engine::Context ctx;
  engine::LogCapture log;
  UrlOpener opener;
  bool launcherWorks = true;
  std::vector<std::vector<std::string>> launched;
  std::vector<ExternalOpen> reported;
};

TEST_F(UrlOpenerTest, AllowedUrlGoesToTheOpenerAndReportsAPause) {
  EXPECT_TRUE(opener.openUrl("market://details?id=invalid.example.foldriddle"));
  ASSERT_EQ(launched.size(), 1u);
  // The URL travels as one separate argument, not pasted into a command line.
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "market://details?id=invalid.example.foldriddle"}));
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].kind, ExternalOpen::Kind::Url);
}

TEST_F(UrlOpenerTest, RefusedSchemeIsLoggedAndNotOpened) {
  EXPECT_FALSE(opener.openUrl("socialapp://page/0000000000"));
  EXPECT_TRUE(launched.empty());
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(log.count("refused"), 1);
}

TEST_F(UrlOpenerTest, OpenerThatFailsReportsNoPause) {
  launcherWorks = false;
  EXPECT_FALSE(opener.openUrl("https://example.invalid/"));
  EXPECT_TRUE(reported.empty());
  EXPECT_EQ(log.count("not opened"), 1);
}

TEST_F(UrlOpenerTest, ShareIsLoggedAndReported) {
  opener.share("Try this: https://example.invalid/get", "Tanglewit");
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0].kind, ExternalOpen::Kind::Share);
  EXPECT_EQ(log.count("Try this: https://example.invalid/get"), 1);
}

TEST(UrlOpenerDesktop, WithoutAnOpenerTheUrlIsOnlyLogged) {
  engine::Context ctx;
  engine::LogCapture log;
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", "/nonexistent", 1);
  UrlOpener opener;
  int reports = 0;
  opener.setFocusHandler([&](const ExternalOpen&) { ++reports; });
  // The result is kept until PATH is restored, because the environment is shared by every test in
  // the process.
  bool opened = opener.openUrl("https://example.invalid/");
  ::setenv("PATH", oldPath.c_str(), 1);
  EXPECT_FALSE(opened);
  EXPECT_EQ(reports, 0);
  EXPECT_EQ(log.count("no desktop opener"), 1);
}

TEST(UrlOpenerDesktop, SpawnsTheOpenerWithoutAShell) {
  // A stand-in opener that writes its argument where the test can read it.
  char dirTmpl[] = "/tmp/tw-opener-XXXXXX";
  ASSERT_NE(::mkdtemp(dirTmpl), nullptr);
  std::string dir = dirTmpl;
  std::string script = dir + "/xdg-open";
  {
    FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The doubled percent signs leave a plain %s in the script, and the quoted $1 keeps the
    // argument in one piece.
    std::fprintf(f, "#!/bin/sh\nprintf '%%s' \"$1\" > '%s/arg'\n", dir.c_str());
    std::fclose(f);
  }
  ::chmod(script.c_str(), 0755);
  engine::Context ctx;
  std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", dir.c_str(), 1);
  bool opened = false;
  {
    UrlOpener opener;
    // $(...) and ; would run under a shell; here they are one plain argument.
    opened = opener.openUrl("https://example.invalid/?q=$(touch%20x);y");
  }
  ::setenv("PATH", oldPath.c_str(), 1);
  EXPECT_TRUE(opened);
  std::string arg;
  // The script may still be running when openUrl returns, so its output is polled for up to 500
  // times 10 ms, or 5 seconds. The redirection creates the file before anything is written to it,
  // so an empty read means try again.
  for (int i = 0; i < 500 && arg.empty(); ++i) {
    if (FILE* f = std::fopen((dir + "/arg").c_str(), "r")) {
      char buf[256] = {};
      std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
      std::fclose(f);
      arg.assign(buf, n);
    }
    if (arg.empty()) ::usleep(10000);
  }
  EXPECT_EQ(arg, "https://example.invalid/?q=$(touch%20x);y");
  std::system(("rm -rf '" + dir + "'").c_str());
}
