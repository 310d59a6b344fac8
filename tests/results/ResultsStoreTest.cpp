// The history in the preference store: the record text, slot numbering, reading back and
// deletion.

#include <gtest/gtest.h>

#include <limits>

#include "model/SpeechSettings.h"
#include "results/ResultRecord.h"
#include "results/ResultsStore.h"
#include "support/TestApp.h"

TEST(ResultRecord, TextAndParse) {
  EXPECT_EQ((ResultRecord{17, 900, "05/03/2021 18:42"}.text()), "17,900,05/03/2021 18:42");
  EXPECT_EQ((ResultRecord{0, 600, "01/01/2022 00:00"}.text()), "0,600,01/01/2022 00:00");
  EXPECT_EQ((ResultRecord{20, 1200, "31/12/2021 23:59"}.text()), "20,1200,31/12/2021 23:59");
  auto r = ResultRecord::parse("17,900,05/03/2021 18:42");
  ASSERT_TRUE(r);
  EXPECT_EQ(r->score, 17);
  EXPECT_EQ(r->seconds, 900);
  EXPECT_EQ(r->date, "05/03/2021 18:42");
  for (const char* edge : {"0,600,d", "20,1200,d"}) EXPECT_TRUE(ResultRecord::parse(edge)) << edge;
  // Texts that are not records (a store damaged outside the app) are refused, never thrown on.
  for (const char* bad : {"", "vacio", "17", "17,900", "x,900,05/03/2021", "17,,05/03/2021",
                          "17,9e2,05/03/2021", "99999999999,900,d", "-1,600,d", "21,600,d"})
    EXPECT_FALSE(ResultRecord::parse(bad)) << bad;
}

TEST(ResultsStore, AppendsReadsBackAndDeletes) {
  TestApp app;
  ResultsStore store(app.store);
  EXPECT_EQ(store.lastIndex(0), 0);
  EXPECT_EQ(store.append("0,600,05/03/2021 18:42"), 0);
  EXPECT_EQ(store.lastIndex(0), 1);
  EXPECT_EQ(store.append("20,1200,05/03/2021 18:43"), 1);
  EXPECT_EQ(store.lastIndex(0), 2);
  EXPECT_EQ(store.slot(0, "vacio"), "0,600,05/03/2021 18:42");
  EXPECT_EQ(store.slot(1, "vacio"), "20,1200,05/03/2021 18:43");
  EXPECT_EQ(store.slot(2, "vacio"), "vacio");  // slot "lastIndex" never holds a record

  auto history = store.readHistory();
  EXPECT_EQ(history.lastIndex, 2);
  ASSERT_EQ(history.records.size(), 2u);
  EXPECT_EQ(history.records[0],
            (std::pair<std::int32_t, std::string>{1, "20,1200,05/03/2021 18:43"}));
  EXPECT_EQ(history.records[1],
            (std::pair<std::int32_t, std::string>{0, "0,600,05/03/2021 18:42"}));

  store.deleteAll();
  EXPECT_EQ(store.lastIndex(0), 0);
  EXPECT_TRUE(app.store.all().empty());
  EXPECT_EQ(store.append("5,900,06/03/2021 10:00"), 0);
  EXPECT_EQ(store.slot(0, "vacio"), "5,900,06/03/2021 10:00");
}

TEST(ResultsStore, DeletingTheHistoryKeepsTheSpeechSettings) {
  TestApp app;
  ResultsStore store(app.store);
  SpeechSettings speech(app.store);
  speech.setAnswersSpoken(false);
  speech.setSlow(true);
  speech.setPronunciationShown(true);
  store.append("17,900,05/03/2021 18:42");
  store.append("3,600,05/03/2021 18:50");
  EXPECT_TRUE(store.deleteAll());
  EXPECT_EQ(app.store.all(), (std::map<std::string, PreferenceStore::Value>{
                                 {SpeechSettings::kAnswersKey, 0},
                                 {SpeechSettings::kSlowKey, 1},
                                 {SpeechSettings::kPronunciationKey, 1}}));
  EXPECT_FALSE(speech.answersSpoken());
  EXPECT_FLOAT_EQ(speech.speed(), 0.7f);
  EXPECT_EQ(store.lastIndex(0), 0);
  EXPECT_EQ(store.append("5,900,06/03/2021 10:00"), 0);
}

