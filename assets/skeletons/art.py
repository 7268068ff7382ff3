"""SVG body parts for the zombie and balloon skeletons.

Parts that skins recolour are drawn in light greys: a skin tints them by multiplying,
so the dark outline stays dark and the shading keeps its depth. Parts with their own
colours (faces, props) are never tinted. 100 SVG units are one metre.
"""

INK = "#1c1a17"
STROKE = 4
BASE = "#f4f4f4"
SHADE = "#c9c9c9"
DEEP = "#9e9e9e"


def svg(w, h, body):
    # Rasterised at twice the drawn size (the atlas is declared at 200 px per metre) so the
    # big zombies, drawn with the same parts scaled up, stay sharp.
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w * 2}" height="{h * 2}" viewBox="0 0 {w} {h}">\n'
            f'<g stroke="{INK}" stroke-width="{STROKE}" stroke-linejoin="round" stroke-linecap="round">\n'
            f'{body}\n</g>\n</svg>\n')


def capsule(w, h, shade=True, torn=False):
    r = w / 2 - 3
    x0, x1, y0, y1 = 3, w - 3, 3, h - 3
    body = f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" fill="{BASE}"/>'
    if shade:
        body += (f'<path d="M{w * 0.62} {y0 + r * 0.6} Q{x1 - 2} {h / 2} {w * 0.62} {y1 - r * 0.6}" '
                 f'fill="none" stroke="{SHADE}" stroke-width="{w * 0.22}"/>')
        body += f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="{r}" fill="none"/>'
    if torn:
        zig = " ".join(f"L{x0 + (x1 - x0) * i / 4} {y1 - (6 if i % 2 else 0)}" for i in range(5))
        body += f'<path d="M{x0} {y1 - 10} {zig}" fill="{DEEP}" stroke-width="2"/>'
    return svg(w, h, body)


def head():
    return svg(52, 56, f'''<path d="M8 30 Q4 8 26 5 Q48 3 48 26 Q50 44 40 50 Q26 55 14 50 Q6 44 8 30 Z" fill="{BASE}"/>
<path d="M36 8 Q48 14 46 32 Q44 46 34 50" fill="none" stroke="{SHADE}" stroke-width="7"/>
<path d="M8 30 Q4 8 26 5 Q48 3 48 26 Q50 44 40 50 Q26 55 14 50 Q6 44 8 30 Z" fill="none"/>
<path d="M38 28 Q45 27 44 35 Q40 38 37 35" fill="{SHADE}" stroke-width="3"/>
<path d="M20 12 L24 17 M27 10 L29 16 M33 11 L32 17" stroke-width="2.5"/>''')


def face(kind="zombie"):
    eyes = {
        "zombie": '<circle cx="14" cy="24" r="7" fill="#fff6c2"/><circle cx="12" cy="24" r="2.6" fill="#c0161b" stroke="none"/>'
                  '<path d="M22 21 Q28 19 31 23 Q27 28 22 26 Z" fill="#fff6c2" stroke-width="3"/><circle cx="25" cy="23.5" r="1.6" fill="#c0161b" stroke="none"/>'
                  '<path d="M7 16 L20 19" stroke-width="3.5"/>',
        "fangs": '<circle cx="14" cy="24" r="6" fill="#ffe14a"/><circle cx="12" cy="24" r="2.4" fill="#7a0010" stroke="none"/>'
                 '<path d="M22 21 Q28 19 31 23 Q27 28 22 26 Z" fill="#ffe14a" stroke-width="3"/>'
                 '<path d="M6 15 L20 20 M22 19 L31 17" stroke-width="3.5"/>',
        "robot": '<rect x="5" y="18" width="26" height="12" rx="3" fill="#3a4149"/>'
                 '<circle cx="12" cy="24" r="4" fill="#ff2a2a" stroke="#ffb0b0" stroke-width="1.5"/>'
                 '<path d="M34 12 L40 18 M36 40 L42 36" stroke="#6b737b" stroke-width="3"/>'
                 '<circle cx="38" cy="16" r="2" fill="#9aa3ab" stroke-width="1.5"/><circle cx="40" cy="38" r="2" fill="#9aa3ab" stroke-width="1.5"/>',
    }[kind]
    mouth = {
        "zombie": '<path d="M6 38 Q14 35 24 39 Q20 46 10 45 Q5 43 6 38 Z" fill="#5a1416"/>'
                  '<path d="M9 38.5 L11 42 L13 37.5 L15 41.5 L18 37.8 L20 41 L22 38.6" fill="#fffbe8" stroke-width="1.6"/>',
        "fangs": '<path d="M6 38 Q15 36 24 39 Q20 45 10 44 Q5 42 6 38 Z" fill="#3b0508"/>'
                 '<path d="M9 38 L11 45 L13 38 Z M18 38.5 L20 45 L22 39 Z" fill="#ffffff" stroke-width="1.5"/>',
        "robot": '<rect x="5" y="37" width="20" height="8" rx="2" fill="#7d868f"/>'
                 '<path d="M9 37 V45 M13 37 V45 M17 37 V45 M21 37 V45" stroke-width="1.6"/>',
    }[kind]
    return svg(52, 56, eyes + mouth)


