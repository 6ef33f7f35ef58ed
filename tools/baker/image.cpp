/*
 * Moves pictures between PNG files and memory, and combines them there. Load multiplies the
 * colours by alpha and Save divides them out again on a copy, so Draw and Shrunk can add and
 * average pixels directly, without the colour of clear ones leaking in.
 */
#include "image.h"

#include <algorithm>

#include <glm/common.hpp>
#include <png.h>

namespace brim::baker {
namespace {

// libpng returns zero on failure. `png` is a reference, so the message is read after the call in
// the first argument has filled it in.
void Check(int succeeded, const png_image& png, const Path& file) {
    if (!succeeded) {
        throw std::runtime_error(file.string() + ": " + png.message);
    }
}

}  // namespace

Image::Image(int width, int height) : _width(width), _height(height), _pixels(width * height, glm::u8vec4(0)) {}

Image Image::Load(const Path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    Check(png_image_begin_read_from_file(&png, file.c_str()), png, file);
    // Must stand between the two calls: the first fills in the file's own format, and this asks
    // the second to convert to the four bytes of a pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(png.width, png.height);
    Check(png_image_finish_read(&png, nullptr, image._pixels.data(), 0, nullptr), png, file);
    for (auto& pixel : image._pixels) {
        // Widened to int because the product overflows a byte: 200 at alpha 128 becomes 25600 /
        // 255 = 100.
        pixel = glm::u8vec4(glm::ivec3(pixel) * int(pixel.a) / 255, pixel.a);
    }
    return image;
}

void Image::Save(const Path& file) const {
    // Clear pixels repeat the colour beside them: black ones would darken the edges when the picture is scaled.
    auto straight = _pixels;
    glm::ivec3 colour(128);
    for (auto& pixel : straight) {
        if (pixel.a > 0) {
            // The limit catches a channel that is larger than its alpha, which would otherwise
            // wrap around in a byte.
            colour = glm::min(glm::ivec3(pixel) * 255 / int(pixel.a), 255);
        }
        pixel = glm::u8vec4(colour, pixel.a);
    }
    for (int i = std::ssize(straight) - 2; i >= 0; --i) {
        // The filled pixel keeps alpha 0, so a colour spreads one pixel to the left and no
        // further.
        if (straight[i].a == 0 && straight[i + 1].a > 0) {
            straight[i] = glm::u8vec4(glm::u8vec3(straight[i + 1]), 0);
        }
    }
    std::filesystem::create_directories(file.parent_path());
    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = png_uint_32(_width),
                  .height = png_uint_32(_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    Check(png_image_write_to_file(&png, file.c_str(), 0, straight.data(), 0, nullptr), png, file);
}

void Image::Set(int x, int y, glm::vec4 colour) {
    // Adding a half rounds to the nearest byte instead of down: 0.5 becomes 128.
    _pixels[y * _width + x] = glm::u8vec4(glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f);
}

void Image::Draw(const Image& other, int left, int top) {
    // The bounds clip the other picture to this one: with `top` at -10, drawing starts at its row
    // 10.
    for (int y = std::max(0, -top); y < std::min(other._height, _height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(other._width, _width - left); ++x) {
            const glm::ivec4 above(other._pixels[y * other._width + x]);
            if (above.a > 0) {
                auto& below = _pixels[(top + y) * _width + left + x];
                below = above + glm::ivec4(below) * (255 - above.a) / 255;
            }
        }
    }
}

Image Image::Shrunk(int factor) const {
    // Rows and columns left over by the division are dropped.
    Image small(_width / factor, _height / factor);
    for (int y = 0; y < small._height; ++y) {
        for (int x = 0; x < small._width; ++x) {
            glm::vec4 sum(0);
            for (int i = 0; i < factor * factor; ++i) {
                sum += Get(x * factor + i % factor, y * factor + i / factor);
            }
            small.Set(x, y, sum / float(factor * factor));
        }
    }
    return small;
}

}  // namespace brim::baker
