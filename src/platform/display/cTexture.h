#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display/cRectangle.h"
#include "platform/display/cTextureData.h"

// A texture: a region of an image in memory. A whole image is a texture; an atlas frame is a
// sub-texture (a region of its parent's image). Sizes are in design units (one unit per pixel).
//
// Trimmed atlas frames carry a frame: the full size of the original picture and where the
// stored region sits in it (frameX, frameY are zero or negative, as in the frame list). An
// image of such a texture is as large as the frame and draws the region at its offset.
//
// A frame may be drawn finer than it shows: with a scale S its region holds S pixels per unit
// of its size (region width / S units wide), so an image of it keeps the size of the picture
// and only shows more detail. Frame offsets and sizes are in units, as the picture shows.
class cTexture {
public:
    using Ptr = std::shared_ptr<cTexture>;

    // The whole image as one texture.
    static Ptr fromData(std::shared_ptr<const cTextureData> data);
    // A plain colour texture of the given size (0xRRGGBB, alpha 0..1), for tests and fill-ins.
    static Ptr fromColor(int width, int height, unsigned color, double alpha = 1.0);
    // A region of a parent texture (region in the parent's own units); frame optional.
    static Ptr fromTexture(const Ptr& parent, const cRectangle& region,
                           std::optional<cRectangle> frame = std::nullopt, double scale = 1.0);

    cTexture(std::shared_ptr<const cTextureData> data, const cRectangle& region,
             std::optional<cRectangle> frame, double scale = 1.0);

    // Size of the picture an image shows: the frame size if there is a frame, else the region's
    // over the scale.
    double width() const;
    double height() const;
    // The region in the root image's pixels.
    const cRectangle& region() const { return m_region; }
    // The frame (x, y = offset of the region inside the picture, negated), if trimmed.
    const std::optional<cRectangle>& frame() const { return m_frame; }
    // Pixels of the region per unit of the picture (1 for a frame drawn at the size it shows).
    double scale() const { return m_scale; }
    const std::shared_ptr<const cTextureData>& data() const { return m_data; }

private:
    std::shared_ptr<const cTextureData> m_data;
    cRectangle m_region;
    std::optional<cRectangle> m_frame;
    double m_scale = 1.0;
};
