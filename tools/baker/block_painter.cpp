#include "block_painter.h"

#include <array>

#include "sculptor.h"

namespace brim::baker {
namespace {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// The projection: pixels to the right and down for one cell along each axis.
constexpr vec3 Right(CellWidth / 2, 0, -CellWidth / 2);
constexpr vec3 Down(CellHeight / 4, -CellHeight / 2, CellHeight / 4);
constexpr vec3 IntoPicture(-1, -1, -1);

// A warm sun at the upper left and a cool sky, so that shade is blue rather than grey.
const vec3 ToSun = glm::normalize(vec3(0.f, 0.8f, 0.6f));
constexpr vec3 SunLight(0.37f, 0.355f, 0.26f);
constexpr vec3 SkyLight(0.71f, 0.715f, 0.79f);
constexpr vec3 ShadowColour(0.08f, 0.13f, 0.26f);
constexpr float ShadowOpacity = 0.36f;

/// Where each pixel is sampled. The same offsets move the sun a little, which softens the shadows.
constexpr vec2 Samples[] = {{-0.375f, -0.125f}, {0.125f, -0.375f}, {0.375f, 0.125f}, {-0.125f, 0.375f}};

/// The solids as seen along one direction, sorted into a grid so that a ray need only try the few near it.
class Silhouettes {
public:
    Silhouettes(const std::vector<Solid>& solids, vec3 direction, float margin)
        : _across(glm::normalize(glm::cross(direction, vec3(1, 0, 0)))),
          _up(glm::normalize(glm::cross(direction, _across))),
          _bins(Side * Side) {
        for (const auto& solid : solids) {
            const vec2 across = solid.Extent(_across);
            const vec2 up = solid.Extent(_up);
            for (int row = Bin(up.x - margin); row <= Bin(up.y + margin); ++row) {
                for (int column = Bin(across.x - margin); column <= Bin(across.y + margin); ++column) {
                    _bins[row * Side + column].push_back(&solid);
                }
            }
        }
    }

    const std::vector<const Solid*>& Near(vec3 point) const {
        return _bins[Bin(glm::dot(point, _up)) * Side + Bin(glm::dot(point, _across))];
    }

private:
    static constexpr int Side = 128;
    static int Bin(float at) { return glm::clamp(int(at * 20 + Side / 2), 0, Side - 1); }

    vec3 _across;
    vec3 _up;
    std::vector<std::vector<const Solid*>> _bins;
};

/// Traces the solids of one block.
class Painter {
public:
    Painter(const Block& block, const std::vector<Solid>& solids)
        : _block(block), _fromEye(solids, IntoPicture, 0), _fromSun(solids, ToSun, 0.05f) {
        if (!block.IsGround()) {
            CastGroundShadow();
        }
    }

    /// `pixel` is measured from the middle of the footprint.
    vec4 Pixel(vec2 pixel) const {
        vec4 sum(0);
        for (const vec2 offset : Samples) {
            sum += Trace(OnGround(pixel + offset), ToSun + 0.16f * vec3(offset.x, 0, offset.y));
        }
        sum /= std::size(Samples);
        return sum + (1 - sum.a) * GroundShadow(OnGround(pixel)) * vec4(ShadowColour, 1);
    }

private:
    static constexpr int ShadowSide = 40;

    static vec3 OnGround(vec2 pixel) {
        const vec2 steps = pixel / vec2(Right.x, Down.x);
        return vec3(steps.y + steps.x, 0, steps.y - steps.x) / 2.f;
    }

    /// The ray is followed from the eye down to `ground`, so whatever a recipe sinks below the ground is hidden.
    vec4 Trace(vec3 ground, vec3 toSun) const {
        const Solid* nearest = nullptr;
        float distance = _block.IsGround() ? 1 : 0;
        for (const auto* solid : _fromEye.Near(ground)) {
            if (const auto span = solid->Cross({ground, IntoPicture}); span && span->x < distance) {
                nearest = solid;
                distance = span->x;
            }
        }
        return nearest ? vec4(Shade(*nearest, ground + IntoPicture * distance, toSun), 1) : vec4(0);
    }

