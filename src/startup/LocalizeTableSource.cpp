/*
 * Gives LocalizeManager its rows once Install has run. Read takes the bytes from the shared data
 * set if it exists and can supply the file, otherwise from the asset group, and parses them into
 * entries. A failed read or parse is logged and returns nullopt, which differs from a table
 * without rows.
 */
#include "startup/LocalizeTableSource.h"

#include "data/DataManager.h"
#include "data/LocalizeData.h"
#include "data/TableDocument.h"
#include "framework/LocalizeManager.h"
#include "platform/EngineLog.h"
#include "startup/ClientByteReader.h"

namespace tqv {
namespace {

ByteReadResult ReadDocument(const std::string& path, const std::string& fileName) {
    if (const auto dataSet = DataManager::Shared()) {
        // The data set is read at its own DataPath; path serves only the asset group. A failure
        // here is not logged, it just leads to the fallback.
        ByteReadResult read = dataSet->ByteReader().LoadData(dataSet->DataPath(), fileName);
        if (read.ok) {
            return read;
        }
    }
    return ClientByteReader().LoadData(path, fileName);
}

}  // namespace

void LocalizeTableSource::Install() {
    LocalizeManager::Instance().SetTableSource(&LocalizeTableSource::Read);
}

std::optional<std::vector<LocalizeEntry>> LocalizeTableSource::Read(const std::string& path,
                                                                    const std::string& fileName) {
    const ByteReadResult read = ReadDocument(path, fileName);
    if (!read.ok) {
        platform::EngineLog::Error("LocalizeData: " + read.error);
        return std::nullopt;
    }
    // An exception while parsing gives up the whole table, so the caller never receives part of
    // it.
    try {
        std::vector<LocalizeEntry> entries;
        for (LocalizeData& row : TableDocument::Read<LocalizeData>(read.bytes)) {
            entries.push_back({std::move(row.Key), std::move(row.En), std::move(row.Ko), std::move(row.Path),
                               std::move(row.Type)});
        }
        return entries;
    } catch (const std::exception& error) {
        platform::EngineLog::Error(fileName + ": " + error.what());
        return std::nullopt;
    }
}

}  // namespace tqv
