#pragma once
// The real tqv-server and tqv on loopback, each in a scratch folder of the test: start the server
// on a free port, run the headless client on autoplay against it, read the server's database.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace e2e {

// What one client process printed and how it ended.
struct ClientRun {
    int exitCode = -1;
    std::vector<std::string> lines;

    bool Printed(const std::string& text) const {
        for (const auto& line : lines)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
    std::string Output() const {
        std::string all;
        for (const auto& line : lines)
            all += line + "\n";
        return all;
    }
};

class LocalPlayFixture : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() /
                ("tqv-e2e-" + std::to_string(getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_ / "server");
        std::filesystem::create_directories(root_ / "client");
    }
    void TearDown() override {
        server_.reset();
        if (!HasFailure())
            std::filesystem::remove_all(root_);
    }

    // Starts tqv-server on a free port and returns the port.
    int StartServer(const std::vector<std::string>& extraArgs = {}) {
        std::vector<std::string> args{"--port", "0", "--data", (root_ / "server").string()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        server_ = std::make_unique<ChildProcess>(TQV_SERVER_BINARY, args, root_ / "server.log");
        const std::string prefix = "tqv-server listening on 127.0.0.1:";
        while (auto line = server_->ReadLine(std::chrono::seconds(60)))
            if (line->rfind(prefix, 0) == 0)
                return std::stoi(line->substr(prefix.size()));
        ADD_FAILURE() << "tqv-server did not report its port";
        return 0;
    }

    std::unique_ptr<ChildProcess> StartClient(int port, const std::vector<std::string>& extraArgs = {}) {
        std::vector<std::string> args{"--headless", "--autoplay",
                                      "--server",   "http://127.0.0.1:" + std::to_string(port) + "/",
                                      "--data-dir", (root_ / "client").string()};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        return std::make_unique<ChildProcess>(TQV_CLIENT_BINARY, args, root_ / "client.log");
    }

    // Runs the client to its end, waiting at most timeout for its output.
    ClientRun RunClient(int port, std::chrono::seconds timeout,
                        const std::vector<std::string>& extraArgs = {}) {
        const auto client = StartClient(port, extraArgs);
        ClientRun run;
        run.lines = client->ReadAll(timeout);
        run.exitCode = client->Wait(std::chrono::seconds(30)).value_or(-1);
        return run;
    }

    // One integer the query selects from the server's database files, summed over the files where
    // it gives a row (an account lives in one file); none when no file gives one.
    std::optional<long long> Query(const std::string& sql) const {
        std::optional<long long> sum;
        for (const auto& file : std::filesystem::directory_iterator(root_ / "server")) {
            const std::string name = file.path().filename().string();
            if (!name.starts_with("accounts") || !name.ends_with(".db"))
                continue;
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(file.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
                sqlite3_stmt* statement = nullptr;
                if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
                    sqlite3_step(statement) == SQLITE_ROW)
                    sum = sum.value_or(0) + sqlite3_column_int64(statement, 0);
                sqlite3_finalize(statement);
            }
            sqlite3_close(db);
        }
        return sum;
    }

    std::filesystem::path root_;
    std::unique_ptr<ChildProcess> server_;
};

}  // namespace e2e