def pumpkin_head():
    return svg(62, 60, '''<path d="M31 8 Q30 2 36 1" fill="none" stroke="#3d6b1f" stroke-width="5"/>
<ellipse cx="31" cy="34" rx="28" ry="23" fill="#f08a1c"/>
<path d="M31 12 Q20 34 31 56 M31 12 Q42 34 31 56 M14 17 Q6 34 14 52 M48 17 Q56 34 48 52" fill="none" stroke="#b95b0c" stroke-width="3"/>
<ellipse cx="31" cy="34" rx="28" ry="23" fill="none"/>
<path d="M10 26 L20 22 L18 32 Z M30 25 L38 21 L39 31 Z" fill="#ffe45c" stroke-width="3"/>
<path d="M9 41 L14 44 L18 40 L23 45 L28 40 L33 45 L37 41 Q30 53 16 50 Q9 47 9 41 Z" fill="#ffe45c" stroke-width="3"/>''')


def torso(w=46, h=66):
    return svg(w, h, f'''<path d="M8 6 Q{w / 2} 1 {w - 8} 6 L{w - 3} {h - 14} L{w - 8} {h - 4} L{w * 0.7} {h - 10} L{w / 2} {h - 3} L{w * 0.3} {h - 9} L5 {h - 4} L3 {h - 16} Z" fill="{BASE}"/>
<path d="M{w * 0.66} 8 Q{w - 6} {h / 2} {w * 0.72} {h - 9}" fill="none" stroke="{SHADE}" stroke-width="{w * 0.2}"/>
<path d="M8 6 Q{w / 2} 1 {w - 8} 6 L{w - 3} {h - 14} L{w - 8} {h - 4} L{w * 0.7} {h - 10} L{w / 2} {h - 3} L{w * 0.3} {h - 9} L5 {h - 4} L3 {h - 16} Z" fill="none"/>
<path d="M{w * 0.3} 5 L{w / 2} 18 L{w * 0.68} 5" fill="{DEEP}" stroke-width="3"/>
<path d="M12 {h * 0.45} Q18 {h * 0.5} 14 {h * 0.6} M{w * 0.45} {h * 0.62} L{w * 0.55} {h * 0.7}" fill="none" stroke-width="2.5"/>
<circle cx="{w * 0.4}" cy="{h * 0.33}" r="2" fill="{INK}" stroke="none"/><circle cx="{w * 0.4}" cy="{h * 0.5}" r="2" fill="{INK}" stroke="none"/>''')


def sweater():
    w, h = 46, 66
    stripes = "".join(f'<path d="M6 {y} L{w - 5} {y}" stroke="#ffffff" stroke-width="4"/>' for y in (20, 44))
    trees = "".join(f'<path d="M{x} 38 L{x + 4} 28 L{x + 8} 38 Z" fill="#2f8f3a" stroke-width="1.5"/>' for x in (8, 19, 30))
    return svg(w, h, f'''<path d="M8 6 Q23 1 38 6 L43 {h - 8} Q23 {h} 3 {h - 8} Z" fill="#c8222b"/>
{stripes}{trees}
<path d="M8 6 Q23 1 38 6 L43 {h - 8} Q23 {h} 3 {h - 8} Z" fill="none"/>
<path d="M15 5 Q23 12 31 5" fill="#ffffff" stroke-width="3"/>''')


def hand():
    return svg(22, 20, f'''<path d="M20 6 Q14 2 8 5 L2 4 L4 8 L1 11 L5 12 L3 16 L9 15 Q16 18 20 13 Z" fill="{BASE}"/>
<path d="M16 6 Q19 10 16 14" fill="none" stroke="{SHADE}" stroke-width="4"/>''')


def foot():
    return svg(34, 18, f'''<path d="M30 3 L30 12 Q30 16 26 16 L5 16 Q1 16 2 12 Q3 7 12 6 L18 3 Z" fill="{BASE}"/>
<path d="M3 13 L29 13" stroke="{SHADE}" stroke-width="3"/>
<path d="M30 3 L30 12 Q30 16 26 16 L5 16 Q1 16 2 12 Q3 7 12 6 L18 3 Z" fill="none"/>''')


