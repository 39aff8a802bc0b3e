#!/usr/bin/env python3
"""Three-way merge of the language files and the sound manifest, key by key.

Used as a git merge driver (see tools/README.md) so that two branches that
each add their own level texts, level-list entries or clip names merge
without a conflict. Keys changed on one side only take that side; a key changed on
both sides to different values is a real conflict and fails the merge.

    json_merge.py BASE OURS THEIRS [PATH]   (writes the result over OURS)
"""
import json
import sys
from pathlib import Path


def load(path):
    text = Path(path).read_text(encoding="utf-8")
    return json.loads(text) if text.strip() else {}


def merge_list(base, ours, theirs):
    # Level lists: keep our order, add their new entries after the entry
    # that precedes them on their side, drop what either side removed.
    removed = (set(base) - set(ours)) | (set(base) - set(theirs))
    merged = [x for x in ours if x not in removed]
    for i, x in enumerate(theirs):
        if x in merged or x in removed:
            continue
        before = next((theirs[j] for j in range(i - 1, -1, -1) if theirs[j] in merged), None)
        merged.insert(merged.index(before) + 1 if before is not None else 0, x)
    return merged


def plan_order():
    # Level lists follow the plan's play order where the plan is at hand.
    try:
        plan = json.loads(Path("tools/level_plan.json").read_text(encoding="utf-8"))
        stories = plan.get("stories", plan)
        return {name: {e["number"]: i for i, e in enumerate(s.get("levels", []))}
                for name, s in stories.items() if isinstance(s, dict)}
    except (OSError, ValueError, KeyError, TypeError, AttributeError):
        return {}


def merge(base, ours, theirs, conflicts):
    out = dict(ours)
    for key in theirs:
        b, o, t = base.get(key), ours.get(key), theirs[key]
        if t == b or t == o:
            continue
        if o == b:
            out[key] = t
        elif isinstance(o, list) and isinstance(t, list):
            merged = merge_list(b or [], o, t)
            order = plan_order().get(key)
            if order and all(x in order or x in (0, 999) for x in merged):
                merged.sort(key=lambda x: -1 if x == 0 else (1 << 30) if x == 999 else order[x])
            out[key] = merged
        else:
            conflicts.append(key)
    for key in base:
        if key not in theirs and key in out and ours.get(key) == base[key]:
            del out[key]
    # Their new keys go after the key that precedes them on their side.
    ordered = [k for k in ours if k in out]
    tkeys = list(theirs)
    for i, key in enumerate(tkeys):
        if key in ordered or key not in out:
            continue
        before = next((tkeys[j] for j in range(i - 1, -1, -1) if tkeys[j] in ordered), None)
        ordered.insert(ordered.index(before) + 1 if before is not None else len(ordered), key)
    return {k: out[k] for k in ordered}


def render(path, data):
    if Path(path).name.startswith("levels_") or all(isinstance(v, list) for v in data.values()):
        body = ",\n".join(f"  {json.dumps(k)}: {json.dumps(v)}" for k, v in data.items())
        return "{\n" + body + "\n}\n"
    return json.dumps(data, indent=2, ensure_ascii=False) + "\n"


def main(argv):
    if len(argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    base_path, ours_path, theirs_path = argv[:3]
    try:
        base, ours, theirs = load(base_path), load(ours_path), load(theirs_path)
    except (OSError, ValueError) as e:
        print(f"json_merge: cannot read a side ({e}); merge by hand", file=sys.stderr)
        return 1
    conflicts = []
    merged = merge(base, ours, theirs, conflicts)
    if conflicts:
        print("json_merge: both sides changed: " + ", ".join(conflicts), file=sys.stderr)
        return 1
    name = argv[3] if len(argv) > 3 else ours_path
    Path(ours_path).write_text(render(name, merged), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
