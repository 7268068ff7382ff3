#!/usr/bin/env python3
"""Writes the menu scene and its car pictures from the car templates.

Run from the source folder after changing a car template or the menu layout:
    python3 tools/menuscene/make_menu_scene.py
It writes assets/prefabs/menu/car_ui_<id>.json and assets/scenes/menu.json.
"""
import json
import os
import re
import sys

import pass_layout
import fuel_ui
import quest_ui

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CARS = 12
KINDS = ["Turbo", "Tire", "Armor", "Weapon", "Fuel", "Weight", "Engine", "Transmission"]
MAX_LEVELS = [8, 3, 3, 3, 8, 3, 6, 6]
ICONS = ["turbo", "tire", "armor", "weapon", "fuel", "weight", "engine", "transmission"]
LANGUAGES = ["en", "de", "es", "fr", "it", "pt", "ru", "tr"]
PX = 100.0  # car art pixels per metre
FLOOR_TOP = 430.0  # where the garage car's wheels stand
DARK = "#1E140E"
SAND = "#D7BC7F"
PALE = "#C2B59B"
OLIVE = "#95A637"


def load(path):
    with open(os.path.join(ROOT, path)) as f:
        return json.load(f)


def svg_size(sprite):
    folder, name = sprite.split("/")
    with open(os.path.join(ROOT, "assets", "art", folder, name + ".svg")) as f:
        head = f.read(400)
    w = float(re.search(r'width="([0-9.]+)"', head).group(1))
    h = float(re.search(r'height="([0-9.]+)"', head).group(1))
    return w, h


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "anchoredPosition": [round(pos[0], 2), round(pos[1], 2)], "sizeDelta": [round(size[0], 2), round(size[1], 2)]}


def stretch(inset=0):
    return rect((0, 0), (-2 * inset, -2 * inset), (0, 0), (1, 1))


def obj(name, r=None, comps=None, children=None, active=True, scale=None, rotation=None):
    o = {"name": name}
    if not active:
        o["active"] = False
    if r is not None:
        o["rect"] = r
    if scale is not None:
        o["scale"] = [scale, scale, 1]
    if rotation is not None:
        o["rotation"] = rotation
    if comps:
        o["components"] = comps
    if children:
        o["children"] = children
    return o


def img(sprite, color=None, ray=False, **extra):
    c = {"type": "Image", "sprite": sprite, "raycastTarget": ray}
    if color:
        c["color"] = color
    c.update(extra)
    return c


def text(t, size, color=None, align=1, **extra):
    c = {"type": "Text", "text": t, "fontSize": size, "alignment": align, "raycastTarget": False}
    if color:
        c["color"] = color
    c.update(extra)
    return c


def label(name, t, size, r, color=None, align=1, **extra):
    return obj(name, r, [text(t, size, color, align, **extra)])


def button(name, r, sprite="ui/button_sand", caption=None, caption_size=56, icon=None, icon_size=None, active=True,
           sliced=True, children=None, color=None, caption_rect=None):
    parts = []
    if icon:
        parts.append(obj("Icon", rect((0, 0), icon_size or (r["sizeDelta"][1] * 0.7,) * 2), [img(icon)]))
    if caption is not None:
        parts.append(label(name + "Text", caption, caption_size, caption_rect or stretch(12), autoSize=True, fontSizeMin=24))
    picture = img(sprite, color, True, **({"imageType": 1, "border": 40} if sliced else {}))
    return obj(name, r, [picture, {"type": "Button"}, {"type": "ButtonTween"}], parts + (children or []), active)


def fader(name, color="#000000", active=False):
    return obj(name, stretch(), [img("ui/white", color + "00", True)], active=active)


# ---------------------------------------------------------------- car pictures

def layout_of(prefab):
    """A car layout with the children of the layouts it builds on (a 3-wheel layout adds a wheel)."""
    layout = load("assets/prefabs/" + prefab + ".json")
    if "prefab" in layout:
        base = layout_of(layout["prefab"])
        own = {c["name"] for c in layout.get("children", [])}
        layout["children"] = [c for c in base.get("children", []) if c["name"] not in own] + layout.get("children", [])
    return layout


def car_template(car):
    d = load(f"assets/prefabs/cars/car_{car}.json")
    return d, layout_of(d["prefab"])


def find(layout, name):
    for child in layout.get("children", []):
        if child["name"] == name:
            return child
    return None


def prop(overrides, path, comp, key, default=None):
    return overrides.get(path, {}).get(comp, {}).get(key, default)


def car_picture(car):
    """One car as interface layers at 100 px per metre: body with its parts, wheels beside it."""
    d, layout = car_template(car)
    ov = d["overrides"]
    body_sprite = prop(ov, "Picture", "SpriteRenderer", "sprite")
    bw, bh = svg_size(body_sprite)
    wheel_names = [n for n in ("RearWheel", "RearWheel2", "FrontWheel") if find(layout, n)]
    mass = prop(ov, "", "Rigidbody2D", "mass", 10.0)
    colliders = []
    for part in ("Hull", "Cabin"):
        size = prop(ov, part, "BoxCollider2D", "size") or find(layout, part)["components"][0]["size"]
        offset = prop(ov, part, "BoxCollider2D", "offset", [0, 0])
        colliders.append({"type": "BoxCollider2D", "size": [size[0] * PX, size[1] * PX], "offset": [offset[0] * PX, offset[1] * PX]})
    joints = []
    wheels = []
    lowest = 0.0
    for n in wheel_names:
        pos = ov.get(n, {}).get("position") or find(layout, n).get("position")
        radius = prop(ov, n, "CircleCollider2D", "radius") or find(layout, n)["components"][1]["radius"]
        pic = ov.get(n + "/Picture", {})
        sprite = pic.get("SpriteRenderer", {}).get("sprite", "cars/pickup_wheel")
        pscale = pic.get("scale", [1, 1, 1])[0]
        ww, wh = svg_size(sprite)
        joint = next((c for c in d.get("components", []) if c.get("connectedBody") == n), {})
        joints.append({"type": "WheelJoint2D", "connectedBody": "../" + n, "anchor": [pos[0] * PX, pos[1] * PX],
                       "frequency": joint.get("frequency", 5.0), "dampingRatio": joint.get("dampingRatio", 0.7), "angle": 90})
        wheels.append(obj(n, rect((pos[0] * PX, pos[1] * PX), (ww * pscale, wh * pscale)),
                          # A parked car: after a drop the wheels roll to a stop instead of carrying it off the floor.
                          [img(sprite), {"type": "Rigidbody2D", "bodyType": "dynamic", "mass": prop(ov, n, "Rigidbody2D", "mass", 1.0),
                                         "angularDrag": 30.0, "simulated": False},
                           {"type": "CircleCollider2D", "radius": radius * PX}]))
        lowest = min(lowest, pos[1] * PX - radius * PX)
    parts = []
    armor_paths = []
    for i in range(3):
        a = ov.get(f"Armor{i}", {})
        sprite = a.get("SpriteRenderer", {}).get("sprite")
        pos = a.get("position", [0, 0, 0])
        aw, ah = svg_size(sprite)
        parts.append(obj(f"Armor{i}", rect((pos[0] * PX, pos[1] * PX), (aw, ah)), [img(sprite)], active=False))
        armor_paths.append(f"Body/Armor{i}")
    turbo_pos = ov.get("Turbo", {}).get("position") or find(layout, "Turbo")["position"]
    tw, th = svg_size("cars/turbo_unit")
    gun_pos = ov.get("Gun", {}).get("position", [0, 1, 0])
    gw, gh = svg_size("cars/roof_gun")
    behind = [obj("Gun", rect((gun_pos[0] * PX, gun_pos[1] * PX), (gw, gh)), [img("cars/roof_gun")], active=False)]
    hook = next((c for c in d.get("children", []) if c["name"] == "Hook"), None)
    if hook:
        hw, hh = svg_size("cars/hook")
        behind.append(obj("Hook", rect((hook["position"][0] * PX, hook["position"][1] * PX), (hw, hh)), [img("cars/hook")]))
    body_children = behind + [obj("Picture", rect((0, 0), (bw, bh)), [img(body_sprite)])] + parts + [
        obj("Turbo", rect((turbo_pos[0] * PX, turbo_pos[1] * PX), (tw, th)), [img("cars/turbo_unit")], active=False)]
    body = obj("Body", rect((0, 0), (bw, bh)),
               [{"type": "Rigidbody2D", "bodyType": "dynamic", "mass": mass, "simulated": False}] + colliders + joints, body_children)
    controller = prop(ov, "", "CarController", "wheelSprites", [])
    base_wheel = prop(ov, wheel_names[0] + "/Picture", "SpriteRenderer", "sprite", "cars/pickup_wheel")
    car_ui = {"type": "CarUIObject", "carId": car, "carBody": "Body", "armors": armor_paths,
              "wheelImgs": wheel_names, "turbo": "Body/Turbo", "gun": "Body/Gun",
              "wheelSprites": [base_wheel] + controller, "moveAnimationDistance": [0, -36]}
    if hook:
        car_ui["hook"] = "Body/Hook"
        car_ui["upgradedHookSprite"] = prop(ov, "", "CarController", "upgradedHookSprite", "cars/hook_upgraded")
    # Wheels hang below the body: the picture's rect spans both.
    return obj(f"CarUI_{car}", rect((0, 0), (bw, bh)), [car_ui], [body] + wheels), (bw, bh, lowest)


