/*
 * Gives the shapes of the server's error replies and of its common envelope. Each record's Fields
 * method ties its members to their keys in the body, so a member may be renamed freely but a key
 * may not. For the envelope, the error record takes the status alone and the response record takes
 * the payload as well.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/data/shape.h"

// The server's error bodies. In each, a code of 0 means no error.
namespace brim::net {

struct JsonErrorResponse {
    int errorCode = 0;
    std::string errorMessage;

    void Fields(FieldList& fields) {
        fields("errorCode", errorCode);
        fields("errorMessage", errorMessage);
    }
};

struct AuthErrorResponse {
    int code = 0;
    std::string incidentId;
    std::string message;

    void Fields(FieldList& fields) {
        fields("code", code);
        fields("incidentId", incidentId);
        fields("message", message);
    }
};

struct UserDataErrorResponse {
    int resultCode = 0;
    std::string result;

    void Fields(FieldList& fields) {
        fields("resultCode", resultCode);
        fields("result", result);
    }
};

// The status part of the common envelope, which servers spell in two ways.
struct ServiceMessage {
    static const ServiceMessage Empty;

    // The errorCode spelling wins: 5 and 17 give 5, while 0 and 17 give 17. Two zeros give 0, no
    // error.
    std::int64_t ErrorCode() const { return errorCode != 0 ? errorCode : code; }
    // Refers into this object, so it must not outlive it.
    const std::string& Error_desc() const { return errorDescription.empty() ? error_desc : errorDescription; }

    std::int64_t errorCode = 0;
    std::int64_t code = 0;
    std::string error_desc;
    std::string errorDescription;

    void Fields(FieldList& fields) {
        fields("errorCode", errorCode);
        fields("code", code);
        fields("error_desc", error_desc);
        fields("errorDescription", errorDescription);
    }
};

// Defined here because the type is incomplete inside its own body; inline lets many sources
// include it.
inline const ServiceMessage ServiceMessage::Empty;

struct CommonServerErrorResponseDto {
    ServiceMessage service;

    void Fields(FieldList& fields) { fields("service", service); }
};

template <class T>
struct CommonServerResponseDto {
    // Optional, so that a missing payload differs from a default T.
    std::optional<T> data;
    ServiceMessage service;

    void Fields(FieldList& fields) {
        fields("data", data);
        fields("service", service);
    }
};

}  // namespace brim::net
