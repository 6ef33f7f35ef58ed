/*
 * Turns a block's recipe into solids, one statement at a time. Sculpt sets up a frame that scales
 * recipe units to cells and carries the variant's colour swaps. Run takes modifiers off the front
 * of a statement and calls itself for each frame they make, until a solid, a ground or a part is
 * left. A part runs its own lines in the frame it is used in. One draw counter feeds Hash for the
 * whole block, so the order of statements affects scattered pieces.
 */
#include "sculptor.h"

#include <charconv>

#include <fmt/core.h>
#include <glm/gtc/matrix_transform.hpp>

#include "noise.h"

namespace brim::baker {
namespace {

using glm::mat4;
using glm::vec3;

constexpr float UnitsPerCell = 100;
/// Ground is a hair wider than its cell, so that the soft edges of neighbours overlap.
constexpr float GroundWidth = 102;
constexpr float TurfDepth = 24;
constexpr int MaxNesting = 16;

const std::map<std::string, Shape> BoxShapes = {{"box", Shape::Box}, {"roof", Shape::Roof}, {"spire", Shape::Spire}};
const std::map<std::string, Shape> BallShapes = {{"ball", Shape::Ball}, {"dome", Shape::Dome}, {"bowl", Shape::Bowl}};
const std::map<std::string, vec3> Rotations = {{"tilt", {1, 0, 0}}, {"turn", {0, 1, 0}}, {"roll", {0, 0, 1}}};
const std::map<std::string, vec3> Mirrors = {{"pair", {-1, 1, 1}}, {"ends", {1, 1, -1}}};

vec3 ReadVector(Statement& statement) {
    return vec3{statement.Number(), statement.Number(), statement.Number()};
}

/// What the modifiers and parts around a statement have set up for it.
struct Frame {
    // Each modifier multiplies on the right, so it acts within those before it: "size 50 at 10 0
    // 0" moves by 5 units, "at 10 0 0 size 50" by 10.
    mat4 Placement;
    Colours Swaps;
    bool IsSnowy = false;
    int Nesting = 0;

    // A new field must be passed on here too, or moving a frame would reset it.
    Frame With(const mat4& placement) const { return {placement, Swaps, IsSnowy, Nesting}; }
    Frame Moved(vec3 offset) const { return With(glm::translate(Placement, offset)); }
    Frame Scaled(vec3 factor) const { return With(glm::scale(Placement, factor)); }
    Frame Rotated(float degrees, vec3 axis) const { return With(glm::rotate(Placement, glm::radians(degrees), axis)); }
};

/// A statement is any number of modifiers and then a solid or a part. A modifier runs the rest of its statement
/// once for each frame that it makes.
class Sculptor {
public:
    Sculptor(const BlockBook& book, int seed) : _book(book), _seed(seed) {}

    // Takes the statement by value: Modify advances this copy past the modifier, and each
    // recursive call then reads on from the same word. "ring 4 at 30 0 0" turns before it moves,
    // so a ball after it appears four times on a circle of radius 30.
    void Run(Statement statement, const Frame& frame) {
        const auto verb = statement.Word();
        if (const auto frames = Modify(verb, statement, frame); !frames.empty()) {
            for (const auto& modified : frames) {
                Run(statement, modified);
            }
            return;
        }
        if (verb == "use") {
            UsePart(statement, frame);
        } else if (verb == "ground") {
            AddGround(statement, frame);
        } else {
            AddSolid(verb, statement, frame);
        }
        statement.ExpectEnd();
    }

    std::vector<Solid> Solids;

private:
    /// Empty when the verb is not a modifier.
    std::vector<Frame> Modify(const std::string& verb, Statement& statement, Frame frame) {
        if (verb == "at") {
            return {frame.Moved(ReadVector(statement))};
        }
        if (verb == "size") {
            return {frame.Scaled(vec3(statement.Number() / 100))};
        }
        if (verb == "snowy") {
            frame.IsSnowy = true;
            return {frame};
        }
        if (Rotations.contains(verb)) {
            return {frame.Rotated(statement.Number(), Rotations.at(verb))};
        }
        if (Mirrors.contains(verb)) {
            return {frame, frame.Scaled(Mirrors.at(verb))};
        }
        return verb == "row" || verb == "ring" || verb == "strew" ? Repeat(verb, statement, frame)
                                                                  : std::vector<Frame>();
    }

