"""The menu's fuel parts: the gauge above the play button, the fuel window with its three
cards, its confirmation window and the onboarding layer. make_menu_scene.py places them
and hands in its own helpers (obj, rect, img, label, button, fader, ...) as `h`."""

FUEL_ICONS = ["fuel/icon"]
TANK_SIZES = [(120, 140), (150, 150), (180, 160)]


def tank_pictures(h, name, height, active_first=True):
    return [h.obj(f"{name}{i}", h.rect((0, 0), (w * height / 160, th * height / 160)), [h.img(f"fuel/tank_{i}", preserveAspect=True)],
                  active=(i == 0 and active_first)) for i, (w, th) in enumerate(TANK_SIZES)]


def gauge(h):
    """menuDisplay: tank, bar with the two numbers, plus button, the run's cost."""
    bar = h.obj("Bar", h.rect((-10, 22), (250, 56)), [h.img("ui/track", h.DARK, imageType=1, border=22)], [
        h.obj("fuelTankProgressBar", h.rect((0, 0), (-10, -10), (0, 0), (1, 1)),
              [h.img("ui/fill_green", imageType=2, fillMethod=0, fillAmount=1)]),
        h.obj("fuelTankTextLeft", h.rect((-4, 0), (130, 56), (0.5, 0.5), (0.5, 0.5), (1, 0.5)),
              [h.text("100", 44, align=2, autoSize=True, fontSizeMin=24)]),
        h.obj("fuelTankTextRight", h.rect((4, 0), (130, 56), (0.5, 0.5), (0.5, 0.5), (0, 0.5)),
              [h.text("/100", 44, align=0, iconSet=FUEL_ICONS, autoSize=True, fontSizeMin=24)])])
    extenders = [h.obj(f"PlusExtender{i}", h.rect((0, 0), (104 + 12 * i, 104 + 12 * i)), [h.img("ui/glow", "#F2C14E60")], active=False)
                 for i in range(3)]
    plus = h.obj("PlusHolder", h.rect((175, 22), (96, 96)), [], extenders + [
        h.button("fuelPlusButton", h.rect((0, 0), (96, 96)), "ui/button_green", caption="+", caption_size=70, active=False)])
    tanks = h.obj("Tanks", h.rect((-180, 22), (100, 100)), [], tank_pictures(h, "MenuTank", 96))
    cost = h.obj("fuelCostText", h.rect((0, -48), (440, 56)), [h.text("FUEL COST: 10", 36, h.SAND, iconSet=FUEL_ICONS, autoSize=True,
                                                                    fontSizeMin=20)])
    return h.obj("FuelDisplay", h.rect((-330, 650), (470, 190), (1, 0), (1, 0)),
                 [h.img("ui/panel", imageType=1, border=40), {"type": "CanvasGroup"}], [tanks, bar, plus, cost])


def price(h, index, sprite):
    return h.obj(f"Price{index}", h.rect((0, 60), (320, 100), (0.5, 0), (0.5, 0)), [h.img(sprite, imageType=1, border=40)], [
        h.label(f"PriceText{index}", "", 50, h.stretch(10), autoSize=True, fontSizeMin=24)])


def description(h, name, caption):
    return h.label(name, caption, 40, h.rect((0, -20), (380, 110)), h.PALE, autoSize=True, fontSizeMin=22)


def card(h, index, icon, children, icon_x=0):
    return h.obj(f"FuelCard_{index}", h.rect(((index - 1) * 450, -40), (420, 470)),
                 [h.img("ui/card", ray=True, imageType=1, border=40), {"type": "Button"}, {"type": "CanvasGroup"}],
                 [h.obj("Icon", h.rect((icon_x, 105), (150, 150)), [h.img(icon, preserveAspect=True)])] + children)


