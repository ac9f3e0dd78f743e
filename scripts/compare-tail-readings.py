#!/usr/bin/env python3
"""Compares builds of the last-member reading over real records, and each
reading with the record as the compiler lays it out.

Usage: scripts/compare-tail-readings.py OLD_COMMIT [OLD_COMMIT ...] [--new COMMIT] [--show N]

The corpus is every record (struct or union, typedef'd or not) that the C
library's and the kernel's headers declare with a member sized "[0]" or "[]",
at any depth: a member of a named nested record is reached as "inner.data",
one of an anonymous record by its name alone. Each record's definition is
taken as the header writes it, comments and preprocessor lines kept, from its
"struct" (or "typedef") to the ";" after its closing brace.

Each member is read by IsLastStructureMember of each OLD_COMMIT and of the
working tree (or of the commit --new names), through both ways a definition
reaches it: stored as imported, and typed into the object editor's memo,
whose lines the memo normalises when it loses focus; each with LF and with
CR LF line breaks. The memo's normalisation is its own function, cut out of
the new build's object editor. Every member that two builds, or two entry
points of one, read differently is counted under the builds' readings, with
the definitions of N of each.

Each header is also compiled with a program that prints, for each member,
sizeof and the alignment of its record and the member's offsetof: the tail
has room where sizeof(S) - offsetof(S, path) < alignof(S). Every member the
new build reads as last without that room is listed, and so is every member
with that room the new build does not read as last. A header that compiles
only as C is measured as C, and one that needs the socket headers before it
gets them.
"""

import argparse
import collections
import concurrent.futures
import os
import re
import runpy
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# The C text walkers of compare-declaration-readers.py, shared.
_declaration_script = runpy.run_path(os.path.join(ROOT, "scripts", "compare-declaration-readers.py"),
                                     run_name="compare_declaration_readers")
code_and_mask, matching, body_statements = (_declaration_script[name] for name in
                                            ("code_and_mask", "matching", "body_statements"))

ENTRY_POINTS = ("stored LF", "stored CR LF", "typed LF", "typed CR LF")


# --- The corpus --------------------------------------------------------------

IDENTIFIER = r"[A-Za-z_]\w*"
RECORD_HEAD = re.compile(rf"\b(struct|union)\s*({IDENTIFIER})?\s*$")
RECORD_START = re.compile(r"\b(typedef\s+)?(struct|union)\b")
EXTERN_C = re.compile(r'extern\s*"\s*"\s*$')
ATTRIBUTE = re.compile(r"\b(__attribute__|__attribute|__asm__|__asm)\s*\(")


class Record:
    """A record a header declares: its definition as written, the type name a
    program names it by, and its members sized "[0]" or "[]" as (name, path)."""

    def __init__(self, header, definition, type_name, members):
        self.header, self.definition, self.type_name, self.members = header, definition, type_name, members


def blank_attributes(mask):
    """The mask with each attribute and assembler name blanked, its length kept."""
    chars = list(mask)
    for found in ATTRIBUTE.finditer(mask):
        close = matching(mask, found.end() - 1)
        chars[found.start():close + 1] = " " * (close + 1 - found.start())
    return "".join(chars)


def flexible_declarators(statement, prefix):
    """The (name, path) of each declarator of a member statement whose array
    has a dimension "0" or none; declarators in parentheses and macro calls
    ("__DECLARE_FLEX_ARRAY(__u8, data)") are none."""
    statement = blank_attributes(statement)
    if "(" in statement:
        return []
    found = []
    for declarator in statement.split(","):
        named = re.search(rf"({IDENTIFIER})\s*((?:\[[^\[\]]*\]\s*)+)$", declarator.rstrip())
        if named and any(d.strip() in ("", "0") for d in re.findall(r"\[([^\[\]]*)\]", named.group(2))):
            found.append((named.group(1), prefix + named.group(1)))
    return found


