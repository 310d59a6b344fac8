// Drive mode answers every command of its contract on the home screen.

#include <gtest/gtest.h>

#include "support/DriveClient.h"

TEST(DriveProtocol, AnswersEveryCommand) {
  DriveClient app({"--seed", "3", "--now", "2021-03-05 18:42"});
  EXPECT_EQ(app.send("scene"), "ok \"MainScene\"");
  EXPECT_EQ(app.send("state"),
            "ok "
            "{\"ActiveUserVerb\":0,\"VerbSelected\":\"\",\"TypeEntrenamiento\":0,"
            "\"TiempoSeleccionado\":0,"
            "\"NumVerbos\":0,\"TypeExamen\":false,\"PreguntasExamen\":null}");
  EXPECT_EQ(app.send("prefs"), "ok {}");
  EXPECT_NE(app.send("log").find("Init GAMESTATE*********"), std::string::npos);
  EXPECT_EQ(app.send("sounds"), "ok []");
  EXPECT_EQ(app.send("urls"), "ok []");
  EXPECT_EQ(app.send("display"),
            "ok "
            "{\"fullScreen\":true,\"targetFrameRate\":300,\"statusBarOverContent\":true,"
            "\"navigationBarColor\":0}");
  EXPECT_EQ(app.send("frame"), "ok");
  EXPECT_EQ(app.send("frames 3 0.5"), "ok");
  EXPECT_EQ(app.send("get #Canvas match"), "ok 0.55");
  EXPECT_EQ(app.send("get creditos active"), "ok false");
  EXPECT_EQ(app.send("type hola").rfind("error", 0), 0u);
  EXPECT_EQ(app.send("key backspace"), "ok");
  EXPECT_EQ(app.send("resize 1536 2048"), "ok");
  EXPECT_EQ(app.send("frame"), "ok");
  EXPECT_EQ(app.send("get #Canvas match"), "ok 0.8");
  EXPECT_EQ(app.send("bogus").rfind("error", 0), 0u);
  EXPECT_EQ(app.send("get #Canvas/Nothing shown").rfind("error", 0), 0u);
  EXPECT_EQ(app.quit(), 0);
}
