// The bank kept in its binary cache: read back it is the bank the YAML gives, field for
// field; a cache that is damaged anywhere, cut short or made from another text is never read
// as a bank; a start uses a cache made from the same text and makes a new one when the bank
// changed; a refused bank is refused with the YAML reader's message and never kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "model/BankLoader.h"
#include "model/BankLoaderCache.h"
#include "support/ScratchFolder.h"

namespace {

const std::string kBankPath = std::string(TEMPORA_SOURCE_ASSETS) + "/bank/verbs.yaml";

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every field of every record, so that two banks compare whole.
std::string dump(const VerbBank& bank) {
  std::string out;
  for (const Verb& v : bank.verbs) {
    out += std::to_string(static_cast<int>(v.group)) + "|" + v.name + "|" + v.picture.name + "|" +
           v.meaning + "|" + v.falseFriendNote + "|" + (v.sharedTenses ? "" : "no tenses") + "\n";
    for (const TenseTable& c : v.tenses()) {
      out += " " + std::to_string(static_cast<int>(c.tense)) + ":";
      for (const std::string& line : c.lines) out += "[" + line + "]";
      out += "\n";
    }
  }
  return out;
}

const std::string kOneVerb = R"(verbs:
  - name: parler
    group: acabaEr
    picture: verb-parler
    nota: "parler = hablar"
    tenses:
      PRÉSENT: ["[je] [parle]", "", "[il] [parle]"]
      IMPÉRATIF: []
    es: hablar
)";

}  // namespace

TEST(BankLoaderCache, ReadBackItIsTheBankTheYamlGives) {
  const std::string source = slurp(kBankPath);
  for (const std::string& text : {source, kOneVerb, std::string("verbs: []\n")}) {
    const VerbBank bank = parseBank(text, "bank.yaml");
    const auto back = decodeBankCache(encodeBankCache(bank, text), text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(dump(*back), dump(bank));
  }
  EXPECT_GT(parseBank(source, "bank.yaml").verbs.size(), 100u);
}

TEST(BankLoaderCache, ADamagedCutOrForeignCacheIsNeverReadAsABank) {
  const std::string text = kOneVerb;
  const std::string bytes = encodeBankCache(parseBank(text, "bank.yaml"), text);
  for (std::size_t cut = 0; cut < bytes.size(); ++cut)
    EXPECT_FALSE(decodeBankCache(bytes.substr(0, cut), text)) << "cut at " << cut;
  EXPECT_FALSE(decodeBankCache(bytes + "x", text));
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    for (unsigned char flip : {0x01, 0x80}) {
      std::string damaged = bytes;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      EXPECT_FALSE(decodeBankCache(damaged, text)) << "byte " << at << " flipped by " << +flip;
    }
  }
  std::string edited = text;
  edited.replace(edited.find("hablar"), 6, "Hablar");  // same size, another text
  EXPECT_FALSE(decodeBankCache(bytes, edited));
  EXPECT_FALSE(decodeBankCache(bytes, text + "\n"));
}

TEST(BankLoaderCache, AStartUsesTheCacheOfTheSameTextAndMakesItAgainForAnother) {
  ScratchFolder work("tempora-bank-cache");
  ASSERT_FALSE(work.path.empty());
  const std::string bank = (work.path / "verbs.yaml").string();
  const std::string cacheDir = (work.path / "cache").string();
  const std::string cache = bankCachePath(bank, cacheDir);
  put(bank, kOneVerb);

  // The first start reads the YAML and keeps what it read.
  EXPECT_EQ(dump(loadBankCached(bank, cacheDir)), dump(parseBank(kOneVerb, bank)));
  ASSERT_TRUE(std::filesystem::exists(cache));
  EXPECT_EQ(slurp(cache), encodeBankCache(parseBank(kOneVerb, bank), kOneVerb));

  // A start with the same text reads the cache: one made to hold other records shows it.
  VerbBank marked = parseBank(kOneVerb, bank);
  marked.verbs[0].meaning = "hablar (kept)";
  put(cache, encodeBankCache(marked, kOneVerb));
  EXPECT_EQ(loadBankCached(bank, cacheDir).verbs[0].meaning, "hablar (kept)");

  // An edited bank is read again and kept anew; so is a bank whose cache was damaged.
  std::string edited = kOneVerb;
  edited.replace(edited.find("es: hablar"), 10, "es: charlar");
  put(bank, edited);
  EXPECT_EQ(loadBankCached(bank, cacheDir).verbs[0].meaning, "charlar");
  EXPECT_EQ(decodeBankCache(slurp(cache), edited)->verbs[0].meaning, "charlar");
  put(cache, slurp(cache).substr(0, 40));
  EXPECT_EQ(loadBankCached(bank, cacheDir).verbs[0].meaning, "charlar");
  EXPECT_TRUE(decodeBankCache(slurp(cache), edited).has_value());

  // A cache folder that cannot be made costs only the reading.
  const std::string blocked = (work.path / "file").string();
  put(blocked, "");
  EXPECT_EQ(loadBankCached(bank, blocked + "/cache").verbs[0].meaning, "charlar");
}

TEST(BankLoaderCache, ARefusedBankGivesTheYamlReadersMessageAndIsNeverKept) {
  ScratchFolder work("tempora-bank-cache");
  ASSERT_FALSE(work.path.empty());
  const std::string cacheDir = (work.path / "cache").string();
  struct Case {
    const char* name;
    std::string text;  // "" for no file at all
  };
  const Case cases[] = {
      {"broken YAML", "verbs:\n  - name: manger\n    tenses: [unclosed\n"},
      {"a wrong shape", "verbs:\n  - name: manger\n    group: nothing\n"},
      {"a missing file", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string bank = (work.path / (std::string(c.name) + ".yaml")).string();
    if (!c.text.empty()) put(bank, c.text);
    std::string expected, got;
    try {
      loadBank(bank);
    } catch (const BankLoadError& e) {
      expected = e.what();
    }
    try {
      loadBankCached(bank, cacheDir);
    } catch (const BankLoadError& e) {
      got = e.what();
    }
    EXPECT_FALSE(expected.empty());
    EXPECT_EQ(got, expected);
    EXPECT_FALSE(std::filesystem::exists(bankCachePath(bank, cacheDir)));
  }
}
