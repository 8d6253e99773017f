#!/usr/bin/env python3
"""Writes the world's scene templates under assets/.

Run from the repository root: python3 tools/world_assets/make_world.py
Everything is composed from the renderer's primitive shapes. Floor layouts
are shared by all factories; their walls, trims, machines and belts take the
factory's palette through PaintSlot.
"""
import json
import math
import os
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")

# ---------------------------------------------------------------- helpers

def r3(v):
    return [round(float(x), 4) for x in v]


def obj(name, pos=None, rot=None, scale=None, comps=None, children=None, active=True, tag=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if tag:
        o["tag"] = tag
    t = {}
    if pos is not None:
        t["position"] = r3(pos)
    if rot is not None:
        t["rotation"] = r3(rot)
    if scale is not None:
        t["scale"] = r3(scale)
    if t:
        o["transform"] = t
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def mesh(kind, color):
    return {"type": "MeshRenderer", "fields": {"mesh": kind, "color": color}}


def paint(slot):
    return {"type": "PaintSlot", "fields": {"slot": slot}}


def shape(name, kind, pos, size, color, rot=None, slot=None):
    comps = [mesh(kind, color)]
    if slot is not None:
        comps.append(paint(slot))
    return obj(name, pos=pos, rot=rot, scale=size, comps=comps)


def sub(a, b):
    return [a[0] - b[0], a[1] - b[1], a[2] - b[2]]


def add(a, b):
    return [a[0] + b[0], a[1] + b[1], a[2] + b[2]]


def mul(a, s):
    return [a[0] * s, a[1] * s, a[2] * s]


def length(a):
    return math.sqrt(a[0] ** 2 + a[1] ** 2 + a[2] ** 2)


def norm(a):
    l = length(a)
    return [a[0] / l, a[1] / l, a[2] / l] if l > 1e-9 else [0, 0, 1]


def look_euler(d):
    """Engine Euler (x pitch, y yaw) that turns +Z along d."""
    d = norm(d)
    yaw = math.degrees(math.atan2(d[0], d[2]))
    pitch = -math.degrees(math.asin(max(-1.0, min(1.0, d[1]))))
    return [pitch, yaw, 0.0]


def fillet(corners, radius=1.2):
    """Rounds the inner corners of a polyline with two extra points each."""
    out = [corners[0]]
    for i in range(1, len(corners) - 1):
        p0, p1, p2 = corners[i - 1], corners[i], corners[i + 1]
        a, b = sub(p0, p1), sub(p2, p1)
        ra = min(radius, length(a) * 0.45)
        rb = min(radius, length(b) * 0.45)
        pa = add(p1, mul(norm(a), ra))
        pb = add(p1, mul(norm(b), rb))
        mid = mul(add(add(pa, pb), mul(p1, 2)), 0.25)
        out += [pa, mid, pb]
    out.append(corners[-1])
    return out


def poly_length(points):
    return sum(length(sub(points[i + 1], points[i])) for i in range(len(points) - 1))


def point_at(points, frac):
    total = poly_length(points)
    target = total * frac
    run = 0.0
    for i in range(len(points) - 1):
        seg = length(sub(points[i + 1], points[i]))
        if run + seg >= target:
            t = (target - run) / seg if seg > 0 else 0
            return add(points[i], mul(sub(points[i + 1], points[i]), t)), norm(sub(points[i + 1], points[i]))
        run += seg
    return points[-1], norm(sub(points[-1], points[-2]))


def write(rel, doc):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(doc, f, indent=1)
        f.write("\n")


# ---------------------------------------------------------------- colours

CREAM = "#FBEEDDFF"
CREAM_DARK = "#EAD7BEFF"
WINDOW = "#FFF7ECFF"
GLASS = "#CFE9F5FF"
TUBE = "#DDF2FF66"
GOLD = "#FFC93CFF"
GOLD_DARK = "#F0A81FFF"
WOOD = "#C98F5EFF"
WOOD_DARK = "#9C6B4EFF"
LEAF = "#8BC47AFF"
LEAF_LIGHT = "#A9D68FFF"
INK = "#3A2A28FF"
WHITE = "#FFFFFFFF"
SHADOW = "#5A3A2A38"

# Wall, trim, machine accent, belt, sky, ground, road, and a prop colour.
FACTORIES = [
    dict(name="Factory_1", wall="#F2A58EFF", trim="#E9D3B8FF", accent="#4FB3A9FF", belt="#5E4E4EFF",
         sky="#F2B58CFF", ground="#F0CFA0FF", road="#8E7B78FF", prop="candy"),
    dict(name="Factory_2", wall="#A9CFA4FF", trim="#F3E3C6FF", accent="#E86F5AFF", belt="#4E5A52FF",
         sky="#BFE3C9FF", ground="#CFE5B0FF", road="#7F8A7AFF", prop="bear"),
    dict(name="Factory_3", wall="#9CC3E0FF", trim="#E6EEF5FF", accent="#F0B440FF", belt="#485466FF",
         sky="#B9D8F0FF", ground="#D8E4EEFF", road="#7C8696FF", prop="robot"),
    dict(name="Factory_4", wall="#F7D77FFF", trim="#FFF1D0FF", accent="#4FA3D9FF", belt="#5C5040FF",
         sky="#FFE2A6FF", ground="#BEE3A0FF", road="#8E8470FF", prop="duck"),
    dict(name="Factory_5", wall="#E8A3C0FF", trim="#FBE7EFFF", accent="#8D6CC9FF", belt="#5A4654FF",
         sky="#E9C9E8FF", ground="#F3D9C9FF", road="#8C7A84FF", prop="bakery"),
    dict(name="Factory_6", wall="#9E8FD6FF", trim="#ECE6FAFF", accent="#FF8A65FF", belt="#463F5EFF",
         sky="#F5B7A0FF", ground="#E7C9B6FF", road="#7E7488FF", prop="rocket"),
]

# ---------------------------------------------------------------- floor geometry
# Body space of a floor: x right, y up, z away from the viewer; slab top y 0.
# The stair climbs from (X, 1, -4.55) to (X, 7, 5.61) (the product model's
# stair constants), so every path starts at a stair top and its last path
# ends at the front lane that leads to a stair foot.

STAIR_FOOT_Z = -4.55
STAIR_TOP = (7.0, 5.61)
BELT_W = 1.25
FLOOR_W = 22.0
FLOOR_D = 15.0
WALL_H = 18.8
PIPE_X, PIPE_Z = -10.4, -5.2


def belt_segments(prefix, points, slot_belt=3):
    parts = []
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        d = sub(b, a)
        l = length(d)
        if l < 1e-3:
            continue
        mid = mul(add(a, b), 0.5)
        rot = look_euler(d)
        parts.append(shape(f"{prefix}_{i}", "Box", add(mid, [0, -0.16, 0]), [BELT_W, 0.3, l + 0.12], "#5E4E4EFF",
                           rot=rot, slot=slot_belt))
        parts.append(shape(f"{prefix}_{i}e", "Box", add(mid, [0, -0.42, 0]), [BELT_W + 0.3, 0.22, l + 0.12],
                           CREAM_DARK, rot=rot))
    # Legs under raised belts, every few units.
    run, next_leg = 0.0, 1.5
    for i in range(len(points) - 1):
        a, b = points[i], points[i + 1]
        seg = length(sub(b, a))
        while run + seg >= next_leg:
            t = (next_leg - run) / seg
            p = add(a, mul(sub(b, a), t))
            if p[1] > 1.6:
                h = p[1] - 0.5
                parts.append(shape(f"{prefix}_leg{len(parts)}", "Cylinder", [p[0], h / 2, p[2]], [0.28, h, 0.28],
                                   "#E9D3B8FF", slot=1))
            next_leg += 3.2
        run += seg
    return parts


def spline_obj(name, points):
    return obj(name, comps=[{"type": "SplinePath", "fields": {"points": [r3(p) for p in points]}}])


def stair_obj(name, x, light_prefix):
    """A staircase of 8 steps with chasing lights, at lane x."""
    children = []
    for k in range(8):
        top = 1.0 + 0.75 * k
        z = STAIR_FOOT_Z + 1.27 * k
        children.append(shape(f"Step{k}", "Box", [x, top / 2 - 0.01, z], [1.7, top, 1.27],
                              "#E8C39EFF" if k % 2 == 0 else "#D9B08CFF"))
        children.append(obj(f"{light_prefix}{k}", active=(k == 0), children=[
            shape("glow", "RoundedBox", [x, top + 0.02, z - 0.55], [1.5, 0.08, 0.14], "#FFF59DFF")]))
    # The landing at the top and the handrails.
    children.append(shape("Landing", "Box", [x, 3.5, STAIR_TOP[1] + 0.2], [1.9, 7.0, 1.6], "#E8C39EFF"))
    slope = look_euler([0, 6.0, 10.16])
    for side in (-1, 1):
        mid = [x + side * 0.95, 1.0 + 3.0 + 0.9, STAIR_FOOT_Z + 5.08]
        children.append(shape(f"Rail{side}", "RoundedBox", mid, [0.18, 0.18, 11.9], "#FFFFFFFF", rot=slope, slot=2))
        for k in (0, 7):
            p = [x + side * 0.95, 1.0 + 0.75 * k + 0.45, STAIR_FOOT_Z + 1.27 * k]
            children.append(shape(f"Post{side}_{k}", "Cylinder", p, [0.16, 0.9, 0.16], "#FFFFFFFF"))
    return obj(name, children=children)


def machine(name, pos, direction, kind):
    """A check point: an arch over the belt the products run through."""
    rot = look_euler([direction[0], 0, direction[2]])
    parts = [
        shape("PillarL", "RoundedBox", [-1.0, 1.0, 0], [0.4, 2.0, 0.9], CREAM, slot=1),
        shape("PillarR", "RoundedBox", [1.0, 1.0, 0], [0.4, 2.0, 0.9], CREAM, slot=1),
        obj("Head", pos=[0, 2.25, 0], children=[
            shape("Body", "RoundedBox", [0, 0, 0], [2.5, 0.9, 1.2], "#4FB3A9FF", slot=2),
            shape("Window", "RoundedBox", [0, 0.02, -0.62], [1.3, 0.42, 0.06], GLASS),
            shape("Lamp", "Sphere", [0.75, 0.62, 0], [0.34, 0.34, 0.34], "#FFF59DFF"),
            shape("Chimney", "Cylinder", [-0.7, 0.7, 0.1], [0.36, 0.6, 0.36], CREAM),
        ]),
    ]
    if kind == 1:
        parts.append(shape("Gear", "Cylinder", [1.3, 2.3, 0], [0.7, 0.16, 0.7], GOLD, rot=[0, 0, 90]))
    return obj(name, pos=pos, rot=rot, tag="Equip", comps=[
        {"type": "Collider", "fields": {"shape": "Box", "center": [0, 0.8, 0], "size": [1.6, 1.8, 0.7]}},
        {"type": "Animator", "fields": {"clip": "Kiln/anim/MachinePress", "playOnEnable": False}},
        {"type": "CheckPoint", "fields": {"mAnim": "Body/" + name}},
    ], children=parts)


def decorations():
    """Three sets, for levels 1-10, 11-20 and 21 and up."""
    def crate(n, p, s=1.0):
        return [shape(f"Crate{n}", "RoundedBox", p, [1.3 * s, 1.1 * s, 1.2 * s], WOOD),
                shape(f"Crate{n}b", "Box", add(p, [0, 0, -0.61 * s]), [1.0 * s, 0.12 * s, 0.04], WOOD_DARK)]

    def plant(n, p, s=1.0):
        return [shape(f"Pot{n}", "Cylinder", add(p, [0, 0.35 * s, 0]), [0.8 * s, 0.7 * s, 0.8 * s], "#E07A5FFF"),
                shape(f"Leaf{n}", "Sphere", add(p, [0, 1.2 * s, 0]), [1.2 * s, 1.3 * s, 1.2 * s], LEAF),
                shape(f"Leaf{n}b", "Sphere", add(p, [0.3 * s, 1.6 * s, 0.1]), [0.7 * s, 0.7 * s, 0.7 * s],
                      LEAF_LIGHT)]

    def lamp(n, p):
        return [shape(f"Cord{n}", "Cylinder", add(p, [0, 1.6, 0]), [0.06, 3.2, 0.06], INK),
                shape(f"Shade{n}", "Cone", p, [1.0, 0.7, 1.0], "#FFFFFFFF", slot=2),
                shape(f"Bulb{n}", "Sphere", add(p, [0, -0.35, 0]), [0.36, 0.36, 0.36], "#FFF59DFF")]

    items0 = obj("Items0", children=crate(0, [9.0, 0.55, -2.5]) + crate(1, [9.2, 1.65, -2.4], 0.8) +
                 plant(0, [-9.2, 0, 2.5]) +
                 [shape("Clock", "Cylinder", [0, 12.5, 7.15], [1.6, 0.12, 1.6], WHITE, rot=[90, 0, 0]),
                  shape("ClockHand", "Box", [0.25, 12.6, 7.05], [0.6, 0.1, 0.05], INK)])
    items1 = obj("Items1", children=crate(0, [9.0, 0.55, -2.5]) + crate(1, [9.0, 0.55, -1.0]) +
                 crate(2, [9.0, 1.65, -1.8], 0.85) + plant(0, [-9.2, 0, 2.5]) + plant(1, [9.3, 0, 4.5], 0.8) +
                 lamp(0, [-3.0, 13.5, 1.0]) + lamp(1, [3.0, 13.5, 1.0]) +
                 [shape("Poster", "RoundedBox", [-5.0, 12.0, 7.15], [3.2, 2.2, 0.08], "#FFFFFFFF", slot=2),
                  shape("PosterStar", "Sphere", [-5.0, 12.0, 7.05], [0.9, 0.9, 0.1], GOLD)])
    trophy = [shape("TrophyBase", "RoundedBox", [9.0, 0.4, -2.0], [1.4, 0.8, 1.4], WOOD_DARK),
              shape("TrophyStem", "Cylinder", [9.0, 1.3, -2.0], [0.35, 1.0, 0.35], GOLD),
              shape("TrophyCup", "Sphere", [9.0, 2.3, -2.0], [1.3, 1.1, 1.3], GOLD),
              shape("TrophyRim", "Cylinder", [9.0, 2.75, -2.0], [1.35, 0.14, 1.35], GOLD_DARK)]
    neon = [shape("Neon", "RoundedBox", [0, 14.0, 7.1], [9.0, 0.5, 0.12], "#FFE66DFF"),
            shape("NeonB", "RoundedBox", [0, 12.8, 7.1], [6.0, 0.35, 0.12], "#FF8FB1FF")]
    items2 = obj("Items2", children=trophy + plant(0, [-9.2, 0, 2.5], 1.2) + plant(1, [9.3, 0, 4.5]) +
                 lamp(0, [-3.0, 13.5, 1.0]) + lamp(1, [3.0, 13.5, 1.0]) + neon +
                 [shape("Star", "Sphere", [5.5, 12.0, 7.05], [1.4, 1.4, 0.2], GOLD)])
    return [items0, items1, items2]


def room():
    """Slab, back wall with windows, pillars, the pipe section."""
    parts = [
        shape("Slab", "RoundedBox", [0, -0.6, 0.2], [FLOOR_W, 1.2, FLOOR_D], CREAM),
        shape("SlabTrim", "Box", [0, -0.9, -7.32], [FLOOR_W - 0.4, 0.35, 0.1], "#E9D3B8FF", slot=1),
        shape("Wall", "Box", [0, WALL_H / 2, 7.4], [FLOOR_W - 0.6, WALL_H, 0.5], "#F2A58EFF", slot=0),
        shape("WallBand", "Box", [0, 9.2, 7.1], [FLOOR_W - 0.6, 0.5, 0.2], "#E9D3B8FF", slot=1),
    ]
    for i, x in enumerate((-6.5, 0.0, 6.5)):
        parts.append(shape(f"Window{i}", "RoundedBox", [x, 15.2, 7.1], [4.2, 3.4, 0.2], WINDOW))
        parts.append(shape(f"WindowBar{i}", "Box", [x, 15.2, 7.0], [0.16, 3.2, 0.06], "#E9D3B8FF", slot=1))
        parts.append(shape(f"Sill{i}", "Box", [x, 13.4, 7.0], [4.6, 0.22, 0.3], "#E9D3B8FF", slot=1))
    for i, x in enumerate((-FLOOR_W / 2 + 0.5, FLOOR_W / 2 - 0.5)):
        parts.append(shape(f"Pillar{i}", "RoundedBox", [x, WALL_H / 2, 6.9], [0.9, WALL_H, 0.9], "#E9D3B8FF", slot=1))
        parts.append(shape(f"FrontPost{i}", "RoundedBox", [x, WALL_H / 2, -6.9], [0.7, WALL_H, 0.7], "#E9D3B8FF",
                           slot=1))
    parts.append(shape("Beam", "Box", [0, WALL_H - 0.35, -6.9], [FLOOR_W - 0.4, 0.7, 0.6], "#E9D3B8FF", slot=1))
    parts += upper_wall()
    # The coin tube runs down the whole tower; every floor carries its piece.
    parts.append(shape("Tube", "Cylinder", [PIPE_X, WALL_H / 2 - 0.6, PIPE_Z], [1.2, WALL_H + 1.2, 1.2], TUBE))
    parts.append(shape("TubeRing", "Cylinder", [PIPE_X, 2.0, PIPE_Z], [1.4, 0.25, 1.4], "#FFFFFFFF", slot=2))
    parts.append(shape("CoinHeap", "Cylinder", [-8.6, 0.12, PIPE_Z], [1.3, 0.24, 1.3], GOLD))
    parts.append(shape("CoinHeapTop", "Cylinder", [-8.6, 0.36, PIPE_Z], [0.9, 0.24, 0.9], GOLD_DARK))
    return parts


def upper_wall():
    """Panels, a pipe run with its valve, vents and a maker's plate on the
    wall above the belts, in the factory's trim, accent and belt colours."""
    z = 7.08
    parts = []
    for i, x in enumerate((-3.25, 3.25)):
        parts.append(shape(f"Seam{i}", "Box", [x, 14.0, z], [0.16, 8.6, 0.1], "#E9D3B8FF", slot=1))
    parts.append(shape("WallPipe", "Cylinder", [0, 10.5, 6.8], [0.5, FLOOR_W - 1.4, 0.5], "#5E4E4EFF",
                       rot=[0, 0, 90], slot=3))
    for i, x in enumerate((-8.0, -2.5, 2.5, 8.0)):
        parts.append(shape(f"PipeFlange{i}", "Cylinder", [x, 10.5, 6.8], [0.72, 0.22, 0.72], "#4FB3A9FF",
                           rot=[0, 0, 90], slot=2))
        parts.append(shape(f"PipeClamp{i}", "Box", [x + 0.45, 10.5, 6.98], [0.14, 0.8, 0.3], "#E9D3B8FF", slot=1))
    parts.append(shape("ValveStem", "Box", [5.2, 10.95, 6.8], [0.12, 0.5, 0.12], "#5E4E4EFF", slot=3))
    parts.append(shape("ValveWheel", "Cylinder", [5.2, 11.25, 6.8], [0.75, 0.1, 0.75], "#4FB3A9FF", slot=2))
    # A maker's plate under the middle window: a coloured board, a light
    # label strip and two rivets.
    parts.append(shape("Plate", "RoundedBox", [0, 12.3, 7.0], [3.6, 1.15, 0.2], "#4FB3A9FF", slot=2))
    parts.append(shape("PlateStrip", "RoundedBox", [0, 12.3, 6.88], [2.6, 0.34, 0.06], WINDOW))
    for i, x in enumerate((-1.55, 1.55)):
        parts.append(shape(f"PlateRivet{i}", "Sphere", [x, 12.3, 6.9], [0.16, 0.16, 0.08], "#E9D3B8FF", slot=1))
    # Vents under the side windows.
    for i, x in enumerate((-6.5, 6.5)):
        parts.append(shape(f"Vent{i}", "RoundedBox", [x, 12.0, 7.02], [2.4, 1.1, 0.14], "#E9D3B8FF", slot=1))
        for k, y in enumerate((11.72, 12.0, 12.28)):
            parts.append(shape(f"Vent{i}Slat{k}", "Box", [x, y, 6.93], [2.0, 0.11, 0.06], "#5E4E4EFF", slot=3))
    return parts


def coin_parts():
    born = [-8.6, 0.6, PIPE_Z]
    return [
        obj("CoinBornPos", pos=born),
        obj("CoinSpline", pos=born, comps=[{"type": "SplinePath", "fields": {
            "points": [[0, 0, 0], [-0.5, 1.4, 0], [-1.2, 2.2, 0], [-1.8, 1.8, 0]]}}]),
    ]


def effects():
    return [
        obj("Flash", pos=[0, 5, -2], comps=[{"type": "ParticleEffect", "fields": {
            "burstCount": 40, "lifetimeMinSecs": 0.5, "lifetimeMaxSecs": 1.1, "speedMin": 4, "speedMax": 9,
            "emitRadius": 3, "gravity": [0, -3, 0], "drag": 1.2, "startSize": 0.7, "endSize": 0.1,
            "startColor": "#FFF6C8FF", "endColor": "#FFC93CFF"}}]),
        obj("FloorUIRoot", pos=[-7.5, 4.5, -7.6]),
    ]


def layout_a():
    """One lane: a back walk from the stair top, a ramp down the left, a front lane."""
    x = 3.5
    top = [x, STAIR_TOP[0], STAIR_TOP[1]]
    corners = [top, [-3.5, 7, 5.61], [-5.5, 5.5, 3.0], [-5.5, 2.8, -2.2], [-3.5, 1, STAIR_FOOT_Z]]
    path = fillet(corners + [[x + 2.0, 1, STAIR_FOOT_Z]])
    path = fit_end(path, x, 0.93)
    return dict(left=[path], right=[], stairs=[x], pins=[(path, 0.16, 0), (path, 0.62, 1)])


def fit_end(path, stair_x, stair_frac):
    """Moves the lane's last point so the stair fraction falls at the stair."""
    for _ in range(60):
        p, _ = point_at(path, stair_frac)
        err = p[0] - stair_x
        if abs(err) < 0.01:
            break
        path[-1] = [path[-1][0] - err, path[-1][1], path[-1][2]]
    return path


def layout_b():
    """A branching tree: the back walk splits into a high and a low road."""
    x = 4.5
    top = [x, 7, 5.61]
    split = [-3.0, 7, 5.61]
    merge = [-7.0, 3.0, -1.0]
    p0 = fillet([top, split])
    p1 = fillet([split, [-8.6, 7, 5.61], [-9.4, 5.6, 3.2], [-9.2, 4.0, 0.5], merge])
    p2 = fillet([split, [-4.4, 6.0, 3.4], [-5.4, 4.6, 1.0], merge])
    p3 = fillet([merge, [-8.6, 1.9, -3.0], [-7.0, 1, STAIR_FOOT_Z], [x + 2.0, 1, STAIR_FOOT_Z]])
    p3 = fit_end(p3, x, 0.90)
    return dict(left=[p0, p1, p2, p3], right=[], stairs=[x],
                pins=[(p0, 0.5, 0), (p3, 0.42, 1), (p3, 0.62, 0)])


def layout_c():
    """Two stairs: mirrored lanes meet in the middle, where the machines serve both."""
    x = 5.0
    def side(sign, with_loop):
        top = [sign * x, 7, 5.61]
        a = [sign * 0.85, 5.0, 2.2]
        p0 = fillet([top, [sign * 8.8, 7, 5.61], [sign * 8.8, 6.2, 0.2], [sign * 3.4, 5.6, 0.2],
                     [sign * 3.4, 5.4, 4.6], [sign * 0.85, 5.2, 4.6], a])
        last = fillet([a, [sign * 0.85, 2.2, -1.8], [sign * 2.4, 1, STAIR_FOOT_Z], [sign * (x + 2.0), 1, STAIR_FOOT_Z]])
        if with_loop:
            loop = fillet([a, [sign * 2.6, 4.2, 1.2], [sign * 7.5, 4.2, 1.0], [sign * 7.5, 4.2, 3.6],
                           [sign * 2.6, 4.2, 3.4], a])
            return [p0, loop, last]
        return [p0, last]
    left = side(-1, True)
    right = side(1, False)
    left[-1] = fit_end(left[-1], -x, 0.88)
    right[-1] = fit_end(right[-1], x, 0.86)
    return dict(left=left, right=right, stairs=[-x, x], pins=[], centre_pins=[3.9, 3.0, 0.8, -1.0])


def floor_template(name, layout):
    body = room() + decorations_ref() + coin_parts() + effects()
    splines, splines2 = [], []
    for i, p in enumerate(layout["left"]):
        body.append(spline_obj(f"Path{i}", p))
        body += belt_segments(f"Belt{i}", p)
        splines.append(f"Body/Path{i}")
    for i, p in enumerate(layout["right"]):
        body.append(spline_obj(f"PathR{i}", p))
        body += belt_segments(f"BeltR{i}", p)
        splines2.append(f"Body/PathR{i}")
    stairs = [stair_obj(f"Flight{i}", x, "Light") for i, x in enumerate(layout["stairs"])]
    body.append(obj("Stair", comps=[
        {"type": "Animator", "fields": {"clip": "Kiln/anim/StairLoop%s" % ("Double" if len(stairs) > 1 else ""),
                                        "playOnEnable": False}},
        {"type": "Stair", "fields": {"mStairAni": "Body/Stair", "mDefaultSpeed": 4}}], children=stairs))
    n = 0
    for (path, frac, kind) in layout.get("pins", []):
        p, d = point_at(path, frac)
        body.append(machine(f"CheckPoint{n}", add(p, [0, -0.05, 0]), d, kind))
        n += 1
    for z in layout.get("centre_pins", []):
        # Spans both middle lanes.
        p = [0, 0, 0]
        for path in (layout["left"][0], layout["left"][-1]):
            for t in range(0, 101):
                q, _ = point_at(path, t / 100)
                if abs(q[2] - z) < 0.12:
                    p = q
        m = machine(f"CheckPoint{n}", [0, p[1] - 0.05, z], [0, 0, -1], n % 2)
        m["components"][0]["fields"]["size"] = [3.6, 1.8, 0.7]
        for c in m["children"]:
            if c["name"] == "PillarL":
                c["transform"]["position"] = [-2.0, 1.0, 0]
            if c["name"] == "PillarR":
                c["transform"]["position"] = [2.0, 1.0, 0]
            if c["name"] == "Head":
                c["children"][0]["transform"]["scale"] = [4.4, 0.9, 1.2]
        body.append(m)
        n += 1
    body.append(obj("AllProducts"))
    fields = {
        "mFlashVFX": "Body/Flash",
        "mFloorUIRoot": "Body/FloorUIRoot",
        "mSplines": splines,
        "mSplines2": splines2,
        "mAllProducts": "Body/AllProducts",
        "mFloorItem": ["Body/Items0", "Body/Items1", "Body/Items2"],
        "mCoinBornPos": "Body/CoinBornPos",
        "mCoinSpline": "Body/CoinSpline",
        "mStair": "Body/Stair",
    }
    # The slot turns the floor by the factory's floor angle about the stack
    # axis; the body turns it back upright.
    doc = obj(name, comps=[{"type": "Floor", "fields": fields}],
              children=[obj("Body", rot=[0, -25, -90], children=body)])
    write(f"land/{name}.json", doc)
    return n


_DECOR = None


def decorations_ref():
    return decorations()


# ---------------------------------------------------------------- clips

def stair_clip(name, flights, highest=7.6):
    duration = 8.0
    flags = []
    for f in range(flights):
        for k in range(8):
            keys = [{"time": 0.0, "value": k == 0}]
            keys.append({"time": k * 1.0, "value": True})
            if k + 1 < 8:
                keys.append({"time": (k + 1) * 1.0, "value": False})
            elif k != 0:
                keys.append({"time": duration, "value": False})
            if k == 0:
                keys = [{"time": 0.0, "value": True}, {"time": 1.0, "value": False}]
            flags.append({"path": f"Flight{f}/Light{k}", "property": "active", "keys": keys})
    doc = {"name": name, "duration": duration, "loop": True, "tracks": [], "flags": flags,
           "events": [{"time": 0.02, "function": "StairUp"}, {"time": 0.05, "function": "HeroUp"},
                      {"time": 0.1, "function": "StairDown"}, {"time": highest, "function": "Highest"},
                      {"time": 7.8, "function": "StairNoDown"}]}
    write(f"anim/{name}.json", doc)


def machine_clip():
    doc = {"name": "MachinePress", "duration": 0.3, "loop": False, "tracks": [
        {"path": "Head", "scale": [{"time": 0, "value": [1, 1, 1]}, {"time": 0.1, "value": [1.12, 0.82, 1.12]},
                                   {"time": 0.3, "value": [1, 1, 1]}]}], "flags": [], "events": []}
    write("anim/MachinePress.json", doc)


# ---------------------------------------------------------------- products

PRODUCT_COLOURS = [
    ["#FF8A65FF", "#FFB74DFF", "#FFD54FFF", "#F06292FF", "#BA68C8FF", "#FFCA28FF"],  # jelly bean
    ["#C8946AFF", "#B9805AFF", "#D7A57AFF", "#A66E4CFF", "#E0B98EFF", "#F3C969FF"],  # teddy
    ["#90A4AEFF", "#64B5F6FF", "#4DD0E1FF", "#7986CBFF", "#81C784FF", "#FFD54FFF"],  # robot
    ["#FFE066FF", "#FFD43BFF", "#FFC078FF", "#FFA94DFF", "#FFF3BFFF", "#FCC419FF"],  # duck
    ["#F8BBD0FF", "#FFCCBCFF", "#D1C4E9FF", "#C5E1A5FF", "#B3E5FCFF", "#FFE082FF"],  # cupcake
    ["#ECEFF1FF", "#FFCDD2FF", "#BBDEFBFF", "#C8E6C9FF", "#FFE0B2FF", "#FFF59DFF"],  # rocket
]


def eyes(y, z, s=1.0):
    out = []
    for side in (-1, 1):
        e = [side * 0.15 * s, y, z]
        out.append(shape(f"Eye{side}", "Sphere", e, [0.17 * s, 0.19 * s, 0.08], WHITE))
        out.append(shape(f"Pupil{side}", "Sphere", add(e, [0, -0.01, 0.04]), [0.09 * s, 0.1 * s, 0.05], INK))
    out.append(shape("Cheek", "Sphere", [0.0, y - 0.16 * s, z + 0.01], [0.12 * s, 0.05, 0.05], "#E57373FF"))
    return out


def extras(look, top, s):
    """What a character wears as it grows: a cap, a bow, a crown, sparkles."""
    out = []
    if look >= 2:
        out.append(shape("Cap", "Cone", [0, top + 0.16 * s, 0], [0.34 * s, 0.34 * s, 0.34 * s], "#FFF3E0FF"))
        out.append(shape("CapBall", "Sphere", [0, top + 0.36 * s, 0], [0.1 * s, 0.1 * s, 0.1 * s], "#FF8A80FF"))
    if look >= 3:
        out.append(shape("Bow", "Sphere", [0, top * 0.45, 0.36 * s], [0.34 * s, 0.14 * s, 0.1], "#E53935FF"))
    if look >= 4:
        out = [o for o in out if not o["name"].startswith("Cap")]
        out.append(shape("Crown", "Cylinder", [0, top + 0.1 * s, 0], [0.42 * s, 0.2 * s, 0.42 * s], GOLD))
        for i in range(3):
            a = math.radians(120 * i + 90)
            out.append(shape(f"CrownTip{i}", "Cone", [0.15 * s * math.cos(a), top + 0.27 * s, 0.15 * s * math.sin(a)],
                             [0.12 * s, 0.16 * s, 0.12 * s], GOLD))
    if look >= 5:
        out.append(shape("Gem", "Sphere", [0, top + 0.12 * s, 0.2 * s], [0.1, 0.1, 0.06], "#E91E63FF"))
        out.append(shape("Sparkle", "Sphere", [0.42 * s, top, 0], [0.1, 0.1, 0.1], "#FFFDE7FF"))
        out.append(shape("Cape", "RoundedBox", [0, top * 0.55, -0.3 * s], [0.62 * s, top * 0.7, 0.06], "#D32F2FFF"))
    return out


def character(kind, look):
    c = PRODUCT_COLOURS[kind][look]
    s = 1.25 + 0.12 * look  # every look a little bigger
    parts = []
    if kind == 0:  # jelly bean
        h = 1.0 * s
        parts.append(shape("Body", "Capsule", [0, h / 2, 0], [0.7 * s, h, 0.62 * s], c))
        parts += eyes(h * 0.62, 0.3 * s, s)
        top = h
    elif kind == 1:  # teddy
        parts.append(shape("Body", "Sphere", [0, 0.35 * s, 0], [0.72 * s, 0.7 * s, 0.62 * s], c))
        parts.append(shape("Head", "Sphere", [0, 0.86 * s, 0], [0.62 * s, 0.58 * s, 0.56 * s], c))
        for side in (-1, 1):
            parts.append(shape(f"Ear{side}", "Sphere", [side * 0.24 * s, 1.12 * s, 0], [0.22 * s, 0.22 * s, 0.14], c))
        parts.append(shape("Snout", "Sphere", [0, 0.8 * s, 0.27 * s], [0.26 * s, 0.2 * s, 0.14], "#F5DEC4FF"))
        parts.append(shape("Nose", "Sphere", [0, 0.85 * s, 0.33 * s], [0.09 * s, 0.07 * s, 0.05], INK))
        parts += eyes(0.98 * s, 0.25 * s, s * 0.8)
        top = 1.15 * s
    elif kind == 2:  # robot
        parts.append(shape("Body", "RoundedBox", [0, 0.34 * s, 0], [0.7 * s, 0.6 * s, 0.55 * s], c))
        parts.append(shape("Head", "RoundedBox", [0, 0.86 * s, 0], [0.62 * s, 0.44 * s, 0.5 * s], c))
        parts.append(shape("Visor", "RoundedBox", [0, 0.88 * s, 0.25 * s], [0.5 * s, 0.2 * s, 0.04], "#263238FF"))
        for side in (-1, 1):
            parts.append(shape(f"Led{side}", "Sphere", [side * 0.12 * s, 0.88 * s, 0.27 * s], [0.1, 0.08, 0.04],
                               "#69F0AEFF"))
        parts.append(shape("Antenna", "Cylinder", [0, 1.2 * s, 0], [0.05, 0.26 * s, 0.05], INK))
        parts.append(shape("AntennaBall", "Sphere", [0, 1.35 * s, 0], [0.12, 0.12, 0.12], "#FF5252FF"))
        top = 1.1 * s
    elif kind == 3:  # duck
        parts.append(shape("Body", "Sphere", [0, 0.36 * s, -0.05], [0.76 * s, 0.62 * s, 0.9 * s], c))
        parts.append(shape("Head", "Sphere", [0, 0.86 * s, 0.12 * s], [0.52 * s, 0.5 * s, 0.5 * s], c))
        parts.append(shape("Beak", "RoundedBox", [0, 0.8 * s, 0.42 * s], [0.26 * s, 0.09 * s, 0.24 * s], "#FF8F00FF"))
        parts.append(shape("Tail", "Cone", [0, 0.55 * s, -0.46 * s], [0.2 * s, 0.3 * s, 0.2 * s], c, rot=[-50, 0, 0]))
        parts += eyes(0.95 * s, 0.32 * s, s * 0.8)
        top = 1.1 * s
    elif kind == 4:  # cupcake
        parts.append(shape("Cup", "Cylinder", [0, 0.28 * s, 0], [0.68 * s, 0.56 * s, 0.68 * s], "#D7A86EFF"))
        parts.append(shape("Frosting", "Sphere", [0, 0.7 * s, 0], [0.8 * s, 0.56 * s, 0.8 * s], c))
        parts.append(shape("Swirl", "Cone", [0, 1.02 * s, 0], [0.44 * s, 0.32 * s, 0.44 * s], c))
        parts.append(shape("Cherry", "Sphere", [0, 1.22 * s, 0], [0.16 * s, 0.16 * s, 0.16 * s], "#E53935FF"))
        parts += eyes(0.4 * s, 0.34 * s, s * 0.8)
        top = 1.25 * s
    else:  # rocket
        parts.append(shape("Body", "Capsule", [0, 0.62 * s, 0], [0.56 * s, 1.0 * s, 0.56 * s], c))
        parts.append(shape("Nose", "Cone", [0, 1.25 * s, 0], [0.44 * s, 0.36 * s, 0.44 * s], "#EF5350FF"))
        parts.append(shape("Porthole", "Cylinder", [0, 0.8 * s, 0.26 * s], [0.24 * s, 0.04, 0.24 * s], "#4FC3F7FF",
                           rot=[90, 0, 0]))
        for i, a in enumerate((0, 120, 240)):
            rad = math.radians(a)
            parts.append(shape(f"Fin{i}", "RoundedBox", [0.3 * s * math.sin(rad), 0.22 * s, 0.3 * s * math.cos(rad)],
                               [0.06, 0.36 * s, 0.26 * s], "#EF5350FF", rot=[0, a, 0]))
        parts += eyes(0.56 * s, 0.27 * s, s * 0.7)
        top = 1.4 * s
    parts += extras(look, top, s)
    parts.append(shape("Shadow", "Cylinder", [0, 0.01, 0], [0.8 * s, 0.02, 0.7 * s], SHADOW))
    return obj(f"Look{look}", active=(look == 0), children=parts)


def product_template(n):
    kind = n - 1
    doc = obj(f"Product_{n}", comps=[
        {"type": "SplineFollower", "fields": {"orient": True}},
        {"type": "RenderVis", "fields": {}},
        {"type": "Collider", "fields": {"shape": "Sphere", "center": [0, 0.5, 0], "radius": 0.35}},
        {"type": "Rigidbody", "fields": {}},
        {"type": "Product", "fields": {"mModel": "Model", "mSmokeVFX": "Smoke", "mSplineFollower": "."}},
    ], children=[
        obj("Model", children=[character(kind, look) for look in range(6)]),
        obj("Smoke", pos=[0, 0.6, 0], comps=[{"type": "ParticleEffect", "fields": {
            "burstCount": 18, "lifetimeMinSecs": 0.4, "lifetimeMaxSecs": 0.8, "speedMin": 1, "speedMax": 2.5,
            "emitRadius": 0.4, "gravity": [0, 1.5, 0], "drag": 2, "startSize": 0.45, "endSize": 0.1,
            "startColor": "#FFFFFFE6", "endColor": "#FFE9C8FF"}}]),
    ])
    write(f"Product/Product_{n}.json", doc)


def show_product_template(fac, step):
    """The product of a factory in the look of an upgrade step, as the reveal
    window shows it on its podium: ShowProduct_<step + 6 * fac - 6>."""
    n = step + 6 * fac - 6
    look = character(fac - 1, step - 1)
    look["active"] = True
    write(f"ShowProduct/ShowProduct_{n}.json", obj(f"ShowProduct_{n}", children=[look]))


# ---------------------------------------------------------------- factories

def tree(name, p, s, leaf=LEAF, leaf2=LEAF_LIGHT):
    return obj(name, pos=p, children=[
        shape("Trunk", "Cylinder", [0, 0.8 * s, 0], [0.4 * s, 1.6 * s, 0.4 * s], WOOD_DARK),
        shape("Crown", "Sphere", [0, 2.3 * s, 0], [2.4 * s, 2.3 * s, 2.4 * s], leaf),
        shape("Crown2", "Sphere", [0.6 * s, 2.9 * s, 0.3 * s], [1.4 * s, 1.4 * s, 1.4 * s], leaf2),
    ])


def props(kind, f):
    a = f["accent"]
    if kind == "candy":
        out = []
        for i, x in enumerate((15.5, 19.5)):
            out.append(obj(f"Lollipop{i}", pos=[x, 0, 3 + i * 3], children=[
                shape("Stick", "Cylinder", [0, 2.2, 0], [0.3, 4.4, 0.3], WHITE),
                shape("Candy", "Cylinder", [0, 5.2, 0], [3.0, 0.5, 3.0], "#FF6F91FF", rot=[90, 0, 0]),
                shape("Swirl", "Cylinder", [0, 5.2, -0.05], [1.8, 0.52, 1.8], "#FFD1DCFF", rot=[90, 0, 0]),
            ]))
        return out
    if kind == "bear":
        return [obj("BigBear", pos=[17, 0, 4], children=[
            shape("Body", "Sphere", [0, 2.0, 0], [3.6, 3.8, 3.2], "#C8946AFF"),
            shape("Head", "Sphere", [0, 4.6, 0], [2.8, 2.6, 2.6], "#C8946AFF"),
            shape("EarL", "Sphere", [-1.1, 5.8, 0], [1.0, 1.0, 0.6], "#B9805AFF"),
            shape("EarR", "Sphere", [1.1, 5.8, 0], [1.0, 1.0, 0.6], "#B9805AFF"),
            shape("Snout", "Sphere", [0, 4.3, -1.2], [1.1, 0.9, 0.6], "#F5DEC4FF"),
            shape("Bow", "Sphere", [0, 3.3, -1.3], [1.4, 0.5, 0.4], a),
        ])]
    if kind == "robot":
        return [obj("Antenna", pos=[17, 0, 5], children=[
            shape("Mast", "Cylinder", [0, 5, 0], [0.5, 10, 0.5], "#B0BEC5FF"),
            shape("Dish", "Sphere", [0, 9, -0.6], [3.2, 3.2, 0.8], WHITE, rot=[20, 0, 0]),
            shape("Tip", "Sphere", [0, 10.4, 0], [0.7, 0.7, 0.7], "#FF5252FF"),
        ]), obj("Gear", pos=[21, 2.2, 1], children=[
            shape("Wheel", "Cylinder", [0, 0, 0], [4.2, 0.6, 4.2], a, rot=[90, 0, 0]),
            shape("Hub", "Cylinder", [0, 0, -0.2], [1.4, 0.7, 1.4], "#ECEFF1FF", rot=[90, 0, 0]),
        ], comps=[{"type": "RotateProxy", "fields": {"speed": [0, 0, 30]}}])]
    if kind == "duck":
        return [obj("Pond", pos=[18, 0.02, 2], children=[
            shape("Water", "Cylinder", [0, 0, 0], [9, 0.05, 6], "#7FC8F8FF"),
            shape("Rim", "Cylinder", [0, -0.02, 0], [9.8, 0.05, 6.8], "#E9D8A6FF"),
            shape("Duck", "Sphere", [1, 0.4, 0], [1.2, 0.9, 1.4], "#FFE066FF"),
            shape("DuckHead", "Sphere", [1, 1.1, -0.5], [0.8, 0.8, 0.8], "#FFE066FF"),
            shape("Beak", "RoundedBox", [1, 1.0, -0.95], [0.4, 0.14, 0.35], "#FF8F00FF"),
        ])]
    if kind == "bakery":
        return [obj("BigCake", pos=[17.5, 0, 4], children=[
            shape("Tier1", "Cylinder", [0, 1.0, 0], [5, 2, 5], "#F8BBD0FF"),
            shape("Tier2", "Cylinder", [0, 2.8, 0], [3.6, 1.6, 3.6], "#FFF3E0FF"),
            shape("Tier3", "Cylinder", [0, 4.2, 0], [2.4, 1.2, 2.4], "#F8BBD0FF"),
            shape("Cherry", "Sphere", [0, 5.2, 0], [0.9, 0.9, 0.9], "#E53935FF"),
        ])]
    return [obj("Pad", pos=[18, 0, 4], children=[
        shape("Base", "Cylinder", [0, 0.25, 0], [6, 0.5, 6], "#B0BEC5FF"),
        shape("Rocket", "Capsule", [0, 4.2, 0], [2.0, 7.0, 2.0], "#ECEFF1FF"),
        shape("Nose", "Cone", [0, 8.3, 0], [1.8, 1.8, 1.8], "#EF5350FF"),
        shape("Window", "Cylinder", [0, 5.4, -0.95], [0.9, 0.1, 0.9], "#4FC3F7FF", rot=[90, 0, 0]),
        shape("Flame", "Cone", [0, 0.7, 0], [1.2, 1.4, 1.2], "#FFB74DFF", rot=[180, 0, 0]),
    ])]


def car():
    slots = []
    for i in range(8):
        col, row = i % 4, i // 4
        slots.append(obj(f"Slot{i}", pos=[0.9 - 0.42 * col, 1.55 + 0.16 * row, -0.25 + 0.5 * (i % 2) - 0.0]))
    slots.append(obj("Overflow", pos=[0.5, 2.0, 0]))
    wheels = []
    for i, (x, z) in enumerate(((-1.1, -0.9), (-1.1, 0.9), (1.1, -0.9), (1.1, 0.9))):
        wheels.append(shape(f"Wheel{i}", "Cylinder", [x, 0.45, z], [0.9, 0.3, 0.9], "#4A3B3BFF", rot=[90, 0, 0]))
        wheels.append(shape(f"Hub{i}", "Cylinder", [x, 0.45, z * 1.02], [0.4, 0.32, 0.4], "#ECEFF1FF", rot=[90, 0, 0]))
    return obj("Car", pos=[-9.2, 0, -9.6], comps=[{"type": "RenderVis", "fields": {}}], children=[
        shape("Chassis", "RoundedBox", [0, 0.85, 0], [3.6, 0.8, 2.0], "#E8604CFF"),
        shape("Cab", "RoundedBox", [-1.0, 1.75, 0], [1.5, 1.1, 1.8], "#FFF4E6FF"),
        shape("Windscreen", "RoundedBox", [-1.05, 1.85, -0.01], [1.3, 0.55, 1.84], "#7FB7D9FF"),
        shape("Bed", "Box", [0.8, 1.3, 0], [1.9, 0.18, 1.8], "#C0493AFF"),
        shape("Light", "Sphere", [-1.8, 0.95, -0.65], [0.25, 0.25, 0.1], "#FFF59DFF"),
        obj("CarPos", children=slots),
    ] + wheels)


def roof(f, kind):
    """The cap on the highest floor: a parapet, a sign, a chimney and a giant
    mascot. The middle stays clear: the unlock panel of the next floor
    floats there, and must hide neither the sign nor the mascot."""
    mascot = character(kind, 5)
    mascot["name"] = "Mascot"
    mascot["active"] = True
    mascot["transform"] = {"position": [7.0, 0.9, 1.5], "rotation": [0, 180, 0], "scale": [2.6, 2.6, 2.6]}
    return obj("Roof", rot=[0, 180, 0], children=[obj("Dress", pos=[0, -0.8, 0], children=[
        shape("Cap", "RoundedBox", [0, 0.3, 0.2], [FLOOR_W + 0.6, 1.4, FLOOR_D + 0.6], CREAM),
        shape("Parapet", "Box", [0, 1.2, -7.4], [FLOOR_W + 0.2, 0.8, 0.4], f["trim"]),
        shape("ParapetBack", "Box", [0, 1.2, 7.6], [FLOOR_W + 0.2, 0.8, 0.4], f["trim"]),
        shape("Sign", "RoundedBox", [-8.0, 3.4, 0.5], [6.0, 3.2, 0.5], f["accent"]),
        shape("SignFace", "RoundedBox", [-8.0, 3.4, 0.2], [5.3, 2.5, 0.2], WHITE),
        shape("SignCoin", "Cylinder", [-9.6, 3.4, 0.05], [1.6, 0.2, 1.6], GOLD, rot=[90, 0, 0]),
        shape("SignBar1", "RoundedBox", [-7.1, 3.9, 0.05], [2.6, 0.45, 0.1], f["wall"]),
        shape("SignBar2", "RoundedBox", [-7.4, 2.9, 0.05], [2.0, 0.45, 0.1], f["trim"]),
        shape("SignPostL", "Cylinder", [-10.3, 1.4, 0.6], [0.3, 1.6, 0.3], CREAM_DARK),
        shape("SignPostR", "Cylinder", [-5.7, 1.4, 0.6], [0.3, 1.6, 0.3], CREAM_DARK),
        shape("Chimney", "Cylinder", [10.0, 3.0, 4.5], [1.4, 4.0, 1.4], f["wall"]),
        shape("ChimneyTop", "Cylinder", [10.0, 5.1, 4.5], [1.7, 0.3, 1.7], f["trim"]),
        shape("Vent", "RoundedBox", [3.0, 1.4, -3.5], [2.0, 1.0, 1.6], "#ECEFF1FF"),
        mascot,
    ])])


def factory_template(f):
    yard = [
        shape("Ground", "Plane", [0, 0, 20], [260, 1, 160], f["ground"]),
        shape("Road", "Box", [0, 0.02, -9.8], [120, 0.04, 3.6], f["road"]),
        shape("Kerb", "Box", [0, 0.05, -7.9], [120, 0.1, 0.3], CREAM),
        shape("Apron", "RoundedBox", [0, 0.06, 0.2], [FLOOR_W + 2, 0.12, FLOOR_D + 2], CREAM_DARK),
    ]
    for i in range(-12, 13):
        yard.append(shape(f"Dash{i}", "Box", [i * 4.0, 0.05, -9.8], [1.8, 0.02, 0.18], "#FFF1D6FF"))
    yard += [tree("Tree0", [-17, 0, 2], 1.4), tree("Tree1", [-22, 0, 9], 2.0), tree("Tree2", [24, 0, 12], 2.2),
             tree("Tree3", [-16, 0, -14], 1.2), tree("Tree4", [14, 0, -14], 1.0)]
    yard += props(f["prop"], f)
    yard.append(obj("PipeEnd", pos=[PIPE_X, 2.9, PIPE_Z - 1.2], children=[
        shape("Spout", "Cylinder", [0, 0, 0.5], [0.9, 1.4, 0.9], "#FFFFFFFF", rot=[90, 0, 0]),
        shape("SpoutRim", "Cylinder", [0, 0, -0.2], [1.1, 0.2, 1.1], f["accent"], rot=[90, 0, 0]),
    ]))
    yard.append(obj("DropSpline", pos=[PIPE_X, 2.9, PIPE_Z - 1.2], comps=[{"type": "SplinePath", "fields": {
        "points": [[0, 0, 0], [0, -0.2, -0.9], [0.4, -1.6, -1.6], [1.2, -2.8, -2.0]]}}]))
    yard.append(car())
    yard.append(obj("FactoryUnlockUIRoot", pos=[0, 9, -8]))
    floors = obj("AllFloors", rot=[0, 180, 90], children=[
        obj(str(i + 1), pos=[1.2 + 20.0 * i, 0, 0], rot=[0, 25, 0]) for i in range(10)])
    doc = obj(f["name"], comps=[{"type": "Factory", "fields": {
        "mFactoryUnlockUIRoot": "Yard/FactoryUnlockUIRoot",
        "mAllFloors": "AllFloors",
        "mRoof": "Roof",
        "mBackGroundTex": "Kiln/Scene/Backdrop/Backdrop_%d" % f["index"],
        "mPalette": [f["wall"], f["trim"], f["accent"], f["belt"]],
        "mFloorSpacing": 20,
        "mFloorAngle": [0, 25, 0],
        "mPipeFinalPos": "Yard/PipeEnd",
        "mCarModel": "Yard/Car",
        "mDropSpline": "Yard/DropSpline",
        "mCarPos": "Yard/Car/CarPos",
        "mLastCarPos": "Yard/Car/CarPos/Overflow",
    }}], children=[obj("Yard", rot=[0, 180, 0], children=yard), floors, roof(f, f["index"] - 1)])
    write(f"Factory/{f['name']}.json", doc)


def coin_template():
    doc = obj("Coin", tag="Coin", comps=[
        {"type": "SplineFollower", "fields": {"orient": False}},
        {"type": "Collider", "fields": {"shape": "Sphere", "radius": 0.22}},
        {"type": "Rigidbody", "fields": {}},
        {"type": "FloorCoin", "fields": {"mRigidbody": ".", "mSplineFollower": ".", "mSplineSpeed": 20,
                                         "mRigidSpeed": 20}},
    ], children=[obj("Spin", comps=[{"type": "RotateProxy", "fields": {"speed": [0, 240, 0]}}], children=[
        shape("Face", "Cylinder", [0, 0, 0], [0.5, 0.1, 0.5], GOLD, rot=[90, 0, 0]),
        shape("Mark", "Cylinder", [0, 0, 0], [0.3, 0.12, 0.3], GOLD_DARK, rot=[90, 0, 0]),
    ])])
    write("Factory/Coin.json", doc)


# ---------------------------------------------------------------- earn texts and glyphs

FONT = {  # 3 x 5 cells, rows top to bottom
    "0": ["###", "#.#", "#.#", "#.#", "###"], "1": [".#.", "##.", ".#.", ".#.", "###"],
    "2": ["###", "..#", "###", "#..", "###"], "3": ["###", "..#", ".##", "..#", "###"],
    "4": ["#.#", "#.#", "###", "..#", "..#"], "5": ["###", "#..", "###", "..#", "###"],
    "6": ["###", "#..", "###", "#.#", "###"], "7": ["###", "..#", ".#.", ".#.", ".#."],
    "8": ["###", "#.#", "###", "#.#", "###"], "9": ["###", "#.#", "###", "..#", "###"],
    "+": ["...", ".#.", "###", ".#.", "..."], "dot": ["...", "...", "...", "...", ".#."],
    "K": ["#.#", "##.", "#..", "##.", "#.#"], "M": ["#.#", "###", "###", "#.#", "#.#"],
    "B": ["##.", "#.#", "##.", "#.#", "##."], "T": ["###", ".#.", ".#.", ".#.", ".#."],
    "a": ["...", "##.", "..#", "###", "###"], "b": ["#..", "#..", "###", "#.#", "###"],
    "c": ["...", "...", "###", "#..", "###"], "d": ["..#", "..#", "###", "#.#", "###"],
    "e": ["...", "###", "###", "#..", "###"], "f": [".##", "#..", "###", "#..", "#.."],
    "g": ["...", "###", "#.#", "###", "..#"], "h": ["#..", "#..", "###", "#.#", "#.#"],
    "i": [".#.", "...", ".#.", ".#.", ".#."], "j": ["..#", "...", "..#", "#.#", "###"],
    "k": ["#..", "#.#", "##.", "##.", "#.#"], "l": ["##.", ".#.", ".#.", ".#.", "###"],
    "m": ["...", "#.#", "###", "###", "#.#"], "n": ["...", "...", "###", "#.#", "#.#"],
    "o": ["...", "...", "###", "#.#", "###"], "p": ["...", "###", "#.#", "###", "#.."],
    "q": ["...", "###", "#.#", "###", "..#"], "r": ["...", "...", "###", "#..", "#.."],
    "s": ["...", ".##", "#..", "..#", "##."], "t": [".#.", "###", ".#.", ".#.", ".##"],
    "u": ["...", "...", "#.#", "#.#", "###"], "v": ["...", "...", "#.#", "#.#", ".#."],
    "w": ["...", "#.#", "###", "###", ".#."], "x": ["...", "#.#", ".#.", ".#.", "#.#"],
    "y": ["...", "#.#", "###", "..#", "###"], "z": ["...", "###", ".#.", "#..", "###"],
}


def glyph_template(name, rows):
    cell = 0.1
    parts = []
    for r, row in enumerate(rows):
        c = 0
        while c < 3:
            if row[c] != "#":
                c += 1
                continue
            start = c
            while c < 3 and row[c] == "#":
                c += 1
            run = c - start
            x = (start + run / 2 - 1.5) * cell
            y = (2 - r) * cell + 0.15
            parts.append(shape(f"r{r}c{start}", "RoundedBox", [x, y, 0], [run * cell, cell, cell * 0.9], GOLD))
    write(f"Num/{name}.json", obj(name, children=parts))


def text_templates():
    write("Particle/CoinFlyTxt.json", obj("CoinFlyTxt", comps=[
        {"type": "FxEarnProxy", "fields": {"mPreStr": "+", "txtEarn": "txt"}}], children=[
        obj("txt", comps=[{"type": "TextMesh", "fields": {"text": "", "fontSize": 30, "color": "#FFD54AFF",
                                                           "shadow": True}}])]))
    write("Particle/CoinFly3DTxt.json", obj("CoinFly3DTxt", comps=[
        {"type": "Txt3DModule", "fields": {"mPreStr": "+"}}]))
    write("Particle/FxFly.json", obj("FxFly", comps=[
        {"type": "RectTransform", "fields": {"sizeDelta": [56, 56]}},
        {"type": "FxCoinProxy", "fields": {"speed": 5}}], children=[
        obj("imgIcon", comps=[
            {"type": "RectTransform", "fields": {"sizeDelta": [56, 56]}},
            {"type": "Image", "fields": {"shape": "Circle", "color": "#FFC93CFF", "raycastTarget": True}}])]))


def main():
    layouts = {"Floor_A": layout_a(), "Floor_B": layout_b(), "Floor_C": layout_c()}
    for name, lay in layouts.items():
        pins = floor_template(name, lay)
        lens = [round(poly_length(p), 1) for p in lay["left"]]
        lensr = [round(poly_length(p), 1) for p in lay["right"]]
        print(f"{name}: check points {pins}, left paths {lens}, right paths {lensr}")
    stair_clip("StairLoop", 1)
    # Two flights share one motor: it rests between pairs of steps.
    stair_clip("StairLoopDouble", 2, highest=3.2)
    machine_clip()
    for n in range(1, 7):
        product_template(n)
    # Steps 2 to 6 are the looks a level-up can reveal; step 1 is the start.
    for fac in range(1, 7):
        for step in range(2, 7):
            show_product_template(fac, step)
    for i, f in enumerate(FACTORIES):
        f["index"] = i + 1
        factory_template(f)
    coin_template()
    text_templates()
    for name, rows in FONT.items():
        glyph_template(name, rows)


if __name__ == "__main__":
    main()