def flexible_members(mask, start, end, prefix=""):
    """The (name, path) of each member sized "[0]" or "[]" in the record body
    mask[start:end], through nested records: a named one adds its name to
    the path, an anonymous one nothing. The members of an array of records and
    of a nested type that declares no member are not reached."""
    found = []
    for statement in body_statements(mask, start, end):
        if not statement.block:
            found.extend(flexible_declarators(mask[statement.start:statement.semicolon], prefix))
            continue
        open_at, close = statement.block
        head = RECORD_HEAD.search(blank_attributes(mask[statement.start:open_at]))
        declarators = blank_attributes(mask[close + 1:statement.semicolon]).strip()
        if head and not declarators and not head.group(2):
            found.extend(flexible_members(mask, open_at + 1, close, prefix))
        elif head and re.fullmatch(IDENTIFIER, declarators):
            found.extend(flexible_members(mask, open_at + 1, close, f"{prefix}{declarators}."))
        elif head:
            found.extend(flexible_declarators(declarators, prefix))
    return found


def type_name(head, declarators):
    """How a program names the record whose head (RECORD_HEAD's match in the
    text before its "{") and declarators after its "}" are given: by its tag,
    or else by the first name its typedef gives it; None for an anonymous
    record's variable."""
    if head.group(2):
        return f"{head.group(1)} {head.group(2)}"
    if not re.search(r"\btypedef\b", head.string):
        return None
    first = re.match(rf"\s*({IDENTIFIER})", blank_attributes(declarators))
    return first.group(1) if first else None


def records_in(header, text, mask, start, end):
    """The records declared at the top level of text[start:end] (within
    'extern "C"' blocks too) that have a member sized "[0]" or "[]"."""
    def ends_with_block(head):
        """An 'extern "C"' block and a function's body have no declarators."""
        return EXTERN_C.search(head) or blank_attributes(head).rstrip().endswith(")")

    found = []
    for statement in body_statements(mask, start, end, ends_with_block):
        if not statement.block:
            continue
        open_at, close = statement.block
        head_mask = mask[statement.start:open_at]
        if EXTERN_C.search(head_mask):
            found.extend(records_in(header, text, mask, open_at + 1, close))
            continue
        # A function's head, ending with ")", is no record's.
        head_mask = blank_attributes(head_mask)
        head = RECORD_HEAD.search(head_mask)
        members = flexible_members(mask, open_at + 1, close) if head else []
        name = head and type_name(head, mask[close + 1:statement.semicolon])
        if members and name:
            begin = statement.start + RECORD_START.search(head_mask).start()
            found.append(Record(header, text[begin:statement.semicolon + 1], name, list(dict.fromkeys(members))))
    return found


def system_headers():
    """The C library's and the kernel's headers but the C library's internal
    bits/ and gnu/ ones, which are not included on their own."""
    listing = subprocess.run(["dpkg", "-L", "libc6-dev", "linux-libc-dev"], capture_output=True,
                             text=True).stdout.split()
    return sorted(h for h in listing if h.startswith("/usr/include/") and h.endswith(".h") and os.path.isfile(h)
                  and "/bits/" not in h and "/gnu/" not in h)


def corpus(headers):
    """The records with their members, each definition once, the first header
    that writes it keeping it."""
    records, seen = [], set()
    for header in headers:
        with open(header, encoding="latin-1") as source:
            text = source.read()
        _, mask = code_and_mask(text, True)
        for record in records_in(header, text, mask, 0, len(mask)):
            if record.definition not in seen:
                seen.add(record.definition)
                records.append(record)
    return records


# --- The builds of the reading -----------------------------------------------

def source(commit, path):
    """The file at `path` in the commit, or in the working tree where the
    commit is None; None where it has none."""
    if commit is None:
        full = os.path.join(ROOT, path)
        if not os.path.isfile(full):
            return None
        with open(full) as text:
            return text.read()
    run = subprocess.run(["git", "-C", ROOT, "show", f"{commit}:{path}"], capture_output=True, text=True)
    return run.stdout if run.returncode == 0 else None


def defining_file(commit, function, folder):
    """The .cpp file under `folder` that defines the function."""
    pattern = rf"^[a-z:]+ {function}\("
    if commit is None:
        run = subprocess.run(["grep", "-rlE", "--include=*.cpp", pattern, folder], cwd=ROOT, capture_output=True,
                             text=True)
        found = run.stdout.split()
    else:
        run = subprocess.run(["git", "-C", ROOT, "grep", "-lE", pattern, commit, "--", f"{folder}/*.cpp"],
                             capture_output=True, text=True)
        found = [line.split(":", 1)[1] for line in run.stdout.split()]
    if len(found) != 1:
        sys.exit(f"{commit or 'the working tree'}: {function} is defined in {found or 'no file'} under {folder}")
    return found[0]