def circular_saw():
    teeth = []
    import math
    for i in range(16):
        a0 = i * math.tau / 16
        a1 = a0 + math.tau / 32
        teeth.append(f"L{30 + 27 * math.cos(a0):.1f} {30 + 27 * math.sin(a0):.1f} L{30 + 21 * math.cos(a1):.1f} {30 + 21 * math.sin(a1):.1f}")
    path = "M51 30 " + " ".join(teeth) + " Z"
    return svg(60, 78, f'''<rect x="24" y="50" width="12" height="26" rx="4" fill="#e0a21f"/>
<path d="{path}" fill="#c9d2da"/>
<circle cx="30" cy="30" r="14" fill="#8e9aa5" stroke-width="3"/><circle cx="30" cy="30" r="4" fill="{INK}"/>
<path d="M20 16 L26 22" stroke="#ffffff" stroke-width="2.5"/>''')


def scythe():
    return svg(70, 150, '''<path d="M40 146 L34 8" stroke="#6b4320" stroke-width="9"/>
<path d="M40 146 L34 8" stroke="#9c6a37" stroke-width="4"/>
<path d="M34 10 Q10 8 3 34 Q18 20 36 22 Z" fill="#c9d2da"/>
<path d="M8 26 Q18 17 32 17" fill="none" stroke="#ffffff" stroke-width="2"/>''')


def shovel():
    return svg(36, 140, '''<path d="M18 96 L18 8" stroke="#6b4320" stroke-width="8"/>
<path d="M18 96 L18 8" stroke="#a8743d" stroke-width="3.5"/>
<path d="M8 4 L28 4" stroke-width="5"/>
<path d="M5 96 L31 96 L30 122 Q18 138 6 122 Z" fill="#8e9aa5"/>
<path d="M12 102 L12 120" stroke="#d5dde4" stroke-width="2.5"/>''')


def pilot_cap():
    return svg(58, 34, '''<path d="M4 28 Q2 6 30 4 Q54 4 55 26 Z" fill="#6d5a43"/>
<path d="M44 14 Q52 24 50 32" fill="none" stroke="#4c3e2d" stroke-width="5"/>
<rect x="3" y="16" width="34" height="12" rx="6" fill="#3a3a3a"/>
<circle cx="11" cy="22" r="6" fill="#9fd8ef" stroke-width="3"/><circle cx="27" cy="22" r="6" fill="#9fd8ef" stroke-width="3"/>''')


def headdress():
    feathers = ""
    colors = ["#d8352a", "#f2c12e", "#2f7fc1", "#f2f2f2", "#d8352a", "#f2c12e"]
    for i, c in enumerate(colors):
        x = 8 + i * 8
        feathers += f'<path d="M{x} 44 Q{x - 8} 20 {x + 2} 4 Q{x + 10} 22 {x + 6} 44 Z" fill="{c}" stroke-width="3"/>'
    return svg(64, 54, feathers + '<rect x="2" y="40" width="60" height="11" rx="4" fill="#b5702a"/>'
                                  '<path d="M10 45 L18 45 M28 45 L36 45 M46 45 L54 45" stroke="#f2c12e" stroke-width="3"/>')


def santa_hat():
    return svg(64, 50, '''<path d="M8 38 Q14 8 38 6 Q56 8 60 26 L52 30 Q46 18 36 20 L46 38 Z" fill="#d42a2f"/>
<circle cx="58" cy="30" r="6" fill="#ffffff"/>
<rect x="2" y="34" width="50" height="12" rx="6" fill="#ffffff"/>''')


def beard():
    return svg(40, 40, '''<path d="M36 4 Q38 22 26 34 Q18 40 10 34 Q2 26 4 8 Q12 14 20 10 Q28 14 36 4 Z" fill="#ffffff"/>
<path d="M14 22 Q18 26 22 22" fill="none" stroke="#b9b9b9" stroke-width="2.5"/>''')


def visor():
    return svg(52, 24, '''<path d="M2 6 L44 4 Q50 10 44 18 L4 20 Z" fill="#1f1530"/>
<path d="M6 10 L40 9 L40 14 L6 15 Z" fill="#35f2ff" stroke="#ff3df0" stroke-width="2"/>
<path d="M44 8 L50 6 M44 16 L50 18" stroke="#ff3df0" stroke-width="2.5"/>''')


def cape():
    return svg(56, 96, '''<path d="M10 4 Q28 0 46 4 L54 88 Q40 80 30 92 Q20 80 4 90 Z" fill="#1e1a22"/>
<path d="M14 8 Q28 6 42 8 L46 80 Q36 74 30 84 Q22 74 12 80 Z" fill="#8a1020" stroke="none"/>
<path d="M6 4 L20 0 L26 10 M50 4 L36 0 L30 10" fill="none" stroke-width="4"/>''')


def bobble_hat():
    return svg(54, 44, '''<path d="M6 34 Q6 8 28 8 Q50 8 50 34 Z" fill="#2f8f3a"/>
<path d="M12 20 L44 20" stroke="#ffffff" stroke-width="4"/>
<rect x="3" y="30" width="50" height="11" rx="5" fill="#c8222b"/>
<circle cx="28" cy="7" r="6" fill="#ffffff"/>''')


