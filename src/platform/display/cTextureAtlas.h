#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/display/cTexture.h"

// Frames of one atlas image, read from the frame list
//   <TextureAtlas imagePath="..."><SubTexture name="..." x=".." y=".." width=".." height=".."
//                [frameX=".." frameY=".." frameWidth=".." frameHeight=".."] [scale=".."]/></TextureAtlas>
// A frame is a sub-texture of the atlas texture. A frame with a scale S is drawn S times finer
// than it shows: its x, y, width and height are pixels of the image, its size as a picture is
// width / S by height / S (frameX.. frameHeight, when given, are in the picture's units). Looking up a frame that is not in the list
// gives nullptr.
class cTextureAtlas {
public:
    using Ptr = std::shared_ptr<cTextureAtlas>;

    // On malformed XML, a missing <TextureAtlas> element, a frame without a name or size, a
    // frame outside the image, or a scale that is not a positive number: nullptr and, if error is given, a message naming sourceName.
    static Ptr parse(const cTexture::Ptr& texture, const std::string& xmlText, const std::string& sourceName,
                     std::string* error = nullptr);
    static Ptr loadFile(const cTexture::Ptr& texture, const std::string& xmlPath, std::string* error = nullptr);

    cTexture::Ptr getTexture(const std::string& name) const;
    // All frames whose names start with the prefix, sorted by name.
    std::vector<cTexture::Ptr> getTextures(const std::string& prefix) const;
    std::vector<std::string> getNames(const std::string& prefix = "") const;
    const cTexture::Ptr& texture() const { return m_texture; }
    // The imagePath attribute of the list.
    const std::string& imagePath() const { return m_imagePath; }
    std::size_t size() const { return m_frames.size(); }

private:
    cTextureAtlas() = default;
    cTexture::Ptr m_texture;
    std::string m_imagePath;
    std::unordered_map<std::string, cTexture::Ptr> m_frames;
};