Item = collections.namedtuple("Item", "name text mask")


def top_level_items(text):
    """The declarations and definitions at namespace scope of a C++ source,
    each as the name it declares (a type's, a function's or a variable's),
    its text with the comments above it, and its mask."""
    _, mask = code_and_mask(text, True)
    items = []
    start = i = 0

    def add(end):
        item = mask[start:end]
        named = (re.search(rf"\b(?:class|struct|enum|union)\s+(?:class\s+|struct\s+)?({IDENTIFIER})", item)
                 or re.search(rf"({IDENTIFIER})\s*\(", item) or re.search(rf"({IDENTIFIER})\s*[=\[{{;]", item))
        items.append(Item(named and named.group(1), text[start:end], item))

    while i < len(mask):
        ch = mask[i]
        if ch in "([":
            i = matching(mask, i) + 1
        elif ch == "{":
            head = mask[start:i]
            if re.search(r"\bnamespace\b[\w:\s]*$", head):
                start = i = i + 1
                continue
            close = matching(mask, i)
            is_type = re.match(r"\s*(template\s*<[^>]*>\s*)?(class|struct|enum|union)\b", head)
            is_variable = "=" in head.split("(")[0] or "(" not in head
            end = mask.find(";", close) + 1 if is_type or is_variable else close + 1
            add(end)
            start = i = end
        elif ch == "}":  # a namespace closes
            start = i = i + 1
        elif ch == ";":
            add(i + 1)
            start = i = i + 1
        else:
            i += 1
    return items


def definitions_reached(text, roots):
    """The top-level items of a C++ source that the roots name, with those
    they name in turn, in the source's order."""
    items = top_level_items(text)
    wanted, names = set(), list(roots)
    while names:
        name = names.pop()
        for k, item in enumerate(items):
            if item.name == name and k not in wanted:
                wanted.add(k)
                names.extend(re.findall(IDENTIFIER, item.mask))
    return "".join(items[k].text for k in sorted(wanted))


DECLARATION = """#pragma once
#include <string>
namespace vt::editors::objects::{namespace} {{
bool IsLastStructureMember(const std::string& structureDefn, const std::string& name);
}}
"""

# In a build's namespace, text:: is that build's copy of the declaration
# reader; what the copy lacks (StringList, TextPart) is the working tree's.
TEXT_ALIAS = "namespace vt::text::{namespace} {{ using namespace ::vt::text; }}\n" \
             "namespace vt::editors::objects::{namespace} {{ namespace text = ::vt::text::{namespace}; }}\n"


def namespaced(text, namespace):
    """A source of a build with its namespaces nested in the build's own, and
    its includes of the build's other files made the copies'."""
    text = text.replace("namespace vt::text {", f"namespace vt::text::{namespace} {{")
    text = text.replace("namespace vt::editors::objects {", f"namespace vt::editors::objects::{namespace} {{")
    text = re.sub(r'#include "(?:text|editors/objects)/(declaration_reader|comment_readings|last_member)\.h"',
                  rf'#include "{namespace}/\1.h"', text)
    return text


def cut_reading(text):
    """IsLastStructureMember and what it reaches, cut out of a file that also
    holds other things (as structure_members.cpp did), with the system
    headers and the text helpers it includes."""
    includes = re.findall(r'^#include (?:<[^>]+>|"text/[^"]+")$', text, re.M)
    return "\n".join(includes) + "\n#include \"editors/objects/last_member.h\"\n" \
        "namespace vt::editors::objects {\n" + definitions_reached(text, ["IsLastStructureMember"]) + "\n}\n"


