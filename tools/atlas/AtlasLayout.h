#pragma once
#include <vector>

namespace dh {

// Shelf packing of rectangles into pages no larger than maxSide, with padding between them;
// each page is only as wide and tall as what it holds.
class AtlasLayout {
public:
    struct Placement {
        int page = 0;
        int x = 0;
        int y = 0;
    };
    struct Page {
        int width = 0;
        int height = 0;
    };

    AtlasLayout(int maxSide, int padding) : maxSide(maxSide), padding(padding) {}

    // Places every (width, height) and returns false if one is larger than a page.
    bool Pack(const std::vector<std::pair<int, int>>& sizes);

    const std::vector<Placement>& Placements() const { return placements; }
    const std::vector<Page>& Pages() const { return pages; }

private:
    int PageWidth(const std::vector<std::pair<int, int>>& sizes) const;

    int maxSide;
    int padding;
    std::vector<Placement> placements;
    std::vector<Page> pages;
};

} // namespace dh