def window(h):
    whole = h.rect((0, 0), (420, 470))
    cards = [
        card(h, 0, "fuel/icon", [description(h, "desc1", "RECEIVE 25 FUEL"), price(h, 0, "ui/button_sand")]),
        card(h, 1, "fuel/tank_0", [
            h.obj("card2Value", h.rect((100, 105), (180, 80)), [h.text("+100", 60, h.OLIVE)]),
            description(h, "desc2", "FULLY REFILL YOUR FUEL TANK"), price(h, 1, "ui/button_green")], icon_x=-70),
        # The upgrade card: the bigger tank, or only "maxed" once there is none.
        card(h, 2, "fuel/tank_2", [
            h.obj("card3Content", whole, [], [description(h, "desc3", "FUEL TANK UPGRADE"), price(h, 2, "ui/button_green")]),
            h.obj("card3Maxed", whole, [h.img("ui/white", "#1E140EB0")], [
                h.label("maxedText", "MAXED!", 64, h.rect((0, -60), (380, 140)), h.SAND)], active=False)]),
    ]
    tanks = h.obj("Tank", h.rect((110, -80), (160, 150), (0, 1), (0, 1)), [], tank_pictures(h, "WindowTank", 140))
    return h.obj("FuelWindow", h.rect((0, 1350), (1480, 820)), [h.img("ui/panel", imageType=1, border=44, ray=True)], [
        h.obj("Header", h.rect((0, -10), (640, 110), (0.5, 1), (0.5, 1)), [h.img("ui/header", imageType=1, border=40)],
              [h.label("fuelWindowTitle", "FUEL SHOP", 64, h.stretch(10), h.SAND, autoSize=True, fontSizeMin=30)]),
        tanks,
        h.label("fuelWindowQuestion", "DO YOU NEED MORE FUEL?", 46, h.rect((0, -160), (1100, 70), (0.5, 1), (0.5, 1)), h.PALE,
                autoSize=True, fontSizeMin=24),
        *cards,
        h.obj("fuelWindowHint", h.rect((0, 50), (1300, 60), (0.5, 0), (0.5, 0)),
              [h.text("+1 RECHARGES EVERY 5 MINUTES", 38, h.PALE, iconSet=FUEL_ICONS, autoSize=True, fontSizeMin=20)]),
        h.close_button("fuelWindowCloseBtn")], active=False)


def confirmation(h):
    contents = [
        h.obj("FuelContent", h.rect((0, 60), (400, 200)), [], [
            h.obj("Icon", h.rect((-70, 0), (150, 150)), [h.img("fuel/icon", preserveAspect=True)]),
            h.label("Amount", "+25", 72, h.rect((90, 0), (200, 110)), h.OLIVE)], active=False),
        h.obj("RefillContent", h.rect((0, 60), (400, 200)), [], [
            h.obj("Icon", h.rect((-80, 0), (150, 150)), [h.img("fuel/tank_0", preserveAspect=True)]),
            h.label("confirmRefillValue", "+100", 72, h.rect((90, 0), (220, 110)), h.OLIVE)], active=False),
        h.obj("UpgradeContent", h.rect((0, 60), (400, 200)), [], tank_pictures(h, "ConfirmTank", 170, active_first=False), active=False)]
    card_obj = h.obj("ConfirmationCard", h.rect((0, -20), (700, 470)), [h.img("ui/card", ray=True, imageType=1, border=40)], [
        h.label("confirmWindowText", "CONFIRM PURCHASE", 52, h.rect((0, -60), (640, 80), (0.5, 1), (0.5, 1)), h.SAND, autoSize=True,
                fontSizeMin=26),
        *contents,
        h.button("confirmButton", h.rect((0, 70), (380, 120), (0.5, 0), (0.5, 0)), "ui/button_sand", caption="", caption_size=56)])
    return h.obj("FuelConfirmWindow", h.rect((0, 900), (860, 640)), [h.img("ui/panel", imageType=1, border=44, ray=True)], [
        card_obj, h.close_button("confirmCancelButton")], active=False)


def onboarding(h):
    hand = h.obj("FuelOnboardingHand", h.rect((0, 0), (120, 140), pivot=(0.2, 0.95)), [h.img("fuel/hand", "#FFFFFF00")], active=False)
    return h.obj("FuelOnboarding", h.stretch(), [], [
        h.obj("onboardingFader1", h.stretch(), [h.img("ui/white", "#00000000", True)], active=False), hand], active=False)


