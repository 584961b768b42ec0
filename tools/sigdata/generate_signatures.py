#!/usr/bin/env python3
# Turns the project's signature data file into the stored form the program
# carries (signatures/builtin_signatures.cpp):
#   - exact patterns: every byte plus StoredPatternOffset, modulo 256;
#   - wildcard patterns: "??" as 7Ch 3Fh, "*" as 7Ch 2Ah, every other
#     element plus the offset, and FFh 00h after the last element;
#   - the records of both tables, the detector records, the locator table
#     and the wildcard position table;
#   - from the routine column, the one list of repair routines: the id each
#     record carries (signatures/repair_routines.h) and the tables that turn
#     an id into the routine, one in each library that owns routines
#     (disinfect/file_routine_table.cpp, bootrec/boot_routine_table.cpp).
#
#   tools/sigdata/generate_signatures.py            rewrite the files
#   tools/sigdata/generate_signatures.py --check    exit 1 when one differs
#
# A record without a pattern ("-" in the data file: no public scan string
# for that name) gets placeholder bytes of the shortest length its table
# allows and MatchRule::Never, so no search compares them. The test-file
# record gets MatchRule::TestFile: only a file that is the test file itself
# (the whole test string at its start, white space after it, at most 128
# bytes) is reported under its name, never the string inside other data.
import argparse
import os
import sys

OFFSET = 0x5A
BOOT_COUNT, FILE_COUNT, WILD_COUNT, DETECTOR_COUNT = 125, 1640, 190, 11
INTERPRETER = "RunDisinfectionString"
GENERATED_NOTE = ["// Made by tools/sigdata/generate_signatures.py from the routine column of",
                  "// signatures/data/builtin_signatures.tsv; edit the data file and run the",
                  "// generator again instead of editing this file."]

TEST_FILE_RECORD = "EICAR-Test-File"
EXACT_PLACEHOLDER = "00" * 10
WILD_PLACEHOLDER = "00" * 9

DETECTOR_ORDER = ["1260", "Casper", "V2P6", "Tequila", "Maltese Amoeba", "Mutation EngineG", "Necros",
                  "TPE encryptor", "NUKE encryptor", "S_Bug decryptor", "Tremor"]
# record index, name, entry offset, end offset, start offset
LOCATORS = [(139, "16850", 1184, None, None), (453, "Happy MondayA", -98, None, None)]
# wildcard name, entry offset, end offset (no start offsets are built in)
POSITIONS = [
    ("PCBB.1658/1701a(w)", 0, None), ("PCBB.1658/1701b(w)", 0, None), ("PCBB.1658/1701c(w)", 0, None),
    ("PCBB.1658/1701d(w)", 0, None), ("PCBB.1658/1701e(w)", 0, None), ("PCBB.1658/1701f(w)", 0, None),
    ("Virus 101 (W)", 9, None), ("P1 (W)", 3, None), ("Flip.2153.A or .2343 (W)", 0, None),
    ("Flip.2153.C (W)", 2, None), ("Holo (W)", 0, None), ("USSR-1594 (W)", 5, None),
    ("Pregnant (W)", 0, None), ("DM-330 (w)", 0, None), ("1024-SBC (w)", 0, None), ("HH&H (W)", 0, None),
    ("Simulate(w)G", 0, None), ("WordSwap1387/1503(w)G", 0, None), ("WordSwap1391(w)G", 0, None),
    ("WordSwap1485(w)G", 0, None), ("Chemmy (W)", None, 480), ("Cheeba (W)", None, 480),
    ("Phoenix-2000(w)G", 0, None), ("Todor(w)A", None, 1936),
]


def read_records(path):
    out = {"boot": [], "file": [], "wild": [], "detector": []}
    with open(path) as f:
        for line in f:
            if line.startswith("#") or line.startswith("table\t") or not line.strip():
                continue
            cols = line.rstrip("\n").split("\t")
            table, name, pattern, flags, routine = cols[:5]
            rule = "Never" if pattern == "-" else "TestFile" if name == TEST_FILE_RECORD else None
            if pattern == "-" and table != "detector":
                pattern = WILD_PLACEHOLDER if table == "wild" else EXACT_PLACEHOLDER
            out[table].append({"name": name, "pattern": "" if pattern == "-" else pattern, "flags": flags,
                               "routine": routine, "rule": rule if table != "detector" else None})
    return out


