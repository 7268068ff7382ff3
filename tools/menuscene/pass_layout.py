"""The reward track's part of the menu scene: each car's bundle on its map card, the
activate button in the card strip, the garage lamp, and the canvas with the purchase
window, the info pop-up and the track's manager. make_menu_scene.py places them."""

CARS = 12
COIN_SPRITES = ["pass/coins_small", "pass/coins_large"]
CLAIM_MARKS = ["pass/claim_open", "pass/claim_done"]
LAMPS = ["pass/lamp_off", "pass/lamp_on"]
# The strip puts a card's centre this far above the strip's middle (card 760 at the top of 820).
CARD_CENTRE_IN_STRIP = 30
# The bundle runs along the seam between the card's picture and its chest panel; the activate
# button hangs in the strip's margin under the current card.
PANEL_Y_ON_CARD = -167
ACTIVATE_Y_ON_CARD = -410


def card_display(ui, car):
    """One car's bundle: lamp, items, and one slot for the claim or the info button."""
    item = ui.obj("ItemTemplate", ui.rect((0, 0), (66, 64)),
                  [{"type": "SteelPassItemUIObject", "icon": "Icon", "amountText": "Amount", "claimMark": "Icon/Mark"}], [
                      ui.obj("Icon", ui.rect((0, 9), (42, 42)), [ui.img(COIN_SPRITES[0], preserveAspect=True)], [
                          ui.obj("Mark", ui.rect((6, 6), (22, 22), (1, 1), (1, 1), (1, 1)), [ui.img(CLAIM_MARKS[0])])]),
                      ui.label("Amount", "", 24, ui.rect((0, -19), (70, 26)), autoSize=True, fontSizeMin=14)],
                  active=False)
    # The card's width follows the screen: the lamp keeps to the left edge, the button slot to the right.
    claim = ui.button(f"PassClaim_{car}", ui.rect((-66, 0), (124, 58), (1, 0.5), (1, 0.5)), "ui/button_green", caption="CLAIM",
                      caption_size=34, active=False)
    claim["children"][-1]["rect"] = ui.rect((0, 0), (-16, -8), (0, 0), (1, 1))
    info = ui.button(f"PassInfo_{car}", ui.rect((-48, 0), (58, 58), (1, 0.5), (1, 0.5)), "pass/info", sliced=False)
    return ui.obj("Pass", ui.rect((0, PANEL_Y_ON_CARD), (-86, 70), (0, 0.5), (1, 0.5)), [
        ui.img("ui/panel", "#1E140EE6", imageType=1, border=30),
        {"type": "SteelPassUIObject", "data": f"pass/car_{car}", "steelPassItemHolder": "Items", "itemTemplate": "ItemTemplate",
         "claimButton": f"PassClaim_{car}", "claimButtonText": f"PassClaim_{car}/PassClaim_{car}Text",
         "infoButton": f"PassInfo_{car}", "lamps": ["LampOff", "LampOn"]}], [
        ui.obj("LampOff", ui.rect((26, 0), (34, 34), (0, 0.5), (0, 0.5)), [ui.img(LAMPS[0])]),
        ui.obj("LampOn", ui.rect((26, 0), (34, 34), (0, 0.5), (0, 0.5)), [ui.img(LAMPS[1])], active=False),
        ui.obj("Items", ui.rect((-44, 0), (330, 64)), [{"type": "HorizontalLayoutGroup", "spacing": 4},
                                                      {"type": "ContentSizeFitter", "fitHorizontal": True}]),
        item, claim, info])


def activate_button(ui):
    """In the card strip, outside its layout: the manager moves it beside the current card."""
    # Wide enough for the longest language's word beside the badge.
    b = ui.button("activateButton", ui.rect((300 + 23 + 140, CARD_CENTRE_IN_STRIP + ACTIVATE_Y_ON_CARD), (280, 60), (0, 0.5), (0, 0.5)),
                  "ui/button_green", caption="ACTIVATE", caption_size=34)
    b["children"][0]["rect"] = ui.rect((28, 0), (-76, -10), (0, 0), (1, 1))
    b["children"].insert(0, ui.obj("Badge", ui.rect((30, 0), (50, 50), (0, 0.5), (0, 0.5)), [ui.img("pass/badge")]))
    b["components"].append({"type": "LayoutElement", "ignoreLayout": True})
    return b


