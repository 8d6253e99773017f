#!/usr/bin/env python3
"""Writes the flying-reward and tip windows and their hosts in the main window.

Run from the repository root: python3 tools/flytips_ui/make_windows.py
Interface space is 1080 x 1920 reference units, y up, positions anchored.
"""
import copy
import json
import os

UI = os.path.join(os.path.dirname(__file__), '..', '..', 'assets', 'ui')

CREAM = '#FFF4DEFF'
PANEL = '#F7E6C4FF'
BROWN = '#5A3A1EFF'
SOFT_BROWN = '#6B4B2EFF'
GREEN = '#5CB85CFF'
ORANGE = '#F2A33AFF'
WHITE = '#FFFFFFFF'
GOLD = '#FFCB3DFF'
GOLD_DARK = '#D9911EFF'


def rect(size, anchor=None, pivot=None, stretch=False):
    f = {}
    if stretch:
        f.update(anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
        return {'type': 'RectTransform', 'fields': f}
    if anchor is not None:
        f.update(anchorMin=list(anchor), anchorMax=list(anchor))
    if pivot is not None:
        f['pivot'] = list(pivot)
    f['sizeDelta'] = list(size)
    return {'type': 'RectTransform', 'fields': f}


def image(color, shape=None, radius=None, sprite=None, ray=True):
    f = {'color': color}
    if sprite:
        f['sprite'] = sprite
    if shape:
        f['shape'] = shape
    if radius is not None:
        f['cornerRadius'] = radius
    if not ray:
        f['raycastTarget'] = False
    return {'type': 'Image', 'fields': f}


def text(value, size, color, align='MiddleCenter', fit=None):
    f = {'text': value, 'fontSize': size, 'color': color, 'alignment': align}
    if fit:
        f.update(bestFit=True, minSize=fit, maxSize=size)
    return {'type': 'Text', 'fields': f}


def term(key):
    return {'type': 'LocalizedText', 'fields': {'term': key}}


def node(name, comps, children=(), pos=None, active=True, scale=None):
    n = {'name': name, 'layer': 5}
    if not active:
        n['active'] = False
    t = {}
    if pos is not None:
        t['position'] = [pos[0], pos[1], 0]
    if scale is not None:
        t['scale'] = [scale, scale, 1]
    if t:
        n['transform'] = t
    n['components'] = comps
    if children:
        n['children'] = list(children)
    return n


def shape(name, size, color, kind='Circle', pos=(0, 0), radius=None, sprite=None):
    return node(name, [rect(size), image(color, kind, radius, sprite, ray=False)], pos=pos)


def label(name, size, key, font, color, pos=(0, 0), fit=None, localized=True, align='MiddleCenter'):
    comps = [rect(size), text(key, font, color, align, fit)]
    if localized:
        comps.append(term(key))
    return node(name, comps, pos=pos)


def window(cls, root_children, modal=True, anim=True):
    info = {'mBlockCtrl': modal, 'windowType': 'Modal' if modal else 'Normal'}
    if anim:
        info.update(openAnimType='ScaleAndAlpha', closeAnimType='Alpha', animTime=0.3)
    else:
        info.update(openAnimType='None', closeAnimType='None')
    return {'name': 'Win_' + cls, 'layer': 5,
            'components': [rect(None, stretch=True), {'type': 'WindowInfo', 'fields': info},
                           {'type': 'CanvasGroup'}, {'type': cls}],
            'children': [node('Root', [rect(None, stretch=True)], root_children)]}


def mask():
    return node('Mask', [rect(None, stretch=True), image('#00000099')])


def close_button(panel_size):
    return node('btnClose', [rect((96, 96), anchor=(1, 1)), image('#C9B79CFF', 'Circle'), {'type': 'KyButton'}],
                [node('x', [rect((60, 60)), text('X', 44, WHITE)])], pos=(-30, -30))


def coin(name, size, pos):
    return node(name, [rect((size, size)), image(GOLD_DARK, 'Circle', ray=False)],
                [shape('face', (size * 0.8, size * 0.8), GOLD),
                 shape('stamp', (size * 0.5, size * 0.5), '#F2A516FF', 'Star')], pos=pos)


def ad_badge(pos, size=(84, 84)):
    # The game's advert badge: this button plays a rewarded advert.
    return node('adBadge', [rect(size, anchor=(1, 1)), image(WHITE, sprite='Kiln/Icons/ad_badge', ray=False)], pos=pos)


def title_ribbon(key, color, width, localized=True):
    # A title the window writes itself carries no term of its own, or the
    # term would write over it when the language changes.
    return node('Ribbon', [rect((width, 120), anchor=(0.5, 1), pivot=(0.5, 0.5)), image(color, 'RoundRect', 40, ray=False)],
                [label('txtTitle', (width - 60, 100), key, 56, WHITE, fit=30, localized=localized)], pos=(0, 0))


# ---------------------------------------------------------------- models ---
# The five flying models, about 240 x 320 units, drawn from the interface's
# own shapes: a toy sky fleet of the same soft colours as the factories.

def rope(x, y, h):
    return shape('rope', (6, h), '#8A6A4AFF', 'RoundRect', (x, y), radius=3)


def basket(y, color='#B0743CFF'):
    return node('basket', [rect((110, 64)), image(color, 'RoundRect', 16, ray=False)],
                [shape('rim', (124, 18), '#8A5A2EFF', 'RoundRect', (0, 30), radius=9),
                 shape('weave', (86, 8), '#C98E55FF', 'RoundRect', (0, -6), radius=4)], pos=(0, y))


def model_coin():
    # A hot-air balloon with a coin on its envelope and a coin in its basket.
    return node('Coin', [rect((240, 320))], [
        rope(-44, -70, 70), rope(44, -70, 70),
        shape('envelope', (220, 220), '#F28C38FF', pos=(0, 40)),
        shape('stripe', (150, 210), '#F7B548FF', 'RoundRect', (0, 40), radius=75),
        shape('core', (70, 206), '#F28C38FF', 'RoundRect', (0, 40), radius=35),
        shape('shine', (50, 50), '#FFFFFF66', pos=(-60, 100)),
        coin('emblem', 96, (0, 40)),
        basket(-118),
        coin('cargo', 40, (26, -96)),
    ])


def model_boost():
    # A little rocket plane with a flame behind it.
    return node('Boost', [rect((240, 320))], [
        shape('flameOuter', (90, 90), '#F28C38CC', pos=(-118, 0)),
        shape('flameInner', (54, 54), '#FFE27AFF', pos=(-104, 0)),
        shape('wingBack', (70, 150), '#C0392BFF', 'RoundRect', (-10, 0), radius=30),
        shape('body', (230, 96), '#E8453CFF', 'RoundRect', (0, 0), radius=48),
        shape('belly', (180, 30), '#F47C6EFF', 'RoundRect', (0, -22), radius=15),
        shape('nose', (70, 70), '#F5F5F5FF', pos=(88, 0)),
        shape('window', (46, 46), '#6FC3E8FF', pos=(40, 12)),
        shape('windowShine', (16, 16), '#FFFFFFCC', pos=(34, 20)),
        shape('fin', (60, 70), '#C0392BFF', 'RoundRect', (-72, 46), radius=24),
        shape('spark', (60, 60), '#FFE27AFF', 'Star', (-30, 76)),
    ])


def model_profit():
    # A green airship with "x2" on its side.
    return node('Profit', [rect((240, 320))], [
        shape('finTop', (56, 60), '#2E8B57FF', 'RoundRect', (-96, 44), radius=20),
        shape('finBottom', (56, 60), '#2E8B57FF', 'RoundRect', (-96, -24), radius=20),
        shape('envelope', (240, 124), '#4CAF6AFF', 'RoundRect', (0, 10), radius=62),
        shape('band', (240, 26), '#7ED492FF', 'RoundRect', (0, 10), radius=13),
        shape('shine', (120, 20), '#FFFFFF55', 'RoundRect', (-10, 52), radius=10),
        label('mark', (120, 70), 'Fly_Model_X2', 54, WHITE, pos=(14, 10)),
        shape('strut', (8, 40), '#5A6B5AFF', 'RoundRect', (0, -66), radius=4),
        shape('gondola', (100, 44), '#F5E6C8FF', 'RoundRect', (0, -92), radius=18),
        shape('porthole', (20, 20), '#6FC3E8FF', pos=(-24, -92)),
        shape('porthole2', (20, 20), '#6FC3E8FF', pos=(24, -92)),
        shape('prop', (14, 56), '#8A8A8AFF', 'RoundRect', (-120, 10), radius=7),
    ])


def model_autocollect():
    # A delivery drone carrying a crate of coins.
    return node('AutoCollect', [rect((240, 320))], [
        shape('armL', (86, 14), '#5B6B7BFF', 'RoundRect', (-62, 70), radius=7),
        shape('armR', (86, 14), '#5B6B7BFF', 'RoundRect', (62, 70), radius=7),
        shape('rotorL', (110, 18), '#B8C7D6CC', 'RoundRect', (-100, 96), radius=9),
        shape('rotorR', (110, 18), '#B8C7D6CC', 'RoundRect', (100, 96), radius=9),
        shape('hubL', (26, 26), '#3E4A56FF', pos=(-100, 84)),
        shape('hubR', (26, 26), '#3E4A56FF', pos=(100, 84)),
        shape('body', (130, 80), '#5B8DEFFF', 'RoundRect', (0, 60), radius=34),
        shape('eye', (56, 40), '#E8F4FFFF', 'RoundRect', (0, 62), radius=20),
        shape('pupil', (20, 20), '#2B3A55FF', pos=(0, 62)),
        shape('cable', (6, 60), '#3E4A56FF', 'RoundRect', (0, -4), radius=3),
        node('crate', [rect((120, 86)), image('#C98E55FF', 'RoundRect', 14, ray=False)],
             [shape('lid', (132, 20), '#A86E3AFF', 'RoundRect', (0, 34), radius=8),
              coin('coinA', 44, (-26, -6)), coin('coinB', 44, (24, 0))], pos=(0, -76)),
    ])


def model_addhero():
    # A bunch of balloons lifting a gift box.
    return node('AddHero', [rect((240, 320))], [
        rope(-30, -20, 110), rope(30, -20, 110), rope(0, -10, 120),
        shape('balloonA', (120, 120), '#9B7BE0FF', pos=(-56, 80)),
        shape('balloonB', (120, 120), '#EF6F9FFF', pos=(56, 80)),
        shape('balloonC', (130, 130), '#6FC3E8FF', pos=(0, 124)),
        shape('shineC', (30, 30), '#FFFFFF77', pos=(-30, 150)),
        node('box', [rect((110, 96)), image('#F5C842FF', 'RoundRect', 12, ray=False)],
             [shape('ribbonV', (22, 96), '#E8453CFF', 'RoundRect', radius=6),
              shape('ribbonH', (110, 22), '#E8453CFF', 'RoundRect', radius=6),
              shape('bow', (46, 46), '#E8453CFF', 'Star', (0, 52))], pos=(0, -100)),
    ])


MODELS = [model_addhero, model_autocollect, model_boost, model_coin, model_profit]


def models():
    return [m() for m in MODELS]


# --------------------------------------------------------------- windows ---

def fly_wrapper():
    badge = node('adBadge', [rect((84, 84)), image(WHITE, sprite='Kiln/Icons/ad_badge', ray=False)], pos=(130, 180))
    obj = node('mFlyRewardTrans', [rect((340, 440))], [
        node('btnReward', [rect((340, 440)), image('#FFFFFF00'), {'type': 'KyButton'}],
             [node('rewardModelContainer', [rect((240, 320))], models(), scale=1.35), badge])],
        pos=(720, 0), active=False)
    return window('FlyWrapperWindow', [obj], modal=False, anim=False)


def fly_reward():
    w = window('FlyRewardWindow', [mask(), node('bg', [rect((860, 1000)), image(CREAM, 'RoundRect', 36)], [
        title_ribbon('', '#5B8DEFFF', 620, localized=False),
        close_button((860, 1000)),
        node('Icon', [rect((420, 420))], [
            shape('glow', (400, 400), '#FFE9B0FF'),
            shape('rays', (380, 380), '#FFF7D6FF', 'Star'),
            node('models', [rect((240, 320))], models(), scale=1.15),
            node('imgIcon', [rect((110, 110)), image(WHITE, 'Circle', sprite='Kiln/Icons/coin', ray=False)],
                 pos=(140, -140)),
        ], pos=(0, 170)),
        node('txtDesc', [rect((760, 120)), text('', 46, SOFT_BROWN, fit=26)], pos=(0, -130)),
        node('txtReward', [rect((420, 120)), text('', 80, '#E08A1EFF', 'MiddleLeft')],
             [coin('imgCoin', 110, (-290, 0))], pos=(80, -130)),
        node('btnSumit', [rect((480, 140), anchor=(0.5, 0), pivot=(0.5, 0)), image(GREEN, 'RoundRect', 34),
                          {'type': 'KyButton'}],
             [label('txt', (380, 100), 'Claim', 54, WHITE), ad_badge((-20, -10))], pos=(0, 70)),
    ])])
    w['components'][3]['fields'] = {
        'Sprite_FLY_Coin': 'Kiln/Icons/coin', 'Sprite_FLY_AutoCollect': 'Kiln/Icons/autocollect',
        'Sprite_FLY_Boost': 'Kiln/Icons/boost', 'Sprite_FLY_AddRunner': 'Kiln/Icons/gift',
        'Sprite_FLY_profit': 'Kiln/Icons/profit'}
    return w


def tip_panel(cls, title_key, color, children, height=920):
    return window(cls, [mask(), node('BG', [rect((860, height)), image(CREAM, 'RoundRect', 36)],
                                     [title_ribbon(title_key, color, 620)] + children)])


def art_gift():
    return node('art', [rect((200, 200))], [
        shape('shadow', (190, 30), '#00000022', 'RoundRect', (0, -92), radius=15),
        shape('box', (170, 130), '#E8453CFF', 'RoundRect', (0, -20), radius=14),
        shape('lid', (196, 44), '#F26B5EFF', 'RoundRect', (0, 50), radius=12),
        shape('ribbonV', (34, 130), '#FFD54AFF', 'RoundRect', (0, -20), radius=6),
        shape('ribbonLid', (34, 44), '#FFD54AFF', 'RoundRect', (0, 50), radius=6),
        shape('bowL', (64, 64), '#FFD54AFF', pos=(-32, 86)),
        shape('bowR', (64, 64), '#FFD54AFF', pos=(32, 86)),
        shape('knot', (34, 34), '#F2A516FF', pos=(0, 80)),
    ])


def art_gold():
    # The golden product: a little bean in gold on a velvet cushion.
    return node('art', [rect((200, 200))], [
        shape('cushion', (200, 70), '#9B2D4BFF', 'RoundRect', (0, -70), radius=35),
        shape('tassel', (24, 24), '#FFD54AFF', pos=(-96, -70)),
        shape('tassel2', (24, 24), '#FFD54AFF', pos=(96, -70)),
        shape('body', (130, 150), '#F5C842FF', 'RoundRect', (0, 20), radius=65),
        shape('belly', (90, 80), '#FFE27AFF', 'RoundRect', (0, 0), radius=40),
        shape('eyeL', (20, 20), '#8A5A2EFF', pos=(-24, 50)),
        shape('eyeR', (20, 20), '#8A5A2EFF', pos=(24, 50)),
        shape('shine', (26, 40), '#FFFFFFAA', 'RoundRect', (-40, 60), radius=13),
        shape('sparkle', (46, 46), WHITE, 'Star', (66, 90)),
    ])


def art_guide():
    # A signpost pointing the way.
    return node('art', [rect((200, 200))], [
        shape('ground', (150, 30), '#8FD18FFF', 'RoundRect', (0, -96), radius=15),
        shape('pole', (22, 190), '#A86E3AFF', 'RoundRect', (0, -10), radius=8),
        shape('boardR', (150, 52), '#5B8DEFFF', 'RoundRect', (40, 50), radius=20),
        shape('boardL', (150, 52), '#F2A33AFF', 'RoundRect', (-40, -16), radius=20),
        shape('dotR', (16, 16), WHITE, pos=(90, 50)),
        shape('dotL', (16, 16), WHITE, pos=(-90, -16)),
        shape('cap', (34, 34), '#8A5A2EFF', pos=(0, 86)),
    ])


def tip_icon(size, pos, art, halo='#FFE9B0FF', sprite='Kiln/Icons/gift'):
    return node('Icon', [rect((size + 80, size + 80))], [
        shape('halo', (size + 80, size + 80), halo),
        shape('rays', (size + 50, size + 50), '#FFF7D6FF', 'Star'),
        art,
        node('imgIcon', [rect((96, 96)), image(WHITE, 'Circle', sprite=sprite, ray=False)],
             pos=(size * 0.5 + 10, -size * 0.5 - 10)),
    ], pos=pos)


def money_button(name, color, key, count_name, pos, size=(560, 140), badge=False, mul=None):
    kids = []
    if mul:
        kids.append(node(mul, [rect((120, 80)), text('', 50, WHITE)], pos=(-200, 0)))
        kids.append(coin('coin', 70, (-100, 0)))
        kids.append(node(count_name, [rect((260, 90)), text('', 54, WHITE, 'MiddleLeft')], pos=(80, 0)))
    else:
        kids.append(label('txt', (200, 90), key, 50, WHITE, pos=(-150, 0), fit=28))
        kids.append(coin('coin', 70, (-10, 0)))
        kids.append(node(count_name, [rect((220, 90)), text('', 54, WHITE, 'MiddleLeft')], pos=(150, 0)))
    if badge:
        kids.append(ad_badge((-20, -10)))
    return node(name, [rect(size), image(color, 'RoundRect', 34), {'type': 'KyButton'}], kids, pos=pos)


def tip_gift():
    return tip_panel('TipGiftWindow', 'Tip_Gift_Title', '#E8453CFF', [
        tip_icon(220, (0, 180), art_gift()),
        node('txtDesc', [rect((760, 110)), text('', 42, SOFT_BROWN, fit=24)], pos=(0, -40)),
        money_button('btnAD', ORANGE, None, 'txtADReward', (0, -180), badge=True, mul='txtAdMul'),
        money_button('btnOK', GREEN, 'Claim', 'txtRewardCount', (0, -340), size=(460, 120)),
    ], height=1000)


def tip_gold():
    return tip_panel('TipGoldItemWindow', 'Tip_Gold_Title', '#D9911EFF', [
        tip_icon(220, (0, 160), art_gold(), halo='#FFE27AFF', sprite='Kiln/Icons/gold'),
        node('txtDesc', [rect((760, 110)), text('', 42, SOFT_BROWN, fit=24)], pos=(0, -90)),
        money_button('btnSell', GREEN, 'Tip_Sell', 'txtCount', (0, -260)),
    ])


def tip_guide():
    return tip_panel('TipGuideWindow', 'Tip_Guide_Title', '#5B8DEFFF', [
        close_button((860, 900)),
        tip_icon(220, (0, 150), art_guide(), halo='#D6E6FFFF', sprite='Kiln/Icons/guide'),
        node('txtDesc', [rect((760, 150)), text('', 44, SOFT_BROWN, fit=24)], pos=(0, -110)),
        node('btnOK', [rect((420, 130)), image(GREEN, 'RoundRect', 34), {'type': 'KyButton'}],
             [node('txtBtn', [rect((360, 100)), text('', 56, WHITE)])], pos=(0, -300)),
    ])


def tip_news():
    paper = node('Paper', [rect((760, 520)), image('#FFFDF6FF', 'RoundRect', 20, ray=False)], [
        shape('rule', (680, 6), '#C9B79CFF', 'RoundRect', (0, 150), radius=3),
        node('txtNewsTitle', [rect((680, 100)), text('', 54, BROWN, fit=30)], pos=(0, 200)),
        # Lines wrap at spaces; the catalogues break their longer lines
        # where a language writes no spaces.
        node('txtNewsDesc', [rect((680, 240)), {'type': 'Text', 'fields': {
            'text': '', 'fontSize': 36, 'color': SOFT_BROWN, 'alignment': 'UpperLeft', 'wrap': True}}],
             pos=(0, 0)),
        shape('photo', (150, 150), '#F7E6C4FF', 'RoundRect', (270, -170), radius=16),
        node('photoIcon', [rect((120, 120)), image(WHITE, 'Circle', sprite='Kiln/Icons/news', ray=False)],
             pos=(270, -170)),
    ], pos=(0, 60))
    return tip_panel('TipNewsWindow', 'Tip_News_Header', '#6B4B2EFF', [
        paper,
        node('btnOK', [rect((360, 120)), image(GREEN, 'RoundRect', 34), {'type': 'KyButton'}],
             [label('txt', (300, 90), 'OK', 54, WHITE)], pos=(0, -330)),
    ])


# ------------------------------------------------------ main window hosts ---

def side_button(name, key, color, icon):
    return node(name, [rect((200, 120)), image(color, 'RoundRect', 40),
                       {'type': 'LeftTimeBtn', 'fields': {'btnMain': 'Root/Right/flyBtnRoot/' + name,
                                                          'txtLeftTime': 'Root/Right/flyBtnRoot/' + name + '/txtLeftTime'}},
                       {'type': 'KyButton'}],
                [node('icon', [rect((76, 76)), image(WHITE, 'Circle', sprite='Kiln/Icons/' + icon, ray=False)],
                      pos=(-56, 0)),
                 label('txtName', (116, 40), key, 26, WHITE, pos=(36, 18), fit=14),
                 node('txtLeftTime', [rect((116, 44)), text('', 32, WHITE)], pos=(36, -22)),
                 ad_badge((-4, 4), size=(60, 60))], active=False)


def fly_btn_root():
    profit = node('mProfitBtn', [rect((170, 170)), image('#F28C38FF', 'Circle'),
                                 {'type': 'ProfitBtn', 'fields': {
                                     'btnMain': 'Root/Right/flyBtnRoot/mProfitBtn',
                                     'txtDesc': 'Root/Right/flyBtnRoot/mProfitBtn/txtDesc',
                                     'txtLeftTime': 'Root/Right/flyBtnRoot/mProfitBtn/txtLeftTime'}},
                                 {'type': 'KyButton'}],
                  [shape('ring', (150, 150), '#FFFFFFAA', 'Ring'),
                   label('txtX2', (130, 80), 'Fly_Model_X2', 64, WHITE, pos=(0, 14)),
                   label('txtName', (150, 40), 'Fly_Btn_Profit', 26, WHITE, pos=(0, -44), fit=16),
                   node('txtDesc', [rect((150, 40)), text('', 26, WHITE)], active=False),
                   node('txtLeftTime', [rect((150, 40)), text('', 26, WHITE)], active=False),
                   ad_badge((-14, -14))])
    return node('flyBtnRoot', [rect((220, 700), anchor=(1, 1), pivot=(1, 1)),
                               {'type': 'LayoutGroup', 'fields': {'direction': 'Vertical', 'spacing': 18,
                                                                  'childAlignment': 'UpperCenter'}}],
                [profit,
                 side_button('btnCoins', 'Fly_Title_Coin', '#E0A21EFF', 'coin'),
                 side_button('btnBoost', 'Fly_Title_Boost', '#E8453CFF', 'boost'),
                 side_button('btnAutoCollect', 'Fly_Title_AutoCollect', '#5B8DEFFF', 'autocollect'),
                 side_button('btnProfit', 'Fly_Title_Profit', '#4CAF6AFF', 'profit')],
                pos=(-24, -210))


def tip_root():
    template = node('mTipItemTemplate', [rect((140, 140)), image('#FFFFFFEE', 'Circle'),
                                         {'type': 'TipBtnView', 'fields': {
                                             'btnTip': 'Root/Tips/tipRoot/mTipItemTemplate',
                                             'imgIcon': 'Root/Tips/tipRoot/mTipItemTemplate/imgIcon'}},
                                         {'type': 'KyButton'}],
                    [shape('ring', (140, 140), '#F2A33AFF', 'Ring'),
                     node('imgIcon', [rect((96, 96)), image(WHITE, 'Circle', sprite='Kiln/Icons/gift', ray=False)]),
                     node('dot', [rect((40, 40), anchor=(1, 1)), image('#E8453CFF', 'Circle', ray=False)],
                          [node('mark', [rect((30, 36)), text('!', 30, WHITE)])], pos=(-14, -14))],
                    active=False)
    return node('tipRoot', [rect((760, 150), anchor=(0, 1), pivot=(0, 1)),
                            {'type': 'LayoutGroup', 'fields': {'direction': 'Horizontal', 'spacing': 18,
                                                               'childAlignment': 'MiddleLeft'}}],
                [template], pos=(24, -210))


def write(name, tree):
    with open(os.path.join(UI, name + '.json'), 'w', encoding='utf-8') as f:
        f.write(json.dumps(tree, indent=1, ensure_ascii=False))


def patch_main_window():
    # The hosts sit in the main window's own places for them: the side
    # buttons under the right-hand column, the tip row under the balance bar.
    path = os.path.join(UI, 'Win_MainWindow.json')
    with open(path, encoding='utf-8') as f:
        tree = json.load(f)
    root = tree['children'][0]
    places = {'Right': fly_btn_root(), 'Tips': tip_root()}
    places['Right']['transform'] = {'position': [0, -130, 0]}
    places['Tips']['transform'] = {'position': [0, 0, 0]}
    for parent in root['children']:
        host = places.get(parent['name'])
        if not host:
            continue
        kids = parent.setdefault('children', [])
        for i, child in enumerate(kids):
            if child['name'] == host['name']:
                kids[i] = host
                break
        else:
            kids.append(host)
    write('Win_MainWindow', tree)


def main():
    write('Win_FlyWrapperWindow', fly_wrapper())
    write('Win_FlyRewardWindow', fly_reward())
    write('Win_TipGiftWindow', tip_gift())
    write('Win_TipGoldItemWindow', tip_gold())
    write('Win_TipGuideWindow', tip_guide())
    write('Win_TipNewsWindow', tip_news())
    patch_main_window()


if __name__ == '__main__':
    main()
