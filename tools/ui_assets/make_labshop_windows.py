#!/usr/bin/env python3
"""Writes the research, offline, shop and wheel window templates.

Interface units are those of the 1080 x 1920 reference canvas; a child's
position is its anchored position, from its parent's centre unless its
anchors say otherwise. Run from the repository root:
    python3 tools/ui_assets/make_labshop_windows.py
"""
import json
import os

BROWN = "#5A3A1EFF"
SOFT_BROWN = "#8A6A4AFF"
CREAM = "#FFF4DEFF"
PANEL = "#F1E2C6FF"
CARD = "#FFFFFFFF"
GREEN = "#5CB85CFF"
ORANGE = "#F2A33AFF"
BLUE = "#3F8FE0FF"
RED = "#E8594FFF"
WHITE = "#FFFFFFFF"
GOLD = "#FFCB3DFF"


def rect(size, anchor_min=None, anchor_max=None, pivot=None):
    f = {"sizeDelta": list(size)}
    if anchor_min is not None:
        f["anchorMin"] = list(anchor_min)
    if anchor_max is not None:
        f["anchorMax"] = list(anchor_max)
    if pivot is not None:
        f["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": f}


def stretch():
    return rect((0, 0), (0, 0), (1, 1))


def image(color, shape=None, radius=None, raycast=True, **extra):
    f = {"color": color}
    if shape:
        f["shape"] = shape
    if radius is not None:
        f["cornerRadius"] = radius
    if not raycast:
        f["raycastTarget"] = False
    f.update(extra)
    return {"type": "Image", "fields": f}


