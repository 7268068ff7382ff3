#!/usr/bin/env python3
"""Writes the zombie and balloon skeletons (assets/skeletons/*.json) and their SVG parts
(assets/art/zombies, assets/art/balloon). Run it after changing a pose, a skin or a part.

Skeletons face left (-x), the way zombies walk towards the car. Animations are sampled
from smooth periodic motions so that limbs swing and bodies bob instead of snapping.
"""
import json
import math
import os

import art

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "art")
BACK_TINT = "#d2d2d2"

# name, parent, local x, local y, rotation, length (metres and degrees, at scale 1)
HUMANOID = [
    ("root", None, 0.0, 0.0, 0.0, 0.0),
    ("hip", "root", 0.0, 1.02, 0.0, 0.12),
    ("torso", "hip", 0.0, 0.0, 90.0, 0.6),
    ("head", "torso", 0.6, 0.0, 0.0, 0.5),
    ("arm_back_upper", "torso", 0.52, 0.04, 105.0, 0.36),
    ("arm_back_fore", "arm_back_upper", 0.36, 0.0, -12.0, 0.34),
    ("hand_back", "arm_back_fore", 0.34, 0.0, 0.0, 0.12),
    ("arm_front_upper", "torso", 0.5, -0.02, 98.0, 0.36),
    ("arm_front_fore", "arm_front_upper", 0.36, 0.0, -8.0, 0.34),
    ("hand_front", "arm_front_fore", 0.34, 0.0, 0.0, 0.12),
    ("thigh_back", "hip", 0.05, 0.0, -90.0, 0.5),
    ("shin_back", "thigh_back", 0.5, 0.0, 0.0, 0.48),
    ("foot_back", "shin_back", 0.48, 0.0, 0.0, 0.16),
    ("thigh_front", "hip", -0.05, 0.0, -90.0, 0.5),
    ("shin_front", "thigh_front", 0.5, 0.0, 0.0, 0.48),
    ("foot_front", "shin_front", 0.48, 0.0, 0.0, 0.16),
]

LIMBS = {  # slot -> (bone, image, width factor)
    "arm_back_upper": ("arm_back_upper", "zombies/upper_arm", 1.0),
    "arm_back_fore": ("arm_back_fore", "zombies/forearm", 1.0),
    "thigh_back": ("thigh_back", "zombies/thigh", 1.0),
    "shin_back": ("shin_back", "zombies/shin", 1.0),
    "thigh_front": ("thigh_front", "zombies/thigh", 1.0),
    "shin_front": ("shin_front", "zombies/shin", 1.0),
    "arm_front_upper": ("arm_front_upper", "zombies/upper_arm", 1.0),
    "arm_front_fore": ("arm_front_fore", "zombies/forearm", 1.0),
}

# Back to front. Slots named in BACK_SLOTS are shaded a little darker for depth.
SLOT_ORDER = ["rope", "back", "arm_back_upper", "arm_back_fore", "hand_back", "thigh_back", "shin_back",
              "foot_back", "torso", "extra", "head2", "face2", "head", "face", "hat", "beard", "thigh_front",
              "shin_front", "foot_front", "arm_front_upper", "arm_front_fore", "weapon", "hand_front"]
BACK_SLOTS = {"arm_back_upper", "arm_back_fore", "hand_back", "thigh_back", "shin_back", "foot_back"}
SLOT_BONE = {"rope": "hand_front", "back": "torso", "hand_back": "hand_back", "foot_back": "foot_back",
             "torso": "torso", "extra": "torso", "head2": "torso", "face2": "torso", "head": "head",
             "face": "head", "hat": "head", "beard": "head", "foot_front": "foot_front", "weapon": "hand_front",
             "hand_front": "hand_front"}
TINTED = {  # which colour of a look tints each slot
    "arm_back_upper": "skin", "arm_back_fore": "skin", "hand_back": "skin", "arm_front_upper": "skin",
    "arm_front_fore": "skin", "hand_front": "skin", "head": "skin", "head2": "skin",
    "torso": "shirt", "thigh_back": "pants", "shin_back": "pants", "thigh_front": "pants", "shin_front": "pants",
    "foot_back": "shoes", "foot_front": "shoes",
}
DEFAULT_LOOK = {"skin": "#9fbf7a", "shirt": "#8a6a4a", "pants": "#4f6a8f", "shoes": "#5b4636"}