def ui():
    """This module's helpers, for the layout modules beside it."""
    return sys.modules[__name__]


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def upgrade_sprites(car):
    d, _ = car_template(car)
    ov = d["overrides"]
    wheel0 = prop(ov, "RearWheel/Picture", "SpriteRenderer", "sprite", "cars/pickup_wheel")
    wheels = [wheel0] + prop(ov, "", "CarController", "wheelSprites", [])
    armors = [ov[f"Armor{i}"]["SpriteRenderer"]["sprite"] for i in range(3)]
    return {"turboSprites": ["cars/turbo_unit"], "wheelSprites": wheels, "armorSprites": armors,
            "gunSprites": ["cars/roof_gun"]}


# ---------------------------------------------------------------- the scene

def garage_canvas(car_sizes):
    cars = []
    for car in range(CARS):
        w, h, lowest = car_sizes[car]
        # Large in the middle, but the whole car stays between the floor and the top bar.
        scale = round(min(2.3, 820.0 / w, 420.0 / (h * 0.5 - lowest)), 2)
        cars.append({"prefab": f"menu/car_ui_{car}", "name": f"GarageCar_{car}", "scale": [scale, scale, 1],
                     "rect": rect((0, FLOOR_TOP - lowest * scale), (w, h), (0.5, 0), (0.5, 0)), "active": car == 0})
    floor = obj("Floor", rect((0, 0), (0, FLOOR_TOP + 40), (0, 0), (1, 0), (0.5, 0)), [img("menu/garage_floor")], [
        obj("Ground", rect((0, FLOOR_TOP - 40), (4000, 80), (0.5, 0), (0.5, 0)),
            [{"type": "Rigidbody2D", "bodyType": "static"}, {"type": "BoxCollider2D", "size": [4000, 80]},
             {"type": "GarageCarGround"}]),
        obj("PreFall", rect((0, FLOOR_TOP + 110), (4000, 220), (0.5, 0), (0.5, 0)),
            [{"type": "Rigidbody2D", "bodyType": "static"}, {"type": "BoxCollider2D", "size": [4000, 220], "isTrigger": True},
             {"type": "GarageCarGroundPreFall"}])])
    smoke = obj("DropSmoke", rect((0, FLOOR_TOP - 30), (1100, 420), (0.5, 0), (0.5, 0)), [
        img("menu/smoke", "#FFFFFF00"),
        {"type": "KeyframeAnimation", "clips": [{"name": "puff", "alpha": [[0, 0], [0.15, 0.9], [1.4, 0]],
                                                   "scale": [[0, 0.6, 0.6], [1.4, 1.25, 1.15]]}]}], active=False)
    return obj("GarageCanvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1, "sortingOrder": 0}], [
        # The plank wall carries on past the picture's edges for screens wider than 16:9.
        obj("GarageBG", rect((0, 0), (1960, 1110)), [img("menu/garage_bg")], [
            obj("WallLeft", rect((0, 0), (392, 0), (0, 0), (0, 1), (1, 0.5)), [img("menu/garage_wall")]),
            obj("WallRight", rect((0, 0), (392, 0), (1, 0), (1, 1), (0, 0.5)), [img("menu/garage_wall")])]),
        floor,
        obj("Cars", stretch(), [], cars),
        smoke])


def upgrade_card(kind, preview=False):
    k = KINDS[kind]
    segments = MAX_LEVELS[kind] if not preview else max(MAX_LEVELS)
    seg_width = 20 if segments > 6 else 30
    segs = [obj(f"Segment{i}", rect((0, 0), (seg_width, 16)), [img("menu/segment", "#3A302A")]) for i in range(segments)]
    name = "Preview" if preview else f"Upgrade_{k}"
    card = {"type": "UpgradeUIObject", "carUpgrade": kind, "upgradeBarImgs": [f"Segments/Segment{i}" for i in range(segments)],
            "backgroundImg": ".", "upgradeImg": "Icon", "glowImg": "Glow", "upgradePriceText": "Price",
            "backgroundSprites": ["menu/card_opened", "menu/card_closed"], "button": ".", "inverseMask": "Spotlight",
            "basicTextColor": "#FFFFFF", "maxTextColor": "#E8B923",
            "barColor0": "#3A302A", "barColor1": OLIVE, "barColor2": SAND, "barColor3": "#E8B923"}
    comps = [img("menu/card_closed", ray=True), card]
    if not preview:
        comps += [{"type": "Button"}]
    return obj(name, rect((0, 0), (210, 260), (0.5, 0.5), pivot=(0.5, 1)), comps, [
        obj("Glow", rect((0, 0), (240, 280)), [img("menu/card_glow", "#FFFFFF00")]),
        obj("Icon", rect((0, 30), (130, 130)), [img(f"menu/icon_{ICONS[kind]}", preserveAspect=True)]),
        obj("Segments", rect((0, -62), (200, 20)), [{"type": "HorizontalLayoutGroup", "spacing": 3},
                                                    {"type": "ContentSizeFitter", "fitHorizontal": True}], segs),
        label("Price", "", 40, rect((0, -100), (200, 50)), autoSize=True, fontSizeMin=22),
        obj("Spotlight", rect((0, 0), (210, 260)), [img("ui/glow", "#FFF3C020")], active=False)])


def bar_canvas():
    coin_row = obj("Coins", rect((30, -70), (380, 96), (0, 1), (0, 1), (0, 0.5)), [img("ui/panel", imageType=1, border=40)], [
        label("coinText", "0", 56, stretch(18), align=2, autoSize=True, fontSizeMin=28)])
    gem_row = obj("Gems", rect((430, -70), (300, 96), (0, 1), (0, 1), (0, 0.5)), [img("ui/panel", imageType=1, border=40)], [
        label("gemText", "0", 56, stretch(18), align=2, autoSize=True, fontSizeMin=28)])
    stage = obj("Stage", rect((0, -70), (400, 100), (0.5, 1), (0.5, 1)), [img("ui/header", imageType=1, border=40)], [
        label("stageText", "STAGE 1-1", 56, stretch(10), SAND)])
    top = obj("TopBar", rect((0, 0), (0, 150), (0, 1), (1, 1), (0.5, 1)), [img("ui/white", "#1E140E99")], [
        coin_row, gem_row, stage,
        obj("ChestCount", rect((0, -175), (230, 70), (0.5, 1), (0.5, 1)), [img("ui/panel", imageType=1, border=30)], [
            obj("garageChestText", stretch(8), [text("0/0 <sprite=0>", 40, iconSet=["hud/icon_chest"])])]),
        button("settingsBtn", rect((-90, -70), (120, 120), (1, 1), (1, 1)), "ui/panel", icon="menu/icon_settings", icon_size=(92, 92)),
        button("storeBtn", rect((-240, -70), (120, 120), (1, 1), (1, 1)), "ui/panel", icon="icons/coin", active=False,
               children=store_button_extras()),
        quest_ui.quests_button(HELPERS)])
    cards = [upgrade_card(k) for k in range(8)]
    # A little above the screen's edge, so the cards' frames and prices are whole.
    upgrade_bar = obj("UpgradeBar", rect((0, 18), (0, 400), (0, 0), (1, 0), (0.5, 0)), [
        {"type": "HorizontalLayoutGroup", "spacing": 14, "paddingLeft": 70, "paddingTop": 140},
        {"type": "UpgradeBarWideRatioer"},
        {"type": "UpgradePanelController", "previewUIObject": "/WindowCanvas/UpgradeWindow/Window/Preview",
         "upgradeUIObjectHLG": ".", "upgradeUIObjects": [f"Upgrade_{k}" for k in KINDS]}], cards)
    play = obj("PlayBg", rect((-330, 205), (470, 190), (1, 0), (1, 0), (0.5, -0.55)), [], [
        # Captions keep clear of the icons: longer words shrink instead of running under them.
        button("playBtn", stretch(), "ui/button_green", caption="PLAY", caption_size=84,
               caption_rect=rect((-45, 0), (-110, -24), (0, 0), (1, 1)),
               children=[obj("PlayIcon", rect((-48, 0), (80, 80), (1, 0.5), (1, 0.5)), [img("menu/icon_play")])]),
        obj("PlaySpotlight", stretch(-30), [img("ui/glow", "#FFF3C040")], active=False)])
    mapb = obj("MapBg", rect((300, 205), (400, 170), (0, 0), (0, 0), (0.5, -0.6)), [], [
        button("mapBtn", stretch(), "ui/button_sand", caption="MAP", caption_size=72,
               caption_rect=rect((55, 0), (-130, -24), (0, 0), (1, 1)),
               children=[obj("MapIcon", rect((60, 0), (96, 96), (0, 0.5), (0, 0.5)), [img("menu/icon_map")])]),
        pass_layout.garage_lamp(ui())])
    return obj("BarCanvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1, "sortingOrder": 1}], [
        garage_shop_button(), fader("windowFader2"),
        obj("fullScreenButton", stretch(), [img("ui/white", "#00000000", True), {"type": "Button"}], active=False),
        top, play, mapb, fuel_ui.gauge(HELPERS), upgrade_bar, tutorial_spotlight()])


