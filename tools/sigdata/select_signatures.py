#!/usr/bin/env python3
# Selects the built-in signature records from the scan-string data set
# (tools/sigdata/data/, see its README.md) and writes the project's data file
# (signatures/data/builtin_signatures.tsv).
#
#   tools/sigdata/select_signatures.py [--data DIR] [--out FILE] [--extra-dir DIR]
#
# With --extra-dir it also writes the data set of every other public scan
# string (dos_file_strings.ndb, dos_boot_strings.ndb and their sources in
# dos_strings_sources.tsv), which the program loads with --all-signatures.
#
# The selection is deterministic: running it again on the same data gives
# the same file. Cited names get their pattern from their match in
# cited-names.tsv; every other record is filled from the data set, one
# record per family first, so that the table covers as many viruses as
# possible. Patterns longer than the table allows are cut to the slice with
# the most distinctive code; the chosen slice is recorded with the source.
import argparse
import os
import sys

BOOT_COUNT = 125
FILE_COUNT = 1640
WILD_COUNT = 190
VIRULENT_COUNT = 117
LEN16_COUNT = 525
LEN24_COUNT = 932
EXACT_MIN, EXACT_MAX = 10, 26
WILD_MIN, WILD_MAX = 9, 29
FILE_INDEX = {"16850": 139 - BOOT_COUNT, "Happy MondayA": 453 - BOOT_COUNT}

# Families known for destructive or fast-spreading memory-resident
# infection, in order of priority; records of these families carry the
# virulent bit. The last family is filled only up to the count.
VIRULENT_FAMILIES = [
    ["darkavenger", "dark_avenger", "eddie"], ["4096", "frodo", "frodolives"],
    ["malteseamoeba", "maltese_amoeba", "amoeba"], ["tremor"], ["tequila"],
    ["michelangelo"], ["diskkiller"], ["datacrime"], ["ripper"], ["whale"],
    ["dir", "dirii"], ["nomenklatura"], ["murphy_3a", "murphy"], ["yankee"],
    ["jerusalem"],
]