    // The count must be at least 1, as an empty list tells Run that the verb is not a modifier.
    std::vector<Frame> Repeat(const std::string& verb, Statement& statement, const Frame& frame) {
        const int count = statement.Integer();
        const vec3 step = verb == "row" ? ReadVector(statement) : vec3(0);
        const float reach = verb == "strew" ? statement.Number() : 0;
        // Drawn for rows and rings as well, so adding or removing one changes the strews that
        // follow it.
        const float start = 360 * Hash(_seed, _draws++);
        std::vector<Frame> frames;
        for (int i = 0; i < count; ++i) {
            if (verb == "row") {
                // Centres the row on the frame: three copies sit at -1, 0 and 1 steps, two at -0.5
                // and 0.5.
                frames.push_back(frame.Moved(step * (i - (count - 1) / 2.f)));
            } else if (verb == "ring") {
                frames.push_back(frame.Rotated(360.f * i / count, {0, 1, 0}));
            } else {
                // The spiral of a sunflower's seeds: irregular to the eye, yet never crowded.
                const float angle = glm::radians(start + 137.5f * i);
                // The square root spreads the copies evenly over the disc's area. With 10 of them,
                // the radius runs from 0.24 to 0.98 of the reach.
                const float radius = reach * std::sqrt((i + 0.6f) / count);
                const float size = 0.8f + 0.35f * Hash(_seed, _draws++);
                frames.push_back(frame.Moved(radius * vec3(std::cos(angle), 0, std::sin(angle))).Scaled(vec3(size)));
            }
        }
        return frames;
    }

    void UsePart(Statement& statement, const Frame& outer) {
        const auto& part = _book.ReadPart(statement);
        auto inner = outer;
        // Counts depth along a chain of parts, not uses side by side. Without the limit, a part
        // that uses itself would recurse without end; a longer chain of different parts is refused
        // as well.
        if (++inner.Nesting > MaxNesting) {
            statement.Fail("a part cannot use itself");
        }
        while (!statement.AtEnd()) {
            const auto sides = Split(statement.Word(), '=');
            // Looks the new paint up in the outer frame, so "a=b b=a" exchanges two colours
            // whatever the order. Swaps that are not overridden stay in force inside the part.
            inner.Swaps[sides.front()] = Swap(sides.back(), outer);
        }
        for (const auto& line : part) {
            Run(line, inner);
        }
    }

    void AddGround(Statement& statement, const Frame& frame) {
        auto top = ReadPaint(statement, frame);
        auto side = ReadPaint(statement, frame);
        top.IsGround = side.IsGround = true;
        const float height = statement.NumberOr(UnitsPerCell);
        // At the default height this slab spans 76 to 100, while the side box below spans 0 to 99
        // and is 0.5 narrower. The slab thus encloses the upper end of the side, and their outer
        // faces there do not coincide.
        Add(Shape::Box, frame.Moved({0, height - TurfDepth / 2, 0}), vec3(GroundWidth, TurfDepth, GroundWidth) / 2.f,
            top);
        const vec3 half = vec3(GroundWidth - 0.5f, height - 1, GroundWidth - 0.5f) / 2.f;
        Add(Shape::Box, frame.Moved({0, half.y, 0}), half, side);
    }

    void AddSolid(const std::string& verb, Statement& statement, const Frame& frame) {
        if (!BoxShapes.contains(verb) && !BallShapes.contains(verb) && verb != "post" && verb != "rod") {
            statement.Fail(fmt::format("\"{}\" is neither a solid nor a modifier", verb));
        }
        const auto paint = ReadPaint(statement, frame);
        const vec3 at = ReadVector(statement);
        if (BoxShapes.contains(verb)) {
            // The position is the middle of the base and the lengths are full: "0 0 0 40 20 40"
            // spans y from 0 to 20. Balls are placed by their centre and sized by radii.
            const vec3 half = ReadVector(statement) / 2.f;
            Add(BoxShapes.at(verb), frame.Moved(at + vec3(0, half.y, 0)), half, paint);
        } else if (BallShapes.contains(verb)) {
            const float radius = statement.Number();
            const vec3 radii{radius, statement.NumberOr(radius), statement.NumberOr(radius)};
            Add(BallShapes.at(verb), frame.Moved(at), radii, paint);
        } else {
            const vec3 end = verb == "rod" ? ReadVector(statement) : at + vec3(0, statement.Number(), 0);
            const float radius = statement.Number();
            AddCone(frame.Moved((at + end) / 2.f), (end - at) / 2.f, radius, statement.NumberOr(radius), paint);
        }
    }

