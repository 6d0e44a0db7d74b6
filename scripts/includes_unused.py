#!/usr/bin/env python3
"""Includes of project headers that name nothing the header itself declares.

    python3 scripts/includes_unused.py <repo root> [-q] [--suggest] [--names HEADER...]
    python3 scripts/includes_unused.py <repo root> --check

-q: totals only.  --check: lists only the unused includes in the product's
headers and sources and exits with status 1 when there is one (CI: a header
that forwards another one hands every includer a dependency it cannot see; a
source's include it reads nothing of rebuilds it for nothing and tells the
reader a use that is not there).  --suggest: after each unused include, the headers below it
(through its includes) whose own names the file reads: the include to point
at instead (those the file does not include itself), or "(delete)".  --names: the names the checker takes as a header's own.

For every `#include "x/y.h"` that resolves to a header of the repository, the
including file (comments and strings stripped) is searched for any identifier
the included header declares at its own namespace scope: functions, records
(struct/class/union, forward declarations too), enums and the enumerators of
the plain ones (a scoped enum's are named through the enum),
globals and constants, macros, typedefs and usings, templates.  What the
header only re-exports from the headers it includes does not count.  A source
file including its own header (same folder, same base name) counts as used.

Output: `unused N` for the product folders, then one total per other group
(tests, bench, fuzz, tools), then `file: include` per unused include.
"""
import os
import re
import sys

PRODUCT = ['platform', 'system', 'gfx', 'media', 'ui', 'world', 'match', 'business',
           'presentation', 'screens', 'setup', 'scene3d', 'app']
OTHER = ['tests', 'bench', 'fuzz', 'tools']

KEYWORDS = set('''
alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t
char16_t char32_t class compl concept const consteval constexpr constinit const_cast
continue co_await co_return co_yield decltype default delete do double dynamic_cast else
enum explicit export extern false float for friend goto if inline int long mutable
namespace new noexcept not not_eq nullptr operator or or_eq private protected public
register reinterpret_cast requires return short signed sizeof static static_assert
static_cast struct switch template this thread_local throw true try typedef typeid
typename union unsigned using virtual void volatile wchar_t while xor xor_eq final override
int8_t int16_t int32_t int64_t uint8_t uint16_t uint32_t uint64_t size_t std
'''.split())

INCLUDE_RE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)
# Comments, raw strings, strings, numbers (digit separators look like char
# literals, so numbers go first), char literals.
LEX_RE = re.compile(
    r'//[^\n]*'
    r'|/\*.*?\*/'
    r'|\bu?8?[LUu]?R"([^(\s]{0,16})\(.*?\)\1"'
    r'|"(?:\\.|[^"\\\n])*"'
    r'|\b\d[0-9A-Za-z_\'.]*'
    r"|'(?:\\.|[^'\\\n])*'",
    re.S)
IDENT_RE = re.compile(r'[A-Za-z_]\w*')
PP_LINE_RE = re.compile(r'^[ \t]*#(?:[^\n\\]|\\.)*', re.M | re.S)
DEFINE_RE = re.compile(r'^[ \t]*#[ \t]*define[ \t]+([A-Za-z_]\w*)', re.M)


def strip(text):
    def sub(m):
        s = m.group(0)
        if s.startswith('//'):
            return ' '
        if s.startswith('/*'):
            return ' ' + '\n' * s.count('\n')
        if s[0].isdigit():
            return '0'
        return '""' + '\n' * s.count('\n')
    return LEX_RE.sub(sub, text)


def read(path):
    with open(path, encoding='utf-8', errors='replace') as f:
        return f.read()


def skip_angles(s, i):
    """s[i] == '<': index after the matching '>'."""
    depth = 0
    while i < len(s):
        c = s[i]
        if c == '<':
            depth += 1
        elif c == '>':
            depth -= 1
            if depth == 0:
                return i + 1
        elif c in ';{':
            return i
        i += 1
    return i


def match_brace(s, i):
    """s[i] == '{': index after the matching '}'."""
    depth = 0
    n = len(s)
    while i < n:
        c = s[i]
        if c == '{':
            depth += 1
        elif c == '}':
            depth -= 1
            if depth == 0:
                return i + 1
        i += 1
    return n


def top_level(s, opens, closes):
    """Split positions: yields (char, index) of chars outside () [] {}."""
    depth = 0
    for i, c in enumerate(s):
        if c in opens:
            depth += 1
        elif c in closes:
            depth -= 1
        elif depth == 0:
            yield c, i


def last_ident(s):
    ids = [t for t in IDENT_RE.findall(s) if t not in KEYWORDS]
    return ids[-1] if ids else None


# group 2: `class`/`struct` of a scoped enum; group 3: the name
RECORD_RE = re.compile(r'\b(struct|class|union|enum)\b(?:\s+(class|struct)\b)?'
                       r'(?:\s*\[\[.*?\]\])?\s*([A-Za-z_]\w*)?')