def world_pose(bones, scale, overrides):
    """Set-up world position and rotation of every bone, parents first."""
    out = {}
    for name, parent, x, y, rot, _ in bones:
        rot = overrides.get(name, rot)
        if parent is None:
            out[name] = (x * scale, y * scale, rot)
            continue
        px, py, pr = out[parent]
        r = math.radians(pr)
        out[name] = (px + (x * math.cos(r) - y * math.sin(r)) * scale,
                     py + (x * math.sin(r) + y * math.cos(r)) * scale, pr + rot)
    return out


def to_bone_space(world, bone, dx, dy):
    r = math.radians(-world[bone][2])
    return dx * math.cos(r) - dy * math.sin(r), dx * math.sin(r) + dy * math.cos(r)


def upright(world, bone, image, dx, dy, size=1.0, color=None):
    """An attachment that stands upright in the set-up pose, centred (dx, dy) from the bone."""
    x, y = to_bone_space(world, bone, dx, dy)
    w, h = art.size_of(image)
    att = {"image": image, "x": round(x, 4), "y": round(y, 4), "rotation": round(-world[bone][2], 2),
           "width": round(w * size, 4), "height": round(h * size, 4)}
    if color:
        att["color"] = color
    return att


def along(image, length, width_factor, scale, color=None):
    """A limb drawn along its bone: the picture's top at the joint."""
    w, _ = art.size_of(image)
    att = {"image": image, "x": round(length / 2, 4), "y": 0, "rotation": 90,
           "width": round(w * width_factor * scale, 4), "height": round(length + w * scale * 0.7, 4)}
    if color:
        att["color"] = color
    return att


class Body:
    def __init__(self, name, scale=1.0, thickness=1.0, pose=None):
        self.name = name
        self.scale = scale
        self.thickness = thickness
        self.pose = pose or {}
        self.world = world_pose(HUMANOID, scale, self.pose)
        self.lengths = {b[0]: b[5] * scale for b in HUMANOID}

    def bones(self):
        out = []
        for name, parent, x, y, rot, length in HUMANOID:
            bone = {"name": name}
            if parent:
                bone["parent"] = parent
            for key, value in (("x", x * self.scale), ("y", y * self.scale),
                               ("rotation", self.pose.get(name, rot)), ("length", length * self.scale)):
                if value:
                    bone[key] = round(value, 4)
            out.append(bone)
        return out

    def part(self, slot, look, image=None, dx=0.0, dy=0.0, size=1.0, tint=True):
        """The attachment a look gives a slot (image None: the slot's usual part)."""
        s = self.scale
        color = look.get(TINTED.get(slot, ""), None) if tint else None
        if slot in LIMBS and image is None:
            bone, img, wf = LIMBS[slot]
            return along(img, self.lengths[bone], wf * self.thickness, s, color)
        bone = SLOT_BONE[slot]
        standard = {
            "head": ("zombies/head", -0.02, 0.24, 1.0),
            "face": ("zombies/face", -0.02, 0.24, 1.0),
            "torso": ("zombies/torso", 0.0, 0.3, 1.0),
            "hand_back": ("zombies/hand", -0.04, 0.0, 1.0),
            "hand_front": ("zombies/hand", -0.04, 0.0, 1.0),
            "foot_back": ("zombies/foot", -0.06, -0.02, 1.0),
            "foot_front": ("zombies/foot", -0.06, -0.02, 1.0),
        }
        if image is None:
            image, dx, dy, size = standard[slot]
        width = self.thickness if slot == "torso" else 1.0
        att = upright(self.world, bone, image, dx * s, dy * s, size * s, color)
        att["width"] = round(att["width"] * width, 4)
        return att


def accessory_offsets():
    # image -> slot, dx, dy, size (dx, dy from the bone, metres at scale 1)
    return {
        "zombies/pumpkin_head": ("face", -0.02, 0.26, 1.05),
        "zombies/face_fangs": ("face", -0.02, 0.24, 1.0),
        "zombies/face_robot": ("face", -0.02, 0.24, 1.0),
        "zombies/sweater": ("torso", 0.0, 0.3, 1.0),
        "zombies/pilot_cap": ("hat", 0.0, 0.44, 1.0),
        "zombies/headdress": ("hat", 0.02, 0.54, 1.0),
        "zombies/santa_hat": ("hat", 0.04, 0.5, 1.0),
        "zombies/bobble_hat": ("hat", 0.0, 0.5, 1.0),
        "zombies/visor": ("hat", -0.06, 0.28, 1.0),
        "zombies/horns": ("hat", 0.0, 0.5, 1.0),
        "zombies/gas_mask": ("beard", -0.1, 0.1, 1.0),
        "zombies/beard": ("beard", -0.08, 0.06, 1.0),
        "zombies/cape": ("back", 0.06, 0.16, 1.0),
        "zombies/barrel": ("back", 0.28, 0.34, 1.0),
        "zombies/flames": ("extra", 0.04, 0.62, 1.0),
        "zombies/toxic_drip": ("extra", 0.0, 0.56, 1.0),
        "zombies/circular_saw": ("weapon", -0.16, 0.08, 1.0),
        "zombies/scythe": ("weapon", -0.02, 0.3, 1.0),
        "zombies/shovel": ("weapon", -0.02, 0.1, 1.0),
        "zombies/head": ("head2", 0.22, 0.72, 0.85),
        "zombies/face": ("face2", 0.22, 0.72, 0.85),
    }