    vec3 Shade(const Solid& solid, vec3 point, vec3 toSun) const {
        const Spot spot{point, solid.NormalAt(point)};
        const auto& paint = solid.Coat();
        vec3 colour = paint.Pattern ? paint.Pattern(paint.Colour, spot) : paint.Colour;
        if (paint.IsSnowy) {
            colour = UnderSnow(colour, spot);
        }
        float sun = std::max(0.f, glm::dot(spot.Normal, ToSun));
        if (sun > 0 && IsShaded({point + spot.Normal * 0.004f, toSun}, &solid)) {
            sun *= 0.3f;
        }
        const float sky = (1 + 0.02f * spot.Normal.y) * glm::mix(0.88f, 1.f, glm::smoothstep(0.f, 0.25f, point.y));
        return glm::min(colour * (SkyLight * sky + SunLight * sun), 1.f);
    }

    bool IsShaded(const Ray& ray, const Solid* own) const {
        for (const auto* solid : _fromSun.Near(ray.Origin)) {
            if (const auto span = solid == own ? std::nullopt : solid->Cross(ray); span && span->y > 0) {
                return true;
            }
        }
        return false;
    }

    void CastGroundShadow() {
        for (int i = 0; i < ShadowSide * ShadowSide; ++i) {
            const vec2 at = (vec2(i % ShadowSide, i / ShadowSide) / (ShadowSide - 1.f) - 0.5f) * float(_block.Size);
            // The shadow is drawn a little towards the sun, so that it hugs the foot on every side.
            _shadow[i] = IsShaded({{at.x, 0.01f, at.y}, ToSun}, nullptr) ||
                         IsShaded({{at.x, 0.01f, at.y - 0.14f}, ToSun}, nullptr);
        }
        for (int pass = 0; pass < 8; ++pass) {
            const int step = pass % 2 == 0 ? 1 : ShadowSide;
            const auto sharp = _shadow;
            for (int i = step; i < std::ssize(_shadow) - step; ++i) {
                _shadow[i] = (sharp[i - step] + sharp[i] + sharp[i + step]) / 3;
            }
        }
    }

    /// Fades out inside the footprint, because the ground blocks in front are drawn later and would cut it off.
    float GroundShadow(vec3 point) const {
        const vec2 at = vec2(point.x, point.z) / float(_block.Size);
        const vec2 fade = 1.f - glm::smoothstep(0.5f - 0.16f / _block.Size, 0.499f, glm::abs(at));
        if (fade.x * fade.y <= 0) {
            return 0;
        }
        const vec2 texel = (at + 0.5f) * (ShadowSide - 1.f);
        const vec2 weight = glm::fract(texel);
        const float* corner = &_shadow[int(texel.y) * ShadowSide + int(texel.x)];
        const float cover = glm::mix(glm::mix(corner[0], corner[1], weight.x),
                                     glm::mix(corner[ShadowSide], corner[ShadowSide + 1], weight.x), weight.y);
        return cover * fade.x * fade.y * ShadowOpacity;
    }

    const Block& _block;
    Silhouettes _fromEye;
    Silhouettes _fromSun;
    std::array<float, ShadowSide * ShadowSide> _shadow{};
};

bool TouchesEdge(const Image& image) {
    const auto isSolid = [&](int x, int y) { return image.Get(x, y).a > 0.9f; };
    bool touches = false;
    for (int x = 0; x < image.Width(); ++x) {
        touches |= isSolid(x, 0);
    }
    for (int y = 0; y < image.Height(); ++y) {
        touches |= isSolid(0, y) || isSolid(image.Width() - 1, y);
    }
    return touches;
}

}  // namespace

Image PaintBlock(const BlockBook& book, const Block& block, int variant) {
    const auto solids = Sculpt(book, block, variant);
    const Painter painter(block, solids);
    Image image(CellWidth * block.Size, CellHeight * block.Size);
    const vec2 origin(image.Width() / 2.f, image.Height() * 0.75f);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            image.Set(x, y, painter.Pixel(vec2(x, y) + 0.5f - origin));
        }
    }
    if (!block.IsGround() && TouchesEdge(image)) {
        block.Head.Fail("this block does not fit its picture");
    }
    return image;
}

}  // namespace brim::baker
