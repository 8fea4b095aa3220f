#!/usr/bin/python3
# A help file of another language, from UTF-8 to the CP932 the game reads (the macron letters of
# romanised words included):  help_file.py IN.txt OUT.hlp
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'po'))
from cp932_text import to_cp932  # noqa: E402

text = open(sys.argv[1], encoding='utf-8').read()
try:
    data = to_cp932(text)
except UnicodeEncodeError as e:
    sys.exit('%s: %r has no CP932 form' % (sys.argv[1], e.object[e.start]))
with open(sys.argv[2], 'wb') as f:
    f.write(data)
