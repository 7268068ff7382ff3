#pragma once
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneManager.h"

namespace dh {

// An empty active scene with a main camera at the origin; screen 1920 x 1080.
class RenderFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        SceneManager::Reset();
        Screen::width = 1920;
        Screen::height = 1080;
        GameObject& cameraObject = GameObject::Create("Main Camera");
        cameraObject.transform().localPosition = {0.0f, 0.0f, -10.0f};
        camera = &cameraObject.AddComponent<Camera>();
    }
    void TearDown() override { SceneManager::Reset(); }

    Camera* camera = nullptr;
};

} // namespace dh
