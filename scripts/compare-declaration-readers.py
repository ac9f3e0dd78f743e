#!/usr/bin/env python3
"""Compares two builds of the C declaration reader over real declarations.

Usage: scripts/compare-declaration-readers.py OLD_COMMIT [--new COMMIT] [--show N]

The corpus is every function prototype and every structure member of the
C library's headers (each preprocessed by gcc -E) and of zlib.h as written
(its OF((...)) lists, FAR and ZEXTERN unexpanded). Each prototype's parameter
list and each member declaration is read by the reader of OLD_COMMIT and by
the one of the working tree (or of the commit --new names); every declaration the two read differently is
counted under the form it uses, and N examples of each form are shown. A text
that stands in several headers is read once; a header that does not preprocess
on its own is left out.
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

DRIVER = r"""
#include <iostream>
#include <string>
#include "old/declaration_reader.h"
#include "new/declaration_reader.h"

template <class D> std::string Shown(const std::vector<D>& ds) {
    std::string s;
    for (const D& d : ds) s += (s.empty() ? "" : " ; ") + d.type + "|" + d.name + "|" + d.array;
    return s;
}

int main() {
    for (std::string line; std::getline(std::cin, line);) {
        const std::string text = line.substr(2);
        if (line[0] == 'P') {
            std::cout << Shown(vt::oldtext::ReadParameterList(text)) << '\t'
                      << Shown(vt::text::ReadParameterList(text)) << '\n';
        } else {
            std::cout << Shown(vt::oldtext::ReadMemberLine(text)) << '\t'
                      << Shown(vt::text::ReadMemberLine(text)) << '\n';
        }
    }
}
"""


def reader_source(commit, name):
    if commit is None:
        with open(os.path.join(ROOT, "src/text", name)) as source:
            return source.read()
    return subprocess.run(["git", "-C", ROOT, "show", f"{commit}:src/text/{name}"], check=True,
                          capture_output=True, text=True).stdout


def build_driver(old_commit, new_commit, work):
    sources = []
    for folder, commit, namespace in (("old", old_commit, "vt::oldtext"), ("new", new_commit, "vt::text")):
        os.makedirs(os.path.join(work, folder))
        for name in ("declaration_reader.h", "declaration_reader.cpp"):
            text = reader_source(commit, name).replace("namespace vt::text", f"namespace {namespace}")
            text = text.replace('#include "text/declaration_reader.h"', f'#include "{folder}/declaration_reader.h"')
            with open(os.path.join(work, folder, name), "w") as out:
                out.write(text)
        sources.append(os.path.join(work, folder, "declaration_reader.cpp"))
    driver = os.path.join(work, "driver.cpp")
    with open(driver, "w") as out:
        out.write(DRIVER)
    program = os.path.join(work, "driver")
    subprocess.run(["g++", "-std=c++20", "-O1", "-I", work, driver, *sources, "-o", program], check=True)
    return program


def glibc_headers():
    listing = subprocess.run(["dpkg", "-L", "libc6-dev"], capture_output=True, text=True).stdout.split()
    return sorted(h for h in listing if h.startswith("/usr/include/") and h.endswith(".h")
                  and os.path.isfile(h) and "/bits/" not in h and "/gnu/" not in h and "/sys/" not in h
                  or h.startswith("/usr/include/sys/") and h.endswith(".h"))


def preprocessed(header):
    run = subprocess.run(["gcc", "-E", "-P", "-D_GNU_SOURCE", "-include", header, "-x", "c", "/dev/null"],
                         capture_output=True, text=True)
    return run.stdout if run.returncode == 0 else ""


def as_written(header):
    text = open(header, encoding="latin-1").read()
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r"^[ \t]*#([^\n]*\\\n)*[^\n]*", "", text, flags=re.M)  # directives, continued lines too
    return text


def matching(text, open_at):
    depth = 0
    for i in range(open_at, len(text)):
        if text[i] in "([{":
            depth += 1
        elif text[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i
    return len(text) - 1


def statements(text):
    """The top-level statements and, for each structure or union body, its member statements."""
    top, members = [], []
    start, i = 0, 0
    while i < len(text):
        ch = text[i]
        if ch == "(" or ch == "[":
            i = matching(text, i) + 1
            continue
        if ch == "{":
            close = matching(text, i)
            head = text[start:i]
            if re.search(r'extern\s*"C"\s*$', head):
                inner_top, inner_members = statements(text[i + 1:close])
                top.extend(inner_top)
                members.extend(inner_members)
                i = start = close + 1
                continue
            if re.search(r"\b(struct|union)\b[^;]*$", head):
                members.extend(member_statements(text[i + 1:close]))
            i = close + 1
            start = i if not re.search(r"\b(struct|union|enum)\b", head) else start
            continue
        if ch == ";":
            top.append(text[start:i])
            start = i + 1
        i += 1
    return top, members


def member_statements(body):
    found, start, i = [], 0, 0
    while i < len(body):
        ch = body[i]
        if ch in "([":
            i = matching(body, i) + 1
            continue
        if ch == "{":
            close = matching(body, i)
            found.extend(member_statements(body[i + 1:close]))
            # The declarators of the nested type itself are left out.
            end = body.find(";", close)
            start = i = len(body) if end < 0 else end + 1
            continue
        if ch == ";":
            found.append(body[start:i])
            start = i + 1
        i += 1
    return [s for s in found if s.strip() and "{" not in s]


NOT_A_NAME = {"__attribute__", "__asm__", "__asm", "sizeof", "__typeof__", "__alignof__", "OF", "Z_ARG"}


def parameter_list(prototype):
    """The text inside a prototype's parameter parentheses: the first pair after
    an identifier that is no declarator group ("(*name)") nor an attribute's."""
    i = 0
    while i < len(prototype):
        if prototype[i] != "(":
            i += 1
            continue
        close = matching(prototype, i)
        inside = prototype[i + 1:close]
        word = re.search(r"([A-Za-z_][A-Za-z_0-9]*)\s*$", prototype[:i])
        group = inside.lstrip()[:1] in ("*", "^")
        if word and word.group(1) in ("OF", "Z_ARG"):
            return inside
        if word and not group and word.group(1) not in NOT_A_NAME:
            return inside
        i = close + 1
    return None


