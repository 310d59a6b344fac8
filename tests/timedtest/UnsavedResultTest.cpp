// The grade panel when the store keeps the result and when it refuses it: the grade and sound
// as usual, and a notice saying the result was not saved, and why.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "TestFixture.h"
#include "platform/Text.h"

TEST_F(TestScreen, AResultTheStoreRefusesIsGradedAndSaidNotSaved) {
  for (const bool refused : {false, true}) {
    SCOPED_TRACE(refused ? "refused" : "kept");
    app.sound.played.clear();
    open(20, 900);
    // Another process holds the write lock while the test is marked.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(app.store.path().c_str(), &other), SQLITE_OK);
    if (refused) {
      ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    const std::int32_t before = app.store.getInt("lastIndex", 0);
    handIn();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(test().gradePanel->activeSelf());
    EXPECT_EQ(test().gradeLabels[0]->text(), "Insuffisant !");
    EXPECT_EQ(app.sound.played, std::vector<std::string>{"suspendido"});
    EXPECT_EQ(test().notSavedLabel->object().activeSelf(), refused);
    EXPECT_EQ(test().notSavedLabel->text(),
              refused ? "Ce résultat n’a pas pu être enregistré : le fichier de tes résultats "
                        "est inaccessible pour l’instant."
                      : "");
    EXPECT_EQ(app.store.getInt("lastIndex", 0), refused ? before : before + 1);
  }
}