def build_skins(body, looks):
    """looks: list of (name, colours, [accessory images]). The first is the default skin."""
    offsets = accessory_offsets()
    skins = []
    for index, (name, colours, extras) in enumerate(looks):
        look = dict(DEFAULT_LOOK, **colours)
        attachments = {}
        slots = SLOT_ORDER if index == 0 else [s for s in SLOT_ORDER if TINTED.get(s) and colours.get(TINTED[s])]
        for slot in slots:
            if slot in TINTED or index == 0:
                if slot in LIMBS or slot in ("head", "face", "torso", "hand_back", "hand_front", "foot_back", "foot_front"):
                    attachments.setdefault(slot, {})[slot] = body.part(slot, look)
        for image in extras:
            slot, dx, dy, size = offsets[image]
            tint = slot in ("head2",)
            attachments.setdefault(slot, {})[slot] = body.part(slot, look, image, dx, dy, size, tint)
        skins.append({"name": name, "attachments": attachments})
    return skins


def slots():
    out = []
    for slot in SLOT_ORDER:
        bone = LIMBS[slot][0] if slot in LIMBS else SLOT_BONE[slot]
        entry = {"name": slot, "bone": bone, "attachment": slot}
        if slot in BACK_SLOTS:
            entry["color"] = BACK_TINT
        out.append(entry)
    return out


# ---------------------------------------------------------------------------------------------
# Animations: each channel is a function of the phase p in [0, 1).

def sample(duration, keys, fn, loop=True):
    out = []
    for i in range(keys + 1):
        p = i / keys
        out.append((round(p * duration, 4), fn(p if loop or i < keys else 1.0)))
    return out


def rotate(duration, fn, keys=16):
    return [{"time": t, "angle": round(v, 3)} for t, v in sample(duration, keys, fn)]


def translate(duration, fn, keys=16):
    return [{"time": t, "x": round(v[0], 4), "y": round(v[1], 4)} for t, v in sample(duration, keys, fn)]


TAU = 2 * math.pi


def s(p, phase=0.0):
    return math.sin(TAU * p + phase)


def gait(duration, stride, knee, bob, lean, arm_swing, arm_base, head_nod, scale, events=None):
    """A walking or running cycle; stride and knee in degrees, bob in metres."""
    legs = {}
    for side, off in (("front", 0.0), ("back", math.pi)):
        legs[f"thigh_{side}"] = {"rotate": rotate(duration, lambda p, o=off: stride * s(p, o))}
        legs[f"shin_{side}"] = {"rotate": rotate(duration, lambda p, o=off: -knee * max(0.0, s(p, o + 1.9)) - 6)}
        legs[f"foot_{side}"] = {"rotate": rotate(duration, lambda p, o=off: 12 * s(p, o + 0.8))}
    bones = dict(legs)
    bones["hip"] = {"translate": translate(duration, lambda p: (0.0, bob * scale * math.cos(2 * TAU * p)))}
    bones["torso"] = {"rotate": rotate(duration, lambda p: lean + 3 * s(2 * p, 0.6))}
    bones["head"] = {"rotate": rotate(duration, lambda p: head_nod * s(2 * p, 1.4) - 4)}
    for side, off in (("front", 0.5), ("back", math.pi + 0.5)):
        bones[f"arm_{side}_upper"] = {"rotate": rotate(duration, lambda p, o=off: arm_base + arm_swing * s(p, o))}
        bones[f"arm_{side}_fore"] = {"rotate": rotate(duration, lambda p, o=off: -arm_swing * 0.6 * s(p, o + 1.1))}
    anim = {"bones": bones}
    if events:
        anim["events"] = [{"time": round(t * duration, 4), "name": n} for t, n in events]
    return anim


