#!/usr/bin/python3
# Extracts every text the game's sources mark, Tr("..."), TrN("...", "...", n),
# TrContext("context", "...") or N_("..."), into a template:
#   po/extract.py OUTPUT.pot        (make po writes po/hanafuda.pot)
# The folders are those of the program's libraries; tests and fuzz targets hold no texts.
import os
import subprocess
import sys

FOLDERS = ['platform', 'cards', 'rules', 'characters', 'state', 'bitmap', 'sound', 'table', 'opponents',
           'dialogs', 'scores', 'play', 'app', 'runner']


def sources(root):
    found = []
    for folder in FOLDERS:
        for dirpath, dirnames, filenames in os.walk(os.path.join(root, folder)):
            dirnames[:] = [d for d in dirnames if d != 'bench']
            found += [os.path.relpath(os.path.join(dirpath, f), root) for f in filenames if f.endswith(('.cpp', '.h'))]
    return sorted(found)


def extract(root, output):
    subprocess.run(['xgettext', '--from-code=UTF-8', '--language=C++', '--keyword=Tr', '--keyword=N_', '--keyword=TrN:1,2',
                    '--keyword=TrContext:1c,2',
                    '--add-comments=TRANSLATORS:', '--add-location=file', '--package-name=hanafuda',
                    '--msgid-bugs-address=-', '-o', os.path.abspath(output)] + sources(root), cwd=root, check=True)


if __name__ == '__main__':
    extract(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'), sys.argv[1])
