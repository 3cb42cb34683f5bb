#pragma once

#include <optional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "CTerrainStrips.h"
#include "platform/geom/cPoint.h"

// A level's collision clip as an SVG document: the root is the clip; `mcHit` holds the
// group "strips" (made from the description, regenerated at will) and the group "extras"
// (drawn by hand, never touched by the tool); `mcVehiclePlace` is an empty group whose
// translation is the vehicle's start.
class CCollisionSvg {
public:
    // An empty clip of the given class name, with empty strips and extras and no place.
    explicit CCollisionSvg(const std::string& className);

    // Reads an existing file; false (with a message) when it cannot be read or parsed.
    bool load(const std::string& path, std::string& error);
    bool save(const std::string& path, std::string& error) const;
    std::string text() const;

    // Replaces every shape of the strips group; everything else stays as it is.
    void setStrips(const std::vector<CTerrainStrips::Polygon>& strips);

    std::optional<cPoint> vehiclePlace() const;
    void setVehiclePlace(const cPoint& place);

    // The number as the file writes it: the shortest plain decimal that reads back as the
    // same double (never an exponent).
    static std::string formatNumber(double value);
    static std::string formatPoints(const std::vector<cPoint>& points);

private:
    pugi::xml_node svg() const;
    static pugi::xml_node group(pugi::xml_node parent, const char* id, bool create);
    void ensureStructure();

    std::string m_className;
    pugi::xml_document m_doc;
};