def controller(h):
    w = "/WindowCanvas/FuelWindow"
    c = "/WindowCanvas/FuelConfirmWindow"
    d = "/BarCanvas/FuelDisplay"
    cards = [f"{w}/FuelCard_{i}" for i in range(3)]
    return {
        "type": "FuelController",
        "menuDisplay": d, "fuelTankProgressBar": f"{d}/Bar/fuelTankProgressBar", "fuelCostText": f"{d}/fuelCostText",
        "fuelTankTextLeft": f"{d}/Bar/fuelTankTextLeft", "fuelTankTextRight": f"{d}/Bar/fuelTankTextRight",
        "menuTanks": [f"{d}/Tanks/MenuTank{i}" for i in range(3)],
        "menuPlusButtonExtenders": [f"{d}/PlusHolder/PlusExtender{i}" for i in range(3)],
        "plusButton": f"{d}/PlusHolder/fuelPlusButton",
        "window": w, "fader": "/WindowCanvas/fuelWindowFader", "closeButton": f"{w}/fuelWindowCloseBtn",
        "windowTanks": [f"{w}/Tank/WindowTank{i}" for i in range(3)],
        "btn1": cards[0], "btn2": cards[1], "btn3": cards[2],
        "btn1Image": f"{cards[0]}/Price0", "btn2Image": f"{cards[1]}/Price1",
        "btn1Text": f"{cards[0]}/Price0/PriceText0", "btn2Text": f"{cards[1]}/Price1/PriceText1",
        "btn3Text": f"{cards[2]}/card3Content/Price2/PriceText2",
        "card2Value": f"{cards[1]}/card2Value", "card3Content": f"{cards[2]}/card3Content", "card3Maxed": f"{cards[2]}/card3Maxed",
        "refillCard": cards[1],
        "confirmWindow": c, "confirmWindowFader": "/WindowCanvas/fuelConfirmWindowFader",
        "confirmWindow_fuelContent": f"{c}/ConfirmationCard/FuelContent",
        "confirmWindow_refillContent": f"{c}/ConfirmationCard/RefillContent",
        "confirmWindow_upgradeContent": f"{c}/ConfirmationCard/UpgradeContent",
        # Entry L: the tank an upgrade from level L reaches.
        "confirmWindow_tanks": [f"{c}/ConfirmationCard/UpgradeContent/ConfirmTank{i}" for i in (1, 2)],
        "confirmWindow_refill_valueText": f"{c}/ConfirmationCard/RefillContent/confirmRefillValue",
        "confirmWindow_buttonText": f"{c}/ConfirmationCard/confirmButton/confirmButtonText",
        "confirmButton": f"{c}/ConfirmationCard/confirmButton", "confirmButtonImage": f"{c}/ConfirmationCard/confirmButton",
        "confirmCancelButton": f"{c}/confirmCancelButton", "confirmationCard": f"{c}/ConfirmationCard",
        "onboardingParent": "/WindowCanvas/FuelOnboarding", "onboardingFader1": "/WindowCanvas/FuelOnboarding/onboardingFader1",
        "onboardingHand": "/WindowCanvas/FuelOnboarding/FuelOnboardingHand",
        "costFuelInCoins": 150, "costRefillInGems": 20, "fuelTankUpgradeCost": [300, 500],
        "confirmBtnFontColors": ["#FFFFFF", "#FFFFFF"], "confirmBtnBackgrounds": ["ui/button_sand", "ui/button_green"],
        "costColorAffordable": h.OLIVE, "costColorUnaffordable": "#E0452B"}


def texts():
    w = "/WindowCanvas/FuelWindow"
    return {"fuelUpgrade_windowTitle": f"{w}/Header/fuelWindowTitle",
            "fuelUpgrade_windowDoYouNeedMoreFuel": f"{w}/fuelWindowQuestion",
            "fuelUpgrade_windowDesc1": f"{w}/FuelCard_0/desc1", "fuelUpgrade_windowDesc2": f"{w}/FuelCard_1/desc2",
            "fuelUpgrade_windowDesc3": f"{w}/FuelCard_2/card3Content/desc3",
            "fuelUpgrade_windowHint": f"{w}/fuelWindowHint", "fuelUpgrade_max": f"{w}/FuelCard_2/card3Maxed/maxedText",
            "confirmWindow_text": "/WindowCanvas/FuelConfirmWindow/ConfirmationCard/confirmWindowText"}