def idle(duration, scale, sway=1.0):
    return {"bones": {
        "hip": {"translate": translate(duration, lambda p: (0.0, -0.015 * scale * (1 - math.cos(TAU * p))))},
        "torso": {"rotate": rotate(duration, lambda p: 5 + 2.5 * sway * s(p))},
        "head": {"rotate": rotate(duration, lambda p: 6 * sway * s(p, 1.2))},
        "arm_front_upper": {"rotate": rotate(duration, lambda p: -6 + 7 * sway * s(p, 0.4))},
        "arm_back_upper": {"rotate": rotate(duration, lambda p: -4 + 6 * sway * s(p, 2.2))},
        "arm_front_fore": {"rotate": rotate(duration, lambda p: -5 * sway * s(p, 1.5))},
        "arm_back_fore": {"rotate": rotate(duration, lambda p: -5 * sway * s(p, 3.0))},
        "shin_front": {"rotate": rotate(duration, lambda p: -3 - 2 * s(p))},
        "thigh_front": {"rotate": rotate(duration, lambda p: 2 + 2 * s(p))},
    }}


WALK_EVENTS = [(0.05, "nohadole"), (0.4, "nohahore"), (0.55, "nohadole"), (0.9, "nohahore")]


def walk(scale, duration=1.3):
    return gait(duration, 20, 34, 0.035, 10, 9, -4, 5, scale, WALK_EVENTS)


def run(scale, duration=0.7, heavy=1.0):
    return gait(duration, 36 * heavy, 62 * heavy, 0.07, 20, 24, -8, 7, scale)


def hang(duration=2.4):
    return {"bones": {
        "root": {"rotate": rotate(duration, lambda p: 5 * s(p))},
        "torso": {"rotate": rotate(duration, lambda p: -2 * s(p, 0.5))},
        "head": {"rotate": rotate(duration, lambda p: 8 * s(p, 1.0) - 6)},
        "thigh_front": {"rotate": rotate(duration, lambda p: -10 + 14 * s(p, 0.3))},
        "thigh_back": {"rotate": rotate(duration, lambda p: 6 + 14 * s(p, 2.3))},
        "shin_front": {"rotate": rotate(duration, lambda p: -20 * max(0.0, s(p, 1.0)) - 6)},
        "shin_back": {"rotate": rotate(duration, lambda p: -20 * max(0.0, s(p, 3.0)) - 10)},
        "arm_back_fore": {"rotate": rotate(duration, lambda p: 4 * s(p))},
    }}


def hang_attack(duration=0.45):
    def ease(p):
        return p * p * (3 - 2 * p)

    def ramp(a, b):
        return lambda p: a + (b - a) * ease(min(1.0, p / 0.6))

    def key(fn):
        return [{"time": round(t, 4), "angle": round(v, 3)} for t, v in sample(duration, 8, fn, loop=False)]

    return {"bones": {
        "arm_front_upper": {"rotate": key(ramp(0, 95))},
        "arm_back_upper": {"rotate": key(ramp(0, 110))},
        "arm_front_fore": {"rotate": key(ramp(0, -25))},
        "arm_back_fore": {"rotate": key(ramp(0, -30))},
        "thigh_front": {"rotate": key(ramp(0, -55))},
        "thigh_back": {"rotate": key(ramp(0, -30))},
        "shin_front": {"rotate": key(ramp(0, 70))},
        "shin_back": {"rotate": key(ramp(0, 55))},
        "head": {"rotate": key(ramp(0, 18))},
        "torso": {"rotate": key(ramp(0, 14))},
    }, "slots": {"rope": {"attachment": [{"time": 0.0, "name": ""}]}}}


def fly(duration=1.6):
    anim = idle(duration, 1.0, 0.6)
    anim["bones"]["thigh_front"] = {"rotate": rotate(duration, lambda p: -8 + 16 * s(p))}
    anim["bones"]["thigh_back"] = {"rotate": rotate(duration, lambda p: 8 + 16 * s(p, math.pi))}
    anim["bones"]["shin_front"] = {"rotate": rotate(duration, lambda p: -22 * max(0.0, s(p, 1.5)) - 8)}
    anim["bones"]["shin_back"] = {"rotate": rotate(duration, lambda p: -22 * max(0.0, s(p, 4.6)) - 8)}
    anim["bones"]["arm_front_upper"] = {"rotate": rotate(duration, lambda p: 3 * s(p, 0.4))}
    return anim


