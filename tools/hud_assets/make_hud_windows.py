#!/usr/bin/env python3
"""Writes the floor window and the new-product reveal under assets/ui/.

Run from the repository root: python3 tools/hud_assets/make_hud_windows.py
The floor window carries the very controls of the panel beside a floor
(assets/ui/FloorUI.json), copied and enlarged, so both stay alike.
"""
import copy
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
UI = 5

INK = "#5A3A1EFF"
INK_SOFT = "#6B4B2EFF"
CREAM = "#FFF4DEFF"
SAND = "#F7E6C4FF"
GOLD = "#F5C842FF"
ORANGE = "#F2A33AFF"
GREEN = "#5CB85CFF"


def rect(size, pos=None, anchor=None, pivot=None):
    f = {"sizeDelta": size}
    if anchor:
        f["anchorMin"], f["anchorMax"] = anchor
    if pivot:
        f["pivot"] = pivot
    return {"type": "RectTransform", "fields": f}


def node(name, comps, children=None, pos=None, active=True):
    n = {"name": name, "layer": UI}
    if not active:
        n["active"] = False
    if pos:
        n["transform"] = {"position": pos}
    n["components"] = comps
    if children:
        n["children"] = children
    return n


def image(color, shape=None, radius=None, raycast=None):
    f = {"color": color}
    if shape:
        f["shape"] = shape
    if radius is not None:
        f["cornerRadius"] = radius
    if raycast is not None:
        f["raycastTarget"] = raycast
    return {"type": "Image", "fields": f}


def text(value, size, color, term=None):
    comps = [{"type": "Text", "fields": {"text": value, "fontSize": size, "color": color, "alignment": "MiddleCenter",
                                         "bestFit": True, "minSize": int(size * 0.6), "maxSize": size}}]
    if term:
        comps.append({"type": "LocalizedText", "fields": {"term": term}})
    return comps


FULL = ([0, 0], [1, 1])


def window(name, component, bg_size, bg_children):
    return {
        "name": "Win_" + name, "layer": UI,
        "components": [
            rect([0, 0], anchor=FULL),
            {"type": "WindowInfo", "fields": {"mBlockCtrl": True, "windowType": "Modal", "openAnimType": "ScaleAndAlpha",
                                              "closeAnimType": "Alpha", "animTime": 0.25}},
            {"type": "CanvasGroup"},
            component,
        ],
        "children": [node("Root", [rect([0, 0], anchor=FULL)], [
            node("Mask", [rect([0, 0], anchor=FULL), image("#00000099")]),
            node("BG", [rect(bg_size), image(CREAM, "RoundRect", 36)], bg_children),
        ])],
    }


def close_button():
    return node("btnClose", [rect([90, 90], anchor=([1, 1], [1, 1]), pivot=[0.5, 0.5]), image("#C9B79CFF", "Circle"),
                             {"type": "KyButton"}],
                [node("x", [rect([0, 0], anchor=FULL)] + text("X", 44, "#FFFFFFFF"))], pos=[-30, -30, 0])


def retarget(n, old, new):
    """Every object path field below n, moved from under old to under new."""
    for c in n.get("components", []):
        for k, v in c.get("fields", {}).items():
            if isinstance(v, str) and v.startswith(old):
                c["fields"][k] = new + v[len(old):]
    for ch in n.get("children", []):
        retarget(ch, old, new)


def scaled(n, s):
    """A copy of a panel control, every size, position and font size times s."""
    n = copy.deepcopy(n)

    def walk(o):
        t = o.get("transform", {})
        if "position" in t:
            t["position"] = [round(v * s, 2) for v in t["position"]]
        for c in o.get("components", []):
            f = c.get("fields", {})
            if c["type"] == "RectTransform" and "sizeDelta" in f:
                f["sizeDelta"] = [round(v * s, 2) for v in f["sizeDelta"]]
            for key in ("fontSize", "minSize", "maxSize"):
                if key in f:
                    f[key] = int(round(f[key] * s))
            if "cornerRadius" in f:
                f["cornerRadius"] = round(f["cornerRadius"] * s, 2)
        for ch in o.get("children", []):
            walk(ch)

    walk(n)
    return n