def names_of_statement(head, body, tail, out):
    """One namespace-scope statement: head [ {body} ] tail."""
    head = re.sub(r'\[\[.*?\]\]', ' ', head, flags=re.S)
    head = head.strip()
    # template <...> prefixes
    while True:
        m = re.match(r'template\s*<', head)
        if not m:
            break
        head = head[skip_angles(head, m.end() - 1):].strip()
    if not head:
        return
    first = IDENT_RE.match(head)
    kw = first.group(0) if first else ''
    if kw in ('static_assert', 'namespace'):
        if kw == 'namespace':
            m = re.match(r'namespace\s+([A-Za-z_]\w*)\s*=', head)
            if m:
                out.add(m.group(1))
        return
    if kw == 'using':
        m = re.match(r'using\s+([A-Za-z_]\w*)\s*=', head)
        if m:
            out.add(m.group(1))
        elif not head.startswith('using namespace'):
            n = last_ident(head)
            if n:
                out.add(n)
        return
    if kw == 'typedef':
        m = re.search(r'\(\s*\*\s*([A-Za-z_]\w*)\s*\)', head + tail)
        if m:
            out.add(m.group(1))
        else:
            decl = tail if body is not None else head
            for part in re.split(r',', re.sub(r'\[[^\]]*\]', '', decl)):
                n = last_ident(part)
                if n:
                    out.add(n)
        if body is not None:
            m = RECORD_RE.search(head)
            if m and m.group(3):
                out.add(m.group(3))
            if m and m.group(1) == 'enum' and not m.group(2):
                enumerators(body, out)
        return
    m = RECORD_RE.match(head) or (RECORD_RE.search(head) if '(' not in head and '=' not in head else None)
    if m and '(' not in head[:m.start()]:
        if m.group(3) and m.group(3) not in KEYWORDS:
            out.add(m.group(3))
        if body is not None:
            # a scoped enum's enumerators are reached through its name only
            if m.group(1) == 'enum' and not m.group(2):
                enumerators(body, out)
            # struct X {...} var, other;
            for part in tail.split(','):
                n = last_ident(re.sub(r'\[[^\]]*\]|=.*', '', part, flags=re.S))
                if n:
                    out.add(n)
        return
    # Variables and functions: declarators split by top-level commas.
    parts = []
    start = 0
    for c, i in top_level(head, '([{<', ')]}>'):
        if c == ',':
            parts.append(head[start:i])
            start = i + 1
    parts.append(head[start:])
    for k, part in enumerate(parts):
        eq = None
        par = None
        for c, i in top_level(part, '([{', ')]}'):
            if c == '=' and eq is None and par is None:
                eq = i
            if c == '(' and par is None:
                pass
        # pointer to function or array: void (*Name)(int), int (*Name)[4]
        m = re.match(r'[^(=]*\(\s*[*&]\s*(?:const\s*)?([A-Za-z_]\w*)\s*\)\s*[(\[]', part)
        if m:
            out.add(m.group(1))
            continue
        # first '(' at depth 0 whose identifier before it is no keyword
        depth = 0
        for i, c in enumerate(part):
            if c == '(':
                if depth == 0 and (eq is None or i < eq):
                    n = last_ident_before(part, i)
                    if n and n not in KEYWORDS and not re.search(r'\boperator\s*\S*\s*$', part[:i]):
                        par = n
                        break
                depth += 1
            elif c == ')':
                depth -= 1
        if par:
            out.add(par)
            continue
        decl = part[:eq] if eq is not None else part
        decl = re.sub(r'\[[^\]]*\]', '', decl)
        decl = re.sub(r'\{.*', '', decl, flags=re.S)
        n = last_ident(decl)
        if n and (k > 0 or len([t for t in IDENT_RE.findall(decl)]) > 1 or eq is not None):
            out.add(n)


def last_ident_before(s, i):
    m = re.search(r'([A-Za-z_]\w*)\s*$', s[:i])
    return m.group(1) if m else None


def enumerators(body, out):
    depth = 0
    start = 0
    items = []
    for i, c in enumerate(body):
        if c in '([{':
            depth += 1
        elif c in ')]}':
            depth -= 1
        elif c == ',' and depth == 0:
            items.append(body[start:i])
            start = i + 1
    items.append(body[start:])
    for it in items:
        m = IDENT_RE.search(it)
        if m:
            out.add(m.group(0))


