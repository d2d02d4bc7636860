/*
 * Packs small textures onto sheets 2048 pixels square. A page is cut into shelves across its
 * width, and a shelf lists its free gaps. Allocate finds a place, Fill sends the pixels, and
 * destroying the Cell gives the place back. Cells refer to their page directly and to their shelf
 * by index, so a page must outlive its cells.
 */
#include "engine/render/device/texture_pages.h"

#include <algorithm>
#include <optional>

namespace tamrel {
namespace {

constexpr int kPageSide = 2048;
constexpr size_t kMaxPages = 8;
constexpr size_t kPixelSize = 4;

/// Each cell repeats its outermost pixels once more, so that filtering at its edge gives what clamping would.
constexpr int kMargin = 1;

/// Shelves come in few heights, so that textures of about the same size share them.
int ShelfHeightFor(int height) {
    const int step = height > 80 ? 32 : 8;
    // Rounds up to the step: 18 becomes 24, 80 stays 80 and 81 becomes 96.
    return (height + step - 1) / step * step;
}

/// A strip across a page.
struct Shelf {
    struct Gap {
        int x, width;
    };

    std::optional<int> Take(int width) {
        const auto gap = std::ranges::find_if(gaps, [&](Gap gap) { return gap.width >= width; });
        if (gap == gaps.end()) return std::nullopt;
        const int x = gap->x;
        *gap = {x + width, gap->width - width};
        if (gap->width == 0) gaps.erase(gap);
        return x;
    }

    void GiveBack(Gap freed) {
        auto gap = gaps.insert(std::ranges::lower_bound(gaps, freed.x, {}, &Gap::x), freed);
        if (gap != gaps.begin()) --gap;
        // Joins the freed gap with the neighbours it touches, starting one to its left. With gaps
        // {0, 10} and {30, 2018}, freeing {10, 20} gives {0, 30} and then {0, 2048}, the single
        // gap that Empty looks for.
        while (gap + 1 != gaps.end() && gap->x <= freed.x) {
            if (gap->x + gap->width == gap[1].x) {
                gap->width += gap[1].width;
                gaps.erase(gap + 1);
            } else {
                ++gap;
            }
        }
    }

    bool Empty() const { return gaps.size() == 1 && gaps[0].width == kPageSide; }

    int y, height;
    std::vector<Gap> gaps{{0, kPageSide}};  ///< From left to right.
};

}  // namespace

struct TexturePages::Page {
    std::unique_ptr<Cell> Allocate(int width, int height) {
        const int shelfHeight = ShelfHeightFor(height);
        for (size_t i = 0; i < shelves.size(); ++i) {
            Shelf& shelf = shelves[i];
            // An empty taller shelf serves too, but keeps its height, as the shelves after it have
            // fixed places.
            if (shelf.height != shelfHeight && !(shelf.height > shelfHeight && shelf.Empty())) continue;
            if (const auto x = shelf.Take(width))
                return std::make_unique<Cell>(*this, i, PixelRect{*x, shelf.y, width, height});
        }
        const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
        if (top + shelfHeight > kPageSide) return nullptr;
        shelves.push_back({top, shelfHeight});
        return Allocate(width, height);
    }

    GpuTexture sheet{kPageSide, kPageSide, PixelFormat::Rgba8};
    std::vector<Shelf> shelves;
};

// `uv` leaves the margin out: a texture 64 pixels wide in the corner of a sheet has an area 66
// wide, and its coordinates start at 1/2048 and span 64/2048.
TexturePages::Cell::Cell(Page& page, size_t shelf, PixelRect area)
    : uv{float(area.x + kMargin) / kPageSide, float(area.y + kMargin) / kPageSide,
         float(area.width - 2 * kMargin) / kPageSide, float(area.height - 2 * kMargin) / kPageSide},
      page(page),
      shelf(shelf),
      area(area) {}

TexturePages::Cell::~Cell() {
    // Empty shelves are removed from the end alone, since other cells hold theirs by index.
    page.shelves[shelf].GiveBack({area.x, area.width});
    while (!page.shelves.empty() && page.shelves.back().Empty()) page.shelves.pop_back();
}

GpuTexture& TexturePages::Cell::Sheet() const {
    return page.sheet;
}

TexturePages::TexturePages() = default;
TexturePages::~TexturePages() = default;

std::unique_ptr<TexturePages::Cell> TexturePages::Allocate(int width, int height) {
    width += 2 * kMargin;
    height += 2 * kMargin;
    for (const auto& page : pages)
        if (auto cell = page->Allocate(width, height)) return cell;
    if (pages.size() == kMaxPages) return nullptr;
    return pages.emplace_back(std::make_unique<Page>())->Allocate(width, height);
}

size_t TexturePages::Fill(const Cell& cell, ByteView pixels) {
    const int height = cell.area.height - 2 * kMargin;
    const size_t rowSize = pixels.size() / height;
    padded.clear();
    // Runs one row past either end and clamps back, which repeats the first and last rows; the end
    // pixels of each row are repeated likewise. A texture of 64 by 64 becomes 66 * 66 * 4 = 17424
    // bytes.
    for (int y = -kMargin; y < height + kMargin; ++y) {
        const ByteView row = pixels.substr(std::clamp(y, 0, height - 1) * rowSize, rowSize);
        padded.append(row.substr(0, kPixelSize)).append(row).append(row.substr(rowSize - kPixelSize));
    }
    cell.Sheet().Upload(cell.area, padded.data(), cell.area.width);
    return padded.size();
}

void TexturePages::DropEmptyPages() {
    std::erase_if(pages, [](const auto& page) { return page->shelves.empty(); });
}

}  // namespace tamrel