def tutorial_spotlight():
    """The first garage visit's dark layer over the whole bar, with a hole the tutorial moves over what it points at."""
    return obj("TutorialSpotlight", rect((0, 0), (10, 10)), [{"type": "Mask", "inverse": True}], [
        obj("Dark", rect((0, 0), (20000, 20000)), [img("ui/white", "#00000000", True)])], active=False)


def level_themes():
    """Sky colours of every level, read from the level generator's theme table (level 1 first)."""
    with open(os.path.join(ROOT, "tools", "levelgen", "Theme.cpp")) as f:
        rows = re.findall(r'\{"(\w+)", "(#[0-9A-Fa-f]{6})", "(#[0-9A-Fa-f]{6})"', f.read())
    return [{"name": n, "skyTop": top, "skyBottom": bottom} for n, top, bottom in rows[1:]]


ART_Y, ART_H = 75, 450  # the card's picture window
CHECKPOINT_SPRITES = ["map/checkpoint_1", "map/checkpoint_2", "map/checkpoint_3", "map/checkpoint_locked",
                      "map/checkpoint_locked_last"]


def marker_heights(level):
    """Where the road crosses a card: it climbs and dips from card to card."""
    wave = [60, 120, 40, 100, 150, 50, 110, 70, 135, 45, 105, 80, 60]
    return [wave[level - 1], (wave[level - 1] + wave[level]) / 2 + 35, wave[level]]


def card_art(level, theme, backgrounds):
    far, near = backgrounds
    hills = obj("Hills", stretch(), [], [
        obj("Far", rect((0, 60), (0, 250), (0, 0), (1, 0), (0.5, 0)), [img(far)]),
        obj("Near", rect((0, 0), (0, 210), (0, 0), (1, 0), (0.5, 0)), [img(near)])])
    markers = [obj(f"Marker{s + 1}", rect((x, y), (80, 80))) for s, (x, y) in
               enumerate(zip((-175, 0, 175), marker_heights(level)))]
    # As wide as the card less its frame: wide screens get wide cards.
    return obj("Art", rect((0, ART_Y), (-90, ART_H), (0, 0.5), (1, 0.5)), [img("ui/white", theme["skyBottom"]), {"type": "Mask"}], [
        obj("SkyTop", stretch(), [img("map/sky", theme["skyTop"])]), hills] + markers)


def chest_panel(level):
    panel = {"type": "MapChestPanel", "card": "..", "background": ".", "progressText": "progressText",
             "rewardText": "normalAndClaimed/rewardText", "claimButtonText": f"ChestClaim_{level}/claimButtonText",
             "claimButton": f"ChestClaim_{level}", "normalAndClaimedGO": "normalAndClaimed", "claimParticles": "ClaimParticles"}
    sparkles = {"type": "UIParticleEmitter", "sprite": "icons/gem", "playOnAwake": False, "loop": False, "duration": 0.4,
                "useUnscaledTime": True, "startLifetime": [0.6, 1.0], "startSpeed": [250, 520], "startSize": [26, 44],
                "rateOverTime": 90, "shapeRadius": 40, "spread": 360, "gravityModifier": 0.6, "maxParticles": 40}
    return obj("ChestPanel", rect((0, -268), (-90, 170), (0, 0.5), (1, 0.5)), [img("map/chest_panel", imageType=1, border=40), panel], [
        obj("progressText", rect((0, 38), (480, 64)), [text("0/0 <sprite=0>", 46, DARK, outlineWidth=0,
                                                          iconSet=["hud/icon_chest", "map/tick"])]),
        obj("normalAndClaimed", stretch(), [], [
            obj("rewardText", rect((0, -36), (480, 60)), [text("", 40, DARK, outlineWidth=0, autoSize=True, fontSizeMin=22)])]),
        button(f"ChestClaim_{level}", rect((0, -36), (360, 76)), "ui/button_green", active=False, children=[
            label("claimButtonText", "", 40, stretch(10), autoSize=True, fontSizeMin=22)]),
        obj("ClaimParticles", rect((0, 0), (10, 10)), [sparkles], active=False)])


def map_card(level, theme, backgrounds, size):
    car = level - 1
    w, h, lowest = size
    scale = round(min(0.75, 330.0 / w, 150.0 / h), 2)
    car_y = ART_Y - ART_H / 2 + 28 - lowest * scale
    car_obj = {"prefab": f"menu/car_ui_{car}", "name": "Car", "scale": [scale, scale, 1], "rect": rect((0, car_y), (w, h)),
               "overrides": {"": {"CarUIObject": {"isOnMap": True, "lockParentCG": "../Lock", "lockBase": "../Lock/Base",
                                                  "lockBeam": "../Lock/Beam", "sheetImg": "../Sheet",
                                                  "sheetTransitionEffect": "../Sheet", "sheetParticles": "../SheetDust",
                                                  "psStart": "../PsStart", "psEnd": "../PsEnd"}}}}
    sheet_y = ART_Y - ART_H / 2 + 105
    # Light: the unlock's pushes are in canvas units and must throw the pieces clear.
    piece = {"type": "Rigidbody2D", "bodyType": "dynamic", "mass": 0.001, "simulated": False}
    dust = {"type": "UIParticleEmitter", "sprite": "fx/puff", "playOnAwake": False, "loop": True, "useUnscaledTime": True,
            "startLifetime": [0.5, 1.1], "startSpeed": [60, 160], "startSize": [40, 90], "rateOverTime": 70,
            "shapeRadius": 70, "direction": 90, "spread": 80, "startColor": [[0, "#E8DCC0"], [1, "#B9A886"]], "maxParticles": 120}
    card = {"type": "MapCardUIObject", "levelID": level, "carId": car, "carUIObject": "Car",
            "checkpointMarkers": [f"Art/Marker{s}" for s in (1, 2, 3)], "topPartRT": "TopPart", "background": "Art/Hills",
            "mapChestPanel": "ChestPanel"}
    return obj(f"Card{level}", rect((0, 0), (560, 760)), [img("ui/panel", imageType=1, border=44), card], [
        card_art(level, theme, backgrounds),
        obj("TopPart", rect((0, 338), (300, 84)), [img("ui/header", imageType=1, border=40)], [
            label("LevelText", f"{level}", 70, stretch(), SAND)]),
        chest_panel(level),
        car_obj,
        obj("Sheet", rect((0, sheet_y), (360, 210)), [img("menu/sheet")]),
        obj("Lock", rect((0, sheet_y + 10), (150, 200)), [{"type": "CanvasGroup", "blocksRaycasts": False}], [
            obj("Beam", rect((0, 62), (110, 90)), [img("map/lock_beam"), dict(piece)]),
            obj("Base", rect((0, -20), (150, 110)), [img("map/lock_base"), dict(piece)])]),
        obj("SheetDust", rect((-170, sheet_y), (10, 10)), [dust], active=False),
        obj("PsStart", rect((-170, sheet_y), (10, 10))),
        obj("PsEnd", rect((170, sheet_y), (10, 10))),
        pass_layout.card_display(ui(), car)])


