#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Lists the words a user sees that are not marked for translation.

lupdate reads the program's sources into a temporary .ts and reports only the
strings that are marked. To find the unmarked ones, this reads every C++
string literal in the program's folders and keeps those that look like words
for a reader:
  - a phrase or a sentence anywhere: two words or more, one with a vowel, once
    placeholders (%1), mnemonics (&) and HTML tags are set aside;
  - a single word, capitalised at most at its start, where it is the last
    argument of a setter that shows it (setText, setToolTip, setAccessibleName ...),
    or where it sits in a table (= {...}) that holds such phrases.
A u"" or u8"" literal is never marked: lupdate reads only plain "" (and R"()").
Object names, settings keys, paths, style sheets, icon names and time formats
are single tokens or have no vowel, so they are not kept; neither are the
arguments of the calls that take such names (setObjectName, findChild,
qEnvironmentVariable ...) or that only a developer reads (qWarning,
static_assert ...). A kept literal is marked when lupdate found the same text
at that place in that file. Deliberate exceptions are listed, each with its
reason, in the allow-list file; an entry that no longer matches fails too.

Usage: words.py SOURCE_DIR LUPDATE [ALLOW_LIST] [--all]
  --all  print every unmarked string, the allow-list's too (the exit status
         still counts only those the allow-list does not cover)
