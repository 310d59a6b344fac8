#!/usr/bin/env python3
"""Drafts verb bank entries from verbiste's french-conjugator, for an author to review.

The bank in assets/bank/verbs.yaml is authored content: this script only saves typing when a
verb is added. Its output is a starting point that must be read line by line before it is kept
(elision, agreement, the imperative forms chosen, accepted variants).

usage: draft_bank.py GROUP:VERB[:etre] ... > draft.yaml
"""

import subprocess
import sys
import unicodedata

SUBJECTS = ["je", "tu", "il/elle/on", "nous", "vous", "ils/elles"]
SUBJUNCTIVE = ["que je", "que tu", "qu'il/elle/on", "que nous", "que vous", "qu'ils/elles"]
VOWELS = "aâàeéèêëiîïoôuûùyh"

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


def ascii_name(verb):
    return unicodedata.normalize("NFD", verb).encode("ascii", "ignore").decode()


def draft(group, verb, with_etre):
    s = conjugate(verb)
    aux = conjugate("être" if with_etre else "avoir")
    participle = s["participle past"]
    tenses = {}
    for name, section in SIMPLE.items():
        subjects = SUBJUNCTIVE if name == "SUBJONCTIF_PRÉSENT" else SUBJECTS
        tenses[name] = [line(subjects[p], s[section][p]) for p in range(6)]
    imperative = [forms for forms in s["imperative present"] if forms]
    tenses["IMPÉRATIF"] = [""] * 6
    if len(imperative) == 3:
        for p, forms in zip((1, 3, 4), imperative):
            tenses["IMPÉRATIF"][p] = line("(%s)" % SUBJECTS[p], forms)
    for name, section in (("PASSÉ_COMPOSÉ", "indicative present"),
                          ("PLUS_QUE_PARFAIT", "indicative imperfect")):
        lines = []
        for p in range(6):
            a = aux[section][p][0]
            if with_etre:
                masc, fem = (participle[0][0], participle[2][0]) if p < 3 else (
                    participle[1][0], participle[3][0])
                forms = ["%s %s" % (a, masc), "%s %s" % (a, fem)]
            else:
                forms = ["%s %s" % (a, participle[0][0])]
            lines.append(line(SUBJECTS[p], forms))
        tenses[name] = lines
    out = ["  - name: %s" % verb, "    group: %s" % group,
           "    picture: verb-%s" % ascii_name(verb), "    tenses:"]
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
