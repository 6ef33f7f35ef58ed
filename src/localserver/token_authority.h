#pragma once

#include <cstdint>
#include <string>

#include "engine/core/core.h"

namespace brim::localserver {

class Database;

// A token of one kind never passes for another.
enum class TokenKind { Login, Session, Refresh };

// Whom a token was given to.
struct Caller {
    std::int64_t UserId = 0;
    std::int64_t SessionId = 0;
};

// Issues and checks JSON Web Tokens, signed with a key that is made at random on the first start.
class TokenAuthority {
public:
    explicit TokenAuthority(Database& database);

    std::string Issue(TokenKind kind, Caller caller) const;

    // Refuses a token that is forged, expired or of another kind, with the code that makes the game log in again.
    Caller Verify(TokenKind kind, const std::string& token) const;

    // Ends every token of a kind that has been issued so far.
    void Revoke(TokenKind kind);

private:
    std::string Sign(std::string_view content) const;
    std::int64_t Generation(TokenKind kind) const;

    Database& _database;
    std::string _key;
};

// The server's clock, in seconds since 1970. It is the game's clock when the two share a process.
std::int64_t UnixSecondsNow();

}  // namespace brim::localserver
