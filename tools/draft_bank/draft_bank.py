#!/usr/bin/env python3
"""Drafts verb bank entries from verbiste's french-conjugator, for an author to review.

The bank in assets/bank/verbs.yaml is authored content: this script only saves typing when a
verb is added. Its output is a starting point that must be read line by line before it is kept
(elision, agreement, the imperative forms chosen, accepted variants).

usage: draft_bank.py GROUP:VERB[:etre] ... > draft.yaml

A pronominal verb ("se lever", "s'habiller", "s'en aller") is drafted from verbiste's forms of
its base verb: the reflexive pronoun (and "en") joins the verb part, elided before a vowel or a
mute h ("[je] [m'habille]", "[je] [m'en vais]"); its compound tenses take être and agree with
the subject ("[tu] [t'es levé/t'es levée]"); its imperative carries the pronoun after a hyphen
("lève-toi", "va-t'en", "allons-nous-en"). Its subject is never elided ("[je]", "[que je]").
"""

import re
import subprocess
import sys
import unicodedata

SUBJECTS = ["je", "tu", "il/elle/on", "nous", "vous", "ils/elles"]
SUBJUNCTIVE = ["que je", "que tu", "qu'il/elle/on", "que nous", "que vous", "qu'ils/elles"]
VOWELS = "aâàeéèêëiîïoôuûùyh"
# The reflexive pronoun of each person, unelided, and its form after the imperative's hyphen.
REFLEXIVE = ["me", "te", "se", "nous", "vous", "se"]
IMPERATIVE_REFLEXIVE = {1: "toi", 3: "nous", 4: "vous"}

SIMPLE = {
    "PRÉSENT": "indicative present",
    "IMPARFAIT": "indicative imperfect",
    "FUTUR_SIMPLE": "indicative future",
    "CONDITIONNEL": "conditional present",
    "SUBJONCTIF_PRÉSENT": "subjunctive present",
}
ORDER = ["PRÉSENT", "IMPÉRATIF", "PASSÉ_COMPOSÉ", "IMPARFAIT", "PLUS_QUE_PARFAIT",
         "FUTUR_SIMPLE", "CONDITIONNEL", "SUBJONCTIF_PRÉSENT"]


def conjugate(verb):
    text = subprocess.run(["french-conjugator", verb], capture_output=True, text=True,
                          check=True).stdout
    sections, current = {}, None
    for line in text.splitlines():
        if line.startswith("- "):
            current = line[2:].rstrip(":")
            sections[current] = []
        elif current is not None:
            sections[current].append([f.strip() for f in line.split(",") if f.strip()])
    return sections


def elide(subject, form):
    if form[0].lower() in VOWELS:
        if subject == "je":
            return "j'"
        if subject == "que je":
            return "que j'"
    return subject


def line(subject, forms):
    return "[%s] [%s]" % (elide(subject, forms[0]), "/".join(forms))


def picture_stem(verb):
    """verb-<name> in ASCII, a hyphen for each space or apostrophe: verb-s-en-aller."""
    plain = unicodedata.normalize("NFD", verb).encode("ascii", "ignore").decode()
    return "verb-" + re.sub(r"[ ']+", "-", plain)


def pronominal_parts(verb):
    """(base verb, with "en") for a pronominal name, None for any other verb."""
    for prefix, with_en in (("s'en ", True), ("se ", False), ("s'", False)):
        if verb.startswith(prefix):
            return verb[len(prefix):], with_en
    return None


def reflexive(person, form, with_en):
    """The pronoun (with "en") joined to a form: me lève, m'habille, m'en vais, nous en allons."""
    pronoun = REFLEXIVE[person]
    following = "en" if with_en else form
    if pronoun.endswith("e") and following[0].lower() in VOWELS:
        pronoun = pronoun[:-1] + "'"
    else:
        pronoun += " "
    return pronoun + ("en " + form if with_en else form)


def imperative_reflexive(person, form, with_en):
    """lève-toi, levons-nous; with "en": va-t'en, allons-nous-en, allez-vous-en."""
    pronoun = IMPERATIVE_REFLEXIVE[person]
    if with_en:
        return form + "-" + ("t'en" if pronoun == "toi" else pronoun + "-en")
    return form + "-" + pronoun


def participles(s, person, with_etre):
    """The past participle(s) of a compound form: masculine, then feminine, with être."""
    participle = s["participle past"]
    if not with_etre:
        return [participle[0][0]]
    plural = person >= 3
    return [participle[1 if plural else 0][0], participle[3 if plural else 2][0]]


def draft(group, verb, with_etre):
    pronominal = pronominal_parts(verb)
    base, with_en = pronominal if pronominal else (verb, False)
    with_etre = with_etre or pronominal is not None
    s = conjugate(base)
    aux = conjugate("être" if with_etre else "avoir")

    def verb_part(person, forms):
        return [reflexive(person, f, with_en) for f in forms] if pronominal else forms

    def marked(subject, person, forms):
        forms = verb_part(person, forms)
        # A pronominal verb's part starts with its pronoun, so its subject stays whole.
        return "[%s] [%s]" % (subject, "/".join(forms)) if pronominal else line(subject, forms)

    tenses = {}
    for name, section in SIMPLE.items():
        subjects = SUBJUNCTIVE if name == "SUBJONCTIF_PRÉSENT" else SUBJECTS
        tenses[name] = [marked(subjects[p], p, s[section][p]) for p in range(6)]
    imperative = [forms for forms in s["imperative present"] if forms]
    tenses["IMPÉRATIF"] = [""] * 6
    if len(imperative) == 3:
        for p, forms in zip((1, 3, 4), imperative):
            if pronominal:
                forms = [imperative_reflexive(p, f, with_en) for f in forms]
            tenses["IMPÉRATIF"][p] = line("(%s)" % SUBJECTS[p], forms)
    for name, section in (("PASSÉ_COMPOSÉ", "indicative present"),
                          ("PLUS_QUE_PARFAIT", "indicative imperfect")):
        lines = []
        for p in range(6):
            a = aux[section][p][0]
            forms = ["%s %s" % (a, participle) for participle in participles(s, p, with_etre)]
            lines.append(marked(SUBJECTS[p], p, forms))
        tenses[name] = lines
    out = ["  - name: %s" % verb, "    group: %s" % group,
           "    picture: %s" % picture_stem(verb),
           "    es: \"\"", "    tenses:"]
    for name in ORDER:
        out.append("      %s: [%s]" % (name, ", ".join('"%s"' % l for l in tenses[name])))
    return "\n".join(out)


def main():
    print("verbs:")
    for arg in sys.argv[1:]:
        parts = arg.split(":")
        print(draft(parts[0], parts[1], len(parts) > 2 and parts[2] == "etre"))


if __name__ == "__main__":
    main()
