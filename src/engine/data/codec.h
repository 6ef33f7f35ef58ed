#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/core.h"

// Bytes to other bytes; a std::string holds both. Any thread may use these. Bad input throws FormatException.
namespace brim::engine::codec {

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// The alphabet with '-' and '_', without padding.
std::string ToBase64Url(std::string_view bytes);
std::string FromBase64Url(std::string_view text);

std::string ToHex(std::string_view bytes);  // Lower case.

std::string Md5(std::string_view bytes);
std::string HmacSha256(std::string_view key, std::string_view bytes);
bool EqualInConstantTime(std::string_view a, std::string_view b);

// Unpredictable, and so apart from the game's seeded generator.
std::string RandomBytes(std::size_t count);
std::string NewGuid();

enum class Compression { Gzip, RawDeflate };

std::string Compress(std::string_view bytes, Compression format);
std::string Decompress(std::string_view bytes, Compression format, std::size_t maxSize = 16 << 20);

}  // namespace brim::engine::codec
