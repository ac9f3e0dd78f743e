#!/usr/bin/env python3
"""Compares two builds of the C declaration readers over real declarations.

Usage: scripts/compare-declaration-readers.py OLD_COMMIT [--new COMMIT] [--show N]

Four readings are compared:
- the prototype reader over each whole function prototype (the method's return
  type, the words before its name, the name and the parameters);
- the parameter-list finder over each whole prototype, with the list reader
  after it: the parameters Auto-Insert and Verify store (a build without the
  finder takes the text from the first "(" to the next ")", as they did then);
- the list reader over each prototype's parameter list;
- the member reader over each structure member.

The corpus comes in two passes:
- the C library's headers, those under sys/ among them, each preprocessed by
  gcc -E, and zlib.h and zconf.h as written (their OF((...)) lists, FAR and
  ZEXTERN unexpanded) without comments;
- headers as written with their comments kept, line breaks and all, as an
  author pastes from them: zlib's, OpenGL's (GL/), curses' and X11's, each
  where installed.
Preprocessor lines are left out of both. Each text is read by the readers of
OLD_COMMIT and by those of the working tree (or of the commit --new names);
every text the two read differently is counted under its reader and the form
it uses, and N examples of each are shown. A text that stands in several
headers is read once; a header that does not preprocess on its own is left out.
"""

import argparse
import collections
import glob
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

READERS = ("declaration_reader.h", "declaration_reader.cpp", "prototype_parser.h", "prototype_parser.cpp")

DRIVER = r"""
#include <iostream>
#include <string>
#include "old/readers.h"
#include "new/readers.h"

template <class D> std::string Shown(const std::vector<D>& ds) {
    std::string s;
    for (const D& d : ds) s += (s.empty() ? "" : " ; ") + d.type + "|" + d.name + "|" + d.array;
    return s;
}

std::string Shown(const std::optional<vt::text::StringList>& entries) {
    if (!entries) return "<none>";
    std::string s;
    for (const std::string& entry : *entries) s += entry + "|";
    return s;
}

template <class Reader> std::string Reading(char kind, const std::string& text) {
    switch (kind) {
        case 'P': return Shown(Reader::ReadParameterList(text));
        case 'M': return Shown(Reader::ReadMemberLine(text));
        case 'R': return Shown(Reader::ParsePrototype(text));
        default: return Shown(Reader::Found(text));
    }
}

// One line out per line in: a line break or a tab in a reading is written escaped.
std::string OnOneLine(const std::string& text) {
    std::string line;
    for (char ch : text) line += ch == '\n' ? "\\n" : ch == '\t' ? "\\t" : std::string(1, ch);
    return line;
}

int main() {
    for (std::string line; std::getline(std::cin, line);) {
        std::string text = line.substr(2);
        for (char& ch : text) if (ch == '\x01') ch = '\n';
        std::cout << OnOneLine(Reading<vt::text::old::Readers>(line[0], text)) << '\t'
                  << OnOneLine(Reading<vt::text::now::Readers>(line[0], text)) << '\n';
    }
}
"""

# The readers of one build under one name; Found is what Auto-Insert reads
# from a whole declaration.
ADAPTER = """
#include "{folder}/prototype_parser.h"
#include "{folder}/declaration_reader.h"
namespace vt::text::{namespace} {{
struct Readers {{
    static std::optional<StringList> ParsePrototype(const std::string& d) {{ return {namespace}::ParsePrototype(d); }}
    static std::vector<Declaration> ReadParameterList(const std::string& l) {{ return {namespace}::ReadParameterList(l); }}
    static std::vector<Declaration> ReadMemberLine(const std::string& l) {{ return {namespace}::ReadMemberLine(l); }}
    static std::vector<Declaration> Found(const std::string& d) {{ return ReadParameterList({found}); }}
}};
}}
"""


def reader_source(commit, name):
    if commit is None:
        with open(os.path.join(ROOT, "src/text", name)) as source:
            return source.read()
    return subprocess.run(["git", "-C", ROOT, "show", f"{commit}:src/text/{name}"], check=True,
                          capture_output=True, text=True).stdout


