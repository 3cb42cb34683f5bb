#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/geom/cMatrix.h"
#include "platform/geom/cPoint.h"

class cVectorShape;
class cVectorHitIndex;

// A hidden vector clip: a named node of a tree of clips with its own transform, named
// children in order, values kept by name, and drawn shapes that answer point hit tests.
// Clips are never shown; they carry geometry (collision ground, vehicle markers).
//
// Transform: position (x, y), rotation in degrees, horizontal and vertical scale (negative
// mirrors) and two skews in degrees, composed as cMatrix::compose does. "Stage"
// coordinates are those of the topmost ancestor of a clip.
class cVectorClip : public std::enable_shared_from_this<cVectorClip> {
public:
    using Ptr = std::shared_ptr<cVectorClip>;

    explicit cVectorClip(std::string name = "");
    virtual ~cVectorClip();
    cVectorClip(const cVectorClip&) = delete;
    cVectorClip& operator=(const cVectorClip&) = delete;

    static Ptr create(std::string name = "");
    // A deep copy of this clip and everything below it (shapes, which never change, are
    // shared), with no parent: changing the copy leaves this clip alone.
    Ptr clone() const;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    cVectorClip* parent() const { return m_parent; }

    // Transform parts.
    double x() const { return m_x; }
    double y() const { return m_y; }
    void setX(double v);
    void setY(double v);
    double rotation() const { return m_rotation; }  // degrees
    void setRotation(double degrees);
    double scaleX() const { return m_scaleX; }
    double scaleY() const { return m_scaleY; }
    void setScaleX(double v);
    void setScaleY(double v);
    double skewX() const { return m_skewX; }  // degrees
    double skewY() const { return m_skewY; }  // degrees
    void setSkewX(double degrees);
    void setSkewY(double degrees);
    // Replaces all transform parts by those of an affine matrix: scaleX = |(a, b)|,
    // scaleY = |(c, d)|, skewY = atan2(b, a), skewX = atan2(d, c) - 90 degrees, rotation 0.
    // matrix() then gives back m exactly, until a part is set again.
    void setMatrix(const cMatrix& m);
    // The clip's matrix in its parent's space.
    const cMatrix& matrix() const;
    // The clip's matrix in stage space (the product of all ancestors' matrices and its own).
    cMatrix concatenatedMatrix() const;

    bool visible() const { return m_visible; }
    void setVisible(bool v) { m_visible = v; }

    // Values kept on the clip by name (the game stores "xx" and "yy" on one).
    void setValue(const std::string& key, double value);
    bool hasValue(const std::string& key) const;
    double value(const std::string& key, double fallback = 0.0) const;

    // Children, in drawing order. Adding a clip to itself or below itself throws
    // std::invalid_argument, an index past the end std::out_of_range; removing a clip that is
    // not a child does nothing.
    void addChild(const Ptr& child);  // takes it from its old parent first
    void addChildAt(const Ptr& child, std::size_t index);
    void removeChild(const Ptr& child);
    void removeChildren();
    Ptr getChildByName(const std::string& name) const;  // first child of that name, or none
    std::size_t numChildren() const { return m_children.size(); }
    const Ptr& childAt(std::size_t index) const { return m_children.at(index); }
    const std::vector<Ptr>& children() const { return m_children; }

    // Point conversions between this clip's space and stage space.
    cPoint localToGlobal(const cPoint& local) const;
    cPoint globalToLocal(const cPoint& global) const;

    // Drawn shapes of this clip itself (its children draw their own).
    void addShape(std::shared_ptr<const cVectorShape> shape);
    const std::vector<std::shared_ptr<const cVectorShape>>& shapes() const { return m_shapes; }

    // Shape-accurate: does the stage point lie inside any shape drawn in this clip or any
    // clip below it (non-zero rule per shape)? Visibility plays no part. A clip whose stage
    // matrix is singular (a scale of 0 on the way) covers nothing. Points exactly on an edge:
    // see cVectorHitIndex. Allocates nothing once the clip's hit index is built.
    bool hitTestPoint(double stageX, double stageY) const;
    bool hitTestPoint(const cPoint& stage) const { return hitTestPoint(stage.x, stage.y); }
    // The same test for a point given in this clip's own space.
    bool hitTestLocal(const cPoint& local) const;

private:
    void invalidateTransform();
    void invalidateGeometry();  // this clip's drawn content or a descendant's changed
    void updateMatrix() const;

    std::string m_name;
    cVectorClip* m_parent = nullptr;
    std::vector<Ptr> m_children;
    std::vector<std::shared_ptr<const cVectorShape>> m_shapes;
    std::unordered_map<std::string, double> m_values;

    double m_x = 0.0, m_y = 0.0;
    double m_rotation = 0.0;
    double m_scaleX = 1.0, m_scaleY = 1.0;
    double m_skewX = 0.0, m_skewY = 0.0;
    bool m_visible = true;

    mutable cMatrix m_matrix;
    mutable bool m_matrixDirty = false;
    // Index of every edge drawn at or below this clip, in this clip's space; rebuilt lazily
    // after the geometry below changes.
    mutable std::unique_ptr<cVectorHitIndex> m_hitIndex;
};
