// Reading back everything two runs left: every row of every table of every
// database under a folder, as lines, so that two folders are compared whole.
#pragma once

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "platform/data/database.h"
#include "platform/data/dataset.h"

namespace vt::test {

// One line per row, "<database folder> <table>: <field> | <field> ...", in
// key order. The folder's own path in texts reads "ROOT", so two copies of
// one project compare equal.
inline std::vector<std::string> DumpDatabases(const std::string& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().filename() == "veltrane.sqlite3") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    const auto rooted = [&root](std::string text) {
        for (std::size_t at = text.find(root); at != std::string::npos; at = text.find(root, at)) {
            text.replace(at, root.size(), "ROOT");
        }
        return text;
    };
    std::vector<std::string> lines;
    for (const std::filesystem::path& file : files) {
        data::Database db;
        db.SetDirectory(file.parent_path().string());
        db.Open();
        const std::string folder = std::filesystem::relative(file.parent_path(), root).string();
        for (const std::string& table : db.TableNames()) {
            data::Query rows(&db);
            rows.AddSQL("SELECT * FROM \"" + table + "\" ORDER BY rowid");
            rows.Open();
            for (rows.First(); !rows.Eof(); rows.Next()) {
                std::string line = folder + " " + table + ":";
                for (int i = 0; i < rows.FieldCount(); ++i) line += (i ? " | " : " ") + rows.FieldAt(i).AsString();
                lines.push_back(rooted(line));
            }
        }
    }
    return lines;
}

// The lines one list (a dump) holds more often than the other, marked "-" and "+".
inline std::vector<std::string> Differences(std::vector<std::string> expected, std::vector<std::string> actual) {
    std::sort(expected.begin(), expected.end());
    std::sort(actual.begin(), actual.end());
    std::vector<std::string> missing, extra, marked;
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    for (const std::string& line : missing) marked.push_back("- " + line);
    for (const std::string& line : extra) marked.push_back("+ " + line);
    return marked;
}

}  // namespace vt::test
