"""The menu's quest parts: the quests button with its badge, the quest window with its four
rows, the confirmation of the gem actions and the first-time guide's pieces. make_menu_scene.py
places them and hands in its own helpers (obj, rect, img, label, button, fader, ...) as `h`."""


def quests_button(h):
    badge = h.obj("questsVykricnik", h.rect((-12, -24), (60, 60), (1, 1), (1, 1)), [h.img("ui/button_red")],
                [h.label("questsVykricnikText", "!", 40, h.stretch(4))], active=False)
    quests = h.button("questsBtn", h.rect((-480, -70), (300, 120), (1, 1), (1, 1)), "ui/panel", caption="QUESTS", caption_size=44,
                      active=False, children=[badge])
    # The label's <sprite=0> is the quest star, on one line with the word.
    caption = next(c for c in quests["children"] if c["name"] == "questsBtnText")
    caption["components"][0].update({"iconSet": ["quests/extra"], "wrapping": False})
    return quests


def quest_row(h, index):
    slot = index > 0
    W = 1380
    fields = {"type": "QuestItem", "index": index, "titleText": "titleText", "icon": "icon", "progressText": "blankProgressBar/progressText",
              "progressBar": "blankProgressBar/progressBar", "blankProgressBar": "blankProgressBar", "rewardText": "rewardBG/rewardText",
              "rewardBG": "rewardBG", "btn_collect": "btn_collect", "text_collect": "btn_collect/text_collect",
              "img_btn_collect_fading": "btn_collect/img_btn_collect_fading", "darkOverlay": "darkOverlay", "handParent": "btn_collect/handParent"}
    children = [
        h.obj("icon", h.rect((-W / 2 + 80, 0), (110, 110)), [h.img("quests/extra" if slot else "icons/gem", preserveAspect=True)]),
        h.label("titleText", "", 44, h.rect((-130, 28), (820, 60)), h.SAND, align=0, autoSize=True, fontSizeMin=26),
        h.obj("blankProgressBar", h.rect((-130, -32), (820, 40)), [h.img("ui/track", imageType=1, border=20)], [
            h.obj("progressBar", h.stretch(4), [h.img("ui/fill_green", imageType=2, fillMethod=0, fillAmount=0)]),
            h.label("progressText", "", 34, h.stretch(), "#FFFFFF")]),
        h.obj("rewardBG", h.rect((390, 0), (260, 110)), [h.img("ui/header", imageType=1, border=40)],
            [h.label("rewardText", "", 44, h.stretch(10), h.SAND, autoSize=True, fontSizeMin=24)]),
        h.button("btn_collect", h.rect((480, 0), (380, 112)), "ui/button_green", active=False, children=[
            h.obj("img_btn_collect_fading", h.stretch(-6), [h.img("ui/shine", "#FFFFFF30"), {"type": "PulsingAlpha"}]),
            h.label("text_collect", "", 44, h.stretch(14), autoSize=True, fontSizeMin=24),
            h.obj("handParent", h.rect((40, -80), (10, 10)), [])])]
    if slot:
        fields.update({"btn_reroll": "btn_reroll", "btn_getItNow": "btn_getItNow", "text_getItNow": "btn_getItNow/text_getItNow",
                       "nextQuestText": "nextQuestText"})
        children += [
            h.button("btn_reroll", h.rect((600, 0), (120, 120)), "ui/panel", icon="menu/icon_arrow_right", icon_size=(70, 70), active=False),
            h.obj("nextQuestText", h.rect((-130, 0), (820, 80)), [h.text("", 48, h.PALE, 0)], active=False),
            h.button("btn_getItNow", h.rect((480, 0), (380, 112)), "ui/button_sand", active=False, children=[
                h.label("text_getItNow", "", 42, h.rect((-40, 0), (300, 110)), autoSize=True, fontSizeMin=24),
                h.label("priceGetItNow", "10 <sprite=1>", 36, h.rect((140, 0), (120, 100)))])]
    children.append(h.obj("darkOverlay", h.stretch(), [h.img("ui/white", "#1E140EB0", True)], active=False))
    return h.obj(f"Quest_{index}", h.rect((0, 0), (W, 140)), [h.img("ui/panel", "#3A302AFF", imageType=1, border=44), fields], children)