TEST(ResultsStore, ReadsEverySlotInNumberOrderWhateverTheCounter) {
  TestApp app;
  ResultsStore store(app.store);
  for (int i = 0; i < 12; ++i) store.append(std::to_string(i) + ",600,d");
  // Keys that are no slot of the history ("07", "-1", an integer) and a slot above the counter,
  // which is a record all the same.
  app.store.setString("07", "1,600,d");
  app.store.setString("-1", "1,600,d");
  app.store.setString("13", "1,600,d");
  app.store.setInt("5", 3);
  auto history = store.readHistory();
  EXPECT_EQ(history.lastIndex, 12);
  std::vector<int> slots;
  for (auto& [k, text] : history.records) slots.push_back(k);
  EXPECT_EQ(slots, (std::vector<int>{13, 11, 10, 9, 8, 7, 6, 4, 3, 2, 1, 0}));
}

TEST(ResultsStore, ADamagedCounterNeverHidesOrOverwritesARecord) {
  struct Case {
    std::int32_t counter;
    std::int32_t expectedSlot;
  } cases[] = {{-3, 2}, {1, 2}, {0, 2}, {5, 5}};
  for (auto c : cases) {
    TestApp app;
    ResultsStore store(app.store);
    app.store.setString("0", "10,600,d");
    app.store.setString("1", "11,600,d");
    app.store.setInt("lastIndex", c.counter);
    EXPECT_EQ(store.append("12,600,d"), c.expectedSlot) << "counter " << c.counter;
    EXPECT_EQ(store.lastIndex(0), c.expectedSlot + 1);
    EXPECT_EQ(store.slot(0, "vacio"), "10,600,d");
    EXPECT_EQ(store.slot(1, "vacio"), "11,600,d");
    EXPECT_EQ(store.slot(c.expectedSlot, "vacio"), "12,600,d");
  }
}

TEST(ResultsStore, ACounterAtTheLastSlotNumberRenumbersTheRecordsInsteadOfOverflowing) {
  // No slot is left after 2147483647: the records move down to 0, 1, ... in their order, the
  // new one goes after them, and the history shows them all.
  constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
  struct Case {
    const char* what;
    std::int32_t counter;
    bool recordAtTop;
  } cases[] = {{"counter at the top", kTop, false},
               {"counter on a record, one at the top", 7, true},
               {"negative counter, record at the top", -1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TestApp app;
    ResultsStore store(app.store);
    app.store.setString("0", "10,600,d");
    app.store.setString("7", "11,600,d");
    if (c.recordAtTop) app.store.setString(std::to_string(kTop), "12,600,d");
    app.store.setInt("lastIndex", c.counter);
    const std::int32_t olds = c.recordAtTop ? 3 : 2;
    EXPECT_EQ(store.append("13,600,d"), olds);
    EXPECT_EQ(store.lastIndex(-1), olds + 1);
    const ResultsStore::History history = store.readHistory();
    ASSERT_EQ(history.records.size(), static_cast<std::size_t>(olds + 1));
    EXPECT_EQ(history.records.front().second, "13,600,d");
    EXPECT_EQ(history.records.back().second, "10,600,d");
    EXPECT_EQ(store.slot(1, "vacio"), "11,600,d");
    EXPECT_EQ(store.slot(kTop, "vacio"), "vacio");
    EXPECT_EQ(app.store.all().size(), static_cast<std::size_t>(olds + 2));
  }
}