def declared_names(text):
    """Names a header declares at namespace scope (text already stripped)."""
    out = set(DEFINE_RE.findall(text))
    code = PP_LINE_RE.sub(lambda m: '\n' * m.group(0).count('\n'), text)
    i = 0
    n = len(code)
    head_start = 0
    while i < n:
        c = code[i]
        if c == ';':
            names_of_statement(code[head_start:i], None, '', out)
            i += 1
            head_start = i
        elif c == '{':
            head = code[head_start:i]
            hs = head.strip()
            if re.match(r'(inline\s+)?namespace\b[^=]*$', hs) or re.match(r'extern\s*""\s*$', hs):
                i += 1
                head_start = i
                continue
            end = match_brace(code, i)
            body = code[i + 1:end - 1]
            hs_nt = re.sub(r'template\s*<[^;{]*?>\s*', '', hs)
            is_record = bool(re.match(r'(typedef\s+)?(struct|class|union|enum)\b', hs_nt)) and '(' not in hs_nt
            is_init = hs.endswith('=') or re.search(r'\w\s*$', hs) and not is_record and not hs.endswith(')')
            if is_record or is_init:
                j = code.find(';', end)
                if j < 0:
                    j = n
                # a nested brace in the tail (rare) is swallowed
                tail = code[end:j]
                if is_record:
                    names_of_statement(head, body, tail, out)
                else:
                    names_of_statement(head, None, '', out)
                i = j + 1
            else:
                # function body (or something odd)
                names_of_statement(head, None, '', out)
                i = end
            head_start = i
        elif c == '}':
            # end of a transparent namespace block
            i += 1
            head_start = i
        else:
            i += 1
    return out


def usage_text(text):
    """Identifiers a file names (stripped text, include lines removed)."""
    text = re.sub(r'^[ \t]*#[ \t]*(include|pragma)\b[^\n]*', ' ', text, flags=re.M)
    return set(IDENT_RE.findall(text))


def files_under(root, folder):
    base = os.path.join(root, folder)
    for dp, dns, fs in os.walk(base):
        dns[:] = sorted(d for d in dns if not d.startswith('.') and not d.startswith('build'))
        for f in sorted(fs):
            if f.endswith(('.h', '.hpp', '.cpp', '.cc', '.inc')):
                yield os.path.join(dp, f)


def main(argv):
    args = [a for a in argv[1:] if not a.startswith('-')]
    flags = [a for a in argv[1:] if a.startswith('-')]
    root = os.path.abspath(args[0] if args else '.')
    quiet = '-q' in flags
    headers_cache = {}
    strip_cache = {}

    def stripped(p):
        if p not in strip_cache:
            strip_cache[p] = strip(read(p))
        return strip_cache[p]

    def resolve(inc, src):
        for base in (root, os.path.dirname(src), os.path.join(root, 'tests')):
            p = os.path.normpath(os.path.join(base, inc))
            if os.path.isfile(p) and p.startswith(root + os.sep):
                return p
        return None

    def names(h):
        if h not in headers_cache:
            headers_cache[h] = declared_names(stripped(h))
        return headers_cache[h]

    suggest = '--suggest' in flags

    def read_through(h, used_ids, src):
        # Headers below h (through its includes) whose own names the file reads.
        seen, todo, hits = {h}, [h], []
        while todo:
            cur = todo.pop(0)
            for inc in INCLUDE_RE.findall(read(cur)):
                if not inc.endswith(('.h', '.hpp')):
                    continue
                nxt = resolve(inc, cur)
                if nxt and nxt not in seen:
                    seen.add(nxt)
                    todo.append(nxt)
                    if names(nxt) & used_ids:
                        hits.append(os.path.relpath(nxt, root))
        return hits

    if '--names' in flags:
        for a in args[1:]:
            print(a, sorted(names(os.path.join(root, a))))
        return 0

    groups = [(g, [g]) for g in ['product']] + [(g, [g]) for g in OTHER]
    groups[0] = ('product', PRODUCT)
    if '--check' in flags:
        groups = groups[:1]
    results = {}
    for gname, folders in groups:
        rows = []
        for folder in folders:
            for src in files_under(root, folder):
                raw = read(src)
                incs = INCLUDE_RE.findall(raw)
                if not incs:
                    continue
                used_ids = None
                for inc in incs:
                    if not inc.endswith(('.h', '.hpp')):
                        continue  # data tables (.inc) are read in place, not declared
                    h = resolve(inc, src)
                    if h is None or h == src:
                        continue
                    if os.path.splitext(h)[0] == os.path.splitext(src)[0]:
                        continue  # a source including its own header
                    if used_ids is None:
                        used_ids = usage_text(stripped(src))
                    if not (names(h) & used_ids):
                        note = ''
                        if suggest:
                            direct = {resolve(i, src) for i in incs}
                            hits = [x for x in read_through(h, used_ids, src)
                                    if os.path.join(root, x) not in direct]
                            note = ' -> ' + (' '.join(hits) if hits else '(delete)')
                        rows.append((os.path.relpath(src, root), inc + note))
        results[gname] = rows
    if '--check' in flags:
        bad = results['product']
        for f, inc in bad:
            print(f'{f}: {inc}: the file names nothing the header declares')
        return 1 if bad else 0
    print('unused', len(results['product']))
    for g in OTHER:
        print(g, len(results[g]))
    if not quiet:
        for gname, _ in groups:
            if results[gname]:
                print('--', gname)
                for f, inc in results[gname]:
                    print(f'{f}: {inc}')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