def garage_lamp(ui):
    return ui.obj("SteelPassLamp", ui.rect((-18, -18), (56, 56), (1, 1), (1, 1)), [ui.img(LAMPS[0])])


def purchase_window(ui):
    row = ui.obj("RowTemplate", ui.rect((0, 0), (210, 250)),
                 [ui.img("ui/card", imageType=1, border=30), {"type": "SteelPassWindowItemUIObject", "headerText": "Header", "icon": "Icon"}], [
                     ui.obj("Icon", ui.rect((0, 30), (140, 140)), [ui.img(COIN_SPRITES[1], preserveAspect=True)]),
                     ui.label("Header", "", 34, ui.rect((0, -82), (196, 70)), autoSize=True, fontSizeMin=18)],
                 active=False)
    panel = ui.obj("Window", ui.rect((0, 1000), (1240, 780)), [ui.img("ui/panel", imageType=1, border=44, ray=True)], [
        ui.obj("Badge", ui.rect((110, -110), (170, 170), (0, 1), (0, 1)), [ui.img("pass/badge")]),
        ui.label("infoText", "", 54, ui.rect((60, -110), (880, 160), (0.5, 1), (0.5, 1)), ui.SAND, autoSize=True, fontSizeMin=28),
        ui.label("rewardInfoText", "", 42, ui.rect((0, 135), (1080, 70)), ui.PALE, autoSize=True, fontSizeMin=22),
        ui.obj("Rows", ui.rect((0, -45), (900, 250)), [{"type": "HorizontalLayoutGroup", "spacing": 24},
                                                      {"type": "ContentSizeFitter", "fitHorizontal": True}]),
        row,
        ui.button("buyButton", ui.rect((0, 100), (480, 130), (0.5, 0), (0.5, 0)), "ui/button_green", caption="", caption_size=66),
        ui.close_button("passCloseButton")], active=False)
    window = {"type": "SteelPassWindow", "window": "Window", "buyButton": "Window/buyButton", "buyButtonText": "Window/buyButton/buyButtonText",
              "closeButton": "Window/passCloseButton", "infoText": "Window/infoText", "rewardInfoText": "Window/rewardInfoText",
              "windowItemsHolder": "Window/Rows", "itemTemplate": "Window/RowTemplate", "fader": "passFader"}
    return ui.obj("SteelPassWindow", ui.stretch(), [window], [ui.fader("passFader"), panel])


def pass_canvas(ui):
    info = ui.obj("InfoWindow", ui.rect((0, -455), (880, 90), pivot=(0.5, 1)), [ui.img("ui/header", imageType=1, border=40)], [
        ui.label("InfoText", "", 40, ui.stretch(14), ui.SAND, autoSize=True, fontSizeMin=20)], active=False)
    manager = {"type": "SteelPassManager", "track": "pass/track",
               "steelPassUIObjects": [f"/MapCanvas/Map/Cards/Strip/Card{car + 1}/Pass" for car in range(CARS)],
               "steelPassWindow": "SteelPassWindow", "activateSteelPassButton": "/MapCanvas/Map/Cards/Strip/activateButton",
               "activateButtonText": "/MapCanvas/Map/Cards/Strip/activateButton/activateButtonText",
               "garageSteelPassLamp": "/BarCanvas/MapBg/SteelPassLamp", "garageSteelPassLampSprites": LAMPS,
               "coinSprites": COIN_SPRITES, "claimMarkSprites": CLAIM_MARKS,
               "infoWindow": "InfoWindow", "infoWindowText": "InfoWindow/InfoText", "mapBottomLine": "/MapCanvas/Map/Lines/BottomLine",
               "gemAnimator": "/ShopCanvas/GemAnimator"}
    # Above the map, under the shared windows (the not-enough-gems window among them).
    return ui.obj("PassCanvas", {}, [{"type": "Canvas", "matchWidthOrHeight": 1, "sortingOrder": 2}, manager],
                  [purchase_window(ui), info])
