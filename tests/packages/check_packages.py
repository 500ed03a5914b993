#!/usr/bin/env python3
"""Fails when a Debian package the build or the tests use is in no list of scripts/packages/.

A fresh machine has only what the lists name (scripts/deps.sh), while a developer's machine may
already hold the rest. So this finds what the tree uses on this machine:
  - every module the CMake files ask pkg-config for (its .pc file),
  - every file the configuration found (the FILEPATH and PATH entries of CMakeCache.txt),
  - every outside program the tests call (a command of their shell scripts, a string of their
    sources that starts with a program's name),
and the package owning it (dpkg -S). Each must be in a list, or be needed by a package of the
lists (Depends and Pre-Depends, followed through), or be on every Debian system (Essential, or
of priority required).

  tests/packages/check_packages.py <source folder> <CMakeCache.txt> [--without PACKAGE...]
--without checks as if the lists did not name those packages: the check's own test takes one out
and expects to be told to put it back.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

SOURCE_SUFFIXES = {".cpp", ".h", ".sh", ".py"}
# Where a fresh Debian finds programs; a program found only elsewhere (/usr/local, a home) is in no package.
SYSTEM_PATH = "/usr/sbin:/usr/bin:/sbin:/bin"
# Words that start a command in a shell line but are not one themselves.
SHELL_PREFIXES = {"if", "then", "else", "elif", "do", "while", "until", "!", "exec", "command",
                  "time", "{", "(", "nohup", "env"}


def listed_packages(source):
    """Package name -> the list naming it."""
    lists = {}
    for path in sorted((source / "scripts" / "packages").glob("*.list")):
        for line in path.read_text().splitlines():
            for name in line.split("#", 1)[0].split():
                lists.setdefault(name, path.relative_to(source))
    return lists


class InstalledPackages:
    """What dpkg knows of the installed packages: their dependencies and who provides what."""

    def __init__(self):
        fields = "${Package}\t${db:Status-Abbrev}\t${Essential}\t${Priority}\t${Provides}\t${Pre-Depends}\t${Depends}\n"
        out = subprocess.run(["dpkg-query", "-W", "-f", fields], capture_output=True, text=True, check=True).stdout
        self.depends = {}
        self.base = set()
        self.providers = {}
        for line in out.splitlines():
            name, status, essential, priority, provides, *depends = line.split("\t")
            if not status.startswith("ii"):
                continue
            self.depends.setdefault(name, []).extend(relation for field in depends for relation in split_relations(field))
            if essential == "yes" or priority == "required":
                self.base.add(name)
            for virtual in split_relations(provides):
                self.providers.setdefault(virtual[0], set()).add(name)

    def installed(self, name):
        return name in self.depends or name in self.providers

    def resolve(self, name):
        """The installed packages a name stands for: itself, or what provides it."""
        return ({name} if name in self.depends else set()) | self.providers.get(name, set())

    def closure(self, roots):
        """The packages installing the roots installs, with the first installed alternative of each choice."""
        seen = set()
        pending = [p for root in roots for p in self.resolve(root)]
        while pending:
            name = pending.pop()
            if name in seen:
                continue
            seen.add(name)
            for alternatives in self.depends.get(name, []):
                chosen = next((a for a in alternatives if self.installed(a)), None)
                if chosen:
                    pending.extend(self.resolve(chosen))
        return seen


def split_relations(field):
    """'a (>= 1) | b:any, c' -> [['a', 'b'], ['c']]."""
    relations = []
    for relation in field.split(","):
        names = [re.sub(r"[\s(\[<].*", "", choice.strip()).split(":")[0] for choice in relation.split("|")]
        names = [n for n in names if n]
        if names:
            relations.append(names)
    return relations


def tree_files(source):
    """The tree's files, without build folders and hidden folders."""
    for folder, subfolders, files in os.walk(source):
        subfolders[:] = sorted(s for s in subfolders if not s.startswith((".", "build")))
        for name in sorted(files):
            yield Path(folder) / name