def build_driver(old_commit, new_commit, work):
    """The driver with the readers of both builds, each in a namespace nested in
    vt::text, so that both use the working tree's text helpers."""
    sources = []
    for folder, commit, namespace in (("old", old_commit, "old"), ("new", new_commit, "now")):
        os.makedirs(os.path.join(work, folder))
        has_finder = False
        for name in READERS:
            text = reader_source(commit, name).replace("namespace vt::text {", f"namespace vt::text::{namespace} {{")
            text = re.sub(r'#include "text/(declaration_reader|prototype_parser)\.h"',
                          rf'#include "{folder}/\1.h"', text)
            has_finder = has_finder or "FindParameterList" in text
            with open(os.path.join(work, folder, name), "w") as out:
                out.write(text)
            if name.endswith(".cpp"):
                sources.append(os.path.join(work, folder, name))
        found = "FindParameterList(d, 1).list" if has_finder else 'TextPart(TextPart(d, "(", 1), ")", 0)'
        with open(os.path.join(work, folder, "readers.h"), "w") as out:
            out.write(ADAPTER.format(folder=folder, namespace=namespace, found=found))
    driver = os.path.join(work, "driver.cpp")
    with open(driver, "w") as out:
        out.write(DRIVER)
    program = os.path.join(work, "driver")
    helpers = [os.path.join(ROOT, "src", f) for f in ("text/text_helpers.cpp", "platform/ui/strings.cpp")]
    subprocess.run(["g++", "-std=c++20", "-O1", "-I", work, "-I", os.path.join(ROOT, "src"), driver, *sources,
                    *helpers, "-o", program], check=True)
    return program


def glibc_headers():
    """The C library's headers but its internal bits/ and gnu/ ones."""
    listing = subprocess.run(["dpkg", "-L", "libc6-dev"], capture_output=True, text=True).stdout.split()
    return sorted(h for h in listing if h.startswith("/usr/include/") and h.endswith(".h") and os.path.isfile(h)
                  and "/bits/" not in h and "/gnu/" not in h)


def written_headers():
    """Headers of libraries an author wraps, as installed."""
    patterns = ("zlib.h", "zconf.h", "GL/*.h", "curses.h", "panel.h", "menu.h", "form.h", "term.h", "X11/*.h")
    found, seen = [], set()
    for pattern in patterns:
        for header in sorted(glob.glob(os.path.join("/usr/include", pattern))):
            if os.path.realpath(header) not in seen:
                seen.add(os.path.realpath(header))
                found.append(header)
    return found


def preprocessed(header):
    run = subprocess.run(["gcc", "-E", "-P", "-D_GNU_SOURCE", "-include", header, "-x", "c", "/dev/null"],
                         capture_output=True, text=True)
    return run.stdout if run.returncode == 0 else ""


def literal_end(text, open_at):
    """Past the literal opening at `open_at`; one left open ends with its line."""
    i = open_at + 1
    while i < len(text):
        if text[i] == "\\":
            i += 2
            continue
        if text[i] == text[open_at]:
            return i + 1
        if text[i] == "\n":
            return i
        i += 1
    return len(text)


def comment_end(text, i):
    if text.startswith("/*", i):
        end = text.find("*/", i + 2)
        return len(text) if end < 0 else end + 2
    end = text.find("\n", i)
    return len(text) if end < 0 else end


def directive_end(text, i):
    """The end of the preprocessor line at `i`: its continued lines and the
    comments that run on from it are part of it."""
    while i < len(text):
        if text.startswith("/*", i) or text.startswith("//", i):
            i = comment_end(text, i)
        elif text[i] in "\"'":
            i = literal_end(text, i)
        elif text.startswith("\\\n", i):
            i += 2
        elif text[i] == "\n":
            return i
        else:
            i += 1
    return i


def code_and_mask(text, keep_comments):
    """The text without its preprocessor lines (and comments, unless kept), and
    a copy of the same length in which comments and what literals hold are
    blanks too, where brackets and ";" are looked for. Line breaks stay."""
    code, mask = list(text), list(text)

    def blank(chars, start, end):
        for k in range(start, end):
            if chars[k] != "\n":
                chars[k] = " "

    i, line_start = 0, True
    while i < len(text):
        if text.startswith("/*", i) or text.startswith("//", i):
            end = comment_end(text, i)
            blank(mask, i, end)
            if not keep_comments:
                blank(code, i, end)
        elif text[i] in "\"'":
            end = literal_end(text, i)
            blank(mask, i + 1, end - 1)
            line_start = False
        elif text[i] == "#" and line_start:
            end = directive_end(text, i)
            blank(code, i, end)
            blank(mask, i, end)
        else:
            end = i + 1
            if text[i] == "\n":
                line_start = True
            elif text[i] not in " \t\r\f\v":
                line_start = False
        i = end
    return "".join(code), "".join(mask)