Exit status: 0 all marked, 1 some are not (or lupdate complained), 77 no lupdate.
"""

import fnmatch
import json
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# Top-level folders that are not the program: its tests, tools and benchmarks.
NOT_PROGRAM = {"tests", "bench", "fuzz", "tools", "docs", "debian", "assets"}

# Calls whose string arguments are names for the program, not words for a reader.
NAME_CALLS = {
    "setObjectName", "findChild", "findChildren", "objectName", "setProperty", "property",
    "inherits", "qputenv", "qgetenv", "qunsetenv", "qEnvironmentVariable",
    "qEnvironmentVariableIsSet", "qEnvironmentVariableIsEmpty", "qEnvironmentVariableIntValue",
    "setStyleSheet", "fromTheme", "setDesktopFileName", "setOrganizationName",
    "setOrganizationDomain", "QRegularExpression", "Q_DECLARE_TR_FUNCTIONS",
    # a developer's eyes only
    "static_assert", "Q_ASSERT_X", "qWarning", "qDebug", "qInfo", "qCritical", "qFatal",
    "qCWarning", "qCDebug", "qCInfo", "qCCritical", "Q_LOGGING_CATEGORY",
}
# Calls whose every string argument is shown as it stands, a single word too.
SHOW_CALLS = {
    "setText", "setToolTip", "setWindowTitle", "setAccessibleName", "setAccessibleDescription",
    "setPlaceholderText", "setStatusTip", "setWhatsThis", "setTitle", "setTabText",
    "setTabToolTip", "setLabelText", "showMessage", "setApplicationDescription", "setValueName",
    "addAction", "addMenu", "addButton", "setWindowIconText", "setSuffix", "setPrefix",
}
PP_NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|[0-9A-Za-z_.']|'[0-9A-Za-z])*")
IDENTIFIER = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")
STRING_START = re.compile(r'(u8|u|U|L)?(R)?"')
CHAR_START = re.compile(r"(?:u8|u|U|L)?'")
# Calls that only change a string's type.
WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString", "QStringView",
            "fromLatin1", "fromUtf8", "fromUtf16", "fromLocal8Bit", "QByteArrayLiteral"}
TEMPLATE_CALLS = {"findChild", "findChildren", "qobject_cast"}
# The marking calls: their first argument is a context, not words.
CONTEXT_FIRST = {"translate", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_NOOP3", "QT_TRANSLATE_N_NOOP"}

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
           "\\": "\\", "'": "'", '"': '"', "?": "?", "0": "\0"}


class Literal:
    def __init__(self, line, end_line, prefix, text, call, arg):
        self.line, self.end_line, self.prefix, self.text = line, end_line, prefix, text
        self.call, self.arg = call, arg
        self.last = False  # the call's last argument
        self.read_as = None  # the text lupdate took from it, where that differs
        self.table = None  # the initialiser it is in, if any
        self.lupdate_text = text


def decode(body, as_lupdate=False):
    """The characters a C++ string literal's body stands for; as_lupdate: as
    lupdate 6.4 reads them, whose \\u takes every hex digit that follows and
    keeps the low 16 bits (\\u221228 is U+1228, not U+2212 and "28")."""
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out.append(c)
            i += 1
            continue
        n = body[i + 1]
        if n in "uU" and as_lupdate:
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16) & 0xFFFF))
            i += 2 + len(m.group(0))
        elif n in "uU":
            width = 4 if n == "u" else 8
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        elif n == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(chr(int(m.group(0), 16)))
            i += 2 + len(m.group(0))
        elif n in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(chr(int(m.group(0), 8)))
            i += 1 + len(m.group(0))
        else:
            out.append(ESCAPES.get(n, n))
            i += 2
    return "".join(out)


def literals(source):
    """Every string literal, adjacent ones joined as the compiler joins them,
    with the call it is an argument of and its place among the arguments."""
    found = []
    stack = []  # per open bracket: [call name or None, argument index, literals, table]
    tables = 0  # initialisers (= {...}) seen
    last_word = None  # the identifier just before, for "name("
    prev = ""  # the last token's first character
    pending = None  # adjacent literals being joined
    i, line, n = 0, 1, len(source)
    at_line_start = True

    def flush():
        nonlocal pending
        if pending:
            found.append(pending)
        pending = None

    while i < n:
        c = source[i]
        if c == "\n":
            line += 1
            i += 1
            at_line_start = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = n if i < 0 else i
            continue
        if source.startswith("/*", i):
            end = source.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += source.count("\n", i, end)
            i = end
            continue
        if at_line_start and c == "#":
            # A directive: #include "x" names a file; the rest is code as any other.
            end = i
            while True:
                end = source.find("\n", end)
                if end < 0 or source[end - 1] != "\\":
                    break
                end += 1
            end = n if end < 0 else end
            directive = source[i:end]
            if re.match(r"#\s*include", directive):
                i = end
                continue
            i += 1
            at_line_start = False
            continue
        at_line_start = False
        m = STRING_START.match(source, i)
        if m and (i == 0 or not (source[i - 1].isalnum() or source[i - 1] == "_")):
            prefix, raw = m.group(1) or "", m.group(2)
            start_line = line
            if raw:
                open_paren = source.index("(", m.end())
                delim = source[m.end():open_paren]
                close = source.index(")" + delim + '"', open_paren)
                text = raw_text = source[open_paren + 1:close]
                end = close + len(delim) + 2
            else:
                j = m.end()
                while source[j] != '"':
                    j += 2 if source[j] == "\\" else 1
                raw_text = source[m.end():j]
                text = decode(raw_text)
                end = j + 1
            line += source.count("\n", i, end)
            if pending and pending.prefix == prefix:
                pending.text += text
                pending.lupdate_text += raw_text if raw else decode(raw_text, True)
                pending.end_line = line
            else:
                flush()
                # The call it is given to, through QStringLiteral() and its kind.
                outer = next((e for e in reversed(stack) if e[0] not in WRAPPERS), None)
                call, arg = (outer[0], outer[1]) if outer else (None, 0)
                pending = Literal(start_line, line, prefix, text, call, arg)
                pending.lupdate_text = raw_text if raw else decode(raw_text, True)
                pending.table = next((e[3] for e in reversed(stack) if e[3]), None)
                if outer:
                    outer[2].append(pending)
            i = end
            last_word = None
            prev = '"'
            continue
        flush()
        m = PP_NUMBER.match(source, i)
        if m:  # 1'000, 0x1p-3: a digit separator is no character literal
            i = m.end()
            last_word = None
            prev = "0"
            continue
        m = CHAR_START.match(source, i)
        if m:
            j = m.end()
            while source[j] != "'":
                j += 2 if source[j] == "\\" else 1
            i = j + 1
            last_word = None
            continue
        m = IDENTIFIER.match(source, i)
        if m:
            last_word = m.group(0)
            i = m.end()
            prev = "a"
            continue
        if source.startswith("::", i):
            i += 2
            continue
        table = None
        if c == "{":
            # A table: the braces after "=", and every brace inside them.
            if stack and stack[-1][3]:
                table = stack[-1][3]
            elif prev == "=":
                tables += 1
                table = tables
        if c in "([{":
            stack.append([last_word if c == "(" else None, 0, [], table])
        elif c in ")]}":
            if stack:
                _, count, inside, _ = stack.pop()
                for lit in inside:
                    lit.last = lit.arg == count
        elif c == "," and stack:
            stack[-1][1] += 1
        elif c == "<" and last_word in TEMPLATE_CALLS:
            # findChild<QLabel*>("name"): the call's name holds across its type
            i = source.index(">", i) + 1
            continue
        last_word = None
        prev = c
        i += 1
    flush()
    return found


WORD = re.compile(r"[^\W\d_]{2,}")
VOWEL = re.compile(r"[aeiouAEIOUàâäéèêëîïôöùûüÀ-ÖØ-öø-ÿ]")


def readable(text):
    """The words in a literal, with what only the program reads taken out."""
    text = re.sub(r"<[^<>]*>", " ", text)  # HTML tags
    text = re.sub(r"%(\d{1,2}|n|L\d)", " ", text)  # QString::arg placeholders
    text = re.sub(r"&(?=\w)", "", text)  # mnemonics
    text = re.sub(r"&\w+;", " ", text)  # HTML entities
    return text


def looks_like_words(lit):
    if lit.call in NAME_CALLS:
        return False
    if lit.call in CONTEXT_FIRST and lit.arg == 0:
        return False
    text = readable(lit.text)
    # A path, a file name or an identifier among them is no word: ":/icons/x-%1.png".
    tokens = [t for t in text.split() if WORD.search(t) and not re.search(r"[/\\=_]|^[.:]", t)]
    if not tokens:
        return False
    # A style sheet; a path, a name or a format is one token, or has no vowel.
    if "{" in lit.text and ":" in lit.text and ";" in lit.text:
        return False
    if len(tokens) >= 2 and any(VOWEL.search(t) for t in tokens):
        return True
    return lit.call in SHOW_CALLS and lit.last and one_word(lit)


def one_word(lit):
    """A single word with a vowel and a capital only first, as a word has it and
    an object name (mnuFile, Label26, txtRHDew) does not."""
    text = readable(lit.text).strip()
    return (lit.call not in NAME_CALLS and VOWEL.search(text) is not None
            and re.fullmatch(r"[^\W\d_][^\W\dA-Z_]*[.:!?…]*", text) is not None)


def program_files(root):
    out = []
    for folder, dirs, files in os.walk(root):
        rel = os.path.relpath(folder, root)
        top = rel.split(os.sep)[0]
        if rel == ".":
            # Nor a build folder (build-test/, the package's obj-*/), whose generated
            # sources are not the program's own.
            dirs[:] = sorted(d for d in dirs
                             if d not in NOT_PROGRAM and not d.startswith((".", "build", "obj-"))
                             and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        else:
            dirs.sort()
        if rel == "." or top in NOT_PROGRAM:
            continue
        for f in sorted(files):
            if f.endswith((".cpp", ".h", ".ui")):
                out.append(os.path.join(rel, f).replace(os.sep, "/"))
    return out


def marked(root, files, lupdate):
    """(file, text) -> the lines lupdate found that text on; lupdate's complaints."""
    with tempfile.TemporaryDirectory() as tmp:
        listing = os.path.join(tmp, "files.lst")
        with open(listing, "w", encoding="utf-8") as f:
            f.write("".join(os.path.join(root, p) + "\n" for p in files))
        ts = os.path.join(tmp, "words.ts")
        run = subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "absolute",
                              "@" + listing, "-ts", ts], capture_output=True, text=True,
                             check=False)
        complaints = [l.replace(root + os.sep, "") for l in (run.stdout + run.stderr).splitlines()
                      if l.strip()]
        if run.returncode != 0:
            complaints.append(f"lupdate ended with status {run.returncode}")
        found = {}
        if os.path.exists(ts):
            for message in ET.parse(ts).getroot().iter("message"):
                source = message.findtext("source") or ""
                for loc in message.iter("location"):
                    path = os.path.normpath(os.path.join(tmp, loc.get("filename")))
                    rel = os.path.relpath(path, root).replace(os.sep, "/")
                    found.setdefault((rel, source), []).append(int(loc.get("line", "0")))
    return found, complaints