def cmake_files(source):
    return (p for p in tree_files(source) if p.name == "CMakeLists.txt" or p.suffix == ".cmake")


def pkg_config_needs(source):
    """(what, where, file) for every module a pkg_check_modules or pkg_search_module asks for."""
    keywords = {"REQUIRED", "QUIET", "IMPORTED_TARGET", "GLOBAL", "NO_CMAKE_PATH", "NO_CMAKE_ENVIRONMENT_PATH"}
    for path in cmake_files(source):
        text = re.sub(r"#.*", "", path.read_text())
        for call in re.finditer(r"pkg_(?:check_modules|search_module)\s*\(([^)]*)\)", text):
            words = call.group(1).split()[1:]
            for module in (re.split(r"[<>=]", w)[0] for w in words if w not in keywords):
                result = subprocess.run(["pkg-config", "--path", module], capture_output=True, text=True)
                found = result.stdout.strip() if result.returncode == 0 else None
                yield f"pkg-config module {module}", path.relative_to(source), found


def cache_needs(source, cache):
    """(what, where, file) for every file outside the tree the configuration found."""
    build = cache.parent.resolve()
    for line in cache.read_text().splitlines():
        match = re.match(r"([^#/][^:]*):(FILEPATH|PATH)=(/.*)", line)
        # The install prefix is where an install would go, not something found.
        if not match or match.group(1) == "CMAKE_INSTALL_PREFIX":
            continue
        path = Path(match.group(3))
        if path.exists() and not path.resolve().is_relative_to(build) and not path.resolve().is_relative_to(source):
            yield f"{match.group(1)} ({path})", cache.name, system_copy(str(path))


def system_copy(path):
    """A program found outside the system's folders (a Python of one's own, in a home or in
    /usr/local) is, on a fresh machine, the program of that name in them; None when there is none."""
    if not os.path.isfile(path) or not os.access(path, os.X_OK) or os.path.dirname(path) in SYSTEM_PATH.split(":"):
        return path
    return shutil.which(os.path.basename(path), path=SYSTEM_PATH)


def test_sources(source):
    for path in tree_files(source):
        if path.suffix in SOURCE_SUFFIXES and "tests" in path.relative_to(source).parts[:-1] \
                and path != Path(__file__).resolve():
            yield path


def shell_commands(text):
    """The first word of every simple command of a shell script, roughly: enough to name programs."""
    functions = set(re.findall(r"^\s*([A-Za-z_][\w-]*)\s*\(\)", text, re.M))
    for line in text.splitlines():
        line = re.sub(r"'[^']*'|(^|\s)#.*", "", line)
        for piece in re.split(r"\|\||&&|[|;`]|\$\(|\bthen\b|\bdo\b|\belse\b", line):
            words = piece.split()
            while words and (words[0] in SHELL_PREFIXES or re.match(r"^\w+=", words[0])):
                words.pop(0)
            if words and words[0] not in functions:
                yield words[0].strip("\"'")


def string_commands(text):
    """The programs a C++ or Python source runs: the first word of a string that is a command line
    ("pdftoppm -r 50 ...", "command -v xmllint"), and the first string of an argument list
    ({"pdftoppm", "-r", ...}, RunProcess({"units", ...}), execlp("python3", ...))."""
    text = re.sub(r"//[^\n]*|/\*.*?\*/", "", text, flags=re.S)
    literal = r'"([^"\s\\]+)'
    for pattern in (literal + r'\s[^"]*?-',                            # a command line with options
                    r'"command -v ([^"\s\\]+)',                        # a program looked for
                    literal + r'"\s*,\s*(?:[\w:]+\()?"-',               # an argument list with options
                    r'(?:RunProcess|RunTool|execlp|execvp|popen|system)\(\(?\s*\{?\s*(?:std::string\()?' + literal + '[\s"]'):
        yield from re.findall(pattern, text)