# name, cited-names key, routine ("-" none, "#n" disinfection string n)
BOOT_CITED = [
    ("Prtyboot.A", "Prtyboot.A", "DisinfectPrtyboot"),
    ("Prtyboot.B", "Prtyboot.B", "DisinfectPrtyboot"),
    ("Stoned.Empire.A", "Stoned.Empire.A", "DisinfectEmpireA"),
    ("Stoned.2", "Stoned.2", "DisinfectStoned2"),
    ("Stoned.Empire.B.1", "Stoned.Empire.B.1", "DisinfectEmpireB1"),
    ("Stoned.Face", "Stoned.Face", "DisinfectStonedFace"),
    ("Stoned.June_4th.ABCD", "Stoned.June_4th.ABCD", "DisinfectStonedFace"),
    ("Stoned.Leszopt.A", "Stoned.Leszopt.A", "DisinfectStonedFace"),
    ("Stoned", "Stoned", "DisinfectStoned"),
    ("Stoned.Alive", "Stoned.Alive", "DisinfectStoned"),
    ("Stoned.ComX", "Stoned.ComX", "DisinfectStoned"),
    ("Stoned.HiDOS", "Stoned.HiDOS", "DisinfectStoned"),
    ("Stoned.Leszopt.B", "Stoned.Leszopt.B", "DisinfectStoned"),
    ("Stoned.LoveChld", "Stoned.LoveChld", "DisinfectStoned"),
    ("Stoned.No_Int", "Stoned.No_Int", "DisinfectStoned"),
    ("Stoned.SwedishD", "Stoned.SwedishD", "DisinfectStoned"),
    ("Stoned.Spook", "Stoned.Spook", "DisinfectSpook"),
    ("Stoned.16", "Stoned.16", "DisinfectStoned16"),
    ("Stoned.Guillion", "Stoned.Guillion", "DisinfectGuillion"),
    ("XBoot", "XBoot", "DisinfectGuillion"),
    ("Stoned.8", "Stoned.8", "DisinfectStoned8"),
    ("Stoned.H", "Stoned.H", "DisinfectStoned8"),
    ("EDV", "EDV", "DisinfectEdv"),
    ("Stoned.Angelina", "Stoned.Angelina", "DisinfectAngelina"),
    ("Stoned.Bunny.A or .B", "Stoned.Bunny.A or .B", "DisinfectBunny"),
    ("Stoned.Bunny.C", "Stoned.Bunny.C", "DisinfectBunny"),
    ("Stoned.Devil", "Stoned.Devil", "DisinfectDevil"),
    ("Ripper", "Ripper", "DisinfectRipper"),
    ("Stoned.Dinamo", "Stoned.Dinamo", "DisinfectRipper"),
    ("Zharinov", "Zharinov", "DisinfectZharinov"),
    ("Stoned.Empire.B.2", "Stoned.Empire.B.2", "DisinfectEmpireB2"),
    ("Stoned.Empire.B.2(dead)", "Stoned.Empire.B.2", "DisinfectEmpireB2"),
    ("Joshi.A", "Joshi.A", "DisinfectJoshi"),
    ("Joshi.B", "Joshi.B", "DisinfectJoshi"),
    ("ChinFish", "ChinFish", "DisinfectChinFish"),
    ("QuoxG", "QuoxG", "DisinfectQuox"),
    ("Flip", "Flip", "DisinfectFlip"),
    ("Stoned.LZR", "Stoned.LZR", "DisinfectLzr"),
    ("AntiEXE", "AntiEXE", "DisinfectAntiExe"),
    ("FinSpray", "FinSpray", "DisinfectFinSpray"),
    ("Form", "Form", "DisinfectForm"),
    ("Aircop", "Aircop", "DisinfectAircop"),
    ("AircopC", "AircopC", "DisinfectAircop"),
    ("AircopG", "AircopG", "DisinfectAircop"),
    ("Qrry", "Qrry", "DisinfectAircop"),
    ("PrScrBoo", "PrScrBoo", "DisinfectPrScrBoo"),
    ("WXYC", "WXYC", "DisinfectWxyc"),
    ("Stoned.Michelnglo.ABCDF", "Stoned.Michelnglo.ABCDF", "DisinfectMichelangelo"),
    ("Stoned.Michelnglo.E", "Stoned.Michelnglo.E", "DisinfectMichelangelo"),
    ("Stoned.Michelnglo.G", "Stoned.Michelnglo.G", "DisinfectMichelangelo"),
    ("DiskKill", "DiskKill", "DisinfectDiskKiller"),
    ("PingPong", "PingPong", "DisinfectPingPong"),
    ("Stoned.Azusa", "Stoned.Azusa", "DisinfectAzusa"),
    ("Stoned.Empire.Monkey.A", "Stoned.Empire.Monkey.A", "DisinfectMonkey"),
    ("Stoned.Empire.Monkey.B", "Stoned.Empire.Monkey.B", "DisinfectMonkey"),
    ("WW2048", "WW2048", "DisinfectWw2048Boot"),
    ("Brasil", "Brasil", "-"),
    ("Tequila(MBR)", "Tequila(MBR)", "-"),
]

