#pragma once

#include "engine/scene/scene_object.h"

namespace brim::engine::ui {

// Tells the parent's layout how to treat this object. Without one, an object is placed and keeps its size.
class LayoutItem : public Component {
public:
    enum class Mode { Ignored, FillsAcross };

    explicit LayoutItem(Mode mode) : Treatment(mode) {}

    Mode Treatment;
};

// Places its object's active children in a row, a column or a grid, from the top left.
class Layout : public Component {
public:
    enum class Kind { Row, Column, Grid };

    explicit Layout(Kind kind, float spacing = 0) : Arrangement(kind), Spacing(spacing) {}

    Kind Arrangement;
    float Spacing;
    int Columns = 1;  // Of a grid, whose cells are as large as its largest child.
    Insets Padding;
    Vec2 Alignment = anchor::Center;

    // Whether the object takes the width and the height of its content.
    bool FitsWidth = false;
    bool FitsHeight = false;

protected:
    void BeginLayout() override;
    void EndLayout() override;

private:
    Vec2 Margins() const { return {Padding.Left + Padding.Right, Padding.Top + Padding.Bottom}; }
};

}  // namespace brim::engine::ui
