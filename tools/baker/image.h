#pragma once

#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/vec4.hpp>

#include "source.h"

namespace brim::baker {

/// A picture, top row first. Its colours are premultiplied by alpha in memory, and straight in its PNG file.
class Image {
public:
    Image(int width, int height);
    static Image Load(const Path& file);
    void Save(const Path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    glm::vec4 Get(int x, int y) const { return glm::vec4(_pixels[y * _width + x]) / 255.f; }
    void Set(int x, int y, glm::vec4 colour);

    /// Lays another picture over this one.
    void Draw(const Image& other, int left, int top);
    /// Averages each square of `factor` × `factor` pixels into one.
    Image Shrunk(int factor) const;

private:
    int _width;
    int _height;
    std::vector<glm::u8vec4> _pixels;
};

}  // namespace brim::baker