FILE_CITED = [
    ("Icelandic I", "Icelandic I", "DisinfectIcelandic1"),
    ("Icelandic II", "Icelandic II", "DisinfectIcelandic2"),
    ("Icelandic III", "Icelandic III", "DisinfectIcelandic3"),
    ("MIX1", "MIX1", "DisinfectMix1"),
    ("MIX1-B", "MIX1-B", "DisinfectMix1B"),
    ("Vienna 1", "Vienna 1", "DisinfectVienna1"),
    ("Vienna 2-2", "Vienna 2-2", "DisinfectVienna22"),
    ("Vienna 2-1", "Vienna 2-1", "DisinfectVienna21"),
    ("Vienna 3", "Vienna 3", "DisinfectVienna21"),
    ("GhostBalls", "GhostBalls", "DisinfectGhostBalls"),
    ("Vienna 4", "Vienna 4", "DisinfectVienna4"),
    ("Vienna 5", "Vienna 5", "DisinfectVienna1"),
    ("Vienna 6", "Vienna 6", "DisinfectVienna6"),
    ("DataCrime 1280", "DataCrime 1280", "DisinfectDataCrime1280"),
    ("DataCrime 1168", "DataCrime 1168", "DisinfectDataCrime1168"),
    ("CivilWar.Buttrfly", "CivilWar.Buttrfly", "DisinfectButterfly"),
    ("Butterfly", "Butterfly", "DisinfectButterfly"),
    ("1701/1704 Cascade - Version B", "Cascade (1701/1704 versions)", "DisinfectCascade"),
    ("1701/Cascade  - Version A", "Cascade (1701/1704 versions)", "DisinfectCascade"),
    ("1704/Cascade  - Version A", "Cascade (1701/1704 versions)", "DisinfectCascade"),
    ("1704/Cascade - Format", "Cascade (1701/1704 versions)", "DisinfectCascade"),
    ("1701/1704 Cascade Related", "Cascade (1701/1704 versions)", "DisinfectCascade"),
    ("DataCrime II", "DataCrime II", "DisinfectDataCrime2"),
    ("Datacrime-IIB", "Datacrime-IIB", "DisinfectDataCrime2"),
    ("FuManchu", "FuManchu", "DisinfectFuManchu"),
    ("Jerusalem-Family (1)", "Jerusalem", "DisinfectJerusalem"),
    ("Jerusalem-Family (2)", "Jerusalem", "DisinfectJerusalem"),
    ("Jerusalem - Puerto", "Jerusalem", "DisinfectJerusalem"),
    ("Sunday", "Sunday", "DisinfectSunday"),
    ("4096 (4K)", "4096 (4K)", "Disinfect4096"),
    ("WW2048(exe)", "WW2048 (file)", "DisinfectWw2048"),
    ("WW2048(com)", "WW2048 (file)", "DisinfectWw2048"),
    ("Keypress", "Keypress", "DisinfectKeypress"),
    ("Keypress.1232.C", "Keypress", "DisinfectKeypress"),
    ("Keypress.1266", "Keypress", "DisinfectKeypress"),
    ("Greencat.ABCD", "Greencat", "DisinfectGreencat"),
    ("Quit-1992", "Quit-1992", "#1"),
    ("Carioca.A", "Carioca", "#3"),
    ("Grither", "Grither", "#5"),
    ("Npox.900", "Npox.900", "#6"),
    ("South African 1", "South African 1", "#8"),
    ("Typo", "Typo", "#9"),
    ("Carioca.B", "Carioca", "#10"),
    ("16850", "16850", "-"),
    ("Happy MondayA", "Happy Monday", "-"),
    ("Dark Avenger", "Dark Avenger", "-"),
    ("Maltese Amoeba(mem)", "Maltese Amoeba", "-"),
    ("EICAR-Test-File", "=EICAR-Test-File", "-"),
]

WILD_CITED = [
    ("PCBB.1658/1701a(w)", "PCBB"), ("PCBB.1658/1701b(w)", "PCBB"),
    ("PCBB.1658/1701c(w)", "PCBB"), ("PCBB.1658/1701d(w)", "PCBB"),
    ("PCBB.1658/1701e(w)", "PCBB"), ("PCBB.1658/1701f(w)", "PCBB"),
    ("Virus 101 (W)", "Virus 101"), ("P1 (W)", "P1"),
    ("Flip.2153.A or .2343 (W)", "+Flip"), ("Flip.2153.C (W)", "+Flip"),
    ("Holo (W)", "Holo(caust)"), ("USSR-1594 (W)", "USSR-1594"),
    ("Pregnant (W)", "Pregnant"), ("DM-330 (w)", "DM-330"),
    ("1024-SBC (w)", "1024-SBC"), ("HH&H (W)", "HH&H"),
    ("Simulate(w)G", "Simulate"), ("WordSwap1387/1503(w)G", "WordSwap"),
    ("WordSwap1391(w)G", "WordSwap"), ("WordSwap1485(w)G", "WordSwap"),
    ("Chemmy (W)", "Chemmy"), ("Cheeba (W)", "Cheeba"),
    ("Phoenix-2000(w)G", "Phoenix-2000"), ("Todor(w)A", "Todor"),
    ("3Tunes(w)", "3Tunes"), ("PS_MPC-21(w)", "PS-MPC"),
    ("Cybertch.501A(w)", "Cybertech"),
]

