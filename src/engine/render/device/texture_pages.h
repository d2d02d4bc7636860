#pragma once

#include <memory>
#include <vector>

#include "base/bytes.h"
#include "base/geometry.h"
#include "engine/render/device/gpu_texture.h"

namespace tamrel {

/// Large textures that each hold many small ones. A change of texture ends a batch and costs the driver more than a
/// tile's pixels do, so tiles and figures are drawn from these.
class TexturePages {
    struct Page;

public:
    /// The longest side of a texture that is taken in.
    static constexpr int kMaxSide = 256;

    /// The place of one texture, which is free again when this goes.
    class Cell {
    public:
        Cell(Page& page, size_t shelf, PixelRect area);
        Cell(const Cell&) = delete;
        Cell& operator=(const Cell&) = delete;
        ~Cell();

        GpuTexture& Sheet() const;

        /// The part of the sheet that the texture's own coordinates from 0 to 1 stand for.
        const Rect uv;

    private:
        friend TexturePages;

        Page& page;
        size_t shelf;
        PixelRect area;  ///< With the margin.
    };

    TexturePages();
    ~TexturePages();

    /// Gives nothing when every page is full.
    std::unique_ptr<Cell> Allocate(int width, int height);

    /// Sends RGBA pixels of the cell's size, and gives the number of bytes.
    size_t Fill(const Cell& cell, ByteView pixels);

    void DropEmptyPages();

private:
    std::vector<std::unique_ptr<Page>> pages;
    Bytes padded;
};

}  // namespace tamrel