def skeleton(name, body, looks, animations):
    return {"name": name, "bones": body.bones(), "slots": slots(), "skins": build_skins(body, looks),
            "events": ["nohadole", "nohahore"], "animations": animations}


SMALL_LOOKS = [
    ("default", {}, []),
    ("Green", {"skin": "#6fd04a", "shirt": "#3f8f3a", "pants": "#2f5b2a"}, []),
    ("CircularSaw", {"shirt": "#7a7f86", "pants": "#3d4148"}, ["zombies/circular_saw"]),
    ("Scythe", {"skin": "#b3c49b", "shirt": "#3b3346", "pants": "#2b2533"}, ["zombies/scythe"]),
    ("Shovel", {"shirt": "#c28a2a", "pants": "#3f5f86"}, ["zombies/shovel"]),
    ("GreyPilot", {"skin": "#b7c0a8", "shirt": "#8b9096", "pants": "#7b8086", "shoes": "#3b3b3b"}, ["zombies/pilot_cap"]),
    ("RedJacket", {"shirt": "#c8262e", "pants": "#2e2e38"}, []),
    ("Halloween", {"shirt": "#5b2d7a", "pants": "#26202b"}, ["zombies/pumpkin_head"]),
    ("Indian", {"skin": "#c9895a", "shirt": "#a8743d", "pants": "#7d5430"}, ["zombies/headdress"]),
    ("Santa", {"shirt": "#d42a2f", "pants": "#d42a2f", "shoes": "#262626"}, ["zombies/santa_hat", "zombies/beard"]),
    ("Electric", {"skin": "#8fd6e8", "shirt": "#3a4a7a", "pants": "#2a2f4a"}, []),
    ("Cyberpunk", {"skin": "#b49ad8", "shirt": "#2a1f3d", "pants": "#3d2a5a", "shoes": "#ff3df0"}, ["zombies/visor"]),
    ("Vampire", {"skin": "#e6e8f0", "shirt": "#1e1a22", "pants": "#1e1a22", "shoes": "#1e1a22"},
     ["zombies/cape", "zombies/face_fangs"]),
    ("Mechanical", {"skin": "#a8b0b8", "shirt": "#5d656d", "pants": "#4a5056"}, ["zombies/face_robot"]),
    ("Christmas", {"pants": "#2f8f3a"}, ["zombies/sweater", "zombies/bobble_hat"]),
]

BIG_LOOKS = [
    ("default", {"skin": "#8fae6a", "shirt": "#6d7f4a", "pants": "#5a4a3a"}, []),
    ("Green", {"skin": "#63c240", "shirt": "#2f6f2a", "pants": "#3a4a2a"}, []),
    ("TwoHeaded", {"skin": "#a3b07a", "shirt": "#7a5a8a"}, ["zombies/head", "zombies/face"]),
    ("Fire", {"skin": "#d0643a", "shirt": "#4a2a1a", "pants": "#2a1a12"}, ["zombies/flames"]),
    ("Halloween", {"shirt": "#e07a1a", "pants": "#26202b"}, ["zombies/pumpkin_head"]),
    ("Yeti", {"skin": "#eef3f7", "shirt": "#dfe8ef", "pants": "#cfdbe5", "shoes": "#b9c7d3"}, ["zombies/horns"]),
]

RUNNING_LOOKS = [
    ("default", {"skin": "#9ab87a", "shirt": "#5a6a8a", "pants": "#3a3a4a"}, []),
    ("Green", {"skin": "#62cc48", "shirt": "#3a7a30", "pants": "#2a4a22"}, []),
    ("BlueWithBarrel", {"skin": "#8fb0d8", "shirt": "#2f4f8f"}, ["zombies/barrel"]),
    ("Fire", {"skin": "#d8703a", "shirt": "#5a2a1a", "pants": "#2a1a12"}, ["zombies/flames"]),
    ("Toxic", {"skin": "#b6e64a", "shirt": "#4b5a3a", "pants": "#3a4a2a"}, ["zombies/gas_mask", "zombies/toxic_drip"]),
]

BOSS_LOOKS = [
    ("default", {"skin": "#7f9f5a", "shirt": "#5a4a3a", "pants": "#3a3530"}, []),
    ("Brown", {"skin": "#9a7a5a", "shirt": "#5a3a22", "pants": "#3a2a1a"}, []),
    ("Indian", {"skin": "#b98a5a", "shirt": "#a8743d", "pants": "#6a4a2a"}, ["zombies/headdress"]),
    ("Cyber Big Boss", {"skin": "#9aa8b8", "shirt": "#2a3140", "pants": "#1f2530", "shoes": "#35f2ff"},
     ["zombies/visor", "zombies/face_robot"]),
]