def elements(pattern):
    out, i = [], 0
    while i < len(pattern):
        if pattern[i] == "*":
            out.append(0x2A)
            i += 1
        elif pattern[i:i + 2] == "??":
            out.append(0x3F)
            i += 2
        else:
            out.append(int(pattern[i:i + 2], 16))
            i += 2
    return out


def fail(message):
    sys.exit("generate_signatures: " + message)


def c_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def stored_exact(pattern):
    return [(b + OFFSET) & 0xFF for b in bytes.fromhex(pattern)]


def stored_wild(name, pattern):
    stored, is_literal = [], []
    for e, token in zip(elements(pattern), tokens(pattern)):
        if token in ("??", "*"):
            stored += [0x7C, e]
            is_literal += [False, False]
        else:
            if e in (0x3F, 0x2A):
                fail(f"{name}: a wildcard pattern cannot hold the literal byte {e:02X}h")
            stored.append((e + OFFSET) & 0xFF)
            is_literal.append(True)
    # The restore step reads exactly the elements; still, no stored pair may
    # look like an escape or an end mark, so the stored form reads one way.
    for i in range(len(stored) - 1):
        if is_literal[i] and stored[i] == 0x7C and stored[i + 1] in (0x3F, 0x2A):
            fail(f"{name}: offset {OFFSET:02X}h makes an escape out of plain bytes")
        if stored[i] == 0xFF and stored[i + 1] == 0x00:
            fail(f"{name}: offset {OFFSET:02X}h puts an end mark inside the pattern")
    return stored + [0xFF, 0x00]


def tokens(pattern):
    out, i = [], 0
    while i < len(pattern):
        if pattern[i] == "*":
            out.append("*")
            i += 1
        else:
            out.append(pattern[i:i + 2])
            i += 2
    return out


def flags_of(rec):
    value = 1 if rec["flags"] == "v" else 0
    if rec["routine"].startswith("#"):
        value |= int(rec["routine"][1:]) << 1
    return value


def routine_name(rec):
    name = rec["routine"]
    return INTERPRETER if name.startswith("#") else name


def routine_of(rec):
    name = routine_name(rec)
    return "RepairRoutine::None" if name == "-" else f"RepairRoutine::{name}"


# Every routine the column names, with the kind of record it repairs: a
# boot routine is called with a drive, a file routine with a file.
def routine_kinds(recs):
    kinds = {INTERPRETER: "File"}
    for table in ("boot", "file", "wild", "detector"):
        kind = "Boot" if table == "boot" else "File"
        for rec in recs[table]:
            name = routine_name(rec)
            if name == "-":
                continue
            if not name.isidentifier() or name in ("None",):
                fail(f"{rec['name']}: routine {name} is no function name")
            if kinds.setdefault(name, kind) != kind:
                fail(f"{name} is named by boot and by file records")
    return dict(sorted(kinds.items()))


def routine_header(kinds):
    out = ["// The repair routines, as ids: each signature record names its routine by",
           "// one, and the library that owns the routines turns the id into the",
           "// function. The signature tables need no link to those libraries."] + GENERATED_NOTE + [
           "#pragma once", "", "#include <cstddef>", "#include <cstdint>", "",
           "enum class SignatureKind : uint8_t;", "",
           "enum class RepairRoutine : uint8_t {", "    None,"]
    out += [f"    {name}," for name in kinds]
    out += ["};", f"inline constexpr size_t RepairRoutineCount = {len(kinds) + 1};", "",
            "// The kind of record each routine repairs (Free for None).",
            "extern const SignatureKind RepairRoutineKinds[RepairRoutineCount];", ""]
    return "\n".join(out)


def routine_table(kinds, kind, type_name, table_name, includes):
    out = [f"// Which {kind.lower()} routine each repair routine id names (nullptr for the",
           f"// ids of the other kind)."] + GENERATED_NOTE + [f'#include "{h}"' for h in includes] + [
           "", f"const {type_name} {table_name}[RepairRoutineCount] = {{", "    nullptr,"]
    for name, k in kinds.items():
        out.append(f"    {name}," if k == kind else f"    nullptr,   // {name}")
    out += ["};", ""]
    return "\n".join(out)


def rule_of(rec):
    return f", MatchRule::{rec['rule']}" if rec["rule"] else ""