def flames():
    return svg(70, 60, '''<path d="M8 58 Q2 36 14 22 Q14 34 22 36 Q18 16 32 2 Q34 22 42 26 Q44 14 52 10 Q50 30 60 36 Q66 46 60 58 Z" fill="#ff7a1a"/>
<path d="M20 58 Q16 44 24 38 Q26 46 32 46 Q30 32 38 24 Q42 38 48 40 Q54 48 50 58 Z" fill="#ffd23a" stroke-width="3"/>''')


def horns():
    return svg(60, 30, '''<path d="M14 28 Q4 22 6 4 Q14 16 22 22 Z" fill="#e9e1cf"/>
<path d="M46 28 Q56 22 54 4 Q46 16 38 22 Z" fill="#e9e1cf"/>''')


def barrel():
    return svg(52, 66, '''<rect x="4" y="4" width="44" height="58" rx="8" fill="#2f6fc9"/>
<path d="M36 8 L36 58" stroke="#5b93e0" stroke-width="6"/>
<rect x="4" y="4" width="44" height="58" rx="8" fill="none"/>
<path d="M4 18 L48 18 M4 48 L48 48" stroke-width="4"/>
<path d="M14 28 L26 40 M26 28 L14 40" stroke="#ffd23a" stroke-width="4"/>''')


def gas_mask():
    return svg(44, 36, '''<path d="M4 8 Q22 2 40 8 L38 26 Q22 34 6 26 Z" fill="#4b5a3a"/>
<circle cx="13" cy="15" r="5" fill="#b6ff5c" stroke-width="3"/>
<circle cx="9" cy="30" r="6" fill="#3a3a3a"/>''')


def toxic_drip():
    return svg(46, 40, '''<path d="M4 6 Q23 0 42 6 Q40 14 34 12 Q32 26 28 14 Q22 20 18 12 Q12 34 10 12 Q6 14 4 6 Z" fill="#8dff3c"/>''')


def rope():
    return svg(12, 200, '''<path d="M6 2 L6 198" stroke-width="7"/>
<path d="M6 2 L6 198" stroke="#c8a066" stroke-width="3.5" stroke-dasharray="6 4"/>''')


def balloon():
    return svg(80, 104, '''<path d="M40 4 Q76 4 76 44 Q76 76 44 90 L48 100 L32 100 L36 90 Q4 76 4 44 Q4 4 40 4 Z" fill="#f4f4f4"/>
<path d="M58 16 Q70 32 66 54 Q60 74 46 84" fill="none" stroke="#c9c9c9" stroke-width="12"/>
<path d="M40 4 Q76 4 76 44 Q76 76 44 90 L48 100 L32 100 L36 90 Q4 76 4 44 Q4 4 40 4 Z" fill="none"/>
<path d="M18 30 Q20 18 30 14" fill="none" stroke="#ffffff" stroke-width="6"/>''')


def balloon_string():
    return svg(14, 160, '''<path d="M7 2 Q12 40 7 80 Q2 120 7 158" fill="none" stroke-width="3"/>''')


PARTS = {
    "zombies/head": head(),
    "zombies/face": face("zombie"),
    "zombies/face_fangs": face("fangs"),
    "zombies/face_robot": face("robot"),
    "zombies/pumpkin_head": pumpkin_head(),
    "zombies/torso": torso(),
    "zombies/sweater": sweater(),
    "zombies/upper_arm": capsule(18, 40),
    "zombies/forearm": capsule(16, 40, torn=True),
    "zombies/hand": hand(),
    "zombies/thigh": capsule(22, 54),
    "zombies/shin": capsule(19, 52, torn=True),
    "zombies/foot": foot(),
    "zombies/circular_saw": circular_saw(),
    "zombies/scythe": scythe(),
    "zombies/shovel": shovel(),
    "zombies/pilot_cap": pilot_cap(),
    "zombies/headdress": headdress(),
    "zombies/santa_hat": santa_hat(),
    "zombies/beard": beard(),
    "zombies/visor": visor(),
    "zombies/cape": cape(),
    "zombies/bobble_hat": bobble_hat(),
    "zombies/flames": flames(),
    "zombies/horns": horns(),
    "zombies/barrel": barrel(),
    "zombies/gas_mask": gas_mask(),
    "zombies/toxic_drip": toxic_drip(),
    "zombies/rope": rope(),
    "balloon/balloon": balloon(),
    "balloon/string": balloon_string(),
}


def size_of(image):
    """World size in metres of a part, read from its SVG header."""
    box = PARTS[image].split('viewBox="0 0 ', 1)[1].split('"', 1)[0].split()
    return float(box[0]) / 100.0, float(box[1]) / 100.0
