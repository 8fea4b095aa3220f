#!/usr/bin/python3
# Builds the program's catalogues from po/*.po: each is checked and compiled by msgfmt, and its
# messages written out as a C++ table whose ids are the Japanese texts in UTF-8, so that the
# compiler turns them into CP932 exactly as it does the texts of the sources. A text with a
# context is keyed "context\004text", as in the .mo file; a text with a count holds its forms one
# after another, each ended by a '\0', and the catalogue keeps its "Plural-Forms:" line, which the
# program evaluates for each count.
#   make_catalogues.py MSGFMT OUTPUT.cpp WORKDIR LANG.po...
import os
import struct
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cp932_text import private_code  # noqa: E402


def read_mo(path):
    data = open(path, 'rb').read()
    magic = struct.unpack('<I', data[:4])[0]
    order = '<' if magic == 0x950412de else '>'
    _, count, ids_at, texts_at = struct.unpack(order + '4I', data[4:20])

    def string(table, i):
        length, offset = struct.unpack(order + '2I', data[table + 8 * i:table + 8 * i + 8])
        return data[offset:offset + length].decode('utf-8')

    return [(string(ids_at, i), string(texts_at, i)) for i in range(count)]


# The JIS forms of the characters CP932 holds under other code points: the compiler takes them
# for those characters (Python's codec does not), which sort as the code points CP932 gives them.
JIS_FORMS = '\u301c\u2016\u2212\u00a2\u00a3\u00ac\u2014'
SAME_CHARACTER = str.maketrans(JIS_FORMS, '\uff5e\u2225\uff0d\uffe0\uffe1\uffe2\u2015')


def literal(text, where):
    out = '"'
    for ch in text:
        code = private_code(ch)
        if code:
            out += '" "\\x%02X\\x%02X" "' % tuple(code)
            continue
        try:
            ch.encode('cp932')
        except UnicodeEncodeError:
            if ch not in JIS_FORMS:
                sys.exit('%s: %r has no CP932 form (write it otherwise)' % (where, ch))
        if ch == '"' or ch == '\\':
            out += '\\' + ch
        elif ch == '\n':
            out += '\\n'
        elif ch == '\t':
            out += '\\t'
        elif ord(ch) < 0x20:
            out += '\\%03o' % ord(ch)
        else:
            out += ch
    return out + '"'


def cp932_key(text):
    # The order of the ids as the program compares them: their CP932 bytes.
    return text.translate(SAME_CHARACTER).encode('cp932', errors='replace')


def header_field(header, name):
    for line in header.split('\n'):
        if line.lower().startswith(name.lower() + ':'):
            return line.split(':', 1)[1].strip()
    return ''


def main():
    msgfmt, output, workdir = sys.argv[1:4]
    os.makedirs(workdir, exist_ok=True)
    out = ['// Made by po/make_catalogues.py from the catalogues in po/; do not edit.',
           '#include "platform/translate.h"', '']
    catalogues = []
    for po in sorted(sys.argv[4:]):
        language = os.path.splitext(os.path.basename(po))[0]
        mo = os.path.join(workdir, language + '.mo')
        subprocess.run([msgfmt, '--check', '-o', mo, po], check=True)
        messages = read_mo(mo)
        header = dict(messages).get('', '')
        name = header_field(header, 'X-Language-Name') or language
        plural_forms = header_field(header, 'Plural-Forms')
        # In the .mo file a text with a count is "singular\0plural" and its forms are joined by
        # '\0'; the program looks it up by the singular. A text with a form left empty stays Japanese.
        entries = sorted(((i.split('\0')[0], t.split('\0')) for i, t in messages if i and all(t.split('\0'))),
                         key=lambda e: cp932_key(e[0]))
        symbol = 'Entries_' + ''.join(c if c.isalnum() else '_' for c in language)
        out.append('static const CatalogueEntry %s[] = {' % symbol)
        for i, forms in entries:
            out.append('    {%s, %s, %d},' % (literal(i, po), literal('\0'.join(forms), po), len(forms)))
        if not entries:
            out.append('    {"", "", 1},')
        out.append('};')
        catalogues.append('    {%s, %s, %s, %d, %s},' % (literal(language, po), literal(name, po), symbol, len(entries),
                                                      literal(plural_forms, po)))
    out.append('const Catalogue Catalogues[] = {')
    out.extend(catalogues or ['    {"", "", nullptr, 0, ""},'])
    out.append('};')
    out.append('const int CatalogueCount = %d;' % len(catalogues))
    text = '\n'.join(out) + '\n'
    if not os.path.exists(output) or open(output, encoding='utf-8').read() != text:
        with open(output, 'w', encoding='utf-8') as f:
            f.write(text)


main()
