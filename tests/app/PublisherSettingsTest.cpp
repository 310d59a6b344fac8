// The publisher's address from settings.yaml: read as it stands, empty when the file does not
// give it, and a file that cannot give it says why in the log instead of stopping the app.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "app/AppContext.h"
#include "platform/AssetCatalog.h"
#include "platform/Log.h"
#include "support/ScratchFolder.h"

TEST(PublisherSettings, TheAddressIsReadOrTheLogSaysWhyNot) {
  struct Case {
    const char* what;
    std::optional<std::string> file;  // nothing: no settings file at all
    std::string url;
    bool logged;
  };
  const Case cases[] = {
      {"given", "publisherUrl: https://example.org/tempora\n", "https://example.org/tempora",
       false},
      {"quoted, beside other keys", "other: 1\npublisherUrl: \"https://a.example/#x\"\n",
       "https://a.example/#x", false},
      {"not given", "other: 1\n", "", false},
      {"an empty file", "", "", false},
      {"a list for the address", "publisherUrl: [a, b]\n", "", true},
      {"a list, not a map", "- a\n- b\n", "", false},
      {"a text, not a map", "just text\n", "", true},
      {"faulty YAML", "publisherUrl: [a\n", "", true},
      {"no file", std::nullopt, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder("tempora-settings");
    ASSERT_FALSE(folder.path.empty());
    if (c.file) std::ofstream(folder.path / "settings.yaml") << *c.file;
    RecordingLog log;
    setProcessLog(&log);
    const PublisherSettings settings = loadPublisherSettings(AssetCatalog(folder.path.string()));
    setProcessLog(nullptr);
    EXPECT_EQ(settings.url, c.url);
    ASSERT_EQ(log.lines.size(), c.logged ? 1u : 0u);
    if (c.logged)
      EXPECT_EQ(log.lines[0].second.rfind("Cannot read the settings file " +
                                              (folder.path / "settings.yaml").string() + ": ",
                                          0),
                0u)
          << log.lines[0].second;
  }
}