def road_layer():
    checkpoint = obj("CheckpointTemplate", rect((0, 0), (84, 84)), [
        img(CHECKPOINT_SPRITES[3], ray=True), {"type": "Button"},
        {"type": "CheckpointUIObject", "checkpointImg": ".", "checkpointButton": ".", "checkpointSprites": CHECKPOINT_SPRITES}],
        active=False)
    marker = obj("Marker", rect((0, 0), (130, 130)), [], [
        obj("Glow", rect((0, 0), (170, 170)), [img("ui/glow", "#FFE27080")], scale=1.1),
        obj("Ring", rect((0, 0), (130, 130)), [img("map/marker")])])
    fill_line = {"type": "UIPolyline", "thickness": 14, "color": "#F3D35B", "raycastTarget": False}
    return obj("Road", stretch(), [{"type": "LayoutElement", "ignoreLayout": True}], [
        obj("RoadBed", stretch(), [{"type": "UIPolyline", "thickness": 30, "color": "#3A302AE0", "raycastTarget": False}]),
        obj("RoadFill", rect((0, 0), (0, 2400), (0, 0.5), (0, 0.5), (0, 0.5)), [{"type": "Mask"}], [
            obj("RoadFillLine", rect((0, 0), (20000, 2400), (0, 0.5), (0, 0.5), (0, 0.5)), [fill_line])]),
        obj("LeftSidePoint", rect((0, 0), (10, 10), (0, 0.5), (0, 0.5))),
        obj("Checkpoints", stretch(), [], [checkpoint, marker])])


def map_canvas(car_sizes):
    themes = level_themes()
    cards = [map_card(level, themes[level - 1], load(f"assets/data/levels/level_{level}.json")["backgroundSprites"],
                      car_sizes[level - 1]) for level in range(1, CARS + 1)]
    strip = obj("Strip", rect((0, 0), (0, 0), (0, 0), (0, 1), (0, 0.5)), [
        {"type": "HorizontalLayoutGroup", "spacing": 0}, {"type": "ContentSizeFitter", "fitHorizontal": True}],
        cards + [road_layer(), pass_layout.activate_button(ui())])
    view = rect((0, -40), (-80, -260), (0, 0), (1, 1))
    scroll = obj("Cards", view, [
        img("ui/white", "#00000001", True), {"type": "Mask"},
        {"type": "ScrollRect", "content": "Strip", "horizontal": True, "vertical": False}], [strip])
    # The lines share the strip's height, so a card child's y is a line's y.
    lines = obj("Lines", view, [], [
        obj("TopLine", rect((0, 0), (0, 14), (0, 0.5), (1, 0.5)), [img("ui/white", "#1E140E")]),
        obj("BottomLine", rect((0, 0), (0, 196), (0, 0.5), (1, 0.5)), [img("ui/white", "#1E140EAA")])])
    hand = obj("Hand", rect((260, -60), (150, 180)), [
        img("map/hand", "#FFFFFF00"),
        {"type": "KeyframeAnimation", "playAutomatically": False,
         "clips": [{"name": "swipe", "loop": True, "position": [[0, 260, -60], [0.3, 260, -60], [1.3, -260, -60], [1.8, -260, -60]],
                    "alpha": [[0, 0], [0.25, 1], [1.4, 1], [1.8, 0]]}]}])
    hint = obj("Hint", rect((0, 150), (1100, 110)), [img("ui/panel", "#1E140EE6", imageType=1, border=40)], [
        label("mapSwipeText", "SWIPE TO SEE EVERY LEVEL", 52, stretch(16), SAND, autoSize=True, fontSizeMin=26)])
    tutorial = obj("MapTutorial", stretch(), [{"type": "CanvasGroup", "blocksRaycasts": False, "interactable": False}],
                   [hint, hand], active=False)
    chest_text = obj("ChestTextTemplate", rect((0, 0), (170, 46)), [
        text("0/0 <sprite=0>", 34, iconSet=["hud/icon_chest"])], active=False)
    mapc = {"type": "MapController", "map": "Map", "itemsVisibleAtOnce": 3, "canvas": ".", "mapFader": "Map/mapFader",
            "mapCardUIObjects": [f"Map/Cards/Strip/Card{lv}" for lv in range(1, CARS + 1)], "mapCardsScrollRect": "Map/Cards",
            "cardListHLG": "Map/Cards/Strip", "cardListCSF": "Map/Cards/Strip", "mapGarageBtn": "Map/mapGarageBtn",
            "topLine": "Map/Lines/TopLine", "bottomLine": "Map/Lines/BottomLine",
            "checkpointsParent": "Map/Cards/Strip/Road/Checkpoints",
            "checkpointTemplate": "Map/Cards/Strip/Road/Checkpoints/CheckpointTemplate",
            "actualCheckpointMarker": "Map/Cards/Strip/Road/Checkpoints/Marker",
            "actualCheckpointGlowImg": "Map/Cards/Strip/Road/Checkpoints/Marker/Glow",
            "roadLR": "Map/Cards/Strip/Road/RoadBed", "roadFill": "Map/Cards/Strip/Road/RoadFill",
            "roadFillLR": "Map/Cards/Strip/Road/RoadFill/RoadFillLine", "leftSidePoint": "Map/Cards/Strip/Road/LeftSidePoint",
            "mapTutorial": "Map/MapTutorial", "mapTutorialHand": "Map/MapTutorial/Hand",
            "mapTutorialAnimation": "Map/MapTutorial/Hand", "chestTextTemplate": "Map/ChestTextTemplate"}
    chests = {"type": "ChestsUIController", "chestsPanelNormal": "map/chest_panel", "chestsPanelGreyscale": "map/chest_panel_grey",
              "brownNormalColor": "#5E514A", "claimedProgressColor": "#4E6A1E", "claimedRewardColor": "#3A302A",
              "garageChestText": "/BarCanvas/TopBar/ChestCount/garageChestText"}
    return obj("MapCanvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1, "sortingOrder": 2}, mapc, chests], [
        obj("Map", stretch(), [img("ui/white", "#2A211C", True)], [
            obj("Sky", stretch(), [img("scenes/loading_bg", "#FFFFFF88")]),
            lines,
            scroll,
            tutorial,
            chest_text,
            fader("mapFader"),
            # Under the cards' bottom edge (150 above the screen's), so no chest panel hides behind it.
            button("mapGarageBtn", rect((-300, 78), (440, 124), (1, 0), (1, 0)), "ui/button_green", caption="GARAGE",
                   caption_size=62)])])


def window_panel(name, size, children, hidden_y=900, anchor=(0.5, 0.5), pivot=(0.5, 0.5)):
    return obj(name, rect((0, hidden_y), size, anchor, anchor, pivot), [img("ui/panel", imageType=1, border=44, ray=True)],
               children, active=False)


def close_button(name):
    return button(name, rect((-10, -10), (110, 110), (1, 1), (1, 1), (0.5, 0.5)), "ui/close", sliced=False)


