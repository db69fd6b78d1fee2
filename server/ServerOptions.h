#pragma once
// The command line of tqv-server.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tqv::server {

struct ServerOptions {
    // 0 picks a free port.
    int port = 0;
    // Holds accounts.db.
    std::filesystem::path dataDir;
    // Answers the developer commands.
    bool dev = false;
    // DataVersion replies carry the tables instead of naming a version to download.
    bool inlineTables = false;
    // Holds tables/ with the plain table documents.
    std::filesystem::path contentDir;
    // Scrambles the table documents served under Data/.
    std::uint8_t xorKey = 0;

    struct ParseResult;

    // args excludes the program name.
    static ParseResult Parse(const std::vector<std::string>& args);
    static std::string Usage();
};

struct ServerOptions::ParseResult {
    std::optional<ServerOptions> options;  // none on an error or --help
    std::string error;                     // empty for --help
};

}  // namespace tqv::server
