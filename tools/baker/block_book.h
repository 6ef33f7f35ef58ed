#pragma once

#include <map>
#include <string>
#include <vector>

#include "source.h"

namespace brim::baker {

/// In the order of the game's numbers for them.
inline constexpr std::string_view Categories[] = {"Ground", "Animals", "People", "Plants", "Buildings", "Objects"};

/// Colour names and what they stand for: six hex digits in the palette, any paint in a variant.
using Colours = std::map<std::string, std::string>;

/// One block type, as its source describes it.
struct Block {
    Statement Head;
    int Id = 0;
    std::string Name;
    int Category = 0;
    /// Cells along each side of its footprint.
    int Size = 1;
    bool IsDecoration = false;
    /// Water, which only things that are put there on purpose stand on.
    bool IsWet = false;
    /// The colours that each picture of it swaps in. There is at least one.
    std::vector<Colours> Variants;
    std::vector<Statement> Recipe;
    /// A spot for cards has no recipe: each of its variants is a picture of another block.
    std::vector<std::string> BorrowedPictures;

    bool IsGround() const { return Category == 0; }
    std::string PictureName(int variant) const;
};

/// The palette, the shared parts and the blocks of a folder of block sources.
class BlockBook {
public:
    /// Reads every ".parts" file of the folder, and the given ".blocks" files.
    BlockBook(const Path& folder, const std::vector<Path>& blockFiles);
    /// Reads the whole folder, with its ".cards" files.
    explicit BlockBook(const Path& folder);

    const std::vector<Block>& Blocks() const { return _blocks; }
    const Colours& Palette() const { return _palette; }

    /// These take a name from the statement, which fails if the name is unknown.
    const Block& ReadBlock(Statement& statement) const;
    const std::vector<Statement>& ReadPart(Statement& statement) const;

private:
    void Read(const Path& file);
    void AddBlock(Section section);
    void AddCards(Section section);
    const Block* OwnerOf(const std::string& picture) const;

    Colours _palette;
    std::map<std::string, std::vector<Statement>> _parts;
    std::vector<Block> _blocks;
};

}  // namespace brim::baker