def window_canvas():
    preview = upgrade_card(0, preview=True)
    preview["rect"] = rect((240, -90), (210, 260), (0, 1), (0, 1), (0.5, 1))
    # The window slides down to just under the top bar.
    upgrade = obj("UpgradeWindow", rect((0, -75), (0, -150), (0, 0), (1, 1)), [{"type": "UpgradeWindow", "window": "Window", "headerText": "Window/Header/headerText",
                                                "upgradeInfoText": "Window/upgradeInfoText", "buyButtonText": "Window/buyButton/buyButtonText",
                                                "closeButton": "Window/closeButton", "buyButton": "Window/buyButton",
                                                "buyButtonPulsingAlpha": "Window/buyButton/Pulse",
                                                "fullScreenButton": "/BarCanvas/fullScreenButton", "coinAnimator": "/ShopCanvas/CoinAnimator",
                                                "maxColor": PALE, "normalColor": "#FFFFFF"}], [
        obj("Window", rect((0, 1350), (1240, 480), (0.5, 1), (0.5, 1), (0.5, 1)), [img("ui/panel", imageType=1, border=44, ray=True)], [
            obj("Header", rect((90, -60), (700, 96), (0.5, 1), (0.5, 1)), [img("ui/header", imageType=1, border=40)],
                [label("headerText", "", 60, stretch(10), SAND, autoSize=True, fontSizeMin=30)]),
            preview,
            label("upgradeInfoText", "", 42, rect((90, 10), (760, 200)), PALE, autoSize=True, fontSizeMin=26),
            button("buyButton", rect((90, 80), (480, 130), (0.5, 0), (0.5, 0)), "ui/button_green", caption="", caption_size=66,
                   children=[obj("Pulse", stretch(-6), [img("ui/shine", "#FFFFFF30"), {"type": "PulsingAlpha"}])]),
            close_button("closeButton")], active=False)])
    slider = lambda name, y: obj(name, rect((130, y), (560, 50)), [img("ui/track", imageType=1, border=22, ray=True),
                                                                  {"type": "Slider", "fillRect": "Fill", "handleRect": "Handle", "value": 1}], [
        obj("Fill", rect((0, 0), (0, -18), (0, 0), (1, 1)), [img("ui/fill_green", imageType=1, border=12)]),
        obj("Handle", rect((0, 0), (80, 80), (1, 0.5), (1, 0.5)), [img("ui/knob")])])
    toggle = lambda name, icon, off, y: button(name, rect((-330, y), (120, 120)), "ui/panel", icon=icon, icon_size=(86, 86),
                                               children=[obj(off, rect((0, 0), (96, 96)), [img("menu/icon_mute")], active=False)])
    # Racing the best run's ghost: on unless switched off here.
    ghost_switch = toggle("showGhostBtn", "menu/icon_ghost", "showGhostBtnOff", -70)
    ghost_switch["components"].append({"type": "GhostSwitch", "button": ".", "offMark": "showGhostBtnOff"})
    # Saved progress to and from a file under the data dir (desktop).
    save_transfer = obj("SaveTransfer", stretch(), [{
        "type": "SaveTransferButtons", "exportSaveButton": "exportSaveButton", "importSaveButton": "importSaveButton",
        "exportSaveText": "exportSaveButton/exportSaveButtonText", "importSaveText": "importSaveButton/importSaveButtonText",
        "resultText": "saveTransferResultText", "file": "saves/progress.sqlite"}], [
        button("exportSaveButton", rect((-240, -315), (420, 100)), caption="EXPORT SAVE", caption_size=40),
        button("importSaveButton", rect((240, -315), (420, 100)), caption="IMPORT SAVE", caption_size=40),
        label("saveTransferResultText", "", 30, rect((0, 40), (620, 50), (0.5, 0), (0.5, 0), (0.5, 0)), SAND,
              autoSize=True, fontSizeMin=18)])
    settings = window_panel("settingsWindow", (1180, 900), [
        obj("Header", rect((0, -10), (620, 110), (0.5, 1), (0.5, 1)), [img("ui/header", imageType=1, border=40)],
            [label("settingsTitle", "SETTINGS", 66, stretch(10), SAND)]),
        toggle("musicBtn", "menu/icon_music", "musicBtnOff", 240), slider("musicSlider", 240),
        toggle("soundBtn", "menu/icon_sound", "soundBtnOff", 90), slider("soundSlider", 90),
        ghost_switch,
        button("languageLeftBtn", rect((-190, -70), (110, 110)), "ui/panel", icon="menu/icon_arrow_left", icon_size=(70, 70)),
        obj("languageImg", rect((0, -70), (210, 140)), [img("menu/flag_en", preserveAspect=True)]),
        button("languageRightBtn", rect((190, -70), (110, 110)), "ui/panel", icon="menu/icon_arrow_right", icon_size=(70, 70)),
        button("resetProgressBtn", rect((0, -200), (520, 100)), "ui/button_red", caption="RESET PROGRESS", caption_size=44),
        save_transfer,
        label("gameNameText", "", 36, rect((40, 40), (500, 50), (0, 0), (0, 0), (0, 0)), PALE, align=0),
        label("versionText", "", 36, rect((-40, 40), (300, 50), (1, 0), (1, 0), (1, 0)), PALE, align=2),
        close_button("settingsCloseBtn")])
    quit_window = window_panel("quitWindow", (960, 540), [
        obj("Header", rect((0, -10), (520, 110), (0.5, 1), (0.5, 1)), [img("ui/header", imageType=1, border=40)],
            [label("quitHeaderText", "QUIT", 66, stretch(10), SAND)]),
        label("quitQuestionText", "ARE YOU SURE?", 58, rect((0, 30), (820, 160)), PALE),
        button("quitYesBtn", rect((-210, 90), (340, 130), (0.5, 0), (0.5, 0)), "ui/button_red", caption="YES", caption_size=60),
        button("quitNoBtn", rect((210, 90), (340, 130), (0.5, 0), (0.5, 0)), "ui/button_green", caption="NO", caption_size=60)])
    not_enough = window_panel("notEnoughBalanceWindow", (980, 560), [
        obj("Icon", rect((0, -90), (130, 130), (0.5, 1), (0.5, 1)), [img("icons/coin")]),
        label("notEnoughBalanceText", "", 54, rect((0, 40), (860, 120)), SAND, autoSize=True, fontSizeMin=28),
        label("notEnoughBalanceWantMoreText", "", 42, rect((0, -60), (860, 90)), PALE, autoSize=True, fontSizeMin=24),
        button("notEnoughBalanceShopBtn", rect((210, 90), (340, 130), (0.5, 0), (0.5, 0)), "ui/button_green", caption="SHOP",
               caption_size=56),
        button("notEnoughBalanceCloseBtn", rect((-210, 90), (340, 130), (0.5, 0), (0.5, 0)), "ui/button_sand", caption="OK",
               caption_size=56)])
    tutorial = obj("tutorialLevelFinishedImg", stretch(), [img("ui/white", "#1E140EC0", True)], [
        label("tutorialLevelFinishedText", "", 80, rect((0, 200), (1500, 200)), SAND, autoSize=True, fontSizeMin=40),
        button("tutorialGarageBtn", rect((0, -150), (520, 150)), "ui/button_green", caption="GARAGE", caption_size=66, active=False)],
        active=False)
    return obj("WindowCanvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1, "sortingOrder": 3}], [
        upgrade, *quest_ui.window(HELPERS), fader("windowFader"), settings, quit_window, shop_object(),
        fader("fuelWindowFader"), fuel_ui.window(HELPERS), fader("fuelConfirmWindowFader"), fuel_ui.confirmation(HELPERS),
        fader("notEnoughBalanceFader"), not_enough, tutorial,
        fuel_ui.onboarding(HELPERS)])


# ---------------------------------------------------------------- the shop

SHOP_SIZES = ["Small", "Medium", "Large", "Huge", "Gigantic", "Ultimate"]
SHOP_HEADERS = ["shopSmallPackHeader", "shopMediumPackHeader", "shopLargePackHeader", "shopHugePackHeader",
                "shopGiganticPackHeader", "shopUltimatePackHeader"]
PACK_W, PACK_H, PACK_GAP = 330, 350, 24
TALL_W, TALL_H = 420, 2 * PACK_H + PACK_GAP
GROUP_GAP, CONTENT_PAD = 120, 40
SHOP = "/WindowCanvas/Store"
SHOP_WINDOW = SHOP + "/ShopArea/ShopWindow"
SHOP_CONTENT = SHOP_WINDOW + "/Scroll/Content"
GOLD = "#FFD23F"


def price_plate(name, y, width=260, height=78):
    return obj(name, rect((0, y), (width, height)), [img("ui/button_green", ray=False, imageType=1, border=34)],
               [label(name + "Text", "", 40, stretch(8), autoSize=True, fontSizeMin=22)])


def sparkles(name, size):
    return obj(name, rect((0, 20), (10, 10)), [{"type": "UIParticleEmitter", "sprite": "fx/spark", "playOnAwake": True,
                                               "loop": True, "useUnscaledTime": True, "startLifetime": [0.5, 1.0],
                                               "startSpeed": [20, 60], "startSize": [14, 28], "rateOverTime": 9,
                                               "shapeRadius": size, "spread": 360, "maxParticles": 24,
                                               "startColor": [[0, "#FFF2A0"], [1, "#FFD23F"]]}])