def write_build(commit, namespace, work):
    """Writes a build's reading into work/namespace: last_member.cpp (whole,
    or cut out of the file that defines the reading), comment_readings.*
    where the build has them, and its declaration reader. Returns its .cpp
    files."""
    folder = os.path.join(work, namespace)
    os.makedirs(folder)
    defining = defining_file(commit, "IsLastStructureMember", "src/editors/objects")
    reading = source(commit, defining)
    files = {
        "last_member.h": DECLARATION.format(namespace=namespace),
        "last_member.cpp": reading if defining.endswith("/last_member.cpp") else cut_reading(reading),
    }
    for path in ("src/editors/objects/comment_readings.h", "src/editors/objects/comment_readings.cpp",
                 "src/text/declaration_reader.h", "src/text/declaration_reader.cpp"):
        text = source(commit, path)
        if text is not None:
            files[os.path.basename(path)] = text
    files["declaration_reader.h"] += TEXT_ALIAS.format(namespace=namespace)
    for name, text in files.items():
        with open(os.path.join(folder, name), "w") as out:
            out.write(namespaced(text, namespace))
    return [os.path.join(folder, name) for name in files if name.endswith(".cpp")]


DRIVER = r"""
#include <iostream>
#include <string>
#include "builds.h"
#include "text/text_helpers.h"

// The text as the object editor's memo leaves it when it loses focus.
std::string Typed(const std::string& definition) {
    vt::text::StringList lines = vt::text::TextToLines(definition).value_or(vt::text::StringList{});
    for (std::string& line : lines) line = vt::editors::objects::memo::NormaliseStructureLine(line);
    return vt::text::LinesToText(lines);
}

std::string WithCrLf(const std::string& text) {
    std::string crlf;
    for (char ch : text) crlf += ch == '\n' ? "\r\n" : std::string(1, ch);
    return crlf;
}

// In: a member's name, a tab and its record's definition, \x01 for each line
// break. Out: for each build a tab and its readings, L for last and - for
// not, stored LF, stored CR LF, typed LF, typed CR LF.
int main() {
    for (std::string line; std::getline(std::cin, line);) {
        const std::size_t tab = line.find('\t');
        const std::string name = line.substr(0, tab);
        std::string definition = line.substr(tab + 1);
        for (char& ch : definition) if (ch == '\x01') ch = '\n';
        const std::string texts[] = {definition, WithCrLf(definition), Typed(definition),
                                     Typed(WithCrLf(definition))};
        for (const Reading isLast : kBuilds) {
            std::cout << '\t';
            for (const std::string& text : texts) std::cout << (isLast(text, name) ? 'L' : '-');
        }
        std::cout << '\n';
    }
}
"""


def write_memo(commit, work):
    """The memo's own line normalisation, cut out of the object editor."""
    text = source(commit, "src/editors/objects/object_texts.cpp")
    with open(os.path.join(work, "memo.h"), "w") as out:
        out.write('#pragma once\n#include <string>\n#include "text/text_helpers.h"\n'
                  "namespace vt::editors::objects::memo {\n"
                  + definitions_reached(text, ["NormaliseStructureLine"]) + "\n}\n")


def build_driver(commits, work, pool):
    """The driver with each build's reading in a namespace of its own, all on
    the working tree's text helpers; the memo's normalisation is the last
    build's. Its sources compile in parallel."""
    namespaces = [f"b{k}" for k in range(len(commits))]
    sources = [cpp for commit, namespace in zip(commits, namespaces) for cpp in write_build(commit, namespace, work)]
    write_memo(commits[-1], work)
    with open(os.path.join(work, "builds.h"), "w") as out:
        out.write("".join(f'#include "{namespace}/last_member.h"\n' for namespace in namespaces))
        out.write('#include "memo.h"\nusing Reading = bool (*)(const std::string&, const std::string&);\n')
        out.write("const Reading kBuilds[] = {" + ", ".join(
            f"vt::editors::objects::{namespace}::IsLastStructureMember" for namespace in namespaces) + "};\n")
    with open(os.path.join(work, "driver.cpp"), "w") as out:
        out.write(DRIVER)
    sources += [os.path.join(work, "driver.cpp")]
    sources += [os.path.join(ROOT, "src", f) for f in ("text/text_helpers.cpp", "platform/ui/strings.cpp")]

    def compiled(k, cpp):
        target = os.path.join(work, f"{k}.o")
        subprocess.run(["g++", "-std=c++20", "-O1", "-c", "-I", work, "-I", os.path.join(ROOT, "src"), cpp, "-o",
                        target], check=True)
        return target

    objects = list(pool.map(compiled, range(len(sources)), sources))
    program = os.path.join(work, "driver")
    subprocess.run(["g++", *objects, "-o", program], check=True)
    return program


