// A headless engine whose content folder holds the tables a test writes, with the language
// reset to English.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/HeadlessFixture.h"
#include "tables/LocalizationManager.h"
#include "tables/TableManager.h"

namespace brimtest {

class TablesFixture : public HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        Brimlet::LocalizationManager::NewInstance();
        Brimlet::LocalizationManager::Instance().SetCurrentLanuage(Brimlet::LocalizationManager::ENGLISH);
    }

    /// Writes content/tables/<name>.csv: two header lines, then `rows`.
    void WriteTable(const std::string& name, const std::string& rows) {
        const std::filesystem::path file = dataDir() / "content" / "tables" / (name + ".csv");
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << "id\nheader\n" << rows;
    }

    /// Loads whatever tables were written; the missing ones stay empty.
    Brimlet::TableManager& Load() {
        Brimlet::TableManager* tables = Brimlet::TableManager::Instance();
        tables->LoadAllData([this] { ++completions; });
        return *tables;
    }

    /// The problems that mention `text`.
    int ProblemsWith(const std::string& text) const {
        return static_cast<int>(std::count_if(problems().begin(), problems().end(),
                                              [&](const std::string& p) { return p.find(text) != std::string::npos; }));
    }

    int completions = 0;
};

}  // namespace brimtest