# The source column of a record without a pattern.
NO_STRING = "no public scan string for this virus; the record has no pattern and matches nothing"

# The two detector records with a pattern (the bytes their decryptor checks
# for after decryption); the other nine have none.
DETECTORS = [
    ("1260", "8b ec 83 ec 24 51 ba", "-"), ("Casper", "b4 2a cd 21 81 fa 01", "-"),
    ("V2P6", "", "-"), ("Tequila", "", "-"),
    ("Maltese Amoeba", "", "DisinfectMalteseAmoeba"),
    ("Mutation EngineG", "", "-"), ("Necros", "", "-"), ("TPE encryptor", "", "-"),
    ("NUKE encryptor", "", "-"), ("S_Bug decryptor", "", "-"), ("Tremor", "", "-"),
]


def family(name):
    base = name.rsplit("-", 1)[0] if name.rsplit("-", 1)[-1].isdigit() else name
    return base.lower()


def elements(pattern):
    out, i = [], 0
    while i < len(pattern):
        if pattern[i] == "*":
            out.append("*")
            i += 1
        else:
            out.append(pattern[i:i + 2])
            i += 2
    return out


def score(window):
    """Higher for code that says more: varied bytes, interrupt calls, few fillers."""
    literal = [e for e in window if e not in ("??", "*")]
    distinct = len(set(literal))
    fillers = sum(1 for e in literal if e in ("00", "ff", "90", "20"))
    ints = sum(1 for a, b in zip(window, window[1:]) if a == "cd" and b in ("21", "13", "12", "26", "25"))
    worst = max((literal.count(e) for e in set(literal)), default=0)
    return distinct * 2 + ints * 3 - fillers - worst


def best_window(elems, sizes, ok):
    """The (start, end) of the best slice of one of sizes (tried in order)."""
    for size in sizes:
        best = None
        for start in range(0, len(elems) - size + 1):
            w = elems[start:start + size]
            if not ok(w):
                continue
            s = score(w)
            if best is None or s > best[0]:
                best = (s, start)
        if best is not None:
            return best[1], best[1] + size
    return None


def exact_ok(w):
    # A slice that starts with a filler byte would be tried at every run of
    # zeros or FFh in a program.
    return w[0] not in ("00", "ff") and all(e not in ("??", "*") for e in w)


def wild_ok(w):
    if w[0] in ("??", "*") or w[-1] in ("??", "*"):
        return False
    return all(e not in ("3f", "2a") for e in w)


