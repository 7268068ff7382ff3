/*
 * Gives interface tests a fresh canvas, event system and screen size, and turns simple calls into
 * elements and pointer input. Each pointer helper queues one event and runs one frame, so its
 * effects can be checked as soon as it returns. Buttons made here write their clicks into one
 * shared string, which records both how many came and in what order.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "platform/input/Input.h"
#include "platform/loop/HeadlessRunner.h"
#include "platform/render/Screen.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UIImage.h"

namespace dh::test {

// A 1920 x 1080 canvas at scale 1 (canvas space is screen pixels) and helpers to place
// elements by centre and size and to press pointers on them.
class UiFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The old runtime is cleared before the canvas is created, so that nothing from an earlier
        // test shares the scene with it.
        HeadlessRunner::ResetRuntime();
        EventSystem::Reset();
        Screen::width = 1920;
        Screen::height = 1080;
        GameObject& root = GameObject::Create("Canvas");
        root.MakeRectTransform();
        canvas = &root.AddComponent<Canvas>();
    }
    void TearDown() override
    {
        EventSystem::Reset();
        HeadlessRunner::ResetRuntime();
    }

    // An element centred at a screen point (the canvas's centre is 960, 540).
    GameObject& Element(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr)
    {
        GameObject& object = GameObject::Create(name, parent ? parent : &canvas->gameObject());
        RectTransform& rt = object.MakeRectTransform();
        rt.sizeDelta = size;
        const Vector2 parentCentre = parent ? Vector2(parent->transform().position()) : Vector2{960.0f, 540.0f};
        // The anchored position is an offset from the parent's centre: a centre of {960, 300} on
        // the canvas becomes {0, -240}. This holds while anchors and pivot are centred, so tests
        // that change them set the position again.
        rt.anchoredPosition = centre - parentCentre;
        object.AddComponent<UIImage>();
        return object;
    }
    Button& ButtonAt(const std::string& name, Vector2 centre, Vector2 size, GameObject* parent = nullptr)
    {
        auto& button = Element(name, centre, size, parent).AddComponent<Button>();
        // The listener keeps a pointer to the fixture, so the button must not be clicked after the
        // fixture is gone.
        button.onClick.AddListener([this, name] { clicks += name + " "; });
        return button;
    }
    void Down(int id, Vector2 at) { Input::InjectPointerDown(id, at), runner.Step(); }
    void MoveTo(int id, Vector2 at) { Input::InjectPointerMove(id, at), runner.Step(); }
    void Up(int id, Vector2 at) { Input::InjectPointerUp(id, at), runner.Step(); }
    void Tap(Vector2 at)
    {
        Down(0, at);
        Up(0, at);
    }

    // Derived fixtures and single tests may change the frame time after construction.
    HeadlessRunner runner{1.0f / 60.0f};
    Canvas* canvas = nullptr;
    std::string clicks;
};

} // namespace dh::test
