/*
 * Builds the config files and pages from the settings once, when the routes are added, and answers
 * with these prepared replies.
 */
#include <fmt/format.h>

#include "localserver/routes/routes.h"

// What is the same for everyone and needs no login.
namespace brim::localserver {
namespace {

constexpr auto kPageTemplate = R"(<!doctype html>
<title>{0} - Brim Field</title>
<body style="font: 1.2rem/1.6 sans-serif; max-width: 36rem; margin: 4rem auto; padding: 0 1rem">
<h1>{0}</h1>
<p>{1}</p>
)";

void Serve(Backend& backend, const std::string& path, Response file) {
    // The handler owns the reply and returns a copy, so the next request finds it whole.
    backend.Get(path, [file = std::move(file)](Backend&, const Request&) { return file; });
}

}  // namespace

void AddFileRoutes(Backend& backend) {
    Serve(backend, "/config/features.json", Response::Of(backend.Settings.FeaturesConfig));
    Serve(backend, "/config/store-versions.json", Response::Of(backend.Settings.StoreVersions));
    for (const auto& [name, page] : backend.Settings.Pages) {
        // The title fills {0} twice and the text {1}, both unchanged, so the settings may hold
        // markup.
        Serve(backend, "/pages/" + name,
              {.Body = fmt::format(kPageTemplate, page.Title, page.Text), .ContentType = "text/html; charset=utf-8"});
    }
}

}  // namespace brim::localserver