class Selector:
    def __init__(self, data_dir, false_alarms=None):
        # Clean code a record's slice was found in: name -> list of bytes.
        self.false_alarms = false_alarms or {}
        self.rows = []
        with open(os.path.join(data_dir, "dos-scan-strings.tsv")) as f:
            for line in f:
                name, kind, pattern, source = line.rstrip("\n").split("\t")
                self.rows.append({"name": name, "kind": kind, "pattern": pattern, "source": source,
                                  "elems": elements(pattern)})
        self.by_name = {r["name"]: r for r in self.rows}
        self.cited = {}
        with open(os.path.join(data_dir, "cited-names.tsv")) as f:
            next(f)
            for line in f:
                cols = line.rstrip("\n").split("\t")
                self.cited[cols[0]] = cols
        self.used_sources = set()
        self.used_patterns = set()
        self.need = {16: LEN16_COUNT, 24: LEN24_COUNT, "other": BOOT_COUNT + FILE_COUNT - LEN16_COUNT - LEN24_COUNT}
        self.virulent_left = VIRULENT_COUNT

    def candidates(self, key, kind):
        """Source rows for a cited name, in the order cited-names gives them."""
        if key.startswith("="):
            return [self.by_name[key[1:]]]
        if key.startswith("+"):
            fam = key[1:].lower()
            return [r for r in self.rows if family(r["name"]) == fam and r["kind"] == kind]
        cols = self.cited[key]
        if cols[2] == "none":
            return []
        text = cols[3]
        listed = text.split(" (+")[0].split(",")
        rows = [self.by_name[n] for n in listed if n in self.by_name]
        if " (+" in text:
            fams = text.split("of family ")[1].rstrip(")").lower().split("/")
            rows += [r for r in self.rows if family(r["name"]) in fams and r not in rows]
        return rows

    def in_clean_code(self, row, pat):
        """Whether the plain slice pat occurs in clean code recorded for the row."""
        needle = bytes.fromhex(pat)
        return any(needle in sample for sample in self.false_alarms.get(row["name"], []))

    def exact_slice(self, row, sizes):
        elems = row["elems"]
        return best_window(elems, sizes, exact_ok)

    def length_plan(self, row, cited):
        """Slice lengths to try, by what the length counts still need."""
        runs = self.longest_run(row["elems"])
        plan = []
        if runs >= 24 and self.need[24] > 0:
            plan.append(24)
        if runs >= 16 and self.need[16] > 0:
            plan.append(16)
        if self.need["other"] > 0:
            whole = len(row["elems"])
            if EXACT_MIN <= whole <= EXACT_MAX and whole not in (16, 24) and exact_ok(row["elems"]):
                plan.insert(0 if not cited else len(plan), whole)
            elif cited:
                plan += [n for n in range(min(runs, EXACT_MAX), EXACT_MIN - 1, -1) if n not in (16, 24)]
        return plan

    @staticmethod
    def longest_run(elems):
        best = cur = 0
        for e in elems:
            cur = cur + 1 if e not in ("??", "*") else 0
            best = max(best, cur)
        return best

    def take_exact(self, row, cited, allow_reuse=False):
        if row["name"] in self.used_sources and not allow_reuse:
            return None
        for size in self.length_plan(row, cited):
            elems = row["elems"]
            starts = []
            for start in range(0, len(elems) - size + 1):
                w = elems[start:start + size]
                if exact_ok(w) and "".join(w) not in self.used_patterns and not self.in_clean_code(row, "".join(w)):
                    starts.append((score(w), -start, start))
            if not starts:
                continue
            _, _, start = max(starts)
            pat = "".join(elems[start:start + size])
            self.used_patterns.add(pat)
            self.used_sources.add(row["name"])
            self.need[size if size in (16, 24) else "other"] -= 1
            return pat, self.provenance(row, start, start + size)
        return None

    def take_wild(self, row, allow_reuse=False):
        if row["name"] in self.used_sources and not allow_reuse:
            return None
        elems = row["elems"]
        has_wild = any(e in ("??", "*") for e in elems)
        best = None
        for size in range(min(WILD_MAX, len(elems)), WILD_MIN - 1, -1):
            for start in range(0, len(elems) - size + 1):
                w = elems[start:start + size]
                if not wild_ok(w) or (has_wild and not any(e in ("??", "*") for e in w)):
                    continue
                if "".join(w) in self.used_patterns:
                    continue
                s = score(w)
                if best is None or s > best[0]:
                    best = (s, start, size)
            if best is not None:
                break
        if best is None:
            return None
        _, start, size = best
        pat = "".join(elems[start:start + size])
        self.used_patterns.add(pat)
        self.used_sources.add(row["name"])
        return pat, self.provenance(row, start, start + size)

    @staticmethod
    def provenance(row, start, end):
        total = len(row["elems"])
        where = "whole pattern" if (start, end) == (0, total) else f"elements {start}-{end - 1} of {total}"
        return row["name"], f"{row['source']} ({where})"

    def virulent(self, row_name, cited_name):
        fam = family(row_name)
        for group in VIRULENT_FAMILIES:
            if fam in group and self.virulent_left > 0:
                return True
        return False


def is_virulent_family(name):
    return any(family(name) in g for g in VIRULENT_FAMILIES)