def floor_window():
    with open(os.path.join(ROOT, "ui", "FloorUI.json")) as f:
        panel = json.load(f)["children"][0]
    parts = {c["name"]: c for c in panel["children"]}
    s = 1.7
    level = scaled(parts["mTxtLevel"], s)
    level["transform"]["position"] = [0, 200, 0]
    stars = scaled(parts["Stars"], s)
    stars["name"] = "mStarProgress"
    stars["transform"]["position"] = [0, 90, 0]
    speed = scaled(parts["mTxtSpeed"], s)
    speed["transform"]["position"] = [0, -10, 0]
    upgrade = scaled(parts["mBtnUpgrade"], s)
    upgrade["transform"]["position"] = [0, -150, 0]
    # The guide's finger points at the level-up button.
    upgrade["children"].append(node("mGoFinger", [rect([90, 90]), image("#FFFFFFEE", "Circle", raycast=False)],
                                    [node("tip", [rect([40, 40]), image(ORANGE, "Circle", raycast=False)])],
                                    pos=[200, -60, 0], active=False))
    reset = scaled(parts["mBtnReset"], s)
    reset["transform"] = {"position": [0, -150, 0]}
    effect = scaled(parts["mUpgradeEffect"], 2.4)
    for n, old in ((stars, "Panel/Stars"), (upgrade, "Panel/mBtnUpgrade")):
        retarget(n, old, "Root/BG/" + n["name"])
    title = node("txtTitle", [rect([-80, 90], anchor=([0, 1], [1, 1]), pivot=[0.5, 1])] +
                 text("hudwin_FloorTitle", 56, INK, "hudwin_FloorTitle"), pos=[0, -40, 0])
    doc = window("FloorWindow", {"type": "FloorWindow"}, [760, 720],
                 [title, effect, level, stars, speed, upgrade, reset, close_button()])
    return doc


def new_floor_window():
    podium = node("Podium", [rect([420, 60]), image("#E9C98FFF", "RoundRect", 30, raycast=False)],
                  [node("Top", [rect([380, 30]), image("#F7DDA8FF", "RoundRect", 15, raycast=False)], pos=[0, 12, 0])],
                  pos=[0, -175, 0])
    # The halo behind the podium while the model is the final choice.
    final = node("mFinalSelectEffect", [rect([520, 520]), image("#FFE27A66", "Circle", raycast=False)],
                 [node("Inner", [rect([380, 380]), image("#FFF1B866", "Circle", raycast=False)])], pos=[0, 10, 0],
                 active=False)
    selected = node("mSelectedEffect", [rect([560, 560]), image("#FFFFFF33", "RoundRect", 40, raycast=False)],
                    active=False)
    stage = node("Stage", [rect([560, 520]), {"type": "UiModelStage", "fields": {
        "viewHeight": 3.2, "lookAt": [0, 1.15, 0], "pitchDeg": 14}}],
                 [{"name": "mModelRotateContainer", "layer": UI}], pos=[0, 10, 0])
    show = node("mModelShowView", [rect([560, 560]), image("#00000000", raycast=True), {"type": "KyButton"},
                                   {"type": "ModelShowView", "fields": {
                                       "mMainBtn": "Root/BG/mModelShowView",
                                       "mModelRotateContainer": "Root/BG/mModelShowView/Stage/mModelRotateContainer",
                                       "mSelectedEffect": "Root/BG/mModelShowView/mSelectedEffect",
                                       "mFinalSelectEffect": "Root/BG/mModelShowView/mFinalSelectEffect"}}],
                [selected, final, podium, stage], pos=[0, 40, 0])
    title = node("txtTitle", [rect([-80, 90], anchor=([0, 1], [1, 1]), pivot=[0.5, 1])] +
                 text("hudwin_NewProductTitle", 56, INK, "hudwin_NewProductTitle"), pos=[0, -40, 0])
    desc = node("txtDesc", [rect([760, 80])] + text("hudwin_NewProductDesc", 34, INK_SOFT, "hudwin_NewProductDesc"),
                pos=[0, -300, 0])
    ok = node("btnOK", [rect([380, 120], anchor=([0.5, 0], [0.5, 0]), pivot=[0.5, 0]),
                        image(GREEN, "RoundRect", 30), {"type": "KyButton"}],
              [node("txt", [rect([340, 90])] + text("OK", 50, "#FFFFFFFF", "OK"))], pos=[0, 40, 0])
    return window("NewFloorWindow", {"type": "NewFloorWindow"}, [860, 1000], [title, show, desc, ok])


def write(name, doc):
    path = os.path.join(ROOT, "ui", name + ".json")
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


def main():
    write("Win_FloorWindow", floor_window())
    write("Win_NewFloorWindow", new_floor_window())


if __name__ == "__main__":
    main()