def text(value, size, color=BROWN, align="MiddleCenter", best_fit=False, min_size=None):
    f = {"text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}
    if best_fit:
        f["bestFit"] = True
        f["minSize"] = min_size or max(16, size // 2)
        f["maxSize"] = size
    return {"type": "Text", "fields": f}


def term(key):
    return {"type": "LocalizedText", "fields": {"term": key}}


def node(name, size=None, pos=(0, 0), comps=(), children=(), active=True, rect_comp=None):
    n = {"name": name, "layer": 5}
    if not active:
        n["active"] = False
    if pos != (0, 0):
        n["transform"] = {"position": [pos[0], pos[1], 0]}
    components = [rect_comp or rect(size or (100, 100))] + list(comps)
    n["components"] = components
    if children:
        n["children"] = list(children)
    return n


def label(name, key, size, box, pos=(0, 0), color=BROWN, align="MiddleCenter", best_fit=True):
    """A fixed text of the template, looked up as a term."""
    return node(name, box, pos, [text(key, size, color, align, best_fit), term(key)])


def value_text(name, size, box, pos=(0, 0), color=BROWN, align="MiddleCenter", value=""):
    """A text its view writes."""
    return node(name, box, pos, [text(value, size, color, align, True)])


def picture(name, icon, d, pos=(0, 0)):
    """One of the game's SVG pictures, drawn untinted."""
    return node(name, (d, d), pos, [image(WHITE, raycast=False, sprite="Kiln/Icons/" + icon)])


def coin(name, d, pos=(0, 0)):
    return picture(name, "coin", d, pos)


def diamond(name, d, pos=(0, 0)):
    return picture(name, "diamond", d, pos)


def ad_badge(pos, d=72):
    return picture("adBadge", "ad_badge", d, pos)


def button(name, size, pos, color, children=(), radius=30, active=True):
    return node(name, size, pos, [image(color, "RoundRect", radius), {"type": "KyButton"}], children, active)


def close_button(pos):
    return node("btnClose", (100, 100), pos, [image(WHITE, sprite="Kiln/Icons/close"), {"type": "KyButton"}])


def window(cls, children, modal=True):
    return {
        "name": "Win_" + cls,
        "layer": 5,
        "components": [
            stretch(),
            {"type": "WindowInfo", "fields": {"mBlockCtrl": True, "windowType": "Modal" if modal else "Normal",
                                               "openAnimType": "ScaleAndAlpha", "closeAnimType": "Alpha",
                                               "animTime": 0.25}},
            {"type": "CanvasGroup"},
            {"type": cls},
        ],
        "children": [node("Root", rect_comp=stretch(), children=[
            node("Mask", rect_comp=stretch(), comps=[image("#00000099")]),
        ] + children)],
    }


def panel(size, pos, children, title_key, closable=True):
    w, h = size
    head = [
        node("Header", (w, 150), (0, h / 2 - 75), [image("#F7C873FF", "RoundRect", 36, raycast=False)]),
        label("txtTitle", title_key, 60, (w - 260, 110), (0, h / 2 - 75)),
    ]
    if closable:
        head.append(close_button((w / 2 - 70, h / 2 - 75)))
    return node("BG", size, pos, [image(CREAM, "RoundRect", 36)], head + children)


# ---- research ----------------------------------------------------------

def research_row():
    return node("Item", (900, 210), active=False, comps=[image(CARD, "RoundRect", 28), {"type": "UpgradeItemView"}],
                children=[
        node("imgIcon", (136, 136), (-362, 12), [image("#3F8FE0FF", "Circle", raycast=False)], [
            node("ring", (120, 120), comps=[image("#FFFFFF66", "Ring", raycast=False)]),
            picture("pic", "labs", 92),
        ]),
        value_text("txtLevel", 30, (150, 40), (-362, -78), SOFT_BROWN),
        value_text("txtName", 42, (450, 56), (-55, 58), BROWN, "MiddleLeft"),
        value_text("txtDesc", 30, (450, 46), (-55, 8), SOFT_BROWN, "MiddleLeft"),
        node("Progress", (320, 26), (-120, -52), [image("#E9DCC4FF", "RoundRect", 13, raycast=False)], [
            node("imgFill", rect_comp=stretch(), comps=[image(GREEN, "RoundRect", 13, raycast=False,
                                                                fillMethod="Horizontal", fillAmount=0)]),
        ]),
        value_text("txtProfit", 30, (140, 40), (120, -52), "#3E9A45FF", "MiddleLeft"),
        button("btnBuy", (210, 112), (330, 22), GREEN, [
            coin("imgCoin", 46, (-64, 0)),
            diamond("imgDiamond", 42, (-64, 0)),
            value_text("txtCost", 38, (130, 60), (24, 0), WHITE),
        ]),
        button("btnFree", (210, 58), (330, -68), ORANGE, [
            ad_badge((-74, 0), 44),
            value_text("txtFree", 28, (150, 44), (18, 0), WHITE),
        ], radius=20),
        node("goMax", (210, 100), (330, 0), [image(GOLD, "RoundRect", 30, raycast=False)], [
            picture("crown", "max_badge", 70, (-58, 4)),
            label("txt", "MAX", 40, (120, 70), (30, 0), color=BROWN),
        ], active=False),
    ])


def research_window():
    tab = lambda name, key, x: node(name, (380, 100), (x, 0), [
        image(WHITE, "RoundRect", 30),
        {"type": "KyButton", "fields": {"normalColor": "#E4CFA8FF", "disabledColor": "#FFB648FF",
                                         "highlightedColor": "#EED9B2FF", "pressedColor": "#D8C098FF"}},
    ], [label("txt", key, 42, (340, 70))])
    bg = panel((980, 1560), (0, -30), [
        node("Tabs", (900, 100), (0, 545), children=[
            tab("btnCommon", "Research_Common", -200),
            tab("btnEpic", "Research_Epic", 200),
        ]),
        node("List", (920, 1230), (0, -130), [
            image(PANEL, "RoundRect", 28),
            {"type": "RectMask"},
            {"type": "ScrollRect", "fields": {"content": "Root/BG/List/Content", "vertical": True,
                                              "horizontal": False}},
            {"type": "RecycleList", "fields": {"rowTemplate": "Root/BG/List/Content/Item", "itemSize": 210,
                                               "spacing": 14}},
            {"type": "UpgradeListAdapter"},
        ], [node("Content", rect_comp=rect((0, 0), (0, 1), (1, 1), (0.5, 1)), children=[research_row()])]),
    ], "Research_Title")
    return window("UpgradeV2Window", [bg])


# ---- offline -------------------------------------------------------------

def offline_window():
    bg = panel((900, 1040), (0, 60), [
        label("txtDesc", "Offline_Desc", 38, (780, 110), (0, 290), SOFT_BROWN),
        node("Reward", (700, 170), (0, 140), [image(PANEL, "RoundRect", 40, raycast=False)], [
            coin("imgCoin", 110, (-200, 0)),
            value_text("txtCount", 76, (400, 110), (60, 0), BROWN),
        ]),
        # Stacked so that the rest close up when the diamond choice is off.
        node("Buttons", (760, 520), (0, -230), [
            {"type": "LayoutGroup", "fields": {"direction": "Vertical", "spacing": 30,
                                                "childAlignment": "MiddleCenter"}},
        ], [
            button("btnAD", (700, 140), (0, 0), GREEN, [
                label("txt", "Offline_Double", 48, (460, 80), (-20, 0), WHITE),
                ad_badge((290, 0)),
            ]),
            button("btnDiamond", (700, 140), (0, 0), BLUE, [
                label("txt", "Offline_Triple", 48, (360, 80), (-120, 0), WHITE),
                diamond("imgDiamond", 52, (140, 0)),
                value_text("txtCost", 44, (140, 70), (240, 0), WHITE),
            ]),
            # Closing takes only the share already paid.
            button("btnClose", (420, 90), (0, 0), "#D8C6A6FF", [
                label("txt", "Offline_Collect", 36, (380, 60), color=BROWN),
            ]),
        ]),
    ], "Offline_Title", closable=False)
    return window("OfflineWindow", [bg])


# ---- shop ----------------------------------------------------------------

def clock_icon(name, d):
    return picture(name, "timewarp", d)


def boost_icon(name, d):
    return picture(name, "profit", d)


def shop_item(icon):
    return node("Item", (290, 420), active=False, comps=[image(CARD, "RoundRect", 28), {"type": "ShopItemView"}],
                children=[
        value_text("txtMul", 36, (260, 50), (0, 165), SOFT_BROWN),
        node("imgIcon", (150, 150), (0, 55), children=[icon("pic", 150)]),
        value_text("txtTitle", 44, (260, 60), (0, -60), BROWN),
        button("button", (240, 100), (0, -150), GREEN, [
            diamond("imgDiamond", 44, (-60, 0)),
            value_text("txtCost", 40, (120, 60), (20, 0), WHITE),
        ]),
    ])


def shop_group(name, key, pos, icon):
    return node(name, (920, 560), pos, [image(PANEL, "RoundRect", 32, raycast=False),
                                        {"type": "ShopBaseGroupView"}], [
        label("txtTitle", key, 44, (800, 64), (0, 230)),
        node("Items", (900, 420), (0, -40), [
            {"type": "LayoutGroup", "fields": {"direction": "Horizontal", "spacing": 16,
                                                "childAlignment": "MiddleCenter"}},
        ], [shop_item(icon)]),
    ])



def shop_window():
    bg = panel((980, 1560), (0, -60), [
        shop_group("mTimeGroup", "Shop_TimeWarp", (0, 340), clock_icon),
        shop_group("mBoostGroup", "Shop_Boost", (0, -240), boost_icon),
        button("btnWheel", (700, 130), (0, -630), "#9B6BD6FF", [
            picture("wheel", "wheel", 100, (-250, 0)),
            label("txt", "Shop_Wheel", 46, (460, 80), (40, 0), WHITE),
        ]),
    ], "Shop")
    return window("ShopV2Window", [bg])


# ---- wheel ---------------------------------------------------------------

SEGMENT_COLOURS = ["#FF8A65FF", "#4DB6ACFF", "#81C784FF", "#4FC3F7FF",
                   "#BA68C8FF", "#F06292FF", "#AED581FF", "#7986CBFF"]


def segment(i):
    return node("Item_%d" % i, (170, 170), comps=[image(SEGMENT_COLOURS[i], "Circle", raycast=False)], children=[
        picture("Image", "coin", 76, (0, 22)),
        value_text("Text", 34, (160, 46), (0, -42), BROWN),
    ])


def spin_window():
    bg = panel((960, 1380), (0, 0), [
        node("rim", (800, 800), (0, 70), [image("#C8742EFF", "Circle", raycast=False)]),
        node("disc", (760, 760), (0, 70), [image("#FFF8EAFF", "Circle", raycast=False)]),
        node("spinBg", (760, 760), (0, 70), children=[segment(i) for i in range(8)]),
        node("hub", (150, 150), (0, 70), [image("#C8742EFF", "Circle", raycast=False)], [
            node("cap", (110, 110), comps=[image(GOLD, "Circle", raycast=False)]),
            node("star", (70, 70), comps=[image(WHITE, "Star", raycast=False)]),
        ]),
        # The pointer over the top of the wheel, where segment 0 starts.
        node("pointer", (70, 110), (0, 480), [image(RED, "RoundRect", 30, raycast=False)], [
            node("tip", (34, 34), (0, -44), [image(RED, "Circle", raycast=False)]),
            node("dot", (28, 28), (0, 14), [image(WHITE, "Circle", raycast=False)]),
        ]),
        button("btnHire", (560, 140), (0, -520), GREEN, [
            label("txt", "Spin_Go", 52, (380, 80), (-30, 0), WHITE),
            ad_badge((230, 0)),
        ]),
    ], "Spin_Title")
    return window("SpinWindow", [bg])


def main():
    out = os.path.join("assets", "ui")
    for cls, tree in [("UpgradeV2Window", research_window()), ("OfflineWindow", offline_window()),
                      ("ShopV2Window", shop_window()), ("SpinWindow", spin_window())]:
        with open(os.path.join(out, "Win_%s.json" % cls), "w", encoding="utf-8") as f:
            json.dump(tree, f, indent=1, ensure_ascii=False)
            f.write("\n")


if __name__ == "__main__":
    main()