def matching(mask, open_at):
    depth = 0
    for i in range(open_at, len(mask)):
        if mask[i] in "([{":
            depth += 1
        elif mask[i] in ")]}":
            depth -= 1
            if depth == 0:
                return i
    return len(mask) - 1


def line_rest(mask, semicolon):
    """Where a statement ending at `semicolon` ends: with the rest of its line
    when that holds only blanks and comments ("int n; /* the count */")."""
    end = mask.find("\n", semicolon)
    end = len(mask) if end < 0 else end
    return end if not mask[semicolon + 1:end].strip() else semicolon + 1


Statement = collections.namedtuple("Statement", "start semicolon end block")


def body_statements(mask, start=0, end=None, ends_with_block=lambda head: False):
    """Each statement of mask[start:end], a body's or a file's, as a Statement:
    where it starts; its ";" (or `end` where none follows); where the next one
    starts, past the ";" and, for a statement without a block, the blanks and
    comments after it on its line; and the (open, close) of its "{...}" block,
    or None. A block's declarators run up to the ";" after it, unless
    ends_with_block(the mask before the "{") says the statement ends with the
    block (a function's body); then the "}" stands for the ";". Parentheses
    and brackets are passed whole; what follows the last ";" is no statement."""
    end = len(mask) if end is None else end
    begin = i = start
    while i < end:
        ch = mask[i]
        if ch in "([":
            i = matching(mask, i) + 1
        elif ch == "{":
            close = matching(mask, i)
            semicolon = close if ends_with_block(mask[begin:i]) else mask.find(";", close, end)
            semicolon = end if semicolon < 0 else semicolon
            yield Statement(begin, semicolon, semicolon + 1, (i, close))
            begin = i = semicolon + 1
        elif ch == ";":
            statement = Statement(begin, i, line_rest(mask, i), None)
            yield statement
            begin = i = statement.end
        else:
            i += 1


def statements(code, mask):
    """The top-level statements, each with its ";" and the comment after it on
    its line, and, for each structure or union body, its member statements
    alike; each as its text and its mask."""
    top, members = [], []
    start, i = 0, 0
    while i < len(mask):
        ch = mask[i]
        if ch == "(" or ch == "[":
            i = matching(mask, i) + 1
            continue
        if ch == "{":
            close = matching(mask, i)
            head = mask[start:i]
            if re.search(r'extern\s*"\s*"\s*$', head):
                inner_top, inner_members = statements(code[i + 1:close], mask[i + 1:close])
                top.extend(inner_top)
                members.extend(inner_members)
                i = start = close + 1
                continue
            if re.search(r"\b(struct|union)\b[^;]*$", head):
                members.extend(member_statements(code[i + 1:close], mask[i + 1:close]))
            i = close + 1
            start = i if not re.search(r"\b(struct|union|enum)\b", head) else start
            continue
        if ch == ";":
            end = line_rest(mask, i)
            top.append((code[start:end], mask[start:end]))
            start = end
        i += 1
    return top, members


def member_statements(code, mask):
    found = []
    for statement in body_statements(mask):
        if statement.block:
            # The declarators of the nested type itself are left out.
            open_at, close = statement.block
            found.extend(member_statements(code[open_at + 1:close], mask[open_at + 1:close]))
        else:
            found.append((code[statement.start:statement.end], mask[statement.start:statement.end]))
    return [(c, m) for c, m in found if m.replace(";", "").strip() and "{" not in m]


NOT_A_NAME = {"__attribute__", "__asm__", "__asm", "sizeof", "__typeof__", "__alignof__", "OF", "Z_ARG"}


def parameter_list(code, mask):
    """The text inside a prototype's parameter parentheses: the first pair after
    an identifier that is no declarator group ("(*name)") nor an attribute's."""
    i = 0
    while i < len(mask):
        if mask[i] != "(":
            i += 1
            continue
        close = matching(mask, i)
        word = re.search(r"([A-Za-z_][A-Za-z_0-9]*)\s*$", mask[:i])
        group = mask[i + 1:close].lstrip()[:1] in ("*", "^")
        if word and (word.group(1) in ("OF", "Z_ARG") or not group and word.group(1) not in NOT_A_NAME):
            return code[i + 1:close]
        i = close + 1
    return None