def read(program, members):
    """Sets each member's readings, one for each build, from the driver."""
    lines = "".join(f"{m.name}\t{m.record.definition}".replace("\n", "\x01") + "\n" for m in members)
    output = subprocess.run([program], input=lines, capture_output=True, encoding="latin-1", check=True).stdout
    for member, line in zip(members, output.splitlines()):
        member.readings = line.split("\t")[1:]


# --- The records as compiled -------------------------------------------------

LAYOUT = """#include <stddef.h>
#include <stdio.h>
{prelude}#include "{header}"
#ifdef __cplusplus
#define ALIGNMENT(T) alignof(T)
#else
#define ALIGNMENT(T) _Alignof(T)
#endif
int main(void) {{
{lines}    return 0;
}}
"""

COMPILERS = (("C++", ["g++", "-x", "c++", "-std=gnu++17"]), ("C", ["gcc", "-x", "c", "-std=gnu11"]))

# What a header that does not compile alone may need before it (linux/sctp.h
# uses the socket flags and uint32_t, for one).
PRELUDES = ("", "#include <stdint.h>\n#include <sys/types.h>\n#include <sys/socket.h>\n")


def measured(header, members, program):
    """sizeof, offsetof and alignment of each member of a header, by its
    index, and the language they were compiled in; else the first error."""
    lines = "".join(f'    printf("{k} %zu %zu %zu\\n", sizeof({m.record.type_name}), '
                    f'offsetof({m.record.type_name}, {m.path}), (size_t)ALIGNMENT({m.record.type_name}));\n'
                    for k, m in members)
    error = None
    for prelude in PRELUDES:
        with open(program + ".c", "w") as out:
            out.write(LAYOUT.format(prelude=prelude, header=header, lines=lines))
        for language, compiler in COMPILERS:
            run = subprocess.run([*compiler, "-w", program + ".c", "-o", program], capture_output=True, text=True)
            if run.returncode == 0:
                printed = subprocess.run([program], capture_output=True, text=True, check=True).stdout
                return {int(k): Layout(int(size), int(offset), int(alignment), language)
                        for k, size, offset, alignment in (line.split() for line in printed.splitlines())}, None
            error = error or next((line for line in run.stderr.splitlines() if "error" in line), run.stderr.strip())
    return {}, error


def lay_out(header, members, work):
    """Sets the layout of each (index, member) of a header: all at once in C++
    where the header compiles as C++, else in C, else with a prelude; each
    member alone where the header's program compiles in none of these, and
    the first error for one that still does not."""
    found, error = measured(header, members, os.path.join(work, f"layout{members[0][0]}"))
    if error and len(members) > 1:
        for member in members:
            lay_out(header, [member], work)
        return
    for k, member in members:
        member.layout, member.error = found.get(k), error


def laying_out(members, work, pool):
    """Lays out every member, the headers in parallel; returns the futures."""
    by_header = collections.defaultdict(list)
    for k, member in enumerate(members):
        by_header[member.record.header].append((k, member))
    return [pool.submit(lay_out, header, found, work) for header, found in by_header.items()]


# --- The report --------------------------------------------------------------

class Layout(collections.namedtuple("Layout", "size offset alignment language")):
    """A record's size and alignment and a member's offset in it, as compiled."""

    def has_room(self):
        """Whether the tail runs on into the block after the record: less
        than one alignment's padding follows the member's offset."""
        return self.size - self.offset < self.alignment

    def __str__(self):
        return f"sizeof {self.size}, offsetof {self.offset}, alignment {self.alignment} ({self.language})"


class Member:
    """A member sized "[0]" or "[]", its readings by each build ("L" last,
    "-" not, for each entry point) and its layout as compiled."""

    def __init__(self, record, name, path):
        self.record, self.name, self.path = record, name, path
        self.readings, self.layout, self.error = [], None, None

    def __str__(self):
        return f"{os.path.relpath(self.record.header, '/usr/include')}: {self.record.type_name} .{self.path}"


def print_definition(definition):
    """The definition as written, indented under its member."""
    print("\n".join("          | " + line for line in definition.splitlines()))