def balloon():
    duration = 2.2
    bones = [{"name": "root"},
             {"name": "string", "parent": "root", "rotation": 90, "length": 1.5},
             {"name": "balloon", "parent": "string", "x": 1.5, "rotation": -90, "length": 0.9}]
    w, h = art.size_of("balloon/balloon")
    sw, sh = art.size_of("balloon/string")
    skin = {"name": "default", "attachments": {
        "string": {"string": {"image": "balloon/string", "x": 0.75, "rotation": -90, "width": sw, "height": 1.55}},
        "balloon": {"balloon": {"image": "balloon/balloon", "y": 0.45, "width": w * 1.2, "height": h * 1.2,
                                "color": "#e8383d"}}}}
    return {
        "name": "balloon", "bones": bones,
        "slots": [{"name": "string", "bone": "string", "attachment": "string"},
                  {"name": "balloon", "bone": "balloon", "attachment": "balloon"}],
        "skins": [skin], "events": [],
        "animations": {"float": {"bones": {
            "string": {"rotate": rotate(duration, lambda p: 5 * s(p))},
            "balloon": {"rotate": rotate(duration, lambda p: -7 * s(p, 0.7)),
                        "scale": [{"time": t, "x": round(1 + 0.035 * v, 4), "y": round(1 - 0.035 * v, 4)}
                                  for t, v in sample(duration, 16, lambda p: s(2 * p))]}}}},
    }


def main():
    for image, text in art.PARTS.items():
        path = os.path.join(ART, image + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as f:
            f.write(text)

    for folder in sorted({image.split("/")[0] for image in art.PARTS}):
        files = sorted(image.split("/")[1] + ".svg" for image in art.PARTS if image.startswith(folder + "/"))
        with open(os.path.join(ART, folder, "CMakeLists.txt"), "w") as f:
            f.write(f"# Written by assets/skeletons/generate.py.\ndeadhills_art({folder} PPU 200\n")
            f.write("".join(f"  {name}\n" for name in files) + ")\n")

    small = Body("small_zombie")
    big = Body("big_zombie", scale=1.35, thickness=1.35)
    running = Body("big_running_zombie", scale=1.25, thickness=1.15)
    boss = Body("boss_zombie", scale=2.0, thickness=1.5)
    arms_up = {"arm_front_upper": 14.0, "arm_back_upper": -10.0, "arm_front_fore": 0.0, "arm_back_fore": 4.0}
    hanging = Body("hanging_zombie", pose=arms_up)
    flying = Body("flying_zombie", pose={"arm_front_upper": -8.0, "arm_front_fore": 4.0})

    rope = {"image": "zombies/rope", "x": 1.06, "y": 0.0, "rotation": 90, "width": 0.12, "height": 2.0}
    hanging_skins = build_skins(hanging, [SMALL_LOOKS[0], SMALL_LOOKS[6]])
    hanging_skins[0]["attachments"]["rope"] = {"rope": rope}

    files = {
        "small_zombie": skeleton("small_zombie", small, SMALL_LOOKS,
                                 {"Run": run(1.0), "walk": walk(1.0), "idle": idle(2.0, 1.0)}),
        "big_zombie": skeleton("big_zombie", big, BIG_LOOKS,
                               {"run2": run(1.35, 0.8, 0.85), "walk": walk(1.35, 1.5), "idle": idle(2.4, 1.35)}),
        "big_running_zombie": skeleton("big_running_zombie", running, RUNNING_LOOKS,
                                       {"run": run(1.25, 0.6, 1.1), "Stand": idle(2.0, 1.25, 1.3)}),
        "boss_zombie": skeleton("boss_zombie", boss, BOSS_LOOKS,
                                {"idle": idle(3.0, 2.0, 1.4), "Stand": idle(3.0, 2.0, 0.7)}),
        "hanging_zombie": dict(skeleton("hanging_zombie", hanging, [], {"Hang": hang(), "Hang w Attack": hang_attack()}),
                               skins=hanging_skins),
        "flying_zombie": skeleton("flying_zombie", flying, [SMALL_LOOKS[0], SMALL_LOOKS[1]], {"Fly": fly()}),
        "balloon": balloon(),
    }
    for name, data in files.items():
        with open(os.path.join(HERE, name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
