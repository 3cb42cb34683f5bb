#pragma once

#include <cairo.h>

#include <string>
#include <unordered_map>

// The game's texture atlas as the overview reads it: the frame list (TextureAtlas XML) and
// its page image, loaded with cairo.
class COverviewAtlas {
public:
    struct Frame {
        int x = 0, y = 0, width = 0, height = 0;
        int frameX = 0, frameY = 0;  // trim offsets; 0 for untrimmed frames
        double scale = 1.0;          // page pixels per unit of the picture (a frame drawn finer)
    };

    COverviewAtlas() = default;
    ~COverviewAtlas();
    COverviewAtlas(const COverviewAtlas&) = delete;
    COverviewAtlas& operator=(const COverviewAtlas&) = delete;

    // Reads the XML file and the image it names (beside it); false with a message on failure.
    bool load(const std::string& xmlPath, std::string& error);

    const Frame* find(const std::string& name) const;
    cairo_surface_t* page() const { return m_page; }

private:
    std::unordered_map<std::string, Frame> m_frames;
    cairo_surface_t* m_page = nullptr;
};
