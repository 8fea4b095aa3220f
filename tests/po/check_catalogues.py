#!/usr/bin/python3
# The catalogues against the sources and the program:
#   check_catalogues.py template SOURCE_DIR   the template holds every marked text of the sources,
#                                             and every Japanese text of the sources is marked
#   check_catalogues.py complete SOURCE_DIR LANG   po/LANG.po translates every text of the template
#   check_catalogues.py shows RUNNER SCRIPT...     the runner in English prints no Japanese and
#                                             no dialog control too small for its text or
#                                             overlapping another, at standard size and 2倍; a
#                                             script named switch_* starts in Japanese and
#                                             prints none once 設定 → 言語 has chosen English;
#                                             one named japanese_* runs in Japanese and is held to
#                                             the fit of its dialogs and balloons only
#   check_catalogues.py corpus RUNNER SOURCE_DIR  every seeded match of scripts/corpus.py, played
#                                             in English, prints no "fit" line
import os
import re
import subprocess
import sys
import tempfile

JAPANESE = re.compile('[\u3000-\u30ff\u3400-\u4dbf\u4e00-\u9fff\uff00-\uffef]')
LITERAL = re.compile(r'(u8)?"((?:[^"\\\n]|\\.)*)"')


def msgids(pot):
    out = subprocess.run(['msgcat', '--no-wrap', '--no-location', '--sort-output', pot], capture_output=True,
                         text=True, check=True).stdout
    # A text given a context is another message than the same text without one.
    found = re.findall(r'^(?:msgctxt "(.*)"\n)?msgid "(.*)"$', out, flags=re.M)
    return set((c + '\x04' + m if c else m) for c, m in found) - {''}


def unmarked_texts(root, files):
    # A Japanese string literal outside Tr("..."), N_("..."), TrN("...", "...", n) and
    # TrContext("context", "..."): a text the catalogue never sees. A line may say why its text stays as it is with a comment "untranslated: ...".
    found = []
    for path in files:
        for number, line in enumerate(open(os.path.join(root, path), encoding='utf-8'), 1):
            if line.lstrip().startswith('//') or '// untranslated:' in line:
                continue
            for m in LITERAL.finditer(line):
                before = line[:m.start()]
                if before.count('"') % 2 == 0 and '//' in before:
                    break
                if m.group(1) or not JAPANESE.search(m.group(2)):
                    continue
                if not re.search(r'(N_|Tr|TrN|TrContext)\((\s*"(?:[^"\\]|\\.)*"\s*,)?\s*$', before):
                    found.append('%s:%d: %s' % (path, number, m.group(0)))
    return found


def check_template(root):
    sys.path.insert(0, os.path.join(root, 'po'))
    import extract
    with tempfile.TemporaryDirectory() as tmp:
        fresh = os.path.join(tmp, 'fresh.pot')
        extract.extract(root, fresh)
        now, kept = msgids(fresh), msgids(os.path.join(root, 'po', 'hanafuda.pot'))
    shown = lambda m: m.replace('\x04', '" in context "')
    faults = ['not in po/hanafuda.pot (run make po): "%s"' % shown(m) for m in sorted(now - kept)]
    faults += ['in po/hanafuda.pot but no longer in the sources (run make po): "%s"' % shown(m) for m in sorted(kept - now)]
    faults += ['a Japanese text outside Tr(), TrN(), TrContext() and N_(): ' + f for f in unmarked_texts(root, extract.sources(root))]
    return faults


def check_complete(root, language):
    with tempfile.TemporaryDirectory() as tmp:
        merged = os.path.join(tmp, 'merged.po')
        subprocess.run(['msgmerge', '--quiet', '--no-fuzzy-matching', '-o', merged,
                        os.path.join(root, 'po', language + '.po'), os.path.join(root, 'po', 'hanafuda.pot')],
                       check=True)
        missing = subprocess.run(['msgattrib', '--untranslated', '--no-obsolete', '--no-wrap', merged],
                                 capture_output=True, text=True, check=True).stdout
        fuzzy = subprocess.run(['msgattrib', '--only-fuzzy', '--no-obsolete', '--no-wrap', merged],
                               capture_output=True, text=True, check=True).stdout
    faults = ['no %s text for "%s"' % (language, m) for m in re.findall(r'^msgid "(.+)"$', missing, flags=re.M)]
    faults += ['a fuzzy %s text for "%s"' % (language, m) for m in re.findall(r'^msgid "(.+)"$', fuzzy, flags=re.M)]
    return faults