def window(h):
    rows = [quest_row(h, i) for i in range(4)]
    window = h.obj("Window", h.rect((0, 1350), (1500, 800)), [h.img("ui/panel", imageType=1, border=44, ray=True)], [
        h.obj("Header", h.rect((0, -10), (620, 110), (0.5, 1), (0.5, 1)), [h.img("ui/header", imageType=1, border=40)],
            [h.label("questsTitle", "QUESTS", 66, h.stretch(10), h.SAND)]),
        h.obj("Rows", h.rect((0, -40), (1400, 620)), [{"type": "VerticalLayoutGroup", "spacing": 14}], rows),
        h.close_button("closeBtn"),
        h.obj("handOnTop", h.stretch(), [])], active=False)
    holder = h.obj("questWindow", h.stretch(), [{
        "type": "QuestWindow", "questItems": [f"Window/Rows/Quest_{i}" for i in range(4)], "window": "Window",
        "rerollWindow": "../rerollWindow", "rerollTitleText": "../rerollWindow/Header/rerollTitleText",
        "rerollMainText": "../rerollWindow/rerollMainText", "rerollBtnText": "../rerollWindow/rerollConfirmBtn/rerollConfirmBtnText",
        "rerollConfirmBtn": "../rerollWindow/rerollConfirmBtn", "rerollCloseBtn": "../rerollWindow/rerollCloseBtn",
        "closeBtn": "Window/closeBtn", "titleText": "Window/Header/questsTitle",
        "questsVykricnik": "/BarCanvas/TopBar/questsBtn/questsVykricnik",
        "questsVykricnikText": "/BarCanvas/TopBar/questsBtn/questsVykricnik/questsVykricnikText",
        "garageQuestsBtn": "/BarCanvas/TopBar/questsBtn", "garageQuestsBtn_Normal": "ui/panel",
        "garageQuestsBtn_Highlighted": "ui/button_green", "garageQuestsBtnText": "/BarCanvas/TopBar/questsBtn/questsBtnText",
        "verticalLayoutGroup": "Window/Rows", "onboardingCollectHandOnTop": "Window/handOnTop"}], [window])
    reroll = h.obj("rerollWindow", h.rect((0, 1350), (980, 560)), [h.img("ui/panel", imageType=1, border=44, ray=True)], [
        h.obj("Header", h.rect((0, -10), (620, 110), (0.5, 1), (0.5, 1)), [h.img("ui/header", imageType=1, border=40)],
            [h.label("rerollTitleText", "", 60, h.stretch(10), h.SAND, autoSize=True, fontSizeMin=28)]),
        h.label("rerollMainText", "", 48, h.rect((0, 30), (860, 180)), h.PALE, autoSize=True, fontSizeMin=26),
        h.button("rerollConfirmBtn", h.rect((0, 90), (380, 130), (0.5, 0), (0.5, 0)), "ui/button_green", caption="", caption_size=60),
        h.close_button("rerollCloseBtn")], active=False)
    hand = h.obj("questOnboardingHand", h.rect((90, -150), (150, 150)), [h.img("quests/hand", "#FFFFFF00")], active=False)
    onboarding = h.obj("questOnboardingGO", h.stretch(), [], [
        h.obj("questBtnOnboardingImpostor", h.rect((0, 0), (300, 120)), [h.img("ui/button_green", ray=True, imageType=1, border=40),
                                                                     {"type": "Button"}, {"type": "ButtonTween"}],
            [h.label("questBtnOnboardingImpostorText", "", 44, h.stretch(12), autoSize=True, fontSizeMin=24)], active=False)],
        active=False)
    return [h.fader("windowFader4"), h.fader("questOnboardingCollectFader"), holder, h.fader("windowFader3"), reroll,
            h.fader("questOnboardingFader"), onboarding, hand]


def menu_refs():
    """The MenuController fields of the quest window and its guide."""
    return {"windowFader3": "/WindowCanvas/windowFader3", "windowFader4": "/WindowCanvas/windowFader4",
            "questOnboardingFader": "/WindowCanvas/questOnboardingFader",
            "questOnboardingCollectFader": "/WindowCanvas/questOnboardingCollectFader",
            "questOnboardingHand": "/WindowCanvas/questOnboardingHand", "questOnboardingGO": "/WindowCanvas/questOnboardingGO",
            "questBtnOnboardingImpostor": "/WindowCanvas/questOnboardingGO/questBtnOnboardingImpostor",
            "questBtnOnboardingImpostorText": "/WindowCanvas/questOnboardingGO/questBtnOnboardingImpostor/questBtnOnboardingImpostorText"}


def texts():
    """The MenuTextController labels of the quest parts."""
    return {"questsTitle": "/WindowCanvas/questWindow/Window/Header/questsTitle",
            "questsBtn": "/BarCanvas/TopBar/questsBtn/questsBtnText"}
