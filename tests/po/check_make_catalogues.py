#!/usr/bin/python3
# A translator's new language is one .po file: po/make_catalogues.py builds a small Polish one,
# with texts of three forms, a text with a context and one left untranslated, into the table
# the program reads.
#   check_make_catalogues.py SOURCE_DIR MSGFMT
import os
import subprocess
import sys
import tempfile

POLISH = r'''msgid ""
msgstr ""
"Project-Id-Version: hanafuda\n"
"PO-Revision-Date: 2027-01-04 05:00+0000\n"
"Last-Translator: hanafuda developers\n"
"Language-Team: Polish\n"
"Language: pl\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"X-Language-Name: Polski\n"
"Plural-Forms: nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

#, c-format
msgid "%d枚"
msgid_plural "%d枚"
msgstr[0] "%d karta"
msgstr[1] "%d karty"
msgstr[2] "%d kart"

msgid "%d点"
msgid_plural "%d点"
msgstr[0] "%d punkt"
msgstr[1] ""
msgstr[2] ""

msgctxt "month title"
msgid "花札：八八"
msgstr "Hachi-hachi"

msgid "花札：八八"
msgstr "Hanafuda: Hachi-hachi"
'''

EXPECTED = [
    'static const CatalogueEntry Entries_pl[] = {',
    '    {"%d枚", "%d karta\\000%d karty\\000%d kart", 3},',
    '    {"month title\\004花札：八八", "Hachi-hachi", 1},',
    '    {"花札：八八", "Hanafuda: Hachi-hachi", 1},',
    '};',
    '    {"pl", "Polski", Entries_pl, 3, "nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && '
    '(n%100<10 || n%100>=20) ? 1 : 2);"},',
]


def main():
    root, msgfmt = sys.argv[1:3]
    with tempfile.TemporaryDirectory() as tmp:
        po = os.path.join(tmp, 'pl.po')
        with open(po, 'w', encoding='utf-8') as f:
            f.write(POLISH)
        output = os.path.join(tmp, 'catalogues.cpp')
        subprocess.run([sys.executable, os.path.join(root, 'po', 'make_catalogues.py'), msgfmt, output,
                        os.path.join(tmp, 'work'), po], check=True)
        lines = open(output, encoding='utf-8').read().split('\n')
    faults = ['missing from the table: ' + line for line in EXPECTED if line not in lines]
    # A text with a form left empty stays Japanese rather than showing nothing for some counts.
    faults += ['a text with an empty form is in the table: ' + line for line in lines if '%d点' in line]
    for f in faults:
        print(f)
    if faults:
        print('\n'.join(lines))
    sys.exit(1 if faults else 0)


main()
