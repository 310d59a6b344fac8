#!/usr/bin/env python3
"""The code's one vocabulary: the table of old names and the English names that replaced them.

    vocabulary.py apply BUILD_DIR   renames every name of the table over the tracked files, once
    vocabulary.py check             lists every old name still written outside the table

The table (vocabulary.tsv beside this script) has one row per name, tab-separated:
old, new, kind, and optionally a scope (comma-separated globs of repository paths; empty: all)
and a note. Kinds:
  member   old is Type::name, renamed by clang-rename over every translation unit of BUILD_DIR's
           compile_commands.json (a member's word often means different things in different types)
  file     old and new are repository paths, moved with git mv
  dir      old and new are path prefixes: files under old move, and the text "old/" is replaced
  text     a literal text replaced as it stands (include prefixes)
  pattern  old is a regular expression over identifiers, new its replacement (\\1 ...)
  local    a whole word, replaced in code outside string literals only
  kept     an exact text that stays although it holds an old name (a log line's wording)
  any other kind (type, screen, field, handler, function, enum, id, constant, ...) is a whole
  word, replaced everywhere, string literals and layout files included.
"""
import fnmatch
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

try:
    ROOT = subprocess.check_output(["git", "rev-parse", "--show-toplevel"], text=True,
                                   stderr=subprocess.DEVNULL).strip()
except (OSError, subprocess.CalledProcessError):
    print("not a git checkout: nothing to check")
    sys.exit(77)
HERE = os.path.relpath(os.path.dirname(os.path.abspath(__file__)), ROOT)
TABLE = os.path.join(HERE, "vocabulary.tsv")
# Learner content and third-party texts keep their words: the bank's and the notes' file tokens
# and Spanish text, licences, pictures.
UNTOUCHED = ["assets/bank/*", "assets/licenses/*", "assets/pictures/*", "assets/sounds/*",
             "assets/fonts/*", "docs/screenshots/*", "*.png", "*.wav", "*.ttf", "*package-lock.json",
             HERE + "/*"]
CODE = (".h", ".cpp", ".c", ".js", ".html")
IDENT = "A-Za-z0-9_"
# Comments (renamed like code) first, then string and character literals (left alone).
COMMENT = r'//[^\n]*|/\*(?:.|\n)*?\*/'
LITERAL = r'R"\((?:.|\n)*?\)"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])\''
STRING = {False: re.compile(f"({COMMENT})|{LITERAL}"),
          True: re.compile(f"({COMMENT})|{LITERAL}|`(?:\\\\.|[^`\\\\])*`")}


class Row:
    def __init__(self, fields, number):
        fields += [""] * (5 - len(fields))
        self.old, self.new, self.kind, scope, self.note = fields[:5]
        self.scope = [s.strip() for s in scope.split(",") if s.strip()]
        self.number = number

    def applies_to(self, path):
        return not self.scope or any(fnmatch.fnmatch(path, s) for s in self.scope)

    def word(self):
        return self.old.split("::")[-1]