def print_summary(headers, records, members):
    """What the corpus holds and how much of it compiled."""
    compiled = [m for m in members if m.layout]
    languages = collections.Counter(m.layout.language for m in compiled)
    print(f"headers read: {len(headers)}, {len({r.header for r in records})} with such records")
    print(f"records with a member sized [0] or []: {len(records)}; members: {len(members)} "
          f"({sum('.' in m.path for m in members)} in a named nested record)")
    print(f"compiled: {len(compiled)} members ({', '.join(f'{n} as {l}' for l, n in languages.items())}); "
          f"not compiled: {len(members) - len(compiled)}; with room as compiled: "
          f"{sum(m.layout.has_room() for m in compiled)}")


def print_counts(labels, members):
    """How many members each build reads as last through each entry point."""
    width = max(len(label) for label in labels)
    print(f"\nread as last, of {len(members)} members:\n  {'':{width}}  " + "  ".join(ENTRY_POINTS))
    for b, label in enumerate(labels):
        counts = [sum(m.readings[b][e] == "L" for m in members) for e in range(len(ENTRY_POINTS))]
        print(f"  {label:{width}}  " + "  ".join(f"{n:>{len(e)}}" for n, e in zip(counts, ENTRY_POINTS)))


def print_against_layouts(label, members):
    """How the new build's readings (last through any entry point, or through
    none) stand to the room the records give as compiled."""
    rooms = ("room", "no room", "not compiled")
    pairs = collections.Counter(("last" if "L" in m.readings[-1] else "not last",
                                 rooms[2] if not m.layout else rooms[0] if m.layout.has_room() else rooms[1])
                                for m in members)
    print(f"\n{label} against the records as compiled:\n  {'':8}  " + "  ".join(rooms))
    for reading in ("last", "not last"):
        print(f"  {reading:8}  " + "  ".join(f"{pairs[reading, room]:>{len(room)}}" for room in rooms))


def print_differences(labels, members, show):
    """Every member two builds, or two entry points of one, read differently,
    under the builds' readings."""
    print("\nreadings below: L last, - not, for " + ", ".join(ENTRY_POINTS))
    kinds = collections.defaultdict(list)
    for member in members:
        if len(set("".join(member.readings))) > 1:
            kinds["  ".join(f"{label} {r}" for label, r in zip(labels, member.readings))].append(member)
    print(f"read differently by two builds or two entry points: {sum(len(found) for found in kinds.values())}")
    for kind, found in sorted(kinds.items(), key=lambda item: -len(item[1])):
        print(f"\n{len(found):6}  {kind}")
        for n, member in enumerate(found):
            print(f"        {member}  {member.layout or member.error}")
            if n < show:
                print_definition(member.record.definition)


def print_members(title, found, show):
    """A member a line with the new build's readings, the definitions of the first `show`."""
    print(f"\n{title}: {len(found)}")
    for n, member in enumerate(found):
        print(f"    {member}  {member.layout or member.error}  read {member.readings[-1]}")
        if n < show:
            print_definition(member.record.definition)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("old_commits", nargs="+", metavar="OLD_COMMIT")
    parser.add_argument("--new", default=None)
    parser.add_argument("--show", type=int, default=3)
    args = parser.parse_args()

    headers = system_headers()
    records = corpus(headers)
    members = [Member(record, name, path) for record in records for name, path in record.members]
    commits = [*args.old_commits, args.new]
    labels = [*args.old_commits, args.new or "working tree"]

    with tempfile.TemporaryDirectory() as work, \
            concurrent.futures.ThreadPoolExecutor(os.cpu_count()) as pool:
        compiling = laying_out(members, work, pool)
        read(build_driver(commits, work, pool), members)
        for future in compiling:
            future.result()

    print_summary(headers, records, members)
    print_counts(labels, members)
    print_against_layouts(labels[-1], members)
    print_differences(labels, members, args.show)
    new = labels[-1]
    print_members(f"read as last by the {new} without room as compiled (now refused)",
                  [m for m in members if "L" in m.readings[-1] and m.layout and not m.layout.has_room()], len(members))
    print_members(f"with room as compiled, not read as last by the {new}",
                  [m for m in members if "L" not in m.readings[-1] and m.layout and m.layout.has_room()], args.show)
    print_members("not compiled", [m for m in members if not m.layout], 0)


if __name__ == "__main__":
    sys.exit(main())
