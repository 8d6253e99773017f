#!/usr/bin/env python3
"""Writes the settings, languages and rating window templates.

Run from the project root: python3 tools/settings_ui/make_settings_ui.py
The output under assets/ui is committed; edit this file, not the JSON.
Sizes are in the interface's reference units (1080 x 1920).
"""
import json
import os

INK = "#5A3A1EFF"        # the brown of every title and label
PAPER = "#FFF4DEFF"      # window paper
PAPER_DARK = "#F3E2C2FF" # rows and inactive tabs
ORANGE = "#F28C38FF"
GREEN = "#5CB85CFF"
GREY = "#B9AE9CFF"
WHITE = "#FFFFFFFF"
GOLD = "#F5C842FF"


def rect(size, anchor_min=None, anchor_max=None, pivot=None):
    fields = {"sizeDelta": list(size)}
    if anchor_min is not None:
        fields["anchorMin"] = list(anchor_min)
    if anchor_max is not None:
        fields["anchorMax"] = list(anchor_max)
    if pivot is not None:
        fields["pivot"] = list(pivot)
    return {"type": "RectTransform", "fields": fields}


def node(name, pos=None, components=(), children=(), active=True):
    n = {"name": name, "layer": 5}
    if not active:
        n["active"] = False
    if pos is not None:
        n["transform"] = {"position": [pos[0], pos[1], 0]}
    n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(color, shape=None, radius=None, sprite=None, raycast=None):
    fields = {"color": color}
    if shape:
        fields["shape"] = shape
    if radius is not None:
        fields["cornerRadius"] = radius
    if sprite:
        fields["sprite"] = sprite
    if raycast is not None:
        fields["raycastTarget"] = raycast
    return {"type": "Image", "fields": fields}