def read_allow_list(path):
    entries = []
    if not path:
        return entries
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not line.strip() or line.startswith("#"):
                continue
            m = re.match(r'(\S+) (".*") -- (\S.*)$', line.rstrip("\n"))
            text = None
            if m:
                try:
                    text = json.loads(m.group(2))
                except json.JSONDecodeError:
                    m = None
            if not m:
                sys.exit(f'{path}:{number}: not PATH "TEXT" -- REASON')
            entries.append({"where": f"{path}:{number}", "glob": m.group(1), "text": text,
                            "used": False})
    return entries


def allowed(entries, path, text):
    for e in entries:
        if fnmatch.fnmatchcase(path, e["glob"]) and e["text"] in ("*", text):
            e["used"] = True
            return True
    return False


def main(argv):
    show_all = "--all" in argv
    args = [a for a in argv if a != "--all"]
    if len(args) < 2:
        sys.exit(__doc__)
    root, lupdate = os.path.abspath(args[0]), args[1]
    allow_path = args[2] if len(args) > 2 else None
    if not lupdate or lupdate.endswith("NOTFOUND") or not os.access(lupdate, os.X_OK):
        print(f"lupdate not found ({lupdate or 'none given'}): install qt6-l10n-tools; skipped")
        return 77
    files = program_files(root)
    found, complaints = marked(root, files, lupdate)
    entries = read_allow_list(allow_path)

    unmarked, excused = [], []
    for path in files:
        if not path.endswith((".cpp", ".h")):
            continue
        with open(os.path.join(root, path), encoding="utf-8") as f:
            every = literals(f.read())
        kept = [l for l in every if looks_like_words(l)]
        # A table that holds words holds them in its single words too: a tab's
        # "Wind" beside "Wind Chill".
        wordy = {l.table for l in kept if l.table}
        kept += [l for l in every if l.table in wordy and l not in kept and one_word(l)]
        kept.sort(key=lambda l: l.line)
        # Each line lupdate gave marks the nearest literal of that text at or after it
        # (a call's line may come before its literal's).
        claimed = set()
        for lit in kept:
            lines = found.get((path, lit.text), []) if lit.prefix == "" else []
            near = [l for l in lines if lit.line - 8 <= l <= lit.end_line and l not in claimed]
            if near:
                claimed.add(max(near))
                continue
            # Marked, but lupdate reads the text otherwise than the compiler does.
            if lit.lupdate_text != lit.text and any(
                    lit.line - 8 <= l <= lit.end_line
                    for l in found.get((path, lit.lupdate_text), [])):
                lit.read_as = lit.lupdate_text
            (excused if allowed(entries, path, lit.text) else unmarked).append((path, lit))

    status = 0
    if complaints:
        print("lupdate complained:")
        print("\n".join("  " + c for c in complaints))
        status = 1
    shown = sorted(unmarked + excused if show_all else unmarked,
                   key=lambda pl: (pl[0], pl[1].line))
    if shown:
        print(f"{len(shown)} string(s) a user sees not marked for translation"
              f"{' (the allow-list is ignored)' if show_all else ''}:")
        for path, lit in shown:
            hint = (f" (a {lit.prefix}\"\" literal: lupdate reads only plain \"\" ones)"
                    if lit.prefix else "")
            if lit.read_as:
                hint = (" (marked, but lupdate reads it as "
                        f"{json.dumps(lit.read_as, ensure_ascii=False)}, so no translation "
                        "would ever match: write the character itself, not a \\u escape)")
            print(f"  {path}:{lit.line}: {json.dumps(lit.text, ensure_ascii=False)}{hint}")
    if unmarked:
        print("Mark each with tr() in a QObject, else QCoreApplication::translate() or "
              "QT_TRANSLATE_NOOP() with the library's context (README, \"Words a user sees\"), "
              "or list it, with its reason, in " + (allow_path or "the allow-list") + ".")
        status = 1
    stale = [e for e in entries if not e["used"]]
    for e in stale:
        print(f"{e['where']}: matches no unmarked string any more; remove it")
        status = 1
    if status == 0:
        print(f"every string a user sees in the {len(files)} program files is marked for "
              f"translation, but for the {len(excused)} the allow-list excuses")
    return status


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
