/*
 * Reads the block sources into a palette, a table of shared parts and a list of blocks, and looks
 * them up for the code that draws or places them. Read sorts sections by the first word of their
 * head, whatever the file's ending. The lookups and checks rely on Fail not returning, as the
 * lines after it use what was just tested.
 */
#include "block_book.h"

#include <algorithm>

#include <fmt/core.h>

namespace brim::baker {
namespace {

/// Reads the rest of "vary 3" or "vary coat=red,blue hat=white,black".
std::vector<Colours> ReadVariants(Statement& statement) {
    // "vary 3" gives three variants without colours of their own. "vary coat=red,blue
    // hat=white,black" starts with one and grows to two: red with white, then blue with black.
    std::vector<Colours> variants(std::max(1, int(statement.NumberOr(1))));
    while (!statement.AtEnd()) {
        const auto sides = Split(statement.Word(), '=');
        const auto choices = Split(sides.back(), ',');
        // The count is open only while there is one variant. After "vary 3", a list of two colours
        // fails.
        if (sides.size() != 2 || (variants.size() > 1 && variants.size() != choices.size())) {
            statement.Fail("expected name=colour,colour with one colour for each variant");
        }
        variants.resize(choices.size());
        for (size_t i = 0; i < choices.size(); ++i) {
            variants[i][sides.front()] = choices[i];
        }
    }
    return variants;
}

}  // namespace

// Variants count from 0 but pictures from 1, so variant 0 of "oak" is "oak_1". A spot for cards
// gives the borrowed name unchanged.
std::string Block::PictureName(int variant) const {
    return BorrowedPictures.empty() ? fmt::format("{}_{}", Name, variant + 1) : BorrowedPictures[variant];
}

BlockBook::BlockBook(const Path& folder, const std::vector<Path>& blockFiles) {
    for (const auto& file : FilesIn(folder, ".parts")) {
        Read(file);
    }
    for (const auto& file : blockFiles) {
        Read(file);
    }
}

// The blocks are all read before this body runs. The cards need that, as they can borrow only from
// blocks that are already in the list.
BlockBook::BlockBook(const Path& folder) : BlockBook(folder, FilesIn(folder, ".blocks")) {
    for (const auto& file : FilesIn(folder, ".cards")) {
        Read(file);
    }
}

void BlockBook::Read(const Path& file) {
    for (auto& section : ReadSections(file)) {
        auto& head = section.Head;
        if (head.Accept("palette")) {
            for (auto& entry : section.Body) {
                // Taken in a statement of its own, because two calls to Word among the arguments
                // of emplace could run in either order and swap name and colour.
                const auto name = entry.Word();
                if (!_palette.emplace(name, entry.Word()).second) {
                    entry.Fail(fmt::format("there already is a colour \"{}\"", name));
                }
            }
        } else if (head.Accept("part")) {
            if (!_parts.emplace(head.Word(), section.Body).second) {
                head.Fail("there already is a part of this name");
            }
        } else if (head.Accept("block")) {
            AddBlock(std::move(section));
        } else if (head.Accept("cards")) {
            AddCards(std::move(section));
        } else {
            head.Fail("expected palette, part, block or cards");
        }
    }
}

void BlockBook::AddBlock(Section section) {
    auto& head = section.Head;
    // The fields are filled from left to right, so the id is read before the name. A head that
    // goes on with "12 oak Plants big vary 3" gives id 12, category 3, size 2 and three variants.
    // The optional words have a fixed order: "wet big" leaves "big" over, and ExpectEnd fails.
    Block block{.Head = head, .Id = head.Integer(), .Name = head.Word(), .Recipe = std::move(section.Body)};
    block.Category = std::ranges::find(Categories, head.Word()) - std::begin(Categories);
    block.Size = head.Accept("big") ? 2 : 1;
    block.IsDecoration = head.Accept("decoration");
    block.IsWet = head.Accept("wet");
    block.Variants = head.Accept("vary") ? ReadVariants(head) : std::vector<Colours>(1);
    head.ExpectEnd();

    if (block.Id <= 0) {
        head.Fail("a block id starts at 1, as 0 marks an empty cell");
    }
    // The search for an unknown name ends one past the last category.
    if (block.Category == std::ssize(Categories)) {
        head.Fail("unknown category");
    }
    if (block.Name.find_first_of("./") != std::string::npos) {
        head.Fail("a block name becomes a file name, and cannot hold a dot or a slash");
    }
    for (const auto& other : _blocks) {
        if (other.Id == block.Id || other.Name == block.Name) {
            head.Fail("this id or name is taken by the block at " + other.Head.Place());
        }
    }
    _blocks.push_back(std::move(block));
}

void BlockBook::AddCards(Section section) {
    // Adds the spot as a block without a recipe, under the same rules for ids and names. The head
    // is copied, so it can still report an error below.
    AddBlock({section.Head, {}});
    std::vector<std::string> pictures;
    for (auto& line : section.Body) {
        while (!line.AtEnd()) {
            const auto* owner = OwnerOf(pictures.emplace_back(line.Word()));
            if (!owner || owner->Size != _blocks.back().Size) {
                line.Fail(fmt::format("no block of this size has a picture \"{}\"", pictures.back()));
            }
        }
    }
    if (pictures.empty()) {
        section.Head.Fail("expected the pictures of its cards");
    }
    // One variant for each picture, since PictureName uses the variant as an index into the
    // borrowed names.
    _blocks.back().Variants.resize(pictures.size());
    _blocks.back().BorrowedPictures = std::move(pictures);
}

const Block* BlockBook::OwnerOf(const std::string& picture) const {
    for (const auto& block : _blocks) {
        for (int variant = 0; variant < std::ssize(block.Variants); ++variant) {
            // Blocks without a recipe own no pictures. This keeps a spot for cards, which is
            // already in the list by now, from borrowing from itself or from another spot.
            if (!block.Recipe.empty() && block.PictureName(variant) == picture) {
                return &block;
            }
        }
    }
    return nullptr;
}

// The reference points into the list of blocks, so it holds only until another block is added.
const Block& BlockBook::ReadBlock(Statement& statement) const {
    const auto name = statement.Word();
    const auto found = std::ranges::find(_blocks, name, &Block::Name);
    if (found == _blocks.end()) {
        statement.Fail(fmt::format("unknown block \"{}\"", name));
    }
    return *found;
}

const std::vector<Statement>& BlockBook::ReadPart(Statement& statement) const {
    const auto name = statement.Word();
    const auto found = _parts.find(name);
    if (found == _parts.end()) {
        statement.Fail(fmt::format("unknown part \"{}\"", name));
    }
    return found->second;
}

}  // namespace brim::baker