def pack_card(n):
    """Pack_0..5 sell coins for gems, Pack_6..11 gems for coins, small to ultimate."""
    coins = n < 6
    size = n % 6
    kind = "Coins" if coins else "Gems"
    col, row = size % 3, size // 3
    pos = (col * (PACK_W + PACK_GAP) + PACK_W / 2, -(row * (PACK_H + PACK_GAP) + PACK_H / 2))
    big = size >= 3
    children = [label("Title", SHOP_SIZES[size].upper(), 38, rect((0, 138), (300, 56)), SAND, autoSize=True, fontSizeMin=22),
                obj("Picture", rect((0, 36), (200, 166)), [img(f"shop/{kind.lower()}_{size + 1}", preserveAspect=True)]),
                label("Value", "", 42, rect((0, -70), (310, 54)), autoSize=True, fontSizeMin=24),
                price_plate("Price", -128, height=70)]
    if big:
        children.insert(2, sparkles("Sparkles", 90))
    card = {"type": "StoreCard", "cardType": 1 if coins else 2, "productID": f"{kind.lower()}_{SHOP_SIZES[size].lower()}_pack",
            "title": "Title", "valueText": "Value", "btnText": "Price/PriceText", "image": "Picture", "buttonImage": "Price"}
    if big:
        card["particle"] = "Sparkles"
    return obj(f"Pack_{n}", rect(pos, (PACK_W, PACK_H), (0, 1), (0, 1)),
               [img("shop/card_gold" if big else "shop/card_pack", ray=True, imageType=1, border=40), {"type": "Button"},
                {"type": "ButtonTween"}, card], children)


def bonus_card():
    def face(name, sprite, header, desc, extra):
        return obj(name, stretch(), [img(sprite, imageType=1, border=40)], [
            label(header, "DAILY BONUS", 50, rect((0, 300), (380, 70)), SAND, autoSize=True, fontSizeMin=26),
            obj("Gift", rect((0, 110), (280, 260)), [img("shop/gift", preserveAspect=True)]),
            label(desc, "", 56, rect((0, -70), (390, 80)), autoSize=True, fontSizeMin=28)] + extra, active=name == "dailyBonusGrey")
    green = face("dailyBonusGreen", "shop/card_green", "GreenHeader", "bonus_descText", [
        obj("Collect", rect((0, -250), (320, 96)), [img("ui/button_green", imageType=1, border=34)],
            [label("CollectText", "COLLECT", 48, stretch(8), autoSize=True, fontSizeMin=24)])])
    grey = face("dailyBonusGrey", "shop/card_grey", "GreyHeader", "bonusGrey_descText", [
        label("nextInLabelText_Bonus", "NEXT IN", 38, rect((0, -170), (380, 56)), PALE, autoSize=True, fontSizeMin=22),
        label("nextInText_Bonus", "", 56, rect((0, -240), (380, 76)), SAND)])
    green["components"][0]["color"] = "#FFFFFF"
    card = {"type": "StoreCard", "cardType": 0, "productID": "dailyBonus", "title": "dailyBonusGreen/GreenHeader",
            "valueText": "dailyBonusGreen/bonus_descText", "btnText": "dailyBonusGreen/Collect/CollectText",
            "image": "dailyBonusGreen/Gift"}
    return obj("card_Bonus", rect((TALL_W / 2, -TALL_H / 2), (TALL_W, TALL_H), (0, 1), (0, 1)),
               [img("ui/white", "#00000001", True), {"type": "Button"}, card], [green, grey])


def doubler_card():
    card = {"type": "StoreCard", "cardType": 0, "productID": "coinDoubler", "title": "Title", "valueText": "Value",
            "btnText": "Price/PriceText", "image": "Picture", "shine": "ShineMask", "buttonImage": "Price",
            "buttonColor": "#FFFFFF", "purchasedColor": OLIVE}
    return obj("CoinDoubler", rect((TALL_W * 1.5 + PACK_GAP, -TALL_H / 2), (TALL_W, TALL_H), (0, 1), (0, 1)),
               [img("shop/card_gold", ray=True, imageType=1, border=40), {"type": "Button"}, {"type": "ButtonTween"}, card], [
        obj("ShineMask", stretch(10), [img("ui/white", "#FFFFFF01"), {"type": "Mask"}], [
            obj("Shine", rect((-300, 0), (120, TALL_H + 40)), [img("ui/shine", "#FFFFFF90"),
                                                           {"type": "Shine", "duration": 1.2, "delay": 2.0, "goBeyond": 200}])]),
        label("Title", "COIN DOUBLER", 50, rect((0, 300), (390, 70)), SAND, autoSize=True, fontSizeMin=26),
        obj("Picture", rect((0, 110), (300, 257)), [img("shop/doubler", preserveAspect=True)]),
        label("Value", "", 40, rect((0, -110), (380, 170)), PALE, autoSize=True, fontSizeMin=24),
        price_plate("Price", -270, 320)])


def shop_groups():
    extra_w = 2 * TALL_W + PACK_GAP
    pack_w = 3 * PACK_W + 2 * PACK_GAP
    xs = [CONTENT_PAD, CONTENT_PAD + extra_w + GROUP_GAP, CONTENT_PAD + extra_w + pack_w + 2 * GROUP_GAP]
    widths = [extra_w, pack_w, pack_w]
    kids = [[bonus_card(), doubler_card()], [pack_card(n) for n in range(6)], [pack_card(n) for n in range(6, 12)]]
    groups = [obj(name, rect((x, 0), (w, TALL_H), (0, 0.5), (0, 0.5), (0, 0.5)), [], k)
              for name, x, w, k in zip(["Extra", "Coins", "Gems"], xs, widths, kids)]
    return groups, xs[2] + pack_w + CONTENT_PAD


def shop_window():
    groups, content_w = shop_groups()
    titles = []
    for c, (name, caption) in enumerate(zip(["Extra", "Coins", "Gems"], ["EXTRA", "COINS", "GEMS"])):
        titles.append(obj(f"CategoryTitle_{c}", rect(((c - 1) * 420, 0), (380, 90)),
                          [text(caption, 58, PALE, raycastTarget=True), {"type": "Button"}]))
    bar = obj("Categories", rect((0, -62), (1300, 100), (0.5, 1), (0.5, 1)), [], titles + [
        obj("categoryBar", rect((-420, -52), (300, 14)), [img("shop/category_bar")])])
    scroll = obj("Scroll", rect((0, -62), (-40, -164), (0, 0), (1, 1)), [
        img("ui/white", "#00000001", True), {"type": "Mask"},
        {"type": "ScrollRect", "content": "Content", "horizontal": True, "vertical": False, "inertia": False}], [
        obj("Content", rect((0, 0), (content_w, 0), (0, 0), (0, 1), (0, 0.5)), [], groups)])
    window = obj("ShopWindow", rect((0, 1350), (-150, -16), (0, 0), (1, 1)), [img("ui/panel", imageType=1, border=44, ray=True)],
                 [bar, scroll, close_button("storeCloseButton")], active=False)
    return obj("ShopArea", rect((0, -75), (0, -150), (0, 0), (1, 1)), [], [window])


def pack_confirmation(prefix, gems):
    return [fader(prefix + "ConfirmationFader"),
            window_panel(prefix + "ConfirmationWindow", (900, 640), [
                obj("Header", rect((0, -10), (620, 110), (0.5, 1), (0.5, 1)), [img("ui/header", imageType=1, border=40)],
                    [label(prefix + "Confirm_title", "", 60, stretch(10), SAND, autoSize=True, fontSizeMin=28)]),
                obj(prefix + "Confirm_trblietky", rect((0, 70), (10, 10)), [], [sparkles("Sparkles", 140)], active=False),
                obj(prefix + "Confirm_image", rect((0, 70), (300, 250)), [img(f"shop/{'gems' if gems else 'coins'}_1", preserveAspect=True)]),
                label(prefix + "Confirm_value", "", 60, rect((0, -110), (800, 80)), autoSize=True, fontSizeMin=28),
                button(prefix + "ConfirmButton", rect((0, 90), (420, 130), (0.5, 0), (0.5, 0)), "ui/button_green",
                       children=[label(prefix + "Confirm_price", "", 56, stretch(12), autoSize=True, fontSizeMin=24)]),
                close_button(prefix + "CancelButton")], hidden_y=1500)]