def is_prototype(statement):
    s = statement.strip()
    return "(" in s and not s.startswith("typedef") and "=" not in s.split("(")[0]


def collapse(text):
    return re.sub(r"\s+", " ", text).strip()


KINDS = [
    ("restrict qualifier", lambda t: re.search(r"\b(restrict|__restrict|__restrict__)\b", t)),
    ("bit-field width", lambda t: re.search(r"(?<!:):(?!:)", t)),
    ("macro parentheses OF((...))", lambda t: t.lstrip().startswith("(")),
    ("__attribute__ / __asm__", lambda t: "__attribute__" in t or "__asm__" in t),
    ("__extension__", lambda t: "__extension__" in t),
    ("function pointer / declarator in parentheses", lambda t: "(" in t),
    ("variadic \"...\"", lambda t: "..." in t),
    ("array", lambda t: "[" in t),
    ("FAR / macro words", lambda t: re.search(r"\b(FAR|z_const|ZEXPORT)\b", t)),
]


def kind_of(text):
    for name, test in KINDS:
        if test(text):
            return name
    return "other"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old_commit")
    parser.add_argument("--new", default=None)
    parser.add_argument("--show", type=int, default=3)
    args = parser.parse_args()

    corpus = collections.OrderedDict()
    sources = [(h, preprocessed(h)) for h in glibc_headers()]
    sources += [(h, as_written(h)) for h in ("/usr/include/zlib.h", "/usr/include/zconf.h") if os.path.isfile(h)]
    for header, text in sources:
        top, members = statements(text)
        for statement in top:
            if is_prototype(statement):
                listed = parameter_list(statement)
                if listed is not None:
                    corpus.setdefault(("P", collapse(listed)), collapse(statement))
        for member in members:
            corpus.setdefault(("M", collapse(member) + ";"), collapse(member))

    with tempfile.TemporaryDirectory() as work:
        program = build_driver(args.old_commit, args.new, work)
        lines = "".join(f"{kind} {text}\n" for kind, text in corpus)
        output = subprocess.run([program], input=lines, capture_output=True, text=True, check=True).stdout

    counts = collections.Counter()
    examples = collections.defaultdict(list)
    totals = collections.Counter(kind for kind, _ in corpus)
    for (kind, text), reading in zip(corpus, output.splitlines()):
        old, new = reading.split("\t")
        if old == new:
            continue
        form = kind_of(text)
        if form == "other" and re.search(r"(^|; )[^|;]*\|\|", new):
            form = "a type without a name"
        form = ("prototype: " if kind == "P" else "member: ") + form
        counts[form] += 1
        if len(examples[form]) < args.show:
            examples[form].append((text, old, new))

    print(f"prototypes read: {totals['P']}, structure members read: {totals['M']}, "
          f"read differently: {sum(counts.values())}")
    for form, count in counts.most_common():
        print(f"\n{count:6}  {form}")
        for text, old, new in examples[form]:
            print(f"        {text}\n          old: {old}\n          new: {new}")


if __name__ == "__main__":
    sys.exit(main())