def program_needs(source):
    """(what, where, file) for every outside program a test source names as a command."""
    for path in test_sources(source):
        text = path.read_text(errors="replace")
        words = shell_commands(text) if path.suffix == ".sh" else string_commands(text)
        for word in sorted(set(words)):
            if not re.fullmatch(r"(/usr)?(/s?bin/)?[A-Za-z][\w.+-]*", word) or shell_builtin(word):
                continue
            found = shutil.which(word, path=SYSTEM_PATH)
            if found or shutil.which(word):
                yield f"program {word}", path.relative_to(source), found


def shell_builtin(word):
    return word in {"cd", "echo", "printf", "read", "set", "export", "local", "return", "exit", "trap",
                    "wait", "kill", "test", "[", "true", "false", "shift", "unset", "source", ".", "type"}


def owners(files):
    """File -> the packages dpkg names as its owners. A link no package owns (an alternative such as
    /usr/bin/c++) is followed to its target, while a link a package owns (a library's libx.so, in
    its -dev package) stays its own: its target's owner would not install the link."""
    def spellings(path):
        # Merged /usr: dpkg may know /usr/bin/x as /bin/x or the other way round.
        return [path, path[4:] if path.startswith("/usr/") else "/usr" + path]
    tried = {f: (spellings(f), spellings(os.path.realpath(f))) for f in files}
    every = sorted({n for ways in tried.values() for way in ways for n in way})
    out = subprocess.run(["dpkg", "-S", *every], capture_output=True, text=True).stdout
    found = {}
    for line in out.splitlines():
        packages, _, path = line.partition(": ")
        found.setdefault(path, set()).update(p.strip().split(":")[0] for p in packages.split(","))
    result = {}
    for f, ways in tried.items():
        result[f] = next((owners for way in ways
                          if (owners := set().union(*(found.get(n, set()) for n in way)))), set())
    return result


def list_for(where, source):
    """The list a package asked for at `where` belongs in: the one named after a folder of it, or base."""
    folders = [p.lower() for p in Path(where).parts[:-1]]
    for path in sorted((source / "scripts" / "packages").glob("*.list")):
        if any(folder.endswith(path.stem) for folder in folders):
            return path.relative_to(source)
    return Path("scripts/packages/base.list")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("source", type=Path)
    parser.add_argument("cache", type=Path)
    parser.add_argument("--without", nargs="*", default=[])
    arguments = parser.parse_args()
    source = arguments.source.resolve()
    cache = arguments.cache
    lists = {name: where for name, where in listed_packages(source).items() if name not in arguments.without}
    packages = InstalledPackages()
    missing_lists = [name for name in lists if not packages.installed(name)]
    covered = packages.closure(lists) | packages.base
    needs = [*pkg_config_needs(source), *cache_needs(source, cache), *program_needs(source)]
    owned = owners(sorted({found for _, _, found in needs if found}))
    failures = [f"{name} (in {lists[name]}) is not installed: run scripts/deps.sh" for name in missing_lists]
    unlisted = {}  # package -> the uses it covers, in the order found
    for what, where, found in needs:
        if not found:
            failures.append(f"{what}, used in {where}, is not installed from a Debian package")
        elif not owned[found]:
            failures.append(f"{what}, used in {where}, is {found}, which no Debian package installed")
        elif not owned[found] & covered:
            unlisted.setdefault(sorted(owned[found])[0], {}).setdefault(what, []).append(str(where))
    for package, uses in unlisted.items():
        first = next(iter(uses.values()))[0]
        failures.append(f"package {package} is in no list: add it to {list_for(first, source)}. It gives "
                        + "; ".join(f"{what} (used in {', '.join(wheres)})" for what, wheres in uses.items()))
    for failure in dict.fromkeys(failures):
        print(failure)
    print(f"{len(needs)} files and programs checked against {len(lists)} listed packages "
          f"({len(covered)} with what they need and the base system): "
          + (f"{len(failures)} to mend" if failures else "all covered"))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