def shop_object():
    controller = {
        "type": "StoreController", "window": "ShopArea/ShopWindow", "closeButton": "ShopArea/ShopWindow/storeCloseButton",
        "scrollRect": "ShopArea/ShopWindow/Scroll",
        "groups": [f"ShopArea/ShopWindow/Scroll/Content/{g}" for g in ("Extra", "Coins", "Gems")],
        "categoryBar": "ShopArea/ShopWindow/Categories/categoryBar",
        "categoryTitles": [f"ShopArea/ShopWindow/Categories/CategoryTitle_{c}" for c in range(3)],
        "categoryTitleColorON": SAND, "categoryTitleColorOFF": "#8A7F76",
        "allCards": [SHOP_CONTENT + "/Extra/card_Bonus", SHOP_CONTENT + "/Extra/CoinDoubler"] +
                    [SHOP_CONTENT + f"/Coins/Pack_{n}" for n in range(6)] + [SHOP_CONTENT + f"/Gems/Pack_{n}" for n in range(6, 12)],
        "card_Bonus": SHOP_CONTENT + "/Extra/card_Bonus", "card_CashDoubler": SHOP_CONTENT + "/Extra/CoinDoubler",
        "notEnoughGemsWindow": "/ShopCanvas/notEnoughGemsWindow", "notEnoughGemsFader": "/ShopCanvas/notEnoughGemsFader",
        "notEnoughGemsCloseButton": "/ShopCanvas/notEnoughGemsWindow/notEnoughGemsCloseButton",
        "notEnoughGemsShopButton": "/ShopCanvas/notEnoughGemsWindow/notEnoughGemsShopButton",
        "coinAnimator": "/ShopCanvas/CoinAnimator", "gemAnimator": "/ShopCanvas/GemAnimator",
        "menuStoreButton": "/BarCanvas/TopBar/storeBtn", "garageShopButton": "/BarCanvas/garageShopBtn",
        "menuStoreButtonShines": ["/BarCanvas/TopBar/storeBtn/ShineMask"],
        "bonus_descText": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGreen/bonus_descText",
        "bonusGrey_descText": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGrey/bonusGrey_descText",
        "dailyBonusGreen": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGreen",
        "dailyBonusGrey": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGrey",
        "nextInText_Bonus": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGrey/nextInText_Bonus",
        "nextInLabelText_Bonus": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGrey/nextInLabelText_Bonus",
        "garageDailyRewardFrame": "/BarCanvas/garageShopBtn/garageDailyRewardFrame", "shopFrame": "/BarCanvas/garageShopBtn/shopFrame",
        "menuNotificationIcon": "/BarCanvas/TopBar/storeBtn/menuNotificationIcon",
        "menuNotificationIcon2": "/BarCanvas/garageShopBtn/menuNotificationIcon2",
        "menuNotificationText": "/BarCanvas/TopBar/storeBtn/menuNotificationIcon/Text",
        "menuNotificationText2": "/BarCanvas/garageShopBtn/menuNotificationIcon2/Text"}
    for prefix in ("coinsPack", "gemsPack"):
        w = prefix + "ConfirmationWindow"
        controller.update({w: w, prefix + "ConfirmationFader": prefix + "ConfirmationFader",
                           prefix + "Confirm_price": f"{w}/{prefix}ConfirmButton/{prefix}Confirm_price",
                           prefix + "Confirm_title": f"{w}/Header/{prefix}Confirm_title",
                           prefix + "Confirm_value": f"{w}/{prefix}Confirm_value", prefix + "Confirm_image": f"{w}/{prefix}Confirm_image",
                           prefix + "Confirm_trblietky": f"{w}/{prefix}Confirm_trblietky",
                           prefix + "ConfirmButton": f"{w}/{prefix}ConfirmButton", prefix + "CancelButton": f"{w}/{prefix}CancelButton"})
    return obj("Store", stretch(), [controller], [shop_window()] + pack_confirmation("coinsPack", False) +
               pack_confirmation("gemsPack", True))


def badge(name):
    return obj(name, rect((-8, -8), (56, 56), (1, 1), (1, 1)), [img("shop/badge")],
               [label("Text", "!", 40, stretch(), "#FFFFFF")], active=False)


def store_button_extras():
    """The top bar's shop button: a shine sweeping over it and the badge."""
    return [obj("ShineMask", stretch(6), [img("ui/white", "#FFFFFF01"), {"type": "Mask"}], [
        obj("Shine", rect((-100, 0), (50, 140)), [img("ui/shine", "#FFFFFFA0"),
                                               {"type": "Shine", "duration": 0.9, "delay": 3.0, "goBeyond": 60}])]),
            badge("menuNotificationIcon")]


def garage_shop_button():
    frame = lambda name, sprite, caption, active: obj(name, stretch(), [img(sprite, imageType=1, border=40)], [
        obj("Icon", rect((44, 0), (72, 72), (0, 0.5), (0, 0.5)), [img("shop/gift" if name.startswith("garage") else "icons/coin",
                                                                     preserveAspect=True)]),
        label(caption, "SHOP" if caption == "shopButtonText" else "DAILY REWARD", 40,
              rect((40, 0), (-100, -16), (0, 0), (1, 1)), autoSize=True, fontSizeMin=22)], active=active)
    return obj("garageShopBtn", rect((-260, -225), (340, 110), (1, 1), (1, 1)), [img("ui/white", "#00000001", True),
                                                                                 {"type": "Button"}, {"type": "ButtonTween"}], [
        frame("shopFrame", "ui/panel", "shopButtonText", True),
        frame("garageDailyRewardFrame", "shop/card_green", "menuTopBarDailyReward", False),
        badge("menuNotificationIcon2")], active=False)


def not_enough_gems_window():
    return window_panel("notEnoughGemsWindow", (980, 560), [
        obj("Icon", rect((0, -90), (130, 130), (0.5, 1), (0.5, 1)), [img("icons/gem")]),
        label("shopNotEnoughGems", "", 54, rect((0, 40), (860, 120)), SAND, autoSize=True, fontSizeMin=28),
        label("shopNotEnoughGemsNeedMore", "", 42, rect((0, -60), (860, 90)), PALE, autoSize=True, fontSizeMin=24),
        button("notEnoughGemsShopButton", rect((210, 90), (340, 130), (0.5, 0), (0.5, 0)), "ui/button_green",
               children=[label("shopNotEnoughGemsShopBtn", "SHOP", 56, stretch(12), autoSize=True, fontSizeMin=24)]),
        button("notEnoughGemsCloseButton", rect((-210, 90), (340, 130), (0.5, 0), (0.5, 0)), "ui/button_sand", caption="OK",
               caption_size=56)])


def shop_canvas():
    """Above every window: the not-enough-gems window and the coins and gems flying to the counters."""
    animator = lambda name, template, symbol: obj(name, None, [{"type": "CoinAnimator", "coinTemplate": template,
                                                               "coinsHolder": "/ShopCanvas/FlyingCoins", "symbol": symbol}])
    return obj("ShopCanvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1, "sortingOrder": 4}], [
        fader("notEnoughGemsFader"), not_enough_gems_window(),
        obj("FlyingCoins", stretch(), []),
        obj("CoinTemplate", rect((0, 0), (64, 64)), [img("icons/coin")], active=False),
        obj("GemTemplate", rect((0, 0), (64, 64)), [img("icons/gem")], active=False),
        animator("CoinAnimator", "/ShopCanvas/CoinTemplate", " <sprite=0>"),
        animator("GemAnimator", "/ShopCanvas/GemTemplate", " <sprite=1>")])


SHOP_TEXTS = {
    "shopDailyBonusGreenHeader": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGreen/GreenHeader",
    "shopDailyBonusGreyHeader": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGrey/GreyHeader",
    "shopCoinDoublerHeader": SHOP_CONTENT + "/Extra/CoinDoubler/Title",
    "nextInTextBonus": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGrey/nextInLabelText_Bonus",
    "collectBtnText": SHOP_CONTENT + "/Extra/card_Bonus/dailyBonusGreen/Collect/CollectText",
    "shopButtonText": "/BarCanvas/garageShopBtn/shopFrame/shopButtonText",
    "menuTopBarDailyReward": "/BarCanvas/garageShopBtn/garageDailyRewardFrame/menuTopBarDailyReward",
    "shopNotEnoughGems": "/ShopCanvas/notEnoughGemsWindow/shopNotEnoughGems",
    "shopNotEnoughGemsNeedMore": "/ShopCanvas/notEnoughGemsWindow/shopNotEnoughGemsNeedMore",
    "shopNotEnoughGemsShopBtn": "/ShopCanvas/notEnoughGemsWindow/notEnoughGemsShopButton/shopNotEnoughGemsShopBtn"}
