#include "model/MistakeClassifier.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "model/AnswerMarking.h"
#include "model/ConjugationLine.h"
#include "model/ShownText.h"
#include "model/VerbGloss.h"
#include "platform/TextCase.h"
#include "platform/Utf8.h"

namespace {

// French typography: a no-break space inside « » and before ":".
const std::string kNb = "\u00A0";

std::string quoted(std::string_view text) {
  return "«" + kNb + std::string(text) + kNb + "»";
}

// --- code points -----------------------------------------------------------------------------

std::size_t commonPrefix(const std::u32string& a, const std::u32string& b) {
  std::size_t n = 0;
  while (n < a.size() && n < b.size() && a[n] == b[n]) ++n;
  return n;
}

// --- words -----------------------------------------------------------------------------------

// A normalised answer cut at its spaces ("me suis levé" gives three words).
std::vector<std::string> words(const std::string& text) {
  std::vector<std::string> out;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (end > start) out.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

// Everything before the last word, and the last word.
std::pair<std::string, std::string> lastWordSplit(const std::string& text) {
  const std::size_t cut = text.rfind(' ');
  if (cut == std::string::npos) return {"", text};
  return {text.substr(0, cut), text.substr(cut + 1)};
}

const std::array<std::string_view, 11> kAvoirForms = {
    "ai", "as", "a", "avons", "avez", "ont", "avais", "avait", "avions", "aviez", "avaient"};
const std::array<std::string_view, 11> kEtreForms = {
    "suis", "es", "est", "sommes", "êtes", "sont", "étais", "était", "étions", "étiez", "étaient"};

bool oneOf(std::string_view word, const std::array<std::string_view, 11>& forms) {
  return std::find(forms.begin(), forms.end(), word) != forms.end();
}

// A participle with the agreement endings taken off in each way it may carry them.
std::vector<std::string> agreementRoots(const std::string& participle) {
  std::vector<std::string> roots = {participle};
  for (std::string_view ending : {"e", "s", "es"})
    if (participle.size() > ending.size() && participle.ends_with(ending))
      roots.push_back(participle.substr(0, participle.size() - ending.size()));
  return roots;
}

// Two participles that differ only in their agreement: "allé", "allée", "allés", "allées".
bool sameBesidesAgreement(const std::string& a, const std::string& b) {
  if (a == b) return false;
  for (const std::string& ra : agreementRoots(a))
    for (const std::string& rb : agreementRoots(b))
      if (ra == rb) return true;
  return false;
}

bool isCompound(Tense tense) {
  return tense == Tense::PASSÉ_COMPOSÉ || tense == Tense::PLUS_QUE_PARFAIT;
}

std::string compoundTenseName(Tense tense) {
  return tense == Tense::PLUS_QUE_PARFAIT ? "plus-que-parfait" : "passé composé";
}

// --- the bank --------------------------------------------------------------------------------

// Where the question's line sits: its tense and its position, or null and -1.
struct Place {
  const TenseTable* tense = nullptr;
  int person = -1;
};

Place findPlace(const Verb* verb, const Question& q) {
  if (!verb) return {};
  for (const TenseTable& tense : verb->tenses()) {
    if (tense.tense != q.tense) continue;
    for (std::size_t k = 0; k < tense.lines.size(); ++k)
      if (tense.lines[k] == q.line) return {&tense, static_cast<int>(k)};
  }
  return {};
}

bool endsElided(const std::string& subject) {
  return !subject.empty() && subject.back() == '\'';
}

// The typed answer without a subject typed before the form, if it begins with one of the
// verb's subjects (the longest that fits); `subject` receives it.
std::string withoutSubject(const std::string& typed, const Verb* verb, const Question& q,
                           std::string& subject) {
  std::vector<std::string> candidates = TypedSubjects(SplitConjugationLine(q.line).subject);
  if (verb)
    for (const TenseTable& tense : verb->tenses())
      for (const std::string& line : tense.lines)
        if (line.size() >= 3)
          for (std::string& s : TypedSubjects(SplitConjugationLine(line).subject))
            candidates.push_back(std::move(s));
  // The elided subjects written out, as a learner may type them: "je ai".
  for (std::size_t i = 0, n = candidates.size(); i < n; ++i)
    if (candidates[i].ends_with("j'"))
      candidates.push_back(candidates[i].substr(0, candidates[i].size() - 1) + "e");
  std::string best;
  for (const std::string& s : candidates) {
    const bool fits = endsElided(s) ? typed.size() > s.size() && typed.starts_with(s)
                                    : typed.starts_with(s + " ");
    if (fits && s.size() > best.size()) best = s;
  }
  subject = best;
  if (best.empty()) return typed;
  std::string rest = typed.substr(best.size());
  if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
  return rest;
}

std::vector<std::string> normalizedForms(std::string_view line) {
  std::vector<std::string> out;
  for (const std::string& form : VerbForms(SplitConjugationLine(line).verbPart))
    out.push_back(NormalizeAnswer(form));
  return out;
}

// The subject as a sentence names it: "tu", "il/elle/on", "que nous".
std::string subjectName(std::string_view line) {
  return ShownText(SplitConjugationLine(line).subject);
}

bool isVous(std::string_view line) {
  const std::string s = SplitConjugationLine(line).subject;
  return s == "vous" || s == "que vous" || s == "(vous)";
}

bool isIl(std::string_view line) {
  const std::string s = SplitConjugationLine(line).subject;
  return s.starts_with("il") || s.starts_with("qu'il");
}

const char* kUsted =
    "Con <i>vous</i> (también el usted del español) el verbo va en la forma de <i>vous</i>, no "
    "en la de <i>il</i>.";

Mistake accentMistake(const std::u32string& typed, const std::u32string& expected) {
  std::size_t i = commonPrefix(typed, expected);
  const char32_t want = i < expected.size() ? expected[i] : U'?';
  const char32_t got = i < typed.size() ? typed[i] : U'?';
  Mistake m{MistakeKind::Accent,
            "Accent" + kNb + ": " + encodeUtf8(want) + ", pas " + encodeUtf8(got), ""};
  switch (want) {
    case U'è':
    case U'à':
    case U'ù':
      m.spanish = "El francés tiene también el acento grave (è, à, ù), que el español no usa.";
      break;
    case U'ê':
    case U'â':
    case U'î':
    case U'ô':
    case U'û':
      m.spanish =
          "El acento circunflejo (ê, â, î, ô, û) no existe en español, pero en francés "
          "no se puede omitir.";
      break;
    case U'é':
      m.spanish =
          "En francés el acento no marca la sílaba tónica: la é lleva su acento en "
          "cualquier sílaba.";
      break;
    case U'ç':
      m.spanish = "La cedilla (ç) da a la c el sonido de s ante a, o, u.";
      break;
    case U'ë':
    case U'ï':
      m.spanish = "La diéresis (ë, ï) separa la vocal de la anterior, como en <i>pingüino</i>.";
      break;
    default:
      break;
  }
  return m;
}

// Whether `stem` begins some form of the verb: a stem the verb has, though for another person.
bool isStemOfVerb(const std::u32string& stem, const Verb& verb) {
  for (const TenseTable& tense : verb.tenses())
    for (const std::string& line : tense.lines) {
      if (line.size() < 3) continue;
      for (const std::string& form : normalizedForms(line)) {
        const std::u32string last = decodeUtf8(lastWordSplit(form).second);
        if (last.size() >= stem.size() && last.compare(0, stem.size(), stem) == 0) return true;
      }
    }
  return false;
}

// Where two forms differ by one of the spellings a French stem alternates between, with the
// ending after it shared: è/e/é, ç/c, y/i (one letter for another), a doubled consonant
// (appellons/appelons) or the e that keeps a g soft (mangeons/mangons). The position of the
// difference, or npos.
std::size_t stemAlternation(const std::u32string& a, const std::u32string& b) {
  constexpr std::size_t kNone = std::u32string::npos;
  constexpr std::size_t kSharedEnding = 2;
  const std::size_t at = commonPrefix(a, b);
  if (a.size() == b.size()) {
    if (at + 1 + kSharedEnding > a.size() || a.substr(at + 1) != b.substr(at + 1)) return kNone;
    static const std::u32string kPairs[] = {U"èe", U"èé", U"ée", U"çc", U"yi"};
    for (const std::u32string& pair : kPairs)
      if ((a[at] == pair[0] && b[at] == pair[1]) || (a[at] == pair[1] && b[at] == pair[0]))
        return at;
    return kNone;
  }
  const std::u32string& longer = a.size() > b.size() ? a : b;
  const std::u32string& shorter = a.size() > b.size() ? b : a;
  if (longer.size() != shorter.size() + 1 || at == 0) return kNone;
  if (at + 1 + kSharedEnding > longer.size() || longer.substr(at + 1) != shorter.substr(at))
    return kNone;
  const char32_t added = longer[at];
  const bool doubled = added != U'e' && (added == longer[at - 1] || added == longer[at + 1]);
  const bool softG = added == U'e' && longer[at - 1] == U'g';
  return doubled || softG ? at : kNone;
}

std::string stemSpanish(const Verb& verb, const std::u32string& want, const std::u32string& got) {
  const std::string name = toLowerCase(verb.name);
  const bool cerGer = name.ends_with("cer") || name.ends_with("ger");
  auto has = [](const std::u32string& s, char32_t c) { return s.find(c) != std::u32string::npos; };
  if (cerGer && (has(want, U'ç') != has(got, U'ç') || want.size() != got.size()))
    return "Ante a y o, la c se escribe ç y la g se escribe ge, para que no cambie su sonido "
           "(nous commençons, nous mangeons).";
  return "Como en español <i>pienso/pensamos</i>, la raíz cambia según la persona (j’achète, "
         "nous achetons).";
}

// --- the answer as the rules read it ----------------------------------------------------------

// A wrong answer, read against the bank.
struct Answer {
  const Question& question;
  std::string typed;                  // normalised
  const Verb* verb = nullptr;         // null when the bank has no such verb
  Place place;                        // where the question's line sits in the bank
  std::vector<std::string> expected;  // the accepted forms, normalised
  std::string subject;                // a subject typed before the form, or empty
  std::string form;                   // the typed answer without that subject
  std::string display;                // the form the exercises show
};

Answer readAnswer(std::string typed, const Question& q, const VerbBank& bank) {
  const Verb* verb = FindVerb(bank, q.verb);
  std::vector<std::string> expected = normalizedForms(q.line);
  std::string subject;
  std::string form = withoutSubject(typed, verb, q, subject);
  // A pronominal form begins with what reads as a subject ("nous nous levons"): the answer is
  // taken whole when it has as many words as the form asked and the cut one has not.
  auto wordCountOfExpected = [&](const std::string& text) {
    for (const std::string& accepted : expected)
      if (words(accepted).size() == words(text).size()) return true;
    return false;
  };
  if (!subject.empty() && wordCountOfExpected(typed) && !wordCountOfExpected(form)) {
    form = typed;
    subject.clear();
  }
  return {q,
          std::move(typed),
          verb,
          findPlace(verb, q),
          std::move(expected),
          std::move(subject),
          std::move(form),
          DisplayForm(SplitConjugationLine(q.line).verbPart)};
}

// --- the rules, in the order they are tried ----------------------------------------------------
// Each names the one mistake it recognises, or nothing; the first that names one gives the
// verdict, so a rule may take for granted that the ones before it found nothing (and that the
// answer is neither empty nor right).

// The right form after a subject that is not the question's own, or written without its
// elision ("je ai parlé").
std::optional<Mistake> rightFormWrongSubject(const Answer& a) {
  if (a.subject.empty() || !IsRightAnswer(a.form, a.question.line)) return std::nullopt;
  const std::string subjectPart = SplitConjugationLine(a.question.line).subject;
  return Mistake{
      MistakeKind::Other,
      "Sujet" + kNb + ": on écrit " + quoted(ShownText(ReviewLine(subjectPart, a.display))), ""};
}

// Another person of the same tense. Where the form is also il's, il is named for a question
// on vous: it is usted's person.
std::optional<Mistake> otherPerson(const Answer& a) {
  if (!a.place.tense) return std::nullopt;
  const std::string& asked = a.question.line;
  const std::string* person = nullptr;
  for (std::size_t k = 0; k < a.place.tense->lines.size(); ++k) {
    const std::string& line = a.place.tense->lines[k];
    if (static_cast<int>(k) == a.place.person || line.size() < 3) continue;
    if (!IsRightAnswer(a.form, line) && !IsRightAnswer(a.typed, line)) continue;
    if (!person || (isVous(asked) && isIl(line))) person = &line;
  }
  if (!person) return std::nullopt;
  Mistake m{MistakeKind::OtherPerson,
            quoted(ShownText(a.form)) + kNb + ": c’est la forme de " + quoted(subjectName(*person)),
            ""};
  if (isVous(asked) && isIl(*person)) m.spanish = kUsted;
  return m;
}

// Another tense's form: the same person first, then any person.
std::optional<Mistake> otherTense(const Answer& a) {
  if (!a.verb || a.place.person < 0) return std::nullopt;
  for (bool samePerson : {true, false})
    for (const TenseTable& tense : a.verb->tenses()) {
      if (tense.tense == a.question.tense) continue;
      for (std::size_t k = 0; k < tense.lines.size(); ++k) {
        if ((static_cast<int>(k) == a.place.person) != samePerson) continue;
        const std::string& line = tense.lines[k];
        if (line.size() < 3 || (!IsRightAnswer(a.form, line) && !IsRightAnswer(a.typed, line)))
          continue;
        std::string french =
            quoted(ShownText(a.form)) + kNb + ": c’est " + TenseWithArticle(tense.tense);
        if (!samePerson) french += ", pour " + quoted(subjectName(line));
        return Mistake{MistakeKind::OtherTense, french, ""};
      }
    }
  return std::nullopt;
}

// A compound tense's other words right, and the auxiliary or the participle's agreement not.
// One rule for both, taken accepted form by accepted form: an answer whose auxiliary is the one
// an accepted form has is that form's agreement mistake, not another form's auxiliary one.
std::optional<Mistake> auxiliaryOrAgreement(const Answer& a) {
  const Question& q = a.question;
  if (!isCompound(q.tense)) return std::nullopt;
  const std::vector<std::string> typedWords = words(a.form);
  for (const std::string& accepted : a.expected) {
    const std::vector<std::string> want = words(accepted);
    if (want.size() < 2 || want.size() != typedWords.size()) continue;
    std::size_t aux = 0;
    while (aux < want.size() && !oneOf(want[aux], kAvoirForms) && !oneOf(want[aux], kEtreForms))
      ++aux;
    if (aux + 1 >= want.size()) continue;
    bool restSame = true;
    for (std::size_t i = 0; i + 1 < want.size(); ++i)
      if (i != aux && want[i] != typedWords[i]) restSame = false;
    if (!restSame) continue;
    const std::string& gotPart = typedWords.back();
    const std::string& wantPart = want.back();
    const bool withEtre = oneOf(want[aux], kEtreForms);
    const bool otherAux =
        withEtre ? oneOf(typedWords[aux], kAvoirForms) : oneOf(typedWords[aux], kEtreForms);
    if (otherAux && (gotPart == wantPart || sameBesidesAgreement(gotPart, wantPart))) {
      Mistake m{MistakeKind::Auxiliary,
                "Auxiliaire" + kNb + ": " + quoted(ShownText(q.verb)) + " se conjugue avec " +
                    quoted(withEtre ? "être" : "avoir"),
                ""};
      if (withEtre)
        m.spanish = "En francés, <i>" + ShownText(q.verb) + "</i> usa <i>être</i> en el " +
                    compoundTenseName(q.tense) + ", no <i>avoir</i>.";
      return m;
    }
    if (typedWords[aux] == want[aux] && sameBesidesAgreement(gotPart, wantPart)) {
      std::string participles;
      for (const std::string& other : a.expected) {
        if (!participles.empty()) participles += " ou ";
        participles += quoted(ShownText(lastWordSplit(other).second));
      }
      if (withEtre)
        return Mistake{
            MistakeKind::Agreement,
            "Accord" + kNb + ": avec " + quoted(subjectName(q.line)) + ", " + participles,
            "Con <i>être</i>, el participio concuerda con el sujeto, como un adjetivo "
            "(elles sont allées)."};
      return Mistake{
          MistakeKind::Agreement,
          "Accord" + kNb + ": avec avoir, " + participles + " ne s’accorde pas avec le sujet",
          "Con <i>avoir</i> el participio no cambia, como con <i>haber</i> en español."};
    }
  }
  return std::nullopt;
}

// The last word another person's stem of the verb (achetent for achètent), the words before
// it as an accepted form has them.
std::optional<Mistake> stemOfAnotherPerson(const Answer& a) {
  if (!a.verb) return std::nullopt;
  const auto [typedHead, typedLast] = lastWordSplit(a.form);
  const std::u32string got = decodeUtf8(typedLast);
  for (const std::string& accepted : a.expected) {
    const auto [wantHead, wantLast] = lastWordSplit(accepted);
    if (wantHead != typedHead) continue;
    const std::u32string want = decodeUtf8(wantLast);
    const std::size_t at = stemAlternation(got, want);
    if (at == std::u32string::npos) continue;
    const std::u32string gotStem = got.substr(0, got.size() >= want.size() ? at + 1 : at);
    const std::u32string wantStem = want.substr(0, want.size() >= got.size() ? at + 1 : at);
    if (gotStem.size() < 3 || !isStemOfVerb(gotStem, *a.verb)) continue;
    return Mistake{
        MistakeKind::Stem,
        "Radical" + kNb + ": " + quoted(ShownText(accepted)) + ", pas " + quoted(ShownText(a.form)),
        stemSpanish(*a.verb, wantStem, gotStem)};
  }
  return std::nullopt;
}

// An accepted form's letters, with an accent or a cedilla missing, extra or another.
std::optional<Mistake> accentOnly(const Answer& a) {
  const std::string bareForm = withoutAccents(a.form);
  for (const std::string& accepted : a.expected)
    if (withoutAccents(accepted) == bareForm)
      return accentMistake(decodeUtf8(a.form), decodeUtf8(accepted));
  return std::nullopt;
}

// Another tense's form of the same person, its accent missed as well ("etes" for étiez).
std::optional<Mistake> otherTenseWithoutAccent(const Answer& a) {
  if (!a.verb || a.place.person < 0) return std::nullopt;
  const std::string bareForm = withoutAccents(a.form);
  const auto k = static_cast<std::size_t>(a.place.person);
  for (const TenseTable& tense : a.verb->tenses()) {
    if (tense.tense == a.question.tense || k >= tense.lines.size() || tense.lines[k].size() < 3)
      continue;
    for (const std::string& other : normalizedForms(tense.lines[k]))
      if (withoutAccents(other) == bareForm)
        return Mistake{MistakeKind::OtherTense,
                       quoted(ShownText(a.form)) + kNb + ": c’est " +
                           TenseWithArticle(tense.tense) + ", sans son accent (" +
                           quoted(ShownText(other)) + ")",
                       ""};
  }
  return std::nullopt;
}

// The last word begins as an accepted form's does, accents aside, for three letters or more,
// the words before it the same.
std::optional<Mistake> wrongEnding(const Answer& a) {
  const auto [typedHead, typedLast] = lastWordSplit(a.form);
  const std::u32string got = decodeUtf8(withoutAccents(typedLast));
  for (const std::string& accepted : a.expected) {
    const auto [wantHead, wantLast] = lastWordSplit(accepted);
    if (wantHead != typedHead) continue;
    if (commonPrefix(decodeUtf8(withoutAccents(wantLast)), got) >= 3)
      return Mistake{MistakeKind::Ending,
                     "Terminaison" + kNb + ": " + quoted(ShownText(accepted)) + ", pas " +
                         quoted(ShownText(a.form)),
                     ""};
  }
  return std::nullopt;
}

using Rule = std::optional<Mistake> (*)(const Answer&);

constexpr Rule kRules[] = {
    rightFormWrongSubject,    // Other
    otherPerson,              // OtherPerson
    otherTense,               // OtherTense
    auxiliaryOrAgreement,     // Auxiliary, Agreement
    stemOfAnotherPerson,      // Stem
    accentOnly,               // Accent
    otherTenseWithoutAccent,  // OtherTense
    wrongEnding,              // Ending
};

// What no rule recognises: the expected answer, shown.
Mistake expectedAnswer(const Answer& a) {
  return {MistakeKind::Other, "Réponse attendue" + kNb + ": " + quoted(ShownText(a.display)), ""};
}

}  // namespace

std::string TenseWithArticle(Tense tense) {
  switch (tense) {
    case Tense::PRÉSENT:
      return "le présent";
    case Tense::IMPÉRATIF:
      return "l’impératif";
    case Tense::PASSÉ_COMPOSÉ:
      return "le passé composé";
    case Tense::IMPARFAIT:
      return "l’imparfait";
    case Tense::PLUS_QUE_PARFAIT:
      return "le plus-que-parfait";
    case Tense::FUTUR_SIMPLE:
      return "le futur simple";
    case Tense::CONDITIONNEL:
      return "le conditionnel";
    case Tense::SUBJONCTIF_PRÉSENT:
      return "le subjonctif présent";
  }
  return "un autre temps";
}

Mistake ClassifyMistake(std::string_view typedText, const Question& q, const VerbBank& bank) {
  // An empty or a right answer is known from the text alone: only a wrong one is read against
  // the bank.
  std::string typed = NormalizeAnswer(typedText);
  if (typed.empty()) return {MistakeKind::Empty, "Réponse vide", ""};
  if (IsRightAnswer(typedText, q.line)) return {};
  const Answer answer = readAnswer(std::move(typed), q, bank);
  for (Rule rule : kRules)
    if (std::optional<Mistake> mistake = rule(answer)) return *std::move(mistake);
  return expectedAnswer(answer);
}

Mistake ClassifySubjectChoice(std::string_view tappedSubject, const Question& q) {
  const LineParts asked = SplitConjugationLine(q.line);
  Mistake m{MistakeKind::OtherPerson,
            quoted(ShownText(DisplayForm(asked.verbPart))) + " va avec " +
                quoted(ShownText(asked.subject)) + ", pas avec " + quoted(ShownText(tappedSubject)),
            ""};
  const std::string tapped(tappedSubject);
  if (isVous(q.line) && (tapped.starts_with("il") || tapped.starts_with("qu'il")))
    m.spanish = kUsted;
  return m;
}