def is_prototype(mask):
    s = mask.strip()
    return "(" in s and not s.startswith("typedef") and "=" not in s.split("(")[0]


def collapse(text):
    return re.sub(r"\s+", " ", text).strip()


def collapse_keeping_lines(text):
    """Blanks made one, a line break and the indentation after it one line break and one blank."""
    text = re.sub(r"[ \t\r\f\v]*\n\s*", "\n ", text.strip())
    return re.sub(r"[ \t\r\f\v]+", " ", text)


KINDS = [
    ("comment", lambda t: "/*" in t or "//" in t),
    ("__attribute__ / __asm__ / __declspec", lambda t: re.search(r"__attribute__|__asm__|__declspec", t)),
    ("string or character literal", lambda t: '"' in t or "'" in t),
    ("restrict qualifier", lambda t: re.search(r"\b(restrict|__restrict|__restrict__)\b", t)),
    ("bit-field width", lambda t: re.search(r"(?<!:):(?!:)", t)),
    ("macro parentheses OF((...))", lambda t: t.lstrip().startswith("(") or re.search(r"\w\s*\(\s*\(", t)),
    ("__extension__", lambda t: "__extension__" in t),
    ("function pointer / declarator in parentheses", lambda t: t.count("(") > 1 or "(" in t and "=" not in t),
    ("variadic \"...\"", lambda t: "..." in t),
    ("array", lambda t: "[" in t),
    ("FAR / macro words", lambda t: re.search(r"\b(FAR|z_const|ZEXPORT)\b", t)),
]

READER_NAMES = {"R": "prototype reader", "F": "parameter-list finder", "P": "list reader", "M": "member reader"}


def kind_of(text):
    for name, test in KINDS:
        if test(text):
            return name
    return "other"


def add_header(corpus, header, code, mask, squeeze):
    def trimmed(text, text_mask):
        """Without the blanks and comments before it, as an author copies it."""
        lead = len(text_mask) - len(text_mask.lstrip())
        return text[lead:], text_mask[lead:]

    top, members = statements(code, mask)
    for statement, statement_mask in (trimmed(*s) for s in top):
        if not is_prototype(statement_mask):
            continue
        listed = parameter_list(statement, statement_mask)
        if listed is None:
            continue
        corpus.setdefault(("P", squeeze(listed)), header)
        corpus.setdefault(("R", squeeze(statement)), header)
        corpus.setdefault(("F", squeeze(statement)), header)
    for member, _ in (trimmed(*m) for m in members):
        corpus.setdefault(("M", squeeze(member)), header)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old_commit")
    parser.add_argument("--new", default=None)
    parser.add_argument("--show", type=int, default=3)
    args = parser.parse_args()

    corpus = collections.OrderedDict()
    for header in glibc_headers():
        add_header(corpus, header, *code_and_mask(preprocessed(header), False), collapse)
    for header in ("/usr/include/zlib.h", "/usr/include/zconf.h"):
        if os.path.isfile(header):
            add_header(corpus, header, *code_and_mask(open(header, encoding="latin-1").read(), False), collapse)
    first_pass = len(corpus)
    written = written_headers()
    for header in written:
        add_header(corpus, header, *code_and_mask(open(header, encoding="latin-1").read(), True),
                   collapse_keeping_lines)

    with tempfile.TemporaryDirectory() as work:
        program = build_driver(args.old_commit, args.new, work)
        lines = "".join(f"{kind} {text}".replace("\n", "\x01") + "\n" for kind, text in corpus)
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
        form = f"{READER_NAMES[kind]}: {form}"
        counts[form] += 1
        if len(examples[form]) < args.show:
            examples[form].append((text, old, new))

    print(f"headers as written with comments: {', '.join(os.path.relpath(h, '/usr/include') for h in written)}")
    print(f"texts read: {len(corpus)} ({first_pass} preprocessed or without comments, "
          f"{len(corpus) - first_pass} with comments kept)")
    print("by reader: " + ", ".join(f"{name} {totals[kind]}" for kind, name in READER_NAMES.items()))
    print(f"read differently: {sum(counts.values())}")
    for form, count in sorted(counts.items(), key=lambda item: (item[0].split(":")[0], -item[1])):
        print(f"\n{count:6}  {form}")
        for text, old, new in examples[form]:
            shown = text.replace("\n", "\\n")
            print(f"        {shown}\n          old: {old}\n          new: {new}")


if __name__ == "__main__":
    sys.exit(main())
