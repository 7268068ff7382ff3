#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace dh {

class Image;
struct Sprite;

// One vertex in screen pixels (top-left origin), laid out as SDL's geometry vertex.
struct DrawVertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
};

// A frame's triangles, gathered in draw order. Consecutive triangles with the same image
// share one batch, so each atlas costs one texture switch when its sprites sort together.
class DrawList {
public:
    // Indices of a batch count from its first vertex.
    struct Batch {
        const Image* image;  // nullptr: untextured
        int firstVertex;
        int vertexCount;
        int firstIndex;
        int indexCount;
    };

    // worldToPixels maps world units to pixels; viewCenter is the world point at the middle
    // of a width x height target; rotation (degrees) turns the view about its centre.
    void Begin(Vector2 viewCenter, float worldToPixels, float rotationDegrees, int width, int height);

    // The world box the target shows; big renderers draw only what falls inside.
    void SetView(Rect worldView) { view = worldView; }
    const Rect& View() const { return view; }

    Vector2 WorldToPixel(Vector2 world) const;
    static DrawVertex MakeVertex(Vector2 pixel, Color color, Vector2 uv);

    // A textured quad from four world corners (bottom-left, bottom-right, top-right, top-left)
    // and the sprite's region; flips mirror the texture coordinates.
    void AddSprite(const Sprite& sprite, const Vector2 corners[4], Color color, bool flipX = false, bool flipY = false);
    // The same with corners already in pixels (interface drawing), in the same order.
    void AddPixelSprite(const Sprite& sprite, const Vector2 pixelCorners[4], Color color, bool flipX = false,
                        bool flipY = false);
    // Triangles already in pixels. Indices are relative to the given vertices.
    void AddTriangles(const Image* image, const DrawVertex* vertices, int vertexCount, const int* indices, int indexCount);

    const std::vector<DrawVertex>& Vertices() const { return vertices; }
    const std::vector<int>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }
    int TextureSwitches() const;
    int width() const { return targetWidth; }
    int height() const { return targetHeight; }

private:
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
    Vector2 center;
    Rect view;
    float scale = 1.0f;
    float cosR = 1.0f;
    float sinR = 0.0f;
    int targetWidth = 0;
    int targetHeight = 0;
};

} // namespace dh