def text(name, pos, size, content, font, color=INK, align="MiddleCenter", term=True, fit=True, wrap=False):
    fields = {"text": content, "fontSize": font, "color": color, "alignment": align, "raycastTarget": False}
    if wrap:
        fields["wrap"] = True
    if fit:
        fields.update({"bestFit": True, "minSize": max(16, font // 2), "maxSize": font})
    comps = [rect(size), {"type": "Text", "fields": fields}]
    if term:
        comps.append({"type": "LocalizedText", "fields": {"term": content}})
    return node(name, pos, comps)


def icon(name, pos, size, picture):
    return node(name, pos, [rect((size, size)), image(WHITE, sprite="Kiln/Icons/" + picture, raycast=False)])


def button(name, pos, size, color, children=(), shape="RoundRect", radius=None, active=True):
    r = radius if radius is not None else min(size) / 2
    return node(name, pos, [rect(size), image(color, shape, r if shape == "RoundRect" else None), {"type": "KyButton"}],
                children, active)


def close_button(pos):
    return node("mBtnClose", pos, [rect((104, 104)), image(WHITE, sprite="Kiln/Icons/close"), {"type": "KyButton"}])


def window(name, cls, root_children, fields=None):
    behaviour = {"type": cls}
    if fields:
        behaviour["fields"] = fields
    full = rect((0, 0), (0, 0), (1, 1))
    return {
        "name": "Win_" + name,
        "layer": 5,
        "components": [
            full,
            {"type": "WindowInfo", "fields": {"mBlockCtrl": True, "windowType": "Modal", "openAnimType": "ScaleAndAlpha",
                                              "closeAnimType": "Alpha", "animTime": 0.25}},
            {"type": "CanvasGroup"},
            behaviour,
        ],
        "children": [node("Root", None, [full], [node("Mask", None, [full, image("#00000099")])] + root_children)],
    }


def toggle(field, y, picture, label):
    """A settings row: picture, label and an on/off switch whose two looks
    are the button's "on" and "off" pictures."""
    on = "mImg" + field + "On"
    off = "mImg" + field + "Off"
    switch = button("mBtn" + field, (270, 0), (200, 96), PAPER_DARK, [
        node(on, None, [rect((200, 96)), image(GREEN, "RoundRect", 48, raycast=False)],
             [node("knob", (52, 0), [rect((80, 80)), image(WHITE, "Circle", raycast=False)])]),
        node(off, None, [rect((200, 96)), image(GREY, "RoundRect", 48, raycast=False)],
             [node("knob", (-52, 0), [rect((80, 80)), image(WHITE, "Circle", raycast=False)])]),
    ])
    return node("row" + field, (0, y), [rect((800, 130)), image(PAPER_DARK, "RoundRect", 30, raycast=False)], [
        icon("icon", (-320, 0), 88, picture),
        text("txtName", (-40, 0), (380, 80), label, 44, align="MiddleLeft"),
        switch,
    ])


def notation_button(name, x):
    return button(name, (x, 0), (250, 100), PAPER_DARK, [
        node("mark", None, [rect((250, 100)), image(ORANGE, "RoundRect", 50, raycast=False)]),
        text("txtSample", (0, 0), (220, 80), "", 40, term=False),
    ])


def stat_row(i, field, label):
    y = 300 - i * 112
    return node("row" + field[3:], (0, y), [rect((800, 100)), image(PAPER_DARK if i % 2 == 0 else "#00000000", "RoundRect", 26,
                                                              raycast=False)], [
        text("txtName", (-130, 0), (500, 70), label, 38, align="MiddleLeft"),
        text(field, (250, 0), (260, 70), "", 40, color="#C0631BFF", align="MiddleRight", term=False),
    ])


def settings_window():
    settings_page = node("mGoSettingsPage", (0, -90), [rect((860, 1000))], [
        toggle("Sound", 390, "sound", "Settings_Sound"),
        toggle("Music", 245, "music", "Settings_Music"),
        toggle("Vibration", 100, "vibration", "Settings_Vibration"),
        node("rowLanguage", (0, -45), [rect((800, 130)), image(PAPER_DARK, "RoundRect", 30, raycast=False)], [
            icon("icon", (-320, 0), 88, "language"),
            text("txtName", (-120, 0), (220, 80), "Settings_Language", 44, align="MiddleLeft"),
            button("mBtnLanguage", (200, 0), (340, 96), ORANGE, [
                text("txtLanguage", (-16, 0), (260, 70), "", 40, color=WHITE, term=False),
                node("arrow", (140, 0), [rect((40, 60)), {"type": "Text", "fields": {
                    "text": ">", "fontSize": 44, "color": WHITE, "alignment": "MiddleCenter", "raycastTarget": False}}]),
            ]),
        ]),
        node("rowNotation", (0, -235), [rect((800, 210)), image(PAPER_DARK, "RoundRect", 30, raycast=False)], [
            text("txtName", (0, 56), (740, 70), "Settings_Notation", 40),
            node("Choices", (0, -42), [rect((780, 100))], [
                notation_button("mBtnLetters", -265),
                notation_button("mBtnScientific", 0),
                notation_button("mBtnEngineering", 265),
            ]),
        ]),
        button("mBtnRate", (0, -420), (600, 110), GREEN, [
            icon("icon", (-230, 0), 72, "rate"),
            text("txt", (40, 0), (420, 80), "Settings_Rate", 44, color=WHITE),
        ]),
    ])
    rows = [
        ("txtTotalEarn", "Stats_TotalEarn"),
        ("txtTotalSpend", "Stats_TotalSpend"),
        ("txtPlayTime", "Stats_PlayTime"),
        ("txtFloorsUnlocked", "Stats_FloorsUnlocked"),
        ("txtPrestiges", "Stats_Prestiges"),
        ("txtFactoryLevelUps", "Stats_FactoryLevelUps"),
        ("txtAdsWatched", "Stats_AdsWatched"),
    ]
    stats_page = node("mGoStatsPage", (0, -90), [rect((860, 1000))],
                      [stat_row(i, f, l) for i, (f, l) in enumerate(rows)], active=False)

    def tab(name, x, picture, label):
        return button(name, (x, 0), (390, 110), PAPER_DARK, [
            node("mark", None, [rect((390, 110)), image(ORANGE, "RoundRect", 55, raycast=False)]),
            icon("icon", (-130, 0), 64, picture),
            text("txt", (40, 0), (260, 70), label, 40),
        ])

    bg = node("BG", (0, 0), [rect((920, 1300)), image(PAPER, "RoundRect", 40)], [
        node("Head", (0, 590), [rect((920, 120)), image(ORANGE, "RoundRect", 40, raycast=False)], [
            icon("icon", (-300, 0), 76, "settings"),
            text("txtTitle", (0, 0), (440, 90), "Settings_Title", 56, color=WHITE),
        ]),
        close_button((420, 610)),
        node("Tabs", (0, 455), [rect((800, 110))], [
            tab("mBtnTabSettings", -200, "settings", "Settings_TabSettings"),
            tab("mBtnTabStats", 200, "stats", "Settings_TabStats"),
        ]),
        settings_page,
        stats_page,
    ])
    return window("SettingsWindow", "SettingsWindow", [bg])


def languages_window():
    rows = []
    for i in range(6):
        rows.append(button("btnLang%d" % (i + 1), None, (640, 110), PAPER_DARK, [
            text("txt", (-20, 0), (440, 80), "", 46, term=False),
            node("mark", (250, 0), [rect((70, 70)), image(GREEN, "Circle", raycast=False)],
                 [node("tick", None, [rect((52, 52)), image(WHITE, "Check", raycast=False)])]),
        ]))
    container = node("mBtnContainer", (0, -25), [
        rect((660, 790)),
        {"type": "LayoutGroup", "fields": {"direction": "Vertical", "spacing": 26, "childAlignment": "UpperCenter"}},
    ], rows)
    bg = node("BG", (0, 0), [rect((800, 1040)), image(PAPER, "RoundRect", 40)], [
        node("Head", (0, 460), [rect((800, 120)), image(ORANGE, "RoundRect", 40, raycast=False)], [
            icon("icon", (-250, 0), 76, "language"),
            text("txtTitle", (0, 0), (420, 90), "Languages_Title", 56, color=WHITE),
        ]),
        close_button((360, 480)),
        container,
    ])
    return window("LanguagesWindow", "LanguagesWindow", [bg])


def rate_window():
    stars = [icon("star%d" % (i + 1), (-240 + i * 120, 0), 110, "star") for i in range(5)]
    bg = node("BG", (0, 0), [rect((860, 900)), image(PAPER, "RoundRect", 40)], [
        node("Head", (0, 390), [rect((860, 120)), image(ORANGE, "RoundRect", 40, raycast=False)], [
            text("txtTitle", (0, 0), (700, 90), "Rate_Title", 56, color=WHITE),
        ]),
        node("Stars", (0, 200), [rect((640, 120))], stars),
        text("txtDesc", (0, 20), (720, 200), "Rate_Desc", 44, fit=False, wrap=True),
        button("btnYes", (0, -190), (560, 130), GREEN, [
            text("txt", (0, 0), (500, 90), "Rate_Yes", 48, color=WHITE),
        ]),
        button("btnNo", (0, -345), (420, 100), PAPER_DARK, [
            text("txt", (0, 0), (380, 80), "Rate_No", 40),
        ]),
    ])
    return window("RateWindow", "RateWindow", [bg])


def main():
    out = os.path.join("assets", "ui")
    for tpl in (settings_window(), languages_window(), rate_window()):
        path = os.path.join(out, tpl["name"] + ".json")
        with open(path, "w", encoding="utf-8") as f:
            json.dump(tpl, f, ensure_ascii=False, indent=1)
            f.write("\n")
        print("wrote", path)


if __name__ == "__main__":
    main()
