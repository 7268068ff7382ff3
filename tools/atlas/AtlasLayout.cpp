/*
 * Places rectangles on shelves, tallest first, and opens another page when a shelf would pass
 * maxSide. Pack gets one width for all its pages from PageWidth, then walks the sorted order but
 * stores a placement at the rectangle's original index, so results line up with the input.
 */
#include "AtlasLayout.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace dh {

int AtlasLayout::PageWidth(const std::vector<std::pair<int, int>>& sizes) const
{
    double area = 0.0;
    int widest = 0;
    for (auto [w, h] : sizes) {
        // Ten 60 x 60 images with padding 4 count as 64 x 64: 40960 * 1.15 gives a side of 218.
        area += double(w + padding) * double(h + padding);
        widest = std::max(widest, w + 2 * padding);
    }
    // Pages as small as their art, not rounded up to powers of two: every byte of a page is
    // held in memory while it is drawn.
    int side = static_cast<int>(std::ceil(std::sqrt(area * 1.15)));
    return std::min(maxSide, std::max(side, widest));
}

bool AtlasLayout::Pack(const std::vector<std::pair<int, int>>& sizes)
{
    placements.assign(sizes.size(), {});
    pages.clear();
    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Tallest first keeps shelves tight.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].second > sizes[b].second; });

    const int width = PageWidth(sizes);
    int x = padding, y = padding, shelfHeight = 0;
    pages.push_back({width, 0});
    for (size_t index : order) {
        auto [w, h] = sizes[index];
        if (w + 2 * padding > width || h + 2 * padding > maxSide) return false;
        if (x + w + padding > width) {
            x = padding;
            y += shelfHeight + padding;
            shelfHeight = 0;
        }
        // Tested after the shelf break above, because that break raises y and can itself push the
        // rectangle off the page.
        if (y + h + padding > maxSide) {
            pages.push_back({width, 0});
            x = padding;
            y = padding;
            shelfHeight = 0;
        }
        placements[index] = {static_cast<int>(pages.size()) - 1, x, y};
        Page& page = pages.back();
        page.height = std::max(page.height, y + h + padding);
        x += w + padding;
        shelfHeight = std::max(shelfHeight, h);
    }
    return true;
}

} // namespace dh