for _size, _field in zip(SHOP_SIZES, SHOP_HEADERS):
    _n = SHOP_SIZES.index(_size)
    SHOP_TEXTS[_field] = SHOP_CONTENT + f"/Coins/Pack_{_n}/Title"
    SHOP_TEXTS[_field.replace("shop", "shopGems", 1)] = SHOP_CONTENT + f"/Gems/Pack_{_n + 6}/Title"


def top_canvas():
    return obj("TopCanvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1, "sortingOrder": 4}], [
        progress_notice(), fader("menuFader"), obj("topFader", stretch(), [img("ui/white", "#000000", True)])])


def progress_notice():
    # A line about the saved progress itself (restored from a backup, imported); taps pass through.
    return obj("ProgressNotice", stretch(), [{"type": "ProgressNotice", "panel": "Panel", "line": "Panel/progressNoticeText",
                                               "showSeconds": 10}], [
        obj("Panel", rect((0, -185), (1560, 96), (0.5, 1), (0.5, 1)), [img("ui/panel", imageType=1, border=44)],
            [label("progressNoticeText", "", 40, stretch(14), SAND, autoSize=True, fontSizeMin=22, wrapping=False)], active=False)])


def menu_object():
    sprites = [upgrade_sprites(car) for car in range(CARS)]
    controller = {
        "type": "MenuController",
        "carUIObjects": [f"/GarageCanvas/Cars/GarageCar_{c}" for c in range(CARS)],
        "carGround": "/GarageCanvas/Floor", "garageBG": "/GarageCanvas/GarageBG", "carDropSmoke": "/GarageCanvas/DropSmoke",
        "carCanvasRT": "/GarageCanvas",
        "storeBtn": "/BarCanvas/TopBar/storeBtn", "playBtn": "/BarCanvas/PlayBg/playBtn", "mapBtn": "/BarCanvas/MapBg/mapBtn",
        "mapGarageBtn": "/MapCanvas/Map/mapGarageBtn", "settingsBtn": "/BarCanvas/TopBar/settingsBtn",
        "playBtnInverseMask": "/BarCanvas/PlayBg/PlaySpotlight", "playBtnBg": "/BarCanvas/PlayBg", "mapBtnBg": "/BarCanvas/MapBg",
        "questsBtn": "/BarCanvas/TopBar/questsBtn", "map": "/MapCanvas/Map",
        "quitWindow": "/WindowCanvas/quitWindow", "settingsWindow": "/WindowCanvas/settingsWindow",
        "notEnoughBalanceWindow": "/WindowCanvas/notEnoughBalanceWindow",
        "notEnoughBalanceText": "/WindowCanvas/notEnoughBalanceWindow/notEnoughBalanceText",
        "notEnoughBalanceWantMoreText": "/WindowCanvas/notEnoughBalanceWindow/notEnoughBalanceWantMoreText",
        "settingsCloseBtn": "/WindowCanvas/settingsWindow/settingsCloseBtn",
        "quitYesBtn": "/WindowCanvas/quitWindow/quitYesBtn", "quitNoBtn": "/WindowCanvas/quitWindow/quitNoBtn",
        "notEnoughBalanceCloseBtn": "/WindowCanvas/notEnoughBalanceWindow/notEnoughBalanceCloseBtn",
        "notEnoughBalanceShopBtn": "/WindowCanvas/notEnoughBalanceWindow/notEnoughBalanceShopBtn",
        "menuFader": "/TopCanvas/menuFader", "windowFader": "/WindowCanvas/windowFader", "windowFader2": "/BarCanvas/windowFader2",
        "notEnoughBalanceFader": "/WindowCanvas/notEnoughBalanceFader", "topFader": "/TopCanvas/topFader",
        "coinText": "/BarCanvas/TopBar/Coins/coinText", "gemText": "/BarCanvas/TopBar/Gems/gemText",
        "stageText": "/BarCanvas/TopBar/Stage/stageText",
        "musicBtnOff": "/WindowCanvas/settingsWindow/musicBtn/musicBtnOff", "soundBtnOff": "/WindowCanvas/settingsWindow/soundBtn/soundBtnOff",
        "musicBtn": "/WindowCanvas/settingsWindow/musicBtn", "soundBtn": "/WindowCanvas/settingsWindow/soundBtn",
        "musicSlider": "/WindowCanvas/settingsWindow/musicSlider", "soundSlider": "/WindowCanvas/settingsWindow/soundSlider",
        "settingsTitleText": "/WindowCanvas/settingsWindow/Header/settingsTitle",
        "gameNameText": "/WindowCanvas/settingsWindow/gameNameText", "versionText": "/WindowCanvas/settingsWindow/versionText",
        "languageImg": "/WindowCanvas/settingsWindow/languageImg", "languageSprites": [f"menu/flag_{l}" for l in LANGUAGES],
        "languageLeftBtn": "/WindowCanvas/settingsWindow/languageLeftBtn", "languageRightBtn": "/WindowCanvas/settingsWindow/languageRightBtn",
        "resetProgressBtn": "/WindowCanvas/settingsWindow/resetProgressBtn",
        "tutorialLevelFinishedImg": "/WindowCanvas/tutorialLevelFinishedImg",
        "tutorialGarageBtn": "/WindowCanvas/tutorialLevelFinishedImg/tutorialGarageBtn",
        "tutorialLevelFinishedText": "/WindowCanvas/tutorialLevelFinishedImg/tutorialLevelFinishedText",
        "tutorialUpgradeUIOBject": "/BarCanvas/UpgradeBar/Upgrade_Fuel",
        "topBottomAndBottomBarCanvas": "/BarCanvas", "windowCanvasScaler": "/WindowCanvas", "mapCanvasScaler": "/MapCanvas",
        "carCanvas": "/GarageCanvas"}
    controller.update(quest_ui.menu_refs())
    texts = {"type": "MenuTextController", "playText": "/BarCanvas/PlayBg/playBtn/playBtnText", "mapText": "/BarCanvas/MapBg/mapBtn/mapBtnText",
             "tutorialGarageText": "/WindowCanvas/tutorialLevelFinishedImg/tutorialGarageBtn/tutorialGarageBtnText",
             "mapGarageText": "/MapCanvas/Map/mapGarageBtn/mapGarageBtnText",
             "mapSwipeText": "/MapCanvas/Map/MapTutorial/Hint/mapSwipeText",
             "quitHeaderText": "/WindowCanvas/quitWindow/Header/quitHeaderText",
             "quitQuestionText": "/WindowCanvas/quitWindow/quitQuestionText",
             "quitYesButtonText": "/WindowCanvas/quitWindow/quitYesBtn/quitYesBtnText",
             "quitNoButtonText": "/WindowCanvas/quitWindow/quitNoBtn/quitNoBtnText",
             "notEnoughCashShopButtonText": "/WindowCanvas/notEnoughBalanceWindow/notEnoughBalanceShopBtn/notEnoughBalanceShopBtnText",
             "resetProgressText": "/WindowCanvas/settingsWindow/resetProgressBtn/resetProgressBtnText",
             **SHOP_TEXTS}
    texts.update(fuel_ui.texts())
    texts.update(quest_ui.texts())
    return obj("Menu", None, [
        {"type": "PhysicsSettings2D", "unitsPerMetre": 100},
        controller,
        {"type": "MenuMusicController", "musicSource": "Music", "soundSource": "Sound"},
        {"type": "UpgradeSpritesManager", "upgradeSprites": sprites, "defaultSprites": [f"menu/icon_{i}" for i in ICONS]},
        texts,
        fuel_ui.controller(HELPERS),
        {"type": "TutorialManager", "spotlight": "/BarCanvas/TutorialSpotlight", "dark": "/BarCanvas/TutorialSpotlight/Dark"}], [
        obj("Music", None, [{"type": "AudioSource", "clip": "menuMusic", "loop": True, "group": "music", "volume": 0}]),
        obj("Sound", None, [{"type": "AudioSource", "group": "effects"}])])


HELPERS = sys.modules[__name__]


def main():
    car_sizes = []
    for car in range(CARS):
        picture, size = car_picture(car)
        write(f"assets/prefabs/menu/car_ui_{car}.json", picture)
        car_sizes.append(size)
    scene = {"name": "menu", "objects": [menu_object(), garage_canvas(car_sizes), bar_canvas(), map_canvas(car_sizes),
                                         pass_layout.pass_canvas(ui()), window_canvas(), shop_canvas(), top_canvas()]}
    write("assets/scenes/menu.json", scene)


if __name__ == "__main__":
    main()
