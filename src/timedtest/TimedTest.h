#pragma once
// The timed test of 20 typed items: it shuffles the question list, shows one item at a time,
// keeps one typed answer per item, counts the time limit down, and on hand-in (or time-out)
// marks every item, shows the grade, appends the result to the history and offers the review
// of every answer.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Question.h"
#include "platform/Assets.h"
#include "platform/Component.h"

class Image;
class InputField;
class Object;
class Text;
class Toggle;
class ReviewSquare;
struct Question;
struct VerbBank;

class TimedTest : public ComponentOf<TimedTest> {
 public:
  static constexpr const char* kTypeName = "TimedTest";
  static void describe(Binder<TimedTest>& b);

  void screenOpened() override;
  bool wantsFrames() const override { return true; }
  void everyFrame(float seconds) override;
  // The countdown's next shown second (or the time-out), while it runs.
  std::optional<float> nextFrameIn() const override;

  // --- answering ---------------------------------------------------------------------------
  void showItem();
  void unselectItemSquares();
  void nextItem();
  void previousItem();
  void goToItem(int target);
  void askLeave();
  void goHome();
  void askHandIn();
  // Enter in the answer field: the next item, or on the last one the hand-in panel.
  void submitAnswer();
  void timeOut();
  // An accent key: inserts the letter its label shows at the input field's caret, and keeps
  // the field focused so that typing goes on.
  void insertLetter(Text* letter);

  // --- marking and review ------------------------------------------------------------------
  void handIn();
  void showReview();
  void showDetail(ReviewSquare* square);
  void hideDetail();
  // The detail panel's speaker: says the item's line with its accepted forms.
  void speakAnswer();
  // The detail panel's "lent" toggle, shared with the viewer: every utterance slower.
  void toggleSlow();
  void startNewTest();
  // The grade panel's "Refaire mes erreurs": a mountain run over the items answered wrong or
  // left empty, not recorded.
  void redoMistakes();
  // The review's "Voir la liste": shows or hides every item in one scrolling list.
  void toggleList();
  void openResults();

  // The countdown is stopped for good once this is below -5.
  float timeLeft = -10;
  bool pause = false;
  std::int32_t index = 0;
  std::vector<Object*> itemSquares;
  std::vector<std::string> answers;
  Text* timeLabel = nullptr;
  Text* verbLabel = nullptr;
  Text* tenseLabel = nullptr;
  Text* subjectLabel = nullptr;
  InputField* answerField = nullptr;
  Object* nextButton = nullptr;
  Object* previousButton = nullptr;
  Object* leavePanel = nullptr;
  Object* handInPanel = nullptr;
  Object* timeOutPanel = nullptr;
  Object* reviewPanel = nullptr;
  Object* gradePanel = nullptr;

  Sound passSound;
  Sound failSound;
  Object* countdownPill = nullptr;
  Object* calificacion1 = nullptr;
  Object* calificacion2 = nullptr;
  Object* reviewSquareTemplate = nullptr;
  Object* reviewSquareParent = nullptr;
  Object* passedBanner = nullptr;
  Object* failedBanner = nullptr;
  Text* calificacionTxt1 = nullptr;
  Text* calificacionTxt2 = nullptr;
  Image* gradePicture = nullptr;
  std::vector<Picture> gradePictures;
  Picture rightPicture;
  Picture wrongPicture;
  Object* detailPanel = nullptr;
  Object* detailAnswerBox = nullptr;
  Object* acceptedTitle = nullptr;
  Text* detailNumberLabel = nullptr;
  Text* detailVerbLabel = nullptr;
  Text* detailTenseLabel = nullptr;
  Text* verdictLabel = nullptr;
  Text* acceptedFormsLabel = nullptr;
  Text* detailSubjectLabel = nullptr;
  Picture rightMarkPicture;
  Picture wrongMarkPicture;
  // The hand-in button: taken away once the test is marked, so it is marked once.
  Object* handInButton = nullptr;
  // The hand-in panel's line saying how many answers are still empty.
  Text* emptyWarningLabel = nullptr;
  // On the grade panel: shown when the store did not keep the result, saying why.
  Text* notSavedLabel = nullptr;
  // The verb bank, against which a wrong answer's mistake is named.
  const VerbBank* bank = nullptr;
  // In the detail panel of a wrong item: what was wrong, and why in Spanish where a Spanish
  // habit explains it; hidden otherwise.
  Text* mistakeLabel = nullptr;
  Text* mistakeSpanishLabel = nullptr;
  // On the grade panel: how many items were left empty.
  Text* emptyCountLabel = nullptr;
  // On the item card, under the verb: its meaning in Spanish.
  Text* meaningLabel = nullptr;
  // The grade panel's "Refaire mes erreurs", hidden when every item was right.
  Object* redoMistakesButton = nullptr;
  // The review list: its panel, the parent of its rows and the row template (with the text
  // labels "Header", "Answer", "Accepted" and "Mistake"), one row per item, built at marking.
  Object* listPanel = nullptr;
  Object* listRowParent = nullptr;
  Object* listRowTemplate = nullptr;
  // The detail panel's "lent" toggle; may be absent.
  Toggle* lentToggle = nullptr;

 private:
  // Item i of the test, or null when the question list is shorter than the test.
  const Question* item(int i) const;
  void storeAnswer();
  // The answer field takes the keyboard while the learner answers; a panel over it takes it
  // away, so nothing typed lands in a field the learner cannot see.
  void focusAnswerUnlessCovered();
  int emptyAnswers() const;
  void buildList();
  // The item the detail panel shows, or -1.
  int detailIndex_ = -1;
  // The items answered wrong or left empty, in item order, once the test is marked.
  std::vector<Question> missedQuestions_;
};