def store_lines(macro, recs, stored_of):
    lines, offsets, pos = [f"#define {macro} \\"], [], 0
    for i, rec in enumerate(recs):
        data = stored_of(rec)
        offsets.append(pos)
        pos += len(data)
        text = "".join(f"\\x{b:02x}" for b in data)
        lines.append(f'    "{text}" /* {i} */ \\')
    lines.append("")
    return lines, offsets, pos


def generate(data_path, args_out):
    recs = read_records(data_path)
    counts = {k: len(v) for k, v in recs.items()}
    if counts != {"boot": BOOT_COUNT, "file": FILE_COUNT, "wild": WILD_COUNT, "detector": DETECTOR_COUNT}:
        fail(f"record counts {counts}")
    exact = recs["boot"] + recs["file"]
    for rec in exact:
        n = len(bytes.fromhex(rec["pattern"]))
        if not 10 <= n <= 26:
            fail(f"{rec['name']}: exact pattern of {n} bytes")
    for rec in recs["wild"]:
        n = len(elements(rec["pattern"]))
        if not 9 <= n <= 29:
            fail(f"{rec['name']}: wildcard pattern of {n} elements")
    if [r["name"] for r in recs["detector"]] != DETECTOR_ORDER:
        fail("detector records out of order")
    for index, name, *_ in LOCATORS:
        if exact[index]["name"] != name:
            fail(f"locator record {index} is {exact[index]['name']}, not {name}")
    wild_index = {r["name"]: i for i, r in enumerate(recs["wild"])}
    for name, *_ in POSITIONS:
        if name not in wild_index:
            fail(f"position table names {name}, which is not a wildcard record")

    out = ["// Built-in signatures in stored form. Made by tools/sigdata/generate_signatures.py",
           "// from signatures/data/builtin_signatures.tsv (see its header for the sources);",
           "// edit the data file and run the generator again instead of editing this file.",
           "// One record a line. This file is part of tlvscan (GPL-2.0-or-later).",
           '#include "signatures/internal/builtin_data.h"', ""]
    kinds = routine_kinds(recs)
    out += ["", f"const uint8_t StoredPatternOffset = 0x{OFFSET:02X};", "",
            "const SignatureKind RepairRoutineKinds[RepairRoutineCount] = {", "    SignatureKind::Free,"]
    out += [f"    SignatureKind::{k},   // {name}" for name, k in kinds.items()]
    out += ["};", ""]

    lines, exact_offsets, exact_size = store_lines("TLVSCAN_EXACT_STORE", exact,
                                                   lambda r: stored_exact(r["pattern"]))
    out += lines
    lines, wild_offsets, wild_size = store_lines("TLVSCAN_WILDCARD_STORE", recs["wild"],
                                                 lambda r: stored_wild(r["name"], r["pattern"]))
    out += lines
    out += ["uint8_t exactPatternStore[] = TLVSCAN_EXACT_STORE;",
            "const uint8_t builtinExactPatternStore[] = TLVSCAN_EXACT_STORE;",
            "const size_t exactPatternStoreSize = sizeof exactPatternStore;",
            "uint8_t wildcardPatternStore[] = TLVSCAN_WILDCARD_STORE;",
            "const uint8_t builtinWildcardPatternStore[] = TLVSCAN_WILDCARD_STORE;",
            "const size_t wildcardPatternStoreSize = sizeof wildcardPatternStore;",
            f"static_assert(sizeof exactPatternStore == {exact_size + 1});",
            f"static_assert(sizeof wildcardPatternStore == {wild_size + 1});", ""]

    out.append("#define TLVSCAN_EXACT_RECORDS \\")
    for i, rec in enumerate(exact):
        kind = "Boot" if i < BOOT_COUNT else "File"
        n = len(bytes.fromhex(rec["pattern"]))
        out.append(f"    {{SignatureKind::{kind}, exactPatternStore + {exact_offsets[i]}, {n}, {c_string(rec['name'])}, "
                   f"{routine_of(rec)}, 0, 0x{flags_of(rec):02X}{rule_of(rec)}}}, /* {i} */ \\")
    out.append("")
    out.append("#define TLVSCAN_WILDCARD_RECORDS \\")
    for i, rec in enumerate(recs["wild"]):
        n = len(elements(rec["pattern"]))
        state = "WildcardState::StoredEscaped"
        out.append(f"    {{SignatureKind::File, wildcardPatternStore + {wild_offsets[i]}, {n}, {c_string(rec['name'])}, "
                   f"{routine_of(rec)}, {state}, 0x{flags_of(rec):02X}{rule_of(rec)}}}, /* {i} */ \\")
    out.append("")
    out += ["SignatureTableImage signatureTableImage = {{'S', 'O', 'T', '=', '>'}, {TLVSCAN_EXACT_RECORDS}};",
            "const BuiltinRecordState builtinSignatureStates[BuiltinSignatureCount] = {TLVSCAN_EXACT_RECORDS};",
            "SignatureRecord WildcardTable[WildcardTableSize] = {TLVSCAN_WILDCARD_RECORDS};",
            "const SignatureRecord builtinWildcardRecords[BuiltinWildcardSignatures] = {TLVSCAN_WILDCARD_RECORDS};",
            ""]

    out.append("namespace {")
    for i, rec in enumerate(recs["detector"]):
        if rec["pattern"]:
            data = ", ".join(f"0x{b:02X}" for b in bytes.fromhex(rec["pattern"]))
            out.append(f"uint8_t detectorPattern{i}[] = {{{data}}};")
    out.append("}  // namespace")
    out.append("SignatureRecord detectorRecordStore[DetectorRecordCount] = {")
    for i, rec in enumerate(recs["detector"]):
        n = len(bytes.fromhex(rec["pattern"]))
        pattern = f"detectorPattern{i}" if rec["pattern"] else "nullptr"
        out.append(f"    {{SignatureKind::File, {pattern}, {n}, {c_string(rec['name'])}, "
                   f"{routine_of(rec)}, 0, 0x00}},")
    out += ["};", ""]

    def offset(value):
        return "WindowSkipped" if value is None else str(value)

    out.append("#define TLVSCAN_LOCATORS \\")
    for index, name, entry, end, start in LOCATORS:
        out.append(f"    {{{index}, {offset(entry)}, {offset(end)}, {offset(start)}}}, /* {name} */ \\")
    out += ["", "#define TLVSCAN_WILDCARD_POSITIONS \\"]
    for name, entry, end in POSITIONS:
        out.append(f"    {{&WildcardTable[{wild_index[name]}], {offset(entry)}, WindowSkipped, {offset(end)}}}, "
                   f"/* {name} */ \\")
    out += ["",
            "LocatorEntry LocatorTable[LocatorTableSize] = {TLVSCAN_LOCATORS};",
            f"const LocatorEntry builtinLocators[BuiltinLocatorCount] = {{TLVSCAN_LOCATORS}};",
            "WildcardPositionEntry WildcardPositionTable[WildcardPositionTableSize] = {TLVSCAN_WILDCARD_POSITIONS};",
            f"static_assert(BuiltinLocatorCount == {len(LOCATORS)});",
            f"static_assert(WildcardPositionTableSize == {len(POSITIONS) + 1});", ""]
    return {
        args_out: "\n".join(out),
        os.path.join(ROOT, "signatures", "repair_routines.h"): routine_header(kinds),
        os.path.join(ROOT, "disinfect", "file_routine_table.cpp"):
            routine_table(kinds, "File", "FileRoutine", "BuiltinFileRoutines",
                          ["disinfect/internal/file_routines.h"]),
        os.path.join(ROOT, "bootrec", "boot_routine_table.cpp"):
            routine_table(kinds, "Boot", "BootRoutine", "BuiltinBootRoutines",
                          ["bootrec/bootrec.h"]),
    }


ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--data", default=os.path.join(ROOT, "signatures", "data", "builtin_signatures.tsv"))
    parser.add_argument("--out", default=os.path.join(ROOT, "signatures", "builtin_signatures.cpp"))
    parser.add_argument("--check", action="store_true")
    args = parser.parse_args()
    files = generate(args.data, args.out)
    status = 0
    for path, text in files.items():
        if args.check:
            try:
                with open(path) as f:
                    same = f.read() == text
            except OSError:
                same = False
            if not same:
                print(f"{path} differs from what the generator makes; run {sys.argv[0]}")
                status = 1
            continue
        with open(path, "w") as f:
            f.write(text)
    return status


if __name__ == "__main__":
    sys.exit(main())
