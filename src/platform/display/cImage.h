#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/cDisplayObject.h"
#include "platform/display/cTexture.h"

// A picture of a texture, its top-left corner at the origin. Its size is the texture's when it
// is made; replacing the texture keeps the size until readjustSize() (atlas animation frames
// of one size need nothing else). A null texture draws nothing but keeps the size.
class cImage : public cDisplayObject {
public:
    using Ptr = std::shared_ptr<cImage>;

    explicit cImage(cTexture::Ptr texture);

    const cTexture::Ptr& texture() const { return m_texture; }
    void setTexture(cTexture::Ptr texture);
    // Size becomes that of the current texture.
    void readjustSize();
    // Own size before the object's transform.
    double imageWidth() const { return m_width; }
    double imageHeight() const { return m_height; }
    // Multiplies the texture's colours (0xFFFFFF: unchanged).
    std::uint32_t color() const { return m_color; }
    void setColor(std::uint32_t c) { m_color = c; }

    cRectangle boundsIn(const cMatrix& toTarget) const override;
    cDisplayObject* hitTest(const cPoint& local) override;
    void render(IRenderer& renderer, const cMatrix& toStage, double parentAlpha,
                const cRectangle& viewport) const override;

private:
    cTexture::Ptr m_texture;
    double m_width = 0.0;
    double m_height = 0.0;
    std::uint32_t m_color = 0xFFFFFF;
};