def main():
    parser = argparse.ArgumentParser()
    here = os.path.dirname(os.path.abspath(__file__))
    root = os.path.dirname(os.path.dirname(here))
    parser.add_argument("--data", default=os.path.join(here, "data"))
    parser.add_argument("--out", default=os.path.join(root, "signatures", "data", "builtin_signatures.tsv"))
    parser.add_argument("--extra-dir", default=None)
    parser.add_argument("--exclusions", default=os.path.join(here, "extra_exclusions.tsv"))
    parser.add_argument("--false-alarms", default=os.path.join(here, "false_alarms.tsv"))
    args = parser.parse_args()
    sel = Selector(args.data, read_false_alarms(args.false_alarms))
    unmatched = []
    records = {"boot": [], "file": [], "wild": []}

    def add(table, name, pat, prov, routine):
        src_name, src = prov
        records[table].append({"name": name, "pattern": pat, "routine": routine, "src_name": src_name,
                               "source": src, "virulent": False})

    def add_without_pattern(table, name, routine):
        # A cited name no public scan string belongs to: the record keeps the
        # name (the listing, the count, a routine for a user's record of that
        # name) and carries no bytes, so it never matches.
        unmatched.append(name)
        if table != "wild":
            sel.need["other"] -= 1
        add(table, name, "-", ("-", NO_STRING), routine)

    for table, cited in (("boot", BOOT_CITED), ("file", FILE_CITED)):
        for name, key, routine in cited:
            got = None
            cands = sel.candidates(key, table)
            for row in cands:
                got = sel.take_exact(row, True)
                if got:
                    break
            if got is None:
                for row in cands:
                    got = sel.take_exact(row, True, allow_reuse=True)
                    if got:
                        break
            if got is None:
                add_without_pattern(table, name, routine)
            else:
                add(table, name, got[0], got[1], routine)
    for name, key in WILD_CITED:
        got = None
        cands = sel.candidates(key, "file")
        for reuse in (False, True):
            for row in cands:
                got = sel.take_wild(row, allow_reuse=reuse)
                if got:
                    break
            if got:
                break
        if got is None:
            add_without_pattern("wild", name, "-")
        else:
            add("wild", name, got[0], got[1], "-")

    # Fill: virulent families first (up to the count), then one record per
    # family in data order, then second records, and so on.
    cited_virulent = sum(1 for t in ("boot", "file") for r in records[t] if is_virulent_family(r["src_name"]))
    virulent_left = VIRULENT_COUNT - cited_virulent
    for group in VIRULENT_FAMILIES:
        for row in sel.rows:
            if virulent_left == 0:
                break
            if family(row["name"]) not in group:
                continue
            table = row["kind"]
            if len(records[table]) >= (BOOT_COUNT if table == "boot" else FILE_COUNT):
                continue
            got = sel.take_exact(row, False)
            if got:
                add(table, row["name"], got[0], got[1], "-")
                virulent_left -= 1
    for table, count in (("boot", BOOT_COUNT), ("file", FILE_COUNT)):
        rounds = 0
        while len(records[table]) < count and rounds < 50:
            seen = set()
            for row in sel.rows:
                if len(records[table]) >= count:
                    break
                fam = family(row["name"])
                if row["kind"] != table or fam in seen or is_virulent_family(row["name"]):
                    continue
                if row["name"] in sel.used_sources:
                    continue
                got = sel.take_exact(row, False)
                if got:
                    seen.add(fam)
                    add(table, row["name"], got[0], got[1], "-")
            rounds += 1
    seen = set()
    for rounds in range(50):
        for row in sel.rows:
            if len(records["wild"]) >= WILD_COUNT:
                break
            if not any(e in ("??", "*") for e in row["elems"]) or family(row["name"]) in seen:
                continue
            got = sel.take_wild(row)
            if got:
                seen.add(family(row["name"]))
                add("wild", row["name"] + "(w)", got[0], got[1], "-")
        seen = set()
        if len(records["wild"]) >= WILD_COUNT:
            break

    for t in ("boot", "file"):
        for r in records[t]:
            r["virulent"] = is_virulent_family(r["src_name"])
    # Placed records: the locator entries name fixed indexes.
    files = records["file"]
    for name, index in sorted(FILE_INDEX.items(), key=lambda kv: kv[1]):
        rec = next(r for r in files if r["name"] == name)
        files.remove(rec)
        files.insert(index, rec)

    counts = {t: len(records[t]) for t in records}
    virulent = sum(r["virulent"] for t in ("boot", "file") for r in records[t])
    lengths = [len(r["pattern"]) // 2 for t in ("boot", "file") for r in records[t] if r["pattern"] != "-"]
    problems = []
    if counts != {"boot": BOOT_COUNT, "file": FILE_COUNT, "wild": WILD_COUNT}:
        problems.append(f"counts {counts}")
    if virulent != VIRULENT_COUNT:
        problems.append(f"virulent {virulent}")
    if lengths.count(16) != LEN16_COUNT or lengths.count(24) != LEN24_COUNT:
        problems.append(f"lengths 16: {lengths.count(16)}, 24: {lengths.count(24)}")
    if problems:
        sys.exit("selection does not fit: " + "; ".join(problems))
    write(args.out, records, unmatched)
    if args.extra_dir:
        write_extra(args.extra_dir, sel, read_exclusions(args.exclusions))


HEADER = """\
# Built-in signatures of tlvscan: one record a line, tab-separated.
#
#   table    boot / file (the exact-match table, in this order), wild (the
#            wildcard table), detector (records only the detectors return)
#   name     the name shown to the user
#   pattern  lower-case hex; in wild records "??" is any one byte and "*" a
#            gap of up to 31 bytes; "-" none (see "Without a pattern")
#   flags    v: particularly virulent; -: not
#   routine  the repair routine (a function of disinfect/ or bootrec/),
#            #n: the disinfection-string interpreter with disinfection
#            number n, -: none. The one list of which routine serves which
#            record; a record a user adds gets the routine of the built-in
#            record of its name and kind
#   source   the name of the scan string the pattern comes from, and where
#            that string comes from (and which slice of it was taken)
#
# Data: DOS-era virus scan strings of the ClamAV virus database (GPL v2),
# taken from the YARA conversion in the GitHub repository
# DarkBytesInc/yara_rules at commit f3ff4a64395f0644397a67feb490f35c30b2e9cf
# (paths in the source column are paths at that commit), filtered to DOS-era
# code; the EICAR line is the start of the public EICAR test string. That
# record is found only in a file that is the test file itself: the 68-byte
# string at the start, nothing but white space after it, at most 128 bytes
# (the generator gives it that rule).
# This file is part of tlvscan (GPL-2.0-or-later).
#
# Made by tools/sigdata/select_signatures.py from the scan-string data in
# tools/sigdata/data/; run it again to redo the selection, then
# tools/sigdata/generate_signatures.py to rebuild the stored form. A slice
# found in clean code (tools/sigdata/false_alarms.tsv, from the figures of
# scripts/false-alarms.sh) is never taken: the record gets another slice of
# the same string.
#
# Without a pattern: these {count} records name viruses for which no public
# scan string exists. Each keeps its place in the table, the listing and the
# count, and carries no bytes ("-" in the pattern column), so the program
# never reports it; a record of the same name from a user's signature file
# is found as usual:
#   {unmatched}
#
# Virulent: the {virulent} records whose scan strings come from families known
# for destructive or fast-spreading memory-resident infection: Dark Avenger
# and Eddie, 4096/Frodo, Maltese Amoeba, Tremor, Tequila, Michelangelo, Disk
# Killer, DataCrime, Ripper, Whale, Dir-II, Nomenklatura, Murphy, Yankee
# Doodle and Jerusalem (the last family only in part, to keep the count).
"""


def write(path, records, unmatched):
    virulent = sum(r["virulent"] for t in ("boot", "file") for r in records[t])
    lines = [HEADER.format(count=len(unmatched), unmatched="\n#   ".join(unmatched), virulent=virulent)]
    lines.append("table\tname\tpattern\tflags\troutine\tsource name\tsource\n")
    for table in ("boot", "file", "wild"):
        for r in records[table]:
            lines.append("\t".join([table, r["name"], r["pattern"], "v" if r["virulent"] else "-",
                                    r["routine"], r["src_name"], r["source"]]) + "\n")
    for name, pattern, routine in DETECTORS:
        pat = pattern.replace(" ", "") or "-"
        src = "bytes the decryptor check looks for" if pattern else "-"
        lines.append("\t".join(["detector", name, pat, "-", routine, "-", src]) + "\n")
    with open(path, "w") as f:
        f.writelines(lines)


EXTRA_HEADER = """\
# Public DOS-era virus scan strings for tlvscan --all-signatures ({kind}
# records), in the extended signature format: Name:TargetType:Offset:Hex,
# target type 0 (any file), offset * (anywhere), "??" any byte, "{{0-31}}" a
# gap of up to 31 bytes.
#
# Data: DOS-era virus scan strings of the ClamAV virus database (GPL v2),
# taken from the YARA conversion in the GitHub repository
# DarkBytesInc/yara_rules at commit f3ff4a64395f0644397a67feb490f35c30b2e9cf;
# the source of every line is in dos_strings_sources.tsv. This file is part
# of tlvscan (GPL-2.0-or-later).
#
# Made by tools/sigdata/select_signatures.py --extra-dir from the data in
# tools/sigdata/data/: every string that is not the source of a built-in record
# (a built-in record finds those already), less the strings the program
# cannot use safely and those that fire on clean programs:
{left_out}
"""


def read_exclusions(path):
    out = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                name, reason = line.rstrip("\n").split("\t", 1)
                out[name] = reason
    return out


def read_false_alarms(path):
    out = {}
    if os.path.exists(path):
        with open(path) as f:
            for line in f:
                if line.startswith("#") or not line.strip():
                    continue
                name, sample, _where = line.rstrip("\n").split("\t", 2)
                out.setdefault(name, []).append(bytes.fromhex(sample))
    return out


def extra_problem(elems):
    """Why the loader could not use a pattern safely, or None."""
    plain = sum(1 for e in elems if e not in ("??", "*"))
    if plain < 8:
        return "fewer than 8 plain bytes"
    first = []
    for e in elems:
        if e == "*":
            break
        first.append(e)
    if Selector.longest_run(first) < 5:
        return "no run of 5 plain bytes before the first gap"
    return None


def write_extra(directory, sel, exclusions):
    os.makedirs(directory, exist_ok=True)
    kept = {"file": [], "boot": []}
    left_out = []
    for row in sel.rows:
        if row["name"] in sel.used_sources:
            continue
        reason = exclusions.get(row["name"]) or extra_problem(row["elems"])
        if reason:
            left_out.append(f"#   {row['name']}: {reason}")
            continue
        hex_text = "".join("{0-31}" if e == "*" else e for e in row["elems"])
        kept[row["kind"]].append((row["name"], hex_text, row["source"]))
    for kind in ("file", "boot"):
        with open(os.path.join(directory, f"dos_{kind}_strings.ndb"), "w") as f:
            f.write(EXTRA_HEADER.format(kind=kind, left_out="\n".join(left_out) or "#   (none)"))
            for name, hex_text, _ in kept[kind]:
                f.write(f"{name}:0:*:{hex_text}\n")
    with open(os.path.join(directory, "dos_strings_sources.tsv"), "w") as f:
        prefix = "DarkBytesInc/yara_rules:yara_rules/clamav/windows/"
        f.write("# Sources of the --all-signatures data set: name<TAB>kind<TAB>source. A source\n"
                f"# without a repository is the file of that name under {prefix}\n"
                "# at the commit the .ndb files name.\n")
        for kind in ("boot", "file"):
            for name, _, source in kept[kind]:
                short = source[len(prefix):] if source.startswith(prefix) else source
                f.write(f"{name}\t{kind}\t{short}\n")


if __name__ == "__main__":
    main()