def check_shows(runner, scripts):
    env = {k: v for k, v in os.environ.items() if not k.startswith('LC_') and k != 'LANGUAGE'}
    env['LANG'] = 'en_US.UTF-8'
    env['HANAFUDA_SCRIPT_FIT'] = '1'
    faults = []
    for script, size in [(s, size) for s in scripts for size in ([], ['/F20'])]:
        switch = os.path.basename(script).startswith('switch_')
        japanese = os.path.basename(script).startswith('japanese_')
        run = subprocess.run([runner, script] + size, capture_output=True, timeout=600,
                             env=dict(env, LC_ALL='C') if switch or japanese else env)
        out = run.stdout.decode('utf-8', errors='replace')
        if run.returncode != 0 or 'error line' in out:
            faults.append('%s: the run failed (%d): %s' % (script, run.returncode, out[-400:]))
        lines = out.split('\n')
        if switch:
            if 'end GENGO 1' not in lines:
                faults.append('%s: the language was not chosen' % script)
                continue
            before = lines[:lines.index('end GENGO 1')]
            if not any(JAPANESE.search(line) for line in before):
                faults.append('%s: the run did not start in Japanese' % script)
            after = lines[len(before) + 1:]
            shown = after[:next((i for i, l in enumerate(after) if l.startswith('dialog ')), len(after))]
            if not any(l.startswith('title main ') for l in shown) or not any(l.startswith('title player ') for l in shown):
                faults.append('%s: the titles were not shown again at the change of language' % script)
            lines = [''] * len(before) + lines[len(before):]
        for number, line in enumerate(lines, 1):
            if line.startswith('fit '):
                faults.append('%s %s: line %d: %s' % (os.path.basename(script), ' '.join(size), number, line))
            # The dump's settings line shows the stored values, such as the default name, as
            # the settings file holds them.
            if line.startswith('settings ') or japanese:
                continue
            if JAPANESE.search(line):
                faults.append('%s: line %d shows Japanese: %s' % (os.path.basename(script), number, line))
    return faults


def check_corpus(runner, root):
    sys.path.insert(0, os.path.join(root, 'scripts'))
    import corpus
    env = {k: v for k, v in os.environ.items() if not k.startswith('LC_') and k != 'LANGUAGE'}
    env.update(LANG='en_US.UTF-8', HANAFUDA_SCRIPT_FIT='1')
    faults = []
    with tempfile.TemporaryDirectory() as tmp:
        script = os.path.join(tmp, 'case.script')
        for name, lines, args in corpus.cases():
            if lines is None:
                continue
            # Neither screenshots nor recordings: the fit lines are what is looked at.
            lines = [l.split(' shots ')[0] for l in lines if not l.startswith(('screenshot', 'record'))]
            with open(script, 'w', encoding='utf-8') as f:
                f.write('\n'.join(lines) + '\n')
            run = subprocess.run([runner, script] + args, capture_output=True, timeout=600, env=env)
            out = run.stdout.decode('utf-8', errors='replace')
            if run.returncode != 0 or 'error line' in out:
                faults.append('%s: the run failed (%d): %s' % (name, run.returncode, out[-400:]))
            faults += ['%s %s: %s' % (name, ' '.join(args), l) for l in out.split('\n') if l.startswith('fit ')]
    return faults


def main():
    what = sys.argv[1]
    if what == 'template':
        faults = check_template(sys.argv[2])
    elif what == 'complete':
        faults = check_complete(sys.argv[2], sys.argv[3])
    elif what == 'corpus':
        faults = check_corpus(sys.argv[2], sys.argv[3])
    else:
        faults = check_shows(sys.argv[2], sys.argv[3:])
    for f in faults:
        print(f)
    sys.exit(1 if faults else 0)


main()
