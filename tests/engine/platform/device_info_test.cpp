/*
 * Checks how locale names map to languages, and that device details are detected for a context and
 * can be replaced by a test.
 */
#include <gtest/gtest.h>

#include "engine/context/context.h"
#include "engine/platform/device_info.h"

using engine::SystemLanguage;

TEST(DeviceInfo, LocalesMapToSystemLanguages) {
  struct Case {
    const char* locale;
    SystemLanguage language;
  };
  // Codeset and modifier suffixes don't affect the result, and both "_" and "-" separate the
  // parts. Chinese alone depends on what follows the language: CN, SG and Hans give simplified,
  // TW, HK and Hant traditional, and a bare "zh" the general value. A language outside the mapping
  // and an empty locale both give Unknown.
  const Case cases[] = {
      {"en_US.UTF-8", SystemLanguage::English},
      {"de", SystemLanguage::German},
      {"pt_BR.UTF-8", SystemLanguage::Portuguese},
      {"tr_TR.UTF-8@euro", SystemLanguage::Turkish},
      {"cs_CZ", SystemLanguage::Czech},
      {"id_ID", SystemLanguage::Indonesian},
      {"vi_VN", SystemLanguage::Vietnamese},
      {"ar_EG.UTF-8", SystemLanguage::Arabic},
      {"zh", SystemLanguage::Chinese},
      {"zh_CN.UTF-8", SystemLanguage::ChineseSimplified},
      {"zh_SG", SystemLanguage::ChineseSimplified},
      {"zh-Hans", SystemLanguage::ChineseSimplified},
      {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
      {"zh_HK", SystemLanguage::ChineseTraditional},
      {"zh-Hant-TW", SystemLanguage::ChineseTraditional},
      {"sv_SE", SystemLanguage::Unknown},
      {"", SystemLanguage::Unknown},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::languageFromLocale(c.locale), c.language) << c.locale;
}

TEST(DeviceInfo, DetectedFromTheMachineAndTheSettings) {
  engine::Context ctx;
  const engine::DeviceInfo& d = engine::deviceInfo();
  // Model and system differ between machines, so they need only be present; the package id is
  // fixed and compared exactly.
  EXPECT_FALSE(d.model.empty());
  EXPECT_FALSE(d.osName.empty());
  EXPECT_FALSE(d.osVersion.empty());
  EXPECT_EQ(d.packageId, "invalid.example.tanglewit2");
  EXPECT_FALSE(d.appVersion.empty());
}

TEST(DeviceInfo, TestsSetTheDevice) {
  engine::Context ctx;
  engine::DeviceInfo d;
  d.model = "Phone X";
  d.language = SystemLanguage::ChineseTraditional;
  engine::setDeviceInfo(d);
  EXPECT_EQ(engine::deviceInfo().model, "Phone X");
  EXPECT_EQ(engine::deviceInfo().language, SystemLanguage::ChineseTraditional);
}