def read_table():
    rows = []
    with open(os.path.join(ROOT, TABLE), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line or line.startswith("#"):
                continue
            row = Row(line.split("\t"), number)
            if not row.old or not row.kind or (row.kind != "kept" and not row.new):
                sys.exit(f"{TABLE}:{number}: a row needs old, new and kind: {line!r}")
            rows.append(row)
    return rows


def tracked_text_files():
    out = []
    for path in subprocess.check_output(["git", "ls-files"], cwd=ROOT, text=True).splitlines():
        if any(fnmatch.fnmatch(path, u) for u in UNTOUCHED) or not os.path.isfile(os.path.join(ROOT, path)):
            continue
        try:
            with open(os.path.join(ROOT, path), encoding="utf-8") as f:
                text = f.read()
        except UnicodeDecodeError:
            continue
        if "\0" not in text:
            out.append(path)
    return out


def mask_kept(text, kept):
    """Hides each kept text behind a marker that no row can match."""
    saved = []
    for k in kept:
        while k in text:
            text = text.replace(k, f"\x00{len(saved)}\x00", 1)
            saved.append(k)
    return text, saved


def unmask(text, saved):
    return re.sub("\x00(\\d+)\x00", lambda m: saved[int(m.group(1))], text)


def word_regex(words):
    words = sorted(words, key=len, reverse=True)
    return re.compile(f"(?<![{IDENT}])(" + "|".join(map(re.escape, words)) + f")(?![{IDENT}])")


def outside_strings(text, change, javascript=False, blank=False):
    """Applies change to the code and comments of text; literals stay (or, with blank, become
    spaces of the same shape)."""
    parts, last = [], 0
    for m in STRING[javascript].finditer(text):
        parts.append(change(text[last:m.start()]))
        literal = re.sub("[^\n]", " ", m.group()) if blank else m.group()
        parts.append(change(m.group()) if m.group(1) else literal)
        last = m.end()
    parts.append(change(text[last:]))
    return "".join(parts)


def rewrite(path, text, rows, kept):
    text, saved = mask_kept(text, kept)
    for r in rows:
        if r.kind in ("text", "dir") and r.applies_to(path):
            old, new = (r.old, r.new) if r.kind == "text" else (r.old + "/", r.new + "/")
            text = text.replace(old, new)
    for r in rows:
        if r.kind == "pattern" and r.applies_to(path):
            text = re.sub(f"(?<![{IDENT}])(?:{r.old})(?![{IDENT}])", r.new, text)
    everywhere = {r.old: r.new for r in rows if r.kind not in SPECIAL and r.applies_to(path)}
    code_only = {r.old: r.new for r in rows if r.kind == "local" and r.applies_to(path)}
    if everywhere:
        text = word_regex(everywhere).sub(lambda m: everywhere[m.group(1)], text)
    if code_only and path.endswith(CODE):
        rx = word_regex(code_only)
        text = outside_strings(text, lambda s: rx.sub(lambda m: code_only[m.group(1)], s),
                               path.endswith(".js"))
    return unmask(text, saved)


# A field-list row (numbered fields that became one list) is done by hand; the guard checks it.
SPECIAL = {"member", "file", "dir", "text", "pattern", "local", "kept", "field-list"}


def rename_members(rows, build):
    """clang-rename takes each member's meaning from its type, over every translation unit."""
    members = [r for r in rows if r.kind == "member"]
    if not members:
        return
    with open(os.path.join(build, "compile_commands.json")) as f:
        units = [u for u in json.load(f) if u["file"].endswith(".cpp")]
    work = tempfile.mkdtemp(prefix="vocabulary-")
    # The first unit of each run must know every symbol: one that includes every header.
    seed = os.path.join(work, "seed.cpp")
    headers = [p for p in subprocess.check_output(["git", "ls-files", "src/*.h"], cwd=ROOT, text=True).split()
               if "/web/" not in p and "/sdl/" not in p and "/espeak/" not in p]
    with open(seed, "w") as f:
        f.writelines(f'#include "{os.path.join(ROOT, h)}"\n' for h in headers)
    base = next(u for u in units if u["file"].endswith("src/model/BankLoader.cpp"))
    seed_unit = dict(base, file=seed)
    if "command" in seed_unit:
        seed_unit["command"] = seed_unit["command"].replace(base["file"], seed)
    else:
        seed_unit["arguments"] = [seed if a == base["file"] else a for a in seed_unit["arguments"]]
    with open(os.path.join(work, "compile_commands.json"), "w") as f:
        json.dump(units + [seed_unit], f)
    pairs = os.path.join(work, "pairs.yaml")
    with open(pairs, "w") as f:
        for r in members:
            f.write(f"- QualifiedName: {r.old}\n  NewName: {r.new}\n")
    fixes = os.path.join(work, "fixes")
    os.mkdir(fixes)
    files = [u["file"] for u in units]
    chunks = [files[i::os.cpu_count() or 2] for i in range(os.cpu_count() or 2)]

    def run(i):
        return subprocess.run(["clang-rename-14", "-p", work, "--force", f"--input={pairs}",
                               f"--export-fixes={fixes}/{i}.yaml", seed] + chunks[i],
                              capture_output=True, text=True)

    with ThreadPoolExecutor(len(chunks)) as pool:
        for i, done in enumerate(pool.map(run, range(len(chunks)))):
            if done.returncode:
                sys.exit(f"clang-rename failed on chunk {i}:\n{done.stderr[-4000:]}")
    subprocess.check_call(["clang-apply-replacements-14", fixes])


def apply(build):
    rows = read_table()
    if subprocess.check_output(["git", "status", "--porcelain"], cwd=ROOT, text=True).strip():
        sys.exit("commit or stash first: the rename runs over a clean tree")
    rename_members(rows, build)
    moves = {r.old: r.new for r in rows if r.kind == "file"}
    # A file named after a type or a screen (Verbo.h, VerboTest.cpp, MainScene.yaml) follows it.
    named = {r.old: r.new for r in rows if r.kind in ("type", "screen")}
    for path in subprocess.check_output(["git", "ls-files"], cwd=ROOT, text=True).splitlines():
        folder, name = os.path.split(path)
        stem, dot, rest = name.partition(".")
        for suffix in ("", "Test"):
            if path not in moves and stem.endswith(suffix) and stem[:len(stem) - len(suffix)] in named:
                moves[path] = os.path.join(folder, named[stem[:len(stem) - len(suffix)]] + suffix + dot + rest)
    dirs = [(r.old + "/", r.new + "/") for r in rows if r.kind == "dir"]
    for path in subprocess.check_output(["git", "ls-files"], cwd=ROOT, text=True).splitlines():
        new = moves.get(path, path)
        for old_dir, new_dir in dirs:
            if new.startswith(old_dir):
                new = new_dir + new[len(old_dir):]
        if new != path:
            os.makedirs(os.path.join(ROOT, os.path.dirname(new)), exist_ok=True)
            subprocess.check_call(["git", "mv", path, new], cwd=ROOT)
    kept = sorted((r.old for r in rows if r.kind == "kept"), key=len, reverse=True)
    changed = 0
    for path in tracked_text_files():
        full = os.path.join(ROOT, path)
        with open(full, encoding="utf-8") as f:
            text = f.read()
        new = rewrite(path, text, rows, kept)
        if new != text:
            with open(full, "w", encoding="utf-8") as f:
                f.write(new)
            changed += 1
    print(f"{changed} files rewritten, {len(moves)} moved by name")


def leftovers():
    """Every place outside the table where an old name is still written, each row within its
    scope (a scoped word keeps its other meanings elsewhere: `time`, `option`)."""
    rows = read_table()
    kept = sorted((r.old for r in rows if r.kind == "kept"), key=len, reverse=True)
    # A member's word may also be another thing's right name (info, the log's level): such a
    # row says "unchecked" in its note, with the reason.
    words = [r for r in rows if r.kind not in ("file", "dir", "text", "pattern", "kept")
             and not r.note.startswith("unchecked")]
    literal = [r for r in rows if r.kind in ("dir", "text")]
    patterns = [(r, re.compile(f"(?<![{IDENT}])(?:{r.old})(?![{IDENT}])")) for r in rows if r.kind == "pattern"]
    tracked = set(subprocess.check_output(["git", "ls-files"], cwd=ROOT, text=True).splitlines())
    found = [f"{r.old}: still tracked" for r in rows if r.kind == "file" and r.old in tracked]
    for path in tracked_text_files():
        code_only = ("local", "member")
        here = {r.word() for r in words if r.applies_to(path) and r.kind not in code_only}
        rx = word_regex(here) if here else None
        # Locals and members are only renamed in code: Spanish texts keep their words ("el sujeto").
        local = {r.word() for r in words if r.applies_to(path) and r.kind in code_only}
        local_rx = word_regex(local) if local and path.endswith(CODE) else None
        texts = [r.old + "/" if r.kind == "dir" else r.old for r in literal if r.applies_to(path)]
        regexes = [p for r, p in patterns if r.applies_to(path)]
        with open(os.path.join(ROOT, path), encoding="utf-8") as f:
            text, _ = mask_kept(f.read(), kept)
        code = outside_strings(text, lambda s: s, path.endswith(".js"), blank=True).split("\n")
        for p in regexes:
            for m in p.finditer(text):
                found.append(f"{path}:{text.count(chr(10), 0, m.start()) + 1}: {p.pattern}")
        for number, line in enumerate(text.split("\n"), 1):
            hits = [m.group(1) for m in rx.finditer(line)] if rx else []
            hits += [m.group(1) for m in local_rx.finditer(code[number - 1])] if local_rx else []
            hits += [t for t in texts if t in line]
            if hits:
                found.append(f"{path}:{number}: {', '.join(sorted(set(hits)))}")
    return found


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "apply":
        apply(os.path.abspath(sys.argv[2]))
    elif len(sys.argv) == 2 and sys.argv[1] == "check":
        found = leftovers()
        print("\n".join(found) if found else "no old name is left outside the table")
        sys.exit(1 if found else 0)
    else:
        sys.exit(__doc__)
