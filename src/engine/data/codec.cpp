/*
 * Turns byte strings into other byte strings through OpenSSL, zlib and fmt, keeping no state
 * between calls. Most functions size the result first, let the library write into it through Out,
 * and then cut it to the length really used. The URL form of Base64 and the GUID are built on the
 * plain functions here, so a change to those reaches them too.
 */
#include "engine/data/codec.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/errors.h"
#include "engine/core/scope_guard.h"

namespace brim::engine::codec {
namespace {

const unsigned char* In(std::string_view bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
    return reinterpret_cast<unsigned char*>(bytes.data());
}

// zlib picks the container by this number: 16 on top of the window size means a gzip header and
// trailer, and a negative size means bare deflate data. Packing and unpacking must agree on it.
int WindowBits(Compression format) {
    return format == Compression::Gzip ? MAX_WBITS + 16 : -MAX_WBITS;
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the null that EVP_EncodeBlock adds:
    // 4 bytes need 8 + 1. The resize then drops the null.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, 0);
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string packed(text);
    std::erase_if(packed, [](unsigned char c) { return std::isspace(c); });
    // Counts from the first '=' to the end. Without one, find gives npos, which min turns into the
    // size, so the padding is 0.
    const auto padding = packed.size() - std::min(packed.find('='), packed.size());
    std::string bytes(packed.size() / 4 * 3, 0);
    // EVP_DecodeBlock counts padding as zero bytes and reports three bytes for every four
    // characters: "QQ==" gives 3, of which the resize below drops 2. An '=' in the middle makes
    // the padding too long or leaves the text without one at its end.
    if (packed.size() % 4 != 0 || padding > 2 || (padding > 0 && !packed.ends_with('=')) ||
        EVP_DecodeBlock(Out(bytes), In(packed), static_cast<int>(packed.size())) != std::ssize(bytes)) {
        throw FormatException("The text is not valid Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string ToBase64Url(std::string_view bytes) {
    auto text = ToBase64(bytes);
    std::ranges::replace(text, '+', '-');
    std::ranges::replace(text, '/', '_');
    std::erase(text, '=');
    return text;
}

std::string FromBase64Url(std::string_view text) {
    std::string standard(text);
    std::ranges::replace(standard, '-', '+');
    std::ranges::replace(standard, '_', '/');
    // Puts the padding back: 6 characters get 2, and 8 get none. A length such as 5 would get 3,
    // which FromBase64 refuses.
    return FromBase64(standard.append((4 - standard.size() % 4) % 4, '='));
}

std::string ToHex(std::string_view bytes) {
    return fmt::format("{:02x}", fmt::join(In(bytes), In(bytes) + bytes.size(), ""));
}

std::string Md5(std::string_view bytes) {
    std::string digest(16, 0);
    EVP_Digest(bytes.data(), bytes.size(), Out(digest), nullptr, EVP_md5(), nullptr);
    return digest;
}

std::string HmacSha256(std::string_view key, std::string_view bytes) {
    std::string digest(32, 0);
    if (!HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), In(bytes), bytes.size(), Out(digest), nullptr)) {
        throw InvalidOperationException("Cannot sign");
    }
    return digest;
}

bool EqualInConstantTime(std::string_view a, std::string_view b) {
    // The time may tell that the lengths differ, but not where the contents first do.
    return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string RandomBytes(std::size_t count) {
    std::string bytes(count, 0);
    if (RAND_bytes(Out(bytes), static_cast<int>(count)) != 1) {
        throw IOException("The system has no random bytes to give");
    }
    return bytes;
}

std::string NewGuid() {
    auto bytes = RandomBytes(16);
    bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);  // Version 4: random.
    // The top two bits become 10, which marks the standard variant, so this byte's first hex digit
    // is 8, 9, a or b.
    bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
    // Inserted from the back, so that each offset still counts in the bare 32 digits. The groups
    // are 8-4-4-4-12.
    return ToHex(bytes).insert(20, "-").insert(16, "-").insert(12, "-").insert(8, "-");
}

std::string Compress(std::string_view bytes, Compression format) {
    z_stream stream{.next_in = In(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(format), 8, Z_DEFAULT_STRATEGY);
    // Frees zlib's own buffers on the throw below as well as on return.
    const ScopeGuard end([&] { deflateEnd(&stream); });
    // Room for the worst case, so that a single call with Z_FINISH can reach the end of the
    // stream.
    std::string packed(deflateBound(&stream, bytes.size()), 0);
    stream.next_out = Out(packed);
    stream.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) {
        throw InvalidOperationException("Cannot compress");
    }
    packed.resize(stream.total_out);
    return packed;
}

std::string Decompress(std::string_view bytes, Compression format, std::size_t maxSize) {
    z_stream stream{.next_in = In(bytes), .avail_in = static_cast<uInt>(bytes.size())};
    inflateInit2(&stream, WindowBits(format));
    const ScopeGuard end([&] { inflateEnd(&stream); });
    std::string plain;
    for (int status = Z_OK; status != Z_STREAM_END;) {
        std::array<unsigned char, 16384> chunk;
        stream.next_out = chunk.data();
        stream.avail_out = chunk.size();
        status = inflate(&stream, Z_NO_FLUSH);
        // Input that ends too early brings a status other than these two once inflate can get no
        // further, so it throws and does not loop. The size is checked before the chunk is added,
        // so the result stays within maxSize.
        if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > maxSize) {
            throw FormatException("The compressed data is broken or too large");
        }
        // What is left of avail_out is the unused tail of the chunk.
        plain.append(chunk.begin(), chunk.end() - stream.avail_out);
    }
    return plain;
}

}  // namespace brim::engine::codec