    void AddCone(const Frame& middle, vec3 toEnd, float radius, float endRadius, const Paint& paint) {
        // The two ends must differ and the first radius must not be zero, since both lengths are
        // divided by.
        const vec3 axis = glm::normalize(toEnd);
        // Any direction across the axis will do. The helper is z, or x when the axis runs close to
        // z, where the cross product would shrink towards zero.
        const vec3 side = glm::normalize(glm::cross(axis, std::abs(axis.z) < 0.9f ? vec3(0, 0, 1) : vec3(1, 0, 0)));
        const glm::mat3 stretch(side * radius, toEnd, glm::cross(side, axis) * radius);
        Solids.emplace_back(Shape::Cone, middle.Placement * mat4(stretch), paint, endRadius / radius);
    }

    void Add(Shape shape, const Frame& middle, vec3 halfSize, const Paint& paint) {
        Solids.emplace_back(shape, middle.Scaled(halfSize).Placement, paint);
    }

    /// Replaces the name that a paint starts with, and keeps what follows it.
    static std::string Swap(const std::string& paint, const Frame& frame) {
        // The name is looked up once, not repeatedly. With "wall=red+" in force, "wall-" becomes
        // "red+-".
        const auto name = paint.substr(0, paint.find_first_of("+-/"));
        const auto swap = frame.Swaps.find(name);
        return swap == frame.Swaps.end() ? paint : swap->second + paint.substr(name.size());
    }

    /// A paint is a colour, any number of "+" (lighter) and "-" (darker), and perhaps "/finish".
    Paint ReadPaint(Statement& statement, const Frame& frame) const {
        const auto text = Swap(statement.Word(), frame);
        Paint paint{.Colour = ColourOf(text.substr(0, text.find_first_of("+-/")), statement), .IsSnowy = frame.IsSnowy};
        // Signs apply from left to right, and those after the finish count too. A red of 0.5
        // becomes 0.6 with "+" and 0.504 with "+-".
        for (const char sign : text) {
            if (sign == '+') {
                paint.Colour = glm::mix(paint.Colour, vec3(1, 1, 0.9f), 0.2f);
            } else if (sign == '-') {
                paint.Colour *= vec3(0.84f, 0.86f, 0.9f);
            }
        }
        if (const auto pieces = Split(text, '/'); pieces.size() > 1) {
            // The last finish wins, so one written in a part overrides one that a swap brought in.
            const auto finish = pieces.back().substr(0, pieces.back().find_first_of("+-"));
            paint.Pattern = FindFinish(finish);
            if (!paint.Pattern) {
                statement.Fail(fmt::format("unknown finish \"{}\"", finish));
            }
        }
        return paint;
    }

    vec3 ColourOf(const std::string& name, const Statement& statement) const {
        const auto named = _book.Palette().find(name);
        const auto& digits = named == _book.Palette().end() ? name : named->second;
        unsigned rgb = 0;
        const char* end = digits.data() + digits.size();
        // Six digits keep the value within three bytes, and the end check refuses anything that is
        // not hexadecimal.
        if (digits.size() != 6 || std::from_chars(digits.data(), end, rgb, 16).ptr != end) {
            statement.Fail(fmt::format("unknown colour \"{}\"", name));
        }
        return vec3(rgb >> 16, (rgb >> 8) & 255, rgb & 255) / 255.f;
    }

    const BlockBook& _book;
    int _seed;
    int _draws = 0;
};

}  // namespace

std::vector<Solid> Sculpt(const BlockBook& book, const Block& block, int variant) {
    // Seeds stay distinct while variants are below 16: block 3, variant 1 gives 49, and so would
    // block 2, variant 17.
    Sculptor sculptor(book, block.Id * 16 + variant);
    const Frame frame{glm::scale(mat4(1), vec3(1 / UnitsPerCell)), block.Variants[variant]};
    for (const auto& statement : block.Recipe) {
        sculptor.Run(statement, frame);
    }
    return std::move(sculptor.Solids);
}

}  // namespace brim::baker
