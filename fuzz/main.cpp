/*
 * Feeds a fuzzer's inputs to one reader, which is chosen once at the start and kept in a global
 * pointer. Initialisation has to come first: it sets that pointer and writes the reader's samples
 * into the corpus folder, and each later input goes straight to the chosen reader.
 */
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/errors.h"
#include "readers.h"
#include "startup/features/feature_records.h"

// usage: brimfield-fuzz CORPUS [libFuzzer's options]. The corpus folder's name chooses the reader.
namespace {

const brim::fuzz::Reader* chosen = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    brim::startup::InstallFeatureRecords();
    const auto& readers = brim::fuzz::Readers();
    const std::filesystem::path corpus = *argc > 1 ? (*argv)[1] : "";
    // The path must not end in a slash: the filename of `corpus/level/` is empty and matches no
    // reader.
    const auto found = std::ranges::find(readers, corpus.filename().string(), &brim::fuzz::Reader::Name);
    if (found == readers.end()) {
        for (const auto& reader : readers) {
            std::cout << reader.Name << '\n';
        }
        // Without a corpus the names are a plain listing and the exit code is 0; an unknown name
        // gives 1.
        std::exit(corpus.empty() ? 0 : 1);
    }
    // The pointer stays good because Readers returns a static list.
    chosen = &*found;
    std::filesystem::create_directories(corpus);
    for (int index = 0; const auto& sample : chosen->Samples()) {
        // The names are numbered from 0, so another start overwrites the samples instead of piling
        // up new ones.
        std::ofstream(corpus / ("sample-" + std::to_string(index++)), std::ios::binary) << sample;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        chosen->Read({reinterpret_cast<const char*>(data), size});
    } catch (const brim::Exception&) {
        // Our own exception is a proper refusal of bad input. Any other one escapes, and libFuzzer
        // reports it as a crash.
        return 0;
    }
    return 0;
}
