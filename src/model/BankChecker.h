#pragma once
// Checks that the bank's content is fit for every screen that reads it:
//  - names: present, and no two equal once lower-cased (look-ups compare lower-cased names);
//  - tenses: each at most once per verb;
//  - lines: every tense of a verb as long as the others and no longer than the viewer's cell
//    (kViewerRowsPerCell); a line is a placeholder (under 3 bytes) or a well-formed marked line
//    "[subject] [form/form]" (valid UTF-8, no "*", no stray brackets, no empty subject or form,
//    no form with a space at its ends, no "." at the ends of a subject or two in a row); the
//    line at one position is the same person in every tense;
//  - imperative: its marked lines are "(tu)", "(nous)" and "(vous)", each once;
//  - mountain stage: every marked line has, in at least two other tenses of its verb at the
//    same position, a form that reads differently, so that two wrong choices can be offered;
//  - pictures: each verb's picture exists under the pictures folder;
//  - meaning: each verb's Spanish gloss 'es' holds some text.

#include <ostream>
#include <string>
#include <vector>

#include "model/BankBreach.h"
#include "model/BankLocations.h"
#include "model/VerbBank.h"

// Every breach, in bank order. `where` may be empty (no file lines are then given);
// `picturesDir` empty skips the picture check.
std::vector<BankBreach> checkBank(const VerbBank& bank, const BankLocations& where,
                                  const std::string& picturesDir);

// `tempora --check-bank [FILE]`: loads and checks the bank, prints every breach or the load
// error to `out`, and returns the process exit status: 0 when clean, 1 with breaches, 2 when
// the file cannot be loaded.
int runBankCheck(const std::string& bankPath, const std::string& assetsDir, std::ostream& out);
