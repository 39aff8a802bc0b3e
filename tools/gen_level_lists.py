#!/usr/bin/env python3
"""Builds assets/levels_xx.json for every language from tools/level_plan.json.

A story's list holds, in play order, only the planned levels whose scene file
assets/scenes/<Story><number>.json exists and that the language offers (a plan
entry's "languages", absent meaning every language), framed by 0 (the start
screen) and 999 (never played). Variants ("kind": "story_variant") and the
plan's loose scenes are on no list: they open by --scene. Rerun it whenever a level scene is added.

    tools/gen_level_lists.py            write the files
    tools/gen_level_lists.py --check    exit 1 if a file is out of date
"""

import argparse
import json
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAN = ROOT / "tools" / "level_plan.json"
ASSETS = ROOT / "assets"

# Story order is the enumeration's; the files are read by name, so this only
# fixes how they look.
STORIES = ["Tom", "Emily", "Joe", "Family", "Agent", "Betty", "Prison",
           "Fitness", "SmithJoe", "SmithJoe2", "CaptainMary"]
LANGUAGES = ["en", "tr", "es", "pt", "de", "fr", "it", "ru", "cns", "vn",
             "cnt", "kr", "pl", "jp", "th", "hi", "in", "ms", "ar", "cz"]
START, END = 0, 999


def load_plan(path):
    with open(path, encoding="utf-8") as f:
        plan = json.load(f)
    stories = plan.get("stories")
    if not isinstance(stories, dict):
        raise ValueError(f"{path}: no \"stories\" object")
    missing = [s for s in STORIES if s not in stories]
    unknown = [s for s in stories if s not in STORIES]
    if missing or unknown:
        raise ValueError(f"{path}: missing stories {missing}, unknown stories {unknown}")
    for name, story in stories.items():
        seen = set()
        for entry in story.get("levels", []):
            n = entry.get("number")
            if not isinstance(n, int) or isinstance(n, bool) or n in (START, END) or n < 0:
                raise ValueError(f"{path}: {name}: bad level number {n!r}")
            if n in seen:
                raise ValueError(f"{path}: {name}: level {n} planned twice")
            seen.add(n)
            langs = entry.get("languages")
            if langs is not None and (not isinstance(langs, list) or not langs
                                      or any(c not in LANGUAGES for c in langs)
                                      or len(set(langs)) != len(langs)):
                raise ValueError(f"{path}: {name}{n}: \"languages\" must list distinct codes of {LANGUAGES}")
    return stories


def offered(entry, code):
    langs = entry.get("languages")
    return langs is None or code in langs


def build_lists(stories, scenes_dir, code):
    lists = {}
    for name in STORIES:
        # A variant stands in for its level inside a scene, so it is on no list.
        built = [e["number"] for e in stories[name].get("levels", [])
                 if offered(e, code) and e.get("kind") != "story_variant"
                 and (scenes_dir / f"{name}{e['number']}.json").is_file()]
        lists[name] = [START] + built + [END]
    return lists


def render(lists):
    # One story per line: easy to read and to diff.
    body = ",\n".join(f"  {json.dumps(name)}: {json.dumps(nums)}" for name, nums in lists.items())
    return "{\n" + body + "\n}\n"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="only compare, write nothing")
    parser.add_argument("--assets", type=Path, default=ASSETS, help="assets directory")
    parser.add_argument("--plan", type=Path, default=PLAN, help="level plan file")
    args = parser.parse_args(argv)

    try:
        stories = load_plan(args.plan)
    except (OSError, ValueError) as e:
        print(f"error: {e}", file=sys.stderr)
        return 2
    stale = []
    for code in LANGUAGES:
        text = render(build_lists(stories, args.assets / "scenes", code))
        target = args.assets / f"levels_{code}.json"
        current = target.read_text(encoding="utf-8") if target.is_file() else None
        if current == text:
            continue
        stale.append(target.name)
        if not args.check:
            tmp = target.with_suffix(".json.tmp")
            tmp.write_text(text, encoding="utf-8")
            tmp.replace(target)
    if args.check:
        if stale:
            print("out of date: " + ", ".join(stale), file=sys.stderr)
            return 1
        return 0
    print(f"wrote {len(stale)} of {len(LANGUAGES)} level files")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
